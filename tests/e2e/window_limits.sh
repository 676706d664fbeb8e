#!/usr/bin/env bash
# KalverEdition keeps its main window's client area between the limits derived from the edit
# font: sized below the minimum or above the maximum it says so and sizes itself back inside;
# closed with no task open, it ends.
# The screen is larger than the largest window allowed, so that the maximum can be passed. Wine
# takes the screen size from the display on which its prefix's desktop started, so this test runs
# in a prefix of its own rather than in one that other tests may keep busy on a smaller display.
E2E_SCREEN=5200x4400x24
export WINEPREFIX=${VYN_BUILD_DIR:?}/wineprefix-bigscreen
"${VYN_SOURCE_DIR:?}/tools/wine-prefix-init" "$WINEPREFIX" >/dev/null || { echo "FAIL: no wine prefix"; exit 1; }
source "$(dirname "$0")/lib/common.bash"

options_dir_make
printf 'X_POS=40\nY_POS=40\nX_EXTENT=800\nY_EXTENT=600\nMAXIMIZED=FALSE' > "$opt/VynPosition.Current.txt"

# The limits, from the default edit font "Courier,10": 63.5 to 399.5 columns, 15.5 to 200.5 rows.
font_cell Courier 10; rh=$ch
[[ $cw -gt 0 && $rh -gt 0 ]] || fail "font cell not measured: '$cw' '$rh'"
min_w=$((63 * cw + cw / 2)); max_w=$((399 * cw + cw / 2))
min_h=$((15 * rh + rh / 2)); max_h=$((200 * rh + rh / 2))

start_edition KalverEdition.exe
wait_for 60 drive exists VynMain || { cat "$E2E_TMP/program.log"; fail "main window did not appear"; }
find_frame() { xdotool search --onlyvisible --classname '^kalveredition\.exe$' | head -1 | grep .; }
wait_for 20 find_frame || fail "no X window of the program"
wid=$(find_frame)

client_size() { drive size VynMain | tr -d '\r'; }
within_limits() {
  local w h
  read -r w h < <(client_size)
  (( w >= min_w && w <= max_w && h >= min_h && h <= max_h ))
}
client_is() { [[ $(client_size) == "$1 $2" ]]; }
# The frame the user sees (the X window holds the client area) agrees with the program's size.
x_size() { xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p'; }
shown_as_client() { [[ $(x_size) == "$(client_size)" ]]; }
box_text=$E2E_TMP/box.txt
box_answer() { drive box "VYN Message" > "$box_text"; }

read -r w0 h0 < <(client_size)
within_limits || fail "start size $w0 x $h0 outside $min_w..$max_w x $min_h..$max_h"

passed=0
# resize W H NOTE...: sizes the X window, answers the message box, checks its notes and the size.
resize_case() {
  local w=$1 h=$2; shift 2
  xdotool windowsize "$wid" "$w" "$h"
  wait_for 30 box_answer || fail "no message after sizing to $w x $h (client $(client_size))"
  local note
  for note in "$@"; do
    grep -qF "Vyn main window at $note allowed." "$box_text" || fail "sizing to $w x $h: no '$note' in: $(cat "$box_text")"
  done
  [[ $(grep -c 'allowed\.' "$box_text") -eq $# ]] || fail "sizing to $w x $h: unexpected notes: $(cat "$box_text")"
  wait_for 30 within_limits || fail "sizing to $w x $h left client $(client_size), limits $min_w..$max_w x $min_h..$max_h"
  wait_for 30 shown_as_client || fail "sizing to $w x $h: shown $(x_size), client $(client_size)"
  passed=$((passed + 1))
}

resize_case 200 150 "minimum width" "minimum depth"
resize_case $((max_w + 300)) $((max_h + 200)) "maximum width" "maximum depth"
resize_case $((min_w - 40)) 600 "minimum width"
resize_case 900 $((max_h + 100)) "maximum depth"

# A size inside the limits is taken as it is, without a message.
xdotool windowsize "$wid" 700 500
wait_for 30 client_is 700 500 || fail "client $(client_size) after sizing to 700 x 500"
drive exists '#32770' && fail "a message box appeared for a size within the limits"
passed=$((passed + 1))

# The saved size is the window's own outer one (the client area and its frame).
read -r _ _ fw fh < <(drive frame VynMain | tr -d '\r')
(( fw > 700 && fh > 500 )) || fail "window $fw x $fh around a client of 700 x 500"
drive close VynMain || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
pos=$(tr -d '\r' < "$opt/VynPosition.Current.txt")
grep -qx "X_EXTENT=$fw" <<<"$pos" && grep -qx "Y_EXTENT=$fh" <<<"$pos" || fail "window position not kept ($fw x $fh): $pos"
passed=$((passed + 1))
echo "window_limits e2e: $passed passed, 0 failed"
