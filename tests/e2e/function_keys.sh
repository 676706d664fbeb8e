#!/usr/bin/env bash
# Keys assigned in the real window through their dialogs, then pressed: Shift+F3 given a command
# line in the Shift function-key dialog changes a line and saves the file; ALT+Q given a value
# through the ALT key map list and its editing dialog does the same; both stay in the Keys options
# file. Ctrl+Enter chosen as the 3270ENTER key then applies a typed command. A screenshot of each
# dialog is saved in the build folder.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
printf 'one\r\ntwo\r\n' > "$data/f.txt"
edition_open f.txt

shot() { import -window root "$VYN_BUILD_DIR/e2e-$1.png" 2>/dev/null || true; }
# dialog_active TITLE: the dialog captioned "VYN  TITLE" is up and has the keyboard.
dialog_active() {
  local d
  wait_for 30 xdotool search --onlyvisible --name "^VYN  $1\$" || fail "no dialog titled $1"
  d=$(xdotool search --onlyvisible --name "^VYN  $1\$" | tail -1)
  xdotool windowactivate --sync "$d" 2>/dev/null || true
  wait_for 10 box_active "$d" || fail "the dialog $1 did not take the keyboard"
}
dialog_gone() { ! xdotool search --onlyvisible --name "^VYN  $1\$" >/dev/null; }
# field_click ID: clicks into the dialog's control of that id and waits until it has the focus.
focus_on() { [[ $(drive focusid '#32770' | tr -d '\r') == "$1" ]]; }
field_click() {
  local l t r b try
  read -r l t r b < <(drive rect '#32770' "$1" | tr -d '\r') || fail "no control $1 in the dialog: $(box_text)"
  for try in 1 2 3; do
    xdotool mousemove $(( (l + r) / 2 )) $(( (t + b) / 2 )) click 1
    wait_for 5 focus_on "$1" && return 0
  done
  fail "a click on control $1 left the focus on $(drive focusid '#32770')"
}
control_text() { drive text '#32770' "$1" | tr -d '\r'; }
control_is() { [[ $(control_text "$1") == "$2" ]]; }
keys_file() { find "$opt" -maxdepth 1 -iname 'vynoptions.keys.txt' | head -1; }
keys_has() { tr -d '\r' < "$(keys_file)" | grep -qxF "$1"; }
# The CHANGE's message box, answered; the SAVE after it shows the next one at once.
changed_ack() {
  box_says 'Changed 1 occurrences in 1 lines'
  box_key Return || fail "the CHANGE message took no key: $(box_text)"
}
main_key() {
  xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
  xdotool key "$1"
}

# 1. Shift+F3 (PF key 15): its mapping field is the third key's second field (controls from 32:
#    two headings, then label text, label field and mapping field per key).
run_command 'DIALOG KEYVYNSHIFT'
dialog_active 'Function Keys Shift\+F1\.\.F12  \(PF13\.\.PF24\)'
[[ $(control_text 42) == Paste ]] || fail "Shift+F3's field came with '$(control_text 42)', not its built-in Paste"
field_click 42
xdotool key --delay 20 BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace Delete Delete Delete Delete Delete Delete
xdotool type --delay 30 'change two 2nd all;save'
wait_for 5 control_is 42 'change two 2nd all;save' || fail "typed text not in the field: '$(control_text 42)'"
shot function-keys-dialog
xdotool key Return
wait_for 20 dialog_gone 'Function Keys Shift.*' || fail "the function key dialog stayed after Enter"
keys_written() { [[ -n $(keys_file) ]]; }
wait_for 10 keys_written || fail "no Keys options file written"
wait_for 10 keys_has 'ZPF15.MAP change two 2nd all;save' || fail "Keys file: $(cat "$(keys_file)")"

main_key shift+F3
changed_ack
box_ack 'File saved'
file_check "$data/f.txt" 'one\r\n2nd\r\n' "the file after Shift+F3"

# 2. ALT+Q through the ALT map: its row (17th) selected, its value given, the list shown again.
run_command 'DIALOG KEYSALT'
dialog_active 'ALT\+char  Key Map Options'
shot keysmap-dialog
# Down until the 17th row (index 16, "Q --> ") is the selected one.
list_row() { drive selected '#32770' | tr -d '\r'; }
list_moved() { [[ $(list_row) != "$1" ]]; }
for _ in $(seq 20); do
  row=$(list_row)
  [[ $row == 16 ]] && break
  xdotool key Down
  wait_for 5 list_moved "$row" || fail "Down left the list's selection on row $row"
done
[[ $(list_row) == 16 ]] || fail "the list's selected row is $(list_row), not Q's"
xdotool key Return
dialog_active 'Key Mapping Value'
[[ $(control_text 33) == Q ]] || fail "the editing dialog names key '$(control_text 33)'"
xdotool type --delay 30 'change one uno all;save'
shot keymap-dialog
xdotool key Return
dialog_active 'ALT\+char  Key Map Options'
xdotool key Escape
wait_for 20 dialog_gone 'ALT.*' || fail "the key map list stayed after Escape"
wait_for 10 keys_has 'ZALT.Q change one uno all;save' || fail "Keys file: $(cat "$(keys_file)")"

main_key alt+q
changed_ack
box_ack 'File saved'
file_check "$data/f.txt" 'uno\r\n2nd\r\n' "the file after ALT+Q"

# 3. Ctrl+Enter chosen as the 3270ENTER key (the second choice list, control 35): kept in the Misc
#    options file, and a command typed and ended with Ctrl+Enter runs.
run_command 'DIALOG KEYSENTER'
dialog_active 'Enter Keys'
[[ $(control_text 35) == RightCtrl ]] || fail "the 3270ENTER choice came with '$(control_text 35)'"
field_click 35
xdotool key c
wait_for 5 control_is 35 Ctrl+Enter || fail "the 3270ENTER choice is '$(control_text 35)'"
shot keysenter-dialog
xdotool key Return
wait_for 20 dialog_gone 'Enter Keys' || fail "the Enter keys dialog stayed after Enter"
misc_file() { find "$opt" -maxdepth 1 -iname 'vynoptions.misc.txt' | head -1; }
misc_has() { tr -d '\r' < "$(misc_file)" | grep -qxF "$1"; }
wait_for 10 misc_has 'ENTERKEY3270 Ctrl+Enter' || fail "Misc file: $(cat "$(misc_file)")"
misc_has 'ENTERKEYCR Enter' || fail "Misc file: $(cat "$(misc_file)")"
field_type 'change 2nd zwei all;save'
xdotool key ctrl+Return
changed_ack
box_ack 'File saved'
file_check "$data/f.txt" 'uno\r\nzwei\r\n' "the file after a command ended with Ctrl+Enter"

window_close
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end when its window was closed"
echo "function_keys e2e: 3 passed, 0 failed"
