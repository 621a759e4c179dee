#!/bin/sh
# The header check's compiler launcher (cmake/HeaderCheck.cmake): runs the compiler's command line that follows,
# through the compiler cache when that comes first, with -fsyntax-only, and leaves an empty object where the line
# names one. A header's check needs every error and warning of its own text, which the front end gives, and no
# code: whatever a header alone makes is linked nowhere. The object only tells the build that the check passed.
object=
previous=
for argument in "$@"; do
  if [ "$previous" = "-o" ]; then
    object="$argument"
  fi
  previous="$argument"
done
"$@" -fsyntax-only || exit
if [ -n "$object" ]; then
  : >"$object"
fi
