#!/usr/bin/env bash
# A message with an id comes as the shipped PopupMsg dialog, laid out by its definition: pressing
# Enter (the Carriage Return signal) in the command field with no edit or File List open gives
# message PROCPCMD50. The dialog is photographed, checked control by control and acknowledged.
source "$(dirname "$0")/lib/common.bash"

options_dir_make

start_edition KalverEdition.exe
wait_for 60 drive exists VynMain || { cat "$E2E_TMP/program.log"; fail "main window did not appear"; }
wait_for 20 xdotool search --all --onlyvisible --class kalveredition.exe || fail "no X window of the program"
main=$(xdotool search --all --onlyvisible --class kalveredition.exe | head -1)

# The command field has the focus at start; Enter is the Carriage Return signal.
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
wait_for 20 focus_in_field || fail "the command field does not have the focus: $(focus_class)"
xdotool key Return
wait_for 30 xdotool search --name '^VYN  Message$' || fail "the PopupMsg dialog did not appear"

# Its controls, in definition order from id 32: six message lines, the separator, the id's label
# and field, the mode's label and choice, the OK button.
text() { drive text '#32770' "$1" | tr -d '\r'; }
# The pop-up sets the text as words, one blank after each.
line1=$(text 32)
[[ ${line1% } == "'Carriage Return' signal has no meaning in current context." ]] || fail "line 1: $line1"
[[ -z $(text 33) ]] || fail "line 2 not empty: $(text 33)"
[[ $(text 39) == "Message ID:" ]] || fail "id label: $(text 39)"
[[ $(text 40) == PROCPCMD50 ]] || fail "id: $(text 40)"
[[ $(text 42) == ShowPopupMsg ]] || fail "mode: $(text 42)"
[[ $(text 43) == "&OK" ]] || fail "button: $(text 43)"

dlg=$(xdotool search --name '^VYN  Message$' | head -1)
if command -v import >/dev/null; then
  import -window root "$VYN_BUILD_DIR/e2e-popupmsg.png" 2>/dev/null || true
fi

# OK has the focus: Enter acknowledges the message and the dialog goes away.
xdotool windowactivate --sync "$dlg" 2>/dev/null || true
xdotool key Return
gone() { ! xdotool search --name '^VYN  Message$'; }
wait_for 30 gone || fail "the dialog stayed after OK"

drive close VynMain || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "popupmsg e2e: 1 passed, 0 failed"
