#!/usr/bin/env bash
# Browse refuses typing and has nothing to save; View takes typing in memory only and refuses SAVE
# and END with the change. Each says so, and neither file is written.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
printf 'one\r\n' > "$data/a.txt"
printf 'bee\r\n' > "$data/b.txt"
printf 'sea\r\n' > "$data/v.txt"
edition_open a.txt

run_command 'browse b.txt'
wait_for 20 title_names b.txt || fail "BROWSE did not open b.txt: $(main_title)"
[[ $(status_text) == *'Mode(Browse)'* ]] || fail "status line: $(status_text)"
# Browse has no prefix area: row 2 column 2 is the second letter of the first line.
text_click 2 2
xdotool type --delay 30 'Z'
box_ack 'In BROWSE, no modify allowed Message ID: BROWSE05'
# The line still shows its three letters.
[[ $(shown_rows 0 | sed -n 2p) == 3 ]] || fail "Browse line shown $(shown_rows 0 | sed -n 2p) columns wide after typing"
run_command save
box_ack 'File not modified since last SAVE, command ignored. Message ID: FILE91'

run_command 'view v.txt'
box_ack 'In VIEW mode, if you modify this file, you can not save changes. Message ID: VIEW05'
wait_for 20 title_names v.txt || fail "VIEW did not open v.txt: $(main_title)"
text_click 2 8
xdotool type --delay 30 'W'
# Closing the window ends no edit while the View edit holds a change.
window_close
box_ack 'Modified file is in View mode. If you want to save changes, use primary command SAVEAS.'
pid_gone "$EDITION_PID" && fail "the program ended with a changed View edit"
run_command save
box_ack 'SAVE is disabled, file not written'
# CANCEL drops the change.
run_command cancel
wait_for 20 title_names b.txt || fail "CANCEL did not end the View edit: $(main_title)"
window_close
wait_for 30 pid_gone "$EDITION_PID" || fail "the program did not end when its window was closed"

file_check "$data/b.txt" 'bee\r\n' "the Browse file changed"
file_check "$data/v.txt" 'sea\r\n' "the View file changed"
file_check "$data/a.txt" 'one\r\n' "the first file changed"
echo "view_browse e2e: 2 passed, 0 failed"
