#!/usr/bin/env bash
# SYSTEM runs a command through the batch file vyntemp.bat and Wine's command interpreter and waits
# for it: the command's output file is there when the editor takes input again. A variable whose
# value holds '&' and '>' goes into the batch line quoted, so it runs nothing of its own.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
work=$E2E_TMP/work
mkdir -p "$work"
w=$(winpath "$work")

edition_start_bare

run_command "VARSET ZPATH.TEMP $w"
run_command "VARSET ZUSERTAG a&echo hacked>$w\\hacked.txt"
wait_for 10 test -z "$(field_text)" || fail "VARSET did not run: '$(field_text)'"

# 1. A harmless command: its output lands in the work folder; the batch file shows what ran.
run_command "SYSTEM nostop echo plain text>$w\\out.txt"
wait_for 60 test -s "$work/out.txt" || fail "the command did not run: $(cat "$work/vyntemp.bat" 2>/dev/null)"
grep -q 'plain text' "$work/out.txt" || fail "unexpected output: $(cat "$work/out.txt")"
tr -d '\r' <"$work/vyntemp.bat" | head -1 | grep -qx '@echo off' || fail "batch file: $(cat "$work/vyntemp.bat")"
wait_for 20 test -z "$(field_text)" || fail "field not cleared after SYSTEM: '$(field_text)'"

# 2. The variable's value is passed as one quoted argument: '&' and '>' in it run nothing.
run_command "SYSTEM nostop echo &ZUSERTAG>$w\\tag.txt"
wait_for 60 test -s "$work/tag.txt" || fail "the command with the variable did not run: $(cat "$work/vyntemp.bat")"
grep -q 'a&echo hacked>' "$work/tag.txt" || fail "value not passed whole: $(cat "$work/tag.txt")"
[[ ! -e $work/hacked.txt ]] || fail "a character of the variable's value ran a command: $(cat "$work/vyntemp.bat")"
box_gone || fail "a message was shown: $(box_text)"

# The program ends with END when no task is open.
run_command "END"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end"
echo "xcmd e2e: 2 passed, 0 failed"
