#!/usr/bin/env bash
# KEY types a key into the window that has the input (here the command field, no file being
# open), and SETNAME puts the session name in front of the main window's caption.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
edition_start_bare

# 1. A command with a leading '&' stays in the field: the key KEY sends lands after it.
run_command "&KEY X3B"
wait_for 20 field_is "&KEY X3B;" || fail "KEY X3B typed no semicolon: '$(field_text)'"
run_command "&key foo 7"
wait_for 20 field_is "&key foo 77" || fail "KEY 7 typed no 7: '$(field_text)'"

# 2. A word that is no key name says so.
run_command "KEY A"
wait_for 20 box_shown || fail "KEY A said nothing"
[[ $(box_text) == *'Unknown key.'* ]] || fail "unexpected message: $(box_text)"
box_press Return
wait_for 20 box_gone || fail "message stayed"

# 3. SETNAME: the caption begins with the name.
run_command "SETNAME Left1"
wait_for 20 title_names Left1 || fail "caption without the session name: '$(main_title)'"
[[ -n ${E2E_SHOT:-} ]] && import -window root "$E2E_SHOT"

run_command "END"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end"
echo "key_setname e2e: 3 passed, 0 failed"
