#!/usr/bin/env python3
"""The mutation tool's own tests: the operators on single lines, and whole runs on
the tiny project in fixture/ (a git repository made for each run)."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from changed_lines import hunk_lines  # noqa: E402
from operators import line_mutants  # noqa: E402
from source_mask import code_lines  # noqa: E402


def mutated(source, number=1):
    """The mutated texts of one line of a source, stripped."""
    lines, codes = source.split("\n"), code_lines(source)
    return [m.mutated_line().strip() for m in line_mutants("a.cpp", number, lines[number - 1], codes[number - 1])]


class Operators(unittest.TestCase):
    """Which mutants one line gets."""

    def test_lines(self):
        cases = [
            # (line, mutants that must be made, mutants that must not)
            ("if (a < b) x();", ["if (a <= b) x();", "if (a >= b) x();", "if (a < b) {}"], []),
            ("ok = a >= b;", ["ok = a > b;", "ok = a < b;", "{}"], []),
            ("ok = a == b && !c;", ["ok = a != b && !c;", "ok = a == b || !c;", "ok = a == b && c;"], []),
            ("total = count * 2 - 1;", ["total = count / 2 - 1;", "total = count * 2 + 1;", "total = count * 3 - 1;",
                                        "total = count * 0 - 1;", "total = count * 2 - 0;"], []),
            ("total += 0.5f;", ["total -= 0.5f;", "total += 1.5f;", "total += (-0.5f);", "total += 0.0f;"], []),
            ("for (int i = 0; i < n; ++i) {", ["for (int i = 0; i < n; --i) {", "for (int i = 1; i < n; ++i) {",
                                               "for (int i = 0; i <= n; ++i) {"], []),
            ("return count + 1;", ["return {};", "return count - 1;", "return count + 2;"], []),
            ("if (ok) return true;", ["if (ok) return false;"], ["if (ok) {}", "if (ok) return {};"]),
            ("co_await WaitSeconds(1);", ["{}", "co_await WaitSeconds(2);", "co_await WaitSeconds(0);"], []),
            ("} else car->Stop();", ["} else {}"], []),
            ("keep = !keep;", ["keep = keep;", "{}"], []),
            ("x = flags[1];", ["x = flags[2];", "x = flags[0];"], []),
            ("x = a != 0 ? 1 : 0;", ["x = a == 0 ? 1 : 0;"], []),
        ]
        for line, wanted, unwanted in cases:
            with self.subTest(line=line):
                got = mutated(line)
                for w in wanted:
                    self.assertIn(w, got)
                for u in unwanted:
                    self.assertNotIn(u, got)
                self.assertEqual(len(got), len(set(got)), "each mutant once")

    def test_lines_left_alone(self):
        cases = [
            ("std::vector<int> cells;", "a declaration and a template"),
            ("const auto& done = list;", "a declaration"),
            ("int count = size;", "a declaration without literals"),
            ("car->speed = top;", "member access is no comparison: only the deletion"),
            ("Log(\"a < b\"); // x > y", "only the call is deleted"),
            ("return;", "nothing to replace"),
            ("break;", "not deleted"),
            ("x = 1'000;", "digit separators are one literal"),
        ]
        expected = {"Log(\"a < b\"); // x > y": ["{} // x > y"], "x = 1'000;": ["{}"], "car->speed = top;": ["{}"]}
        for line, why in cases:
            with self.subTest(line=line, why=why):
                self.assertEqual(mutated(line), expected.get(line, []))

    def test_comments_strings_and_includes_are_not_code(self):
        source = "\n".join([
            "#include <vector>",
            "/* a < b",
            "   x = 1; */",
            "const char* t = R\"(a < b; x += 1;)\";",
            "#define BIG(x) \\",
            "    (x > 1)",
            "char c = '<';",
        ])
        for number in range(1, 8):
            with self.subTest(line=number):
                self.assertEqual(mutated(source, number), [])

    def test_changed_lines_from_a_diff(self):
        diff = "@@ -3 +3 @@\n-a\n+b\n@@ -10,0 +11,2 @@\n+c\n+d\n@@ -20,2 +22,0 @@\n-e\n-f\n"
        self.assertEqual(hunk_lines(diff), {3, 11, 12})


class FixtureRun(unittest.TestCase):
    """Whole runs of scripts/mutate on the fixture project."""

    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="mutate-test-")
        self.repo = os.path.join(self.tmp, "repo")
        shutil.copytree(os.path.join(HERE, "fixture"), self.repo)
        for args in (["init", "-q"], ["add", "."],
                     ["-c", "user.name=t", "-c", "user.email=t@t", "commit", "-qm", "fixture"]):
            subprocess.run(["git", "-C", self.repo, *args], check=True)
        self.tank = os.path.join(self.repo, "src/fuel/Tank.cpp")

    def tearDown(self):
        shutil.rmtree(self.tmp, ignore_errors=True)

    def mutate(self, *args):
        env = dict(os.environ, MAZERALLY_MUTATE_DIR=os.path.join(self.tmp, "copies"))
        return subprocess.run([sys.executable, os.path.join(HERE, "mutate.py"), *args], cwd=self.repo, env=env,
                              capture_output=True, text=True, timeout=600)

    def test_every_line_reports_the_untried_edges_and_leaves_the_file_alone(self):
        with open(self.tank, "rb") as f:
            before = f.read()
        run = self.mutate("src/fuel/Tank.cpp", "--lines", "all", "--jobs", "2")
        self.assertEqual(run.returncode, 1, run.stderr)
        survivors = [row for row in run.stdout.splitlines() if " → " in row]
        self.assertEqual(survivors, [
            "src/fuel/Tank.cpp:6: if (total > size) return size; → if (total >= size) return size;",
            "src/fuel/Tank.cpp:10: bool IsEmpty(int fuel) { return fuel <= 0; } → bool IsEmpty(int fuel) { return fuel < 0; }",
            "src/fuel/Tank.cpp:10: bool IsEmpty(int fuel) { return fuel <= 0; } → bool IsEmpty(int fuel) { return fuel <= 1; }",
            "src/fuel/Tank.cpp:10: bool IsEmpty(int fuel) { return fuel <= 0; } → bool IsEmpty(int fuel) { return fuel <= (-1); }",
        ])
        self.assertIn("src/fuel/Tank.cpp: 10 mutants, 6 killed (0 by time limit), 4 survived, 0 did not build",
                      run.stdout)
        with open(self.tank, "rb") as f:
            self.assertEqual(f.read(), before, "the working file is never touched")

    def test_by_default_only_changed_lines_of_the_working_file(self):
        run = self.mutate("src/fuel/Tank.cpp")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertIn("no mutants", run.stdout)
        with open(self.tank) as f:
            text = f.read()
        with open(self.tank, "w") as f:
            # Uncommitted: a full tank now reads one short of its size, which the tests catch.
            f.write(text.replace("if (total > size) return size;", "if (total > size) return size - 1;"))
        run = self.mutate("src/fuel/Tank.cpp", "--jobs", "1")
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertIn("fails without a mutant", run.stderr + run.stdout)
        with open(self.tank, "w") as f:
            f.write(text.replace("if (total > size) return size;", "if (size < total) return size;"))
        run = self.mutate("src/fuel/Tank.cpp", "--jobs", "1", "--tests", "refill")
        self.assertEqual(run.returncode, 1, run.stderr)
        survivors = [row for row in run.stdout.splitlines() if " → " in row]
        self.assertEqual(survivors, ["src/fuel/Tank.cpp:6: if (size < total) return size; → "
                                     "if (size <= total) return size;"])
        self.assertIn("3 mutants, 2 killed", run.stdout)


if __name__ == "__main__":
    unittest.main()
