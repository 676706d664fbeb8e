#!/usr/bin/env bash
# Histories across two runs: the commands typed and the files opened in one run are in the history
# files after it ends, and the "<-" button brings a command back in the next run. In between, a
# click on a task-bar tab brings its edit to the top.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
printf 'alpha\r\n' > "$data/a.txt"
printf 'beta\r\n' > "$data/b.txt"
edition_open a.txt

run_command 'edit b.txt'
wait_for 20 title_names b.txt || fail "EDIT did not bring b.txt on top: $(main_title)"
tab_shown() { drive textrect VynMain "$1" >/dev/null; }
wait_for 10 tab_shown a.txt || fail "no task-bar tab for a.txt: $(drive texts VynMain | tr -d '\r' | tr '\n' '|')"
read -r l t r b < <(drive textrect VynMain a.txt | tr -d '\r')
xdotool mousemove $(( (l + r) / 2 )) $(( (t + b) / 2 )) click 1
wait_for 20 title_names a.txt || fail "a click on the tab did not bring a.txt on top: $(main_title)"
run_command 'top'
run_command 'locate 1'

window_close
wait_for 30 pid_gone "$EDITION_PID" || fail "the program did not end"
file_check "$opt/VynPcmdHistory.txt" 'locate 1\r\ntop\r\nedit b.txt\r\n' "the command history"
hist=$(tr -d '\r' < "$opt/VynFileHistory.txt")
[[ $(sed -n 1p <<<"$hist") == *'\b.txt' && $(sed -n 2p <<<"$hist") == *'\a.txt' && $(wc -l <<<"$hist") == 2 ]] ||
  fail "the file history: $hist"

# The next run: "<-" opens the command history, newest first; Enter on a row puts it back.
edition_open a.txt
# history_open: "<-" opens the command history, newest first (its window: bx).
history_open() {
  read -r l t r b < <(drive rect VynMain 1023 | tr -d '\r') || fail "no <- button"
  xdotool mousemove $(( (l + r) / 2 )) $(( (t + b) / 2 )) click 1
  wait_for 20 xdotool search --onlyvisible --name 'Command History$' || fail "<- showed no command history"
  bx=$(xdotool search --onlyvisible --name 'Command History$' | tail -1)
  xdotool windowactivate --sync "$bx" 2>/dev/null
}
recall() {  # recall KEYS...: opens the history and chooses a row with the keys
  history_open
  [[ -n ${E2E_SHOT:-} ]] && import -window root "$E2E_SHOT"
  xdotool key "$@"
  wait_for 10 window_gone "$bx" || fail "the command history stayed"
}
recall Home Return
wait_for 10 field_is 'locate 1' || fail "<- did not bring the newest command back: '$(field_text)'"
recall Home Down Down Return
wait_for 10 field_is 'edit b.txt' || fail "<- did not bring the third command back: '$(field_text)'"

# F12 (Retrieve) means nothing in the command history: the box says so in front of the history,
# and the ESC that answers it leaves the history up to choose from.
history_open
xdotool key F12
box_says "Command 'RETRIEVE' has no meaning in dialog."
box_key Escape || fail "the box took no ESC"
window_gone "$bx" && fail "the ESC that answered the box closed the command history too"
xdotool windowactivate --sync "$bx" 2>/dev/null
xdotool key Home Return
wait_for 10 window_gone "$bx" || fail "the command history took no choice after the box"
wait_for 10 field_is 'locate 1' || fail "the history after the box brought back: '$(field_text)'"

window_close
wait_for 30 pid_gone "$EDITION_PID" || fail "the program did not end the second time"
echo "history_taskbar e2e: 1 passed, 0 failed"
