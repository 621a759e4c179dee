#!/usr/bin/env python3
"""Writes the unity units of cmake/Unity.cmake at every build, so that an edited source compiles without its
unity neighbours and no edit runs CMake again.

Each unit of the plan is compiled as three parts, in its sources' order: the sources before its first edited one,
the edited ones (from the first to the last, with the unedited ones between them), and those after its last edited
one. A unit with no edited source is its first part whole, the other two empty. The edited sources of a unit are those
whose content changed at the unit's last change: the build that finds one or more of its sources changed since the
build before makes them its edited sources, and a build that finds none keeps them. The first edit of a source thus
compiles its unit's three parts side by side, every further edit of it compiles its own part alone, and an edit of
another source of the unit moves the first one back among its neighbours. `unity/changes.txt` records each source's
content and whether it is edited; a source is read again only when its size or time changed, and a source met for the
first time is not edited, so a build folder that was never edited (CI's) builds the plan's units as they are.

A part of the plan's unit needs no plan of its own, since taking sources out of a unit makes no clash, except the
edited part, whose sources may clash now: when it holds more than one source and cmake/UnityPlan.py would part them,
this touches `unity/replan.stamp`, one of CMake's configure dependencies, and fails, so that the next build plans
the units again (scripts/build runs this before ninja, and CMake then runs in the same build).

    UnityParts.py <build folder> [--check]

`unity/units.txt` (written when configuring) gives the plan's `--spread` on its first line (`spread <N>`), then
each unit's parts and sources, one source a line: `<part 0>\\t<part 1>\\t<part 2>\\t<root>\\t<path>`. With --check, only the replan is looked for, and nothing is
written or failed: scripts/build's check before ninja.
"""
import hashlib
import os
import sys

import UnityPlan

# The header of every part, the one a whole unit had before it came in parts: a unit without edited sources has the
# same text, and so the compiler cache's object, in every build folder.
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

    def mark_unit(self, fulls):
        """The unit's edited sources after this build: those changed now, or, when none changed, those before."""
        changed = {full for full in fulls if self.changed_since_last(full)}
        if changed:
            for full in fulls:
                row = self.rows.get(full)
                if row is not None and row[3] != ("1" if full in changed else "0"):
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


def read_units(path):
    """The plan's spread, and the units in their order: [(parts, [(root, path)])]."""
    units = {}
    with open(path, encoding="utf-8") as lines:
        spread = int(next(lines).split()[1])
        for line in lines:
            *parts, root, rel = line.rstrip("\n").split("\t")
            units.setdefault(tuple(parts), []).append((root, rel))
    return spread, list(units.items())


def split(sources, edited):
    """The three parts of a unit's sources: before the first edited one, from it to the last edited one, after."""
    marks = [index for index, source in enumerate(sources) if edited(source)]
    if not marks:
        return sources, [], []
    first, last = marks[0], marks[-1] + 1
    return sources[:first], sources[first:last], sources[last:]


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
    spread, units = read_units(manifest)
    clashes = Clashes(binary_dir, spread)
    replan = []
    writes = []
    for parts, members in units:
        edited = sources.mark_unit([full(*source) for source in members if source[0] == "source"])
        split_parts = split(members, lambda source: source[0] == "source" and full(*source) in edited)
        if clashes.part(split_parts[1], full):
            replan.append(parts[0])
        writes.extend(zip(parts, split_parts))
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
