#!/usr/bin/env bash
# Named lists in the real window: DIALOG DYNLISTOPEN lists a list of the user's options directory,
# New opens the fields of a new list, which are typed as a user does; Save writes the list file
# and brings the list back with the new row; Open then starts its File List. The multi-path and
# File List options dialogs are shown and cancelled.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
printf 'x\n' > "$data/one.txt"
printf 'Description=older one\nPath=C:\\\n' > "$opt/VynNamedLst.OLD.txt"
edition_start_bare

shot() { import -window root "$VYN_BUILD_DIR/e2e-$1.png" 2>/dev/null || true; }
items() { drive items '#32770' | tr -d '\r'; }
lists_row() { items | grep -q -x -F "$1"; }
focus_is() { [[ $(drive focus '#32770' | tr -d '\r') == "$1" ]]; }
pad() { printf '%-22s  %s' "$1" "$2"; }

run_command 'dialog dynlistopen'
wait_for 30 dialog_up 'Named Lists' || fail "DIALOG DYNLISTOPEN showed no list: $(box_text)"
wait_for 10 lists_row "$(pad OLD 'User - older one')" || fail "the list does not show OLD: $(items | tr '\n' '|')"
shot named-list-open
xdotool key alt+n
wait_for 20 dialog_up 'Create New Named List' || fail "New showed no fields: $(box_text)"
# field_set ID TEXT [SHOWN]: clicks into the field of that control id, empties it and types TEXT;
# waits until it shows SHOWN (default TEXT).
field_set() {
  local l t r b cur
  read -r l t r b < <(drive rect '#32770' "$1" | tr -d '\r') || fail "no control $1 in the dialog"
  xdotool mousemove --sync $(( (l + r) / 2 )) $(( (t + b) / 2 )) click 1
  wait_for 10 focusid_is "$1" || fail "control $1 did not take the focus"
  # Home would move to the dialog's first field: what the field holds is taken back from its end.
  cur=$(drive text '#32770' "$1" | tr -d '\r')
  xdotool key End
  (( ${#cur} > 0 )) && xdotool key --repeat ${#cur} BackSpace
  xdotool type --delay 30 "$2"
  wait_for 10 control_is "$1" "${3:-$2}" || fail "control $1 shows '$(drive text '#32770' "$1")', not '${3:-$2}': $(drive texts '#32770' | tr -d '\r' | tr '\n' '|')"
}
focusid_is() { [[ $(drive focusid '#32770' | tr -d '\r') == "$1" ]]; }
control_is() { [[ $(drive text '#32770' "$1" | tr -d '\r') == "$2" ]]; }
# Controls of the fields (labels count before their fields): name 33, description 35, scope 37,
# path 39, file types 42.
wait_for 10 focusid_is 33 || fail "the name field has no focus: $(drive focusid '#32770')"
dir=$(winpath "$data")
field_set 33 'src-list' 'SRC-LIST'
field_set 35 'My sources'
# The scope box offers the user's directory first.
wait_for 10 control_is 37 User || fail "the scope box shows '$(drive text '#32770' 37)'"
field_set 39 "$dir"
field_set 42 '*.txt'
shot named-list-new
xdotool key alt+s
wait_for 20 dialog_gone 'Create New Named List' || fail "Save left the fields: $(box_text)"
wait_for 20 dialog_up 'Named Lists' || fail "the list did not come back after Save: $(box_text)"
wait_for 10 lists_row "$(pad SRC-LIST 'User - My sources')" || fail "the new list is not shown: $(items | tr '\n' '|')"
file_check "$opt/VynNamedLst.SRC-LIST.txt" \
  "Description=My sources\nPath=${dir//\\/\\\\}\nStyle=Single\nType=*.txt\nScope=User\nSort=Name\nSortAD=A\nMode=Edit\nShow=Dir+File\n" \
  "the list file written"
file_check "$opt/VynNamedLst.OLD.txt" 'Description=older one\nPath=C:\\\n' "the other list file"

# The new row chosen and opened: its File List lists the folder's file.
row=$(items | grep -n -x -F "$(pad SRC-LIST 'User - My sources')" | cut -d: -f1)
for _ in $(seq "$row"); do xdotool key Down; done
xdotool key alt+o
wait_for 20 dialog_gone 'Named Lists' || fail "Open left the list: $(box_text)"
flist_status() { drive texts VynMain | tr -d '\r' | grep -m1 'ID(1)'; }
flist_shows() { [[ $(flist_status) == *" Files(1)  Bytes(2)  "* ]]; }
wait_for 20 flist_shows || fail "the File List of the named list shows: '$(flist_status)'"
shot named-list-filelist

run_command 'dialog multopen'
wait_for 30 dialog_up 'Multi-Path File List' || fail "DIALOG MULTOPEN showed no dialog: $(box_text)"
shot multopen
xdotool key Escape
wait_for 20 dialog_gone 'Multi-Path File List' || fail "the multi-path dialog stayed after Escape"
run_command 'dialog flistoptions'
wait_for 30 dialog_up 'File List Options' || fail "DIALOG FLISTOPTIONS showed no dialog: $(box_text)"
shot flistoptions
xdotool key Escape
wait_for 20 dialog_gone 'File List Options' || fail "the options dialog stayed after Escape"
echo PASS
