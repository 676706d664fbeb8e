#!/usr/bin/env bash
# A directory named on the command line opens a File List: the window title names the directory and
# the status line counts its folders, files and bytes. LOCATE puts a file at the top of the list,
# SELECT opens it in the File List's mode, typed text is saved into it, and END on the edit brings
# the File List back.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
mkdir -p "$data/sub"
printf 'one\r\n' > "$data/a.txt"
printf 'two\r\n' > "$data/b.txt"
printf 'three\r\n' > "$data/c.cbl"
printf 'deep\r\n' > "$data/sub/d.txt"
dir=$(winpath "$data")
E2E_SHOT_ON_FAIL=${E2E_SHOT_ON_FAIL:-}

start_edition KalverEdition.exe "$dir"
wait_for 60 drive exists VynMain || { cat "$E2E_TMP/program.log"; fail "main window did not appear"; }
pattern="^ $(sed 's/[][\.*^$+?(){}|\\]/\\&/g' <<<"$dir")   RAM"
wait_for 20 xdotool search --name "$pattern" || fail "no window titled after the directory: $(drive texts VynMain | head -3)"
E2E_WID=$(xdotool search --name "$pattern" | head -1)

flist_status() { drive texts VynMain | tr -d '\r' | grep -m1 'ID(1)'; }
status_is() { [[ $(flist_status) == "$1" ]]; }
wait_for 10 status_is " Dirs(1)  Files(3)  Bytes(17)  Scroll(PAGE)  ID(1)  " || fail "status line: '$(flist_status)'"

run_command 'locate b.txt'
# The list now starts at b.txt, the second file.
wait_for 10 status_is " AtFile 2  Dirs(1)  Files(3)  Bytes(17)  Scroll(PAGE)  ID(1)  " || fail "after LOCATE: '$(flist_status)'"
run_command 'select'
wait_for 20 xdotool search --name '^ b\.txt  ' || fail "SELECT did not open b.txt: '$(main_title)'"
E2E_WID=$(xdotool search --name '^ b\.txt  ' | head -1)
text_click 2 8
xdotool type --delay 30 'NEW'
run_command 'save'
boxes_answer "'save'"
wait_for 10 cmp -s "$data/b.txt" <(printf 'NEWtwo\r\n') || fail "b.txt after SAVE: $(od -An -c "$data/b.txt")"
run_command 'end'
wait_for 20 xdotool search --name "$pattern" || fail "END did not bring the File List back: '$(main_title)'"
file_check "$data/a.txt" 'one\r\n' "a.txt changed"
echo "filelist e2e: 1 passed, 0 failed"
