#!/usr/bin/env bash
# TobelEdition reads its own option groups from the directory VYNTEZELLRW names: the menu bar of
# its MenuBar file stands on the first row, a key its AltKeys file maps runs its command, and the
# option variables it gave their defaults are kept with the persistent variables at the end.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

options_dir_make "ZMENUSTYLE=MenuBar"
printf 'MENU NAME=Bar\r\nMENUITEM LEGEND=Alpha SUBMENU=A\r\nMENUITEM LEGEND="Beta two" SUBMENU=B\r\n' \
  > "$opt/vynoptions.menubar.txt"
printf 'ZALT.G SETNAME KEYMAPPED\r\n' > "$opt/vynoptions.altkeys.txt"
export VYNTEZELLRW=$(winpath "$opt")
passed=0

te_start
# The command field stands on row 2, under the menu bar.
wait_for 20 caret_at "2,15" || fail "caret at $(caret_cell), not on the command field of row 2"

# The file's two items are the bar's buttons: "  Alpha  " on columns 2-10 and " Beta two " on
# columns 12-21, nothing in the button colour after them (the bar's own items would reach far
# further).
row1=$((oy + gap + ch / 2))
last_button_x() {
  import -window root -depth 8 -crop "${cwid}x1+$ox+$row1" txt:- 2>/dev/null | grep '#C0C0C0' | cut -d, -f1 |
    awk -v w="$cwid" 'NR == 1 || $1 != prev + 1 { if (NR > 1) ends[++n] = prev } { prev = $1 }
      END { if (NR) ends[++n] = prev; if (n && ends[n] == w - 1) n--; if (n) print ends[n]; else exit 1 }'
}
bar_ends_at_21() {
  local x
  x=$(last_button_x) || return 1
  (( x >= 20 * cw && x < 21 * cw + 2 ))
}
wait_for 20 bar_ends_at_21 || fail "the menu bar's last button ends at x=$(last_button_x), not in column 21 (cell $cw)"
import -window "$E2E_WID" "$E2E_TMP/menubar.png" 2>/dev/null || fail "no screenshot of the window"
[[ -n ${TOBEL_SHOT:-} ]] && cp "$E2E_TMP/menubar.png" "$TOBEL_SHOT"
passed=$((passed + 1))

# Alt+G runs the command the AltKeys file gives it: the session name leads the caption.
xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
xdotool key alt+g
named() { [[ $(main_title) == *KEYMAPPED* ]]; }
wait_for 20 named || fail "Alt+G did not run its mapping: title '$(main_title)'"
passed=$((passed + 1))

# At the end the defaults given at start-up are saved as persistent variables; the search lists
# and the File List's recursion are not.
drive close VYN || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
profile=$(tr -d '\r' < "$opt/VynGlobalProfile.txt")
for line in "ZFLIST.LASTSORT.FIELD=Name" "ZFLIST.MODE=Edit" "ZFLISTPXBEXT=*.*" "ZMULT.TYPE.1=*.*" "ZCOMP.MODE=Quick"; do
  grep -qxF "$line" <<<"$profile" || fail "persistent variables lack $line"
done
! grep -q '^ZPATH\.\|^ZFLIST\.RECURS=' <<<"$profile" || fail "search lists or the recursion were saved: $profile"
passed=$((passed + 1))
echo "tobel_options e2e: $passed passed, 0 failed"
