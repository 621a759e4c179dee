#!/usr/bin/env python3
"""Run by the build's first step, cmake/PchWatch.sh, when something may have changed (cmake/StdPch.cmake): tells each
precompiled header whether a header outside the checkout that it holds has changed since it was made, by the
headers' content.

A package manager installs a header with the package's own time, older than the build's outputs, so neither CMake
nor ninja sees it change. Every precompiled header therefore writes, when it is made, the content hash of each outside
header that its key rests on: a record `<folder>/<name>.txt` whose first line names its trigger, a file that the
step making it depends on, and each line after it `<sha1>\t<path>`. This reads every record of the folder and
touches the trigger of each one whose headers no longer hold those hashes (or are gone), so that the step runs again
and makes the header anew; a record whose trigger is missing gets a new one too. The trigger of the headers made when
configuring is one of CMake's configure dependencies, so that CMake runs again.

Hashing the headers (about 8 MB) whenever this runs would cost more than the rest of a build that has nothing to do,
so each hash is kept with the file's status in `<folder>/status.json` and read again only when the status differs. The
status holds the inode, the size, the modification time and the status change time: any write, rename or `touch`
sets the last to the clock's time, and no program can set it back, so a header whose status is unchanged has the
content it was hashed with. A header whose status changed in the last seconds before it was hashed is hashed again
the next time, as a change in the same tick of the file system's clock would leave its status alike.

It writes what cmake/PchWatch.sh reads to tell when to run it again: every header and trigger of the records
(`headers`, `triggers`), and `checked`, given the time that this began at, less the same margin.

Usage: PchWatch.py <folder>
"""
import hashlib
import json
import os
import sys
import time

# Status changes this recent are not trusted to tell a later change apart (a clock tick of the file system).
RACY_NS = 2_000_000_000


def status_of(info):
    return [info.st_dev, info.st_ino, info.st_size, info.st_mtime_ns, info.st_ctime_ns]


def content_hash(path, known, now_ns):
    """The file's SHA-1 (what CMake's file(SHA1) gives), None when it cannot be read; from `known` when its status
    is the one recorded there, else hashed and recorded when its status is old enough to be trusted."""
    try:
        before = os.stat(path)
    except OSError:
        known.pop(path, None)
        return None
    status = status_of(before)
    entry = known.get(path)
    if entry and entry[0] == status:
        return entry[1]
    digest = hashlib.sha1()
    try:
        with open(path, "rb") as stream:
            for block in iter(lambda: stream.read(1 << 20), b""):
                digest.update(block)
            after = status_of(os.fstat(stream.fileno()))
    except OSError:
        known.pop(path, None)
        return None
    value = digest.hexdigest()
    if after == status and now_ns - max(before.st_ctime_ns, before.st_mtime_ns) > RACY_NS:
        known[path] = [status, value]
    else:
        known.pop(path, None)
    return value


def read_record(path):
    """(trigger, [(hash, header)...]) of a record, None when it cannot be read."""
    try:
        with open(path, encoding="utf-8") as stream:
            lines = stream.read().splitlines()
    except OSError:
        return None
    if not lines:
        return None
    entries = []
    for line in lines[1:]:
        digest, _, header = line.partition("\t")
        entries.append((digest, header))
    return lines[0], entries


def touch(path):
    with open(path, "a", encoding="utf-8"):
        pass
    os.utime(path)


def load_known(path):
    try:
        with open(path, encoding="utf-8") as stream:
            known = json.load(stream)
        return known if isinstance(known, dict) else {}
    except (OSError, ValueError):
        return {}


def save_known(path, known):
    temporary = f"{path}.{os.getpid()}"
    with open(temporary, "w", encoding="utf-8") as stream:
        json.dump(known, stream, separators=(",", ":"))
    os.replace(temporary, path)


def write_lines(path, lines):
    text = "".join(f"{line}\n" for line in lines)
    try:
        with open(path, encoding="utf-8") as stream:
            if stream.read() == text:
                return
    except OSError:
        pass
    with open(path, "w", encoding="utf-8") as stream:
        stream.write(text)


def main():
    folder = sys.argv[1]
    status_file = os.path.join(folder, "status.json")
    known = load_known(status_file)
    before = dict(known)
    now_ns = time.time_ns()
    hashes = {}
    triggers = []
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".txt"):
            continue
        record = read_record(os.path.join(folder, name))
        if record is None:
            continue
        trigger, entries = record
        triggers.append(trigger)
        changed = not os.path.exists(trigger)
        for digest, header in entries:
            if header not in hashes:
                hashes[header] = content_hash(header, known, now_ns)
            if hashes[header] != digest:
                changed = True
        if changed:
            print(f"{name[:-4]}: an outside header changed, it is made again")
            touch(trigger)
    # Only the headers that some record still names are kept.
    known = {header: known[header] for header in hashes if header in known}
    if known != before:
        save_known(status_file, known)
    write_lines(os.path.join(folder, "headers"), sorted(hashes))
    write_lines(os.path.join(folder, "triggers"), triggers)
    checked = os.path.join(folder, "checked")
    touch(checked)
    os.utime(checked, ns=(now_ns - RACY_NS, now_ns - RACY_NS))


if __name__ == "__main__":
    main()
