#!/usr/bin/env bash
# PROFILES in the real window: New in the profile list, the file type and record format typed into
# the New dialog, the record length changed in the profile's property sheet and OK pressed. The
# profile file is written as the profile writer writes it, and a file of that type then opens
# with the profile's record format in the title.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
printf 'one\r\n' > "$data/a.txt"
printf '%-40s%-40s' 'first record' 'second record' > "$data/b.zzq"
edition_open a.txt

shot() { import -window root "$VYN_BUILD_DIR/e2e-$1.png" 2>/dev/null || true; }
sheet='File Profile ZZQ \(dbl-click on item to edit it\)'

run_command 'profiles'
wait_for 30 dialog_up 'File Profiles' || fail "PROFILES showed no profile list"
shot profile-list
xdotool key alt+n
wait_for 20 dialog_up 'New File Profile' || fail "New showed no New File Profile dialog"
xdotool type --delay 30 'zzq'
xdotool key Tab
xdotool type --delay 30 'F'
shot profile-new
xdotool key Return
wait_for 20 dialog_up "$sheet" || fail "the new profile's sheet did not open"
[[ -f $opt/VynFileProf.ZZQ.txt ]] || fail "New wrote no profile file"

# The fourth row of the fixed-format sheet is RecordLength: Enter opens its number editor.
xdotool key Down Down Down Down
shot profile-sheet
xdotool key Return
wait_for 20 dialog_up 'Number Property' || fail "Edit showed no number editor"
xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 30 '40'
xdotool key Return
wait_for 20 dialog_up "$sheet" || fail "the sheet did not come back after the editor"
xdotool key alt+o
wait_for 20 dialog_up 'File Profiles' || fail "OK on the sheet did not bring back the list"
box_visible && fail "the sheet gave a message"
xdotool key Escape
wait_for 20 dialog_gone 'File Profiles' || fail "the list stayed after Escape"

file_check "$opt/VynFileProf.ZZQ.txt" 'Recfm=FIXED\r\nAnnotationWidth=0\r\nMaxRecLen=40\r\nOffset=0\r\nBounds=1,40\r\nTabKeyStopsAt=\r\nCharsetFile=ASCII-ISO8859\r\nCharsetDisplay=ASCII-ISO8859\r\nNumberType=None\r\nCapsMode=OFF\r\nBOOLbackup=TRUE\r\nBOOLhexview=FALSE\r\nBOOLlock=FALSE\r\n' \
  "the profile written by the sheet"

# A file of the new type opens as fixed records of 40.
run_command "edit $(winpath "$data")\\b.zzq"
wait_for 20 title_names b.zzq || fail "b.zzq did not open: the title is '$(main_title)'"
[[ $(main_title) == *"Recfm=F"* ]] || fail "the title shows no fixed format: '$(main_title)'"
shot profile-effect
echo "file_profiles e2e: 1 passed, 0 failed"
