#!/usr/bin/env bash
# The file utilities typed on the command line of the real program: FILESCAN's report, FILEHEAD's
# and FILEPARTITION's files, checked against wc/od/head/split; a conversion run from its dialog,
# checked against tr; COMPARE says its dialog is not there yet.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
work=$E2E_TMP/work
mkdir -p "$work"
w=$(winpath "$work")
for i in $(seq 1 2500); do printf 'record %d of the file\r\n' "$i"; done >"$work/big.txt"

edition_start_bare
run_command "VARSET ZPATH.TEMP $w"
wait_for 10 test -z "$(field_text)" || fail "VARSET did not run: '$(field_text)'"

# 1. FILESCAN: the report's totals against wc and od counts of the same bytes.
run_command "FILESCAN $w\\big.txt"
wait_for 30 test -s "$work/VynFileScan.txt" || fail "no FILESCAN report"
report=$(tr -d '\r' <"$work/VynFileScan.txt")
bytes=$(wc -c <"$work/big.txt")
lfs=$(od -An -v -tx1 "$work/big.txt" | tr -s ' ' '\n' | grep -c '^0a$')
thousands() { echo "$1" | sed ':a;s/\B[0-9]\{3\}\b/,&/;ta'; }
[[ $report == *"Total bytes in file: $(thousands "$bytes")"* ]] ||
  fail "FILESCAN total bytes: $(grep 'Total bytes' <<<"$report")"
[[ $report == *"RECFM=V, total records: $(thousands "$lfs")"* ]] ||
  fail "FILESCAN records: $(grep 'total records' <<<"$report")"
run_command "END"

# 2. FILEHEAD: the first 1000 records, after the question is answered Yes.
run_command "FILEHEAD $w\\big.txt CR+LF 1000"
box_says "will be written to file:"
box_key Return || fail "the FILEHEAD question took no key"
box_ack "FILEHEAD done."
cmp -s "$work/big.Head.txt" <(head -n 1000 "$work/big.txt") || fail "FILEHEAD output differs from head -n 1000"

# 3. FILEPARTITION: files of 1000 records each, together the whole input.
run_command "FILEPARTITION $w\\big.txt CR+LF 1000"
box_says "will be partitioned into multiple files of 1000 records each."
box_key Return || fail "the FILEPARTITION question took no key"
box_ack "FILEPARTITION done."
split -l 1000 -d -a 2 --numeric-suffixes=1 "$work/big.txt" "$work/split."
for n in 01 02 03; do
  cmp -s "$work/big.$n.txt" "$work/split.$n" || fail "FILEPARTITION part $n differs from split"
done
[[ ! -e $work/big.04.txt ]] || fail "FILEPARTITION wrote a fourth part"

# 4. CONVERT CRLFTOLF through its dialog: the file names typed, OK pressed; the output against tr.
run_command "CONVERT CRLFTOLF"
wait_for 30 xdotool search --onlyvisible --name '^VYN  Convert Record Terminators$' ||
  fail "the Convert dialog did not appear"
dlg=$(xdotool search --onlyvisible --name '^VYN  Convert Record Terminators$' | head -1)
xdotool windowactivate --sync "$dlg" 2>/dev/null || true
xdotool type --delay 5 "$w\big.txt"
xdotool key Tab Tab
xdotool type --delay 5 "lf.txt"
if command -v import >/dev/null; then import -window root "$VYN_BUILD_DIR/e2e-convert1.png" 2>/dev/null || true; fi
xdotool key Return
box_ack "File convert complete, output in file: $w\lf.txt"
cmp -s "$work/lf.txt" <(tr -d '\r' <"$work/big.txt") || fail "CRLFTOLF differs from tr -d '\\r'"

# 5. COMPARE opens a dialog that is not there yet, and says so.
run_command "COMPARE"
box_ack "COMPARE is not available yet."

run_command "END"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end"
echo "compare_convert e2e: 5 passed, 0 failed"
