#!/usr/bin/env bash
# TobelEdition's display font chosen in its window: FONTLIST DISPLAY lists the fixed-pitch faces,
# S beside the first opens FONT, a size typed there and ENTER make the panel's cells those of the
# new font at once; the font is kept in the Misc options and is the panel's at the next start.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

[[ -f $VYN_BUILD_DIR/install/TobelEdition/Dialogs/vyndialog.fontlist.txt ]] ||
  fail "TobelEdition's font dialogs are not in its install tree"
options_dir_make
export VYNTEZELLRW=$(winpath "$opt")
te_start
wait_for 20 caret_at "1,15" || fail "caret at $(caret_cell), not on the command field"
passed=0

xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
xdotool type --delay 30 "FONTLIST DISPLAY"
xdotool key Return
wait_for 20 title_is "DISPLAY Font" || fail "FONTLIST did not show: title '$(xdotool getwindowname "$E2E_WID")'"
# The first face: the list's first entry stands on row 7 (current font, Cancel, heading, rule).
click_cell 7 2
wait_for 10 caret_at "7,2" || fail "caret at $(caret_cell), not beside the first face"
xdotool type --delay 30 "s"
xdotool key Return
wait_for 20 title_is "Font for DISPLAY" || fail "S did not open FONT: title '$(xdotool getwindowname "$E2E_WID")'"
passed=$((passed + 1))

# The size field (the first after the command field) gets 14.
xdotool key Tab
xdotool key --repeat 8 --delay 5 Delete
xdotool type --delay 30 "14"
xdotool key Return
box_ack "For best results after font change"
wait_for 20 title_is "DISPLAY Font" || fail "FONT's ENTER did not go back: title '$(xdotool getwindowname "$E2E_WID")'"
wait_for 10 test -f "$opt/vynoptions.misc.txt" || fail "no Misc options written"
spec=$(tr -d '\r' < "$opt/vynoptions.misc.txt" | sed -n 's/^FONTDISPLAY //p')
[[ $spec == *,14,Normal,DEFAULT ]] || fail "FONTDISPLAY is '$spec', not the font chosen"
face=${spec%%,*}
# In force at once: the caret on the command field stands where cells of the new font put it.
font_cell "$face" 14
lh=$((ch + gap))
wait_for 10 caret_at "1,15" || fail "caret at pixel $(tdrive caret | tr -d '\r'), not on column 15 of $face 14 ($cw x $ch)"
import -window "$E2E_WID" "$E2E_TMP/font.png" 2>/dev/null || fail "no screenshot of the window"
[[ -n ${TOBEL_SHOT:-} ]] && cp "$E2E_TMP/font.png" "$TOBEL_SHOT"
passed=$((passed + 1))

drive close VYN || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
grep -qx "FONTDISPLAY $spec" < <(tr -d '\r' < "$opt/vynoptions.misc.txt") || fail "the font was not kept at the end"

# The next start draws the panel in it.
te_start
font_cell "$face" 14
lh=$((ch + gap))
wait_for 20 caret_at "1,15" || fail "after a restart the caret is at pixel $(tdrive caret | tr -d '\r'), not in cells of $face 14"
drive close VYN || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
passed=$((passed + 1))
echo "tobel_font e2e: $passed passed, 0 failed"
