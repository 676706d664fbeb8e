#!/usr/bin/env bash
# The file utilities typed on the command line of the real program: FILESCAN's report, FILEHEAD's
# and FILEPARTITION's files, checked against wc/od/head/split; a conversion run from its dialog,
# checked against tr; a Quick and a Full compare from the Compare dialog, the report checked byte
# for byte, and the dialog gone afterwards; the convert chain from its first dialog to the output.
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

# 5. COMPARE through its dialog: the two file names typed, OK pressed. Quick shows its result and
# ends there; Full (the mode chosen in the dialog) writes the report, opened in Browse, checked
# byte for byte. After each the window is back at the command field and the dialog stays gone.
printf 'one\r\ntwo\r\nthree\r\n' >"$work/old.txt"
printf 'one\r\n2\r\nthree\r\nfour\r\n' >"$work/new.txt"
compare_up() { dialog_up 'Compare Files'; }
# No Compare dialog came back: a command typed now runs after anything the compare posted, and
# its box says the field took it; the dialog is still not there.
compare_ended() {
  wait_for 20 dialog_gone 'Compare Files' || fail "the Compare dialog stayed after $1"
  cmd_box "DIALOG NOSUCH" "Dialog unknown: NOSUCH"
  dialog_gone 'Compare Files' || fail "the Compare dialog came back after $1"
  wait_for 10 focus_in_field || fail "after $1 the focus is in $(focus_class)"
}
run_command "COMPARE"
wait_for 30 compare_up || fail "the Compare dialog did not appear"
xdotool type --delay 5 "$w\old.txt"
xdotool key Tab Tab
xdotool type --delay 5 "$w\new.txt"
if command -v import >/dev/null; then import -window root "$VYN_BUILD_DIR/e2e-compare.png" 2>/dev/null || true; fi
xdotool key Return
box_ack "First old line deleted at 2 First new line inserted at 2"
compare_ended "a Quick compare"
[[ ! -e $work/VynCompare.txt ]] || fail "Quick compare wrote a report"

# The dialog shows the files of the last run; Tab six times reaches the mode, F picks Full.
run_command "COMPARE"
wait_for 30 compare_up || fail "the Compare dialog did not appear again"
xdotool key Tab Tab Tab Tab Tab Tab
xdotool type --delay 5 "F"
xdotool key Return
wait_for 30 eval '[[ $(main_title) == *VynCompare.txt* ]]' || fail "no Browse of the report: '$(main_title)'"
stamp() { date -r "$1" '+%Y-%m-%d %H:%M:%S'; }
{
  printf '    ------------\r\n    File Compare\r\n    ------------\r\n\r\n    Report:   Full\r\n\r\n'
  printf '    Options:  RECFM=V,\r\n              Charset=ASCII,\r\n              IgnoreWhitespace(OFF),\r\n'
  printf '              IgnoreEmptyLines(OFF),\r\n              IgnoreCase(OFF)\r\n\r\n'
  printf '    Columns:  1 through 255\r\n\r\n'
  printf '    Old file: %s, %d bytes, 3 lines\r\n    %s\r\n\r\n' "$(stamp "$work/old.txt")" "$(stat -c %s "$work/old.txt")" "$w\\old.txt"
  printf '    New file: %s, %d bytes, 4 lines\r\n    %s\r\n\r\n' "$(stamp "$work/new.txt")" "$(stat -c %s "$work/new.txt")" "$w\\new.txt"
  printf "    D 000002 'two\r\n    I 000002 '2\r\n    I 000004 'four\r\n\r\n"
  printf '    Summary:  1 lines deleted,  2 lines inserted,  2 lines matched\r\n\r\n'
  printf '    -------------\r\n    End of Report\r\n    -------------\r\n'
} >"$E2E_TMP/report.expected"
cmp -s "$work/VynCompare.txt" "$E2E_TMP/report.expected" ||
  fail "the compare report differs: $(diff <(tr -d '\r' <"$work/VynCompare.txt") <(tr -d '\r' <"$E2E_TMP/report.expected") | head -10)"
run_command "END"
wait_for 20 eval '[[ $(main_title) != *VynCompare.txt* ]]' || fail "END left the report's Browse"
compare_ended "a Full compare"

# 6. The convert chain for a file of terminated records: CRLFTOLF chosen in its first dialog (C
# picks it from the list), Next; the conversion's own dialog comes up with the names of the last
# run, the new name typed over; the output against tr, and no dialog of the chain left up.
run_command "DIALOG CONVV1"
wait_for 30 dialog_up 'Convert RECFM=V' || fail "the convert chain's first dialog did not appear"
xdotool type --delay 5 "C"
xdotool key Return
wait_for 30 dialog_up 'Convert Record Terminators' || fail "the chain did not end in the Convert dialog"
xdotool key Tab Tab
xdotool type --delay 5 "lf2.txt"
xdotool key Return
box_ack "File convert complete, output in file: $w\lf2.txt"
cmp -s "$work/lf2.txt" <(tr -d '\r' <"$work/big.txt") || fail "the chain's CRLFTOLF differs from tr -d '\\r'"
cmd_box "DIALOG NOSUCH" "Dialog unknown: NOSUCH"
for title in 'Convert RECFM=V' 'Convert Record Terminators'; do
  dialog_gone "$title" || fail "the dialog $title came back after the conversion"
done

run_command "END"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end"
echo "compare_convert e2e: 6 passed, 0 failed"
