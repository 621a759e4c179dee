#!/usr/bin/env python3
"""What a source costs a unity unit of the release preset, for cmake/UnityPlan.py, and the recording of those costs
from a build.

A source weighs its size in bytes; a generated source, which does not exist yet when a cold build is planned, weighs
the size of the schema or list it is made from (`generated/GameProto/net/Shop.cpp` that of `schema/net/Shop.schema`,
`generated/GameLogic/framework/tables/Seal.cpp` that of `src/GameLogic/framework/tables/Seal.list`). Its cost is its weight at its
folder's rate: g++ spends far more on a byte of a development server handler, which instantiates the JSON and HTTP
templates, than on a byte of a generated record's codec. The rates live in cmake/UnityCosts.txt, one folder a line
(`<folder>\\t<seconds per 1000 bytes>`; a generated source's folder is named from the build folder, as
`generated/GameProto/net`); a folder without a line takes its nearest parent's rate, and `*` is the rate of the
rest.

`UnityCost.py record <build folder>` writes cmake/UnityCosts.txt from that folder's last build: each unit's time
in .ninja_log is shared among its sources by weight, and each folder's rate is the time its sources took over their
weight. Record from a cold release build (`scripts/measure --build --keep release`) after a change that moves the
costs (a new kind of source, a generator that writes less).

    python3 cmake/UnityCost.py record build/measure/release
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RATES = os.path.join(ROOT, "cmake", "UnityCosts.txt")
# Where the generators' inputs are, by the folder a generated source is written to: its stem's .schema or .list.
INPUT_TOPS = ("schema", "src", "tests", "tools")
INPUT_KINDS = (".schema", ".list")
# The weight of a generated source whose input cannot be found.
UNKNOWN_WEIGHT = 4000


class Weights:
    """The weight of a source by its path, and the folder its rate is looked up by."""

    def __init__(self, binary_dir):
        self.binary_dir = os.path.normpath(binary_dir)
        self._inputs = None

    def key(self, path):
        """The folder a source's rate is kept under: relative to the checkout, or to the build folder when it is
        generated."""
        path = os.path.normpath(path)
        if path.startswith(self.binary_dir + os.sep):
            return os.path.dirname(os.path.relpath(path, self.binary_dir))
        return os.path.dirname(os.path.relpath(path, ROOT))

    def weight(self, path):
        path = os.path.normpath(path)
        if not path.startswith(self.binary_dir + os.sep) and os.path.isfile(path):
            return os.path.getsize(path)
        made_from = self.inputs().get((os.path.basename(os.path.dirname(path)), stem(path)))
        return os.path.getsize(made_from) if made_from else UNKNOWN_WEIGHT

    def inputs(self):
        """Every generator input of the checkout, by (its folder's name, its stem)."""
        if self._inputs is None:
            self._inputs = {}
            for top in INPUT_TOPS:
                for folder, _, files in os.walk(os.path.join(ROOT, top)):
                    for name in sorted(files):
                        if name.endswith(INPUT_KINDS):
                            key = (os.path.basename(folder), stem(name))
                            self._inputs.setdefault(key, os.path.join(folder, name))
        return self._inputs


def stem(path):
    return os.path.splitext(os.path.basename(path))[0]


class Rates:
    """The recorded rates, in seconds per 1000 bytes of weight, by folder."""

    def __init__(self, path=RATES):
        self.by_folder = {}
        self.default = 0.3
        if os.path.isfile(path):
            with open(path, encoding="utf-8") as lines:
                for line in lines:
                    if line.startswith("#") or not line.strip():
                        continue
                    folder, rate = line.split("\t")
                    if folder == "*":
                        self.default = float(rate)
                    else:
                        self.by_folder[folder] = float(rate)

    def rate(self, folder):
        while folder:
            if folder in self.by_folder:
                return self.by_folder[folder]
            folder = os.path.dirname(folder)
        return self.default


def unit_times(build):
    """(seconds, [source paths]) of each unity unit that the build's .ninja_log has timed."""
    ended = {}
    with open(os.path.join(build, ".ninja_log"), encoding="utf-8") as log:
        for line in log:
            if line.startswith("#"):
                continue
            start, end, _, output, _ = line.rstrip("\n").split("\t")
            match = re.search(r"/unity/([^/]+)/((source|binary)_[^/]+\.cpp)\.o$", output)
            if match:
                unit = os.path.join(build, "unity", match.group(1), match.group(2))
                # The longest time a unit took in the log: a build after a cold one may have found it in the cache.
                seconds = max((int(end) - int(start)) / 1000, ended.get(unit, (0.0,))[0])
                ended[unit] = (seconds, ROOT if match.group(3) == "source" else build)
    for unit, (seconds, root) in sorted(ended.items()):
        # Under a second, a unit came from the compiler cache: that says nothing of its cost.
        if seconds >= 1 and os.path.isfile(unit):
            with open(unit, encoding="utf-8") as text:
                sources = re.findall(r'^#include "([^"]+)"', text.read(), re.M)
            yield seconds, [os.path.join(root, source) for source in sources]


def record(build, out=RATES):
    build = os.path.abspath(build)
    weights = Weights(build)
    spent, weighed = {}, {}
    for seconds, paths in unit_times(build):
        # What the unit's sources weigh as the plan weighs them: a generated one by its input.
        unit_weights = [weights.weight(path) for path in paths]
        total = sum(unit_weights) or 1
        for path, weight in zip(paths, unit_weights):
            folder = weights.key(path)
            spent[folder] = spent.get(folder, 0.0) + seconds * weight / total
            weighed[folder] = weighed.get(folder, 0) + weight
    all_spent, all_weighed = sum(spent.values()), sum(weighed.values()) or 1
    with open(out, "w", encoding="utf-8") as rates:
        rates.write("# What a byte of a source costs a unit of the release preset, by folder, in seconds per 1000\n"
                    "# bytes, as cmake/UnityCost.py recorded it from a cold build. `*` is the rate of the folders not\n"
                    "# named.\n")
        rates.write(f"*\t{1000 * all_spent / all_weighed:.3f}\n")
        for folder in sorted(spent):
            rates.write(f"{folder}\t{1000 * spent[folder] / max(weighed[folder], 1):.3f}\n")


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4) or sys.argv[1] != "record":
        sys.exit("usage: UnityCost.py record <build folder> [<rates file>]")
    record(*sys.argv[2:])
