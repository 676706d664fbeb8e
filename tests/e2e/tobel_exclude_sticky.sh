#!/usr/bin/env bash
# TobelEdition with ZEDIT.STICKY.EDITS on: EXCLUDE of a string shows the excluded lines as one
# banner row at the top of the view, BOTTOM shows the last lines (Bottom of Data on the last row,
# the caret back on the command field), line commands typed beside them delete what the rows show,
# and SAVE writes what sed makes of the same edits. The close records the edit in the checkpoint
# log; the next start without a file opens it again with the same line on top.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

options_dir_make ZEDIT.STICKY.EDITS=TRUE
# The EXCLUDE count and "File saved" stand on the message row.
printf 'MsgID=FIND10  Action=ShowShortMsg\r\nMsgID=FILE90  Action=ShowShortMsg\r\n' > "$opt/VynOptions.Messages.txt"
export VYNTEZELLRW=$(winpath "$opt")
data_dir_make
file=$data/lines.txt
orig=$E2E_TMP/orig.txt
for i in $(seq 1 60); do
  if ((i >= 3 && i <= 5)); then printf 'line %02d drop\n' "$i"; else printf 'line %02d keep\n' "$i"; fi
done > "$orig"
cp "$orig" "$file"
log=$opt/VynEditCheckpoint.txt
field="1,15"
passed=0

# delete_at ROW: the D line command typed into the row's prefix field and entered.
delete_at() {
  prefix "$1" d
  xdotool key Control_R
}
save_and_compare() {
  local before
  before=$(stat -c %Y "$file")
  sleep 1
  enter_command "SAVE"
  saved() { [[ $(stat -c %Y "$file") != "$before" ]]; }
  wait_for 20 saved || fail "SAVE did not write $file"
  cmp -s "$file" "$1" || fail "$2: the saved file differs from sed's: $(diff "$1" "$file" | head -10 | tr '\n' '|')"
}
close_program() {
  drive close VYN || fail "could not post WM_CLOSE"
  wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
}

TE_TITLE='lines[.]txt' te_start "$(winpath "$file")"
wait_for 20 caret_at "$field" || fail "caret at $(caret_cell), not on the command field $field"

# EXCLUDE drop ALL: lines 3 to 5 behind one banner, which becomes the top row (row 2); row 3 then
# shows line 6.
enter_command "EXCLUDE drop ALL"
wait_for 10 caret_at "2,1" || fail "EXCLUDE left the caret at $(caret_cell), not on the banner 2,1"
[[ -n ${TOBEL_SHOT:-} ]] && import -window "$E2E_WID" "$TOBEL_SHOT" 2>/dev/null
delete_at 3
passed=$((passed + 1))

# BOTTOM: the caret goes back to the command field; Up from there reaches the last row that shows a
# line, Bottom of Data, and the first line row shows the line that many rows above the file's end.
enter_command "BOTTOM"
wait_for 10 caret_at "$field" || fail "BOTTOM left the caret at $(caret_cell), not on the command field"
xdotool key Up
off_field() { [[ $(caret_cell) != "$field" ]]; }
wait_for 10 off_field || fail "Up from the command field did not move the caret"
last_row=$(caret_cell)
last_row=${last_row%%,*}
((last_row > 10)) || fail "Bottom of Data stands on row $last_row: the last lines do not fill the area"
# Rows 2 .. last_row - 1 show the last (last_row - 2) lines: row 2 shows line 63 - last_row.
first=$((63 - last_row))
delete_at 2
sed -e '6d' -e "${first}d" "$orig" > "$E2E_TMP/expected.txt"
save_and_compare "$E2E_TMP/expected.txt" "EXCLUDE and BOTTOM"
passed=$((passed + 1))

# The close records the edit: its mode, the first data line on top (the line after the one just
# deleted) and its file.
close_program
top=$(sed -n 's/^Mode=E Linenum=\([0-9]*\) .*/\1/p' "$log" 2>/dev/null)
tr -d '\r' < "$log" | grep -qxF "Mode=E Linenum=$top Filespec=$(winpath "$file")" ||
  fail "the checkpoint log does not hold the edit: $(tr '\r\n' '||' < "$log" 2>/dev/null)"
((top == first - 1)) || fail "the log puts line $top on top, not line $((first - 1)): $(tr '\r\n' '||' < "$log")"
passed=$((passed + 1))

# The next start without a file opens it again with that line on top (row 2), and drops the log.
cp "$file" "$E2E_TMP/kept.txt"
TE_TITLE='lines[.]txt' te_start
wait_for 20 title_is " lines.txt" || fail "the sticky edit did not open again: title '$(main_title)'"
wait_for 10 test ! -e "$log" || fail "the checkpoint log was not dropped after the start"
delete_at 2
sed -e "${top}d" "$E2E_TMP/kept.txt" > "$E2E_TMP/expected2.txt"
save_and_compare "$E2E_TMP/expected2.txt" "the sticky edit"
close_program
passed=$((passed + 1))
echo "tobel_exclude_sticky e2e: $passed passed, 0 failed"
