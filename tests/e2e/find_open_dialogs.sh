#!/usr/bin/env bash
# The Find dialog from the Search menu of the real window: the string typed and its Find button
# put the cursor on the hit, where the next typed letter lands; CHANGE without operands opens the
# Change dialog filled from that search, and its change string (with a ';' in it) is put in; SAVE
# writes the file. File > Open shows the Windows Open dialog, and the file named there opens in an
# edit. HELP ABOUT shows the About dialog, whose CopyToFile writes the program's locations to a
# file and opens it. A screenshot of each dialog is saved in the build folder.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
printf 'one abc\r\ntwo abc\r\n' > "$data/f.txt"
printf 'other file\r\n' > "$data/g.txt"
edition_open f.txt

shot() { import -window root "$VYN_BUILD_DIR/e2e-$1.png" 2>/dev/null || true; }
dialog_up() { xdotool search --onlyvisible --name "$1" >/dev/null; }
dialog_gone() { ! xdotool search --onlyvisible --name "$1" >/dev/null; }
# dialog_active PATTERN: activates the dialog of that caption and waits until it has the keyboard.
dialog_active() {
  local d
  wait_for 30 dialog_up "$1" || fail "no dialog titled $1"
  d=$(xdotool search --onlyvisible --name "$1" | tail -1)
  xdotool windowactivate --sync "$d" 2>/dev/null || true
  wait_for 10 box_active "$d" || fail "the dialog $1 did not take the keyboard"
}
# menu_pick BUTTON ITEM: clicks the menu-bar button numbered BUTTON (from 0: File, Edit, Search;
# each nine cells wide, in the bar just above the task bar) and picks its ITEM-th item.
popup_shown() { xdotool search --onlyvisible --class 'kalveredition' 2>/dev/null | wc -l | grep -qv '^1$'; }
menu_pick() {
  local cl ct cr cb tl tt tr tb cw rh n
  xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
  read -r cl ct cr cb < <(drive rect VynMain 1020 | tr -d '\r') || fail "no command area"
  read -r tl tt tr tb < <(drive rect VynMain 4094 | tr -d '\r') || fail "no task bar"
  font_cell Courier 10; rh=$ch
  xdotool mousemove $((cl + 1 + $1 * 9 * cw + 9 * cw / 2)) $((tt - 8)) click 1
  wait_for 10 popup_shown || fail "a click on menu button $1 opened no pop-up menu"
  for ((n = 0; n < $2; n++)); do xdotool key Down; done
  xdotool key Return
}

# Search > Find: the dialog comes up with the search field focused; abc and Enter (its Find
# button) go to the first hit, and X typed there is inserted in front of it.
menu_pick 2 1
dialog_active '^VYN  Find$'
shot find-dialog
xdotool type --delay 30 'abc'
xdotool key Return
wait_for 20 dialog_gone '^VYN  Find$' || fail "the Find dialog stayed after Enter"
wait_for 10 focus_in_text || fail "the Find dialog's FIND left the focus in $(focus_class)"
xdotool type --delay 30 'X'

# CHANGE without operands: the Change dialog, filled with the search string abc; the change
# string typed into the second field replaces the first hit.
run_command 'change'
dialog_active '^VYN  Change$'
[[ $(drive text '#32770' 33 | tr -d '\r') == abc ]] || fail "the Change dialog's search field: '$(drive text '#32770' 33 | tr -d '\r')'"
xdotool key Tab
xdotool type --delay 30 'Z;Q'
shot change-dialog
xdotool key Return
wait_for 20 dialog_gone '^VYN  Change$' || fail "the Change dialog stayed after Enter"
box_gone || fail "the change gave a message: $(box_text)"

run_command 'save'
box_ack 'File saved'
file_check "$data/f.txt" 'one XZ;Q\r\ntwo abc\r\n' "the file after Find, Change and SAVE"

# File > Open (its eighth item): the Windows Open dialog; g.txt named there opens in an edit.
menu_pick 0 8
dialog_active '^Keyboard users'
shot open-dialog
xdotool type --delay 30 "$(winpath "$data")\\g.txt"
xdotool key Return
wait_for 20 dialog_gone '^Keyboard users' || fail "the Open dialog stayed after Enter"
wait_for 20 title_names g.txt || fail "g.txt did not open: the title is '$(main_title)'"

# HELP ABOUT: the About dialog; its CopyToFile button writes the locations to the options
# directory and opens that file in Browse.
run_command 'help about'
dialog_active '^VYN  About$'
shot about-dialog
read -r l t r b < <(drive rect '#32770' 56 | tr -d '\r') || fail "no CopyToFile button: $(box_text)"
[[ $(drive text '#32770' 56 | tr -d '\r') == CopyToFile ]] || fail "button 56 is '$(drive text '#32770' 56 | tr -d '\r')'"
xdotool mousemove $(( (l + r) / 2 )) $(( (t + b) / 2 )) click 1
wait_for 20 dialog_gone '^VYN  About$' || fail "the About dialog stayed after CopyToFile"
wait_for 20 title_names VynAboutInfo.txt || fail "the information file did not open: the title is '$(main_title)'"
info=$(tr -d '\r' < "$opt/VynAboutInfo.txt")
[[ $(sed -n 3p <<<"$info") == "     OptionsUser: $(winpath "$opt")" ]] || fail "VynAboutInfo.txt: '$info'"
[[ $(sed -n 2p <<<"$info") == "         Product: Vyn KalverEdition "* ]] || fail "VynAboutInfo.txt: '$info'"

window_close
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end when its window was closed"
echo "find_open_dialogs e2e: 4 passed, 0 failed"
