#!/usr/bin/env bash
# Line commands typed into the prefix area of a real edit: CC on two lines and A on a third, then
# the 3270 Enter signal (right Ctrl), copy the block after the A line; D5 then deletes five lines;
# SAVE writes the bytes that show both.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data=$E2E_TMP/data
mkdir -p "$data"
printf 'one\r\ntwo\r\nthree\r\nfour\r\nfive\r\nsix\r\nseven\r\neight\r\n' > "$data/blocks.txt"

start_edition KalverEdition.exe "$(winpath "$data")\\blocks.txt"
wait_for 60 drive exists VynMain || { cat "$E2E_TMP/program.log"; fail "main window did not appear"; }
wait_for 20 xdotool search --name '^ blocks\.txt  ' || fail "no window titled after the file"
wid=$(xdotool search --name '^ blocks\.txt  ' | head -1)
E2E_WID=$wid
xdotool windowactivate --sync "$wid" 2>/dev/null || true
wait_for 20 drive rect VynMain 1004 || fail "no edit area"
read -r l t r b < <(drive rect VynMain 1004 | tr -d '\r')
(( r - l > 100 && b - t > 50 )) || fail "edit area too small: $l $t $r $b"

# Clicks the prefix of the Top of File line (the top-left cell) and waits for the focus there.
# A click lost while the window is still settling is made good by clicking again.
to_top_prefix() {
  local try
  for try in 1 2 3; do
    xdotool windowactivate --sync "$wid" 2>/dev/null || true
    xdotool mousemove $((l + 6)) $((t + 6)) click 1
    wait_for 5 focus_in_text && return 0
  done
  fail "the edit area did not take the focus: $(focus_class)"
}

saved_is() { cmp -s <(printf '%s' "$1") "$data/blocks.txt"; }
# SAVE from the command field with the 3270 Enter signal; "File saved" is answered.
save() {
  field_type 'save'
  xdotool key Control_R
  boxes_answer "SAVE"
}

# CC on lines 1 and 2, A on line 4: typed into the prefix fields, one line down each time.
to_top_prefix
xdotool key --delay 60 Down
xdotool type --delay 60 'cc'
xdotool key --delay 60 Down
xdotool type --delay 60 'cc'
xdotool key --delay 60 Down Down
xdotool type --delay 60 'a'
xdotool key Control_R
save
wait_for 20 saved_is $'one\r\ntwo\r\nthree\r\nfour\r\none\r\ntwo\r\nfive\r\nsix\r\nseven\r\neight\r\n' ||
  fail "bytes after CC CC A: $(od -c "$data/blocks.txt" | head)"

# D5 on line 2 deletes lines 2 to 6.
to_top_prefix
xdotool key --delay 60 Down Down
xdotool type --delay 60 'd5'
xdotool key Control_R
save
wait_for 20 saved_is $'one\r\nfive\r\nsix\r\nseven\r\neight\r\n' ||
  fail "bytes after D5: $(od -c "$data/blocks.txt" | head)"

drive close VynMain || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "lcmd_blocks e2e: 1 passed, 0 failed"
