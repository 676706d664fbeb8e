#!/usr/bin/env bash
# A file whose load changes its bytes under the built-in profile (a TAB expanded, trailing blanks
# stripped, a line end added after the last record): the title says so, and the first SAVE asks
# before it writes them so, naming each change and the keyword that keeps the bytes; No writes
# nothing, Yes writes, and later saves ask no more.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
printf 'a\tb  \r\nlast' > "$data/tabs.txt"

edition_open tabs.txt
[[ $(main_title) == *'Load: TABs expanded, blanks stripped, line end added'* ]] ||
  fail "the title does not say what the load changed: $(main_title)"
text_click 2 8
xdotool type --delay 30 'Z'
# The first SAVE asks before it writes what the load changed: No writes nothing.
run_command save
box_says 'The load changed bytes that this save would write so'
box_says 'TABs were expanded to blanks. TabsIn=0 keeps TABs.'
box_click 7
file_check "$data/tabs.txt" 'a\tb  \r\nlast' "after No"
# Asked again; Yes writes.
run_command save
box_says 'Trailing blanks were removed.'
box_key Return || fail "the question took no Return"
box_ack 'File saved'
file_check "$data/tabs.txt" 'Za b\r\nlast\r\n' "first save"
no_load_in_title() { [[ $(main_title) != *'Load:'* ]]; }
wait_for 10 no_load_in_title || fail "the title still names the load's changes: $(main_title)"

# Asked once: the next SAVE only says it saved.
text_click 3 8
xdotool type --delay 30 'Y'
run_command save
box_ack 'File saved'
file_check "$data/tabs.txt" 'Za b\r\nYlast\r\n' "second save"

window_close
wait_for 30 pid_gone "$EDITION_PID" || fail "the program did not end when its window was closed"
echo "load_changes e2e: 1 passed, 0 failed"
