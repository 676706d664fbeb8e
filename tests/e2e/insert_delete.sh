#!/usr/bin/env bash
# Inserted lines in a real edit: I and D typed into two prefix fields and one 3270 Enter (right
# Ctrl) leave the cursor in the new line, so typed text lands there and SAVE writes it in its
# place; a line inserted and left empty goes from the screen at the next command as from the file.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
printf 'one\r\ntwo\r\nthree\r\nfour\r\nfive\r\n' > "$data/words.txt"
printf 'x\r\nxx\r\nxxx\r\n' > "$data/marks.txt"

edition_open words.txt
# Row 3 is line 2; its prefix field starts at column 1. Down goes to the next line's prefix.
text_click 3 1
xdotool type --delay 60 'i'
xdotool key --delay 60 Down
xdotool type --delay 60 'd'
xdotool key Control_R
xdotool type --delay 60 'NEW LINE abc'
xdotool key Control_R
run_command save
box_ack 'File saved'
file_check "$data/words.txt" 'one\r\ntwo\r\nNEW LINE abc\r\nfour\r\nfive\r\n' "I and D in one Enter, then typing"

# The rows of the edit area under the Top of File row, as the ink of each row spans them: the lines,
# then the Bottom of File row (wide) or an empty line (0).
rows() { shown_rows 7 | sed -n 2,5p | tr '\n' ' '; }
rows_are() { [[ $(rows) == "$1" ]]; }
rows_are_mark() { [[ $(rows) == '1 2 3 '[1-9]*' ' ]]; }
run_command 'edit marks.txt'
wait_for 20 title_names marks.txt || fail "EDIT did not open marks.txt: $(main_title)"
wait_for 10 rows_are_mark || fail "marks.txt shown as: $(rows)"
wide=$(rows | cut -d' ' -f4)
text_click 2 1
xdotool type --delay 60 'i'
xdotool key Control_R
wait_for 10 rows_are '1 0 2 3 ' || fail "no empty line inserted: $(rows)"
run_command save
box_ack 'File saved'
file_check "$data/marks.txt" 'x\r\nxx\r\nxxx\r\n' "an inserted line left empty"
wait_for 10 rows_are "1 2 3 $wide " || fail "the empty line stayed on the screen: $(rows)"

window_close
wait_for 30 pid_gone "$EDITION_PID" || fail "the program did not end when its window was closed"
echo "insert_delete e2e: 2 passed, 0 failed"
