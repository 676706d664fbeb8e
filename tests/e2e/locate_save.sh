#!/usr/bin/env bash
# LOCATE with a column in a real edit puts the cursor on that column of that line with the focus
# in the text; a letter typed there lands in that column; SAVE and END write the exact bytes.
source "$(dirname "$0")/lib/common.bash"

options_dir_make 'ZINSERT=FALSE'
data=$E2E_TMP/data
mkdir -p "$data"
printf 'first\r\nsecond line\r\nthird\r\n' > "$data/g.txt"

start_edition KalverEdition.exe "$(winpath "$data")\\g.txt"
wait_for 60 drive exists VynMain || { cat "$E2E_TMP/program.log"; fail "main window did not appear"; }
wait_for 20 xdotool search --name '^ g\.txt  ' || fail "no X window titled after the file"
wid=$(xdotool search --name '^ g\.txt  ' | head -1)
E2E_WID=$wid

field() { field_text; }
# Types a command into the command field and gives the 3270 Enter signal (right Ctrl); with "box",
# the message boxes the command shows (END's question, "File saved") are answered.
command() {
  field_type "$1"
  xdotool key Control_R
  [[ ${2:-} == box ]] && boxes_answer "'$1'"
  wait_for 10 test -z "$(field)" || fail "'$1' did not run: '$(field)' $(drive texts '#32770' | tr -d '\r' | tr '\n' ' ')"
}

command 'locate 2 6'
wait_for 10 focus_in_text || fail "LOCATE left the focus in $(focus_class)"
xdotool type --delay 30 'X'
command 'save' box
same_bytes() { cmp -s <(printf '%s' "$1") "$data/g.txt"; }
same_bytes $'first\r\nseconX line\r\nthird\r\n' || fail "saved bytes differ: $(od -c "$data/g.txt" | head -5)"

# END after a second change asks whether to save it; Yes saves.
command 'locate 3 1'
wait_for 10 focus_in_text || fail "LOCATE left the focus in $(focus_class)"
xdotool type --delay 30 'T'
command 'end' box
wait_for 10 same_bytes $'first\r\nseconX line\r\nThird\r\n' || fail "bytes after END differ: $(od -c "$data/g.txt" | head -5)"

# END of the only edit of a program started with a file ends the program.
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after END of its only edit"
echo "locate_save e2e: 1 passed, 0 failed"
