"""Runs mutants in tree copies: build, test, restore, one mutant at a time per copy."""

import os
import queue
import sys
import threading
import time

from tree_copy import run

KILLED, TIMEOUT, SURVIVED, UNBUILT = "killed", "timeout", "survived", "not built"


class MutationRun:
    """Judges every mutant with the tests of its selection, in parallel copies."""

    def __init__(self, copies, selections, build_timeout=900):
        self.copies = copies
        self.selections = selections  # key -> (TestSelection, targets, test timeout)
        self.build_timeout = build_timeout
        self.results = []
        self._lock = threading.Lock()

    def judge(self, work):
        """Judges the (mutant, selection key, original bytes) items; returns (mutant, outcome) pairs."""
        jobs = queue.Queue()
        for item in work:
            jobs.put(item)
        total = len(work)
        threads = [threading.Thread(target=self._worker, args=(c, jobs, total)) for c in self.copies]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        order = {id(item[0]): i for i, item in enumerate(work)}
        return sorted(self.results, key=lambda r: order[id(r[0])])

    def _worker(self, copy, jobs, total):
        """Takes mutants off the queue until it is empty."""
        while True:
            try:
                mutant, key, original = jobs.get_nowait()
            except queue.Empty:
                return
            outcome = self._judge_one(copy, mutant, key, original)
            with self._lock:
                self.results.append((mutant, outcome))
                done = len(self.results)
            print(f"[{done}/{total}] {outcome:9} {mutant.path}:{mutant.line} {mutant.operator}",
                  file=sys.stderr, flush=True)

    def _judge_one(self, copy, mutant, key, original):
        """Builds the copy with the mutant in place, runs the tests, restores the file."""
        selection, targets, test_timeout = self.selections[key]
        log = os.path.join(copy.root, "mutant.log")
        open(log, "w").close()
        lines = original.decode("utf-8").split("\n")
        lines[mutant.line - 1] = mutant.mutated_line()
        try:
            copy.write(mutant.path, "\n".join(lines).encode("utf-8"))
            # A fresh time stamp even when the same mutant text was there before.
            os.utime(os.path.join(copy.root, mutant.path))
            if not copy.build_targets(targets, log, timeout=self.build_timeout):
                return UNBUILT
            proc = run(selection.ctest_command(copy.build, test_timeout), log, timeout=test_timeout)
            if proc.returncode is None:
                return TIMEOUT
            return SURVIVED if proc.returncode == 0 else KILLED
        finally:
            copy.write(mutant.path, original)
            os.utime(os.path.join(copy.root, mutant.path))


def baseline(copy, selection, targets):
    """Runs the unmutated tests once; returns (passed, seconds)."""
    log = os.path.join(copy.root, "baseline.log")
    open(log, "w").close()
    if not copy.build_targets(targets, log):
        return False, 0.0
    start = time.monotonic()
    proc = run(selection.ctest_command(copy.build, 600), log)
    return proc.returncode == 0, time.monotonic() - start
