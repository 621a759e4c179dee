#!/usr/bin/env python3
"""Every kind of precompiled header that the build makes is made again when a system header that it holds changes,
and every object compiled again when one that it includes changes: builds the project of fixture/ (a program
behind the precompiled outside headers, behind the project headers' and behind each kind of the header check's
prefixes, and one behind none, over a stand-in that none holds) over stand-in system headers in a folder of their
own, changes them as a package manager does (new content written beside each, given the old file's time and
renamed over it) and not their size (which the compiler's own check of a precompiled header's inputs would see),
then builds the same folder again, as an existing checkout does after a system update, and a new folder over the
same cache of precompiled headers, as a fresh clone does; then changes them back the same way and builds the first
folder again. Each program must print the stand-ins' value of the time. The stand-ins installed again as they were
must rebuild nothing. Every build goes through the compiler cache as the project's builds do (the presets' launcher,
the settings of scripts/lib.sh), in a cache of the test's own, so that an object given back by the cache from before
a change is seen too.

Usage: PchSystemHeaderTest.py <cmake> <ninja> <C++ compiler> <compiler id> <folder of the runs' scratch folders>
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
# A declaration, not a macro: the compiler reads a macro's digits again from the header's text. The plain one is
# held by no precompiled header.
STANDINS = {
    "standin.h": "#ifndef STANDIN_H\n#define STANDIN_H\ninline constexpr int standinValue = {};\n#endif\n",
    "plain-standin.h": "#pragma once\ninline constexpr int plainStandinValue = {};\n",
}


def programs(compiler_id):
    names = ["plain-user", "std-user", "project-user"]
    if compiler_id == "Clang":
        names += ["outside-tier-user", "project-tier-user"]
    return names


def settle(tools, build, env):
    """Builds the folder again once its records are older than the status change times that the build's check of
    the outside headers trusts (cmake/PchWatch.sh), so that the next change is found by that check and not by a
    record written since."""
    time.sleep(2.5)
    return run([tools[0], "--build", build], env, f"building {build} again")


def write_standin(system, value):
    """Writes the stand-ins as a package manager installs a file: beside it, with the time of the one it replaces
    (the package's own, older than the build's outputs), then renamed over it."""
    for name, text in STANDINS.items():
        path = os.path.join(system, name)
        new = path + ".new"
        with open(new, "w", encoding="utf-8") as out:
            out.write(text.format(value))
        if os.path.exists(path):
            old = os.stat(path)
            os.utime(new, ns=(old.st_atime_ns, old.st_mtime_ns))
        else:
            # The first one is older than anything that the build makes.
            os.utime(new, (1_000_000_000, 1_000_000_000))
        os.replace(new, path)


def run(command, env, what):
    result = subprocess.run(command, env=env, capture_output=True, text=True)
    if result.returncode != 0:
        return f"{what} failed:\n{result.stdout}{result.stderr}"
    return None


def launcher():
    """The compiler launcher that the project's presets build with."""
    with open(os.path.join(ROOT, "CMakePresets.json"), encoding="utf-8") as stream:
        presets = json.load(stream)["configurePresets"]
    base = next(preset for preset in presets if preset["name"] == "base")
    return base["cacheVariables"]["CMAKE_CXX_COMPILER_LAUNCHER"]


def cache_env(scratch, source):
    """The environment of the builds: the compiler cache's settings that scripts/lib.sh gives the project's builds,
    with the fixture's source as the checkout, over a cache of the test's own and the fixture's cache of precompiled
    headers, which every build shares."""
    script = f'. "{os.path.join(ROOT, "scripts", "lib.sh")}" && env -0'
    listing = subprocess.run(["bash", "-c", script], capture_output=True, text=True, check=True).stdout
    settings = dict(entry.split("=", 1) for entry in listing.split("\0") if entry.startswith("CCACHE_"))
    env = dict(os.environ, **settings, XDG_CACHE_HOME=os.path.join(scratch, "cache"))
    env.update(CCACHE_BASEDIR=source, CCACHE_DIR=os.path.join(scratch, "ccache"))
    env.pop("CCACHE_DISABLE", None)
    return env


def cache_used(env):
    """A failure unless the builds found results in the compiler cache: else they tell nothing of what it gives back."""
    listing = subprocess.run(["ccache", "--print-stats"], env=env, capture_output=True, text=True).stdout
    stats = dict(line.split("\t", 1) for line in listing.splitlines() if "\t" in line)
    if int(stats.get("direct_cache_hit", "0")) == 0:
        return ["no build found a result in the compiler cache: it was not used as the project's builds use it"]
    return []


