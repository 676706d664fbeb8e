#!/usr/bin/env bash
# In TobelEdition, keys typed right after a message is dismissed, 20 ms apart from the dismissing
# key on, all reach the command field, in order, and run as typed: after the pop-up of a message
# with an id and after a plain message box, each dismissed with Escape and with Enter.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

te_lines_start lines.txt
wait_for 20 caret_at "1,15" || fail "caret at $(caret_cell), not on the command field 1,15"
passed=0
# FIND of a text that is not there says so in the pop-up of FIND50; a macro that is not there in
# a plain box. The "FIND gamma" typed after it puts the caret on a line's gamma (line n on row
# n + 2, gamma at screen column 27).
on_gamma() { [[ $(caret_cell) =~ ^([0-9]+),27$ ]] && ((BASH_REMATCH[1] >= 3 && BASH_REMATCH[1] <= 12)); }
while IFS='|' read -r command says key; do
  enter_command "$command"
  box_says "$says"
  bx=$(xdotool search --onlyvisible --name '^VYN  ?Message$' | tail -1)
  xdotool windowactivate --sync "$bx" 2>/dev/null
  wait_for 5 box_active "$bx" || fail "the message of '$command' is not the active window"
  xdotool key --delay 20 "$key" type --delay 20 "FIND gamma"
  wait_for 10 window_gone "$bx" || fail "$key left the message of '$command' up"
  # The caret stands after the ten characters typed into the field.
  wait_for 10 caret_at "1,25" || fail "after $key on the message of '$command' the caret is at $(caret_cell)"
  xdotool key Control_R
  wait_for 10 on_gamma || fail "the FIND typed after $key on '$command' left the caret at $(caret_cell): $(box_text)"
  box_gone || fail "the FIND typed after $key on '$command' said: $(box_text)"
  passed=$((passed + 1))
done <<'CASES'
FIND zzzz|'zzzz' not found|Escape
FIND zzzz|'zzzz' not found|Return
QQQQ|Unable to find macro source file|Escape
QQQQ|Unable to find macro source file|Return
CASES
drive close VYN || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "tobel_popup_typing e2e: $passed passed, 0 failed"
