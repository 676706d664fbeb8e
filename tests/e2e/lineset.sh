#!/usr/bin/env bash
# Line-set commands typed into the command field of a real edit: excluded lines saved with XSTACK
# PUSH and hidden again by POP after RESET, DELETE X removing them, COPYL bringing lines of another
# file in after an A line command, BOUNDS refusing a bad operand; each SAVE writes exactly that.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
printf 'one\r\ntwo b\r\nthree\r\nfour b\r\nfive\r\n' > "$data/lines.txt"
printf 'x1\r\nx2\r\nx3\r\n' > "$data/other.txt"
edition_open lines.txt


cmd_box 'xstack push' 'XSTACK: No EXCLUDED lines found.'
cmd_box 'exclude b all' 'Excluded 2 lines'
cmd_quiet 'xstack push'
cmd_quiet 'reset'
cmd_quiet 'xstack pop'
cmd_quiet 'delete x'
cmd_box 'save' 'File saved'
file_check "$data/lines.txt" 'one\r\nthree\r\nfive\r\n' "bytes after XSTACK POP and DELETE X"

# An A line command on the first line (screen row 2, under the Top of File row at the top) is the
# destination.
cmd_quiet 'top'
text_click 2 1
xdotool type --delay 60 'a'
run_command 'copyl 2 3 other.txt'
wait_for 10 test -z "$(field_text)" || fail "COPYL did not run: '$(field_text)'"
cmd_box 'save' 'File saved'
file_check "$data/lines.txt" 'one\r\nx2\r\nx3\r\nthree\r\nfive\r\n' "bytes after COPYL"

cmd_box 'bounds 0 20' 'BOUNDS: left bound may not be 0'
cmd_box 'delete' 'No selection.'
cmd_quiet 'delete all'
cmd_box 'save' 'File saved'
file_check "$data/lines.txt" '' "bytes after DELETE ALL"

window_close
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end"
echo "lineset e2e: 1 passed, 0 failed"
