#!/usr/bin/env bash
# TobelEdition's keys and line-command blocks in its edit panel: Shift+Down from a prefix field
# selects whole lines and STOUPPER upper-cases them; CC/CC/A copies a block and MM/MM/B moves one;
# labels typed into two prefix fields bound a CHANGE; a D inside a pending CC..CC block is refused
# with the conflict message naming both; SAVE writes what all of it makes of the file.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

te_lines_start blocks.txt
passed=0

# The panel: the command row 1 (its field from column 15), the edit rows from row 2: Top of Data,
# then line n on row n + 2; the prefix area is 7 columns wide.
field="1,15"
wait_for 20 caret_at "$field" || fail "caret at $(caret_cell), not on the command field $field"

# home_command TEXT: as enter_command, reaching the command field with Home rather than a click,
# which leaves the selection as it is.
home_command() {
  xdotool key Home
  wait_for 10 caret_at "$field" || fail "Home left the caret at $(caret_cell)"
  xdotool type --delay 30 "$1"
  xdotool key Control_R
}
# prefix LINE TEXT: the text typed into the prefix field of the line.
prefix() {
  local row=$(($1 + 2))
  click_cell "$row" 1
  wait_for 10 caret_at "$row,1" || fail "a click on the prefix of row $row left the caret at $(caret_cell)"
  xdotool type --delay 30 "$2"
}

# Shift+Down twice from the prefix of line 2: lines 2 and 3 (the line reached is not taken).
click_cell 4 1
wait_for 10 caret_at "4,1" || fail "a click on the prefix of line 2 left the caret at $(caret_cell)"
xdotool key shift+Down shift+Down
wait_for 10 caret_at "6,1" || fail "two Shift+Down left the caret at $(caret_cell), not on line 4"
# A look at the selection, when asked for.
[[ -n ${TOBEL_SHOT:-} ]] && { sleep 1; import -window "$E2E_WID" "$TOBEL_SHOT" 2>/dev/null; }
home_command "STOUPPER"
passed=$((passed + 1))

# CC on lines 5 and 6, A on line 8: the block after line 8. Then MM on lines 1 and 2, B on line 12.
prefix 5 cc
prefix 6 cc
prefix 8 a
xdotool key Control_R
prefix 1 mm
prefix 2 mm
prefix 12 b
xdotool key Control_R
passed=$((passed + 1))

# Labels .A on line 3 and .B on line 5, and a CHANGE between them.
prefix 3 .a
prefix 5 .b
enter_command "CHANGE gamma GAMMA ALL .A .B"
passed=$((passed + 1))

# CC on lines 1 and 3 wait for a destination; a D on line 2 is refused, naming both lines.
prefix 1 cc
prefix 3 cc
xdotool key Control_R
prefix 2 d
xdotool key Control_R
box_says "Line command conflict: D on line 2 CC on line 1"
box_press Return
enter_command "RESET"
passed=$((passed + 1))

before=$(stat -c %Y "$file")
sleep 1
enter_command "SAVE"
saved() { [[ $(stat -c %Y "$file") != "$before" ]]; }
wait_for 20 saved || fail "SAVE did not write $file"
import -window "$E2E_WID" "$E2E_TMP/saved.png" 2>/dev/null || fail "no screenshot after SAVE"
[[ -n ${TOBEL_SAVED_SHOT:-} ]] && cp "$E2E_TMP/saved.png" "$TOBEL_SAVED_SHOT"
# Line 3 and line 2 upper-cased, 5 and 6 copied after 8, 1 and 2 moved before 10, the lines from
# .A to .B (the first copy of 5 and 6, and 7) with GAMMA.
expected=$E2E_TMP/expected.txt
{
  echo "LINE 03 ALPHA BETA GAMMA"
  echo "line 04 alpha beta gamma"
  echo "line 05 alpha beta GAMMA"
  echo "line 06 alpha beta GAMMA"
  echo "line 07 alpha beta GAMMA"
  echo "line 08 alpha beta gamma"
  echo "line 05 alpha beta gamma"
  echo "line 06 alpha beta gamma"
  echo "line 09 alpha beta gamma"
  echo "line 01 alpha beta gamma"
  echo "LINE 02 ALPHA BETA GAMMA"
  echo "line 10 alpha beta gamma"
} > "$expected"
cmp -s "$file" "$expected" ||
  fail "the saved file differs: $(diff "$expected" "$file" | head -20 | tr '\n' '|')"
passed=$((passed + 1))

drive close VYN || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "tobel_select e2e: $passed passed, 0 failed"
