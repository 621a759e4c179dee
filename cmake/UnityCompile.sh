#!/bin/sh
# cmake/UnityCompile.sh <unity folder> <compiler command line...>: the compiler launcher of the targets that are
# built in unity units (cmake/Unity.cmake). It runs the command line that follows (through the compiler cache when
# that comes first) as it stands, except for an empty part of a unit, one that includes no source: that one is
# compiled without the -include options that force the target's precompiled header in. An empty part has nothing
# to compile, and loading the header cost it one to four tenths of a second, for hundreds of parts in a clean build;
# a part that holds sources again is compiled with its header, as it is written anew then.
unity="$1"
shift
source=
previous=
for argument in "$@"; do
  if [ "$previous" = "-c" ]; then
    source="$argument"
  fi
  previous="$argument"
done
case "$source" in
  "$unity"/*) ;;
  *) exec "$@" ;;
esac
while IFS= read -r line; do
  case "$line" in
    "#include "*) exec "$@" ;;
  esac
done <"$source"
# The loop's words are the command line as it was: the new one is built from them.
first=1
skip=
for argument in "$@"; do
  if [ -n "$first" ]; then
    set --
    first=
  fi
  if [ -n "$skip" ]; then
    skip=
  elif [ "$argument" = "-include" ]; then
    skip=1
  else
    set -- "$@" "$argument"
  fi
done
exec "$@"
