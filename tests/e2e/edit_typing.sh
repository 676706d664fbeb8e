#!/usr/bin/env bash
# A file opened from the command line shows in the edit area; the cursor keys, Tab and Shift+Tab
# move through its lines and prefix fields, typed characters land in the lines, characters typed
# into a prefix field stay out of the text, and SAVE writes the typed lines.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data=$E2E_TMP/data
mkdir -p "$data"
printf 'alpha\r\nbeta\r\ngamma\r\n' > "$data/typed.txt"

start_edition KalverEdition.exe "$(winpath "$data")\\typed.txt"
wait_for 60 drive exists VynMain || { cat "$E2E_TMP/program.log"; fail "main window did not appear"; }
wait_for 20 xdotool search --name '^ typed\.txt  ' || fail "no window titled after the file"
wid=$(xdotool search --name '^ typed\.txt  ' | head -1)
xdotool windowactivate --sync "$wid" 2>/dev/null || true
wait_for 20 drive rect VynMain 1004 || fail "no edit area"
read -r l t r b < <(drive rect VynMain 1004 | tr -d '\r')
(( r - l > 100 && b - t > 50 )) || fail "edit area too small: $l $t $r $b"

# The top-left cell is the prefix of the Top of File line.
xdotool mousemove $((l + 6)) $((t + 6)) click 1
# alpha: to its data area, to its end, and type there.
xdotool key --delay 60 Down Tab End
xdotool type --delay 60 '!'
# beta: Tab from the data area goes down to the first data column of the next line.
xdotool key --delay 60 Tab End
xdotool type --delay 60 '?'
# gamma: Tab again, then Shift+Tab from the first data column to prefix column 1; dd typed
# there, then cleared by a blank in column 1.
xdotool key --delay 60 Tab shift+Tab
xdotool type --delay 60 'dd'
xdotool key --delay 60 shift+Tab space
if command -v import >/dev/null; then import -window root "$VYN_BUILD_DIR/e2e-edit_typing.png" 2>/dev/null || true; fi

# SAVE from the command field.
field_type 'save'
xdotool key Control_R
boxes_answer "SAVE"  # "File saved"
printf 'alpha!\r\nbeta?\r\ngamma\r\n' > "$E2E_TMP/expected.txt"
saved() { cmp -s "$data/typed.txt" "$E2E_TMP/expected.txt"; }
wait_for 20 saved || fail "saved file: $(od -c "$data/typed.txt" | head)"

drive close VynMain || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "edit_typing e2e: 1 passed, 0 failed"
