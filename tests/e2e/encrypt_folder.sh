#!/usr/bin/env bash
# A folder registered for encryption in one run of the program is still registered in the next:
# a file of it edited there is written back encrypted under the folder's key when its edit ends,
# also after an EXIT cancelled at the save question, and no clear copy stays on disk. The registry
# on disk holds neither the folder nor the key, and is kept under the user's own key, whose file
# holds neither in clear.
source "$(dirname "$0")/lib/common.bash"

options_dir_make 'ZENCHELPMSGDONE=TRUE' 'ZINSERT=FALSE'
data_dir_make
key=FolderKey42abcDEF
folder=$(winpath "$data")
printf 'plain line\r\n' > "$data/n.txt"

# First run: the folder is registered.
edition_start_bare
run_command 'DIALOG ENCRYPTPATHON'
wait_for 20 dialog_up 'Register Path for Encryption' || fail "the EncryptPathOn dialog did not appear"
xdotool type --delay 20 "$folder"
xdotool key Tab
xdotool type --delay 20 "$key"
xdotool key Return
crypt_box_ack "Path registered for encryption:"
[[ -s $opt/VynEPlog.txt.vynenc4 ]] || fail "no registry written"
grep -q "$key" "$opt/VynEPlog.txt.vynenc4" && fail "the registry holds the key in clear"
grep -q 'data' "$opt/VynEPlog.txt.vynenc4" && fail "the registry holds the folder in clear"
[[ -s $opt/VynEPlog.key ]] || fail "no key file of the registry written"
grep -aq -e "$key" -e 'data' "$opt/VynEPlog.key" && fail "the registry's key file holds the folder or its key in clear"
drive close VynMain || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "first run did not end"

# Second run: a file of the folder, changed and ended, is written encrypted.
edition_open n.txt
run_command 'locate 1 1'
wait_for 10 focus_in_text || fail "LOCATE left the focus in $(focus_class)"
xdotool type --delay 30 'P'
# EXIT asks about the changed file; Cancel keeps the program, and the folder stays registered.
run_command 'exit'
box_says "File modified, save changes?"
box_click 2
kill -0 "$EDITION_PID" 2>/dev/null || fail "the program ended though its EXIT was cancelled"
[[ -e $data/n.txt.vynenc4 ]] && fail "the cancelled EXIT wrote the file"
run_command 'end'
boxes_answer "'end'"
printf 'Plain line\r\n' > "$E2E_TMP/changed"
crypt_written "$key" "$data/n.txt" "$E2E_TMP/changed" "the file of the registered folder"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after END of its only edit"
echo "encrypt_folder e2e: 1 passed, 0 failed"
