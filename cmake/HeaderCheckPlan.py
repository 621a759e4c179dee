#!/usr/bin/env python3
"""Plans the precompiled prefixes of the header check (cmake/HeaderCheck.cmake): gives each header the first tier
of cmake/HeaderCheckTiers.txt whose every header it includes anyway before its own first declaration, so that
precompiling the tier in front of it changes nothing that its own text sees.

Usage: HeaderCheckPlan.py --root <checkout> --tiers <file> --tier-dir <folder> [--include <folder>]...
[--generated <file>] <headers> <plan>. <headers> holds one header a line, by its path from the root. <plan> gets `<header>\t<tier>` for each
header that takes a tier; the tier folder gets a header <tier>.h for each tier, which includes its headers, and
project.txt, the tiers that hold project headers. The include folders (paths from the root) are where quoted
includes are found after the including file's own folder; an angle include that is found in none of them is an
outside header.

A header's own text is read in order: the outside headers that it includes, and through the project headers that
it includes every header that those include, count until its first line of its own that is not an include (a
declaration, a macro, a condition, a pragma other than `#pragma once`). A project header counts when it was read
whole by then. What a project header declares above the point where it includes another is checked by that
header's own check, which follows the same rule. Anything that may change what a later header means ends the count
wherever it stands: a macro defined by a header and still standing at its next include (a helper macro that it
removes again does not count), or a directive that the plan does not know. An include that the plan cannot read
reaches nothing, and ends the count in the header's own text; but a generated header that --generated names
(made at build time by the project's own generators, which write includes and declarations and never a macro)
only reaches nothing, and the count goes on after it. Includes inside a condition other than the include guard
reach nothing.

A tier is taken only when the header includes every one of its headers so, and is not itself one of the headers
that the tier holds; tiers are tried in the file's order (the largest first), and a header that fits none is
checked without a prefix.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^#\s*include\s*([<"])([^>"]+)[>"]')
DIRECTIVE = re.compile(r"^#\s*(\w+)\s*(\w*)")
TIER = re.compile(r"^(\w[\w-]*):\s*(.*)$")


def code_lines(path):
    """The lines of a file without its comments, stripped, blank ones left out."""
    with open(path, encoding="utf-8", errors="replace") as source:
        text = source.read()
    text = re.sub(r"/\*.*?\*/", lambda match: "\n" * match.group(0).count("\n"), text, flags=re.S)
    lines = []
    for line in text.splitlines():
        line = re.sub(r"//.*", "", line).strip()
        if line:
            lines.append(line)
    return lines


class Header:
    """One file's lines as events in order: ("outside", name), ("project", path), ("generated", name) for a
    generated header, ("unknown", name) for another include that the plan cannot read, ("define", macro), ("undef", macro), ("macro",) for another directive that may change
    what follows (a pragma, say), ("code",) for anything else of its own."""

    def __init__(self, planner, path):
        self.events = []
        lines = code_lines(path)
        guard = self._guard(lines)
        depth = 0
        for index, line in enumerate(lines):
            directive = DIRECTIVE.match(line)
            if guard and index in (0, 1, len(lines) - 1):
                continue
            if not directive:
                self.events.append(("code",))
                continue
            kind = directive.group(1)
            if kind in ("if", "ifdef", "ifndef"):
                depth += 1
                self.events.append(("code",))
            elif kind == "endif":
                depth -= 1
            elif kind in ("define", "undef"):
                self.events.append((kind, directive.group(2)))
            elif kind == "pragma" and directive.group(2) == "once":
                continue
            elif kind == "include" and depth == 0:
                self.events.append(planner.resolve(path, line))
            elif kind not in ("include", "else", "elif", "elifdef", "elifndef"):
                self.events.append(("macro",))

    @staticmethod
    def _guard(lines):
        if len(lines) < 3:
            return False
        first = DIRECTIVE.match(lines[0])
        second = DIRECTIVE.match(lines[1])
        last = DIRECTIVE.match(lines[-1])
        return bool(first and second and last and first.group(1) == "ifndef" and second.group(1) == "define"
                    and first.group(2) == second.group(2) and last.group(1) == "endif")


class Planner:
    def __init__(self, root, folders, generated=()):
        self.root = root
        self.folders = [os.path.join(root, folder) for folder in folders]
        self.generated = set(generated)
        self.headers = {}

    def resolve(self, path, line):
        match = INCLUDE.match(line)
        if not match:
            # An include through a macro.
            return ("unknown", line)
        quote, name = match.groups()
        folders = ([os.path.dirname(path)] if quote == '"' else []) + self.folders
        for folder in folders:
            candidate = os.path.normpath(os.path.join(folder, name))
            if os.path.isfile(candidate):
                return ("project", candidate)
        if quote == '"' and name in self.generated:
            return ("generated", name)
        return ("outside", name) if quote == "<" else ("unknown", name)

    def header(self, path):
        if path not in self.headers:
            self.headers[path] = Header(self, path)
        return self.headers[path]

    def leading(self, path):
        """The outside headers that the header includes before its own first declaration, and before any macro that
        stands when they are included (a helper macro that a header removes again before its next include does
        not count)."""
        found = set()
        seen = {path}
        defined = set()
        stopped = False

        def walk(current, own):
            nonlocal stopped
            for event in self.header(current).events:
                kind = event[0]
                if kind in ("outside", "project", "generated", "unknown") and defined:
                    stopped = True
                elif kind == "generated":
                    pass
                elif kind == "outside":
                    found.add(event[1])
                elif kind == "project":
                    if event[1] not in seen:
                        seen.add(event[1])
                        walk(event[1], False)
                        # Whole, and with no macro of its own standing after it.
                        if not stopped and not defined:
                            found.add(event[1])
                elif kind == "define" and not own:
                    defined.add(event[1])
                elif kind == "undef" and event[1] in defined:
                    defined.discard(event[1])
                elif kind == "macro" or own:
                    stopped = True
                if stopped:
                    return

        walk(path, True)
        return found

    def closure(self, paths):
        """The project headers that these include, directly or through others, and they themselves."""
        seen, todo = set(paths), list(paths)
        while todo:
            for event in self.header(todo.pop()).events:
                if event[0] == "project" and event[1] not in seen:
                    seen.add(event[1])
                    todo.append(event[1])
        return seen

    def member(self, name):
        """A tier's header as the plan names it: an outside header's name, a project header's path."""
        if name.startswith("<"):
            return name[1:-1]
        for folder in self.folders:
            candidate = os.path.normpath(os.path.join(folder, name[1:-1]))
            if os.path.isfile(candidate):
                return candidate
        sys.exit(f"the tiers' project header {name} is in none of the include folders")


