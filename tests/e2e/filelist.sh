#!/usr/bin/env bash
# A directory named on the command line opens a File List: the window title names the directory and
# the status line counts its folders, files and bytes. LOCATE puts a file at the top of the list,
# SELECT opens it in the File List's mode, typed text is saved into it, and END on the edit brings
# the File List back. The header's Show and Sort boxes change what is listed and its order.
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

# A click on the row of a.txt selects it in the list pane (id 9); the apply key (right Ctrl) with an
# empty command field opens the selected entry in the File List's mode.
wait_for 10 status_is " AtFile 2  Dirs(1)  Files(3)  Bytes(17)  Scroll(PAGE)  ID(1)  " || fail "File List after END: '$(flist_status)'"
run_command 'top'
wait_for 10 status_is " Dirs(1)  Files(3)  Bytes(17)  Scroll(PAGE)  ID(1)  " || fail "after TOP: '$(flist_status)'"
read -r l t r b < <(drive rect VynMain 9 | tr -d '\r') || fail "no list pane"
font_cell Courier 10; rh=$ch
# Rows are the font's height and two pixels apart; row 1 is the directory, row 2 a.txt.
xdotool mousemove $((l + 2 + 10 * cw)) $((t + 2 + 2 + (rh + 2) + rh / 2)) click 1
wait_for 10 status_is " AtFile 1  Dirs(1)  Files(3)  Bytes(17)  Scroll(PAGE)  ID(1)  " || fail "a click on a.txt: '$(flist_status)'"
xdotool key Control_R
wait_for 20 xdotool search --name '^ a\.txt  ' || fail "the apply key did not open the selected a.txt: '$(main_title)'"
run_command 'end'
wait_for 20 xdotool search --name "$pattern" || fail "END did not bring the File List back after a.txt"
file_check "$data/a.txt" 'one\r\n' "a.txt changed"

# The header's Show box (a drop-down showing "Dir+File"): FileOnly lists the files alone; the Sort
# box then orders them by size, largest last.
status_has() { [[ $(flist_status) == *"$1"* ]]; }
wait_for 10 status_has " Dirs(1)  Files(3)  Bytes(17)  " || fail "File List after a.txt: '$(flist_status)'"
read -r l t r b < <(drive textrect VynMain 'Dir+File' | tr -d '\r') || fail "no Show box showing Dir+File"
xdotool mousemove $(((l + r) / 2)) $(((t + b) / 2)) click 1
xdotool key Up Return
# The list is read again: the folder is gone and SAVE's backup b.txt.bak is there.
files_only() { status_has " Files(4)  Bytes(25)  " && ! status_has "Dirs("; }
wait_for 10 files_only || fail "after Show FileOnly: '$(flist_status)'"
read -r l t r b < <(drive textrect VynMain 'Name' | tr -d '\r') || fail "no Sort box showing Name"
xdotool mousemove $(((l + r) / 2)) $(((t + b) / 2)) click 1
xdotool key Down Down Return
wait_for 10 drive textrect VynMain 'Size' || fail "the Sort box does not show Size: $(drive texts VynMain | tr -d '\r' | head -20)"
run_command 'listtofile'
wait_for 20 xdotool search --name '^ VynFileList\.txt  ' || fail "LISTTOFILE did not browse the listing: '$(main_title)'"
run_command 'end'
wait_for 20 xdotool search --name "$pattern" || fail "END did not bring the File List back after the listing"
echo "filelist e2e: 1 passed, 0 failed"
