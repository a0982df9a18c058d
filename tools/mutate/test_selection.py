"""Which tests judge a mutant of a file, and which build targets they need."""

import json
import os
import subprocess
from pathlib import PurePosixPath


class TestSelection:
    """The CTest tests of one label or one name pattern."""

    def __init__(self, label=None, regex=None):
        self.label = label
        self.regex = regex

    @staticmethod
    def for_file(rel, regex=None):
        """The selection for a source file: the given pattern, or the label named
        after its folder under src/ (the parent folder otherwise)."""
        if regex:
            return TestSelection(regex=regex)
        parts = PurePosixPath(rel).parts
        if "src" in parts[:-1]:
            return TestSelection(label=parts[parts.index("src") + 1])
        return TestSelection(label=PurePosixPath(rel).parent.name)

    def key(self):
        """A hashable name of the selection."""
        return ("L", self.label) if self.label else ("R", self.regex)

    def describe(self):
        """How the selection reads in messages."""
        return f"label '{self.label}'" if self.label else f"tests matching '{self.regex}'"

    def ctest_filter(self):
        """The CTest arguments choosing the tests."""
        return ["-L", f"^{self.label}$"] if self.label else ["-R", self.regex]

    def ctest_command(self, build, per_test_timeout):
        """The CTest run that stops at the first failing test."""
        return ["ctest", "--test-dir", build, *self.ctest_filter(), "--stop-on-failure",
                "--timeout", str(int(per_test_timeout)), "-j", "1"]

    def listed(self, build):
        """The chosen tests as CTest lists them (name and command)."""
        out = subprocess.run(["ctest", "--test-dir", build, "-N", "--show-only=json-v1", *self.ctest_filter()],
                             capture_output=True, text=True)
        if out.returncode != 0:
            return []
        return json.loads(out.stdout).get("tests", [])

    def likely_targets(self):
        """Test programs a label's tests are usually built by, to build before CTest can list them."""
        if not self.label:
            return []
        return [f"test_{self.label}", f"{self.label}_test", f"{self.label}_tests"]

    def targets(self, build):
        """The build targets whose programs the chosen tests run."""
        names = set()
        root = os.path.realpath(build)
        for test in self.listed(build):
            command = test.get("command") or []
            if command and os.path.realpath(command[0]).startswith(root + os.sep):
                names.add(os.path.basename(command[0]))
        return sorted(names)
