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
# are made by the build files as they stand, which a change of the build's own files may have broken. The same when an
# outside header of the precompiled headers made when configuring has changed (pch_headers_changed): ninja would
# first compile the generators' sources behind the old precompiled headers. That check runs first in any case: the
# objects that it removes, as an outside header that they include changed, are gone before ninja looks at them (ninja
# runs it too, but beside the generators' steps, whose objects it has looked at already). The same when the edited
# sources of a unity unit would clash now (unity_replan).
configure() {
  local preset="$1" folder="${2:-$ROOT/build/$1}" changed=""
  pch_headers_changed "$folder" && changed=1
  unity_replan "$folder" && changed=1
  if [[ -n "$changed" || ! -f "$folder/build.ninja" || -n "$(cmake_files_newer_than "$folder/build.ninja")" ]]; then
    cmake --preset "$preset" -S "$ROOT" -B "$folder" >/dev/null || die "configuring $preset failed"
  fi
}

# pch_headers_changed <folder>: the build's own check of the precompiled headers' outside headers (cmake/PchWatch.sh)
# found one of those made when configuring changed, as a package update changes a system header under its old time.
pch_headers_changed() {
  local inputs="$1/pch/inputs"
  [[ -d "$inputs" ]] || return 1
  sh "$ROOT/cmake/PchWatch.sh" "$inputs" "$(build_python "$1")" "$ROOT/cmake/PchWatch.py" "$1" "$ROOT" >/dev/null
  [[ "$inputs/configure.stamp" -nt "$1/build.ninja" ]]
}

# unity_replan <folder>: the edited sources of a unity unit would clash now (cmake/UnityParts.py), so the units are
# planned again before ninja compiles them.
unity_replan() {
  [[ -f "$1/unity/units.txt" ]] || return 1
  "$(build_python "$1")" "$ROOT/cmake/UnityParts.py" "$1" --check
  [[ "$1/unity/replan.stamp" -nt "$1/build.ninja" ]]
}

# build_python <folder>: the Python interpreter that the folder's build runs (cmake/Lumo.cmake found it when
# configuring: the interpreter itself, where a version manager's shim on the path costs a quarter of a second a
# start), else the one on the path.
build_python() {
  local python
  python="$(sed -n 's/^Python3_EXECUTABLE:FILEPATH=//p' "$1/CMakeCache.txt" 2>/dev/null)"
  if [[ -n "$python" && -x "$python" ]]; then
    echo "$python"
  else
    echo python3
  fi
}

# cmake_files_newer_than <file>: the project's CMake files changed since the file was written.
cmake_files_newer_than() {
  find "$ROOT/CMakeLists.txt" "$ROOT/CMakePresets.json" "$ROOT/cmake" "$ROOT/src" "$ROOT/tests" "$ROOT/tools" \
    "$ROOT/bench" \( -name CMakeLists.txt -o -name '*.cmake' -o -name CMakePresets.json \) -newer "$1" -print -quit
}

