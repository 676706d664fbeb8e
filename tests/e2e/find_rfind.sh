#!/usr/bin/env bash
# FIND and RFIND typed into the command field of a real edit: each puts the cursor on the hit and
# the keyboard focus in the text, so that text typed next lands at the hit; SAVE writes it out.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data=$E2E_TMP/data
mkdir -p "$data"
printf 'first line\r\nsecond abc\r\nthird\r\nfourth abc here\r\n' > "$data/f.txt"

start_edition KalverEdition.exe "$(winpath "$data")\\f.txt"
wait_for 60 drive exists VynMain || { cat "$E2E_TMP/program.log"; fail "main window did not appear"; }
wait_for 20 xdotool search --name '^ f\.txt  ' || fail "no X window titled after the file"
wid=$(xdotool search --name '^ f\.txt  ' | head -1)
E2E_WID=$wid

field() { field_text; }
# Types a command into the command field and gives the 3270 Enter signal (right Ctrl).
command() {
  field_type "$1"
  xdotool key Control_R
}
box_gone() { ! drive exists '#32770'; }
# The command ran and left no message: the field is empty and no box is shown.
ran_quietly() {
  wait_for 10 test -z "$(field)" || fail "'$1' did not run: '$(field)' $(drive texts '#32770' | tr -d '\r' | tr '\n' ' ')"
  box_gone || fail "'$1' gave a message: $(drive texts '#32770' | tr -d '\r' | tr '\n' ' ')"
}

# FIND, then RFIND to the next hit: Y lands there.
command 'find abc'
ran_quietly 'find abc'
command 'rfind'
ran_quietly 'rfind'
wait_for 10 focus_in_text || fail "RFIND left the focus in $(focus_class)"
xdotool type --delay 30 'Y'
# FIND FIRST back to the first hit: X lands there.
command 'find abc first'
ran_quietly 'find abc first'
wait_for 10 focus_in_text || fail "FIND left the focus in $(focus_class)"
xdotool type --delay 30 'X'
command 'save'
wait_for 20 drive exists '#32770' || fail "SAVE gave no message"
shown=$(drive texts '#32770' | tr -d '\r' | tr '\n' ' ')
[[ $shown == *'File saved'* ]] || fail "SAVE: $shown"
xdotool key Return
wait_for 20 box_gone || fail "the SAVE message stayed"

saved=$(tr -d '\r' < "$data/f.txt")
line2=$(sed -n 2p <<<"$saved")
line4=$(sed -n 4p <<<"$saved")
# The typed letter stands where abc began, put in front of it: insert mode is the default.
[[ $line4 == 'fourth Yabc here' ]] || fail "RFIND: typed text not inserted at the hit: '$saved'"
[[ $line2 == 'second Xabc' ]] || fail "FIND FIRST: typed text not inserted at the hit: '$saved'"
[[ $(sed -n 1p <<<"$saved") == 'first line' && $(sed -n 3p <<<"$saved") == 'third' ]] || fail "other lines changed: '$saved'"

drive close VynMain || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "find_rfind e2e: 1 passed, 0 failed"
