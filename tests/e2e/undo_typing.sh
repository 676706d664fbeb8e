#!/usr/bin/env bash
# UNDO after typing takes the typed characters back: the line shows as before, and SAVE writes the
# file's bytes as they were.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
printf 'one\r\ntwo\r\n' > "$data/u.txt"
edition_open u.txt

# How many columns the first line (row 2) shows, read from the screen.
line1_shows() { [[ $(shown_rows 7 | sed -n 2p) == "$1" ]]; }
wait_for 10 line1_shows 3 || fail "the first line shows $(shown_rows 7 | sed -n 2p) columns at the start"
text_click 2 8
xdotool type --delay 30 'XY'
wait_for 10 line1_shows 5 || fail "the typed letters do not show: $(shown_rows 7 | sed -n 2p) columns"
run_command undo
wait_for 10 line1_shows 3 || fail "after UNDO the first line shows $(shown_rows 7 | sed -n 2p) columns"

run_command save
box_ack 'File saved'
file_check "$data/u.txt" 'one\r\ntwo\r\n' "the file saved after UNDO differs"
window_close
wait_for 30 pid_gone "$EDITION_PID" || fail "the program did not end when its window was closed"
echo "undo_typing e2e: 1 passed, 0 failed"
