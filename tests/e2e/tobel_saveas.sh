#!/usr/bin/env bash
# TobelEdition saves an edit under a new name from its SaveAs dialog: DIALOG SAVEAS typed on the
# edit panel shows the dialog in the window, the name typed into its field and the 3270 Enter key
# (right Ctrl) write the file byte for byte and the window's title names it; a name that exists is
# refused in a box and the file there is left as it was.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

options_dir_make
# "File saved" stands on the message row.
printf 'MsgID=FILE90  Action=ShowShortMsg\r\n' > "$opt/VynOptions.Messages.txt"
export VYNTEZELLRW=$(winpath "$opt")
data_dir_make
file=$data/old.txt
printf 'first line\r\nsecond line\r\n\r\nlast line\r\n' > "$file"
cp "$file" "$E2E_TMP/orig.txt"

TE_TITLE='old[.]txt' te_start "$(winpath "$file")"
field="1,15"
wait_for 20 caret_at "$field" || fail "caret at $(caret_cell), not on the command field $field"
passed=0

# save_as NAME: the dialog opened on the edit, NAME typed into its field (dialog row 3, right of
# its label: panel row 4, column 13) and entered.
save_as() {
  enter_command "DIALOG SAVEAS"
  wait_for 20 title_is "Save As" || fail "the dialog did not show: title '$(main_title)'"
  xdotool key Tab
  wait_for 10 caret_at "4,13" || fail "Tab left the caret at $(caret_cell), not on the name field 4,13"
  xdotool type --delay 30 "$1"
  import -window "$E2E_WID" "$E2E_TMP/saveas.png" 2>/dev/null
  [[ -n ${TOBEL_SHOT:-} ]] && cp "$E2E_TMP/saveas.png" "$TOBEL_SHOT"
  xdotool key Control_R
}

# A new name in the edited file's folder: the file holds the edit's bytes, the title names it.
save_as "new.txt"
wait_for 20 test -f "$data/new.txt" || fail "SAVEAS wrote no $data/new.txt"
names_new() { [[ $(main_title) == *new.txt* ]]; }
wait_for 20 names_new || fail "the title does not name the new file: '$(main_title)'"
cmp -s "$data/new.txt" "$E2E_TMP/orig.txt" || fail "new.txt differs from the edit: $(od -c "$data/new.txt" | head -5)"
cmp -s "$file" "$E2E_TMP/orig.txt" || fail "the old file changed"
wait_for 10 caret_at "$field" || fail "after the save the caret is at $(caret_cell), not on the command field"
passed=$((passed + 1))

# A name that exists is refused; the file there and the title stay.
save_as "old.txt"
wait_for 10 box_shown || fail "saving over old.txt was not refused"
[[ $(box_text) == *"SAVEAS filename specified already exists"* ]] || fail "the refusal said: $(box_text)"
box_press Return
cmp -s "$file" "$E2E_TMP/orig.txt" || fail "the refused SAVEAS changed old.txt"
names_new || fail "after the refusal the title is '$(main_title)'"
passed=$((passed + 1))

drive close VYN || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "tobel_saveas e2e: $passed passed, 0 failed"
