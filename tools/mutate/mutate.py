#!/usr/bin/env python3
"""Mutation testing for the C++ sources: changes one line at a time, rebuilds a copy
of the tree and runs the tests that should notice; prints the changes they missed."""

import argparse
import os
import subprocess
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from changed_lines import changed_lines  # noqa: E402
from mutation_run import KILLED, SURVIVED, TIMEOUT, UNBUILT, MutationRun, baseline  # noqa: E402
from operators import line_mutants  # noqa: E402
from source_mask import code_lines  # noqa: E402
from test_selection import TestSelection  # noqa: E402
from tree_copy import TreeCopy, copies_root, tree_files  # noqa: E402

# The copies build like the normal build, without debug information (quicker links)
# and without warnings as errors (a mutant may warn and still be a real program).
CONFIGURE_ARGS = ["-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -DNDEBUG"]


def parse_args(argv):
    """The command line."""
    p = argparse.ArgumentParser(prog="scripts/mutate", description=__doc__)
    p.add_argument("files", nargs="+", help="C++ source files to mutate")
    p.add_argument("--tests", metavar="REGEX", help="CTest name pattern (default: the folder's label)")
    p.add_argument("--lines", default="changed", type=line_choice,
                   help="'changed' (default): lines changed since the last commit; 'all'; or numbers like 12,40-45")
    p.add_argument("--jobs", type=int, default=2, help="tree copies building and testing at once (default 2)")
    p.add_argument("--timeout", type=float, help="seconds the tests may take per mutant "
                   "(default: three times the unmutated run plus 10)")
    p.add_argument("--list", action="store_true", help="only list the mutants")
    p.add_argument("--cmake-arg", action="append", default=[], help="an extra argument for configuring the copies")
    return p.parse_args(argv)


def line_choice(text):
    """The --lines value: 'changed', 'all' or a set of line numbers."""
    if text in ("changed", "all"):
        return text
    try:
        chosen = set()
        for part in text.split(","):
            lo, _, hi = part.partition("-")
            chosen.update(range(int(lo), int(hi or lo) + 1))
        return chosen
    except ValueError:
        raise argparse.ArgumentTypeError(f"'{text}' is not changed, all or line numbers like 12,40-45")


def repo_root():
    """The working tree holding the current directory."""
    return subprocess.run(["git", "rev-parse", "--show-toplevel"], check=True, capture_output=True,
                          text=True).stdout.strip()


def collect(repo, files, which):
    """Every mutant of the chosen lines of the files, with each file's bytes."""
    mutants, originals = [], {}
    for given in files:
        rel = os.path.relpath(os.path.abspath(given), repo)
        if rel.startswith(".."):
            sys.exit(f"scripts/mutate: {given} is outside the working tree {repo}")
        with open(os.path.join(repo, rel), "rb") as f:
            data = f.read()
        originals[rel] = data
        text = data.decode("utf-8")
        lines, codes = text.split("\n"), code_lines(text)
        if which == "changed":
            chosen = changed_lines(repo, rel)
        else:
            chosen = set(range(1, len(lines) + 1)) if which == "all" else which
        for number in sorted(chosen):
            if number <= len(codes):
                mutants += line_mutants(rel, number, lines[number - 1], codes[number - 1])
    return mutants, originals


def take_copies(repo, jobs, configure_args):
    """`jobs` copies no other run holds."""
    root = copies_root(repo)
    taken, index = [], 0
    while len(taken) < jobs:
        copy = TreeCopy(repo, os.path.join(root, f"copy-{index}"), configure_args)
        if copy.try_lock():
            taken.append(copy)
        index += 1
    return taken


def prepare(copies, files, jobs, first_targets):
    """Syncs and configures every copy and builds what the tests need: the first copy
    with all the jobs, then the rest at once, which find its objects in the cache."""
    failures = []

    def one(copy, build_jobs):
        log = os.path.join(copy.root, "prepare.log")
        open(log, "w").close()
        copy.sync(files)
        targets = [t for t in first_targets if copy.has_target(t)] if copy.configure(log) else None
        if targets is None or not copy.build_targets(targets or ["all"], log, jobs=build_jobs):
            failures.append(f"{copy.root}: could not configure or build (see {log})")

    one(copies[0], jobs)
    threads = [threading.Thread(target=one, args=(c, 1)) for c in copies[1:]]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    return failures


