#!/usr/bin/env python3
"""Plans the unity batches of cmake/Unity.cmake: reads the runs of sources that may share a unit and answers which
sources each unit holds.

Input (argv[1]), one source a line: `<target>\t<run>\t<root>\t<path>`, in the target's order; a run is a stretch of
sources with nothing between them that builds alone, <root> is `source` or `binary`, and <path> is relative to it.
Output (argv[2]), one source a line: `<target>\t<unit>\t<root>\t<path>\t<cost>\t<parts>` for the sources of units of
two or more sources: what the source costs (0 without `--budget`), and how many parts its unit is compiled as
(`part_count`).

A unit holds sources that follow one another in a run, at most `--batch` of them. It goes on across the folders of
one feature (the first three folders of a path, four in the game layer's groups: src/GameLogic/framework/commonui/
with its choose/ and reward/), and from one feature into the next unless the next one's name starts a unit: one
feature in `--spread`, chosen by a hash of the name, so that where units start does not depend on how many sources
the features before hold. A new source then changes its own unit's text alone, and the compiler cache keeps every
other unit. A unit also ends before a source that defines a file-local name that one of its sources defines too
(what scripts/check-names reports within one folder, or an overload of one of its file-local functions), which would
not compile in one unit, after a source that leaves a macro behind, and after one that leaves a `using namespace`
behind unless the next source gives the same directive itself. A source whose file-local name a header of the
checkout declares too shares no unit with a source that includes that header, directly or through other headers.

With `--budget` and `--costs`, a unit also ends before the source that would take its cost past the budget, so
that the units cost about alike however their sources weigh: a unit of light sources takes up to `--batch` of them,
a heavy source shares its unit with few. A source costs its size (a generated source, which does not exist yet
when the plan is made, the size of the schema or list it is made from) at its folder's rate, as cmake/UnityCosts.txt
records them from a build (cmake/UnityCosts.py).

With `--chunk` and a budget, a unit that costs more than a chunk is compiled as more parts than three, so that
cmake/UnityParts.py can cut the neighbours of its edited sources into parts of a chunk or so wherever those stand.
"""
import argparse
import collections
import math
import os
import re
import types
import zlib

import UnityCost

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ALIAS = re.compile(r"^(using|namespace) (\w+) = (.*);")
USING = re.compile(r"^using ((?:\w+::)+)(\w+);")
NAMESPACE_OPEN = re.compile(r"^namespace ([\w:]+) \{")
ANONYMOUS_OPEN = re.compile(r"^namespace \{")
NAMESPACE_CLOSE = re.compile(r"^\}  // namespace")


def load_check_names():
    """scripts/check-names as a module: the plan asks it which file-local names a source defines."""
    path = os.path.join(ROOT, "scripts", "check-names")
    module = types.ModuleType("check_names")
    module.__file__ = path
    with open(path, encoding="utf-8") as script:
        exec(compile(script.read(), path, "exec"), module.__dict__)
    return module


