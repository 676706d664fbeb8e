#!/usr/bin/env bash
# A double click selects the word under the mouse; CUT puts it on the clipboard and takes it out
# of the line; Delete removes a selected word and a letter typed over a selection replaces it;
# PASTE puts the cut word in front of another line; SAVE writes the result.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
printf 'alpha beta gamma\r\nsecond\r\n' > "$data/sel.txt"
edition_open sel.txt

# double_click ROW COLUMN: a double click on that cell of the edit area (prefix area included).
double_click() {
  local l t r b cw rh
  read -r l t r b < <(drive rect VynMain 1004 | tr -d '\r') || fail "no edit area"
  font_cell Courier 10; rh=$ch
  xdotool mousemove $((l + 3 + ($2 - 1) * cw + cw / 2)) $((t + 3 + ($1 - 1) * rh + rh / 2)) click --repeat 2 --delay 80 1
  wait_for 10 focus_in_text || fail "a double click left the focus in $(focus_class)"
}
field_empty() { [[ -z "$(field_text)" ]]; }

# The prefix area is 7 columns wide: text column c is screen column c + 7. Row 1 is Top of File.
# CUT waits in the command field while the word is selected (a Delete in the empty command field
# would delete the selection), then the Enter signal from the text runs it.
field_type 'cut'
double_click 2 15   # beta
if command -v import >/dev/null; then import -window root "$VYN_BUILD_DIR/e2e-select_clipboard.png" 2>/dev/null || true; fi
xdotool key Control_R
wait_for 10 field_empty || fail "CUT did not run: $(box_text)"
box_gone || fail "CUT showed: $(box_text)"

double_click 2 16   # gamma, now at text columns 8 to 12
xdotool key Delete
double_click 2 9    # alpha
xdotool type --delay 60 'Z'

# Clicking the command field takes the cursor out of the text: PASTE is typed first, the cursor
# put on its destination, and the Enter signal given from the text.
field_type 'paste'
text_click 3 8
xdotool key Control_R
wait_for 10 field_empty || fail "PASTE did not run: $(box_text)"
box_gone || fail "PASTE showed: $(box_text)"

run_command 'save'
boxes_answer "SAVE"
saved() { cmp -s "$data/sel.txt" <(printf 'Z  \r\nbetasecond\r\n') || cmp -s "$data/sel.txt" <(printf 'Z\r\nbetasecond\r\n'); }
wait_for 20 saved || fail "saved file: $(od -An -c "$data/sel.txt" | head -5 | tr -s ' ')"

drive close VynMain || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "select_clipboard e2e: 1 passed, 0 failed"
