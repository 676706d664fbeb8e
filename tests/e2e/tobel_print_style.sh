#!/usr/bin/env bash
# TobelEdition's print style list in its window: PRINTSTYLE lists the styles of the user's
# options directory after its "<In: ...>" row; S typed beside a style and ENTER make it the active
# style, saved with the Misc options. After PRINTSETUP (the recorder is the printer) PRINT lays
# the edit's lines out by that style.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

options_dir_make
export VYNTEZELLRW=$(winpath "$opt")
printf 'Describe=Mine\r\nTopMarg=1\r\nLeftMarg=4\r\nHdrShow=FALSE\r\nFtrShow=TRUE\r\nFtrText=Mine &p\r\nFtrAlign=LEFT\r\n' > "$opt/VynPrntStyle.mine.txt"
data_dir_make
file=$data/p.txt
printf 'one\r\ntwo\r\n' > "$file"
pages=$E2E_TMP/pages.txt
export VYNPRINTRECORD=$(winpath "$pages")

TE_TITLE='p[.]txt' te_start "$(winpath "$file")"
field="1,15"
wait_for 20 caret_at "$field" || fail "caret at $(caret_cell), not on the command field $field"
passed=0


enter_command "PRINTSTYLE"
wait_for 20 title_is "Print Styles" || fail "the style list did not show: title '$(main_title)'"
import -window "$E2E_WID" "$E2E_TMP/pstllist.png" 2>/dev/null
[[ -n ${TOBEL_SHOT:-} ]] && cp "$E2E_TMP/pstllist.png" "$TOBEL_SHOT"
passed=$((passed + 1))

# S beside MINE (panel row 9: the list's rows follow its heading and rule from row 8, the user
# directory's marker first; the line command field in column 2) and ENTER: MINE is the active
# style, in the Misc options and on the list shown again.
click_cell 9 2
wait_for 10 caret_at "9,2" || fail "a click on MINE's line command field left the caret at $(caret_cell)"
xdotool type --delay 30 "s"
xdotool key Control_R
misc=$opt/vynoptions.misc.txt
saved() { [[ -f $misc ]] && tr -d '\r' < "$misc" | grep -q -x 'PRNSTYLE MINE'; }
wait_for 20 saved || fail "the active style was not saved: $(cat "$misc" 2>/dev/null)"
wait_for 10 title_is "Print Styles" || fail "the list did not come back: title '$(main_title)'"
passed=$((passed + 1))

# Back on the edit, PRINTSETUP takes the printer (the recorder: no dialog) and PRINT prints by
# MINE: no header, two rows of top margin, the lines after a left margin of 4, its footer.
enter_command "END"
wait_for 20 title_is " p.txt" || fail "END did not go back to the edit: title '$(main_title)'"
enter_command "PRINTSETUP"
enter_command "PRINT"
wait_for 20 grep -q '^end$' "$pages" || fail "PRINT recorded no page"
# One page of 66 rows: a row of top margin, the two lines, and the footer two rows above the
# page's end (the bottom margin's default).
footer="$(printf '\\n%.0s' {1..60})    Mine 1\n"
file_check "$pages" "document font Courier,10,Normal,DEFAULT\npage 1\n\n    one\n    two\n${footer}end\n" \
  "the page printed by the style selected"
passed=$((passed + 1))

drive close VYN || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "tobel_print_style e2e: $passed passed, 0 failed"
