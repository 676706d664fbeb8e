#!/usr/bin/env bash
# User commands in the real window: DIALOG USERCMD lists the user commands, New opens the fields
# of one, where a name typed in lower case, a description and a two-command line in Macro mode are
# entered; OK writes the command file and shows the list again with the new command, and Select
# runs it on the file being edited, which it changes and saves.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
printf 'one\r\ntwo\r\n' > "$data/u.txt"
edition_open u.txt

shot() { import -window root "$VYN_BUILD_DIR/e2e-$1.png" 2>/dev/null || true; }
items() { drive items '#32770' | tr -d '\r'; }
selected() { drive selected '#32770' | tr -d '\r' | head -1; }
selected_not() { [[ $(selected) != "$1" ]]; }
focus_is() { [[ $(drive focus '#32770' | tr -d '\r') == "$1" ]]; }
texts_hold() { drive texts '#32770' | tr -d '\r' | grep -q -x -F "$1"; }

run_command 'dialog usercmd'
wait_for 30 dialog_up 'User Commands' || fail "DIALOG USERCMD showed no list: $(box_text)"
xdotool key alt+n
wait_for 20 dialog_up 'User Command' || fail "New showed no user command fields: $(box_text)"
wait_for 10 focus_is Edit || fail "the name field has no focus"
xdotool type --delay 30 'up-save'
xdotool key Tab
xdotool type --delay 30 'Upper and save'
xdotool key Tab
xdotool type --delay 30 'change one ONE all;save'
wait_for 10 texts_hold 'change one ONE all;save' || fail "the command typed is not in its field: $(box_text)"
# The mode's choice box comes next.
xdotool key Tab
xdotool type --delay 30 'Macro'
wait_for 10 texts_hold 'Macro' || fail "the mode did not change to Macro: $(box_text)"
shot user-command-fields
xdotool key alt+o
wait_for 20 dialog_up 'User Commands' || fail "OK did not bring back the list: $(box_text)"
file_check "$opt/VynUserCmd.UP-SAVE.txt" \
  'Name=UP-SAVE\r\nDescription=Upper and save\r\nCommand=change one ONE all;save\r\nMode=Macro\r\nInterpret=TRUE\r\nStop=FALSE\r\nBatch=FALSE\r\n' \
  "the user command file"
row=$(items | grep -n -x "UP-SAVE$(printf '%27s' '')Upper and save" | cut -d: -f1)
[[ -n $row ]] || fail "the list does not show the new command: $(items | tr '\n' '|')"
shot user-command-list
for try in $(seq 20); do
  [[ $(selected) == $((row - 1)) ]] && break
  cur=$(selected)
  xdotool key Down
  wait_for 5 selected_not "$cur" || fail "the selection stayed on row $cur"
done
[[ $(selected) == $((row - 1)) ]] || fail "the command's row was not reached"
xdotool key alt+s
wait_for 20 dialog_gone 'User Commands' || fail "Select did not close the list"
box_says 'Changed 1 occurrence'
box_key Return || fail "the CHANGE message did not take Enter"
box_ack 'File saved'
file_check "$data/u.txt" 'ONE\r\ntwo\r\n' "the file after the user command ran"

window_close
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end"
echo "user_command e2e: 1 passed, 0 failed"
