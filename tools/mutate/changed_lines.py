"""Which lines of a file changed since the last commit."""

import re
import subprocess

HUNK = re.compile(r"^@@ -\d+(?:,\d+)? \+(\d+)(?:,(\d+))? @@")


def changed_lines(repo, rel):
    """Line numbers (from 1) of the working file that differ from the last commit;
    every line of a file the last commit does not have."""
    known = subprocess.run(["git", "-C", repo, "cat-file", "-e", f"HEAD:{rel}"], capture_output=True)
    if known.returncode != 0:
        with open(f"{repo}/{rel}", encoding="utf-8", errors="replace") as f:
            return set(range(1, f.read().count("\n") + 2))
    diff = subprocess.run(["git", "-C", repo, "diff", "-U0", "--no-color", "--no-ext-diff", "HEAD", "--", rel],
                          check=True, capture_output=True, text=True).stdout
    return hunk_lines(diff)


def hunk_lines(diff):
    """The new-side line numbers of a unified diff with no context."""
    lines = set()
    for row in diff.splitlines():
        m = HUNK.match(row)
        if m:
            start, count = int(m.group(1)), int(m.group(2) or "1")
            lines.update(range(start, start + count))
    return lines
