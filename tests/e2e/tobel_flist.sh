#!/usr/bin/env bash
# TobelEdition started with a folder shows its File List on the panel; a line command typed beside
# an entry and entered changes the tree on disk and the list (a delete, and a rename and a copy
# answered in their dialogs on the panel); a double click lists a sub-folder.
source "$(dirname "$0")/lib/common.bash"

TE_BIN=$VYN_BUILD_DIR/install/TobelEdition/Bin
[[ -x $TE_BIN/TobelEdition.exe ]] || fail "TobelEdition.exe is not built in $TE_BIN"
options_dir_make "ZSAVEDELETED=FALSE" "ZFLIST.OPTION.CONFIRMDELETE=Confirm individual files"
# The list keeps its place after a line command (no scrolling to the entry), so rows stay put.
printf 'REPOSLIST FALSE\r\nCONFIRMDELETE Confirm individual files\r\n' > "$opt/vynoptions.flist.txt"
export VYNTEZELLRW=$(winpath "$opt")
tdrive() { wine "$TEST_BIN/tobeldrive.exe" "$@"; }

data_dir_make
tree=$data/tree
mkdir -p "$tree/sub"
printf 'keep\n' > "$tree/keep.txt"
printf 'gone\n' > "$tree/gone.txt"
printf 'sub\n' > "$tree/sub/inner.txt"
wtree=$(winpath "$tree")

wine "$TE_BIN/TobelEdition.exe" "$wtree" >"$E2E_TMP/program.log" 2>&1 &
EDITION_PID=$!
STARTED_PIDS+=("$EDITION_PID")
wait_for 60 drive exists VYN || { cat "$E2E_TMP/program.log"; fail "main window did not appear"; }
wait_for 30 xdotool search --onlyvisible --name 'tree' || fail "no X window titled after the folder"
E2E_WID=$(xdotool search --onlyvisible --name 'tree' | head -1)
# The title names the listed folder.
titled() { [[ $(main_title) == *"$wtree"* ]]; }
wait_for 30 titled || fail "title '$(main_title)' does not name $wtree"
wait_for 30 te_origin_read || fail "no client area"
font_cell "Courier New" 10
gap=4
lh=$((ch + gap))
caret_cell() {
  local x y
  read -r x y < <(tdrive caret | tr -d '\r') || return 1
  echo "$(( (y - gap) / lh + 1 )),$(( (x - 2) / cw + 1 ))"
}
caret_at() { [[ $(caret_cell) == "$1" ]]; }
click_cell() {
  xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
  xdotool mousemove $((ox + ($2 - 1) * cw + cw / 2 + 2)) $((oy + ($1 - 1) * lh + gap + ch / 2)) click 1
}
# The panel: command row 1, header rows 2-4, the Top marker on row 5, then the directory and the
# files by name: sub (6), gone.txt (7), keep.txt (8).
shot() { import -window "$E2E_WID" "$E2E_TMP/flist.png" 2>/dev/null; }
wait_for 10 shot || fail "no screenshot of the window"
[[ -n ${TOBEL_SHOT:-} ]] && cp "$E2E_TMP/flist.png" "$TOBEL_SHOT"
passed=0

# "d" beside gone.txt, then Enter: the confirmation box, then the file is gone.
click_cell 7 2
wait_for 10 caret_at "7,2" || fail "a click on the line-command field left the caret at $(caret_cell)"
xdotool type d
xdotool key Return
wait_for 10 box_shown || fail "the delete asked nothing"
box_key y || fail "the delete question took no answer"
gone() { [[ ! -e $tree/gone.txt ]]; }
wait_for 20 gone || fail "gone.txt is still on disk"
[[ -f $tree/keep.txt && -f $tree/sub/inner.txt ]] || fail "more than gone.txt left the tree"
[[ $(cat "$tree/keep.txt") == keep ]] || fail "keep.txt changed"
passed=$((passed + 1))