def configure(tools, source, build, folders, env):
    """Configures the build over the stand-ins' folders, searched in their order, as the compiler's own are."""
    cmake, ninja, compiler = tools
    flags = " ".join(f"-isystem {folder}" for folder in folders)
    return run([cmake, "-G", "Ninja", f"-DCMAKE_MAKE_PROGRAM={ninja}", f"-DCMAKE_CXX_COMPILER={compiler}",
                f"-DCMAKE_CXX_COMPILER_LAUNCHER={launcher()}", f"-DCMAKE_CXX_FLAGS={flags}", "-S", source, "-B",
                build], env, f"configuring {build}")


def check(tools, build, env, names, value, what):
    """Builds the folder and runs its programs; returns the failures."""
    failure = run([tools[0], "--build", build], env, f"building {what}")
    if failure:
        return [failure]
    failures = []
    for name in names:
        result = subprocess.run([os.path.join(build, name)], capture_output=True, text=True)
        printed = result.stdout.strip()
        if result.returncode != 0 or printed != str(value):
            failures.append(f"{what}: {name} printed {printed or 'nothing'} (exit {result.returncode}), the stand-in "
                            f"holds {value}: it was built from an older one")
    return failures


def reinstall(tools, build, env, names, system):
    """The stand-in installed again as it was, as a package reinstalled: a new file of the same content and time
    (and so a new inode and status change time). The build makes nothing again."""
    made = {name: os.stat(os.path.join(build, name)).st_mtime_ns for name in names}
    write_standin(system, 1)
    failures = check(tools, build, env, names, 1, "the same folder after the stand-in was installed again")
    for name in names:
        if os.stat(os.path.join(build, name)).st_mtime_ns != made[name]:
            failures.append(f"the stand-in was installed again as it was, and {name} was built again")
    return failures


def hide(tools, build, env, names, early):
    """New stand-ins installed into a folder searched before theirs, as a package may install a header that hides
    another one's, then removed again: each time, every program takes the one that the compiler finds."""
    write_standin(early, 3)
    failures = check(tools, build, env, names, 3, "the same folder after new stand-ins hid the old ones")
    failures += [f for f in [settle(tools, build, env)] if f]
    for name in STANDINS:
        os.remove(os.path.join(early, name))
    return failures + check(tools, build, env, names, 1, "the same folder after the new stand-ins were removed")


def follow(tools, source, scratch, env, names, folders):
    """After the first build: the stand-ins changed, a new folder, the change back, the same installed again, and
    new ones that hide them."""
    early, system = folders
    first = os.path.join(scratch, "first")
    write_standin(system, 2)
    failures = check(tools, first, env, names, 2, "the same folder after the stand-in changed")
    second = os.path.join(scratch, "second")
    failure = configure(tools, source, second, folders, env)
    failures += [failure] if failure else check(tools, second, env, names, 2, "a new folder over the same cache")
    failures += [f for f in [settle(tools, first, env)] if f]
    write_standin(system, 1)
    failures += check(tools, first, env, names, 1, "the same folder after the stand-in changed back")
    failures += [f for f in [settle(tools, first, env)] if f]
    failures += reinstall(tools, first, env, names, system)
    failures += [f for f in [settle(tools, first, env)] if f]
    return failures + hide(tools, first, env, names, early)


def main():
    cmake, ninja, compiler, compiler_id, base = sys.argv[1:6]
    tools = (cmake, ninja, compiler)
    # A folder of this run's own: another run over the same build folder (a second test run beside this one) works
    # in its own, and removes nothing of this one. A failed run's folder stays to be looked at.
    os.makedirs(base, exist_ok=True)
    scratch = tempfile.mkdtemp(prefix="run-", dir=base)
    source = os.path.join(scratch, "project")
    shutil.copytree(os.path.join(HERE, "fixture"), source)
    os.symlink(os.path.join(ROOT, "cmake"), os.path.join(source, "cmake"))
    system = os.path.join(scratch, "system")
    early = os.path.join(scratch, "early")
    os.makedirs(system)
    os.makedirs(early)
    env = cache_env(scratch, source)
    names = programs(compiler_id)
    write_standin(system, 1)
    first = os.path.join(scratch, "first")
    failures = [f for f in [configure(tools, source, first, (early, system), env)] if f]
    failures = failures or check(tools, first, env, names, 1, "the first build")
    failures = failures or [f for f in [settle(tools, first, env)] if f]
    if not failures:
        failures = follow(tools, source, scratch, env, names, (early, system)) + cache_used(env)
    for failure in failures:
        print(failure)
    if failures:
        print(f"the builds are kept in {scratch}")
        sys.exit(1)
    shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
