#!/usr/bin/env bash
# The menu bar after the first file is opened in a window started without one: Edit and Search come
# in, and every button shows its own label where it now stands. Options and Help, which move to
# the right, look exactly as they did before the open.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
printf 'alpha\r\n' > "$data/a.txt"

# button_shot NAME FILE: the pixels inside the edges of the menu button labelled NAME, as shown now
# (an edge may touch the next button).
button_shot() {
  local l t r b
  read -r l t r b < <(drive textrect VynMain "$1" | tr -d '\r') || fail "no menu button $1"
  import -window root "$E2E_TMP/screen.png" 2>/dev/null || fail "no screenshot"
  convert "$E2E_TMP/screen.png" -crop $((r - l))x$((b - t))+$l+$t +repage -shave 3x3 "$2" || fail "no crop of $1"
}
same_pixels() { [[ $(compare -metric AE "$1" "$2" null: 2>&1) == 0 ]]; }

edition_start_bare
shown_left_of() {
  local a b
  read -r a _ < <(drive textrect VynMain "$1" | tr -d '\r') || return 1
  read -r b _ < <(drive textrect VynMain "$2" | tr -d '\r') || return 1
  (( a < b ))
}
wait_for 20 shown_left_of Window Options || fail "no menu bar: $(drive texts VynMain | head -8 | tr '\r\n' '  ')"
for name in Options Help; do button_shot "$name" "$E2E_TMP/$name-before.png"; done

run_command "edit $(winpath "$data")\\a.txt"
wait_for 20 title_names a.txt || fail "EDIT did not open a.txt: $(main_title)"
wait_for 10 shown_left_of Search Utility || fail "Edit and Search did not come into the bar"
for name in Options Help; do
  drawn() { button_shot "$name" "$E2E_TMP/$name-after.png" && same_pixels "$E2E_TMP/$name-before.png" "$E2E_TMP/$name-after.png"; }
  wait_for 10 drawn || fail "the $name button does not show its label after the open"
done

window_close
wait_for 30 pid_gone "$EDITION_PID" || fail "the program did not end when its window was closed"
echo "menu_labels e2e: 1 passed, 0 failed"
