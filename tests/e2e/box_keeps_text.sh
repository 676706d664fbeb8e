#!/usr/bin/env bash
# The lines of an edit stay drawn under a message box that has a Message ID row (dragged away from
# the lines it stood on, the box leaves them in sight), drawn as the command that shows the box left
# them, and under the list of commands that HELP's
# chooser opens while the edit is still to be drawn. What the edit area shows
# is read from the screen: line k of the file is a run of 3k marks, so each row's ink width names
# its line.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
for k in 1 2 3 4 5; do printf '%s\r\n' "$(printf '#%.0s' $(seq 1 $((3 * k))))"; done > "$data/marks.txt"
edition_open marks.txt

# The first seven rows (Top of File, the five lines, Bottom of File); a row as wide as the whole
# area shows as '*'.
shown() { shown_rows 7 | head -7 | awk '{ printf "%s ", ($1 > 20 ? "*" : $1) }'; }
shows() { [[ $(shown) == "$1" ]]; }
want="* 3 6 9 12 15 * "
wait_for 10 shows "$want" || fail "at the start the rows show: $(shown); expected: $want"

# SAVE of an unchanged file answers with a box that names its message id.
run_command save
wait_for 10 box_visible || fail "SAVE showed no box"
box_says "File not modified since last SAVE, command ignored."
[[ $(box_text) == *"FILE91"* ]] || fail "the box has no Message ID row: $(box_text)"
bx=$(xdotool search --onlyvisible --name '^VYN  ?Message$' | tail -1)
# Dragged to the lower right, the box uncovers the lines it stood on.
xdotool windowmove "$bx" 700 440
moved() { [[ $(xdotool getwindowgeometry "$bx" | grep -o 'Position: [0-9]*' | grep -o '[0-9]*$') -ge 600 ]]; }
wait_for 10 moved || fail "the box did not move: $(xdotool getwindowgeometry "$bx")"
wait_for 10 shows "$want" || fail "where the box stood the rows show: $(shown); expected: $want"
box_press Return
wait_for 10 shows "$want" || fail "after the box the rows show: $(shown); expected: $want"

# A CHANGE that answers with a box shows the changed lines under it, not the lines before it:
# every run of six marks goes.
run_command "change '######' '' all"
wait_for 10 box_visible || fail "CHANGE showed no box"
[[ $(box_text) == *"Changed 6 occurrences in 4 lines"* ]] || fail "CHANGE said: $(box_text)"
bx=$(xdotool search --onlyvisible --name '^VYN  ?Message$' | tail -1)
xdotool windowmove "$bx" 700 440
wait_for 10 moved || fail "the box did not move: $(xdotool getwindowgeometry "$bx")"
want="* 3 0 3 0 3 * "
wait_for 10 shows "$want" || fail "under the CHANGE's box the rows show: $(shown); expected: $want"
box_press Return
wait_for 10 shows "$want" || fail "after the CHANGE's box the rows show: $(shown); expected: $want"

# HELP in an edit: its chooser's first button opens the list of Edit primary commands, which comes
# up while the edit, shown again when the chooser went, is still to be drawn.
run_command help
wait_for 20 dialog_up 'Edit Help' || fail "HELP showed no Edit Help chooser"
xdotool key Return
wait_for 20 dialog_up 'Edit Primary Commands' || fail "the chooser did not open the list of commands"
lw=$(xdotool search --onlyvisible --name '^VYN  Edit Primary Commands$' | head -1)
xdotool windowmove "$lw" 700 420
wait_for 10 shows "$want" || fail "under the list of commands the rows show: $(shown); expected: $want"
xdotool key Escape
wait_for 20 dialog_gone 'Edit Primary Commands' || fail "Escape left the list up"
wait_for 10 shows "$want" || fail "after the list the rows show: $(shown); expected: $want"
echo "box_keeps_text e2e: 1 passed, 0 failed"