def scoped_lines(path):
    """The lines of a formatted source outside its namespace braces, each with the namespaces it stands in (None
    for an anonymous one)."""
    stack = []
    with open(path, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            if ANONYMOUS_OPEN.match(line):
                stack.append(None)
            elif match := NAMESPACE_OPEN.match(line):
                stack.append(match.group(1))
            elif NAMESPACE_CLOSE.match(line):
                if stack:
                    stack.pop()
            else:
                yield stack, line


# A file-local function by its name alone, its parameters on this line or the next: two overloads of one name in
# one unit may call each other's ambiguously, so a unit keeps one.
FUNCTION = re.compile(r"^(?:template <.*> )?(?:static |inline |constexpr |const )*[\w:<>,*& ]*?[\w>*&] [*&]?(\w+)\(")
DEFINE = re.compile(r"^#\s*define (\w+)")
UNDEF = re.compile(r"^#\s*undef (\w+)")
USING_NAMESPACE = re.compile(r"^using namespace ")
INCLUDE = re.compile(r'^#\s*include "([^"]+)"')
# Where the sources' quoted includes are found (the targets' include folders); generated headers are left out, as
# they include no header of the checkout that declares a source's file-local name.
INCLUDE_ROOTS = ("", "src", "tests", "tools", "tools/content")


class Includes:
    """The headers of the checkout that a file includes, directly or through other headers, as absolute paths."""

    def __init__(self):
        self.closures = {}
        self.directs = {}

    def direct(self, path):
        if path not in self.directs:
            self.directs[path] = self._read(path)
        return self.directs[path]

    def _read(self, path):
        found = []
        try:
            with open(path, encoding="utf-8", errors="replace") as lines:
                for line in lines:
                    if match := INCLUDE.match(line):
                        found.extend(self.resolve(path, match.group(1)))
        except OSError:
            pass
        return found

    @staticmethod
    def resolve(path, name):
        for folder in (os.path.dirname(path),) + tuple(os.path.join(ROOT, root) for root in INCLUDE_ROOTS):
            candidate = os.path.normpath(os.path.join(folder, name))
            if os.path.isfile(candidate):
                return [candidate]
        return []

    def closure(self, path):
        if path in self.closures:
            return self.closures[path]
        seen, todo = set(), [path]
        while todo:
            current = todo.pop()
            for header in self.direct(current):
                if header not in seen:
                    seen.add(header)
                    todo.append(header)
        self.closures[path] = frozenset(seen)
        return self.closures[path]


class Source:
    """What a source brings into a unit: its file-local names and its own header's classes, as (scope, name) ->
    what the name stands for (the source itself, the header, or an alias's type, which another source may repeat),
    and the `using namespace` directives and macros that it leaves behind for the sources after it."""

    def __init__(self, check_names, public, includes, path):
        self.path = path
        self.names = {}
        # The `using namespace` directives it leaves behind (by the namespace they stand in), and whether it leaves a
        # macro defined.
        self.usings = set()
        self.macros = False
        # The headers that declare one of its file-local names, and the headers it includes.
        self.hidden = set()
        self.includes = frozenset()
        if not os.path.isfile(path):
            return
        locals_ = set()
        for scope, local, _ in check_names.file_locals(path):
            self.names[(scope, local.split("(")[0])] = path
            locals_.add((scope, local))
        # The classes of its own header, which a later source's file-local name of the same spelling would hide.
        header = os.path.splitext(path)[0] + ".h"
        if os.path.isfile(header):
            for scope, cls, _ in check_names.definitions(header):
                self.names.setdefault((scope, cls), "class in " + header)
        self._scan(check_names, path)
        for scope, local in locals_:
            self.hidden |= hides(public, scope, local)
        self.includes = includes.closure(path)

    def _scan(self, check_names, path):
        defined = set()
        for stack, line in scoped_lines(path):
            if match := DEFINE.match(line):
                defined.add(match.group(1))
            elif match := UNDEF.match(line):
                defined.discard(match.group(1))
            elif USING_NAMESPACE.match(line):
                self.usings.add(("::".join(name or "{anonymous}" for name in stack), line.strip()))
            else:
                self._scan_line(check_names, line, stack)
        self.macros = bool(defined)

    def _scan_line(self, check_names, line, stack):
        scope = "::".join(name for name in stack if name)
        if match := ALIAS.match(line):
            self.names[(scope, match.group(2))] = f"{match.group(1)} = {match.group(3)}"
            return
        if match := USING.match(line):
            # `using test::TableFile;` names what another source's own TableFile would clash with.
            self.names[(scope, match.group(2))] = "using " + match.group(1) + match.group(2)
            return
        local = None in stack or line.startswith("static ")
        if local and line[:1].isalpha() and not check_names.NOT_A_DEFINITION.match(line):
            if match := FUNCTION.match(line):
                self.names[(scope, match.group(1))] = self.path


def public_names(check_names):
    """What the checkout's headers declare at namespace scope (types, functions, constants), as (scope, name): a
    source whose file-local name is one of them clashes with any source before it in a unit that includes that
    header, and with the header itself when a later source includes it, so it builds in a unit of its own."""
    names = collections.defaultdict(dict)
    for top in ("src", "tools", "tests"):
        for folder, _, files in os.walk(os.path.join(ROOT, top)):
            for name in files:
                if name.endswith(".h"):
                    path = os.path.normpath(os.path.join(folder, name))
                    for scope, declared in header_names(check_names, path):
                        names[(scope, declared.split("(")[0])].setdefault(declared, set()).add(path)
    return names


def hides(public, scope, local):
    """The headers whose declarations a file-local name clashes with: any of one spelling, even a function with
    other parameters, since a later source's code in the unit's anonymous namespace finds the file-local one first
    and looks no further (a test's own `Open(const char*)` hides `PveGameSteps.h`'s `Open<T>()`)."""
    declared = public.get((scope, local.split("(")[0]), {})
    return {header for headers in declared.values() for header in headers}


def header_names(check_names, path):
    for stack, line in scoped_lines(path):
        if None not in stack and line[:1].isalpha() and not check_names.NOT_A_DEFINITION.match(line):
            scope = "::".join(stack)
            # A function by its name and parameter types, as scripts/check-names names file-local ones: an
            # overload that differs from it is no clash.
            if match := check_names.LOCAL_TYPE.match(line):
                yield scope, match.group(1)
            elif match := check_names.LOCAL_FUNCTION.match(line):
                yield scope, f"{match.group(1)}({check_names.parameter_types(match.group(2))})"
            elif match := check_names.LOCAL_VARIABLE.match(line):
                yield scope, match.group(1)


def feature(path):
    folders = path.split("/")[:-1]
    # The game layer's features stand in its groups, one folder deeper (src/GameLogic/growth/summon/).
    depth = 4 if folders[1:2] == ["GameLogic"] else 3
    return "/".join(folders[:depth])


def starts_unit(name, spread):
    return zlib.crc32(name.encode()) % spread == 0


class Budget:
    """What a unit may cost at most (None: no limit), and what a source costs, in the rates' seconds."""

    def __init__(self, limit, rates, weights):
        self.limit, self.rates, self.weights = limit, rates, weights

    def cost(self, path):
        if self.limit is None:
            return 0.0
        return self.weights.weight(path) * self.rates.rate(self.weights.key(path)) / 1000

    def exceeded(self, spent, cost):
        return self.limit is not None and spent + cost > self.limit


def plan_run(sources, check_names, public, includes, batch, spread, binary_dir, budget):
    """sources: [(root, path)] of one run; yields lists of them, one per unit."""
    unit, defined, hidden, included, leaked, macros, spent = [], {}, set(), set(), set(), False, 0.0
    for root, path in sources:
        full = os.path.join(ROOT if root == "source" else binary_dir, path)
        source = Source(check_names, public, includes, full)
        cost = budget.cost(full)
        own = source.names
        clash = any(key in defined and defined[key] != value for key, value in own.items())
        # A file-local name that a header declares too clashes with that header wherever the unit includes it.
        clash = clash or bool(source.hidden & (included | source.includes)) or bool(hidden & source.includes)
        # A `using namespace` left behind changes nothing for a source that gives the same directive itself (the
        # sources of the battle's core all use its shared namespaces); a macro left behind ends the unit.
        clash = clash or macros or not leaked <= source.usings
        new_feature = bool(unit) and feature(path) != feature(unit[-1][1])
        new_root = bool(unit) and root != unit[-1][0]
        full_unit = len(unit) == batch or budget.exceeded(spent, cost)
        if unit and (full_unit or clash or new_root or (new_feature and starts_unit(feature(path), spread))):
            yield unit
            unit, defined, hidden, included, leaked, spent = [], {}, set(), set(), set(), 0.0
        unit.append((root, path))
        spent += cost
        defined.update(own)
        hidden |= source.hidden
        included |= source.includes
        leaked |= source.usings
        macros = source.macros
    if unit:
        yield unit


def part_count(costs, chunk):
    """How many parts a unit of sources of these costs is compiled as: three (the sources before its edited ones,
    those, and the ones after) and, with a chunk, as many more as its neighbours may need to come in parts of a chunk
    or so, wherever its edited sources stand. Cut at a chunk, the neighbours before them take at most
    ceil(before / chunk) parts and those after ceil(after / chunk), together at most ceil(cost / chunk) + 1; and no
    more parts than a source each and the first one, which stays empty when the first source is edited."""
    if chunk <= 0:
        return 3
    return max(3, min(len(costs) + 1, math.ceil(sum(costs) / chunk) + 2))


def unit_lines(target, number, unit, binary_dir, budget, chunk):
    """The output lines of one unit: each source with its cost, and the unit's part count."""
    costs = [round(budget.cost(os.path.join(ROOT if root == "source" else binary_dir, path)), 3)
             for root, path in unit]
    parts = part_count(costs, chunk)
    return [f"{target}\t{number}\t{root}\t{path}\t{cost:.3f}\t{parts}\n" for (root, path), cost in zip(unit, costs)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("input")
    parser.add_argument("output")
    parser.add_argument("--batch", type=int, required=True)
    parser.add_argument("--spread", type=int, required=True)
    parser.add_argument("--binary-dir", required=True)
    parser.add_argument("--budget", type=float, default=0, help="what a unit may cost at most, 0 for no limit")
    parser.add_argument("--costs", default=UnityCost.RATES, help="the recorded rates")
    parser.add_argument("--chunk", type=float, default=0, help="what a neighbour part may cost, 0 for three parts")
    args = parser.parse_args()
    weights = UnityCost.Weights(args.binary_dir)
    budget = Budget(args.budget if args.budget > 0 else None, UnityCost.Rates(args.costs), weights)
    check_names = load_check_names()
    public = public_names(check_names)
    includes = Includes()
    runs = collections.OrderedDict()
    with open(args.input, encoding="utf-8") as lines:
        for line in lines:
            target, run, root, path = line.rstrip("\n").split("\t")
            runs.setdefault((target, run), []).append((root, path))
    out = []
    units = collections.Counter()
    for (target, _), sources in runs.items():
        spread = max(args.spread, 1)
        for unit in plan_run(sources, check_names, public, includes, args.batch, spread, args.binary_dir, budget):
            if len(unit) < 2:
                continue
            out.extend(unit_lines(target, units[target], unit, args.binary_dir, budget, args.chunk))
            units[target] += 1
    with open(args.output, "w", encoding="utf-8") as f:
        f.writelines(out)


if __name__ == "__main__":
    main()
