# Private X displays (Xvfb) and a window manager (openbox) for the tests, sourced by the test command
# and by the tests that need a display of their own. A first start on a fresh machine (fonts,
# caches, the window manager's first configuration) takes far longer than later ones: each wait
# polls for its condition up to a generous bound, gives up at once when the process it waits for
# has ended, and says what it waited for when it fails. Every process started is appended to the
# array DISPLAY_PIDS, which the caller stops.
DISPLAY_PIDS=(${DISPLAY_PIDS[@]+"${DISPLAY_PIDS[@]}"})

display_wait() {  # display_wait SECONDS PID WHAT COMMAND...: 0 once COMMAND succeeds
  local bound=$1 pid=$2 what=$3; shift 3
  local end=$((SECONDS + bound))
  while ((SECONDS < end)); do
    "$@" && return 0
    if [[ -n $pid ]] && ! kill -0 "$pid" 2>/dev/null; then
      "$@" && return 0
      echo "waited for $what: the process $pid ended first"; return 1
    fi
    sleep 0.2
  done
  echo "waited ${bound} s for $what: it did not happen"; return 1
}

display_answers() { DISPLAY=$1 xdpyinfo >/dev/null 2>&1; }
display_wm_up() { DISPLAY=$1 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# display_start NAME [WIDTHxHEIGHTxDEPTH]: a new Xvfb, which picks a free display number itself
# (so that runs side by side never share one); its name (":n") in DISPLAY_STARTED. 1 on failure.
display_start() {
  local f; f=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${2:-1280x800x24}" -nolisten tcp 3>"$f" >/dev/null 2>&1 & DISPLAY_PIDS+=($!)
  display_wait 120 "$!" "Xvfb (the $1 display) to report its display number" test -s "$f" || { rm -f "$f"; return 1; }
  DISPLAY_STARTED=":$(head -1 "$f")"; rm -f "$f"
  display_wait 120 "" "the $1 display $DISPLAY_STARTED to answer xdpyinfo" display_answers "$DISPLAY_STARTED"
}

# display_wm_start DISPLAY: openbox on the display, up once it has named itself on the root window.
display_wm_start() {
  command -v openbox >/dev/null || { echo "openbox is needed: keys reach a window only under a window manager (tools/install-deps installs it)"; return 1; }
  DISPLAY=$1 openbox >/dev/null 2>&1 & DISPLAY_PIDS+=($!)
  display_wait 180 "$!" "openbox to name itself on the display $1 (_NET_SUPPORTING_WM_CHECK)" display_wm_up "$1"
}
