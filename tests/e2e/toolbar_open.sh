#!/usr/bin/env bash
# The tool bar's Open button and Ctrl+O open a file through the system's Open dialog: Escape in it
# leaves the window as it was; a file named in it opens in an edit; the next Open starts in the
# folder of the file opened last, so a bare name is found there. The files stay as they were.
source "$(dirname "$0")/lib/common.bash"

options_dir_make 'ZSHOWTOOLBAR=TRUE'
data_dir_make
mkdir -p "$data/picked"
printf 'first\r\n' > "$data/a.txt"
printf 'second file\r\n' > "$data/picked/b.txt"
printf 'third file\r\n' > "$data/picked/c.txt"
picked=$(winpath "$data/picked")

edition_open a.txt
chooser() { xdotool search --onlyvisible --name '^File Open$' | tail -1; }
chooser_up() { [[ -n $(chooser) ]]; }
chooser_gone() { [[ -z $(chooser) ]]; }
# chooser_wait HOW: the Open dialog is up (after HOW) and has the keyboard; its window in d.
chooser_wait() {
  wait_for 30 chooser_up || fail "$1 showed no Open dialog: $(main_title) $(box_text)"
  d=$(chooser)
  xdotool windowactivate --sync "$d" 2>/dev/null || true
  wait_for 10 box_active "$d" || fail "the Open dialog of $1 did not take the keyboard"
}
# The Open button, the second of the tool bar's buttons (each at least 23 pixels wide), clicked.
open_click() {
  local l t r b
  wait_for 20 drive rect VynMain 1002 || fail "no tool bar"
  read -r l t r b < <(drive rect VynMain 1002 | tr -d '\r') || fail "no tool bar"
  xdotool mousemove $((l + 35)) $(( (t + b) / 2 )) click 1
}

# Escape: the chooser goes and the edit stays as it was, with nothing said.
open_click
chooser_wait "the Open button"
xdotool key Escape
wait_for 20 chooser_gone || fail "the Open dialog stayed after Escape"
title_names a.txt || fail "a cancelled Open changed the window: $(main_title)"
box_gone || fail "a cancelled Open said: $(box_text)"

# A file named in full opens in an edit.
open_click
chooser_wait "the Open button"
xdotool type --delay 20 "$picked\\b.txt"
xdotool key Return
wait_for 20 title_names b.txt || fail "the file chosen was not opened: $(main_title) $(box_text)"
[[ $(main_title) == " b.txt  $picked\\  "* ]] || fail "the edit is not of the file chosen: $(main_title)"

# Ctrl+O: the chooser starts in the folder of b.txt, where a bare name is found.
xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
text_click 3 10
xdotool key ctrl+o
chooser_wait "Ctrl+O"
xdotool type --delay 20 'c.txt'
xdotool key Return
wait_for 20 title_names c.txt || fail "Ctrl+O did not open c.txt from the folder kept: $(main_title) $(box_text)"
[[ $(main_title) == " c.txt  $picked\\  "* ]] || fail "the edit is not of the file chosen: $(main_title)"

window_close
wait_for 30 pid_gone "$EDITION_PID" || fail "the program did not end when its window was closed"
file_check "$data/a.txt" 'first\r\n' "a.txt changed"
file_check "$data/picked/b.txt" 'second file\r\n' "b.txt changed"
file_check "$data/picked/c.txt" 'third file\r\n' "c.txt changed"
echo "toolbar_open e2e: 1 passed, 0 failed"
