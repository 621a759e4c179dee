#!/usr/bin/env python3
"""Run by the build's first step, cmake/PchWatch.sh, when something may have changed (cmake/StdPch.cmake): tells each
precompiled header, and each object, whether a header outside the checkout that it holds has changed since it was
made, by the headers' content.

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

The objects are followed the same way, those compiled behind no precompiled header too: ninja follows the headers
that each one includes (its log of dependencies, `.ninja_deps` in the build folder) by their times alone. Every outside
header of that log (one outside the build and source folders) is hashed with the records' ones and named in
`objects`; when one of them no longer has the content that it was last hashed with, or is gone, each object that
includes it and is older than its change is removed, so that ninja compiles it again. The log only grows between
two builds (until ninja compacts it into a new file), so only what was added since the last time is read
(`deps.json` says how far), unless an object must be removed, which needs every object's dependencies. A header
that the log names for the first time was hashed after the objects that include it were compiled, unless its
status changed since the last check began: those are compared with their objects' times instead. When
cmake/PchWatch.sh found that nothing but the log changed (`--log`), only what it added is read, and nothing more is
done unless that names a header outside.

A new header that hides one of these, installed into a folder that the compiler searches before the one that
holds it (`search`, written when configuring), changes what a record or an object would hold too. A new file
changes the folder that holds it: the folders where one would appear are watched (`folders`), and when one of them
changed, every header's hiding places are looked at, and a header that came there since the last check makes the
records and the objects that hold the hidden one again. The compiler cache finds an object's result by the headers
that it included when it was compiled, which a new header that hides one leaves as they were: so the search path's
headers that hide another (`hiders`, written only when they change) go into what the cache hashes for every
compilation (cmake/StdPch.cmake), and an object compiled again for a new one misses.

It writes what cmake/PchWatch.sh reads to tell when to run it again: every header of the records and the objects,
those folders and ninja's log (`watched`, each path ended by a zero byte, as `find -files0-from` reads them, the
log last), every trigger of the records (`triggers`), and `checked`, given the time that this began at, less the
same margin.

Usage: PchWatch.py <folder> <build folder> <source folder> [--log]
"""
import json
import os
import struct
import sys
import time

# Status changes this recent are not trusted to tell a later change apart (a clock tick of the file system).
RACY_NS = 2_000_000_000
# Ninja's log of dependencies: its first line, the version that this reads, and the first record's offset.
DEPS_MAGIC = b"# ninjadeps\n"
DEPS_VERSION = 4
DEPS_START = len(DEPS_MAGIC) + 4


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
    import hashlib  # only here: most runs hash nothing, and it costs a part of their start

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


def load_json(path):
    try:
        with open(path, encoding="utf-8") as stream:
            value = json.load(stream)
        return value if isinstance(value, dict) else {}
    except (OSError, ValueError):
        return {}


def save_json(path, value):
    temporary = f"{path}.{os.getpid()}"
    with open(temporary, "w", encoding="utf-8") as stream:
        json.dump(value, stream, separators=(",", ":"))
    os.replace(temporary, path)


def write_lines(path, lines, end="\n"):
    text = "".join(f"{line}{end}" for line in lines)
    try:
        with open(path, encoding="utf-8") as stream:
            if stream.read() == text:
                return
    except OSError:
        pass
    with open(path, "w", encoding="utf-8") as stream:
        stream.write(text)


def read_deps(data, start, first_id):
    """The records of ninja's log of dependencies from the offset `start` on, where the first path takes the id
    `first_id`: ({id: path}, {output's id: [its inputs' ids]}, the offset after the last whole record). A later record
    of an output replaces an earlier one; a record that ninja is still writing ends the read."""
    paths = {}
    deps = {}
    offset = start
    while offset + 4 <= len(data):
        (head,) = struct.unpack_from("<I", data, offset)
        size = head & 0x7FFFFFFF
        body = offset + 4
        if size < 4 or size % 4 or body + size > len(data):
            break
        if head & 0x80000000:
            ids = struct.unpack_from(f"<{size // 4}i", data, body)
            deps[ids[0]] = ids[3:]  # the output, its time (two words), its inputs
        else:
            path = data[body:body + size - 4].rstrip(b"\0")
            paths[first_id + len(paths)] = path.decode("utf-8", "surrogateescape")
        offset = body + size
    return paths, deps, offset