def read_tiers(path):
    """The tiers in the file's order, as (name, [headers as spelled]): `<name>: <header> "header"...`, on lines of
    their own or going on on indented lines; a `#` starts a comment."""
    entries = []
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            text = line.split("#")[0].rstrip()
            if not text.strip():
                continue
            if text[0].isspace() and entries:
                entries[-1] += " " + text.strip()
            else:
                entries.append(text)
    tiers = []
    for entry in entries:
        match = TIER.match(entry)
        members = match.group(2).split() if match else []
        if not members or not all(re.fullmatch(r'<[^>]+>|"[^"]+"', member) for member in members):
            sys.exit(f"{path}: a tier is `<name>: <header> \"header\"...`, not `{entry}`")
        tiers.append((match.group(1), members))
    return tiers


def write_if_changed(path, text):
    """Rewritten only when the text changes, so that nothing that depends on it rebuilds for nothing."""
    if os.path.isfile(path):
        with open(path, encoding="utf-8") as old:
            if old.read() == text:
                return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as new:
        new.write(text)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--tiers", required=True)
    parser.add_argument("--tier-dir", required=True, help="where each tier's header <tier>.h is written")
    parser.add_argument("--include", action="append", default=[])
    parser.add_argument("--generated", help="the generated headers, one a line, as the sources include them")
    parser.add_argument("headers")
    parser.add_argument("plan")
    args = parser.parse_args()
    generated = []
    if args.generated:
        with open(args.generated, encoding="utf-8") as listed:
            generated = [line.strip() for line in listed if line.strip()]
    planner = Planner(os.path.abspath(args.root), args.include, generated)
    tiers = read_tiers(args.tiers)
    with open(args.headers, encoding="utf-8") as listed:
        headers = [line.strip() for line in listed if line.strip()]
    resolved = [(name, [planner.member(m) for m in members]) for name, members in tiers]
    closures = {name: planner.closure([m for m in members if os.path.isabs(m)]) for name, members in resolved}
    lines = []
    for header in headers:
        path = os.path.normpath(os.path.join(planner.root, header))
        leading = planner.leading(path)
        for name, members in resolved:
            # A header that the tier itself holds is checked from the checkout's file, not from the tier's copy.
            if path not in closures[name] and all(member in leading for member in members):
                lines.append(f"{header}\t{name}\n")
                break
    write_if_changed(args.plan, "".join(lines))
    for name, members in tiers:
        text = "".join(f"#include {member}\n" for member in members)
        write_if_changed(os.path.join(args.tier_dir, f"{name}.h"), f"// The header check's prefix {name}.\n{text}")
    # The tiers that hold project headers, whose checks find the tier's copies of them first.
    projects = "".join(f"{name}\n" for name, members in tiers if any(m.startswith('"') for m in members))
    write_if_changed(os.path.join(args.tier_dir, "project.txt"), projects)


if __name__ == "__main__":
    main()
