#!/usr/bin/env bash
# Multi-file CHANGE typed into the command field of a real File List: after the Yes, every listed
# file that holds the string is changed and saved (its backup beside it) to the bytes sed makes of
# it, the others (and the files of a sub-folder, which the list does not hold) are left as they
# were, the list shows the changed files with the sizes they now have, and END shows the whole
# list again, its total grown by what the change added.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
mkdir -p "$data/sub"
printf 'old one\r\nkeep\r\nold old\r\n' > "$data/a.txt"
printf 'nothing here\r\n' > "$data/b.txt"
printf 'an old line\n' > "$data/c.txt"
printf 'old\r\n' > "$data/sub/d.txt"
# What sed makes of the listed files, on a copy of them.
mkdir "$E2E_TMP/sed"
cp "$data"/*.txt "$E2E_TMP/sed/"
sed -i 's/old/newer/g' "$E2E_TMP"/sed/*.txt
dir=$(winpath "$data")
E2E_SHOT_ON_FAIL=${E2E_SHOT_ON_FAIL:-}

start_edition KalverEdition.exe "$dir"
wait_for 60 drive exists VynMain || { cat "$E2E_TMP/program.log"; fail "main window did not appear"; }
pattern="^ $(sed 's/[][\.*^$+?(){}|\\]/\\&/g' <<<"$dir")   RAM"
wait_for 20 xdotool search --name "$pattern" || fail "no window titled after the directory"
E2E_WID=$(xdotool search --name "$pattern" | head -1)

flist_status() { drive texts VynMain | tr -d '\r' | grep -m1 'ID(1)'; }
status_is() { [[ $(flist_status) == "$1" ]]; }
status_has() { [[ $(flist_status) == *"$1"* ]]; }
wait_for 10 status_is " Dirs(1)  Files(3)  Bytes(50)  Scroll(PAGE)  ID(1)  " || fail "status line: '$(flist_status)'"

run_command 'change old newer'
box_says "FileList: change ALL occurences in ALL files?"
box_click 6
# The result, locked: a.txt and c.txt at their new sizes (30 and 14 bytes), the folder and b.txt
# left out.
wait_for 30 status_has "  Files(2)  Bytes(44)  Lock(ON)  " || fail "the result list: '$(flist_status)'"
status_has "Dirs(" && fail "the folder is in the result list: '$(flist_status)'"
box_gone || fail "CHANGE showed: $(box_text)"
for f in a b c; do
  cmp -s "$data/$f.txt" "$E2E_TMP/sed/$f.txt" || fail "$f.txt after CHANGE: $(od -An -c "$data/$f.txt" | head -3)"
done
file_check "$data/a.txt" 'newer one\r\nkeep\r\nnewer newer\r\n' "a.txt after CHANGE"
file_check "$data/sub/d.txt" 'old\r\n' "a file of the sub-folder changed"

run_command 'end'
wait_for 10 status_has " Dirs(1)  Files(3)  Bytes(58)  Scroll(PAGE)  " ||
  fail "END did not show the whole list: '$(flist_status)'"
# Each save kept the file as it was in a backup beside it; nothing else was made.
[[ $(cd "$data" && ls -A | tr '\n' ' ') == "a.txt a.txt.bak b.txt c.txt c.txt.bak sub " ]] ||
  fail "files beside the tree: $(ls -A "$data")"
file_check "$data/a.txt.bak" 'old one\r\nkeep\r\nold old\r\n' "the backup of a.txt"
file_check "$data/c.txt.bak" 'an old line\n' "the backup of c.txt"
echo "filelist_multi e2e: 1 passed, 0 failed"
