#!/usr/bin/env bash
# A file changed on disk by another program after it was opened is not replaced without a word:
# SAVE asks. No keeps the other program's bytes and the edit's change; Yes writes the edit.
source "$(dirname "$0")/lib/common.bash"

# box_answer ID: clicks the button of that id (Yes 6, No 7) in the question shown, which another
# message box follows at once.
box_answer() {
  local l t r b before
  before=$(box_text)
  read -r l t r b < <(drive rect '#32770' "$1" | tr -d '\r') || fail "no button $1 in the message box: $before"
  xdotool mousemove $(( (l + r) / 2 )) $(( (t + b) / 2 )) click 1
  changed() { [[ $(box_text) != "$before" ]]; }
  wait_for 10 changed || fail "the question stayed after a click on button $1: $before"
}

options_dir_make
data_dir_make
printf 'one\r\ntwo\r\n' > "$data/c.txt"
edition_open c.txt
path="$(winpath "$data")\\c.txt"

text_click 2 8
xdotool type --delay 30 'X'
printf 'theirs\r\n' > "$data/c.txt"

run_command save
box_says "The file was changed on disk by another program since it was opened or last saved: $path"
box_answer 7  # No
box_ack "File not written to disk: $path"
file_check "$data/c.txt" 'theirs\r\n' "after No the other program's change is gone"

run_command save
box_says "The file was changed on disk by another program"
box_answer 6  # Yes
box_ack "File saved"
wait_for 20 cmp -s "$data/c.txt" <(printf 'Xone\r\ntwo\r\n') || fail "after Yes the edit was not written: $(od -An -c "$data/c.txt" | tr -s ' ')"

# Saved: closing asks nothing and leaves the file as saved.
window_close
wait_for 30 pid_gone "$EDITION_PID" || fail "the program did not end after the save: $(box_text)"
file_check "$data/c.txt" 'Xone\r\ntwo\r\n' "the file changed after the save"
[[ -z $(ls "$data" | grep -v '^c\.txt\(\.bak\)\?$') ]] || fail "files left beside c.txt: $(ls "$data")"
echo "save_outside e2e: 1 passed, 0 failed"
