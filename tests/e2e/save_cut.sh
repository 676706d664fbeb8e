#!/usr/bin/env bash
# The program killed in the middle of a SAVE of a large file: the file keeps its old bytes whole.
# Started again, the program says a save did not finish and names what it left; the next SAVE
# replaces that leftover only after a yes, and then writes the edit.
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
# 64 MB in records of 100 bytes, each numbered, so that a cut shows.
python3 - "$data/big.txt" <<'PY'
import sys
with open(sys.argv[1], "wb") as f:
    for i in range(0, 640000, 1000):
        f.write(b"".join(b"%08d" % n + b"r" * 90 + b"\r\n" for n in range(i, i + 1000)))
PY
cp "$data/big.txt" "$E2E_TMP/original"
edition_open big.txt
path="$(winpath "$data")\\big.txt"

text_click 2 8
xdotool type --delay 30 'X'
run_command save
# Killed as soon as the new text is on its way.
end=$((SECONDS + 120))
until [[ -s $data/big.txt.vynsave ]]; do
  (( SECONDS < end )) || fail "the save never began writing"
done
kill -9 "$EDITION_PID"
wait_for 30 pid_gone "$EDITION_PID" || fail "the program was not killed"
cmp -s "$data/big.txt" "$E2E_TMP/original" || fail "the file lost its bytes: $(stat -c %s "$data/big.txt") bytes"
[[ -e $data/big.txt.vynsave ]] || fail "no leftover of the cut save"
[[ ! -e $data/big.txt.bak ]] || cmp -s "$data/big.txt.bak" "$E2E_TMP/original" || fail "the backup of the cut save is not the original"
leftover=$(stat -c %s "$data/big.txt.vynsave")

# Started again: the open reports it (before the window is titled after the file).
start_edition KalverEdition.exe "$path"
wait_for 60 box_shown || fail "the open reported nothing"
box_ack "A save of this file did not finish. The file is as it was before that save: $path"
wait_for 20 xdotool search --name '^ big\.txt  ' || fail "no window titled after big.txt"
E2E_WID=$(xdotool search --name '^ big\.txt  ' | head -1)
text_click 2 8
xdotool type --delay 30 'Y'
run_command save
box_says "A save of this file did not finish and left what it wrote in: $path.vynsave"
box_answer 7  # No
box_ack "File not written to disk: $path"
cmp -s "$data/big.txt" "$E2E_TMP/original" || fail "after No the file changed"
[[ $(stat -c %s "$data/big.txt.vynsave") == "$leftover" ]] || fail "after No the leftover changed"

run_command save
box_says "A save of this file did not finish"
box_answer 6  # Yes
box_ack "File saved"
saved() { [[ ! -e $data/big.txt.vynsave ]] && cmp -s "$data/big.txt" <(printf Y; cat "$E2E_TMP/original"); }
wait_for 120 saved || fail "after Yes the edit was not saved: $(ls -l "$data")"

window_close
wait_for 60 pid_gone "$EDITION_PID" || fail "the program did not end after the save: $(box_text)"
# The backup, when the options make one, is the file as it was.
[[ ! -e $data/big.txt.bak ]] || cmp -s "$data/big.txt.bak" "$E2E_TMP/original" || fail "the backup is not the original"
[[ -z $(ls "$data" | grep -v '^big\.txt\(\.bak\)\?$') ]] || fail "files left beside big.txt: $(ls "$data")"
echo "save_cut e2e: 1 passed, 0 failed"
