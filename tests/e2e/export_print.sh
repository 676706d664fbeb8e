#!/usr/bin/env bash
# EXPORT, SAVEAS and PRINT typed into the command field of a real edit: EXPORT writes the selected
# lines, asks before it replaces a file and replaces it only on OK; SAVEAS goes on under the new
# name, typed or chosen in the Open dialog; PRINT puts its pages on the recording device, whose file is checked byte for byte.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
printf 'alpha\r\nbeta\r\ngamma\r\n' > "$data/src.txt"
pages=$E2E_TMP/pages.txt
export VYNPRINTRECORD=$(winpath "$pages")
edition_open src.txt

out=$(winpath "$data")\\out.txt
# Clicks OK in the question box and waits for the box that follows it.
question_ok() {
  local l t r b
  # The box's text can be read a moment before its buttons can.
  wait_for 10 drive rect '#32770' 1 || fail "no OK button: $(box_text)"
  read -r l t r b < <(drive rect '#32770' 1 | tr -d '\r') || fail "no OK button: $(box_text)"
  xdotool mousemove $(( (l + r) / 2 )) $(( (t + b) / 2 )) click 1
  wait_for 10 eval '[[ $(box_text) != *"already exists"* ]]' || fail "the question stayed: $(box_text)"
}

# A click into the command field ends a selection made before: SELECT and EXPORT go on one line.
run_command 'select wholeline 1 1 2 1;export out.txt'
box_ack "Created: $out"
file_check "$data/out.txt" 'alpha\r\nbeta\r\n' "bytes of the new EXPORT file"

# The file exists now: Cancel keeps it as it is, OK replaces it.
run_command 'select wholeline 3 1 3 1;export out.txt'
box_says "$out already exists, replace it?"
box_click 2  # Cancel
file_check "$data/out.txt" 'alpha\r\nbeta\r\n' "EXPORT cancelled changed the file"
run_command 'select wholeline 3 1 3 1;export out.txt'
box_says "$out already exists, replace it?"
question_ok
box_ack "Replaced: $out"
file_check "$data/out.txt" 'gamma\r\n' "bytes of the replaced EXPORT file"

run_command 'saveas copy.txt'
box_ack 'File saved'
file_check "$data/copy.txt" 'alpha\r\nbeta\r\ngamma\r\n' "bytes of the SAVEAS file"
wait_for 10 title_names copy.txt || fail "the title does not name copy.txt: $(main_title)"

# SAVEAS without a name: the Windows Open dialog, started in the file's folder with its type's
# mask, names the new file.
dialog_up() { xdotool search --onlyvisible --name "$1" >/dev/null; }
run_command 'saveas'
wait_for 30 dialog_up '^Navigate then select' || fail "SAVEAS showed no Open dialog: $(box_text)"
d=$(xdotool search --onlyvisible --name '^Navigate then select' | tail -1)
xdotool windowactivate --sync "$d" 2>/dev/null || true
wait_for 10 box_active "$d" || fail "the Open dialog did not take the keyboard"
xdotool key End $(printf 'BackSpace %.0s' {1..8})
xdotool type --delay 30 'picked.txt'
xdotool key Return
box_ack 'File saved'
file_check "$data/picked.txt" 'alpha\r\nbeta\r\ngamma\r\n' "bytes of the SAVEAS file named in the Open dialog"
wait_for 10 title_names picked.txt || fail "the title does not name picked.txt: $(main_title)"

cmd_quiet 'print'
wait_for 10 test -s "$pages" || fail "PRINT recorded no page"
run_command 'exclude beta all'
box_ack 'Excluded 1 lines'
cmd_quiet 'print x'
wait_for 10 grep -q '^  beta$' "$pages" || fail "PRINT X recorded no page: $(cat "$pages")"
file_check "$pages" 'document font Courier,10,Normal,DEFAULT\npage 1\n\n\n  alpha\n  beta\n  gamma\nend\ndocument font Courier,10,Normal,DEFAULT\npage 1\n\n\n  beta\nend\n' "recorded pages"

window_close
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end"
file_check "$data/src.txt" 'alpha\r\nbeta\r\ngamma\r\n' "the first file changed"
echo "export_print e2e: 1 passed, 0 failed"
