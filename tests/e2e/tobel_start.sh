#!/usr/bin/env bash
# TobelEdition starts with its options directory from VYNTEZELLRW, paints its chrome rows, moves
# the caret between fields by Tab and by the mouse, shows a message by its id's rule, and on close
# writes its histories, persistent variables and window position; the next start comes back at
# the saved position.
source "$(dirname "$0")/lib/common.bash"

TE_BIN=$VYN_BUILD_DIR/install/TobelEdition/Bin
[[ -x $TE_BIN/TobelEdition.exe ]] || fail "TobelEdition.exe is not built in $TE_BIN"
options_dir_make "ZPFSHOW.GLOBAL=TRUE" "ZPFSHOW.BASE=TRUE" "ZPFSHOW.STYLE=Numbers"
export VYNTEZELLRW=$(winpath "$opt")
E2E_SHOT_ON_FAIL=${E2E_SHOT_ON_FAIL:-}
tdrive() { wine "$TEST_BIN/tobeldrive.exe" "$@"; }

te_start() {
  wine "$TE_BIN/TobelEdition.exe" >"$E2E_TMP/program.log" 2>&1 &
  EDITION_PID=$!
  STARTED_PIDS+=("$EDITION_PID")
  wait_for 60 drive exists VYN || { cat "$E2E_TMP/program.log"; fail "main window did not appear"; }
  wait_for 20 xdotool search --onlyvisible --name '^ ?VYN' || fail "no X window titled VYN"
  E2E_WID=$(xdotool search --onlyvisible --name '^ ?VYN' | head -1)
  wait_for 30 te_origin_read || fail "no client area"
}
te_end() {
  drive close VYN || fail "could not post WM_CLOSE"
  wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
}

# The cell grid: the display font's cell and the row gap of the default field effect.
font_cell "Courier New" 10
gap=4
lh=$((ch + gap))
# The caret's cell as "row,col".
caret_cell() {
  local x y
  read -r x y < <(tdrive caret | tr -d '\r') || return 1
  echo "$(( (y - gap) / lh + 1 )),$(( (x - 2) / cw + 1 ))"
}
caret_at() { [[ $(caret_cell) == "$1" ]]; }
# click_cell ROW COL: a left click in the middle of the cell.
click_cell() {
  xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
  xdotool mousemove $((ox + ($2 - 1) * cw + cw / 2 + 2)) $((oy + ($1 - 1) * lh + gap + ch / 2)) click 1
}
# The colour of a client pixel, as #RRGGBB.
pixel() {
  import -window root -depth 8 -crop "1x1+$((ox + $1))+$((oy + $2))" txt:- 2>/dev/null | tail -1 | grep -o '#[0-9A-F]\{6\}' | head -1
}
passed=0

te_start
# The command field (label "OPTION ===>" padded to "COMMAND ===>": 12 cells) takes the caret.
field="1,15"
wait_for 20 caret_at "$field" || fail "caret at $(caret_cell), not on the command field $field"

# Chrome rows painted in the built-in scheme: the command field white, the label row's background
# black, the message row blue, a function key silver; nothing drawn in the body.
rows=$(( chgt / lh ))
painted() {
  [[ $(pixel $((20 * cw)) $((gap + ch / 2))) == "#FFFFFF" ]] &&
    [[ $(pixel 3 $((gap + ch + 1))) == "#000000" ]] &&
    import -window root -depth 8 -crop "1x$chgt+$((ox + 10 * cw))+$oy" txt:- 2>/dev/null | grep -q '#0000FF' &&
    import -window root -depth 8 -crop "1x$chgt+$((ox + 3 * cw))+$oy" txt:- 2>/dev/null | grep -q '#C0C0C0'
}
wait_for 20 painted || fail "chrome rows not painted as the scheme says ($rows rows)"
import -window "$E2E_WID" "$E2E_TMP/chrome.png" 2>/dev/null || fail "no screenshot of the window"
[[ -n ${TOBEL_SHOT:-} ]] && cp "$E2E_TMP/chrome.png" "$TOBEL_SHOT"
passed=$((passed + 1))