def read_log(build, state):
    """Ninja's log of the build folder as (its bytes, its identity, the part of it read: read_deps's, read from its
    start): from where `state` says the last read ended, unless ninja has written a new one since; None when there
    is none yet or it is of another version."""
    try:
        with open(os.path.join(build, ".ninja_deps"), "rb") as stream:
            info = os.fstat(stream.fileno())
            data = stream.read()
    except OSError:
        return None
    if not data.startswith(DEPS_MAGIC) or len(data) < DEPS_START:
        return None
    if struct.unpack_from("<i", data, len(DEPS_MAGIC))[0] != DEPS_VERSION:
        return None
    identity = [info.st_dev, info.st_ino]
    offset = state.get("offset", 0)
    if state.get("log") == identity and DEPS_START <= offset <= len(data):
        return data, identity, read_deps(data, offset, state.get("paths", 0)), False
    return data, identity, read_deps(data, DEPS_START, 0), True


def inside_of(build, source):
    """The prefixes of the paths that ninja follows by their times: the build's and the checkout's."""
    return tuple(os.path.join(f, "") for f in {build, source, os.path.realpath(build), os.path.realpath(source)})


def is_outside(path, inside):
    return os.path.isabs(path) and not path.startswith(inside)


def change_time(path):
    try:
        return os.stat(path).st_ctime_ns
    except OSError:
        return None


def stale_headers(headers, seen, known, before, hashes, since, now_ns):
    """{header: the time of its last status change, None when it is gone} of the objects' headers that may no longer
    hold what the objects that include it were compiled with. `seen` holds the headers named before this read of
    the log; a header named since was compiled after `since` (the last check's start, less the margin), so one whose
    status is older than that holds it still (`since` is None when the log was read from its start, and its objects
    may be of any age). A header that is gone is remembered so, to be told only once."""
    stale = {}
    for header in sorted(headers):
        if header not in hashes:
            hashes[header] = content_hash(header, known, now_ns)
        value = hashes[header]
        previous = before.get(header)
        if previous is not None and previous[1] == value:
            continue
        if value is None:
            known[header] = [None, None]
        changed = change_time(header)
        if header not in seen and since is not None and changed is not None and changed < since:
            continue
        stale[header] = changed
    return stale


def remove_stale(build, paths, deps, stale):
    """Removes each object of the build folder that includes a header of `stale` and was made before its change
    (or includes one that is gone); returns how many."""
    ids = {id_: stale[path] for id_, path in paths.items() if path in stale}
    removed = 0
    for output, inputs in deps.items():
        name = paths.get(output)
        if name is None or os.path.isabs(name) or name.startswith("..") or ids.keys().isdisjoint(inputs):
            continue
        path = os.path.join(build, name)
        try:
            made = os.stat(path).st_mtime_ns
        except OSError:
            continue
        if any(ids[i] is None or made < ids[i] + RACY_NS for i in inputs if i in ids):
            try:
                os.remove(path)
                removed += 1
            except OSError as error:
                print(f"{name} could not be removed, and is not compiled again: {error}")
    return removed


class ObjectLog:
    """What ninja's log of dependencies says: the outside headers that it names (`headers`, those named before this
    read of it in `seen`), and the objects that include them (remove)."""

    def __init__(self, folder, build, source):
        self.build = build
        self.state_file = os.path.join(folder, "deps.json")
        self.objects_file = os.path.join(folder, "objects")
        state = load_json(self.state_file) if os.path.exists(self.objects_file) else {}
        self.seen = set(read_lines(self.objects_file)) if state else set()
        self.log = read_log(build, state)
        self.headers = self.seen
        self.whole = True
        if self.log is None:
            return
        self.data, identity, (paths, self.deps, end), self.whole = self.log
        self.paths = paths
        outside = {path for path in paths.values() if is_outside(path, inside_of(build, source))}
        self.headers = outside if self.whole else self.seen | outside
        count = (0 if self.whole else state.get("paths", 0)) + len(paths)
        self.state = {"log": identity, "offset": end, "paths": count}

    def remove(self, stale):
        """Removes the objects older than the change of a header of `stale` that they include; returns how many."""
        if not self.whole:
            self.paths, self.deps = read_deps(self.data, DEPS_START, 0)[:2]
            self.whole = True
        return remove_stale(self.build, self.paths, self.deps, stale)

    def save(self):
        if self.log is not None:
            save_json(self.state_file, self.state)
        write_lines(self.objects_file, sorted(self.headers))


