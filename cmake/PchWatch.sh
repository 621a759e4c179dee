#!/bin/sh
# cmake/PchWatch.sh <folder> <python> <PchWatch.py> <build folder> <source folder>: the step that runs at every build
# (cmake/StdPch.cmake), the fast path of cmake/PchWatch.py, which it runs only when something may have changed since
# that last checked the records' and the objects' headers by content: a record or the compiler's search path written
# since (its file newer than the folder's `checked`), a trigger or a file of its own gone, or a header, a folder where
# a new header would hide one or ninja's log of the objects' dependencies whose status changed since (or that is
# gone). Every write or rename of a file sets its status change time to the clock's time, which no program can set
# back, so a header whose status changed no later than `checked` (made a margin earlier than that check began) has the
# content it had then.
folder=$1
checked=$folder/checked
fast() {
  [ -f "$checked" ] && [ -f "$folder/watched" ] && [ -f "$folder/triggers" ] && [ -f "$folder/folders" ] &&
    [ -f "$folder/hiders" ] || return 1
  [ -z "$(find "$folder" -maxdepth 1 \( -name '*.txt' -o -name search \) -newer "$checked" -print -quit)" ] || return 1
  while IFS= read -r trigger; do
    [ -e "$trigger" ] || return 1
  done <"$folder/triggers"
  # The headers, the folders where a new header would hide one, and ninja's log; one that is gone fails the search.
  changed=$(find -files0-from "$folder/watched" -prune -cnewer "$checked" -print -quit 2>/dev/null) || return 1
  [ -z "$changed" ] && return 0
  # The log comes last: found first, nothing else changed, and what it added is all that is left to read.
  [ "$changed" = "$4/.ninja_deps" ] && only=--log
  return 1
}
only=
fast || exec "$2" -S "$3" "$folder" "$4" "$5" $only
