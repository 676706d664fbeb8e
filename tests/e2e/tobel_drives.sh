#!/usr/bin/env bash
# TobelEdition's drive list: DIALOG DRIVELIST lists A: and B:, then the machine's drives; a line
# command other than S typed beside a drive is refused by name and the list stays; S beside C:
# and Enter start a File List of its root, which the title names.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

options_dir_make
export VYNTEZELLRW=$(winpath "$opt")
passed=0

te_start
wait_for 20 caret_at "1,15" || fail "caret at $(caret_cell), not on the command field"
enter_command "DIALOG DRIVELIST"
wait_for 20 title_is "Drive List" || fail "the drive list did not show: title '$(main_title)'"
shot() { import -window "$E2E_WID" "$E2E_TMP/drives.png" 2>/dev/null; }
wait_for 10 shot || fail "no screenshot of the list"
[[ -n ${TOBEL_SHOT:-} ]] && cp "$E2E_TMP/drives.png" "$TOBEL_SHOT"

# The list's rows start on panel row 5 (the dialog's rows start on row 2, the list on its row 3
# after its separator): A: (5), B: (6), C: (7).
# The list's fields may come a moment after its title on a busy machine: the click is made again
# until the caret is in the field, seconds apart so that two clicks are never a double click
# (which would apply the row's operation).
click_into() {
  local i
  for i in 1 2 3 4 5; do
    click_cell "$1" "$2"
    wait_for 2 caret_at "$1,$2" && return 0
  done
  return 1
}
click_into 7 2 || fail "a click on the line-command field left the caret at $(caret_cell)"
xdotool type d
xdotool key Return
box_says "'D' line command not supported in this list"
box_press Return
wait_for 20 title_is "Drive List" || fail "the list is not shown again after the refusal: '$(main_title)'"
passed=$((passed + 1))

click_into 7 2 || fail "a click on the line-command field left the caret at $(caret_cell)"
xdotool type s
xdotool key Return
listed() { [[ $(main_title) == *'C:\'* ]]; }
wait_for 30 listed || fail "no File List of C:\\ : title '$(main_title)'"
passed=$((passed + 1))

drive close VYN || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "tobel_drives e2e: $passed passed, 0 failed"
