#!/usr/bin/env python3
"""The unity units' parts (cmake/UnityParts.py): an edited source moves into its unit's edited part, the others keep
their parts' text, and edited sources that clash now plan the units again, on a scratch build folder."""
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "cmake"))

import UnityParts  # noqa: E402

STEP = os.path.join(ROOT, "cmake", "UnityParts.py")
SOURCE = "namespace fixture {{\nnamespace {{\n\nint {local}() {{ return {value}; }}\n\n}}  // namespace\n}}  // namespace fixture\n"


class SplitTest(unittest.TestCase):
    def test_the_parts_keep_the_order_around_the_edited_sources(self):
        cases = [
            ("", ("abcd", "", "")),
            ("a", ("", "a", "bcd")),
            ("b", ("a", "b", "cd")),
            ("d", ("abc", "d", "")),
            ("bd", ("a", "bcd", "")),
            ("abcd", ("", "abcd", "")),
        ]
        for edited, parts in cases:
            with self.subTest(edited=edited):
                got = UnityParts.split(list("abcd"), lambda source: source in edited)
                self.assertEqual(tuple("".join(part) for part in got), parts)


class StepTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.build = os.path.join(self.scratch.name, "build")
        self.unity = os.path.join(self.build, "unity", "lumo_fixture")
        os.makedirs(self.unity)
        self.sources = {name: os.path.join(self.scratch.name, "src", "f", f"{name}.cpp") for name in "ABC"}
        for index, name in enumerate("ABC"):
            self.write(name, local=f"Local{name}", value=index)
        self.parts = [os.path.join(self.unity, f"unit{suffix}.cpp") for suffix in ("", ".edited", ".last")]
        with open(os.path.join(self.build, "unity", "units.txt"), "w", encoding="utf-8") as out:
            out.write("spread 6\n")
            # An absolute path stands for itself under the checkout's root.
            out.writelines("\t".join(self.parts + ["source", self.sources[name]]) + "\n" for name in "ABC")

    def tearDown(self):
        self.scratch.cleanup()

    def write(self, name, **fields):
        path = self.sources[name]
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            out.write(SOURCE.format(**fields))

    def run_step(self):
        return subprocess.run([sys.executable, STEP, self.build], capture_output=True, text=True)

    def included(self):
        names = []
        for part in self.parts:
            with open(part, encoding="utf-8") as text:
                names.append("".join(os.path.basename(line.split('"')[1])[0] for line in text if '"' in line))
        return names

    def test_an_edit_moves_the_source_into_the_edited_part_and_back(self):
        self.assertEqual(self.run_step().returncode, 0)
        self.assertEqual(self.included(), ["ABC", "", ""])
        with open(self.parts[0], encoding="utf-8") as text:
            self.assertTrue(text.readline().startswith("// A unity unit of lumo_fixture:"))
        self.write("B", local="LocalB", value=7)
        self.assertEqual(self.run_step().returncode, 0)
        self.assertEqual(self.included(), ["A", "B", "C"])
        # A second edit of it leaves the other parts' text, and so their objects, as they are.
        first = os.stat(self.parts[0]).st_mtime_ns
        self.write("B", local="LocalB", value=8)
        self.assertEqual(self.run_step().returncode, 0)
        self.assertEqual(self.included(), ["A", "B", "C"])
        self.assertEqual(os.stat(self.parts[0]).st_mtime_ns, first)
        # A build that finds nothing changed keeps the parts.
        self.assertEqual(self.run_step().returncode, 0)
        self.assertEqual(self.included(), ["A", "B", "C"])
        # An edit of another source of the unit makes it the edited one, and B goes back among its neighbours.
        self.write("C", local="LocalC", value=9)
        self.assertEqual(self.run_step().returncode, 0)
        self.assertEqual(self.included(), ["AB", "C", ""])
        # So does a source given back what it held before: it changed.
        self.write("C", local="LocalC", value=2)
        self.write("A", local="LocalA", value=3)
        self.assertEqual(self.run_step().returncode, 0)
        self.assertEqual(self.included(), ["", "ABC", ""])

    def test_edited_sources_that_clash_now_plan_the_units_again(self):
        self.assertEqual(self.run_step().returncode, 0)
        stamp = os.path.join(self.build, "unity", "replan.stamp")
        self.assertFalse(os.path.exists(stamp))
        # A and C edited: the edited part runs from A to C, and C now defines A's file-local function too.
        self.write("A", local="LocalA", value=5)
        self.write("C", local="LocalA", value=6)
        result = self.run_step()
        self.assertEqual(result.returncode, 1)
        self.assertIn("planned again", result.stderr)
        self.assertTrue(os.path.exists(stamp))
        self.assertEqual(self.included(), ["ABC", "", ""])


if __name__ == "__main__":
    unittest.main()
