#!/usr/bin/env bash
# The task list of the real window: with three edits open, SWAP shows the task list (most recent
# first); the last row, the first file opened, is chosen and comes to the top, where typing and
# SAVE go to it. A screenshot of the dialog is saved in the build folder.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
printf 'alpha\r\n' > "$data/a.txt"
printf 'beta\r\n' > "$data/b.txt"
printf 'gamma\r\n' > "$data/c.txt"
edition_open a.txt
run_command 'edit b.txt'
wait_for 20 title_names b.txt || fail "EDIT did not bring b.txt on top: $(main_title)"
run_command 'edit c.txt'
wait_for 20 title_names c.txt || fail "EDIT did not bring c.txt on top: $(main_title)"

run_command swap
wait_for 30 dialog_up 'Task List' || fail "SWAP with three edits showed no task list"
rows=$(drive items '#32770' | tr -d '\r')
for f in a b c; do
  [[ $rows == *"$f.txt --> $(winpath "$data")\\$f.txt"* ]] || fail "no row for $f.txt in: $rows"
done
import -window root "$VYN_BUILD_DIR/e2e-tasklist.png" 2>/dev/null || true
# Down until the third row (a.txt) is selected, then Enter: its Select button.
list_row() { [[ $(drive selected '#32770' | tr -d '\r') == "$1" ]]; }
for row in 1 2; do
  for _ in 1 2 3 4 5; do
    list_row $row && break
    xdotool key Down
    wait_for 3 list_row $row && break
  done
  list_row $row || fail "Down did not move the task list to row $row ($(drive selected '#32770'))"
done
xdotool key Return
wait_for 20 dialog_gone 'Task List' || fail "the task list stayed after Enter"
wait_for 20 title_names a.txt || fail "the chosen a.txt did not come to the top: $(main_title)"

text_click 2 8
xdotool type --delay 30 'Q'
run_command save
box_ack 'File saved'
file_check "$data/a.txt" 'Qalpha\r\n' "the edit brought to the top"
file_check "$data/b.txt" 'beta\r\n' "an edit left below"
file_check "$data/c.txt" 'gamma\r\n' "an edit left below"
echo "task_list e2e: 1 passed, 0 failed"
