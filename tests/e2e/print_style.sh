#!/usr/bin/env bash
# Print styles in the real window: DIALOG PRNSTYLE lists a style whose file lacks most keywords,
# Edit opens its property sheet, and three rows are changed through their editors (a number, a
# text and an on/off value typed and clicked as a user does). OK writes the style file with all
# its lines and makes it the active style, which PRINT then lays its pages out by.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
printf 'one\r\ntwo\r\nthree\r\n' > "$data/p.txt"
printf 'Describe=Mine\r\nHdrShow=FALSE\r\nFtrText=Page &p\r\n' > "$opt/VynPrntStyle.mine.txt"
pages=$E2E_TMP/pages.txt
export VYNPRINTRECORD=$(winpath "$pages")
edition_open p.txt

shot() { import -window root "$VYN_BUILD_DIR/e2e-$1.png" 2>/dev/null || true; }
sheet='Print Style MINE \(dbl-click on item to edit it\)'
selected() { drive selected '#32770' | tr -d '\r' | head -1; }
selected_not() { [[ $(selected) != "$1" ]]; }
# list_pick ROW: moves the selection of the dialog's list to that row (from 0) with the arrow keys.
list_pick() {
  local cur try
  for try in $(seq 40); do
    cur=$(selected)
    [[ $cur == "$1" ]] && return 0
    if (( cur < $1 )); then xdotool key Down; else xdotool key Up; fi
    wait_for 5 selected_not "$cur" || fail "the selection stayed on row $cur"
  done
  fail "row $1 of the list was not reached: $(selected)"
}
# sheet_edit ROW TITLE: opens the editor of the sheet's row (from 0) with Enter; waits for it.
sheet_edit() {
  list_pick "$1"
  xdotool key Return
  wait_for 20 dialog_up "$2" || fail "row $1 showed no '$2' editor"
}
# The editor's value field has the keyboard focus (class Edit, or Button for the on/off box).
focus_is() { [[ $(drive focus '#32770' | tr -d '\r') == "$1" ]]; }
editor_shows() { drive texts '#32770' | tr -d '\r' | grep -q -x -F "$1"; }
back_to_sheet() {
  wait_for 20 dialog_up "$sheet" || fail "the sheet did not come back after an editor: $(box_text)"
}

run_command 'dialog prnstyle'
wait_for 30 dialog_up 'Print Styles' || fail "DIALOG PRNSTYLE showed no style list"
row=$(drive items '#32770' | tr -d '\r' | grep -n -x 'MINE  /  Mine' | cut -d: -f1)
[[ -n $row ]] || fail "the list does not show the style: $(drive items '#32770' | tr -d '\r' | tr '\n' '|')"
list_pick $((row - 1))
shot print-style-list
xdotool key alt+e
wait_for 20 dialog_up "$sheet" || fail "Edit showed no property sheet: $(box_text)"
shot print-style-sheet

# Rows from 0: MarginLeft 3, FooterText 12, LineNumbersLeft 19.
sheet_edit 3 'Number Property'
wait_for 10 focus_is Edit || fail "the number editor's field has no focus"
xdotool key End BackSpace BackSpace BackSpace
xdotool type --delay 30 '6'
wait_for 10 editor_shows 6 || fail "the number typed is not in the field: $(box_text)"
xdotool key Return
back_to_sheet
sheet_edit 12 'Text Property'
wait_for 10 focus_is Edit || fail "the text editor's field has no focus"
xdotool key End $(printf 'BackSpace %.0s' {1..10})
xdotool type --delay 30 'Sheet &p'
wait_for 10 editor_shows 'Sheet &p' || fail "the text typed is not in the field: $(box_text)"
xdotool key Return
back_to_sheet
sheet_edit 19 'On/Off Property'
wait_for 10 focus_is Button || fail "the on/off box has no focus"
xdotool key space Return
back_to_sheet
shot print-style-sheet-edited
xdotool key alt+o
wait_for 20 dialog_up 'Print Styles' || fail "OK on the sheet did not bring back the list: $(box_text)"
box_visible && fail "the sheet gave a message: $(box_text)"
[[ $(drive texts '#32770' | tr -d '\r') == *MINE* ]] || fail "the list does not name MINE the active style"
xdotool key Escape
wait_for 20 dialog_gone 'Print Styles' || fail "the list stayed after Escape"

# All 20 lines, the ones the file lacked at their defaults; the style is the active one.
style='Describe=Mine\r\nTopMarg=2\r\nBotMarg=2\r\nLeftMarg=6\r\nRightMarg=2\r\nHdrShow=FALSE\r\nRulerInHdr=FALSE\r\n'
style+='HdrText=&f||&d &t\r\nHdrAlign=SPREAD\r\nHdrSpace=1\r\nFtrShow=TRUE\r\nRulerInFtr=FALSE\r\nFtrText=Sheet &p\r\n'
style+='FtrAlign=CENTER\r\nFtrSpace=1\r\nFoldAtColumn=0\r\nFold=FALSE\r\nFormFeed=TRUE\r\n'
style+='Color=FALSE\r\nLineNumbers=TRUE\r\n'
file_check "$opt/VynPrntStyle.mine.txt" "$style" "the style written by the sheet"
misc=$(tr -d '\r' < "$opt"/vynoptions.misc.txt)
grep -q -x 'PRNSTYLE MINE' <<<"$misc" || fail "the active style was not saved: $misc"

# Three lines on one page: two rows of top margin, each line numbered after a left margin of 6,
# and the footer text with its page number centred over the text columns, two rows above the
# page's end (a page is 66 rows of 85 columns).
cmd_quiet 'print'
wait_for 10 grep -q '^end$' "$pages" || fail "PRINT recorded no page"
body='      001 one\n      002 two\n      003 three\n'
footer="$(printf '\\n%.0s' {1..58})$(printf '%43s' '')Sheet 1\n"
file_check "$pages" "document font Courier,10,Normal,DEFAULT\npage 1\n\n\n$body${footer}end\n" \
  "pages printed under the edited style"

window_close
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end"
echo "print_style e2e: 1 passed, 0 failed"
