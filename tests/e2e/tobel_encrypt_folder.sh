#!/usr/bin/env bash
# A folder registered for encryption (its registry left in TobelEdition's options folder by an
# earlier run) is registered when TobelEdition starts: a file of it, opened on the command line,
# changed and ended, is written encrypted under the folder's key, and no clear copy stays on disk.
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
echo "tobel_encrypt_folder e2e: 1 passed, 0 failed"
