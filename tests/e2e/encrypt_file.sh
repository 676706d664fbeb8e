#!/usr/bin/env bash
# A file encrypted from the real window (DIALOG ENCRYPT), named through Browse: a cancelled chooser
# keeps the name typed, and the file named in it fills the field. The clear file is gone and the file on
# disk holds no clear text. Opened again with EDIT, the key is asked and the clear text is edited;
# END writes it back in format 4, checked byte for byte against the independent encoder of the
# unit tests. A wrong key opens nothing and changes nothing.
source "$(dirname "$0")/lib/common.bash"

options_dir_make 'ZENCHELPMSGDONE=TRUE' 'ZINSERT=FALSE'
data_dir_make
key=AbcdEFGH1234xyz
clear_lines() { local i; for i in $(seq 1 20); do printf 'line %02d of the secret text\r\n' "$i"; done; }
clear_lines > "$data/s.txt"
file=$(winpath "$data")\\s.txt

edition_start_bare
field_type 'DIALOG ENCRYPT'
xdotool key Control_R
wait_for 20 dialog_up 'Encrypt File' || fail "the Encrypt dialog did not appear"
chooser_up() { xdotool search --onlyvisible --name '^Navigate then select or specify a file$' >/dev/null; }
# Browse: the Open dialog, showing every file of the drive's root.
browse() {
  xdotool key alt+b
  wait_for 30 chooser_up || fail "Browse showed no Open dialog: $(box_text)"
  wait_for 10 box_text_has '*.*' || fail "the Open dialog does not show every file: $(box_text)"
  d=$(xdotool search --onlyvisible --name '^Navigate then select or specify a file$' | tail -1)
  xdotool windowactivate --sync "$d" 2>/dev/null || true
  wait_for 10 box_active "$d" || fail "the Open dialog did not take the keyboard"
}
xdotool type --delay 20 'C:\typed.txt'
browse
# ESC closes it; its release does not cancel the Encrypt dialog shown again.
xdotool key Escape
wait_for 20 dialog_up 'Encrypt File' || fail "the Encrypt dialog did not come back after a cancelled Browse"
wait_for 10 box_text_has 'C:\typed.txt' || fail "a cancelled Browse lost the name typed: $(box_text)"
browse
xdotool key End $(printf 'BackSpace %.0s' {1..8})
xdotool type --delay 20 "$file"
xdotool key Return
wait_for 20 dialog_up 'Encrypt File' || fail "the Encrypt dialog did not come back with the file chosen"
wait_for 10 box_text_has "$file" || fail "the file chosen is not in the File field: $(box_text)"
box_text_has 'typed.txt' && fail "the name typed stayed beside the file chosen: $(box_text)"
xdotool key Tab
xdotool type --delay 20 "$key"
xdotool key Return
crypt_box_ack "Action: Encrypt"
wait_for 10 dialog_gone 'Encrypt File' || fail "the Encrypt dialog stayed"
[[ -e $data/s.txt ]] && fail "the clear file is still there after encryption"
[[ -s $data/s.txt.vynenc4 ]] || fail "no encrypted file"
grep -q secret "$data/s.txt.vynenc4" && fail "the encrypted file holds clear text"
clear_lines > "$E2E_TMP/clear"
cipher_encoded "$key" "$E2E_TMP/clear" > "$E2E_TMP/expected"
cmp -s "$data/s.txt.vynenc4" "$E2E_TMP/expected" || fail "the encrypted file is not format 4 of the text"

# A wrong key: the noise it gives is not kept; the dialog comes back and is cancelled.
before=$(md5sum < "$data/s.txt.vynenc4")
run_command "EDIT $file.vynenc4"
wait_for 20 dialog_up 'Decrypt File' || fail "the Decrypt dialog did not appear"
xdotool type --delay 20 'WrongKey99zz'
xdotool key Return
box_says 'the key is probably wrong'
read -r l t r b < <(drive rect '#32770' 7 | tr -d '\r') || fail "no No button: $(box_text)"
xdotool mousemove $(( (l + r) / 2 )) $(( (t + b) / 2 )) click 1
wait_for 20 dialog_up 'Decrypt File' || fail "the Decrypt dialog did not come back"
xdotool key Escape
wait_for 10 dialog_gone 'Decrypt File' || fail "the Decrypt dialog stayed after Escape"
[[ $(md5sum < "$data/s.txt.vynenc4") == "$before" ]] || fail "a wrong key changed the encrypted file"
[[ -e $data/s.txt ]] && fail "a wrong key left a clear file"

# The right key: the clear text opens in an edit, and only there.
run_command "EDIT $file.vynenc4"
wait_for 20 dialog_up 'Decrypt File' || fail "the Decrypt dialog did not appear again"
xdotool type --delay 20 "$key"
xdotool key Return
wait_for 20 title_names s.txt || fail "no edit of the clear text: $(main_title)"
wait_for 10 test ! -e "$data/s.txt" || fail "the clear file stayed on disk while it is edited"
run_command 'locate 1 1'
wait_for 10 focus_in_text || fail "LOCATE left the focus in $(focus_class)"
xdotool type --delay 30 'L'
run_command 'end'
boxes_answer "'end'"
clear_lines | sed '1s/^l/L/' > "$E2E_TMP/changed"
cipher_encoded "$key" "$E2E_TMP/changed" > "$E2E_TMP/expected"
wait_for 20 cmp -s "$data/s.txt.vynenc4" "$E2E_TMP/expected" ||
  fail "the file written at END is not format 4 of the changed text"
[[ -e $data/s.txt ]] && fail "the clear file is on disk after END"

drive close VynMain || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "encrypt_file e2e: 1 passed, 0 failed"
