#!/bin/sh
# cmake/PchWatch.sh <folder> <python> <PchWatch.py>: the step that runs at every build (cmake/StdPch.cmake), the fast
# path of cmake/PchWatch.py, which it runs only when something may have changed since that last checked the
# records' headers by content: a record written since (its file newer than the folder's `checked`), a trigger gone,
# or a header whose status changed since (or that is gone). Every write or rename of a file sets its status change
# time to the clock's time, which no program can set back, so a header whose status changed no later than `checked`
# (made a margin earlier than that check began) has the content it had then.
folder=$1
checked=$folder/checked
fast() {
  [ -f "$checked" ] && [ -f "$folder/headers" ] && [ -f "$folder/triggers" ] || return 1
  [ -z "$(find "$folder" -maxdepth 1 -name '*.txt' -newer "$checked" -print -quit)" ] || return 1
  while IFS= read -r trigger; do
    [ -e "$trigger" ] || return 1
  done <"$folder/triggers"
  changed=$(xargs -r -d '\n' -a "$folder/headers" sh -c 'exec find "$@" -cnewer "$0" -print -quit' "$checked") \
    || return 1
  [ -z "$changed" ]
}
fast || exec "$2" -S "$3" "$folder"
