#!/usr/bin/env bash
# A file longer than the window: BOTTOM shows its last lines with the Bottom of File row under them,
# TOP shows the Top of File row and its first lines again. What the edit area shows is read from
# the screen: line k of the file is a run of k marks, so each row's ink width names its line.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
lines=60
run=""
for ((k = 1; k <= lines; k++)); do run+="#"; printf '%s\r\n' "$run"; done > "$data/long.txt"
edition_open long.txt

# The rows as line numbers; a row as wide as the whole area (Top or Bottom of File) shows as '*'.
shown() { shown_rows 7 | awk -v n=$lines '{ printf "%s ", ($1 > n ? "*" : $1) }'; }
shows() { [[ $(shown) == "$1" ]]; }
rows=$(shown_rows 7 | wc -l)
(( rows > 5 && rows < lines )) || fail "the edit area has $rows rows; the test needs fewer than $lines"
first="* $(seq -s ' ' 1 $((rows - 1))) "
last="$(seq -s ' ' $((lines - rows + 2)) $lines) * "

wait_for 10 shows "$first" || fail "at the start the rows show: $(shown); expected: $first"
run_command bottom
wait_for 10 shows "$last" || fail "after BOTTOM the rows show: $(shown); expected: $last"
run_command top
wait_for 10 shows "$first" || fail "after TOP the rows show: $(shown); expected: $first"

window_close
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end when its window was closed"
echo "top_bottom e2e: 3 passed, 0 failed"
