#!/usr/bin/env bash
# The Paths and General options dialogs of the real window: a Macros list naming a missing folder
# is refused with that folder's name and the dialog comes back; a list of an existing folder is
# kept in the Misc options file; a mouse-wheel amount that is no number is refused by name and not
# written, a new one lands in the General options file. The
# PF-key bar dialog is shown and cancelled. Screenshots of the dialogs go to the build folder.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
mkdir -p "$data/mac"
misc=$opt/vynoptions.misc.txt
general=$opt/vynoptions.general.txt
shot() { import -window root "$VYN_BUILD_DIR/e2e-$1.png" 2>/dev/null || true; }
has_line() { [[ -f $1 ]] && tr -d '\r' < "$1" | grep -qxF -- "$2"; }
mac=$(winpath "$data/mac")
missing=$(winpath "$data")\\missing

edition_start_bare

# 1. A missing folder in the Macros list: refused by name, the dialog shown again, nothing written.
run_command "DIALOG PATHS"
wait_for 30 dialog_up Paths || fail "DIALOG PATHS showed no dialog"
shot paths
xdotool key Tab
xdotool type --delay 20 "$mac;$missing"
xdotool key Return
wait_for 20 box_visible || fail "no message over the Paths dialog"
box_says "Not a valid path: $missing"
box_key Return || fail "the message stayed: $(box_text)"
wait_for 20 dialog_up Paths || fail "the Paths dialog did not come back after the refusal"
has_line "$misc" "PATHMACROS $mac;$missing" && fail "a refused list was written"

# 2. The existing folder alone: kept in the Misc options file.
xdotool key Tab
xdotool type --delay 20 "$mac"
xdotool key Return
wait_for 20 dialog_gone Paths || fail "the Paths dialog stayed after OK"
wait_for 20 has_line "$misc" "PATHMACROS $mac" || fail "Misc options: $(tr -d '\r' < "$misc" 2>/dev/null | grep PATH)"

# 3. General options: mouse-wheel rows of "x" are refused by the field's name and not written.
run_command "DIALOG GENOPTIONS"
wait_for 30 dialog_up 'General Options' || fail "DIALOG GENOPTIONS showed no dialog"
xdotool key Tab End BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 20 "x"
xdotool key Return
wait_for 20 box_visible || fail "rows of 'x' were not refused"
box_says "Runtime error, field 'MouseWheelRows', must be an integer"
box_key Return || fail "the message stayed: $(box_text)"
wait_for 20 dialog_gone 'General Options' || fail "the General Options dialog stayed after the refusal"
grep -q 'MouseWheel.Vscroll x' "$general" 2>/dev/null && fail "the refused rows were written: $(grep MouseWheel "$general")"

# The mouse-wheel rows as a number.
run_command "DIALOG GENOPTIONS"
wait_for 30 dialog_up 'General Options' || fail "DIALOG GENOPTIONS showed no dialog"
shot genoptions
xdotool key Tab End BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 20 "7"
xdotool key Return
wait_for 20 dialog_gone 'General Options' || fail "the General Options dialog stayed after OK"
wait_for 20 has_line "$general" "MouseWheel.Vscroll 7" || fail "General options: $(tr -d '\r' < "$general" 2>/dev/null | head -3)"

# 4. The PF-key bar dialog: shown, cancelled.
run_command "DIALOG PFSHOW"
wait_for 30 dialog_up 'PF Keys Show' || fail "DIALOG PFSHOW showed no dialog"
shot pfshow
xdotool key Escape
wait_for 20 dialog_gone 'PF Keys Show' || fail "the PF Keys Show dialog stayed after Escape"

# 5. The path history: its rows are the paths of the history; cancelled.
cmd_quiet "VARSET ZFLIST.PATH.0 1"
cmd_quiet "VARSET ZFLIST.PATH.1 $mac"
run_command "DIALOG PATHHISTORY"
wait_for 30 dialog_up 'Path History' || fail "DIALOG PATHHISTORY showed no dialog"
drive items '#32770' | tr -d '\r' | grep -qxF -- "$mac" || fail "path history rows: $(drive items '#32770')"
shot pathhistory
xdotool key Escape
wait_for 20 dialog_gone 'Path History' || fail "the Path History dialog stayed after Escape"

run_command "END"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end"
echo "paths_options e2e: 5 passed, 0 failed"
