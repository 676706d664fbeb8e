#!/usr/bin/env bash
# TobelEdition's General Options dialog on the panel: mouse-wheel rows of "x" are refused by the
# field's name, the dialog staying with the text as typed and no option written; a number is
# taken and lands in the General options file.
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

drive close VYN || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "tobel_general_options e2e: $passed passed, 0 failed"
