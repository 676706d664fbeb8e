#!/usr/bin/env bash
# SAVE of a file that is read-only is refused with a message naming it, and the file keeps its
# bytes. The file is made read-only while it is open (as another program might), so that the road is
# the same for any user the test runs as: a user who may not write the file at all gets it in View.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
printf 'one\r\ntwo\r\n' > "$data/ro.txt"
edition_open ro.txt
chmod a-w "$data/ro.txt"

text_click 2 8
xdotool type --delay 30 'X'
run_command save
box_ack "Unable to re-open for write: $(winpath "$data")\\ro.txt Use SAVEAS to save under a different name."
file_check "$data/ro.txt" 'one\r\ntwo\r\n' "SAVE wrote the read-only file"
[[ ! -e $data/ro.txt.safe ]] || fail "SAVE left ro.txt.safe behind"

# The change is still there: closing the window asks for it.
window_close
box_says "File modified, save changes?"
box_click 7  # No
wait_for 30 pid_gone "$EDITION_PID" || fail "the program did not end after No"
file_check "$data/ro.txt" 'one\r\ntwo\r\n' "the read-only file changed"
echo "save_readonly e2e: 1 passed, 0 failed"
