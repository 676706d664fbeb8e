#!/usr/bin/env bash
# TobelEdition greets a user who starts it without a file with the primary option panel (its
# shipped text menu, the option buttons in the button colours, the panel's own title); an option
# typed or clicked runs its command (a menu, a dialog, EXIT); an '=x' jump reaches its menu or
# dialog from any panel, and a key that is no option says so; the Utilities panel's labels say what
# their options run.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

[[ -f $VYN_BUILD_DIR/install/TobelEdition/Menus/vynmenu.primeoptlegacy.txt ]] ||
  fail "TobelEdition's menus are not in its install tree"
options_dir_make
export VYNTEZELLRW=$(winpath "$opt")
export VYNPRINTRECORD=$(winpath "$E2E_TMP/printed.txt")
te_start
field="1,15"
passed=0
title_has() { [[ $(xdotool getwindowname "$E2E_WID") == *"$1"* ]]; }
# The colour of the middle of a cell, as #RRGGBB.
cell_colour() {
  import -window root -depth 8 -crop "1x1+$((ox + ($2 - 1) * cw + cw / 2 + 2))+$((oy + ($1 - 1) * lh + gap + 1))" txt:- \
    2>/dev/null | tail -1 | grep -o '#[0-9A-F]\{6\}' | head -1
}
enter() {
  xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
  xdotool type --delay 30 "$1"
  xdotool key Return
}

# The primary option panel: its title, the caret on the command field, the options as buttons from
# row 3 (the message row is at the bottom), one per row, in the button colours.
wait_for 20 title_has "Primary Option Panel" || fail "no primary option panel: title '$(xdotool getwindowname "$E2E_WID")'"
[[ $(xdotool getwindowname "$E2E_WID") == " Vyn TobelEdition "* ]] || fail "title '$(xdotool getwindowname "$E2E_WID")'"
wait_for 10 caret_at "$field" || fail "caret at $(caret_cell), not on the command field $field"
buttons() { [[ $(cell_colour 3 3) == "#C0C0C0" && $(cell_colour 11 3) == "#C0C0C0" && $(cell_colour 12 3) != "#C0C0C0" ]]; }
wait_for 10 buttons || fail "the options are not drawn as buttons: $(cell_colour 3 3) $(cell_colour 11 3) $(cell_colour 12 3)"
import -window "$E2E_WID" "$E2E_TMP/prime.png" 2>/dev/null || fail "no screenshot of the primary option panel"
[[ -n ${TOBEL_SHOT:-} ]] && cp "$E2E_TMP/prime.png" "$TOBEL_SHOT"
passed=$((passed + 1))

# An option typed in lower case opens its menu; there an option opens its dialog; END goes back
# through them to the primary option panel.
enter h
wait_for 10 title_has "Help" || fail "option h did not open the help menu: '$(xdotool getwindowname "$E2E_WID")'"
enter 1
wait_for 10 title_has "Quick Reference" || fail "help option 1 did not open its menu: '$(xdotool getwindowname "$E2E_WID")'"
enter END
wait_for 10 title_has " Help " || fail "END did not go back to the help menu: '$(xdotool getwindowname "$E2E_WID")'"
enter END
wait_for 10 title_has "Primary Option Panel" || fail "END did not go back to the primary option panel"
passed=$((passed + 1))

# Jumps: =7.1 opens the dialog test from the primary option panel; from it, =h.1 the quick
# reference; a key that is no option says so, and the panel stays.
enter "=7.1"
wait_for 10 title_has "Dialog Test" || fail "=7.1 did not open the dialog test: '$(xdotool getwindowname "$E2E_WID")'"
enter "=h.1"
wait_for 10 title_has "Quick Reference" || fail "=h.1 did not reach the quick reference: '$(xdotool getwindowname "$E2E_WID")'"
enter "=5"
box_ack "Jump to '5' is not supported."
wait_for 10 title_has "Quick Reference" || fail "the refused jump left '$(xdotool getwindowname "$E2E_WID")'"
enter "=0.k"
box_ack "Jump to '0.K' is not supported."
passed=$((passed + 1))

# END goes back through the panels the jumps opened to the primary option panel.
enter END
enter END
wait_for 10 title_has "Primary Option Panel" || fail "END did not go back to the primary option panel: '$(xdotool getwindowname "$E2E_WID")'"
passed=$((passed + 1))

# The Utilities panel (=3): printed as text, its labels say what their options run, naming no other
# option number; option 3 tells where copy and move are now, and the panel stays.
enter "=3"
wait_for 10 title_has "Utilities" || fail "=3 did not open the utilities: '$(xdotool getwindowname "$E2E_WID")'"
enter PRINT
screen=$opt/VynPrintScreen.txt
wait_for 20 grep -q 'Copy and move files: line commands C and M of a File List, item 4' "$screen" ||
  fail "the printed panel lacks option 3's label: $(cat "$screen" 2>/dev/null)"
grep -q 'Search files for a text: one path and one text in the list of item D' "$screen" ||
  fail "the printed panel lacks option C's label: $(cat "$screen")"
! grep -q '(option ' "$screen" || fail "a label names another option: $(grep '(option ' "$screen")"
enter 3
box_ack "The functions provided in Option 3.3 of legacy VYN are provided via Option 3.4 in this product."
wait_for 10 title_has "Utilities" || fail "option 3 left the utilities: '$(xdotool getwindowname "$E2E_WID")'"
enter END
wait_for 10 title_has "Primary Option Panel" || fail "END did not leave the utilities: '$(xdotool getwindowname "$E2E_WID")'"
passed=$((passed + 1))

# Back on the primary option panel a click on the button of option X (its ninth row) ends the
# program, which then writes its histories: the commands typed are in them.
click_cell 11 3
wait_for 30 pid_gone "$EDITION_PID" || fail "option X did not end the program"
grep -q '^=7.1' "$opt/VynPcmdHistory.txt" || fail "the jump is not in the command history: $(cat "$opt/VynPcmdHistory.txt" 2>/dev/null)"
passed=$((passed + 1))
echo "tobel_menu e2e: $passed passed, 0 failed"
