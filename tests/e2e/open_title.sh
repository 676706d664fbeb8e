#!/usr/bin/env bash
# A file named on the command line opens in Edit, and the window title names it with its folder,
# record format, character set and record terminator; closing the window ends the edit and the
# program and leaves the file as it was.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data="$E2E_TMP/my data"
mkdir -p "$data"
printf 'one\r\ntwo\r\n' > "$data/a.txt"
dir=$(winpath "$data")

start_edition KalverEdition.exe "$dir\\a.txt"
wait_for 60 drive exists VynMain || { cat "$E2E_TMP/program.log"; fail "main window did not appear"; }
wait_for 20 xdotool search --name '^ a\.txt  ' || fail "no X window titled after the file"
wid=$(xdotool search --name '^ a\.txt  ' | head -1)
title=$(xdotool getwindowname "$wid")
expected=" a.txt  $dir\\  Recfm=V  Data=ASCII  Eor=CR+LF   RAM "
[[ $title == "$expected"[0-9]*M/[0-9]*M ]] || fail "window title: '$title', expected '$expected...M/...M'"

# EDIT typed into the command field opens a further file next to the first one.
printf 'three\n' > "$data/b;c.txt"
E2E_WID=$wid
field_type 'edit "b;c.txt"'
xdotool key Control_R
wait_for 20 xdotool search --name '^ b;c\.txt  ' || fail "EDIT did not open b;c.txt: '$(xdotool getwindowname "$wid")'"
title=$(xdotool getwindowname "$wid")
[[ $title == " b;c.txt  $dir\\  Recfm=V  Data=ASCII  Eor=LF   RAM "* ]] || fail "second title: '$title'"

drive close VynMain || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
[[ $(od -An -c "$data/a.txt" | tr -s ' ') == " o n e \r \n t w o \r \n" ]] || fail "file changed: $(od -c "$data/a.txt")"
[[ $(cat "$data/b;c.txt") == three ]] || fail "second file changed"
echo "open_title e2e: 1 passed, 0 failed"
