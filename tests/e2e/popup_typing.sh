#!/usr/bin/env bash
# In both editions, keys typed right after a message is dismissed, 20 ms apart from the dismissing
# key on, all reach the command field, in order: after the pop-up of a message with an id and after
# a plain message box, each dismissed with Escape and with Enter.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

# Each edition's ways: its start on lines.txt, a command entered, and what the user sees of the
# command typed after the message: KalverEdition's field holds it; TobelEdition's caret stands after
# it, and it runs as typed (FIND puts the caret on a line's gamma: line n on row n + 2, gamma at
# column 27).
kalver_start() { edition_open lines.txt; }
tobel_start() {
  TE_TITLE='lines[.]txt' te_start "$(winpath "$data/lines.txt")"
  wait_for 20 caret_at "1,15" || fail "caret at $(caret_cell), not on the command field 1,15"
}
kalver_command() { run_command "$1"; }
tobel_command() { enter_command "$1"; }
kalver_typed_check() { wait_for 10 field_is "FIND gamma" || fail "$1: the field holds '$(field_text)'"; }
on_gamma() { [[ $(caret_cell) =~ ^([0-9]+),27$ ]] && ((BASH_REMATCH[1] >= 3 && BASH_REMATCH[1] <= 12)); }
tobel_typed_check() {
  wait_for 10 caret_at "1,25" || fail "$1: the caret is at $(caret_cell), not after the ten characters typed"
  xdotool key Control_R
  wait_for 10 on_gamma || fail "$1: the FIND typed left the caret at $(caret_cell): $(box_text)"
  box_gone || fail "$1: the FIND typed said: $(box_text)"
}
kalver_close() { drive close VynMain; }
tobel_close() { drive close VYN; }

passed=0
for edition in kalver tobel; do
  rm -rf "$E2E_TMP/options"
  options_dir_make
  export VYNTEZELLRW=$VYNKEZELLRW
  data_dir_make
  for i in $(seq 1 10); do printf 'line %02d alpha beta gamma\r\n' "$i"; done > "$data/lines.txt"
  "${edition}_start"
  # FIND of a text that is not there says so in the pop-up of FIND50; a macro that is not there
  # in a plain box.
  while IFS='|' read -r command says key; do
    "${edition}_command" "$command"
    box_says "$says"
    bx=$(xdotool search --onlyvisible --name '^VYN  ?Message$' | tail -1)
    xdotool windowactivate --sync "$bx" 2>/dev/null
    wait_for 5 box_active "$bx" || fail "$edition: the message of '$command' is not the active window"
    xdotool key --delay 20 "$key" type --delay 20 "FIND gamma"
    wait_for 10 window_gone "$bx" || fail "$edition: $key left the message of '$command' up"
    "${edition}_typed_check" "$edition, after $key on the message of '$command'"
    passed=$((passed + 1))
  done <<'CASES'
FIND zzzz|'zzzz' not found|Escape
FIND zzzz|'zzzz' not found|Return
QQQQ|Unable to find macro source file|Escape
QQQQ|Unable to find macro source file|Return
CASES
  "${edition}_close" || fail "$edition: could not post WM_CLOSE"
  wait_for 30 pid_gone "$EDITION_PID" || fail "$edition: the program did not end after WM_CLOSE"
done
echo "popup_typing e2e: $passed passed, 0 failed"
