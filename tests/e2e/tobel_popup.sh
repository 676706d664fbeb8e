#!/usr/bin/env bash
# TobelEdition's lists to choose from are pop-up menus under a panel cell: a right click on a line
# of the edit shows the edit's pop-up there, Escape leaves it with nothing done, and a click on its
# :I item inserts a line after that line; Alt+F drops the File menu of the menu bar down, Escape
# leaves it with nothing saved, and its mnemonic 8 runs Save, which writes the line typed.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

options_dir_make "ZMENUSTYLE=MenuBar"
printf 'MsgID=FILE90  Action=ShowShortMsg\r\n' > "$opt/VynOptions.Messages.txt"
export VYNTEZELLRW=$(winpath "$opt")
data_dir_make
file=$data/lines.txt
printf 'line one\nline two\nline three\n' > "$file"

TE_TITLE='lines[.]txt' te_start "$(winpath "$file")"
passed=0
# Under the menu bar the command field is on row 2, the edit's rows follow: Top of Data on row 3,
# line n on row n + 3, its data from column 8.
wait_for 20 caret_at "2,15" || fail "caret at $(caret_cell), not on the command field 2,15"
menu_shown() { tdrive menu >/dev/null; }
menu_gone() { ! tdrive menu >/dev/null; }
right_click_cell() {
  xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
  xdotool mousemove $((ox + ($2 - 1) * cw + cw / 2 + 2)) $((oy + ($1 - 1) * lh + gap + ch / 2)) click 3
}
# menu_click N COUNT: a click on the middle of item N (from 1) of the COUNT items of the menu shown.
# 1 when no menu is shown to click.
menu_click() {
  local x y w h
  read -r x y w h < <(tdrive menu | tr -d '\r') || return 1
  xdotool mousemove $((x + w / 2)) $((y + h * (2 * $1 - 1) / (2 * $2))) click 1
}
before=$(stat -c %Y "$file")

# The edit's pop-up under a cell of line two; Escape closes it and the caret stays on that cell.
right_click_cell 5 12
wait_for 10 menu_shown || fail "a right click on line two showed no pop-up menu"
import -window root "$E2E_TMP/popup.png" 2>/dev/null
[[ -n ${TOBEL_SHOT:-} ]] && cp "$E2E_TMP/popup.png" "$TOBEL_SHOT"
xdotool key Escape
wait_for 10 menu_gone || fail "Escape left the pop-up menu shown"
wait_for 10 caret_at "5,12" || fail "after Escape the caret is at $(caret_cell), not on 5,12"
passed=$((passed + 1))

# Again, and a click on :I, the seventh of its nine items (the default pop-up commands): a new line after line two takes the
# cursor and the text typed.
# Wine may still be leaving the first menu's loop when the click comes: then it takes the click
# itself, or closes the new menu at once, and the right click is made again.
clicked=0
for try in 1 2 3; do
  right_click_cell 5 12
  wait_for 5 menu_shown || continue
  menu_click 7 9 && { clicked=1; break; }
done
((clicked)) || fail "the second right click showed no pop-up menu to click"
wait_for 10 menu_gone || fail "the click on :I left the pop-up menu shown"
wait_for 10 caret_at "6,8" || fail ":I left the caret at $(caret_cell), not on the new line 6,8"
xdotool type --delay 30 "inserted"
passed=$((passed + 1))

# Alt+F drops the File menu down under its bar button; Escape leaves it and nothing is saved.
xdotool key alt+f
wait_for 10 menu_shown || fail "Alt+F showed no File menu"
[[ -n ${TOBEL_MENU_SHOT:-} ]] && import -window root "$TOBEL_MENU_SHOT" 2>/dev/null
xdotool key Escape
wait_for 10 menu_gone || fail "Escape left the File menu shown"
sleep 1
[[ $(stat -c %Y "$file") == "$before" ]] || fail "the file was written after Escape"
passed=$((passed + 1))

# Alt+F again and 8, the mnemonic of Save: the file holds the inserted line.
xdotool key alt+f
wait_for 10 menu_shown || fail "the second Alt+F showed no File menu"
xdotool key 8
saved() { [[ $(stat -c %Y "$file") != "$before" ]]; }
wait_for 20 saved || fail "Save from the File menu did not write $file"
file_check "$file" 'line one\nline two\ninserted\nline three\n' "the saved file"
passed=$((passed + 1))
echo "tobel_popup e2e: $passed passed, 0 failed"
