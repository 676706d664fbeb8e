#!/usr/bin/env bash
# DATALINE in TobelEdition's window: the command typed into the command field, the cursor put on a
# line of the file and the 3270 Enter key (right Ctrl) pressed: the new line, quotes and all, goes
# after the cursor line; a DATALINE without text inserts nothing; SAVE writes the file so.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

options_dir_make
printf 'MsgID=FILE90  Action=ShowShortMsg\r\nMsgID=TASK45  Action=ShowShortMsg\r\n' > "$opt/VynOptions.Messages.txt"
export VYNTEZELLRW=$(winpath "$opt")
data_dir_make
file=$data/dl.txt
printf 'one\ntwo\nthree\n' > "$file"

TE_TITLE='dl[.]txt' te_start "$(winpath "$file")"
passed=0
# The command field from column 15 of row 1; Top of Data on row 2, line n on row n + 2, the data
# from column 8.
field="1,15"
wait_for 20 caret_at "$field" || fail "caret at $(caret_cell), not on the command field $field"

# command_on_line TEXT ROW: TEXT typed into the command field, the cursor put on the row's data,
# then the 3270 Enter key.
command_on_line() {
  click_cell 1 15
  wait_for 10 caret_at "$field" || fail "a click on the command field left the caret at $(caret_cell)"
  xdotool type --delay 30 "$1"
  click_cell "$2" 9
  wait_for 10 caret_at "$2,9" || fail "a click on row $2 left the caret at $(caret_cell)"
  xdotool key Control_R
}

# The text goes after line 1 with its quotes, the cursor onto its line command field.
command_on_line "DATALINE 'after one'" 3
wait_for 10 caret_at "4,1" || fail "DATALINE left the caret at $(caret_cell), not on the new line 4,1"
passed=$((passed + 1))

# Without text: nothing inserted, the message said on the message row.
command_on_line "DATALINE" 6
import -window "$E2E_WID" "$E2E_TMP/dataline.png" 2>/dev/null || fail "no screenshot after DATALINE"
[[ -n ${TOBEL_SHOT:-} ]] && cp "$E2E_TMP/dataline.png" "$TOBEL_SHOT"

before=$(stat -c %Y "$file")
sleep 1
click_cell 1 15
xdotool type --delay 30 "SAVE"
xdotool key Control_R
saved() { [[ $(stat -c %Y "$file") != "$before" ]]; }
wait_for 20 saved || fail "SAVE did not write $file"
printf "one\n'after one'\ntwo\nthree\n" > "$E2E_TMP/expected.txt"
cmp -s "$file" "$E2E_TMP/expected.txt" ||
  fail "the saved file differs: $(diff "$E2E_TMP/expected.txt" "$file" | tr '\n' '|')"
passed=$((passed + 1))

drive close VYN || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "tobel_dataline e2e: $passed passed, 0 failed"
