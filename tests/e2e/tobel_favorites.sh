#!/usr/bin/env bash
# A favorite added through TobelEdition's Favorites dialog: its New button shows the system's file
# chooser, the file named there is written to VynFavorites.txt and listed; E typed beside it opens
# the file in an edit.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

options_dir_make "ZLISTLCMDSHOW=FALSE"
export VYNTEZELLRW=$(winpath "$opt")
data_dir_make
printf 'first line of the favorite\r\n' > "$data/fav one.txt"
wfile=$(winpath "$data")\\fav\ one.txt
passed=0

te_start
wait_for 20 caret_at "1,15" || fail "caret at $(caret_cell), not on the command field"
# Boxes the empty list may give are acknowledged.
boxes_close() { local i; for i in 1 2 3; do box_shown || return 0; box_press Return; sleep 0.3; done; }

enter_command "DIALOG FAVORITES"
# The empty list says so in a box first.
wait_for 20 box_shown || fail "the empty list said nothing"
[[ $(box_text) == *"List is empty."* ]] || fail "the empty list said: $(box_text)"
boxes_close
wait_for 20 title_is "Favorites" || fail "the Favorites dialog did not show: title '$(main_title)'"

# New: the chooser titled "Set New Favorite"; the file typed there becomes the first favorite.
enter_command "New"
chooser() { xdotool search --onlyvisible --name '^Set New Favorite$' >/dev/null; }
wait_for 20 chooser || fail "no file chooser titled 'Set New Favorite'"
cw_id=$(xdotool search --onlyvisible --name '^Set New Favorite$' | head -1)
xdotool windowactivate --sync "$cw_id" 2>/dev/null || true
xdotool type --delay 30 "$wfile"
xdotool key Return
wait_for 20 eval '! chooser' || fail "the chooser stayed after Enter"
favs=$opt/VynFavorites.txt
wait_for 20 test -f "$favs" || fail "no $favs written"
[[ $(cat "$favs") == "$wfile"$'\r' ]] || fail "$favs holds: $(od -c "$favs" | head -3)"
wait_for 10 title_is "Favorites" || fail "the Favorites dialog is not shown again: '$(main_title)'"
import -window "$E2E_WID" "$E2E_TMP/favorites.png" 2>/dev/null || fail "no screenshot of the list"
[[ -n ${TOBEL_SHOT:-} ]] && cp "$E2E_TMP/favorites.png" "$TOBEL_SHOT"
passed=$((passed + 1))

# E beside the first entry (panel row 5: the dialog's rows start on row 2, the list on its row 3
# after its separator) opens the file in an edit.
click_cell 5 2
wait_for 10 caret_at "5,2" || fail "a click on the line-command field left the caret at $(caret_cell)"
xdotool type e
xdotool key Return
edited() { [[ $(main_title) == *"fav one.txt"* ]]; }
wait_for 20 edited || fail "the favorite did not open: title '$(main_title)'"
passed=$((passed + 1))

drive close VYN || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "tobel_favorites e2e: $passed passed, 0 failed"
