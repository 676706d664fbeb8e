#!/usr/bin/env bash
# TobelEdition's Editor Options sheet in its window: E beside a row opens the row's editor, whose
# ENTER writes the new value to vynoptions.editor.txt at once (a number, and the sticky edits only
# this edition keeps); after a restart the values are the ones in force, as a change of another row
# writes them back unchanged.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

options_dir_make
export VYNTEZELLRW=$(winpath "$opt")
editor=$opt/vynoptions.editor.txt
passed=0
field="1,15"
type_line() {
  xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
  xdotool type --delay 30 "$1"
  xdotool key Return
}
has_line() { tr -d '\r' < "$editor" | grep -qx "$1"; }
# edit_row N TITLE: E typed beside entry N of the sheet (N Tabs from the command field) and ENTER;
# waits for the editor titled TITLE.
edit_row() {
  wait_for 20 title_is "Editor Options" || fail "the sheet is not shown: title '$(main_title)'"
  wait_for 10 caret_at "$field" || fail "the sheet left the caret at $(caret_cell)"
  xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
  local i
  for ((i = 0; i < $1; i++)); do xdotool key Tab; done
  xdotool type --delay 30 "e"
  xdotool key Return
  wait_for 20 title_is "$2" || fail "E on entry $1 did not open '$2': title '$(main_title)'"
}
# number_enter VALUE: the value typed over the number editor's field (its first field) and ENTER.
number_enter() {
  xdotool key Tab
  xdotool type --delay 30 "$1"
  xdotool key Return
}

te_start
wait_for 20 caret_at "$field" || fail "caret at $(caret_cell), not on the command field $field"
type_line "EDITOPTIONS"
edit_row 11 "Number Property"
import -window "$E2E_WID" "$E2E_TMP/number.png" 2>/dev/null
[[ -n ${TOBEL_SHOT:-} ]] && cp "$E2E_TMP/number.png" "$TOBEL_SHOT"
number_enter 5
wait_for 20 has_line "LinePosAfterFind 5" || fail "LinePosAfterFind 5 was not written: $(cat "$editor" 2>/dev/null)"
passed=$((passed + 1))

# StickyEdits (entry 17): the check box of its editor clicked on (dialog row 2, column 2).
edit_row 17 "On/Off Property"
click_cell 3 3
xdotool key Return
wait_for 20 has_line "StickyEdits TRUE" || fail "StickyEdits TRUE was not written: $(cat "$editor")"
wait_for 20 title_is "Editor Options" || fail "the sheet did not come back: title '$(main_title)'"
import -window "$E2E_WID" "$E2E_TMP/sheet.png" 2>/dev/null
[[ -n ${TOBEL_SHEET_SHOT:-} ]] && cp "$E2E_TMP/sheet.png" "$TOBEL_SHEET_SHOT"
passed=$((passed + 1))

drive close VYN || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"

# The restart reads them: DefaultColShiftAmount (entry 10) changed to 3 writes the group again
# from the values in force, the two changed before among them.
te_start
wait_for 20 caret_at "$field" || fail "caret at $(caret_cell) after the restart"
type_line "EDITOPTIONS"
edit_row 10 "Number Property"
number_enter 3
wait_for 20 has_line "DefaultColShiftAmount 3" || fail "DefaultColShiftAmount 3 was not written: $(cat "$editor")"
has_line "LinePosAfterFind 5" || fail "after the restart LinePosAfterFind is not 5: $(cat "$editor")"
has_line "StickyEdits TRUE" || fail "after the restart StickyEdits is not TRUE: $(cat "$editor")"
passed=$((passed + 1))

drive close VYN || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "tobel_editoptions e2e: $passed passed, 0 failed"
