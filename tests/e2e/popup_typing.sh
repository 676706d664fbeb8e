#!/usr/bin/env bash
# Keys typed right after a message is dismissed, 20 ms apart from the dismissing key on, all reach
# the command field, in order: after the pop-up of a message with an id and after a plain message
# box, each dismissed with Escape and with Enter.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
printf 'one\r\ntwo\r\n' > "$data/c.txt"
edition_open c.txt
passed=0
# FIND of a text that is not there says so in the pop-up of FIND50; a macro that is not there in
# a plain box.
while IFS='|' read -r command says key; do
  run_command "$command"
  box_says "$says"
  bx=$(xdotool search --onlyvisible --name '^VYN  ?Message$' | tail -1)
  xdotool windowactivate --sync "$bx" 2>/dev/null
  wait_for 5 box_active "$bx" || fail "the message of '$command' is not the active window"
  xdotool key --delay 20 "$key" type --delay 20 "FIND two"
  wait_for 10 window_gone "$bx" || fail "$key left the message of '$command' up"
  wait_for 10 field_is "FIND two" || fail "after $key on the message of '$command' the field holds '$(field_text)'"
  passed=$((passed + 1))
done <<'CASES'
FIND zzzz|'zzzz' not found|Escape
FIND zzzz|'zzzz' not found|Return
QQQQ|Unable to find macro source file|Escape
QQQQ|Unable to find macro source file|Return
CASES
drive close VynMain || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "the program did not end after WM_CLOSE"
echo "popup_typing e2e: $passed passed, 0 failed"
