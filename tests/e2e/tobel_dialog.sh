#!/usr/bin/env bash
# TobelEdition shows a dialog opened by DIALOG inside its window: Tab reaches its field, ENTER with
# an empty field is refused by the commit (the dialog stays), a typed file type is committed and
# written to the options file by a click on its OK button, and the panel goes back to the one
# before.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

[[ -f $VYN_BUILD_DIR/install/TobelEdition/Dialogs/vyndialog.savedeletednew.txt ]] ||
  fail "TobelEdition's dialog definitions are not in its install tree"
# A dialog of every object type, found before the shipped ones along the dialog path; its list
# entries come from persistent variables.
options_dir_make "ZLAYLIST.0=25" $(for i in $(seq 1 25); do echo "ZLAYLIST.$i=entry$i"; done) "ZLISTLCMDSHOW=TRUE"
dlgs=$E2E_TMP/dialogs
mkdir -p "$dlgs"
cat > "$dlgs/vyndialog.dlgtest.txt" <<'DEF'
DIALOG { TITLE="Layout" }
OBJ { TYPE=STATIC ROW=1 COL=2 TEXT="Every kind of object" COLOR=14,1 }
OBJ { TYPE=INPUT_TEXT ROW=2 COL=2 WIDTH=20 LABEL="Name:  " VAR=&Name }
OBJ { TYPE=INPUT_TEXT ROW=3 COL=2 WIDTH=20 LABEL="Key:   " VAR=&ZLAYKEY PASSWORD=YES }
OBJ { TYPE=INPUT_NUMBER ROW=4 COL=2 WIDTH=4 LABEL="Count: " VAR=&Count RANGE=1,99 }
OBJ { TYPE=INPUT_CHOICE ROW=5 COL=2 LABEL="Mode:  " VAR=&Mode CHOICES="Edit,Browse,View" }
OBJ { TYPE=INPUT_BOOL ROW=6 COL=2 LABEL="Keep the copy" VAR=&Keep }
OBJ { TYPE=BUTTON ROW=7 COL=2 WIDTH=10 TEXT="OK" COMMAND=3270ENTER }
OBJ { TYPE=BUTTON ROW=7 COL=14 WIDTH=10 TEXT="Cancel" COMMAND=END }
OBJ { TYPE=LIST ROW=9 VAR=&ZLAYLIST POPUP="Edit,Delete" TEXT="Files" }
DEF
printf 'PATHDIALOGS %s\r\n' "$(winpath "$dlgs")" > "$opt/vynoptions.misc.txt"
export VYNTEZELLRW=$(winpath "$opt")
te_start
field="1,15"
wait_for 20 caret_at "$field" || fail "caret at $(caret_cell), not on the command field $field"
types=$opt/vynoptions.savedeletedtypes.txt
passed=0

# DIALOG opens the dialog in the window: its title is the window's, the caret on the command field.
xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
xdotool type --delay 30 "DIALOG SAVEDELETEDNEW"
xdotool key Return
wait_for 20 title_is "Save Deleted File Type" || fail "the dialog did not show: title '$(xdotool getwindowname "$E2E_WID")'"
wait_for 10 caret_at "$field" || fail "the dialog left the caret at $(caret_cell)"
import -window "$E2E_WID" "$E2E_TMP/dialog.png" 2>/dev/null || fail "no screenshot of the dialog"
[[ -n ${TOBEL_SHOT:-} ]] && cp "$E2E_TMP/dialog.png" "$TOBEL_SHOT"
passed=$((passed + 1))

# ENTER with the field empty: the commit refuses it and shows the dialog again.
xdotool key Return
wait_for 10 box_shown || fail "an empty file type was not refused"
[[ $(box_text) == *"No file type specified, no action taken."* ]] || fail "refusal said: $(box_text)"
box_press Return
wait_for 10 title_is "Save Deleted File Type" || fail "the dialog did not stay after the refusal"
[[ -f $types ]] && fail "the refused commit wrote $types"
passed=$((passed + 1))

# Tab reaches the field (dialog row 1, right of its label); the typed type is committed by a click
# on the OK button (dialog row 3), whose command 3270ENTER commits like ENTER.
xdotool key Tab
wait_for 10 caret_at "2,14" || fail "Tab left the caret at $(caret_cell)"
xdotool type --delay 30 "ZYX"
click_cell 4 6
wait_for 20 test -f "$types" || fail "the commit wrote no $types"
grep -q 'ZYX' "$types" || fail "$types lacks the type: $(cat "$types")"
wait_for 10 eval '! title_is "Save Deleted File Type"' || fail "the dialog stayed after its commit"
passed=$((passed + 1))

# The dialog of every kind of object, laid out from its definition (the screenshot is looked at).
xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
xdotool type --delay 30 "DIALOG DLGTEST"
xdotool key Return
wait_for 20 title_is "Layout" || fail "the layout dialog did not show: title '$(xdotool getwindowname "$E2E_WID")'"
wait_for 10 caret_at "$field" || fail "the layout dialog left the caret at $(caret_cell)"
import -window "$E2E_WID" "$E2E_TMP/layout.png" 2>/dev/null || fail "no screenshot of the layout"
[[ -n ${TOBEL_LAYOUT_SHOT:-} ]] && cp "$E2E_TMP/layout.png" "$TOBEL_LAYOUT_SHOT"
passed=$((passed + 1))

drive close VYN || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "tobel_dialog e2e: $passed passed, 0 failed"
