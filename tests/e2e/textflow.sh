#!/usr/bin/env bash
# Text-entry aids typed into a real edit: MERGEMSG puts a compiler message above its line without
# marking the file modified, TEMPLATE inserts a template at the cursor's indent, the TF line
# command reflows a paragraph; SAVE writes exactly the lines the commands made.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
tpl=$E2E_TMP/templates
mkdir -p "$tpl/COB"
printf 'IF X\n    %%cursor%%MOVE\nEND-IF\n' > "$tpl/COB/para.tpl"
printf 'PATHTEMPLATES %s\r\n' "$(winpath "$tpl")" > "$opt/vynoptions.misc.txt"
printf 'Template=COB\nMaxRecLen=80\n' > "$opt/VynFileProf.COB.txt"
# TEMPLATE works at the cursor in the text: F5 runs it from there.
printf 'ZPF05.MAP TEMPLATE para\r\n' > "$opt/vynoptions.keys.txt"
data_dir_make
printf 'first\r\nsecond\r\naa bb cc dd ee ff\r\ngg hh\r\n' > "$data/prog.cob"
printf 'C:\\SRC\\PROG.COB\r\nprog.cob(2) : error E1: a message\r\n' > "$data/prog.err"
printf 'PROG.COB\r\nPROG.COB(0) : zero\r\n' > "$data/bad.err"
edition_open prog.cob


# The note is no change of the file; a message file the command cannot use says so.
cmd_quiet 'mergemsg prog.err'
cmd_box 'save' 'File not modified since last SAVE, command ignored.'
run_command 'mergemsg bad.err'
box_says 'Line number must be greater than 0.'
box_key Return || fail "the first message box of MERGEMSG took no key"
box_ack 'No error message lines qualified for merge.'
cmd_quiet 'reset special'
cmd_quiet 'top'

# F5 with the cursor in text column 5 of the second line (screen row 3; the prefix area is 7
# columns); the letter typed then lands where the template's cursor marker stood.
text_click 3 12
xdotool key F5
xdotool type --delay 60 'Z'
cmd_box 'save' 'File saved'
file_check "$data/prog.cob" 'first\r\n    IF X\r\n        ZMOVE\r\n    END-IF\r\nsecond\r\naa bb cc dd ee ff\r\ngg hh\r\n' \
  "bytes after TEMPLATE"
# From the command field the cursor is not in the text: the template has no place to go.
cmd_box 'template para' 'Cursor must be in text area.'

# TF10 typed into the prefix area of the paragraph's first line (screen row 7), then Enter.
cmd_quiet 'top'
text_click 7 1
xdotool type --delay 60 'tf10'
xdotool key Control_R
cmd_box 'save' 'File saved'
file_check "$data/prog.cob" 'first\r\n    IF X\r\n        ZMOVE\r\n    END-IF\r\nsecond\r\naa bb cc\r\ndd ee ff\r\ngg hh\r\n' \
  "bytes after TF10"

window_close
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end"
echo "textflow e2e: 3 passed, 0 failed"
