#!/usr/bin/env bash
# A macro that loops without end is stopped by ESC or Ctrl+Break, with a message naming it and the line it
# stopped at; the program goes on, and the edit open beside it keeps its change. Closing the
# window while it runs stops it first and then asks about the change.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
work=$E2E_TMP/work
mkdir -p "$work"
printf 'void main(void) {\n  int n;\n  n = 0;\n  while (n >= 0) { n = n + 1; n = n - 1; }\n}\n' >"$work/SPIN.C"
printf 'one\r\ntwo\r\n' > "$data/c.txt"
edition_open c.txt
text_click 2 8
xdotool type --delay 30 'X'
run_command "VARSET ZPATH.MACROS $(winpath "$work")"
wait_for 10 test -z "$(field_text)" || fail "VARSET did not run: '$(field_text)'"

# The macro runs until stopped: the program's processor time keeps growing.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$EDITION_PID/stat"; }
run_command spin
start=$(cpu_ticks)
spinning() { (( $(cpu_ticks) > start + 200 )); }
wait_for 60 spinning || fail "the macro did not run"
xdotool key Escape
says_stopped() { [[ $(box_text) == *"stopped by ESC"* ]]; }
wait_for 20 says_stopped || fail "no message of the stop: '$(box_text)'"
box_ack "Macro spin stopped by ESC at line 4 of SPIN.C."
wait_for 10 test -z "$(field_text)" || fail "the command field kept: '$(field_text)'"

# Ctrl+Break stops it as well.
start=$(cpu_ticks)
run_command spin
wait_for 60 spinning || fail "the macro did not run again"
xdotool key ctrl+Break
says_broken() { [[ $(box_text) == *"stopped by Ctrl+Break"* ]]; }
wait_for 20 says_broken || fail "no message of the stop by Ctrl+Break: '$(box_text)'"
box_ack "Macro spin stopped by Ctrl+Break at line 4 of SPIN.C."
wait_for 10 test -z "$(field_text)" || fail "the command field kept: '$(field_text)'"

# Closing the window while the macro runs stops it first, then asks about the change.
start=$(cpu_ticks)
run_command spin
wait_for 60 spinning || fail "the macro did not run again"
window_close
box_says "File modified, save changes?"
read -r l t r b < <(drive rect '#32770' 6 | tr -d '\r') || fail "no Yes button: $(box_text)"
xdotool mousemove $(( (l + r) / 2 )) $(( (t + b) / 2 )) click 1
ended() { pid_gone "$EDITION_PID" || { box_shown && box_key Return; false; }; }
wait_for 30 ended || fail "the program did not end after Yes: $(box_text)"
file_check "$data/c.txt" 'Xone\r\ntwo\r\n' "the edit's change was lost"
echo "macro_esc e2e: 1 passed, 0 failed"
