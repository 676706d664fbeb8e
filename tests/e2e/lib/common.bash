# Shared helpers of the end-to-end tests: start a real edition under Wine on the test display,
# wait on conditions, and stop exactly what was started.
set -u
: "${VYN_INSTALL_DIR:?}" "${WINEPREFIX:?}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
BIN=$VYN_INSTALL_DIR/Bin
STARTED_PIDS=()

e2e_cleanup() {
  local p
  for p in "${STARTED_PIDS[@]}"; do kill "$p" 2>/dev/null; done
  for p in "${STARTED_PIDS[@]}"; do wait "$p" 2>/dev/null; done
  [[ -n ${E2E_TMP:-} ]] && rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*"; exit 1; }

# The test run may keep a display with a window manager for the end-to-end tests alone, so that
# windows made by unit tests running beside them never take the keyboard focus.
[[ -n ${VYN_E2E_DISPLAY:-} ]] && export DISPLAY=$VYN_E2E_DISPLAY

# A display: the one the test run gives, else a private Xvfb with a window manager. A test that
# needs a screen of its own size sets E2E_SCREEN (WIDTHxHEIGHTxDEPTH) and always gets a private one.
if [[ -z ${DISPLAY:-} || -n ${E2E_SCREEN:-} ]]; then
  # The server picks a free display number itself, so that tests run side by side never share one.
  dfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1280x800x24}" -nolisten tcp 3>"$dfile" >/dev/null 2>&1 & STARTED_PIDS+=($!)
  for _ in $(seq 100); do [[ -s $dfile ]] && break; sleep 0.1; done
  [[ -s $dfile ]] || fail "no display for the test"
  export DISPLAY=":$(head -1 "$dfile")"
  rm -f "$dfile"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  if command -v openbox >/dev/null; then openbox >/dev/null 2>&1 & STARTED_PIDS+=($!); fi
fi

# A folder inside the prefix's C: drive, and its Windows name.
E2E_TMP=$(mktemp -d "$WINEPREFIX/drive_c/e2e.XXXXXX")
winpath() { echo "C:\\${1#$WINEPREFIX/drive_c/}" | sed 's|/|\\|g'; }

# wait_for SECONDS COMMAND...: polls until the command succeeds.
wait_for() {
  local limit=$1; shift
  local end=$((SECONDS + limit))
  while (( SECONDS < end )); do "$@" >/dev/null 2>&1 && return 0; sleep 0.2; done
  return 1
}

# start_edition EXE ARGS...: starts the program; its pid is in EDITION_PID.
start_edition() {
  local exe=$1; shift
  wine "$BIN/$exe" "$@" >"$E2E_TMP/program.log" 2>&1 &
  EDITION_PID=$!
  STARTED_PIDS+=("$EDITION_PID")
}

drive() { wine "$BIN/vyndrive.exe" "$@"; }
pid_gone() { ! kill -0 "$1" 2>/dev/null; }
