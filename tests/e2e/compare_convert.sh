#!/usr/bin/env bash
# COMPARE and CONVERT typed on the command line of the real program: the compare report and the
# converted files it leaves, checked against diff-like expectations, tr and iconv.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
work=$E2E_TMP/work
mkdir -p "$work"
w=$(winpath "$work")
printf 'alpha\nbeta\ngamma\ndelta\n' >"$work/old.txt"
printf 'alpha\r\nBETA\r\ngamma\r\ndelta\r\nepsilon\r\n' >"$work/new.txt"
for i in $(seq 1 500); do printf 'line %d of the file\r\n' "$i"; done >"$work/crlf.txt"
printf 'Hello, world\nSecond line: 42\n' >"$work/text.txt"

edition_start_bare
run_command "VARSET ZPATH.TEMP $w"
run_command "VARSET ZCOMP.MODE Full"
wait_for 10 test -z "$(field_text)" || fail "VARSET did not run: '$(field_text)'"

# 1. A full compare: the report names the changed and added lines.
run_command "COMPARE $w\\old.txt $w\\new.txt 1 80"
wait_for 30 test -s "$work/VynCompare.txt" || fail "no compare report"
body=$(tr -d '\r' <"$work/VynCompare.txt" | grep -E "^    (D|I) |Summary")
expected=$(printf "    D 000002 'beta\n    I 000002 'BETA\n    I 000005 'epsilon\n    Summary:  1 lines deleted,  2 lines inserted,  3 lines matched")
[[ $body == "$expected" ]] || fail "compare report body: $body"
box_gone || fail "a message was shown: $(box_text)"

# 2. CR LF to LF, against tr.
run_command "CONVERT CRLFTOLF $w\\crlf.txt lf.txt"
box_says "File convert complete, output in file: $w\\lf.txt"
box_press Return
cmp -s "$work/lf.txt" <(tr -d '\r' <"$work/crlf.txt") || fail "CRLFTOLF differs from tr -d '\\r'"

# 3. ASCII to EBCDIC, against iconv (LF is 0x25 in IBM-1047).
run_command "CONVERT CS_ASCII_TO_EBCDIC $w\\text.txt $w\\ebc.txt"
box_says "File convert complete"
box_press Return
cmp -s "$work/ebc.txt" <(iconv -f ISO-8859-1 -t IBM1047 "$work/text.txt") || fail "CS_ASCII_TO_EBCDIC differs from iconv"

# 4. A file is never converted onto itself.
run_command "CONVERT CRLFTOLF $w\\crlf.txt crlf.txt"
box_says "New file name must be different than old file name."
box_press Return
cmp -s "$work/crlf.txt" <(for i in $(seq 1 500); do printf 'line %d of the file\r\n' "$i"; done) || fail "input changed"

run_command "END"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end"
echo "compare_convert e2e: 4 passed, 0 failed"
