#!/usr/bin/env python3
"""Writes the unity units of cmake/Unity.cmake at every build, so that an edited source compiles without its
unity neighbours and no edit runs CMake again.

Each unit of the plan is compiled as the parts that cmake/Unity.cmake declared for it (three, or more for a unit
that costs more than a chunk), in its sources' order: the sources before its first edited one, in parts of about a
chunk each, the edited ones (from the first to the last, with the unedited ones between them) in one part, and those
after its last edited one in parts of about a chunk; the parts left over stay empty, and so does the first part when
the first source is edited, since it keeps the whole unit's flags (cmake/Unity.cmake). A side's parts are as many as
its cost in chunks (one without a chunk, and no more than its sources), each as cheap as the cut in that many
allows, by the costs that the plan gave the sources when configuring, so that an edit of a source, which changes its
size, changes no cut. A unit with no edited source is its first part whole, the others empty. The edited sources of
a unit are those whose content changed at the unit's last change: the build that finds one or more of its sources
changed since the build before makes them its edited sources, and a build that finds none keeps them; a build that
finds sources changed in more than MOST_UNITS_EDITED units took a pull, a merge or a switch of branch, not an edit,
and compiles those units whole, as every other checkout compiles them. The first edit
of a source thus compiles its unit's parts side by side, none of them much longer than a chunk or than the edited
one, every further edit of it compiles its own part alone, and an edit of another source of the unit moves the first
one back among its neighbours. `unity/changes.txt` records each source's content and whether it is edited; a source
is read again only when its size or time changed, and a source met for the first time is not edited, so a build
folder that was never edited (CI's) builds the plan's units as they are.

A part of the plan's unit needs no plan of its own, since taking sources out of a unit makes no clash, except the
edited part, whose sources may clash now: when it holds more than one source and cmake/UnityPlan.py would part them,
this touches `unity/replan.stamp`, one of CMake's configure dependencies, and fails, so that the next build plans
the units again (scripts/build runs this before ninja, and CMake then runs in the same build).

    UnityParts.py <build folder> [--check]

`unity/units.txt` (written when configuring) gives the plan's `--spread` and the chunk on its first line
(`spread <N>\\tchunk <seconds>`), then each unit's sources, one a line: `<base>\\t<parts>\\t<cost>\\t<root>\\t<path>`,
where the unit's parts are `<base>.cpp`, `<base>.part2.cpp` on to `<base>.part<parts>.cpp`. With --check, only the
replan is looked for, and nothing is written or failed: scripts/build's check before ninja.
"""
import hashlib
import math
import os
import sys

import UnityPlan

# The header of every part, the one a whole unit had before it came in parts: a unit without edited sources has the
# same text, and so the compiler cache's object, in every build folder.
# At most this many units with changed sources make an edit; more came with a pull, a merge or a switch of branch.
MOST_UNITS_EDITED = 4

HEADER = "// A unity unit of {target}: sources compiled as one (cmake/Unity.cmake).\n"


class Sources:
    """Each source's content and whether it is edited: `<path>\\t<size>\\t<time>\\t<digest>\\t<edited 0|1>`."""

    def __init__(self, path):
        self.path = path
        self.rows = {}
        self.changed = False
        if os.path.isfile(path):
            with open(path, encoding="utf-8") as lines:
                for line in lines:
                    name, size, time, digest, edited = line.rstrip("\n").split("\t")
                    self.rows[name] = [size, time, digest, edited]

    def changed_since_last(self, full):
        """Whether the source's content changed since the build before; one met for the first time did not."""
        try:
            status = os.stat(full)
        except OSError:
            return False
        size, time = str(status.st_size), str(status.st_mtime_ns)
        row = self.rows.get(full)
        if row is not None and row[:2] == [size, time]:
            return False
        digest = content_hash(full)
        self.changed = True
        if row is None:
            self.rows[full] = [size, time, digest, "0"]
            return False
        changed = row[2] != digest
        row[:3] = [size, time, digest]
        return changed

    def changes(self, fulls):
        """The sources among these whose content changed since the build before."""
        return {full for full in fulls if self.changed_since_last(full)}

    def mark_unit(self, fulls, changed):
        """The unit's edited sources after this build: those changed now, or, when none changed, those before."""
        if changed is not None:
            for full in fulls:
                row = self.rows.get(full)
                if row is not None:
                    row[3] = "1" if full in changed else "0"
        return {full for full in fulls if full in self.rows and self.rows[full][3] == "1"}

    def save(self):
        if not self.changed:
            return
        temporary = self.path + ".new"
        with open(temporary, "w", encoding="utf-8") as out:
            out.writelines(f"{name}\t{chr(9).join(row)}\n" for name, row in sorted(self.rows.items()))
        os.replace(temporary, self.path)


