#!/usr/bin/env bash
# Copy and rename typed beside File List entries: a C beside a.txt and the apply key show the real
# Copy dialog, whose target is typed; OK copies the file into the folder. An R beside b.txt shows
# the Rename dialog; the new name renames the file. The tree on disk is checked after each. A "/"
# beside a file asks for the command in the list of line commands: Copy chosen there shows the
# Copy dialog and copies the file, Move moves it.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
mkdir -p "$data/out"
printf 'alpha\r\n' > "$data/a.txt"
printf 'beta\r\n' > "$data/b.txt"
dir=$(winpath "$data")

start_edition KalverEdition.exe "$dir"
wait_for 60 drive exists VynMain || { cat "$E2E_TMP/program.log"; fail "main window did not appear"; }
pattern="^ $(sed 's/[][\.*^$+?(){}|\\]/\\&/g' <<<"$dir")   RAM"
wait_for 20 xdotool search --name "$pattern" || fail "no window titled after the directory"
E2E_WID=$(xdotool search --name "$pattern" | head -1)
flist_status() { drive texts VynMain | tr -d '\r' | grep -m1 'ID(1)'; }
status_is() { [[ $(flist_status) == "$1" ]]; }
wait_for 10 status_is " Dirs(1)  Files(2)  Bytes(13)  Scroll(PAGE)  ID(1)  " || fail "status line: '$(flist_status)'"

read -r l t r b < <(drive rect VynMain 9 | tr -d '\r') || fail "no list pane"
font_cell Courier 10; rh=$ch
# lcmd_type ROW LETTER: types the letter into the prefix field of that row (row 1 is the folder out)
# and gives the apply key.
lcmd_type() {
  xdotool mousemove $((l + 2 + cw / 2)) $((t + 4 + ($1 - 1) * (rh + 2) + rh / 2)) click 1
  xdotool type --delay 30 "$2"
  xdotool key Control_R
}

# copy_into_out NAME TEXT: the Copy dialog shown gets out as its target (replacing what its field
# holds) and OK; the file is then in out and still in the folder, both holding TEXT.
copy_into_out() {
  wait_for 20 dialog_up 'Copy File' || fail "no Copy dialog for $1: $(box_text)"
  xdotool key End shift+Home
  xdotool type --delay 20 "$dir\\out"
  xdotool key Return
  wait_for 10 dialog_gone 'Copy File' || fail "the Copy dialog stayed"
  wait_for 10 test -e "$data/out/$1" || fail "$1 was not copied into out"
  file_check "$data/out/$1" "$2" "the copy of $1"
  file_check "$data/$1" "$2" "the source of the copy of $1"
}

lcmd_type 2 c
copy_into_out a.txt 'alpha\r\n'

# The list repositions on the entry acted on (the option's default): a.txt is the first row now,
# b.txt the second.
lcmd_type 2 r
wait_for 20 dialog_up 'Rename' || fail "the Rename dialog did not appear"
xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 20 'c.txt'
xdotool key Return
wait_for 10 dialog_gone 'Rename' || fail "the Rename dialog stayed"
wait_for 10 test -e "$data/c.txt" || fail "b.txt was not renamed to c.txt"
[[ -e $data/b.txt ]] && fail "b.txt is still there after the rename"
file_check "$data/c.txt" 'beta\r\n' "the renamed file"
[[ $(ls "$data" | tr '\n' ' ') == "a.txt c.txt out " ]] || fail "the folder holds: $(ls -A "$data")"
[[ $(ls -A "$data/out" | tr '\n' ' ') == "a.txt " ]] || fail "out holds: $(ls -A "$data/out")"

# The rename rebuilt the list from the folder: out, a.txt, c.txt. A "/" beside c.txt shows the
# list of line commands; Copy (the fourth row) chosen there with Select shows the Copy dialog, and
# its target gets the file.
lcmd_type 3 /
wait_for 20 dialog_up 'File List Line Commands' || fail "the list of line commands did not appear"
xdotool key Home Down Down Down
chosen() { [[ $(drive selected '#32770' | tr -d '\r') == 3 ]]; }
wait_for 10 chosen || fail "the fourth row is not chosen: $(drive selected '#32770')"
[[ $(drive items '#32770' | tr -d '\r' | sed -n 4p) == Copy ]] || fail "the fourth row is not Copy: $(drive items '#32770')"
xdotool key alt+s
copy_into_out c.txt 'beta\r\n'

drive close VynMain || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "filelist_copy e2e: 1 passed, 0 failed"