def follow_objects(log, known, before, hashes, hidden, since, now_ns):
    """Hashes the outside headers that ninja's log names, and removes the objects that include one that changed (or
    that a new header hides) since they were compiled."""
    # Read from its start, the log names objects of any age: each is compared with its headers' times.
    stale = stale_headers(log.headers, log.seen, known, before, hashes, None if log.whole else since, now_ns)
    stale.update((header, time_) for header, time_ in hidden.items() if header in log.headers)
    if stale and log.log is not None:
        removed = log.remove(stale)
        if removed:
            shown = ", ".join(sorted(stale)[:3]) + (", ..." if len(stale) > 3 else "")
            print(f"{removed} objects include an outside header that changed ({shown}), they are compiled again")
    log.save()


def hiding_places(header, search):
    """Where a new header would hide `header` from the compiler: its name under each folder searched before the
    first one that holds it."""
    for index, base in enumerate(search):
        prefix = os.path.join(base, "")
        if header.startswith(prefix):
            name = header[len(prefix):]
            return [os.path.join(earlier, name) for earlier in search[:index]]
    return []


def nearest_folder(path):
    """The innermost folder that holds `path` and is there: the one that a new file at `path` would change."""
    path = os.path.dirname(path)
    while not os.path.isdir(path) and os.path.dirname(path) != path:
        path = os.path.dirname(path)
    return path


def hiding_headers(search):
    """(the lines of `hiders`, the folders walked): each header under a folder of the compiler's search path (`search`)
    that hides one of the same name under a later folder, followed by those that it hides, tab-separated; and every
    folder under the ones searched before the last, where a new header would hide one."""
    lines = []
    walked = set()
    for index, base in enumerate(search[:-1]):
        walked.add(nearest_folder(os.path.join(base, "")))
        for root, folders, files in os.walk(base):
            folders.sort()
            walked.add(root)
            for name in sorted(files):
                path = os.path.join(root, name)
                relative = os.path.relpath(path, base)
                hidden = [os.path.join(later, relative) for later in search[index + 1:]
                          if os.path.isfile(os.path.join(later, relative))]
                if hidden:
                    lines.append("\t".join([path, *hidden]))
    return lines, walked


def watch_hiders(folder, headers, since, before):
    """({header: when the header that hides it came}, the folders to watch): each header that a header come since the
    last check (one whose status changed since `since`) hides on the compiler's search path (`search`, written when
    configuring). A new file changes the folder that holds it: the folders where one would hide a header, and every
    folder under those searched before the last, are written to `folders` for cmake/PchWatch.sh to watch. Every
    header is looked at again when one of them changed (or is gone), else only those that were not hashed before
    (`before`); the search path's hiding headers are then written to `hiders`, which the compiler cache hashes into
    every compilation (cmake/StdPch.cmake), so that an object compiled again for a new header that hides one is not
    given back its old result."""
    folders_file = os.path.join(folder, "folders")
    hiders_file = os.path.join(folder, "hiders")
    search = [os.path.normpath(line) for line in read_lines(os.path.join(folder, "search")) if line]
    folders = read_lines(folders_file)
    moved = since is None or not folders or not os.path.exists(hiders_file)
    moved = moved or any((change_time(f) or since) >= since for f in folders)
    looked = headers if moved else [header for header in headers if header not in before]
    if not looked and not moved:
        return {}, folders
    watched = set(folders)
    if moved:
        hiders, watched = hiding_headers(search)
        write_lines(hiders_file, hiders)
    hidden = {}
    for header in looked:
        for place in hiding_places(header, search):
            watched.add(nearest_folder(place))
            came = change_time(place)
            if came is not None and since is not None and came >= since:
                hidden[header] = came
    folders = sorted(watched)
    write_lines(folders_file, folders)
    for header in sorted(hidden):
        print(f"{header} is hidden by a new header before it on the search path")
    return hidden, folders


