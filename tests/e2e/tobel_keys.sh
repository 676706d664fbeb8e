#!/usr/bin/env bash
# TobelEdition's function-key dialog in its window: Ctrl+F5 given a command in DIALOG PFKEYSCTRL,
# ENTER writes it into the PFKeys options file, and pressing Ctrl+F5 runs it, in this run and in
# the next one.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

[[ -f $VYN_BUILD_DIR/install/TobelEdition/Dialogs/vyndialog.pfkeysctrl.txt ]] ||
  fail "TobelEdition's key dialogs are not in its install tree"
options_dir_make
export VYNTEZELLRW=$(winpath "$opt")
keys=$opt/vynoptions.pfkeys.txt
passed=0

te_start
field="1,15"
wait_for 20 caret_at "$field" || fail "caret at $(caret_cell), not on the command field $field"

# The dialog: a label and a mapping field for each of Ctrl+F1 to Ctrl+F12, one key to a row.
enter_command "DIALOG PFKEYSCTRL"
wait_for 20 title_is "Function Keys Ctrl+F1..F12" || fail "the dialog did not show: title '$(main_title)'"
import -window "$E2E_WID" "$E2E_TMP/pfkeys.png" 2>/dev/null || fail "no screenshot of the dialog"
[[ -n ${TOBEL_SHOT:-} ]] && cp "$E2E_TMP/pfkeys.png" "$TOBEL_SHOT"
passed=$((passed + 1))

# Ctrl+F5's mapping field: dialog row 6 (panel row 7), column 27, reached with the mouse; ENTER
# commits, the file holds the key and the panel before comes back.
click_cell 7 27
wait_for 10 caret_at "7,27" || fail "the click left the caret at $(caret_cell), not on Ctrl+F5's field"
xdotool type --delay 30 "SETNAME FKEYED"
xdotool key Return
wait_for 20 test -f "$keys" || fail "ENTER wrote no $keys"
# The file may be written still when it first shows.
has_line() { tr -d '\r' <"$2" | grep -qx "$1"; }
wait_for 10 has_line "ZPF29.MAP SETNAME FKEYED" "$keys" || fail "$keys lacks Ctrl+F5's mapping: $(cat "$keys")"
# The panel before has the caret on its command field again.
wait_for 10 caret_at "$field" || fail "the caret stayed at $(caret_cell) after ENTER: the dialog stayed"
passed=$((passed + 1))

# The key pressed in the window runs the command: the session name leads the caption.
named() { [[ $(main_title) == *FKEYED* ]]; }
key_runs() {  # key_runs WHEN
  xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
  xdotool key ctrl+F5
  wait_for 20 named || fail "Ctrl+F5 did not run its mapping $1: title '$(main_title)'"
  passed=$((passed + 1))
}
te_close() {
  drive close VYN || fail "could not post WM_CLOSE"
  wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
}
key_runs "after ENTER"
te_close

# The next run reads the mapping from the file.
te_start
wait_for 20 caret_at "$field" || fail "caret at $(caret_cell) after the restart"
named && fail "the session name came back without the key: '$(main_title)'"
key_runs "after the restart"
te_close
echo "tobel_keys e2e: $passed passed, 0 failed"