def selections_for(copy, mutants, regex, timeout):
    """Each selection the mutants need, with its targets and time limit, checked unmutated."""
    chosen = {}
    for m in mutants:
        s = TestSelection.for_file(m.path, regex)
        chosen.setdefault(s.key(), s)
    ready = {}
    for key, s in chosen.items():
        targets = s.targets(copy.build)
        if not targets:
            copy.build_targets(["all"], os.path.join(copy.root, "prepare.log"))
            targets = s.targets(copy.build)
        if not targets:
            sys.exit(f"scripts/mutate: no tests for {s.describe()}; name some with --tests REGEX")
        ok, seconds = baseline(copy, s, targets)
        if not ok:
            sys.exit(f"scripts/mutate: {s.describe()} fails without a mutant (see {copy.root}/baseline.log)")
        limit = timeout or 3 * seconds + 10
        print(f"scripts/mutate: {s.describe()}: {len(s.listed(copy.build))} tests, {seconds:.1f} s unmutated, "
              f"limit {limit:.0f} s", file=sys.stderr)
        ready[key] = (s, targets, limit)
    return ready


def report(results):
    """Prints the survivors and the summary; returns the survivor count."""
    survivors = [m for m, outcome in results if outcome == SURVIVED]
    for m in survivors:
        print(f"{m.path}:{m.line}: {m.original.strip()} → {m.mutated_line().strip()}")
    per_file = {}
    for m, outcome in results:
        per_file.setdefault(m.path, {KILLED: 0, TIMEOUT: 0, SURVIVED: 0, UNBUILT: 0})[outcome] += 1
    for path, c in per_file.items():
        print(summary_line(path, c))
    if len(per_file) > 1:
        total = {k: sum(c[k] for c in per_file.values()) for k in (KILLED, TIMEOUT, SURVIVED, UNBUILT)}
        print(summary_line("total", total))
    return len(survivors)


def summary_line(name, c):
    """One summary row: made, killed, survived, not built and the score."""
    made = sum(c.values())
    killed = c[KILLED] + c[TIMEOUT]
    judged = killed + c[SURVIVED]
    score = f"{100 * killed / judged:.0f}%" if judged else "-"
    return (f"{name}: {made} mutants, {killed} killed ({c[TIMEOUT]} by time limit), "
            f"{c[SURVIVED]} survived, {c[UNBUILT]} did not build; score {score}")


def main(argv):
    """Runs the mutation test; exit 0 when no mutant survived, 1 otherwise."""
    args = parse_args(argv)
    repo = repo_root()
    mutants, originals = collect(repo, args.files, args.lines)
    if args.list:
        for m in mutants:
            print(f"{m.path}:{m.line}: {m.original.strip()} → {m.mutated_line().strip()} [{m.operator}]")
        print(f"{len(mutants)} mutants")
        return 0
    if not mutants:
        print("scripts/mutate: no mutants (no changed code lines; try --lines all)")
        return 0
    copies = take_copies(repo, max(1, args.jobs), CONFIGURE_ARGS + args.cmake_arg)
    try:
        guessed = sorted({t for m in mutants for t in TestSelection.for_file(m.path, args.tests).likely_targets()})
        failures = prepare(copies, tree_files(repo), max(1, args.jobs), guessed)
        if failures:
            sys.exit("scripts/mutate: " + "; ".join(failures))
        selections = selections_for(copies[0], mutants, args.tests, args.timeout)
        work = [(m, TestSelection.for_file(m.path, args.tests).key(), originals[m.path]) for m in mutants]
        results = MutationRun(copies, selections).judge(work)
    finally:
        for c in copies:
            c.release()
    return 1 if report(results) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
