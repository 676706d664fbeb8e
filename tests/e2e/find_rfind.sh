#!/usr/bin/env bash
# FIND and RFIND typed into the command field of a real edit: each puts the cursor on the hit and
# the keyboard focus in the text, so that text typed next lands at the hit; SAVE writes it out.
source "$(dirname "$0")/lib/common.bash"

opt=$E2E_TMP/options
data=$E2E_TMP/data
mkdir -p "$opt" "$data"
printf 'ZKEYBOARDMSG=DONE\n' > "$opt/VynGlobalProfile.txt"
export VYNKEZELLRW=$(winpath "$opt")
printf 'first line\r\nsecond abc\r\nthird\r\nfourth abc here\r\n' > "$data/f.txt"

start_edition KalverEdition.exe "$(winpath "$data")\\f.txt"
wait_for 60 drive exists VynMain || { cat "$E2E_TMP/program.log"; fail "main window did not appear"; }
wait_for 20 xdotool search --name '^ f\.txt  ' || fail "no X window titled after the file"
wid=$(xdotool search --name '^ f\.txt  ' | head -1)

field() { drive text VynMain 1022 | tr -d '\r'; }
# Types a command into the command field and gives the 3270 Enter signal (right Ctrl).
command() {
  xdotool windowactivate --sync "$wid" 2>/dev/null || true
  local l t r b
  read -r l t r b < <(drive rect VynMain 1022 | tr -d '\r') || fail "command field not found"
  xdotool mousemove $(( (l + r) / 2 )) $(( (t + b) / 2 )) click 1
  sleep 0.5  # the click moves the focus out of the text area before the keys come
  xdotool key End shift+Home Delete
  xdotool type --delay 20 "$1"
  wait_for 10 test "$(field)" = "$1" || fail "'$1' not in the field: '$(field)'"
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
xdotool type --delay 30 'Y'
# FIND FIRST back to the first hit: X lands there.
command 'find abc first'
ran_quietly 'find abc first'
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
# The typed letter stands where abc began (typed over it, or put in front of it).
[[ $line4 == 'fourth Ybc here' || $line4 == 'fourth Yabc here' ]] || fail "RFIND: typed text landed elsewhere: '$saved'"
[[ $line2 == 'second Xbc' || $line2 == 'second Xabc' ]] || fail "FIND FIRST: typed text landed elsewhere: '$saved'"
[[ $(sed -n 1p <<<"$saved") == 'first line' && $(sed -n 3p <<<"$saved") == 'third' ]] || fail "other lines changed: '$saved'"

drive close VynMain || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "find_rfind e2e: 1 passed, 0 failed"
