#!/usr/bin/env bash
# The Merge Lines dialog filled in the real window: ranges of two files typed into their rows and
# the result file named, OK pressed; the result file holds exactly those lines and the edit below
# is left as it was. Then the Import dialog, opened by IMPORT without operands, brings a range of
# a file into that edit, and SAVE writes exactly that.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
printf 'u1\r\nu2\r\n' > "$data/user.txt"
printf 'a1\r\na2\r\na3\r\na4\r\n' > "$data/a.txt"
printf 'b1\r\nb2\r\nb3\r\n' > "$data/b.txt"
dir=$(winpath "$data")
edition_open user.txt

dialog_up() { xdotool search --onlyvisible --name "^VYN  $1\$" >/dev/null; }
dlg_has() { [[ $(drive text '#32770' "$1" | tr -d '\r') == "$2" ]]; }
focus_on() { [[ $(drive focusid '#32770' | tr -d '\r') == "$1" ]]; }
# dlg_type ID TEXT: clicks the field of that control id in the dialog shown and types TEXT into it.
dlg_type() {
  local l t r b try cur
  for try in 1 2 3; do
    read -r l t r b < <(drive rect '#32770' "$1" | tr -d '\r') || fail "no control $1 in the dialog"
    xdotool mousemove --sync $(( (l + r) / 2 )) $(( (t + b) / 2 )) click 1
    # Keys typed before the click has moved the focus would land in the field before.
    wait_for 5 focus_on "$1" || continue
    # Home would move to the dialog's first field: what the field holds is taken back from its end.
    cur=$(drive text '#32770' "$1" | tr -d '\r')
    xdotool key End
    (( ${#cur} > 0 )) && xdotool key --repeat ${#cur} BackSpace
    xdotool type --delay 20 "$2"
    wait_for 5 dlg_has "$1" "$2" && return 0
  done
  fail "field $1 holds '$(drive text '#32770' "$1" | tr -d '\r')', not '$2'"
}
dlg_click() {
  local l t r b
  read -r l t r b < <(drive rect '#32770' "$1" | tr -d '\r') || fail "no button $1 in the dialog"
  xdotool mousemove --sync $(( (l + r) / 2 )) $(( (t + b) / 2 )) click 1
}

# Control ids follow the definition from 32: three headings, then per row the FromFile field,
# its Browse button, Start Line and End Line (row 1 from 35, row 2 from 39); ToFile is 69, OK 73.
run_command 'dialog mergelines'
wait_for 30 dialog_up 'Merge Lines' || fail "the Merge Lines dialog did not appear"
[[ $(drive text '#32770' 73 | tr -d '\r') == OK ]] || fail "control 73 is not OK: $(drive text '#32770' 73)"
dlg_type 35 "$dir\\a.txt"
dlg_type 37 2
dlg_type 38 3
dlg_type 39 "$dir\\b.txt"
dlg_type 41 2
dlg_type 42 '*'
dlg_type 69 "$dir\\merged.txt"
import -window root "$VYN_BUILD_DIR/e2e-mergelines.png" 2>/dev/null || true
dlg_click 73

# Every range is exported without a word: the only box is the closing one, naming the result.
wait_for 30 box_visible || fail "no message after OK"
box_ack 'ToFile created'
file_check "$data/merged.txt" 'a2\r\na3\r\nb2\r\nb3\r\n' "merged file"
wait_for 10 title_names user.txt || fail "the edit below is no longer on top: $(main_title)"

# IMPORT without operands: the Import dialog, with the file and a range typed; its ids: the
# file's label and field (32, 33), Browse 34, From (35, 36), To (37, 38), notes 39, OK 40.
# The command typed, then the cursor put on the second line, where the lines go; Enter runs it.
field_type 'import'
text_click 3 1
xdotool key Control_R
wait_for 30 dialog_up Import || fail "the Import dialog did not appear"
dlg_type 33 "$dir\\a.txt"
dlg_type 36 3
import -window root "$VYN_BUILD_DIR/e2e-import.png" 2>/dev/null || true
dlg_click 40
wait_for 30 test -z "$(xdotool search --onlyvisible --name '^VYN  Import$')" || fail "the Import dialog stayed"
run_command 'save'
box_ack 'File saved'
file_check "$data/user.txt" 'u1\r\na3\r\nu2\r\n' "bytes after IMPORT from the dialog"

window_close
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end"
echo "mergelines e2e: 1 passed, 0 failed"
