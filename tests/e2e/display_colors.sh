#!/usr/bin/env bash
# The Display Colors dialog in the real window: the Edit text colours typed into their fields and
# applied are written to the DisplayColors options file and shown again in the dialog, which opens
# anew after each apply; equal Browse colours are refused with a message and change nothing; Cancel
# ends the dialog. A screenshot of the dialog is saved in the build folder.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
colors_file() { find "$opt" -maxdepth 1 -iname 'vynoptions.displaycolors.txt' | head -1; }
edition_start_bare

dlg_has() { [[ $(drive text '#32770' "$1" | tr -d '\r') == "$2" ]]; }
focus_on() { [[ $(drive focusid '#32770' | tr -d '\r') == "$1" ]]; }
# dlg_type ID TEXT: clicks the field of that control id in the dialog shown and types TEXT into it.
dlg_type() {
  local l t r b try cur
  for try in 1 2 3; do
    read -r l t r b < <(drive rect '#32770' "$1" | tr -d '\r') || fail "no control $1 in the dialog"
    xdotool mousemove --sync $(( (l + r) / 2 )) $(( (t + b) / 2 )) click 1
    wait_for 5 focus_on "$1" || continue
    cur=$(drive text '#32770' "$1" | tr -d '\r')
    xdotool key End
    (( ${#cur} > 0 )) && xdotool key --repeat ${#cur} BackSpace
    xdotool type --delay 20 "$2"
    wait_for 5 dlg_has "$1" "$2" && return 0
  done
  fail "field $1 holds '$(drive text '#32770' "$1" | tr -d '\r')', not '$2'"
}
dlg_click() {
  local l t r b
  read -r l t r b < <(drive rect '#32770' "$1" | tr -d '\r') || fail "no button $1 in the dialog"
  xdotool mousemove --sync $(( (l + r) / 2 )) $(( (t + b) / 2 )) click 1
}
# colors_line KEYWORD VALUE: the options file holds that line.
colors_line() { local f; f=$(colors_file); [[ -n $f ]] && tr -d '\r' < "$f" | grep -qx "$1 $2"; }
colors_head() { local f; f=$(colors_file); [[ -n $f ]] && tr -d '\r' < "$f" | head -3; }

# Control ids follow the definition from 32: two headings, then per element its name, FG and BG
# (Browse 34-36, Edit 37-39), the extensions heading and fields, Apply 144 and Cancel 145.
run_command 'dialog colorsdisplay'
wait_for 30 dialog_up 'Display Colors' || fail "the Display Colors dialog did not appear"
dlg_has 144 Apply || fail "control 144 is not Apply: $(drive text '#32770' 144)"
dlg_has 35 0 && dlg_has 36 3 || fail "Browse does not show its default colours"
dlg_type 38 2
dlg_type 39 9
import -window root "$VYN_BUILD_DIR/e2e-display-colors.png" 2>/dev/null || true
dlg_click 144
wait_for 30 colors_line EDIT_TEXT 2,9 || fail "EDIT_TEXT not written: $(colors_head)"
colors_line BROWSE_TEXT 0,3 || fail "BROWSE_TEXT changed"

# The dialog comes back with the stored values.
wait_for 30 dialog_up 'Display Colors' || fail "the dialog did not open again"
wait_for 10 dlg_has 38 2 || fail "Edit FG shows '$(drive text '#32770' 38)'"
dlg_has 39 9 || fail "Edit BG shows '$(drive text '#32770' 39)'"

# Equal colours are refused: the message names the element and nothing changes.
dlg_type 35 7
dlg_type 36 7
dlg_type 38 4
dlg_click 144
box_says "'BROWSE TEXT' foreground color must be different than background color."
box_key Return
# The colours dialog itself is a dialog box too: the message is gone once no box says it.
wait_for 10 eval '[[ $(box_text) != *"must be different"* ]]' || fail "the message stayed after Return"
wait_for 30 dialog_up 'Display Colors' || fail "the dialog did not open again after the refusal"
colors_line BROWSE_TEXT 0,3 && colors_line EDIT_TEXT 2,9 || fail "a refused apply changed: $(colors_head)"
wait_for 10 dlg_has 35 0 || fail "Browse FG shows '$(drive text '#32770' 35)' after the refusal"

dlg_click 145
wait_for 30 dialog_gone 'Display Colors' || fail "Cancel did not end the dialog"
colors_line EDIT_TEXT 2,9 || fail "the options file changed on Cancel"

window_close
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end"
