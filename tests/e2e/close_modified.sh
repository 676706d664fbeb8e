#!/usr/bin/env bash
# Closing the main window while an edit holds a change asks whether to save it. Cancel keeps the
# program and the edit with its change (a second close asks again); No ends the program and leaves
# the file as it was.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
printf 'one\r\ntwo\r\n' > "$data/c.txt"
edition_open c.txt
path="$(winpath "$data")\\c.txt"

# Row 2 is the first line; column 8 is its first data column after the prefix area.
text_click 2 8
xdotool type --delay 30 'X'

window_close
box_says "File modified, save changes? $path"
box_click 2  # Cancel
pid_gone "$EDITION_PID" && fail "the program ended after Cancel"
title_names c.txt || fail "after Cancel the window is titled: $(main_title)"

window_close
box_says "File modified, save changes? $path"
box_click 7  # No
wait_for 30 pid_gone "$EDITION_PID" || fail "the program did not end after No"
file_check "$data/c.txt" 'one\r\ntwo\r\n' "after No the file changed"
echo "close_modified e2e: 2 passed, 0 failed"