def modified_time(path):
    try:
        return os.stat(path).st_mtime_ns
    except OSError:
        return None


def read_lines(path):
    try:
        with open(path, encoding="utf-8") as stream:
            return stream.read().splitlines()
    except OSError:
        return []


def read_records(folder):
    """[(name, trigger, [(hash, header)...])] of the folder's records."""
    records = []
    for name in sorted(os.listdir(folder)):
        if name.endswith(".txt"):
            record = read_record(os.path.join(folder, name))
            if record is not None:
                records.append((name[:-4], *record))
    return records


def check_records(records, known, hashes, hidden, now_ns):
    """Touches the trigger of each record whose headers no longer hold its hashes, or one of which a new header
    hides; returns the records' triggers."""
    for name, trigger, entries in records:
        changed = not os.path.exists(trigger)
        for digest, header in entries:
            if header not in hashes:
                hashes[header] = content_hash(header, known, now_ns)
            if hashes[header] != digest or header in hidden:
                changed = True
        if changed:
            print(f"{name}: an outside header changed, it is made again")
            touch(trigger)
    return [trigger for _, trigger, _ in records]


def only_log_grew(folder, build, source, now_ns):
    """When cmake/PchWatch.sh found nothing changed but ninja's log (`--log`), and the log names no outside header
    since the last read, records how far it was read and the time of this check; True then. The log is read from
    where that read ended, not from its start."""
    state_file = os.path.join(folder, "deps.json")
    state = load_json(state_file) if os.path.exists(os.path.join(folder, "objects")) else {}
    offset = state.get("offset", 0)
    try:
        with open(os.path.join(build, ".ninja_deps"), "rb") as stream:
            info = os.fstat(stream.fileno())
            if state.get("log") != [info.st_dev, info.st_ino] or not DEPS_START <= offset <= info.st_size:
                return False
            stream.seek(offset)
            data = stream.read()
    except OSError:
        return False
    paths, _, end = read_deps(data, 0, state.get("paths", 0))
    inside = inside_of(build, source)
    if any(is_outside(path, inside) for path in paths.values()):
        return False
    save_json(state_file, dict(state, offset=offset + end, paths=state.get("paths", 0) + len(paths)))
    mark_checked(folder, now_ns)
    return True


def mark_checked(folder, now_ns):
    checked = os.path.join(folder, "checked")
    touch(checked)
    os.utime(checked, ns=(now_ns - RACY_NS, now_ns - RACY_NS))


def main():
    folder, build, source = sys.argv[1:4]
    now_ns = time.time_ns()
    if sys.argv[4:] == ["--log"] and only_log_grew(folder, build, source, now_ns):
        return
    status_file = os.path.join(folder, "status.json")
    known = load_json(status_file)
    before = dict(known)
    since = modified_time(os.path.join(folder, "checked"))
    records = read_records(folder)
    log = ObjectLog(folder, build, source)
    headers = {header for _, _, entries in records for _, header in entries} | log.headers
    hidden, folders = watch_hiders(folder, headers, since, before)
    hashes = {}
    triggers = check_records(records, known, hashes, hidden, now_ns)
    follow_objects(log, known, before, hashes, hidden, since, now_ns)
    # Only the headers that a record or an object still names are kept.
    known = {header: known[header] for header in hashes if header in known}
    if known != before:
        save_json(status_file, known)
    watched = sorted(hashes) + folders + [os.path.join(build, ".ninja_deps")]
    write_lines(os.path.join(folder, "watched"), watched, "\0")
    write_lines(os.path.join(folder, "triggers"), triggers)
    mark_checked(folder, now_ns)


if __name__ == "__main__":
    main()
