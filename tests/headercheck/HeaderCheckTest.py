#!/usr/bin/env python3
"""The header check's prefixes on a fixture: plans the headers of fix/ against tiers.txt, precompiles the tiers
as the build does (cmake/ProjectPchBuild.cmake), compiles each header alone behind its prefix with the header
check's flags and through its compiler launcher (cmake/HeaderCheckCompile.sh), and compares the tier and the
outcome with the table below. A header that does not include what it uses must fail behind its prefix as it fails
without one.

Usage: HeaderCheckTest.py <compiler> <flags file> <cmake> <scratch folder>
"""
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
LAUNCHER = os.path.join(ROOT, "cmake", "HeaderCheckCompile.sh")

# header: (the tier it takes, what the compiler says of it alone: None when it compiles)
CASES = {
    "fix/Names.h": ("lists", None),
    "fix/Roster.h": ("names", None),
    "fix/Guarded.h": ("lists", None),
    "fix/MissingVector.h": ("text", "no template named 'vector' in namespace 'std'"),
    "fix/MissingProject.h": ("lists", "unknown type name 'Names'"),
    "fix/ProjectAbove.h": ("lists", "unknown type name 'Names'"),
    "fix/VectorAbove.h": ("text", "no template named 'vector' in namespace 'std'"),
    "fix/MacroFirst.h": (None, None),
    "fix/AfterMacro.h": (None, None),
    "fix/Conditional.h": ("text", None),
    "fix/Generated.h": ("lists", None),
    "fix/Unlisted.h": (None, None),
}
# Made by the build, after the plan, which reads no such header: the first is named to the plan as a generated
# header, the second is not.
GENERATED = ("fix/NotMadeYet.h", "fix/NotListed.h")
# Headers whose fault a larger prefix would hide: behind it, they compile.
HIDDEN = (("fix/VectorAbove.h", "lists"), ("fix/ProjectAbove.h", "names"))


def plan(scratch):
    listed = os.path.join(scratch, "headers.txt")
    with open(listed, "w", encoding="utf-8") as out:
        out.write("".join(f"{header}\n" for header in CASES))
    plan_file = os.path.join(scratch, "plan.txt")
    generated = os.path.join(scratch, "generated.txt")
    with open(generated, "w", encoding="utf-8") as out:
        out.write(f"{GENERATED[0]}\n")
    subprocess.run([sys.executable, os.path.join(ROOT, "cmake", "HeaderCheckPlan.py"), "--root", HERE, "--tiers",
                    os.path.join(HERE, "tiers.txt"), "--tier-dir", os.path.join(scratch, "tiers"), "--include", ".",
                    "--generated", generated, listed, plan_file], check=True)
    with open(plan_file, encoding="utf-8") as lines:
        return dict(line.rstrip("\n").split("\t") for line in lines)


def precompile(cmake, compiler, flags_file, scratch, tier, project):
    """The tier's precompiled header as the build makes it; returns the options that include it."""
    link = os.path.join(scratch, "pch", tier)
    subprocess.run([cmake, f"-DCOMPILER={compiler}", "-DCOMPILER_VERSION=fixture", f"-DFLAGS_FILE={flags_file}",
                    "-DLEAD=", f"-DHEADER={os.path.join(scratch, 'tiers', tier + '.h')}", f"-DSOURCE_DIR={HERE}",
                    f"-DROOTS={'.' if project else ''}", f"-DGENERATED_DIR={scratch}/generated",
                    f"-DCACHE_DIR={scratch}/cache",
                    f"-DLINK={link}", f"-DSTAMP={link}.h.stamp", f"-DDEPFILE={link}.h.deps", "-DCODEGEN=OFF", "-P",
                    os.path.join(ROOT, "cmake", "ProjectPchBuild.cmake")], check=True)
    # The copies of a tier's project headers come first, as in the build.
    quotes = ["-iquote", os.path.join(link, "."), "-iquote", os.path.join(link, "gen")] if project else []
    return quotes + ["-include", link + ".h", "-Xclang", "-fno-pch-timestamp"]


def compiles(compiler, flags, scratch, header, prefix):
    """Checks the header as the build does, through the check's compiler launcher; the object that tells the build
    the check passed must be there exactly when the compiler succeeded."""
    source = os.path.join(scratch, "check.cpp")
    with open(source, "w", encoding="utf-8") as out:
        out.write(f'#include "{header}"\n')
    obj = os.path.join(scratch, "check.o")
    if os.path.exists(obj):
        os.remove(obj)
    command = [LAUNCHER, compiler, *flags, "-I", HERE, "-I", os.path.join(scratch, "generated"), *(prefix or [])]
    result = subprocess.run(command + ["-c", source, "-o", obj], capture_output=True, text=True)
    ok = result.returncode == 0
    if ok != os.path.exists(obj):
        return False, f"the launcher exited with {result.returncode} but {'left' if not ok else 'made no'} object\n"
    return ok, result.stderr


def main():
    compiler, flags_file, cmake, scratch = sys.argv[1:5]
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(os.path.join(scratch, "generated", "fix"))
    for name in GENERATED:
        with open(os.path.join(scratch, "generated", name), "w", encoding="utf-8") as out:
            out.write("#pragma once\n#include <vector>\n")
    with open(flags_file, encoding="utf-8") as lines:
        flags = [line.strip() for line in lines if line.strip()]
    tiers = plan(scratch)
    prefixes = {}
    failures = []
    with open(os.path.join(scratch, "tiers", "project.txt"), encoding="utf-8") as lines:
        project = {line.strip() for line in lines}
    for tier in set(tiers.values()) | {tier for _, tier in HIDDEN}:
        prefixes[tier] = precompile(cmake, compiler, flags_file, scratch, tier, tier in project)
    for header, (tier, expected) in CASES.items():
        if tiers.get(header) != tier:
            failures.append(f"{header}: planned {tiers.get(header)}, expected {tier}")
            continue
        ok, errors = compiles(compiler, flags, scratch, header, prefixes.get(tier))
        if expected is None and not ok:
            failures.append(f"{header} behind {tier}: failed\n{errors}")
        elif expected is not None and (ok or expected not in errors):
            failures.append(f"{header} behind {tier}: expected \"{expected}\", got:\n{errors}")
    for header, tier in HIDDEN:
        if not compiles(compiler, flags, scratch, header, prefixes[tier])[0]:
            failures.append(f"{header} fails even behind {tier}: the fixture shows nothing")
    for failure in failures:
        print(failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