def content_hash(path):
    with open(path, "rb") as source:
        return hashlib.sha1(source.read()).hexdigest()


class Unit:
    """A unit of the plan: the paths of its parts, and its sources as (root, path) with their costs."""

    def __init__(self, base, count):
        self.parts = [base + ".cpp"] + [f"{base}.part{index}.cpp" for index in range(2, count + 1)]
        self.sources, self.costs = [], []


def read_units(path):
    """The plan's spread and chunk, and the units in their order; None for a list that a configure before the units'
    parts came in chunks wrote, which the configure that the build runs next writes anew (and the parts with it)."""
    units = {}
    with open(path, encoding="utf-8") as lines:
        settings = dict(field.split(" ") for field in next(lines).rstrip("\n").split("\t"))
        if "chunk" not in settings:
            return None
        for line in lines:
            base, count, cost, root, rel = line.rstrip("\n").split("\t")
            unit = units.setdefault(base, Unit(base, int(count)))
            unit.sources.append((root, rel))
            unit.costs.append(float(cost))
    return int(settings["spread"]), float(settings.get("chunk", 0)), list(units.values())


def edited_span(sources, edited):
    """Where a unit's edited part starts and ends: from its first edited source to its last one (None: no edits)."""
    marks = [index for index, source in enumerate(sources) if edited(source)]
    return (marks[0], marks[-1] + 1) if marks else None


def side_count(costs, chunk):
    """How many parts one side of the edited sources wants: its cost in chunks, at least one, at most a source each."""
    if not costs:
        return 0
    wanted = math.ceil(sum(costs) / chunk) if chunk > 0 else 1
    return min(len(costs), max(1, wanted))


def side_counts(before, after, slots, chunk):
    """The parts of the sides before and after the edited sources (their costs), together no more than the slots: where
    they would want more, the side whose parts would grow the least gives one up, again, until they fit."""
    sides = (before, after)
    counts = [side_count(side, chunk) for side in sides]
    while sum(counts) > slots:
        side = min((index for index in (0, 1) if counts[index] > 1),
                   key=lambda index: sum(sides[index]) / (counts[index] - 1))
        counts[side] -= 1
    return counts


def cut(costs, count):
    """Where runs of sources of these costs end, cut into `count` runs in their order (fewer when there are fewer
    sources), the costliest run as cheap as it can be."""
    count = min(count, len(costs))
    if count < 1:
        return []
    sums = [0.0]
    for cost in costs:
        sums.append(sums[-1] + cost)
    # dearest[runs][end]: the costliest run of the best cut of the first `end` sources in that many runs, and where
    # its last run starts.
    dearest = [None, [(sums[end], 0) for end in range(len(costs) + 1)]]
    for runs in range(2, count + 1):
        row = [None] * (len(costs) + 1)
        for end in range(runs, len(costs) + 1):
            row[end] = min((max(dearest[runs - 1][start][0], sums[end] - sums[start]), start)
                           for start in range(runs - 1, end))
        dearest.append(row)
    ends, end = [], len(costs)
    for runs in range(count, 0, -1):
        ends.append(end)
        end = dearest[runs][end][1]
    return ends[::-1]


def runs_of(sources, costs, count):
    ends = cut(costs, count)
    return [sources[start:end] for start, end in zip([0] + ends, ends)]


