#!/usr/bin/env bash
# The window placing dialogs of the real window: a quick position puts the main window into the
# bottom right corner of the screen, WINDOWSAVE keeps that place under a name, another quick
# position moves it away, and the saved windows list brings it back and deletes the saved name;
# a quick size centres it, and the edit open below all of them still takes typing and SAVE.
# The X window's geometry and the files left are checked; screenshots of the dialogs are saved in
# the build folder.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
printf 'alpha\r\n' > "$data/a.txt"
cur=$opt/VynPosition.Current.txt
frame() { drive frame VynMain | tr -d '\r'; }
frame_is() { [[ $(frame) == "$1" ]]; }
# The rectangle a position file holds, as "left top width height".
saved() {
  local f=$1
  echo "$(tr -d '\r' < "$f" | sed -n 's/^X_POS=//p') $(tr -d '\r' < "$f" | sed -n 's/^Y_POS=//p')" \
    "$(tr -d '\r' < "$f" | sed -n 's/^X_EXTENT=//p') $(tr -d '\r' < "$f" | sed -n 's/^Y_EXTENT=//p')"
}
saved_is() { [[ -f $1 && $(saved "$1") == "$2" ]]; }
# The X window of the program (its client area; the frame around it is Wine's): left, top, width
# and height on the screen, as the X server has it.
xgeom() {
  xwininfo -id "$E2E_WID" | awk -F: '/Absolute upper-left X/{x=$2} /Absolute upper-left Y/{y=$2}
    /^ *Width/{w=$2} /^ *Height/{h=$2} END{print x + 0, y + 0, w + 0, h + 0}'
}
read -r SW SH < <(xdotool getdisplaygeometry)
shot() { import -window root "$VYN_BUILD_DIR/e2e-$1.png" 2>/dev/null || true; }

# button_click TEXT: clicks the button of that text in the dialog shown.
button_click() {
  local l t r b
  read -r l t r b < <(drive textrect '#32770' "$1" | tr -d '\r') || fail "no button '$1' in: $(box_text)"
  xdotool mousemove $(( (l + r) / 2 )) $(( (t + b) / 2 )) click 1
}
list_row() { [[ $(drive selected '#32770' | tr -d '\r') == "$1" ]]; }
# row_select N: moves the selection of the dialog's list down to row N (from 0).
row_select() {
  local row
  for ((row = 0; row <= $1; row++)); do
    for _ in 1 2 3 4 5; do
      list_row $row && break
      xdotool key Down
      wait_for 3 list_row $row && break
    done
    list_row $row || fail "Down did not move the list to row $row ($(drive selected '#32770'))"
  done
}
passed=0

edition_open a.txt
wait_for 10 test -n "$(frame)" || fail "no main window frame"
read -r _ _ w h < <(frame)

# Quick position 9: the bottom right corner of the work area (the whole screen here), size kept.
run_command 'DIALOG WINQUICKPOS'
wait_for 30 dialog_up 'Window Position' || fail "DIALOG WINQUICKPOS showed no dialog"
shot winquickpos
button_click '&9 Bottom right'
wait_for 20 dialog_gone 'Window Position' || fail "the dialog stayed after its button"
corner="$((SW - w)) $((SH - h)) $w $h"
wait_for 20 frame_is "$corner" || fail "button 9 left the window at $(frame), expected $corner"
in_corner() { read -r gx gy gw gh < <(xgeom); (( gx + gw <= SW && gx + gw >= SW - 16 && gy + gh <= SH && gy + gh >= SH - 16 )); }
wait_for 10 in_corner || fail "the X window is at $(xgeom), not in the corner of ${SW}x$SH (frame $(frame))"
wait_for 10 saved_is "$cur" "$corner" || fail "Current holds $(saved "$cur"), the window is at $corner"
passed=$((passed + 1))

# Saved under a name, then moved to the top left corner by button 1.
cmd_box 'WINDOWSAVE corner' 'saved under name'
saved_is "$opt/VynPosition.corner.txt" "$corner" || fail "WINDOWSAVE wrote: $(tr '\r\n' '  ' < "$opt/VynPosition.corner.txt")"
run_command 'DIALOG WINQUICKPOS'
wait_for 30 dialog_up 'Window Position' || fail "DIALOG WINQUICKPOS showed no dialog again"
button_click '&1 Top left'
wait_for 20 frame_is "0 0 $w $h" || fail "button 1 left the window at $(frame)"
top_left() { read -r gx gy _ _ < <(xgeom); (( gx < 16 && gy < 40 )); }
wait_for 10 top_left || fail "the X window is at $(xgeom), not in the top left corner (frame $(frame))"
passed=$((passed + 1))

# The saved windows list: CORNER and CURRENT; Select on CORNER brings the corner back.
run_command 'DIALOG WINSAVED'
wait_for 30 dialog_up 'Saved Windows' || fail "DIALOG WINSAVED showed no dialog"
rows=$(drive items '#32770' | tr -d '\r' | tr '\n' ' ')
[[ $rows == 'CORNER CURRENT ' ]] || fail "the saved windows list holds: $rows"
shot winsaved
row_select 0
xdotool key Return
wait_for 20 dialog_gone 'Saved Windows' || fail "the list stayed after Select"
wait_for 20 frame_is "$corner" || fail "Select CORNER left the window at $(frame), expected $corner"
wait_for 10 saved_is "$cur" "$corner" || fail "Current holds $(saved "$cur") after Select"
passed=$((passed + 1))

# Delete: the file goes and the shorter list comes back.
run_command 'DIALOG WINSAVED'
wait_for 30 dialog_up 'Saved Windows' || fail "DIALOG WINSAVED showed no dialog again"
row_select 0
button_click '&Delete'
wait_for 20 test ! -e "$opt/VynPosition.corner.txt" || fail "Delete left VynPosition.corner.txt"
shorter() { dialog_up 'Saved Windows' && [[ $(drive items '#32770' | tr -d '\r' | tr '\n' ' ') == 'CURRENT ' ]]; }
wait_for 30 shorter || fail "the list after Delete holds: $(drive items '#32770' | tr -d '\r' | tr '\n' ' ')"
xdotool key Escape
wait_for 20 dialog_gone 'Saved Windows' || fail "the list stayed after Escape"
passed=$((passed + 1))

# Quick size with its fields unchanged: two thirds of the screen each way, centred.
run_command 'DIALOG WINQUICKSIZE'
wait_for 30 dialog_up 'Window Size and Position' || fail "DIALOG WINQUICKSIZE showed no dialog"
shot winquicksize
button_click 'OK'
wait_for 20 dialog_gone 'Window Size and Position' || fail "the dialog stayed after OK"
qw=$((66 * SW / 100)) qh=$((66 * SH / 100))
wait_for 20 frame_is "$(( (SW - qw) / 2 )) $(( (SH - qh) / 2 )) $qw $qh" || fail "quick size left the window at $(frame)"
placed=$(frame)
text_click 2 8
xdotool type --delay 30 'Q'
run_command save
box_ack 'File saved'
file_check "$data/a.txt" 'Qalpha\r\n' "the edit below the dialogs"
passed=$((passed + 1))

drive close VynMain || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
saved_is "$cur" "$placed" || fail "saved $(saved "$cur") at the end, the window was $placed"
echo "window_dialogs e2e: $passed passed, 0 failed"
