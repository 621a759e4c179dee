# Shared by the scripts: where things are, and the cache settings that let checkouts share compiled objects.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_BASEDIR="$ROOT"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
# A miss (an edited source) takes its includes from the compiler's dependency file instead of running the
# preprocessor first: half a second less for a game source. Hits are found as before, through the includes' content.
export CCACHE_DEPEND=1
export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"
JOBS="${LUMO_JOBS:-$(nproc)}"
LOAD="${LUMO_LOAD:-$(nproc)}"

die() { echo "$(basename "$0"): $*" >&2; exit 1; }

# configure <preset>: runs CMake once for a preset, again only when its cache is gone.
configure() {
  local preset="$1"
  if [[ ! -f "$ROOT/build/$preset/build.ninja" ]]; then
    cmake --preset "$preset" -S "$ROOT" >/dev/null || die "configuring $preset failed"
  fi
}

# build <preset> [targets...]
build() {
  local preset="$1"; shift
  "$ROOT/scripts/setup" --check || "$ROOT/scripts/setup"
  configure "$preset"
  cmake --build "$ROOT/build/$preset" -- $(jobs_flags) "$@"
}

# jobs_flags: ninja's job count, and the load average above which it starts no more jobs; LUMO_LOAD=0 sets no
# such limit (CI shares the processors among its builds by priority instead).
jobs_flags() {
  echo "-j$JOBS"
  if [[ "$LOAD" != "0" ]]; then
    echo "-l$LOAD"
  fi
}
