#!/usr/bin/env bash
# CHANGE ALL and SORT typed into the command field of a real edit of a text file; each SAVE writes
# exactly the changed, then the sorted, lines.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data=$E2E_TMP/data
mkdir -p "$data"
printf 'pear x\r\napple x\r\nfig xx\r\nbanana\r\n' > "$data/c.txt"

start_edition KalverEdition.exe "$(winpath "$data")\\c.txt"
wait_for 60 drive exists VynMain || { cat "$E2E_TMP/program.log"; fail "main window did not appear"; }
wait_for 20 xdotool search --name '^ c\.txt  ' || fail "no X window titled after the file"
wid=$(xdotool search --name '^ c\.txt  ' | head -1)
E2E_WID=$wid

field() { field_text; }
shown() { drive texts '#32770' | tr -d '\r' | tr '\n' ' '; }
# Types a command, gives the 3270 Enter signal (right Ctrl) and answers the message it shows, which
# must hold the expected text.
command() {
  field_type "$1"
  xdotool key Control_R
  wait_for 20 box_shown || fail "'$1' showed no message (field: '$(field)')"
  [[ $(shown) == *"$2"* ]] || fail "'$1' showed: $(shown)"
  boxes_answer "'$1'"
  wait_for 10 test -z "$(field)" || fail "'$1' did not run: '$(field)'"
}
same_bytes() { cmp -s <(printf '%s' "$1") "$data/c.txt"; }

command "change 'x' yy all" 'Changed 4 occurrences in 3 lines'
command 'save' 'File saved'
same_bytes $'pear yy\r\napple yy\r\nfig yyyy\r\nbanana\r\n' || fail "saved bytes after CHANGE: $(od -c "$data/c.txt" | head -5)"

command 'sort' 'Sort complete.'
command 'save' 'File saved'
same_bytes $'apple yy\r\nbanana\r\nfig yyyy\r\npear yy\r\n' || fail "saved bytes after SORT: $(od -c "$data/c.txt" | head -5)"

command 'sort d 1 3' 'Sort complete.'
command 'save' 'File saved'
same_bytes $'pear yy\r\nfig yyyy\r\nbanana\r\napple yy\r\n' || fail "saved bytes after SORT D: $(od -c "$data/c.txt" | head -5)"

drive close VynMain || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "change_sort e2e: 1 passed, 0 failed"
