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

# configure <preset> [folder]: runs CMake for a preset when its folder has no build files, or when a CMake file is
# newer than they are. Ninja would run it too, but only once the generated sources that the unity planner reads
# are made by the build files as they stand, which a change of the build's own files may have broken.
configure() {
  local preset="$1" folder="${2:-$ROOT/build/$1}"
  if [[ ! -f "$folder/build.ninja" || -n "$(cmake_files_newer_than "$folder/build.ninja")" ]]; then
    cmake --preset "$preset" -S "$ROOT" -B "$folder" >/dev/null || die "configuring $preset failed"
  fi
}

# cmake_files_newer_than <file>: the project's CMake files changed since the file was written.
cmake_files_newer_than() {
  find "$ROOT/CMakeLists.txt" "$ROOT/CMakePresets.json" "$ROOT/cmake" "$ROOT/src" "$ROOT/tests" "$ROOT/tools" \
    "$ROOT/bench" \( -name CMakeLists.txt -o -name '*.cmake' -o -name CMakePresets.json \) -newer "$1" -print -quit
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

# test_environment: what the sanitized preset's tests run with (scripts/test): the sanitizers' settings, the source
# folder, no window or sound, and the folder of the game tests' screenshots.
test_environment() {
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:strict_init_order=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
  export LUMO_SOURCE_DIR="$ROOT"
  export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
  export LUMO_SCREENS="$ROOT/build/screens"
  mkdir -p "$LUMO_SCREENS"
}

# server_data_folder: where the development server that scripts/run starts keeps its accounts and roles: LUMO_SERVER_DATA
# when set, else lumo-devserver in the user's data folder, beside the game's own (lumo).
server_data_folder() {
  if [[ -n "${LUMO_SERVER_DATA:-}" ]]; then
    echo "$LUMO_SERVER_DATA"
  elif [[ "${XDG_DATA_HOME:-}" == /* ]]; then
    echo "$XDG_DATA_HOME/lumo-devserver"
  else
    echo "${HOME:?}/.local/share/lumo-devserver"
  fi
}

# start_devserver <bin folder> <publish folder> <data folder> [server options...]: starts the development server
# on a free loopback port, serving the published content and keeping accounts and roles in the data folder, and
# waits until it listens; SERVER_PID and SERVER_PORT name it then. stop_devserver stops it.
start_devserver() {
  local bin="$1" publish="$2" data="$3"
  shift 3
  SERVER_PORT_FILE="$(mktemp)"
  rm -f "$SERVER_PORT_FILE"  # the server writes it once it listens
  mkdir -p "$data"
  "$bin/lumo-devserver" "$publish" --data "$data" --port-file "$SERVER_PORT_FILE" "$@" &
  SERVER_PID=$!
  for _ in $(seq 100); do
    [[ -s "$SERVER_PORT_FILE" ]] && break
    kill -0 "$SERVER_PID" 2>/dev/null || die "the development server did not start"
    sleep 0.1
  done
  [[ -s "$SERVER_PORT_FILE" ]] || die "the development server did not report its port"
  SERVER_PORT="$(<"$SERVER_PORT_FILE")"
}

stop_devserver() {
  if [[ -n "${SERVER_PID:-}" ]]; then
    kill "$SERVER_PID" 2>/dev/null || true
    wait "$SERVER_PID" 2>/dev/null || true
  fi
  rm -f "${SERVER_PORT_FILE:-}"
  SERVER_PID=""
}
