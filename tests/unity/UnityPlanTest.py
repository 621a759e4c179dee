#!/usr/bin/env python3
"""The unity planner's cost budget and part counts (cmake/UnityPlan.py) and the recording of the rates it weighs
sources by (cmake/UnityCost.py), on sources written into a scratch folder."""
import os
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "cmake"))

import UnityCost  # noqa: E402
import UnityPlan  # noqa: E402


def write(path, size):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(("// filler line of a fixture source\n" * (size // 35 + 1))[:size])


def write_rates(path, rates):
    with open(path, "w", encoding="utf-8") as out:
        out.write("# rates of the fixture\n")
        out.writelines(f"{folder}\t{rate}\n" for folder, rate in rates.items())


class PlanTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.dir = self.scratch.name
        self.binary = os.path.join(self.dir, "build")
        self.check_names = UnityPlan.load_check_names()
        self.includes = UnityPlan.Includes()

    def tearDown(self):
        self.scratch.cleanup()

    def plan(self, sizes, rates, budget, batch=48):
        """sizes: [(path under the scratch folder, bytes)]; answers the units as lists of those paths."""
        sources = []
        for rel, size in sizes:
            write(os.path.join(self.dir, rel), size)
            sources.append(("source", os.path.join(self.dir, rel)))
        rates_file = os.path.join(self.dir, "rates.txt")
        write_rates(rates_file, {os.path.relpath(os.path.join(self.dir, k), ROOT) if k != "*" else k: v
                                 for k, v in rates.items()})
        weights = UnityCost.Weights(self.binary)
        plan_budget = UnityPlan.Budget(budget, UnityCost.Rates(rates_file), weights)
        units = UnityPlan.plan_run(sources, self.check_names, {}, self.includes, batch, 1000000, self.binary,
                                   plan_budget)
        return [[os.path.relpath(path, self.dir) for _, path in unit] for unit in units]

    def test_units_end_at_the_budget_by_each_folders_rate(self):
        heavy = [(f"f/heavy/S{i}.cpp", 10000) for i in range(5)]
        light = [(f"f/light/S{i}.cpp", 10000) for i in range(5)]
        # 10 s a heavy source, 1 s a light one: two heavy sources a unit, and the light ones fill the third.
        units = self.plan(heavy + light, {"f/heavy": 1.0, "*": 0.1}, budget=25)
        self.assertEqual([len(unit) for unit in units], [2, 2, 6])
        self.assertEqual(units[2][0], "f/heavy/S4.cpp")

    def test_a_source_over_the_budget_builds_alone_and_the_count_still_holds(self):
        sizes = [("g/A.cpp", 1000), ("g/Big.cpp", 50000), ("g/B.cpp", 1000), ("g/C.cpp", 1000), ("g/D.cpp", 1000)]
        units = self.plan(sizes, {"*": 1.0}, budget=20, batch=2)
        self.assertEqual(units, [["g/A.cpp"], ["g/Big.cpp"], ["g/B.cpp", "g/C.cpp"], ["g/D.cpp"]])

    def test_no_budget_plans_by_count_alone(self):
        sizes = [(f"h/S{i}.cpp", 50000) for i in range(5)]
        units = self.plan(sizes, {"*": 10.0}, budget=None, batch=3)
        self.assertEqual([len(unit) for unit in units], [3, 2])


class PartCountTest(unittest.TestCase):
    """How many parts a unit is declared with, for cmake/UnityParts.py to cut its edited sources' neighbours into."""

    def test_a_unit_has_three_parts_and_more_as_it_costs_more_chunks(self):
        cases = [
            ([1.0] * 10, 0, 3),  # no chunk: three parts
            # 10 s in chunks of 5: the neighbours in up to three parts (the edited sources may cut a chunk in two),
            # and the edited part.
            ([1.0] * 10, 5, 4),
            ([1.0] * 10, 20, 3),
            # No more parts than a source each, and the first part, empty when the first source is edited.
            ([10.0, 10.0, 10.0], 1, 4),
            ([10.0, 10.0], 1, 3),
            ([2.0] * 40, 5, 18),
        ]
        for costs, chunk, count in cases:
            with self.subTest(costs=costs, chunk=chunk):
                self.assertEqual(UnityPlan.part_count(costs, chunk), count)


class CostTest(unittest.TestCase):
    def test_a_generated_source_weighs_the_schema_it_is_made_from(self):
        weights = UnityCost.Weights("/nowhere/build")
        schema = os.path.join(ROOT, "schema", "net", "Shop.schema")
        self.assertEqual(weights.weight("/nowhere/build/generated/GameProto/net/Shop.cpp"), os.path.getsize(schema))
        self.assertEqual(weights.key("/nowhere/build/generated/GameProto/net/Shop.cpp"), "generated/GameProto/net")
        self.assertEqual(weights.weight("/nowhere/build/generated/GameProto/net/NoSuchFamily.cpp"),
                         UnityCost.UNKNOWN_WEIGHT)

    def test_a_folder_takes_its_nearest_parents_rate(self):
        with tempfile.TemporaryDirectory() as scratch:
            path = os.path.join(scratch, "rates.txt")
            write_rates(path, {"*": 0.5, "src/GameLogic": 0.25, "src/GameLogic/growth/summon": 2.0})
            rates = UnityCost.Rates(path)
            self.assertEqual(rates.rate("src/GameLogic/growth/summon"), 2.0)
            self.assertEqual(rates.rate("src/GameLogic/growth/summon/ui"), 2.0)
            self.assertEqual(rates.rate("src/GameLogic/growth/bag"), 0.25)
            self.assertEqual(rates.rate("tools/devserver"), 0.5)

    def test_recording_shares_each_units_time_among_its_sources_by_weight(self):
        with tempfile.TemporaryDirectory() as scratch:
            build = os.path.join(scratch, "build")
            sources = {"one/A.cpp": 3000, "one/B.cpp": 1000, "two/C.cpp": 2000}
            for rel, size in sources.items():
                write(os.path.join(build, rel), size)
            unity = os.path.join(build, "unity", "lumo_fixture")
            os.makedirs(unity)
            units = {"binary_one_A.cpp": ["one/A.cpp", "one/B.cpp"], "binary_two_C.cpp": ["two/C.cpp"],
                     "binary_two_D.cpp": ["two/C.cpp"]}
            for name, included in units.items():
                with open(os.path.join(unity, name), "w", encoding="utf-8") as out:
                    out.writelines(f'#include "{rel}"\n' for rel in included)
            with open(os.path.join(build, ".ninja_log"), "w", encoding="utf-8") as log:
                log.write("# ninja log v5\n")
                # 8 s for A and B together, 3 s for C; D came from the cache and says nothing.
                log.write("0\t8000\t0\tCMakeFiles/x.dir/unity/lumo_fixture/binary_one_A.cpp.o\tab\n")
                log.write("0\t3000\t0\tCMakeFiles/x.dir/unity/lumo_fixture/binary_two_C.cpp.o\tcd\n")
                log.write("0\t200\t0\tCMakeFiles/x.dir/unity/lumo_fixture/binary_two_D.cpp.o\tef\n")
            out = os.path.join(scratch, "rates.txt")
            # The sources lie in the build folder, where generated ones do: weigh them by their own size here.
            weight = UnityCost.Weights.weight
            UnityCost.Weights.weight = lambda self, path: os.path.getsize(path)
            try:
                UnityCost.record(build, out)
            finally:
                UnityCost.Weights.weight = weight
            rates = UnityCost.Rates(out)
            self.assertAlmostEqual(rates.rate("one"), 2.0)
            self.assertAlmostEqual(rates.rate("two"), 1.5)
            self.assertAlmostEqual(rates.default, 11 / 6, places=3)


if __name__ == "__main__":
    unittest.main()
