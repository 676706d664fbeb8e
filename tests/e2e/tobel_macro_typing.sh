#!/usr/bin/env bash
# In TobelEdition as in KalverEdition, keys typed into the command field while a macro loops without
# end never disable the keys that stop it: ESC or Ctrl+Break stops it with a message that says the
# keys typed were left out. A close after typing still asks about the unsaved change, and No
# leaves the file as it is on disk (the keys typed never answer the question).
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

options_dir_make
work=$E2E_TMP/work
mkdir -p "$work"
printf 'void main(void){int i; i=0; while (1) { i = i + 1; }}\n' >"$work/SPIN.C"
printf 'PATHMACROS %s\r\n' "$(winpath "$work")" > "$opt/vynoptions.misc.txt"
export VYNTEZELLRW; VYNTEZELLRW=$(winpath "$opt")
data_dir_make
printf 'one\r\ntwo\r\n' > "$data/c.txt"
TE_TITLE='c[.]txt' te_start "$(winpath "$data/c.txt")"
# Row 3 is the first line, its data from column 8: an X over its first letter.
click_cell 3 8
wait_for 10 caret_at "3,8" || fail "a click on the first line left the caret at $(caret_cell)"
xdotool type --delay 30 'X'

cpu_ticks() { awk '{print $14 + $15}' "/proc/$EDITION_PID/stat"; }
spinning() { (( $(cpu_ticks) > start + 200 )); }
# spin_then_type TEXT [KEY]: starts the macro, waits until it runs, clicks the command field and
# types the text, then the key named.
spin_then_type() {
  start=$(cpu_ticks)
  enter_command spin
  wait_for 60 spinning || fail "the macro did not run"
  click_cell 1 15
  xdotool type --delay 30 "$1"
  [[ -n ${2:-} ]] && xdotool key "$2"
  return 0
}
passed=0

# Typed text, with or without the 3270 Enter, then the stop key. The message is a pop-up with its
# id; Enter answers it.
while IFS='|' read -r typed enter stop by; do
  spin_then_type "$typed" "$enter"
  xdotool key "$stop"
  says_stopped() { [[ $(box_text) == *"stopped by $by"* ]]; }
  wait_for 20 says_stopped || fail "'$typed' then $stop did not stop the macro: '$(box_text)'"
  box_says "ID: MACRO10 Macro spin stopped by $by at line 1 of SPIN.C. The keys typed while it ran were left out."
  box_press Return
  passed=$((passed + 1))
done <<'CASES'
FIND two||Escape|ESC
FIND two|Control_R|Escape|ESC
TOP||ctrl+Break|Ctrl+Break
CASES

# Typed text holding the letters of the question's answers, then a close (the window manager's,
# which Alt+F4 asks for on this display): the question comes; No.
spin_then_type "no YES nonsense"
window_close
box_says "File modified, save changes?"
box_click 7  # No
wait_for 30 pid_gone "$EDITION_PID" || fail "the program did not end after No: $(box_text)"
file_check "$data/c.txt" 'one\r\ntwo\r\n' "after No the file changed"
passed=$((passed + 1))
echo "tobel_macro_typing e2e: $passed passed, 0 failed"
