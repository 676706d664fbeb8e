#!/usr/bin/env bash
# A folder registered for encryption (its registry left in TobelEdition's options folder by an
# earlier run) is registered when TobelEdition starts: a file of it, opened on the command line,
# changed and ended, is written encrypted under the folder's key, and no clear copy stays on disk.
# Opened again, encrypted, the Decrypt dialog takes the folder's key typed into it and the clear
# text is edited.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

options_dir_make 'ZENCHELPMSGDONE=TRUE' 'ZINSERT=FALSE'
export VYNTEZELLRW=$(winpath "$opt")
data_dir_make
key=FolderKey42abcDEF
# The registry as a run that registered the folder writes it, under the General option's registry
# key.
regkey=TestRegistryKey0123456789abcdefghijKLMNOPQRSTuvw
printf 'EncryptPathRegistryKey %s\r\n' "$regkey" > "$opt/vynoptions.general.txt"
printf '"%s\\" "%s"\r\n' "$(winpath "$data")" "$key" > "$E2E_TMP/registry"
cipher_encoded "$regkey" "$E2E_TMP/registry" > "$opt/VynEPlog.txt.vynenc4"
printf 'plain line\r\n' > "$data/n.txt"

TE_TITLE='n[.]txt' te_start "$(winpath "$data")\\n.txt"
wait_for 20 caret_at "1,15" || fail "caret at $(caret_cell), not on the command field"
# Line 1 on row 3, its data from column 8: "plain" becomes "Plain".
click_cell 3 8
wait_for 10 caret_at "3,8" || fail "a click on line 1 left the caret at $(caret_cell)"
xdotool type --delay 30 'P'
enter_command 'END'
boxes_answer "END of the changed edit"
printf 'Plain line\r\n' > "$E2E_TMP/changed"
crypt_written "$key" "$data/n.txt" "$E2E_TMP/changed" "the file of the registered folder"
passed=1

# EDIT of the encrypted file: the key typed into the Decrypt dialog (its second field) opens the
# clear text in an edit, with no clear file left on disk.
kill -0 "$EDITION_PID" 2>/dev/null || te_start
wait_for 20 caret_at "1,15" || fail "caret at $(caret_cell), not on the command field"
edited() { [[ $(main_title) == *n.txt* && $(main_title) != *vynenc4* ]]; }
enter_command "EDIT $(winpath "$data")\\n.txt.vynenc4"
wait_for 20 title_is "Decrypt File" || fail "the Decrypt dialog did not show: title '$(main_title)'"
xdotool key Tab
xdotool key Tab
xdotool type --delay 20 "$key"
xdotool key Return
wait_for 20 edited || fail "the folder's key typed into the dialog opened no edit: title '$(main_title)'"
[[ -e $data/n.txt ]] && fail "the clear file is on disk while it is edited"
enter_command 'END'
wait_for 20 eval '! edited' || fail "END left the edit: title '$(main_title)'"
crypt_written "$key" "$data/n.txt" "$E2E_TMP/changed" "the file opened with the folder's key"
passed=$((passed + 1))
if kill -0 "$EDITION_PID" 2>/dev/null; then
  drive close VYN || fail "could not post WM_CLOSE"
  wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
fi
echo "tobel_encrypt_folder e2e: $passed passed, 0 failed"
