#!/usr/bin/env bash
# Two edits in one program: SWAP switches between them, typing goes into the one on top, and SAVE
# writes only that one; the other keeps its change in memory until the window is closed (No).
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
printf 'alpha\r\n' > "$data/a.txt"
printf 'beta\r\n' > "$data/b.txt"
edition_open a.txt

run_command 'edit b.txt'
wait_for 20 title_names b.txt || fail "EDIT did not bring b.txt on top: $(main_title)"
# The status line is drawn a moment after the title changes.
two_edits() { [[ $(status_text) == *'Edits 2'* ]]; }
wait_for 10 two_edits || fail "status line: $(status_text)"
run_command swap
wait_for 20 title_names a.txt || fail "SWAP did not bring a.txt on top: $(main_title)"
text_click 2 8
xdotool type --delay 30 'Q'
run_command swap
wait_for 20 title_names b.txt || fail "SWAP did not bring b.txt back: $(main_title)"
text_click 2 8
xdotool type --delay 30 'Z'
run_command save
box_ack 'File saved'
file_check "$data/b.txt" 'Zbeta\r\n' "the second edit saved"
file_check "$data/a.txt" 'alpha\r\n' "SAVE of the second edit wrote the first"

window_close
box_says "File modified, save changes? $(winpath "$data")\\a.txt"
box_click 7  # No
wait_for 30 pid_gone "$EDITION_PID" || fail "the program did not end after No"
file_check "$data/a.txt" 'alpha\r\n' "the first file changed"
file_check "$data/b.txt" 'Zbeta\r\n' "the second file changed after its SAVE"
echo "two_edits e2e: 1 passed, 0 failed"
