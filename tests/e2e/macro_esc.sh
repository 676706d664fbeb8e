#!/usr/bin/env bash
# In both editions a macro that loops without end is stopped by ESC or Ctrl+Break, with a message
# naming the key, the macro and the line it stopped at, also when keys were typed into the command
# field while it ran (with or without the 3270 Enter): the message then says they were left out,
# and the program goes on. A close while it runs, after typing, stops it and asks about the unsaved
# change; No leaves the file as it is on disk (the keys typed never answer the question).
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

work=$E2E_TMP/work
mkdir -p "$work"
printf 'void main(void) {\n  int n;\n  n = 0;\n  while (n >= 0) { n = n + 1; n = n - 1; }\n}\n' >"$work/SPIN.C"

# Each edition's ways: its start on c.txt with the caret on the first letter of the first line, a
# command entered, a click on the command field, and the stop message as its pop-up words it (the
# PopupMsg dialog shows the id after the text, TobelEdition's box before it).
kalver_start() { edition_open c.txt; text_click 2 8; }
tobel_start() {
  TE_TITLE='c[.]txt' te_start "$(winpath "$data/c.txt")"
  click_cell 3 8
  wait_for 10 caret_at "3,8" || fail "a click on the first line left the caret at $(caret_cell)"
}
kalver_command() { run_command "$1"; }
tobel_command() { enter_command "$1"; }
kalver_field_click() {
  local l t r b
  read -r l t r b < <(drive rect VynMain 1022 | tr -d '\r') || fail "command field not found"
  xdotool mousemove $(( (l + r) / 2 )) $(( (t + b) / 2 )) click 1
}
tobel_field_click() { click_cell 1 15; }
kalver_stop_says() { box_says "$1"; }
tobel_stop_says() { box_says "ID: MACRO10 $1"; }

cpu_ticks() { awk '{print $14 + $15}' "/proc/$EDITION_PID/stat"; }
spinning() { (( $(cpu_ticks) > start + 200 )); }
# spin_then_type [TEXT [KEY]]: starts the macro and waits until it runs (the processor time of the
# program keeps growing); then, when given, clicks the command field and types the text and the
# key named.
spin_then_type() {
  start=$(cpu_ticks)
  "${edition}_command" spin
  wait_for 60 spinning || fail "$edition: the macro did not run"
  [[ -z ${1:-}${2:-} ]] && return 0
  "${edition}_field_click"
  [[ -n ${1:-} ]] && xdotool type --delay 30 "$1"
  [[ -n ${2:-} ]] && xdotool key "$2"
  return 0
}

passed=0
for edition in kalver tobel; do
  rm -rf "$E2E_TMP/options"
  options_dir_make
  printf 'PATHMACROS %s\r\n' "$(winpath "$work")" > "$opt/vynoptions.misc.txt"
  export VYNTEZELLRW=$VYNKEZELLRW
  data_dir_make
  printf 'one\r\ntwo\r\n' > "$data/c.txt"
  "${edition}_start"
  xdotool type --delay 30 'X'

  # Typed text (none, with or without the 3270 Enter), then the stop key.
  while IFS='|' read -r typed enter stop by; do
    spin_then_type "$typed" "$enter"
    xdotool key "$stop"
    says_stopped() { [[ $(box_text) == *"stopped by $by"* ]]; }
    wait_for 20 says_stopped || fail "$edition: '$typed' then $stop did not stop the macro: '$(box_text)'"
    says="Macro spin stopped by $by at line 4 of SPIN.C."
    if [[ -n $typed$enter ]]; then
      says+=" The keys typed while it ran were left out."
    elif [[ $(box_text) == *"left out"* ]]; then
      fail "$edition: keys left out by a run nothing was typed in: $(box_text)"
    fi
    "${edition}_stop_says" "$says"
    box_press Return
    passed=$((passed + 1))
  done <<'CASES'
||Escape|ESC
||ctrl+Break|Ctrl+Break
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
  wait_for 30 pid_gone "$EDITION_PID" || fail "$edition: the program did not end after No: $(box_text)"
  file_check "$data/c.txt" 'one\r\ntwo\r\n' "$edition: after No the file changed"
  passed=$((passed + 1))
done
echo "macro_esc e2e: $passed passed, 0 failed"
