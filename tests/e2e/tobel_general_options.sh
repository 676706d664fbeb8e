#!/usr/bin/env bash
# TobelEdition's General Options dialog on the panel: mouse-wheel rows of "x" are refused by the
# field's name, the dialog staying with the text as typed and no option written; a number is
# taken and lands in the General options file; insert mode at start, ticked there, is what the next
# start types in.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

options_dir_make 'ZINSERT=FALSE' 'ZMOUSEWHEEL.VSCROLL=3'
export VYNTEZELLRW=$(winpath "$opt")
general=$opt/vynoptions.general.txt
has_line() { [[ -f $1 ]] && tr -d '\r' < "$1" | grep -qxF -- "$2"; }
passed=0

te_start
wait_for 20 caret_at "1,15" || fail "caret at $(caret_cell), not on the command field"
rm -f "$general"
enter_command "DIALOG GENOPT"
wait_for 20 title_is "General Options" || fail "DIALOG GENOPT showed no dialog: title '$(main_title)'"
# The rows field: dialog row 2, after its label.
field_enter 3 26 x
box_says "Field 'MouseWheelRows', invalid value 'x', must be integer number."
import -window root "$E2E_TMP/refused.png" 2>/dev/null
[[ -n ${TOBEL_SHOT:-} ]] && cp "$E2E_TMP/refused.png" "$TOBEL_SHOT"
box_press Return
wait_for 10 title_is "General Options" || fail "the dialog did not stay after the refusal: title '$(main_title)'"
wait_for 10 caret_at "3,26" || fail "the caret is not back on the refused field: $(caret_cell)"
[[ -e $general ]] && fail "a refused value wrote the General options: $(cat "$general")"
passed=$((passed + 1))

# A number typed over it is taken: the dialog goes and the file holds it.
xdotool type --delay 30 "5"
xdotool key Return
wait_for 20 has_line "$general" "MouseWheel.Vscroll 5" || fail "General options: $(tr -d '\r' < "$general" 2>/dev/null | head -3)"
title_is "General Options" && fail "the dialog stayed after a number was taken"
passed=$((passed + 1))

# Insert mode at start ticked (its box at dialog row 7, column 2) and the dialog entered: the
# setting is in the General options file ...
enter_command "DIALOG GENOPT"
wait_for 20 title_is "General Options" || fail "DIALOG GENOPT showed no dialog again: title '$(main_title)'"
click_cell 8 3
xdotool key Return
wait_for 20 has_line "$general" "InsertLaunch TRUE" || fail "General options: $(tr -d '\r' < "$general" 2>/dev/null | tail -6)"
drive close VYN || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"

# ... and the next start is in insert mode: an X typed before the first character of a line
# (row 3, the data from column 8) goes in front of it, overtyping nothing.
# "File saved" stands on the message row rather than in a box.
printf 'MsgID=FILE90  Action=ShowShortMsg\r\n' > "$opt/VynOptions.Messages.txt"
data_dir_make
file=$data/ins.txt
printf 'abc\r\n' > "$file"
TE_TITLE='ins[.]txt' te_start "$(winpath "$file")"
wait_for 20 caret_at "1,15" || fail "caret at $(caret_cell), not on the command field after the restart"
click_cell 3 8
wait_for 10 caret_at "3,8" || fail "a click on the line's first character left the caret at $(caret_cell)"
xdotool type --delay 30 "X"
te_save
[[ $(tr -d '\r' < "$file") == "Xabc" ]] || fail "after the restart X was not inserted: $(od -An -c "$file" | head -2)"
passed=$((passed + 1))

drive close VYN || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "tobel_general_options e2e: $passed passed, 0 failed"
