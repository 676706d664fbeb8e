#!/usr/bin/env bash
# TobelEdition's colour schemes in its window: the first start writes the built-in scheme 3270BLUE;
# NEWSCHEME saves the colours as SEA and shows them in COLORS, where the dialog labels' pair is
# changed, written to SEA's file and painted at once; COLORLIST copies SEA as SEA2 and renames SEA2
# to DEEP (the scheme files made and renamed beside it, the list shown again with them), then
# selects 3270BLUE again (the program ends, as it says), and the next start paints in 3270BLUE's
# colours.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

options_dir_make
export VYNTEZELLRW=$(winpath "$opt")
passed=0
field="1,15"
# The colour of the middle of a cell (ROW COL) on the screen, as #RRGGBB.
cell_colour() {
  import -window root -depth 8 -crop "1x1+$((ox + ($2 - 1) * cw + cw / 2 + 2))+$((oy + ($1 - 1) * lh + gap + ch / 2))" \
    txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -1
}
cell_is() { [[ $(cell_colour "$1" "$2") == "$3" ]]; }
type_line() {
  xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
  xdotool type --delay 30 "$1"
  xdotool key Return
}
# A blank cell of the dialog's body, below its last row: it shows the dialog labels' background.
body="20 75"

te_start
wait_for 20 caret_at "$field" || fail "caret at $(caret_cell), not on the command field $field"
blue=$opt/vynclrscheme.3270blue.txt
[[ -f $blue && $(tr -d '\r' < "$blue" | wc -l) -eq 45 ]] || fail "the first start wrote no 45-line $blue"
grep -qx 'DialogLabel=11,0' "$blue" || fail "$blue lacks the built-in label pair: $(cat "$blue")"
wait_for 10 cell_is $body "#000000" || fail "the body is $(cell_colour $body), not black as 3270BLUE paints it"
passed=$((passed + 1))

# NEWSCHEME: the name typed into its field (dialog row 3, after its label) saves the colours as SEA
# and shows COLORS for it.
type_line "DIALOG NEWSCHEME"
wait_for 20 title_is "New Color Scheme" || fail "NEWSCHEME did not show: title '$(main_title)'"
field_enter 4 37 sea
wait_for 20 title_is "Colors of the Active Scheme" || fail "COLORS did not follow NEWSCHEME: title '$(main_title)'"
sea=$opt/vynclrscheme.sea.txt
wait_for 10 test -f "$sea" || fail "NEWSCHEME wrote no $sea"
head -1 "$sea" | grep -qx 'Scheme=SEA' || fail "$sea begins: $(head -1 "$sea")"
passed=$((passed + 1))

# COLORS: the dialog labels' pair (dialog row 9 of the right column: FG at column 57, BG at 61)
# becomes yellow on navy; ENTER stores and writes it, and the panel is painted in it.
click_cell 10 57
wait_for 10 caret_at "10,57" || fail "the label FG field is not at 10,57: caret $(caret_cell)"
xdotool type --delay 30 "07"
click_cell 10 61
xdotool type --delay 30 "08"
xdotool key Return
wait_for 20 grep -qx 'DialogLabel=7,8' "$sea" || fail "COLORS did not write the new pair: $(grep DialogLabel "$sea")"
wait_for 20 cell_is $body "#000080" || fail "the body is $(cell_colour $body), not navy after COLORS"
import -window "$E2E_WID" "$E2E_TMP/colors.png" 2>/dev/null || fail "no screenshot of COLORS"
[[ -n ${TOBEL_SHOT:-} ]] && cp "$E2E_TMP/colors.png" "$TOBEL_SHOT"
grep -q '^COLORSCHEME SEA' "$opt/vynoptions.misc.txt" || fail "the Misc options do not name SEA"
passed=$((passed + 1))

# COLORLIST: C beside SEA (row 3) asks for the copy's name (dialog row 2 after its label) and makes
# SEA2's file, the list shown again with it (row 4); R beside SEA2 renames its file to DEEP's.
# name_asked ROW LCMD TITLE NAME: the line command beside the list's row shows the dialog titled
# TITLE, whose name field (dialog row 2, after its label) takes NAME; the list comes back.
name_asked() {
  local i
  for i in $(seq 1 "$1"); do xdotool key Tab; done
  xdotool type --delay 30 "$2"
  xdotool key Return
  wait_for 20 title_is "$3" || fail "$2 beside row $1 showed no '$3' dialog: title '$(main_title)'"
  field_enter 3 12 "$4"
  wait_for 20 title_is "Color Schemes" || fail "the list did not come back after '$3': title '$(main_title)'"
}
type_line "DIALOG COLORLIST"
wait_for 20 title_is "Color Schemes" || fail "COLORLIST did not show: title '$(main_title)'"
name_asked 3 c "Copy Color Scheme" sea2
wait_for 10 cmp -s "$sea" "$opt/vynclrscheme.sea2.txt" || fail "the copy made no vynclrscheme.sea2.txt like SEA's file"
name_asked 4 r "Rename Color Scheme" deep
wait_for 10 test ! -e "$opt/vynclrscheme.sea2.txt" || fail "SEA2's file is still there after the rename"
cmp -s "$sea" "$opt/vynclrscheme.deep.txt" || fail "the rename made no vynclrscheme.deep.txt with SEA2's lines"
ls "$opt" | grep -i '^vynclrscheme' | grep -q '[A-Z]' && fail "a scheme file is named in capitals: $(ls "$opt")"
type_line "END"
wait_for 20 title_is "Colors of the Active Scheme" || fail "END on the list did not go back to COLORS: title '$(main_title)'"
passed=$((passed + 1))

# COLORLIST: S beside 3270BLUE (row 2, after the user directory's marker) selects it; after the
# Yes the program ends with 3270BLUE as the current scheme.
type_line "DIALOG COLORLIST"
wait_for 20 title_is "Color Schemes" || fail "COLORLIST did not show: title '$(main_title)'"
import -window "$E2E_WID" "$E2E_TMP/colorlist.png" 2>/dev/null
[[ -n ${TOBEL_LIST_SHOT:-} ]] && cp "$E2E_TMP/colorlist.png" "$TOBEL_LIST_SHOT"
xdotool key Tab Tab
xdotool type --delay 30 "s"
xdotool key Return
box_says "Vyn will terminate on color scheme change."
box_press Return
wait_for 30 pid_gone "$EDITION_PID" || fail "the program did not end after the scheme was selected"
grep -q '^COLORSCHEME 3270BLUE' "$opt/vynoptions.misc.txt" || fail "the Misc options do not name 3270BLUE: $(cat "$opt/vynoptions.misc.txt")"
passed=$((passed + 1))

# The next start paints in 3270BLUE's colours, SEA's file kept.
te_start
wait_for 20 caret_at "$field" || fail "caret at $(caret_cell) after the restart"
type_line "DIALOG COLORS"
wait_for 20 title_is "Colors of the Active Scheme" || fail "COLORS did not show after the restart"
wait_for 10 cell_is $body "#000000" || fail "the body is $(cell_colour $body) after the restart, not 3270BLUE's black"
grep -qx 'DialogLabel=7,8' "$sea" || fail "SEA's file lost its pair"
passed=$((passed + 1))

drive close VYN || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "tobel_colors e2e: $passed passed, 0 failed"
