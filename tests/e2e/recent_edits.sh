#!/usr/bin/env bash
# The Recent edits dialog of the real window: after three files were opened, DIALOG RECENT lists
# them (newest first); Xclude on the chosen row takes that file out of the file history on disk,
# and the list shown again no longer holds it; Select with no row picked opens the row that shows
# the focus frame. A screenshot of the dialog is saved in the build folder.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
printf 'alpha\r\n' > "$data/a.txt"
printf 'beta\r\n' > "$data/b.txt"
printf 'gamma\r\n' > "$data/c.txt"
edition_open a.txt
run_command 'edit b.txt'
wait_for 20 title_names b.txt || fail "EDIT did not bring b.txt on top: $(main_title)"
run_command 'edit c.txt'
wait_for 20 title_names c.txt || fail "EDIT did not bring c.txt on top: $(main_title)"

dir=$(winpath "$data")
history_holds() { grep -qiF "$dir\\$1" "$opt/VynFileHistory.txt" 2>/dev/null; }
wait_for 20 history_holds c.txt || fail "c.txt not in the file history: $(cat "$opt/VynFileHistory.txt")"

run_command 'dialog recent'
wait_for 30 dialog_up 'Recent Edits' || fail "DIALOG RECENT showed no dialog"
rows=$(drive items '#32770' | tr -d '\r')
for f in a b c; do
  [[ $rows == *"$f.txt In: $dir\\"* ]] || fail "no row for $f.txt in: $rows"
done
[[ $(head -1 <<<"$rows") == "c.txt In: "* ]] || fail "the newest file is not first: $rows"
import -window root "$VYN_BUILD_DIR/e2e-recent.png" 2>/dev/null || true

# Home selects the first row (c.txt); Alt+X is Xclude.
list_row() { [[ $(drive selected '#32770' | tr -d '\r') == "$1" ]]; }
xdotool key Home
wait_for 5 list_row 0 || fail "Home did not select the first row ($(drive selected '#32770'))"
xdotool key alt+x
no_c_row() { dialog_up 'Recent Edits' && ! drive items '#32770' | grep -q '^c\.txt'; }
wait_for 30 no_c_row || fail "the list shown again still holds c.txt: $(drive items '#32770')"
rows=$(drive items '#32770' | tr -d '\r')
[[ $rows == *"b.txt In: "* && $rows == *"a.txt In: "* ]] || fail "the other files left the list: $rows"
history_holds c.txt && fail "c.txt still in the file history on disk: $(cat "$opt/VynFileHistory.txt")"
history_holds b.txt && history_holds a.txt || fail "the history on disk lost other files: $(cat "$opt/VynFileHistory.txt")"

file_check "$data/c.txt" 'gamma\r\n' "the excluded file itself"
xdotool key Escape
wait_for 20 dialog_gone 'Recent Edits' || fail "Escape left the dialog up"
wait_for 20 title_names c.txt || fail "the edit on top changed: $(main_title)"

# A file edited and ended is the newest row: the list shows the focus frame on it with nothing
# picked, and Select (Enter) opens it.
printf 'delta\r\n' > "$data/d.txt"
run_command 'edit d.txt'
wait_for 20 title_names d.txt || fail "EDIT did not bring d.txt on top: $(main_title)"
run_command 'end'
wait_for 20 title_names c.txt || fail "END did not bring c.txt back: $(main_title)"
run_command 'dialog recent'
wait_for 30 dialog_up 'Recent Edits' || fail "DIALOG RECENT showed no dialog"
[[ $(drive items '#32770' | tr -d '\r' | head -1) == "d.txt In: "* ]] || fail "d.txt is not the first row: $(drive items '#32770')"
xdotool key Return
wait_for 20 dialog_gone 'Recent Edits' || fail "Select left the dialog up: $(box_text)"
wait_for 20 title_names d.txt || fail "Select did not open the row with the focus (d.txt): $(main_title) $(box_text)"
box_gone || fail "Select said: $(box_text)"
echo "recent_edits e2e: 1 passed, 0 failed"