def layout(sources, costs, edited, count, chunk):
    """The unit's `count` parts, and the edited part's sources: the sources before the edited ones in parts of about a
    chunk, the edited ones, those after in parts of about a chunk, then empty parts. The first part holds no edited
    source (it is empty when the first source is edited): it keeps the whole unit's flags (cmake/Unity.cmake)."""
    span = edited_span(sources, edited)
    if span is None:
        return [sources] + [[] for _ in range(count - 1)], []
    first, last = span
    counts = side_counts(costs[:first], costs[last:], count - 1 if first else count - 2, chunk)
    parts = runs_of(sources[:first], costs[:first], counts[0]) or [[]]
    parts.append(sources[first:last])
    parts.extend(runs_of(sources[last:], costs[last:], counts[1]))
    return parts + [[] for _ in range(count - len(parts))], sources[first:last]


class Clashes:
    """Whether sources that shared a unit may still share one, as cmake/UnityPlan.py would plan them now."""

    def __init__(self, binary_dir, spread):
        self.binary_dir, self.spread = binary_dir, spread
        self.context = None

    def part(self, sources, full):
        if len(sources) < 2:
            return False
        if self.context is None:
            check_names = UnityPlan.load_check_names()
            self.context = (check_names, UnityPlan.public_names(check_names), UnityPlan.Includes())
        check_names, public, includes = self.context
        fulls = [(root, full(root, rel)) for root, rel in sources]
        budget = UnityPlan.Budget(None, None, None)
        # The plan's own spread: a unit that went on into another feature goes on there again.
        units = UnityPlan.plan_run(fulls, check_names, public, includes, len(fulls), self.spread, self.binary_dir,
                                   budget)
        return len(list(units)) > 1


def text(path, sources):
    target = os.path.basename(os.path.dirname(path))
    return HEADER.format(target=target) + "".join(f'#include "{rel}"\n' for _, rel in sources)


def write_changed(path, content):
    try:
        with open(path, encoding="utf-8") as current:
            if current.read() == content:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(content)


def main():
    binary_dir = os.path.abspath(sys.argv[1])
    check = "--check" in sys.argv[2:]
    unity = os.path.join(binary_dir, "unity")
    manifest = os.path.join(unity, "units.txt")
    if not os.path.isfile(manifest):
        return 0

    def full(root, rel):
        return os.path.join(UnityPlan.ROOT if root == "source" else binary_dir, rel)

    sources = Sources(os.path.join(unity, "changes.txt"))
    planned = read_units(manifest)
    if planned is None:
        return 0
    spread, chunk, units = planned
    clashes = Clashes(binary_dir, spread)
    replan = []
    writes = []
    members = [[full(*source) for source in unit.sources if source[0] == "source"] for unit in units]
    changed = [sources.changes(fulls) for fulls in members]
    # Sources changed in many units at once came with a pull, a merge or a switch of branch, not an edit: those units
    # compile whole, as every other checkout compiles them (the compiler cache has them), not in parts.
    pulled = sum(1 for found in changed if found) > MOST_UNITS_EDITED
    for unit, fulls, found in zip(units, members, changed):
        edited = sources.mark_unit(fulls, (set() if pulled else found) if found else None)
        parts, span = layout(unit.sources, unit.costs, lambda source: source[0] == "source" and full(*source) in edited,
                             len(unit.parts), chunk)
        if clashes.part(span, full):
            replan.append(unit.parts[0])
        writes.extend(zip(unit.parts, parts))
    if not check:
        sources.save()
    if replan:
        stamp = os.path.join(unity, "replan.stamp")
        with open(stamp, "a", encoding="utf-8"):
            os.utime(stamp)
        if check:
            return 0
        print("The edited sources of these unity units clash now; the units are planned again at the next build:",
              *replan, sep="\n  ", file=sys.stderr)
        return 1
    if not check:
        for path, members in writes:
            write_changed(path, text(path, members))
    return 0


if __name__ == "__main__":
    sys.exit(main())