# build <preset> [targets...]: one build at a time in a build folder, the others wait for it. Two at once in one folder
# (two scripts/run started together) remove and write each other's outputs, and one of them fails.
build() {
  local preset="$1"; shift
  "$ROOT/scripts/setup" --check || "$ROOT/scripts/setup"
  mkdir -p "$ROOT/build/$preset"
  (
    flock 9
    configure "$preset"
    cmake --build "$ROOT/build/$preset" -- $(jobs_flags) "$@"
  ) 9>>"$ROOT/build/$preset/build.lock"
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

# client_data_folder: the game's own data folder, where it keeps a player's account, settings and the agreement's
# answer when it is given no --data: lumo in the user's data folder, as the game picks it.
client_data_folder() {
  if [[ "${XDG_DATA_HOME:-}" == /* ]]; then
    echo "$XDG_DATA_HOME/lumo"
  else
    echo "${HOME:?}/.local/share/lumo"
  fi
}

# The development server that serves a data folder holds a lock on the folder itself for as long as it runs, and
# writes its process and web address into the folder's server.lock ("pid N", "web URL"), which it writes again when
# the file is removed; a second server over the folder is refused.

# folder_server_pid <data folder>: the process that holds the folder's lock, the server that serves the folder now;
# nothing when none does.
folder_server_pid() {
  local major minor inode
  [[ -d "$1" ]] || return 0
  read -r major minor inode < <(stat -c '%Hd %Ld %i' "$1")
  awk -v folder="$(printf '%02x:%02x:%s' "$major" "$minor" "$inode")" \
    '$2 == "FLOCK" && $4 == "WRITE" && $6 == folder { print $5; exit }' /proc/locks
}

# lock_file_text <file>: what a server wrote in a lock file; nothing when something else stands at its name. It is
# read only as a plain file, never waiting on a FIFO or a device, never through a link, and no more than a server
# writes.
lock_file_text() {
  [[ -f "$1" && ! -L "$1" ]] || return 0
  dd if="$1" iflag=nonblock,nofollow bs=4096 count=1 status=none 2>/dev/null || true
}

# folder_server_url <data folder>: the web address of the server that serves the folder now, once it listens; fails
# when no server serves it.
folder_server_url() {
  local pid url
  for _ in $(seq 100); do
    pid="$(folder_server_pid "$1")"
    [[ -n "$pid" ]] || return 1
    url="$(lock_file_text "$1/server.lock" |
      awk -v pid="$pid" '$1 == "pid" { mine = $2 == pid } $1 == "web" && mine { print $2 }')"
    [[ -n "$url" ]] && { echo "$url"; return 0; }
    sleep 0.1  # still starting, or writing its removed file again
  done
  return 1
}

# start_devserver <bin folder> <publish folder> <data folder> [server options...]: starts the development server
# on a free loopback port, serving the published content and keeping accounts and roles in the data folder, and
# waits until it listens; SERVER_PID, SERVER_PORT and SERVER_URL name it then, and stop_devserver stops it. Fails
# when another server serves the folder already (it says so), having started none.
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
    if ! kill -0 "$SERVER_PID" 2>/dev/null; then
      wait "$SERVER_PID" 2>/dev/null || true
      SERVER_PID=""
      [[ -n "$(folder_server_pid "$data")" ]] && return 1
      die "the development server did not start"
    fi
    sleep 0.1
  done
  [[ -s "$SERVER_PORT_FILE" ]] || die "the development server did not report its port"
  SERVER_PORT="$(<"$SERVER_PORT_FILE")"
  SERVER_URL="http://127.0.0.1:$SERVER_PORT"
  SERVER_DATA="$data"
}

# stop_devserver: stops the server that serves start_devserver's data folder now, which is the one it started or
# one started again over the folder since (as the top README says, under a running game), and waits until it has
# ended. Only the process that holds the folder's lock is signalled, never a process id that served it once.
stop_devserver() {
  local pid
  if [[ -n "${SERVER_DATA:-}" ]]; then
    pid="$(folder_server_pid "$SERVER_DATA")"
    [[ -z "$pid" ]] || kill "$pid" 2>/dev/null || true
    # The one it started, when that is the one signalled; else it ended long ago, and is only reaped.
    [[ -z "${SERVER_PID:-}" ]] || wait "$SERVER_PID" 2>/dev/null || true
    for _ in $(seq 100); do
      [[ -n "$(folder_server_pid "$SERVER_DATA")" ]] || break
      sleep 0.1
    done
    pid="$(folder_server_pid "$SERVER_DATA")"
    [[ -z "$pid" ]] || echo "$(basename "$0"): the development server (process $pid) has not ended" >&2
  fi
  rm -f "${SERVER_PORT_FILE:-}"
  SERVER_PID=""
  SERVER_DATA=""
}
