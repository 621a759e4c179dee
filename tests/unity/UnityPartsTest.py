#!/usr/bin/env python3
"""The unity units' parts (cmake/UnityParts.py): an edited source moves into its unit's edited part, its neighbours
come in parts of about a chunk, the others keep their parts' text, and edited sources that clash now plan the units
again, on a scratch build folder; and the launcher that compiles an empty part without its precompiled header
(cmake/UnityCompile.sh)."""
import os
import random
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "cmake"))

import UnityParts  # noqa: E402
import UnityPlan  # noqa: E402

STEP = os.path.join(ROOT, "cmake", "UnityParts.py")
LAUNCHER = os.path.join(ROOT, "cmake", "UnityCompile.sh")
SOURCE = "namespace fixture {{\nnamespace {{\n\nint {local}() {{ return {value}; }}\n\n}}  // namespace\n}}  // namespace fixture\n"


def layout(sources, costs, edited, count, chunk):
    parts, span = UnityParts.layout(list(sources), costs, lambda source: source in edited, count, chunk)
    return ["".join(part) for part in parts], "".join(span)


class LayoutTest(unittest.TestCase):
    def test_three_parts_keep_the_order_around_the_edited_sources(self):
        # Without a chunk (the costs unknown), each side of the edited sources is one part.
        cases = [
            ("", ["abcd", "", ""], ""),
            ("a", ["", "a", "bcd"], "a"),
            ("b", ["a", "b", "cd"], "b"),
            ("d", ["abc", "d", ""], "d"),
            ("bd", ["a", "bcd", ""], "bcd"),
            ("abcd", ["", "abcd", ""], "abcd"),
        ]
        for edited, parts, span in cases:
            with self.subTest(edited=edited):
                self.assertEqual(layout("abcd", [0.0] * 4, edited, 3, 0), (parts, span))

    def test_the_neighbours_come_in_parts_of_about_a_chunk(self):
        # What sources a to h cost.
        costs = [1, 2, 3, 4, 1, 1, 1, 1]
        cases = [
            # In the middle: abc (6) in two parts of chunks of 4, the dearest as cheap as can be; efgh (4) in one.
            ("d", 6, 4, ["ab", "c", "d", "efgh", "", ""]),
            # At the start: the first part stays empty, and bcdefgh (13) comes in four.
            ("a", 6, 4, ["", "a", "b", "c", "d", "efgh"]),
            # At the end: abcdefg (13) in four.
            ("h", 6, 4, ["ab", "c", "d", "efg", "h", ""]),
            # The edited span whole, with the sources between its ends that are not edited.
            ("bg", 6, 4, ["a", "bcdefg", "h", "", "", ""]),
            # Fewer parts than the sides want: the side whose parts grow the least gives one up, until they fit.
            ("d", 3, 4, ["abc", "d", "efgh"]),
            ("e", 4, 4, ["abc", "d", "e", "fgh"]),
            ("e", 5, 2, ["ab", "c", "d", "e", "fgh"]),
            # Nothing edited: the whole unit in its first part.
            ("", 6, 4, ["abcdefgh", "", "", "", "", ""]),
        ]
        for edited, count, chunk, parts in cases:
            with self.subTest(edited=edited, count=count, chunk=chunk):
                self.assertEqual(layout("abcdefgh", costs, edited, count, chunk)[0], parts)

    def test_any_edit_fits_the_parts_that_the_plan_declares(self):
        # Whatever the costs and wherever the edited source stands, the parts that the plan declares for the unit
        # hold the sources in their order, and no neighbour part costs more than a chunk and its dearest source.
        rng = random.Random(7)
        for trial in range(200):
            costs = [round(rng.choice([0.1, 0.5, 1, 2, 4, 9]) * rng.random(), 3) for _ in range(rng.randint(2, 30))]
            chunk = rng.choice([1, 3, 5])
            count = UnityPlan.part_count(costs, chunk)
            sources = [f"s{index}" for index in range(len(costs))]
            for edited in range(len(costs)):
                with self.subTest(trial=trial, edited=edited):
                    parts, span = UnityParts.layout(sources, costs, lambda source: source == sources[edited], count,
                                                    chunk)
                    self.assertEqual(len(parts), count)
                    self.assertEqual([source for part in parts for source in part], sources)
                    self.assertEqual(span, [sources[edited]])
                    self.assertNotIn(sources[edited], parts[0])
                    for part in parts:
                        if part and part != span:
                            cost = sum(costs[sources.index(source)] for source in part)
                            self.assertLessEqual(cost, chunk + max(costs) + 1e-9)


class StepTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.build = os.path.join(self.scratch.name, "build")
        self.unity = os.path.join(self.build, "unity", "lumo_fixture")
        os.makedirs(self.unity)
        self.declare("ABC", count=3, chunk=0)

    def declare(self, names, count, chunk):
        """A unit of sources named by one letter each, costing a second each, as configuring declares it."""
        self.sources = {name: os.path.join(self.scratch.name, "src", "f", f"{name}.cpp") for name in names}
        for index, name in enumerate(names):
            self.write(name, local=f"Local{name}", value=index)
        base = os.path.join(self.unity, "unit")
        self.parts = [base + ".cpp"] + [f"{base}.part{index}.cpp" for index in range(2, count + 1)]
        with open(os.path.join(self.build, "unity", "units.txt"), "w", encoding="utf-8") as out:
            out.write(f"spread 6\tchunk {chunk}\n")
            # An absolute path stands for itself under the checkout's root.
            out.writelines(f"{base}\t{count}\t1.000\tsource\t{self.sources[name]}\n" for name in names)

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

    def test_sources_changed_in_many_units_at_once_leave_those_units_whole(self):
        # Six units of two sources each; editing the second source of some of them at once.
        units = [f"u{index}" for index in range(6)]
        files = {(unit, name): os.path.join(self.scratch.name, "src", unit, f"{name}.cpp")
                 for unit in units for name in "PQ"}
        for (unit, name), path in files.items():
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as out:
                out.write(SOURCE.format(local=f"Local{name}", value=0))
        with open(os.path.join(self.build, "unity", "units.txt"), "w", encoding="utf-8") as out:
            out.write("spread 6\tchunk 0\n")
            out.writelines(f"{os.path.join(self.unity, unit)}\t3\t1.000\tsource\t{files[unit, name]}\n"
                           for unit in units for name in "PQ")

        def edit(count, value):
            for unit in units[:count]:
                with open(files[unit, "Q"], "w", encoding="utf-8") as out:
                    out.write(SOURCE.format(local="LocalQ", value=value))
            self.assertEqual(self.run_step().returncode, 0)
            whole = []
            for unit in units:
                with open(os.path.join(self.unity, unit + ".cpp"), encoding="utf-8") as text:
                    whole.append(text.read().count("#include"))
            return whole

        self.assertEqual(edit(0, 0), [2] * 6)
        # As many units as an edit touches: each compiles its edited source apart.
        self.assertEqual(edit(UnityParts.MOST_UNITS_EDITED, 1), [1] * 4 + [2] * 2)
        # One more came with a pull or a merge: those units compile whole, as other checkouts compile them.
        self.assertEqual(edit(UnityParts.MOST_UNITS_EDITED + 1, 2), [2] * 6)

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

    def test_a_later_edit_leaves_the_neighbours_parts_as_they_are(self):
        self.declare("ABCDE", count=5, chunk=2)
        self.assertEqual(self.run_step().returncode, 0)
        self.assertEqual(self.included(), ["ABCDE", "", "", "", ""])
        self.write("E", local="LocalE", value=7)
        self.assertEqual(self.run_step().returncode, 0)
        self.assertEqual(self.included(), ["AB", "CD", "E", "", ""])
        times = [os.stat(part).st_mtime_ns for part in self.parts]
        self.write("E", local="LocalE", value=8)
        self.assertEqual(self.run_step().returncode, 0)
        self.assertEqual([os.stat(part).st_mtime_ns for part in self.parts], times)

    def test_a_list_from_before_the_chunks_waits_for_the_configure_that_follows(self):
        with open(os.path.join(self.build, "unity", "units.txt"), "w", encoding="utf-8") as out:
            out.write("spread 6\n")
            out.writelines("\t".join(self.parts + ["source", self.sources[name]]) + "\n" for name in "ABC")
        result = self.run_step()
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertFalse(any(os.path.exists(part) for part in self.parts))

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



class LauncherTest(unittest.TestCase):
    """The compiler line that the launcher runs, as a command that prints its arguments gets it."""

    def compile(self, unity, source):
        result = subprocess.run(["sh", LAUNCHER, unity, "printf", "%s\\n", "-O2", "-include", "/pch/Game.h", "-Wall",
                                 "-o", source + ".o", "-c", source], capture_output=True, text=True, check=True)
        return result.stdout.split()

    def test_an_empty_part_is_compiled_without_its_precompiled_header(self):
        with tempfile.TemporaryDirectory() as scratch:
            unity = os.path.join(scratch, "unity")
            os.makedirs(os.path.join(unity, "lumo_fixture"))
            texts = {"unity/lumo_fixture/empty.cpp": "// A unity unit of lumo_fixture.\n",
                     "unity/lumo_fixture/full.cpp": '// A unity unit of lumo_fixture.\n#include "src/f/A.cpp"\n',
                     # A source of its own, outside the units, keeps its line whatever it holds.
                     "alone.cpp": ""}
            for rel, text in texts.items():
                with open(os.path.join(scratch, rel), "w", encoding="utf-8") as out:
                    out.write(text)
            for rel, forced in (("unity/lumo_fixture/empty.cpp", False), ("unity/lumo_fixture/full.cpp", True),
                                ("alone.cpp", True)):
                with self.subTest(source=rel):
                    source = os.path.join(scratch, rel)
                    expected = ["-O2"] + (["-include", "/pch/Game.h"] if forced else []) + [
                        "-Wall", "-o", source + ".o", "-c", source]
                    self.assertEqual(self.compile(unity, source), expected)


if __name__ == "__main__":
    unittest.main()
