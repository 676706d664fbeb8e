#!/usr/bin/env bash
# LISTFILE and the File List's Path and Name fields as a new user meets them: the first LISTFILE
# lists the folder the program was started in; LISTFILE with a folder lists that folder and with a
# name that is no folder says so; a path typed into the Path field and a type typed into the Name
# field take effect with Enter (or the right Ctrl key) and never reach the command field.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
mkdir -p "$data/sub" "$data/other"
printf 'a\r\n' > "$data/a.txt"
printf 'bb\r\n' > "$data/b.log"
printf 'sub one\r\n' > "$data/sub/s.txt"
printf 'x\r\n' > "$data/other/o1.txt"
printf 'y\r\n' > "$data/other/o2.txt"
dir=$(winpath "$data")

# Started in the data folder, with no file.
cd "$data"
edition_start_bare
cd - >/dev/null

flist_status() { drive texts VynMain | tr -d '\r' | grep -m1 'ID([0-9]*)'; }
status_has() { [[ $(flist_status) == *"$1"* ]]; }
# The File List on top lists the folder (its title begins with it).
lists() { [[ $(main_title) == " $1   RAM"* ]]; }
# The Path field (of the one File List there is).
path_field() { drive text VynMain 999 | tr -d '\r'; }
path_is() { [[ $(path_field) == "$1" ]]; }

run_command 'listfile'
wait_for 20 lists "$dir" || fail "the first LISTFILE lists '$(main_title)', not the folder it was started in"
wait_for 10 status_has "Dirs(2)  Files(2)  Bytes(7)" || fail "status line of the first list: '$(flist_status)'"
path_is "$dir" || fail "the Path field shows '$(path_field)'"

cmd_box 'listfile nowhere' "LISTFILE: directory does not exist: nowhere"
lists "$dir" || fail "a refused LISTFILE changed the list: '$(main_title)'"
run_command "listfile $dir\\other"
wait_for 20 lists "$dir\\other" || fail "LISTFILE with a folder lists '$(main_title)'"
wait_for 10 status_has "Files(2)  Bytes(6)" || fail "status line of the other folder: '$(flist_status)'"
run_command 'end'
wait_for 20 lists "$dir" || fail "END did not bring the first list back: '$(main_title)'"

# field_click ID: clicks into the header field of that control id of the File List.
field_click() {
  local l t r b
  read -r l t r b < <(drive rect VynMain "$1" | tr -d '\r') || fail "no field $1"
  xdotool mousemove $(( (l + r) / 2 )) $(( (t + b) / 2 )) click 1
  wait_for 10 focus_in_field || fail "a click into field $1 left the focus in $(focus_class)"
}
path_focused() { [[ $(drive focusid VynMain | tr -d '\r') == 999 ]]; }

# The Path field: typed, then Enter.
field_click 999
wait_for 10 path_focused || fail "a click on the Path field gave the focus to control $(drive focusid VynMain)"
xdotool key End shift+Home Delete
xdotool type --delay 30 "$dir\\sub"
xdotool key Return
wait_for 20 status_has "Files(1)  Bytes(9)" || fail "Enter in the Path field: '$(flist_status)', path '$(path_field)'"
path_is "$dir\\sub" || fail "the Path field shows '$(path_field)'"
[[ -z $(field_text) ]] || fail "typing into the Path field reached the command field: '$(field_text)'"
box_gone || fail "the Path field's Enter showed: $(box_text)"

# A folder that does not exist: said, and the field shows the list's path again.
field_click 999
xdotool key End shift+Home Delete
xdotool type --delay 30 "$dir\\gone"
xdotool key Return
box_ack "Directory does not exist:"
wait_for 10 path_is "$dir\\sub" || fail "the refused path stayed in the field: '$(path_field)'"

# The right Ctrl key applies the field as Enter does.
field_click 999
xdotool key End shift+Home Delete
xdotool type --delay 30 "$dir"
xdotool key Control_R
wait_for 20 path_is "$dir" || fail "the right Ctrl key in the Path field: '$(path_field)'"
wait_for 10 status_has "Dirs(2)  Files(2)  Bytes(7)" || fail "status line after the right Ctrl key: '$(flist_status)'"

# The Name field takes a type typed into it.
read -r l t r b < <(drive rect VynMain 6 | tr -d '\r') || fail "no Name field"
xdotool mousemove $((l + 20)) $(( (t + b) / 2 )) click 1
wait_for 10 focus_in_field || fail "a click on the Name field left the focus in $(focus_class)"
xdotool key End shift+Home Delete
xdotool type --delay 30 '*.log'
xdotool key Return
wait_for 20 status_has "Files(1)  Bytes(4)" || fail "Enter in the Name field: '$(flist_status)'"
[[ -z $(field_text) ]] || fail "typing into the Name field reached the command field: '$(field_text)'"
box_gone || fail "the Name field's Enter showed: $(box_text)"
echo "listfile_fields e2e: 1 passed, 0 failed"
