#!/usr/bin/env bash
# The main window's position is saved as its own rectangle and comes back unchanged at the next
# start (no growth, no drift); WINDOW places and sizes it by presets and by a saved name.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
cur=$opt/VynPosition.Current.txt
frame() { drive frame VynMain | tr -d '\r'; }
# The rectangle the file holds, as "left top width height".
saved() {
  local x y w h
  x=$(tr -d '\r' < "$cur" | sed -n 's/^X_POS=//p'); y=$(tr -d '\r' < "$cur" | sed -n 's/^Y_POS=//p')
  w=$(tr -d '\r' < "$cur" | sed -n 's/^X_EXTENT=//p'); h=$(tr -d '\r' < "$cur" | sed -n 's/^Y_EXTENT=//p')
  echo "$x $y $w $h"
}
run_start() {
  start_edition KalverEdition.exe
  wait_for 60 drive exists VynMain || { cat "$E2E_TMP/program.log"; fail "main window did not appear"; }
  wait_for 20 xdotool search --name '^ Vyn KalverEdition ' || fail "no X window titled with the product banner"
  E2E_WID=$(xdotool search --name '^ Vyn KalverEdition ' | head -1)
}
run_end() {
  drive close VynMain || fail "could not post WM_CLOSE"
  wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
}
frame_is() { [[ $(frame) == "$1" ]]; }
passed=0

# Three starts: the first takes the default place, the others give back exactly what was saved.
run_start
first=$(frame)
run_end
[[ $(saved) == "$first" ]] || fail "saved $(saved), the window was $first"
bytes=$(cat "$cur")
for run in 2 3; do
  run_start
  wait_for 10 frame_is "$first" || fail "start $run: window $(frame), saved $first"
  run_end
  [[ $(cat "$cur") == "$bytes" ]] || fail "start $run changed the saved position: $(tr '\r\n' '  ' < "$cur")"
done
passed=$((passed + 1))

# WINDOW NAME: a saved position by its name; WINDOW VSIZE/HPOS: sizes against the work area.
printf 'X_POS=60\nY_POS=50\nX_EXTENT=900\nY_EXTENT=560\nMAXIMIZED=FALSE' > "$opt/VynPosition.Saved.txt"
run_start
run_command "WINDOW NAME Saved"
wait_for 10 frame_is "60 50 900 560" || fail "WINDOW NAME Saved left the window at $(frame)"
wait_for 10 bash -c "[[ \$(tr -d '\r' < '$cur' | head -4 | tr '\n' ' ') == 'X_POS=60 Y_POS=50 X_EXTENT=900 Y_EXTENT=560 ' ]]" ||
  fail "Current after WINDOW NAME: $(tr '\r\n' '  ' < "$cur")"
passed=$((passed + 1))

run_command "WINDOW VSIZE 50 HPOS LEFT"
half() { read -r x y w h < <(frame); [[ $x == 0 && $w == 900 && $h -lt 560 && $h -gt 200 ]]; }
wait_for 10 half || fail "WINDOW VSIZE 50 HPOS LEFT left the window at $(frame)"
placed=$(frame)
run_command "WINDOW VSIZE 20"
box_ack "VSIZE range 33 to 100"
[[ $(frame) == "$placed" ]] || fail "a refused VSIZE moved the window to $(frame)"
passed=$((passed + 1))
run_end
[[ $(saved) == "$placed" ]] || fail "saved $(saved) at the end, the window was $placed"

# The next start comes back where WINDOW left it.
run_start
wait_for 10 frame_is "$placed" || fail "restart: window $(frame), saved $placed"
run_end
passed=$((passed + 1))
echo "window_position e2e: $passed passed, 0 failed"
