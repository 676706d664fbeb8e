#!/usr/bin/env bash
# Keys typed into the command field while a macro loops without end never disable the keys that
# stop it: ESC or Ctrl+Break stops it with a message that says the keys typed were left out. A close
# after typing still asks about the unsaved change, and No leaves the file as it is on disk (the
# keys typed never answer the question).
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
work=$E2E_TMP/work
mkdir -p "$work"
printf 'void main(void){int i; i=0; while (1) { i = i + 1; }}\n' >"$work/SPIN.C"
printf 'one\r\ntwo\r\n' > "$data/c.txt"
edition_open c.txt
text_click 2 8
xdotool type --delay 30 'X'
run_command "VARSET ZPATH.MACROS $(winpath "$work")"
wait_for 10 test -z "$(field_text)" || fail "VARSET did not run: '$(field_text)'"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$EDITION_PID/stat"; }
spinning() { (( $(cpu_ticks) > start + 200 )); }
# spin_then_type KEYS...: starts the macro, waits until it runs, clicks the command field and types
# the keys (xdotool type for a text, xdotool key for the names after "--key").
spin_then_type() {
  start=$(cpu_ticks)
  run_command spin
  wait_for 60 spinning || fail "the macro did not run"
  local l t r b
  read -r l t r b < <(drive rect VynMain 1022 | tr -d '\r') || fail "command field not found"
  xdotool mousemove $(( (l + r) / 2 )) $(( (t + b) / 2 )) click 1
  xdotool type --delay 30 "$1"
  [[ -n ${2:-} ]] && xdotool key "$2"
  return 0
}
passed=0

# Typed text, with or without the 3270 Enter, then the stop key.
while IFS='|' read -r typed enter stop by; do
  spin_then_type "$typed" "$enter"
  xdotool key "$stop"
  says_stopped() { [[ $(box_text) == *"stopped by $by"* ]]; }
  wait_for 20 says_stopped || fail "'$typed' then $stop did not stop the macro: '$(box_text)'"
  box_ack "Macro spin stopped by $by at line 1 of SPIN.C. The keys typed while it ran were left out."
  wait_for 10 test -z "$(field_text)" || fail "the command field after the stop: '$(field_text)'"
  passed=$((passed + 1))
done <<'CASES'
FIND two||Escape|ESC
FIND two|Control_R|Escape|ESC
TOP||ctrl+Break|Ctrl+Break
CASES

# Typed text holding the letters of the question's answers, then a close: the question comes; No.
spin_then_type "no YES nonsense"
window_close
box_says "File modified, save changes?"
box_click 7  # No
wait_for 30 pid_gone "$EDITION_PID" || fail "the program did not end after No: $(box_text)"
file_check "$data/c.txt" 'one\r\ntwo\r\n' "after No the file changed"
passed=$((passed + 1))
echo "macro_typing e2e: $passed passed, 0 failed"
