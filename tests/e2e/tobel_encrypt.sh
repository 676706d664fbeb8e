#!/usr/bin/env bash
# A file encrypted through TobelEdition's Encrypt dialog on the panel: the key typed shows as stars,
# the clear file is gone and the file on disk is format 4 of the text (checked against the
# independent encoder of the unit tests). A relative name is refused with the file kept and the key
# gone from the field. Opened again with EDIT, the Decrypt dialog takes the key and the clear text
# is edited without a clear file on disk; END leaves the edit, not the dialog. A change kept through
# an EXIT cancelled at the save question is encrypted under the same key when the edit ends. The key
# is in no file the program leaves.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

options_dir_make "ZENCHELPMSGDONE=TRUE" "ZINSERT=FALSE"
export VYNTEZELLRW=$(winpath "$opt")
data_dir_make
key=AbcdEFGH1234xyz
clear_lines() { local i; for i in $(seq 1 12); do printf 'line %02d of the secret text\r\n' "$i"; done; }
clear_lines > "$data/s.txt"
file=$(winpath "$data")\\s.txt
passed=0

te_start
field="1,15"
wait_for 20 caret_at "$field" || fail "caret at $(caret_cell), not on the command field $field"
xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
xdotool type --delay 30 "DIALOG ENCRYPT"
xdotool key Return
wait_for 20 title_is "Encrypt File" || fail "the Encrypt dialog did not show: title '$(main_title)'"

# A relative name: refused, the dialog back with the name kept and the key gone.
xdotool key Tab
xdotool type --delay 20 "s.txt"
xdotool key Tab
xdotool type --delay 20 "$key"
import -window "$E2E_WID" "$E2E_TMP/encrypt.png" 2>/dev/null || fail "no screenshot of the dialog"
[[ -n ${TOBEL_SHOT:-} ]] && cp "$E2E_TMP/encrypt.png" "$TOBEL_SHOT"
xdotool key Return
wait_for 10 box_shown || fail "a relative name was not refused"
[[ $(box_text) == *"Fully qualified file name must be specified."* ]] || fail "the refusal said: $(box_text)"
box_press Return
wait_for 10 title_is "Encrypt File" || fail "the dialog did not come back after the refusal"
[[ -f $data/s.txt && ! -e $data/s.txt.vynenc4 ]] || fail "the refused commit encrypted the file"
passed=$((passed + 1))

# The full name typed over the short one, the key typed again: encrypted and reported; the panel
# before comes back.
xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
xdotool key Tab
xdotool type --delay 20 "$file"
xdotool key Tab
xdotool type --delay 20 "$key"
xdotool key Return
crypt_box_ack "Encrypt"
wait_for 10 test ! -e "$data/s.txt" || fail "the clear file is still there after encryption"
[[ -s $data/s.txt.vynenc4 ]] || fail "no encrypted file"
grep -q secret "$data/s.txt.vynenc4" && fail "the encrypted file holds clear text"
clear_lines > "$E2E_TMP/clear"
cipher_encoded "$key" "$E2E_TMP/clear" > "$E2E_TMP/expected"
cmp -s "$data/s.txt.vynenc4" "$E2E_TMP/expected" || fail "the encrypted file is not format 4 of the text"
passed=$((passed + 1))

# EDIT of the encrypted file: the Decrypt dialog; the key (its second field) opens the clear text
# in an edit, and the clear file is not left on disk.
edited() { [[ $(main_title) == *s.txt* && $(main_title) != *vynenc4* ]]; }
decrypt_edit() {
  xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
  xdotool type --delay 30 "EDIT $file.vynenc4"
  xdotool key Return
  wait_for 20 title_is "Decrypt File" || fail "the Decrypt dialog did not show: title '$(main_title)'"
  xdotool key Tab
  xdotool key Tab
  xdotool type --delay 20 "$key"
  xdotool key Return
  wait_for 20 edited || fail "no edit of the clear text: title '$(main_title)'"
}
decrypt_edit
wait_for 10 test ! -e "$data/s.txt" || fail "the clear file stayed on disk while it is edited"
import -window "$E2E_WID" "$E2E_TMP/decrypted.png" 2>/dev/null || fail "no screenshot of the edit"
[[ -n ${TOBEL_EDIT_SHOT:-} ]] && cp "$E2E_TMP/decrypted.png" "$TOBEL_EDIT_SHOT"
xdotool type --delay 30 "END"
xdotool key Return
wait_for 20 eval '! edited' || fail "END left the edit: title '$(main_title)'"
title_is "Decrypt File" && fail "the Decrypt dialog came back after the edit"
[[ -e $data/s.txt ]] && fail "the clear file is on disk after END"
cmp -s "$data/s.txt.vynenc4" "$E2E_TMP/expected" || fail "the encrypted file changed though its text did not"
passed=$((passed + 1))

# The clear text opened again and changed; EXIT asks about it and Cancel keeps the program. END then
# writes the change encrypted under the key given at the open.
decrypt_edit
click_cell 3 8
wait_for 10 caret_at "3,8" || fail "a click on line 1 left the caret at $(caret_cell)"
xdotool type --delay 30 "L"
enter_command "EXIT"
box_says "File modified, save changes?"
box_click 2
kill -0 "$EDITION_PID" 2>/dev/null || fail "the program ended though its EXIT was cancelled"
wait_for 10 edited || fail "the edit did not stay after the cancelled EXIT: title '$(main_title)'"
enter_command "END"
boxes_answer "END of the changed edit"
{ printf 'Line 01 of the secret text\r\n'; clear_lines | tail -n +2; } > "$E2E_TMP/changed"
crypt_written "$key" "$data/s.txt" "$E2E_TMP/changed" "the change after the cancelled EXIT"
passed=$((passed + 1))

drive close VYN || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
if grep -rlF "$key" "$opt" >/dev/null 2>&1; then fail "the key was written to $(grep -rlF "$key" "$opt")"; fi
passed=$((passed + 1))
echo "tobel_encrypt e2e: $passed passed, 0 failed"
