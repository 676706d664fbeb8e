#!/usr/bin/env bash
# The command field of KalverEdition as a user drives it: text typed into it runs on the release of
# the right Ctrl key (the 3270 Enter signal) and is cleared, a command typed with a leading '&'
# runs and stays, and the main Enter key (the Carriage Return signal) runs nothing and leaves the
# field as it was.
source "$(dirname "$0")/lib/common.bash"

options_dir_make

start_edition KalverEdition.exe
wait_for 60 drive exists VynMain || { cat "$E2E_TMP/program.log"; fail "main window did not appear"; }
wait_for 20 xdotool search --onlyvisible --class kalveredition.exe || fail "no X window of the program"
wid=$(xdotool search --onlyvisible --class kalveredition.exe | head -1)
E2E_WID=$wid

field() { field_text; }
# Takes the next message box: its text goes to box_text and it is dismissed.
box_text=""
message_taken() { box_text=$(drive box "VYN Message" | tr -d '\r'); [[ -n $box_text ]]; }
box_gone() { ! drive exists '#32770'; }

# 1. The 3270 Enter signal: the command runs (an unknown verb reaches the macro driver, which
#    reports the missing source) and the field is cleared.
field_type 'zzmac one'
xdotool key Control_R
wait_for 20 message_taken || fail "right Ctrl release ran no command"
[[ $box_text == *'Unable to find macro source file:'*'ZZMAC.C'* ]] || fail "unexpected message: $box_text"
wait_for 10 test -z "$(field)" || fail "field not cleared after the command ran: '$(field)'"

# 2. A command with a leading '&' runs without it and stays in the field.
field_type '&zzkeep'
xdotool key Control_R
wait_for 20 message_taken || fail "right Ctrl release ran no '&' command"
[[ $box_text == *'ZZKEEP.C'* ]] || fail "the '&' command ran with its '&': $box_text"
# The field is emptied, or kept, right after the message box returns.
wait_for 20 box_gone || fail "message box stayed"
[[ $(field) == '&zzkeep' ]] || fail "the '&' command left the field: '$(field)'"

# 3. The main Enter key gives the Carriage Return signal: nothing runs, the field keeps its text.
#    With no task on top the signal has no meaning and says so; the field is read while that
#    message is shown.
field_type 'zzmac two'
xdotool key Return
wait_for 20 drive exists '#32770' || fail "Carriage Return signal gave no message"
shown=$(drive texts '#32770' | tr -d '\r' | tr '\n' ' ')
[[ $shown == *"'Carriage Return'"*"signal has no meaning in current context."* ]] || fail "unexpected message: $shown"
[[ $shown != *'ZZMAC'* ]] || fail "the main Enter key ran the command: $shown"
[[ $(field) == 'zzmac two' ]] || fail "main Enter changed the field: '$(field)'"
# The message (a pop-up dialog, or a plain box) is dismissed with its default button. (Ending the
# pop-up's dialog task lays the command area out again, which empties the field.)
xdotool key Return
wait_for 20 box_gone || fail "message stayed"

# 4. Right Ctrl released after a Ctrl combination (Ctrl+C copies) runs nothing: the field keeps
#    its text and takes further typing, which a message box would have taken instead.
field_type 'zzmac'
xdotool key Control_R+c
xdotool type --delay 20 'x'
wait_for 10 test "$(field)" = 'zzmacx' || fail "right Ctrl after Ctrl+C ran the command: '$(field)'"
box_gone || fail "a message box appeared after Ctrl+C"

# 5. The "x" button (and "<", which shares its id when shown) runs END, which with no task open
#    ends the program.
read -r l t r b < <(drive rect VynMain 1025 | tr -d '\r') || fail "END button not found"
xdotool mousemove $(( (l + r) / 2 )) $(( (t + b) / 2 )) click 1
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after the x button"
echo "command_field e2e: 5 passed, 0 failed"
