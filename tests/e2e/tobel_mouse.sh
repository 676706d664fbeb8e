#!/usr/bin/env bash
# The mouse in TobelEdition's edit panel: a drag with the left button from the start of line 2 to
# the start of line 4 selects lines 2 and 3, and CUT removes exactly them; a double click on a word
# selects it, and CUT takes the word; a drag over part of a line followed by a click on another
# line leaves nothing selected, so CUT has nothing to cut; SAVE writes what all of it makes.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

te_lines_start mouse.txt
passed=0

# The panel: the command row 1 (its field from column 15), the edit rows from row 2: Top of Data,
# then line n on row n + 2; the prefix area is 7 columns wide, the data from column 8.
field="1,15"
wait_for 20 caret_at "$field" || fail "caret at $(caret_cell), not on the command field $field"
cell_x() { echo $((ox + ($1 - 1) * cw + cw / 2 + 2)); }
cell_y() { echo $((oy + ($1 - 1) * lh + gap + ch / 2)); }
# drag ROW1 COL1 ROW2 COL2: the left button pressed on one cell, moved to the other, released.
drag() {
  xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
  xdotool mousemove "$(cell_x "$2")" "$(cell_y "$1")" mousedown 1
  wait_for 10 caret_at "$1,$2" || fail "the press left the caret at $(caret_cell), not on $1,$2"
  xdotool mousemove "$(cell_x "$4")" "$(cell_y "$3")"
  wait_for 10 caret_at "$3,$4" || fail "the drag left the caret at $(caret_cell), not on $3,$4"
  xdotool mouseup 1
}
shot() { [[ -n ${TOBEL_SHOT_DIR:-} ]] && { sleep 1; import -window "$E2E_WID" "$TOBEL_SHOT_DIR/$1.png"; }; true; }

# Lines 2 and 3 dragged over from the start of line 2 to the start of line 4, then cut.
drag 4 8 6 8
shot drag
enter_command "CUT"
passed=$((passed + 1))

# A double click on "beta" of line 1 (row 3, data columns 15 to 18) selects the word; CUT takes it.
xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
xdotool mousemove "$(cell_x 23)" "$(cell_y 3)" click --repeat 2 --delay 80 1
shot dblclick
enter_command "CUT"
passed=$((passed + 1))

# Part of line 5 (row 5 now, after the cut) dragged over, then a click on line 8 (row 8): nothing
# is selected any more, and CUT from the command field (reached with Home) says so.
drag 5 10 5 20
click_cell 8 12
wait_for 10 caret_at "8,12" || fail "the click left the caret at $(caret_cell), not on 8,12"
shot click
xdotool key Home
wait_for 10 caret_at "$field" || fail "Home left the caret at $(caret_cell)"
xdotool type --delay 30 "CUT"
xdotool key Control_R
box_says "ID: EPCMD35 No selection"
box_press Return
passed=$((passed + 1))

te_save
expected=$E2E_TMP/expected.txt
{
  echo "line 01 alpha  gamma"
  for i in $(seq 4 10); do printf 'line %02d alpha beta gamma\n' "$i"; done
} > "$expected"
cmp -s "$file" "$expected" ||
  fail "the saved file differs: $(diff "$expected" "$file" | head -20 | tr '\n' '|')"
passed=$((passed + 1))

drive close VYN || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "tobel_mouse e2e: $passed passed, 0 failed"
