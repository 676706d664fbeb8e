#!/usr/bin/env bash
# TobelEdition with two edits: SWAP and SWAPBACK go from one to the other (the title names the file
# shown, with the memory figures), also for a file whose name holds a blank; PRINT on a dialog panel
# writes the panel as text to VynPrintScreen.txt and prints it.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

options_dir_make
# Two edits clip the task bar's names: that notice stands on the message row.
printf 'MsgID=TASKBAR10  Action=ShowShortMsg\r\n' > "$opt/VynOptions.Messages.txt"
export VYNTEZELLRW=$(winpath "$opt")
pages=$E2E_TMP/printed.txt
export VYNPRINTRECORD=$(winpath "$pages")
data_dir_make
printf 'first file\n' > "$data/one.txt"
printf 'second file\n' > "$data/two words.txt"

TE_TITLE='one[.]txt' te_start "$(winpath "$data/one.txt")"
field="1,15"
wait_for 20 caret_at "$field" || fail "caret at $(caret_cell), not on the command field $field"
passed=0

titled() { [[ $(main_title) == *"$1"*"   RAM "*M/*M ]]; }

enter_command "EDIT \"$(winpath "$data/two words.txt")\""
wait_for 20 titled "two words.txt" || fail "the second edit did not show: title '$(main_title)'"
enter_command "SWAP"
wait_for 20 titled "one.txt" || fail "SWAP did not show the first edit: title '$(main_title)'"
enter_command "SWAPBACK"
wait_for 20 titled "two words.txt" || fail "SWAPBACK did not show the second edit: title '$(main_title)'"
passed=$((passed + 1))

# PRINT on a dialog panel: its rows as text.
enter_command "DIALOG DLGTEST"
wait_for 20 title_is "Dialog Test" || fail "the dialog did not show: title '$(main_title)'"
enter_command "PRINT"
screen=$opt/VynPrintScreen.txt
wait_for 20 test -s "$pages" || fail "nothing was printed"
grep -q '^Title = ' "$screen" || fail "the work file lacks its title: $(cat "$screen")"
grep -q 'Dialog name:' "$screen" || fail "the work file lacks the dialog's rows: $(cat "$screen")"
grep -q '\[ *Run *\]' "$screen" || fail "the work file lacks the Run button: $(cat "$screen")"
grep -q 'Dialog name:' "$pages" || fail "the printed pages lack the dialog's rows: $(cat "$pages")"
passed=$((passed + 1))

drive close VYN || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "tobel_swap_print e2e: $passed passed, 0 failed"
