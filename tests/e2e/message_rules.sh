#!/usr/bin/env bash
# The message display dialogs in the real window, over a Messages option file with a rule for
# FIND10: Messages, New, an id typed in lower case and ShowShortMsg chosen add a rule that the file
# keeps and that is in force at once (Enter in the command field with nothing open then says
# PROCPCMD50 on the message line, with no pop-up); the list shows both rules, and Delete takes the
# first out of the list and the file.
# Screenshots of both dialogs are saved in the build folder.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
printf 'MsgID=FIND10  Action=ShowShortMsg\r\n' > "$opt/VynOptions.Messages.txt"
shot() { import -window root "$VYN_BUILD_DIR/e2e-$1.png" 2>/dev/null || true; }
text() { drive text '#32770' "$1" | tr -d '\r'; }
text_is() { [[ $(text "$1") == "$2" ]]; }
rules_file() { find "$opt" -maxdepth 1 -iname 'vynoptions.messages.txt' | head -1; }
rules_are() { local f; f=$(rules_file); [[ -n $f ]] && cmp -s "$f" <(printf "$1"); }
rows_are() { [[ $(drive items '#32770' | tr -d '\r') == "$1" ]]; }
on_message_line() { drive texts VynMain | tr -d '\r' | grep -q "PROCPCMD50: 'Carriage Return' signal"; }

edition_start_bare
xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || xdotool windowfocus --sync "$E2E_WID"
wait_for 20 focus_in_field || fail "the command field does not have the focus: $(focus_class)"

# The list, then New.
run_command 'DIALOG MESSAGES'
wait_for 30 dialog_up 'Message Display' || fail "DIALOG MESSAGES showed no dialog"
wait_for 10 rows_are 'FIND10   ShowShortMsg' || fail "rows at first: $(drive items '#32770')"
xdotool key alt+n
wait_for 30 dialog_up 'Message Display Rule' || fail "New showed no rule dialog"

# Controls from id 32: the id's label and field, the action's label and choice, OK, Cancel.
xdotool type procpcmd50
wait_for 10 text_is 33 procpcmd50 || fail "the id field holds '$(text 33)'"
xdotool key Tab
for _ in 1 2 3; do
  text_is 35 ShowShortMsg && break
  xdotool key Down
  wait_for 3 text_is 35 ShowShortMsg && break
done
text_is 35 ShowShortMsg || fail "the action choice holds '$(text 35)'"
shot messageedit
xdotool key Return
wait_for 30 dialog_gone 'Message Display Rule' || fail "the rule dialog stayed after Enter"
wait_for 10 rules_are 'MsgID=FIND10      Action=ShowShortMsg\r\nMsgID=PROCPCMD50  Action=ShowShortMsg\r\n' ||
  fail "the Messages file: $(od -An -c "$(rules_file)" | head -3)"
# A new rule returns to what was there before the list.
dialog_gone 'Message Display' || fail "the list came back after New"

# The rule is in force: the message goes to the message line, no pop-up.
xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
wait_for 20 focus_in_field || fail "the command field does not have the focus: $(focus_class)"
xdotool key Return
wait_for 20 on_message_line || fail "PROCPCMD50 is not on the message line: $(drive texts VynMain | tr -d '\r' | head -5)"
dialog_gone 'Message' || fail "the message came as a pop-up"

# The list shows both rules; Delete takes the first out and the list comes back without it.
run_command 'DIALOG MESSAGES'
wait_for 30 dialog_up 'Message Display' || fail "DIALOG MESSAGES showed no dialog the second time"
wait_for 10 rows_are "$(printf 'FIND10       ShowShortMsg\nPROCPCMD50   ShowShortMsg')" || fail "rows: $(drive items '#32770')"
[[ $(text 32) == "ID$(printf '%12s' '')Action" ]] || fail "header: '$(text 32)'"
shot messages
xdotool key Down
wait_for 10 test "$(drive selected '#32770' | tr -d '\r')" = 0 || fail "no row selected"
xdotool key alt+d
wait_for 10 rules_are 'MsgID=PROCPCMD50  Action=ShowShortMsg\r\n' || fail "the Messages file after Delete: $(od -An -c "$(rules_file)" | head -3)"
wait_for 30 dialog_up 'Message Display' || fail "the list did not come back after Delete"
wait_for 10 rows_are 'PROCPCMD50   ShowShortMsg' || fail "rows after Delete: $(drive items '#32770')"
xdotool key Escape
wait_for 30 dialog_gone 'Message Display' || fail "the list stayed after Escape"

drive close VynMain || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "message_rules e2e: 1 passed, 0 failed"
