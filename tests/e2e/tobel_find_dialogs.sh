#!/usr/bin/env bash
# TobelEdition's Find and Change dialogs and the edit's help, as a user reaches them: with no edit
# DIALOG FIND and DIALOG CHANGE refuse with their ids; in an edit of an ASCII-IBMPC file (its
# profile says so) a typed "XéY" is kept in the file's code (58 82 59); DIALOG FIND finds the text
# typed into its field in the edit beneath, DIALOG CHANGE changes the next hit there; F1 shows the
# edit's help and ENTER goes back; SAVE writes what the dialogs did.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

options_dir_make
printf 'MsgID=FIND70  Action=ShowShortMsg\r\nMsgID=FILE90  Action=ShowShortMsg\r\n' > "$opt/VynOptions.Messages.txt"
printf 'CharsetFile=ASCII-IBMPC\r\n' > "$opt/VynFileProf.IBM.txt"
export VYNTEZELLRW; VYNTEZELLRW=$(winpath "$opt")
data_dir_make
file=$data/pc.ibm
printf 'abc\r\nfind me here\r\nchange this word\r\n' > "$file"
te_start
field="1,15"
wait_for 20 caret_at "$field" || fail "caret at $(caret_cell), not on the command field $field"
passed=0
title_has() { [[ $(xdotool getwindowname "$E2E_WID") == *"$1"* ]]; }
shot() { [[ -n ${TOBEL_SHOT_DIR:-} ]] && { sleep 1; import -window "$E2E_WID" "$TOBEL_SHOT_DIR/$1.png"; }; true; }
# command TEXT: typed into the command field, entered with Return (the 3270 Enter).
command() {
  xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
  xdotool type --delay 30 "$1"
  xdotool key Return
}

# dialog_find_field NAME TITLE: DIALOG NAME from the command field; once its title shows, Tab
# reaches its Find field (dialog row 1, after the label).
dialog_find_field() {
  enter_command "DIALOG $1"
  wait_for 20 title_has "$2" || fail "the $2 dialog did not show: title '$(xdotool getwindowname "$E2E_WID")'"
  xdotool key Tab
  wait_for 10 caret_at "2,15" || fail "Tab left the caret at $(caret_cell), not on the $2 dialog's Find field"
}

# No edit: both dialogs refuse, saying why.
command "DIALOG FIND"
box_says "ID: DLGFIND5 No task active, can not launch FIND dialog"
box_press Return
command "DIALOG CHANGE"
box_says "ID: DLGCHANGE5 No task active, can not launch CHANGE dialog"
box_press Return
passed=$((passed + 1))

# The file in an edit: line n on row n + 2, the data from column 8. XéY typed over "abc".
command "EDIT $(winpath "$file")"
wait_for 20 title_has "pc.ibm" || fail "the edit did not open: title '$(xdotool getwindowname "$E2E_WID")'"
click_cell 3 8
wait_for 10 caret_at "3,8" || fail "a click on line 1 left the caret at $(caret_cell)"
xdotool type --delay 80 'XéY'
wait_for 10 caret_at "3,11" || fail "typing left the caret at $(caret_cell), not on 3,11"
passed=$((passed + 1))

# DIALOG FIND: Tab reaches its Find field; the 3270 Enter finds "here" in line 2 (data column 9).
dialog_find_field FIND Find
xdotool type --delay 30 "here"
shot find
xdotool key Control_R
wait_for 10 caret_at "4,16" || fail "the Find dialog's search left the caret at $(caret_cell), not on the hit 4,16"
wait_for 10 title_has "pc.ibm" || fail "the edit did not come back: title '$(xdotool getwindowname "$E2E_WID")'"
passed=$((passed + 1))

# DIALOG CHANGE: its Find field shows the last search; "word" typed over it, "WORD" into Change to.
dialog_find_field CHANGE Change
xdotool type --delay 30 "word"
xdotool key Tab
wait_for 10 caret_at "3,15" || fail "Tab left the caret at $(caret_cell), not on the Change to field"
xdotool type --delay 30 "WORD"
shot change
xdotool key Control_R
wait_for 10 title_has "pc.ibm" || fail "the edit did not come back: title '$(xdotool getwindowname "$E2E_WID")'"
passed=$((passed + 1))

# F1 on a line of the edit shows the edit's help; ENTER on it goes back to the edit.
click_cell 4 8
wait_for 10 caret_at "4,8" || fail "a click on line 2 left the caret at $(caret_cell)"
xdotool key F1
wait_for 20 title_has "Edit Help" || fail "F1 showed no edit help: title '$(xdotool getwindowname "$E2E_WID")'"
shot help
xdotool key Control_R
wait_for 10 title_has "pc.ibm" || fail "the edit did not come back from its help"
passed=$((passed + 1))

te_save
file_check "$file" 'X\x82Y\r\nfind me here\r\nchange this WORD\r\n' "the saved file"
passed=$((passed + 1))

drive close VYN || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "tobel_find_dialogs e2e: $passed passed, 0 failed"
