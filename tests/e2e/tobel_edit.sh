#!/usr/bin/env bash
# TobelEdition started with a file shows it in an edit panel; FIND moves the cursor to the hit,
# CHANGE ALL changes every line, the line commands D, CC/CC/A and I typed into the prefix fields
# run on the 3270 Enter key (right Ctrl), a line typed into the inserted line stays, UNDO takes
# back the last CHANGE, and SAVE writes what sed makes of the same edits.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

options_dir_make
# The CHANGE counts and "File saved" stand on the message row.
printf 'MsgID=FIND70  Action=ShowShortMsg\r\nMsgID=FILE90  Action=ShowShortMsg\r\n' > "$opt/VynOptions.Messages.txt"
export VYNTEZELLRW=$(winpath "$opt")
data_dir_make
file=$data/lines.txt
for i in $(seq 1 10); do printf 'line %02d alpha beta gamma\n' "$i"; done > "$file"

TE_TITLE='lines[.]txt' te_start "$(winpath "$file")"
passed=0

# The panel: the command row 1 (its field from column 15), the edit rows from row 2: Top of Data,
# then line n on row n + 2; the prefix area is 7 columns wide, the data from column 8.
shot() { import -window "$E2E_WID" "$E2E_TMP/edit.png" 2>/dev/null; }
wait_for 10 shot || fail "no screenshot of the edit panel"
[[ -n ${TOBEL_SHOT:-} ]] && cp "$E2E_TMP/edit.png" "$TOBEL_SHOT"
field="1,15"
wait_for 20 caret_at "$field" || fail "caret at $(caret_cell), not on the command field $field"

# prefix ROW TEXT: the line command typed into the prefix field of the row.
prefix() {
  click_cell "$1" 1
  wait_for 10 caret_at "$1,1" || fail "a click on the prefix of row $1 left the caret at $(caret_cell)"
  xdotool type --delay 30 "$2"
}

# FIND: the cursor goes to the hit, "beta" in line 1 (row 3, data column 15).
enter_command "FIND beta"
wait_for 10 caret_at "3,22" || fail "FIND left the caret at $(caret_cell), not on the hit 3,22"
passed=$((passed + 1))

# CHANGE ALL, then D on line 3, CC on lines 7 and 8 and A on line 9, entered at once.
enter_command "CHANGE alpha ALPHA ALL"
prefix 5 d
prefix 9 cc
prefix 10 cc
prefix 11 a
xdotool key Control_R
# I on line 5 (row 6 now): the new line after it takes the cursor and a typed text.
inserted() { [[ $(caret_cell) == "7,8" ]]; }
prefix 6 i
xdotool key Control_R
wait_for 10 inserted || fail "the I line command left the caret at $(caret_cell), not on the new line 7,8"
xdotool type --delay 30 "inserted line"
passed=$((passed + 1))

# A CHANGE taken back by UNDO, then SAVE.
enter_command "CHANGE gamma GAMMA ALL"
enter_command "UNDO"
before=$(stat -c %Y "$file")
sleep 1
enter_command "SAVE"
saved() { [[ $(stat -c %Y "$file") != "$before" ]]; }
wait_for 20 saved || fail "SAVE did not write $file"
# A look at the panel after the edits, when asked for (the repaint after the save settles first).
[[ -n ${TOBEL_SAVED_SHOT:-} ]] && { sleep 1; import -window "$E2E_WID" "$TOBEL_SAVED_SHOT" 2>/dev/null; }
import -window "$E2E_WID" "$E2E_TMP/saved.png" 2>/dev/null || fail "no screenshot after SAVE"
[[ -n ${TOBEL_SAVED_SHOT:-} ]] && cp "$E2E_TMP/saved.png" "$TOBEL_SAVED_SHOT"
orig=$E2E_TMP/orig.txt
for i in $(seq 1 10); do printf 'line %02d alpha beta gamma\n' "$i"; done > "$orig"
sed -n '7,8{s/alpha/ALPHA/g;p}' "$orig" > "$E2E_TMP/copied.txt"
sed -e 's/alpha/ALPHA/g' -e '3d' -e '5a\inserted line' -e "9r $E2E_TMP/copied.txt" "$orig" > "$E2E_TMP/expected.txt"
cmp -s "$file" "$E2E_TMP/expected.txt" ||
  fail "the saved file differs from sed's: $(diff "$E2E_TMP/expected.txt" "$file" | head -20 | tr '\n' '|')"
passed=$((passed + 1))

drive close VYN || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "tobel_edit e2e: $passed passed, 0 failed"
