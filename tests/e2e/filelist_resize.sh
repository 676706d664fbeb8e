#!/usr/bin/env bash
# A File List follows the main window when it is made smaller and larger: its list and scroll bar
# end at the window's right edge, and the status line stays under them.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
for n in 1 2 3 4 5 6 7 8; do printf 'x\r\n' > "$data/f$n.txt"; done
dir=$(winpath "$data")

start_edition KalverEdition.exe "$dir"
wait_for 60 drive exists VynMain || { cat "$E2E_TMP/program.log"; fail "main window did not appear"; }
pattern="^ $(sed 's/[][\.*^$+?(){}|\\]/\\&/g' <<<"$dir")   RAM"
wait_for 20 xdotool search --name "$pattern" || fail "no window titled after the directory"
E2E_WID=$(xdotool search --name "$pattern" | head -1)
wait_for 20 drive rect VynMain 7 || fail "no scroll bar of the File List"

# The scroll bar (id 7) ends within a few pixels of the main window's right edge and the list
# pane (id 9) ends above the bottom of the window.
fits() {
  local x y w h l t r b
  read -r x y w h < <(drive frame VynMain | tr -d '\r') || return 1
  read -r l t r b < <(drive rect VynMain 7 | tr -d '\r') || return 1
  (( r <= x + w && r >= x + w - 24 )) || return 1
  read -r l t r b < <(drive rect VynMain 9 | tr -d '\r') || return 1
  (( b < y + h - 20 ))
}
where() { echo "window $(drive frame VynMain | tr -d '\r'), scroll bar $(drive rect VynMain 7 | tr -d '\r')"; }
wait_for 10 fits || fail "the File List does not fit the window at the start: $(where)"
for size in '760 520' '1100 720'; do
  read -r width height <<<"$size"
  xdotool windowsize "$E2E_WID" "$width" "$height"
  resized() { local x y w h; read -r x y w h < <(drive frame VynMain | tr -d '\r'); (( w < width + 40 && w > width - 40 )); }
  wait_for 10 resized || fail "the window did not take the size $size: $(where)"
  wait_for 10 fits || fail "the File List did not follow the size $size: $(where)"
done

drive close VynMain || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "filelist_resize e2e: 1 passed, 0 failed"