# A key typed off every field: DLM135 comes as a pop-up offering short display; No keeps the rule.
click_cell 8 30
wait_for 10 caret_at "8,30" || fail "a click left the caret at $(caret_cell)"
xdotool type x
wait_for 10 box_shown || fail "typing off a field showed no message"
box_key n || fail "the message box took no answer"
msgs=$opt/vynoptions.messages.txt
wait_for 10 grep -q 'MsgID=DLM135  *Action=ShowShortMsg' "$msgs" || fail "DLM135 rule not written: $(cat "$msgs" 2>/dev/null)"
# The next one stands on the message row, in the message colours (on black, where the status row
# is blue): no box, and the keys go on to the panel.
lower_third() { import -window root -depth 8 -crop "1x$((chgt / 3))+$((ox + 40 * cw))+$((oy + 2 * chgt / 3))" txt:- 2>/dev/null; }
status_shown() { lower_third | grep -c '#0000FF' | grep -qv '^0$'; }
wait_for 10 status_shown || fail "no status row in the lower rows before the message"
xdotool type x
xdotool key Tab
wait_for 10 caret_at "$field" || fail "Tab left the caret at $(caret_cell)"
box_gone || fail "a short message came as a box"
short_shown() { lower_third | grep -c '#0000FF' | grep -q '^0$'; }
wait_for 10 short_shown || fail "the short message is not on the message row"
passed=$((passed + 1))

# Commands typed after Tab and after a click reach the history.
xdotool type --delay 30 "SETNAME TABBED"
xdotool key Return
wait_for 10 caret_at "$field" || fail "Enter left the caret at $(caret_cell)"
click_cell 8 30
wait_for 10 caret_at "8,30" || fail "a click left the caret at $(caret_cell)"
click_cell 1 20
wait_for 10 caret_at "1,20" || fail "a click on the field left the caret at $(caret_cell)"
xdotool type --delay 30 "SETNAME CLICKED"
xdotool key Return
wait_for 10 caret_at "$field" || fail "Enter left the caret at $(caret_cell)"
passed=$((passed + 1))

# Closing writes the histories, persistent variables and window position.
start_at=$(drive frame VYN | tr -d '\r' | cut -d' ' -f1-2)
xdotool windowmove "$E2E_WID" 100 70
moved() { [[ $(drive frame VYN | tr -d '\r' | cut -d' ' -f1-2) != "$start_at" ]]; }
wait_for 10 moved || fail "the window did not move: $(drive frame VYN)"
frame=$(drive frame VYN | tr -d '\r')
echo "moved from $start_at to $frame"
te_end
hist=$opt/VynPcmdHistory.txt
grep -q '^SETNAME TABBED' "$hist" || fail "history lacks the command typed after Tab: $(cat "$hist" 2>/dev/null)"
grep -q '^SETNAME CLICKED' "$hist" || fail "history lacks the command typed after the click"
grep -q '^ZKEYBOARDMSG=DONE' "$opt/VynGlobalProfile.txt" || fail "persistent variables not written"
read -r fx fy fw fh <<<"$frame"
pos=$(tr -d '\r' < "$opt/VynPosition.Current.txt" | head -4 | tr '\n' ' ')
[[ $pos == "X_POS=$fx Y_POS=$fy X_EXTENT=$fw Y_EXTENT=$fh " ]] || fail "saved position '$pos', the window was $frame"
passed=$((passed + 1))

# The second start opens at the saved position; the panel's close button (the last button of the
# command row, drawn in the button colour) ends it.
te_start
frame_is() { [[ $(drive frame VYN | tr -d '\r') == "$1" ]]; }
wait_for 10 frame_is "$frame" || fail "second start at $(drive frame VYN), saved $frame"
row1=$((oy + gap + ch / 2))
# The right end of the last run of button-coloured pixels on the row that is not the window's own
# grey margin at the client's right edge.
last_button_x() {
  import -window root -depth 8 -crop "${cwid}x1+$ox+$row1" txt:- 2>/dev/null | grep '#C0C0C0' | cut -d, -f1 |
    awk -v w="$cwid" 'NR == 1 || $1 != prev + 1 { if (NR > 1) ends[++n] = prev } { prev = $1 }
      END { if (NR) ends[++n] = prev; if (n && ends[n] == w - 1) n--; if (n) print ends[n]; else exit 1 }'
}
wait_for 10 last_button_x || fail "no button on the command row"
bx=$(last_button_x)
[[ -n $bx ]] || fail "no button on the command row"
xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
xdotool mousemove $((ox + bx - cw)) "$row1" click 1
wait_for 30 pid_gone "$EDITION_PID" || fail "the close button did not end the program"
[[ $(tr -d '\r' < "$opt/VynPosition.Current.txt" | head -4 | tr '\n' ' ') == "$pos" ]] || fail "closing by the button moved the saved position"
passed=$((passed + 1))
echo "tobel_start e2e: $passed passed, 0 failed"
