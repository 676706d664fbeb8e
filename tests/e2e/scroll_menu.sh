#!/usr/bin/env bash
# Moving through a 200-line file in the real window: PageDown, F8, the wheel, the scroll bar's arrow
# and trough each move the view by their amount; holding the scroll bar's arrow scrolls on and
# leaves no box; a menu-bar button opens its pop-up and the item picked runs its command; a drag
# past the bottom of the text scrolls on. Line k of
# the file is a run of ((k - 1) mod 60) + 1 marks, so each row's ink width names its line.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
lines=200
for ((k = 1; k <= lines; k++)); do printf '%*s\r\n' $(( (k - 1) % 60 + 1 )) '' | tr ' ' '#'; done > "$data/long.txt"
edition_open long.txt

# The rows as widths; a row wider than 60 marks (Top or Bottom of File) shows as '*'.
shown() { shown_rows 7 | awk '{ printf "%s ", ($1 > 60 ? "*" : $1) }'; }
rows=$(shown_rows 7 | wc -l)
(( rows > 5 && rows < 60 )) || fail "the edit area has $rows rows; the test needs 6 to 59"
# What the rows show with line $1 on the first row (0: the Top of File row).
expect_from() {
  local k out=""
  for ((k = $1; k < $1 + rows; k++)); do
    if (( k == 0 || k > lines )); then out+="* "; else out+="$(( (k - 1) % 60 + 1 )) "; fi
  done
  echo "$out"
}
shows_from() { [[ $(shown) == "$(expect_from "$1")" ]]; }
check_top() {
  wait_for 10 shows_from "$1" || fail "after $2 the rows show: $(shown); expected line $1 first: $(expect_from "$1")"
}
check_top 0 "opening"

xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
top=0
for n in 1 2 3; do
  xdotool key Next
  top=$((top + rows))
  check_top $top "PageDown $n"
done
xdotool key F8
top=$((top + rows))
check_top $top "F8"

# The wheel turns one line per notch.
read -r l t r b < <(drive rect VynMain 1004 | tr -d '\r') || fail "no edit area"
xdotool mousemove $(( (l + r) / 2 )) $(( (t + b) / 2 )) click 5
top=$((top + 1))
check_top $top "a turn of the wheel"

# The vertical scroll bar: its lower arrow scrolls one line, the trough below the thumb a page.
read -r vl vt vr vb < <(drive rect VynMain 1011 | tr -d '\r') || fail "no vertical scroll bar"
arrow_x=$(( (vl + vr) / 2 )) arrow_y=$(( vb - (vr - vl) / 2 ))
xdotool mousemove $arrow_x $arrow_y click 1
top=$((top + 1))
check_top $top "a click on the scroll bar's arrow"
xdotool mousemove $arrow_x $(( vb - 3 * (vr - vl) )) click 1
top=$((top + rows))
check_top $top "a click in the scroll bar's trough"

# Held for two seconds, the arrow repeats: the view goes on down, and no box opens on the way.
xdotool mousemove $arrow_x $arrow_y mousedown 1
sleep 2
xdotool mouseup 1
last=$(shown | awk '{ print $1 }')
[[ $(shown) != "$(expect_from $top)" ]] || fail "holding the arrow did not scroll"
box_gone || fail "holding the scroll bar's arrow opened a box: $(box_text)"
kill -0 "$EDITION_PID" 2>/dev/null || fail "the program ended while the arrow was held"
windows=$(xdotool search --onlyvisible --class 'kalveredition' 2>/dev/null | wc -l)
(( windows == 1 )) || fail "after holding the arrow $windows windows are shown; expected the main window alone"

# The Search button (the third shown: File, Edit, Search; each nine cells wide, in the bar just
# above the task bar) opens its pop-up; Top is its 7th item.
read -r cl ct cr cb < <(drive rect VynMain 1020 | tr -d '\r') || fail "no command area"
read -r tl tt tr tb < <(drive rect VynMain 4094 | tr -d '\r') || fail "no task bar"
font_cell Courier 10; rh=$ch
popup_shown() { xdotool search --onlyvisible --class 'kalveredition' 2>/dev/null | wc -l | grep -qv '^1$'; }
xdotool mousemove $((cl + 1 + 2 * 9 * cw + 9 * cw / 2)) $((tt - 8)) click 1
wait_for 10 popup_shown || fail "a click on the Search button opened no pop-up menu"
for n in 1 2 3 4 5 6 7; do xdotool key Down; done
xdotool key Return
check_top 0 "Search, Top"

# A selection dragged below the text scrolls the view on while the button is held, and the window
# keeps being painted meanwhile (the rows are read from the screen while the button is down).
read -r l t r b < <(drive rect VynMain 1004 | tr -d '\r') || fail "no edit area"
xdotool mousemove $((l + 3 + 12 * cw)) $((t + 3 + 2 * rh + rh / 2)) mousedown 1
xdotool mousemove $((l + 3 + 14 * cw)) $((t + 3 + rows * rh + 30))
first_row_moved() { [[ $(shown | awk '{ print $1 }') != "*" ]]; }
wait_for 20 first_row_moved || { xdotool mouseup 1; fail "a drag below the text did not scroll: $(shown)"; }
xdotool mouseup 1
kill -0 "$EDITION_PID" 2>/dev/null || fail "the program ended during the drag"

window_close
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end when its window was closed"
echo "scroll_menu e2e: 10 passed, 0 failed"
