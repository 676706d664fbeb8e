#!/usr/bin/env bash
# TobelEdition's RETRIEVE on F12: each press puts the next older command of the history into the
# command field, and the 3270 Enter runs it again; with the history dialog asked for (General
# Options), F12 shows the command history dialog instead.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

options_dir_make
export VYNTEZELLRW=$(winpath "$opt")
passed=0

te_start
field="1,15"
wait_for 20 caret_at "$field" || fail "caret at $(caret_cell), not on the command field $field"

# Two commands into the history, each seen in the caption.
named() { [[ $(main_title) == *"$1"* ]]; }
enter_command "SETNAME FIRST"
wait_for 20 named FIRST || fail "SETNAME FIRST did not name the session: title '$(main_title)'"
enter_command "SETNAME SECOND"
wait_for 20 named SECOND || fail "SETNAME SECOND did not name the session: title '$(main_title)'"

# F12 twice: the newest, then the one before it, in the field; entered, it runs.
xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
xdotool key F12 F12 Control_R
wait_for 20 named FIRST || fail "the retrieved SETNAME FIRST did not run: title '$(main_title)'"
passed=$((passed + 1))

# With the history dialog asked for, F12 shows it.
enter_command "VARSET ZRETRIEVEPCMDHISTORY TRUE"
xdotool key F12
wait_for 20 title_is "Command History" || fail "F12 did not show the command history: title '$(main_title)'"
import -window "$E2E_WID" "$E2E_TMP/history.png" 2>/dev/null || fail "no screenshot of the history dialog"
[[ -n ${TOBEL_SHOT:-} ]] && cp "$E2E_TMP/history.png" "$TOBEL_SHOT"
passed=$((passed + 1))

drive close VYN || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "tobel_retrieve e2e: $passed passed, 0 failed"
