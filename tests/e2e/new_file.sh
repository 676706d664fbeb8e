#!/usr/bin/env bash
# A file named on the command line that does not exist yet opens as an empty edit: the Top and
# Bottom of File rows and nothing else, made on the disk as an empty file. Those two rows take no
# text, SAVE has nothing to write, and closing the window ends the edit without a question and
# leaves no file behind. A line inserted with the I line command and typed into is written by
# SAVE into the new file.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
edition_open new.txt
[[ $(status_text) == *'Mode(Edit)'* ]] || fail "status line: $(status_text)"
read -r row1 row2 row3 < <(shown_rows 7 | head -3 | paste -sd' ')
(( row1 > 20 && row2 == row1 && row3 == 0 )) || fail "rows shown: $row1 $row2 $row3; expected the Top and Bottom of File rows"
[[ -f $data/new.txt && ! -s $data/new.txt ]] || fail "the edit did not make new.txt as an empty file"

text_click 1 8
xdotool type --delay 30 'X'
box_ack 'Current line is not modifiable.'
run_command save
box_ack 'File not modified since last SAVE, command ignored. Message ID: FILE91'

window_close
wait_for 30 pid_gone "$EDITION_PID" || fail "the program did not end when its window was closed: $(box_text)"
[[ ! -e $data/new.txt ]] || fail "the empty new file was left behind"

# Again with a line: I in the prefix of the Top of File row and the 3270 Enter signal make an
# input line, the text typed into it is saved.
edition_open made.txt
text_click 1 2
xdotool type --delay 60 'i'
xdotool key Control_R
line2_shown() { (( $(shown_rows 7 | sed -n 3p) > 0 )); }
wait_for 10 line2_shown || fail "no input line after I: rows $(shown_rows 7 | head -3 | paste -sd' ')"
text_click 2 8
xdotool type --delay 30 'hello'
run_command save
box_ack 'File saved'
file_check "$data/made.txt" 'hello\r\n' "the new file after SAVE"
window_close
wait_for 30 pid_gone "$EDITION_PID" || fail "the program did not end when its window was closed: $(box_text)"
echo "new_file e2e: 1 passed, 0 failed"