# "r" beside keep.txt (row 7 now), then Enter: the rename dialog on the panel (its new-name field
# on panel row 3, right of its label); a new name typed there and entered renames the file, and
# the File List is shown again.
click_cell 7 2
wait_for 10 caret_at "7,2" || fail "a click on keep.txt's line-command field left the caret at $(caret_cell)"
xdotool type r
xdotool key Return
renaming() { [[ $(main_title) == Rename* ]]; }
wait_for 20 renaming || { import -window "$E2E_WID" /tmp/tflist_rename.png; fail "no rename dialog: title '$(main_title)'"; }
import -window "$E2E_WID" "$E2E_TMP/rename.png" 2>/dev/null || fail "no screenshot of the rename dialog"
[[ -n ${TOBEL_RENAME_SHOT:-} ]] && cp "$E2E_TMP/rename.png" "$TOBEL_RENAME_SHOT"
click_cell 3 13
wait_for 10 caret_at "3,13" || fail "a click on the new-name field left the caret at $(caret_cell)"
xdotool key --repeat 8 Delete
xdotool type --delay 30 kept.txt
xdotool key Return
renamed() { [[ -f $tree/kept.txt && ! -e $tree/keep.txt ]]; }
wait_for 20 renamed || fail "keep.txt was not renamed to kept.txt: $(ls "$tree")"
[[ $(cat "$tree/kept.txt") == keep ]] || fail "the renamed file's text changed"
wait_for 20 titled || fail "the File List did not come back after the rename: title '$(main_title)'"
passed=$((passed + 1))

# "c" beside kept.txt (row 7), then Enter: the copy dialog on the panel (its To field on panel
# row 3, right of its label); the folder typed there and entered copies the file into it, the
# source stays, and the File List is shown again.
click_cell 7 2
wait_for 10 caret_at "7,2" || fail "a click on kept.txt's line-command field left the caret at $(caret_cell)"
xdotool type c
xdotool key Return
copying() { [[ $(main_title) == Copy* ]]; }
wait_for 20 copying || { import -window "$E2E_WID" /tmp/tflist_copy.png; fail "no copy dialog: title '$(main_title)'"; }
click_cell 3 14
wait_for 10 caret_at "3,14" || fail "a click on the To field left the caret at $(caret_cell)"
xdotool key --repeat 20 Delete
xdotool type --delay 30 sub
xdotool key Return
copied() { [[ -f $tree/sub/kept.txt ]]; }
wait_for 20 copied || { import -window "$E2E_WID" /tmp/tflist_copied.png; fail "kept.txt was not copied into sub: $(ls "$tree/sub")"; }
[[ $(cat "$tree/sub/kept.txt") == keep && $(cat "$tree/kept.txt") == keep ]] || fail "the copy or its source has other text"
wait_for 20 titled || fail "the File List did not come back after the copy: title '$(main_title)'"
passed=$((passed + 1))

# A double click on the folder's line lists the folder: the title names it, and "d" beside its
# first file (inner.txt, row 6, after the Top marker) deletes that file and nothing else.
xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
xdotool mousemove $((ox + 9 * cw + cw / 2 + 2)) $((oy + 5 * lh + gap + ch / 2)) click --repeat 2 --delay 80 1
in_sub() { [[ $(main_title) == *"$wtree\\sub"* ]]; }
wait_for 20 in_sub || { import -window "$E2E_WID" /tmp/tflist_dbl.png; fail "a double click on sub did not list it: title '$(main_title)'"; }
click_cell 6 2
wait_for 10 caret_at "6,2" || fail "a click on the line-command field left the caret at $(caret_cell)"
xdotool type d
xdotool key Return
wait_for 10 box_shown || fail "the delete in sub asked nothing"
box_key y || fail "the delete question took no answer"
inner_gone() { [[ ! -e $tree/sub/inner.txt ]]; }
wait_for 20 inner_gone || fail "sub/inner.txt is still on disk"
[[ -d $tree/sub && -f $tree/kept.txt && -f $tree/sub/kept.txt ]] || fail "the folder or a kept.txt went too"
passed=$((passed + 1))

drive close VYN || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "tobel_flist: $passed steps passed"
