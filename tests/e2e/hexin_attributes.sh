#!/usr/bin/env bash
# HEXIN from a function key with the cursor in the text: the real dialog's Times field set to 3 and
# the button of e-acute (code 233) clicked types that character three times at the cursor, and
# SAVE writes it. Then ATTRIBUTES in a File List of the folder: Read-only checked in the real
# dialog makes every listed file read-only on disk, and the list shows the read-only files. Between
# the two, HELPIX searches the shipped help files for HEXIN: a File List keeps the one file that
# holds it, after the raw-markup note naming PcmdEdit; END brings the dialog back.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
# HEXIN works at the cursor in the text: F5 runs it from there.
printf 'ZPF05.MAP HEXIN\r\n' > "$opt/vynoptions.keys.txt"
data_dir_make
printf 'abc\r\nxyz\r\n' > "$data/chars.txt"
printf 'other\r\n' > "$data/other.txt"
printf 'kept\r\n' > "$data/keep.cbl"
E2E_SHOT_ON_FAIL=${E2E_SHOT_ON_FAIL:-}
edition_open chars.txt

# 1. F5 with the cursor on text column 2 of the first line (screen row 2; the prefix area is 7
# columns).
text_click 2 9
xdotool key F5
wait_for 20 dialog_up 'Insert Character' || fail "F5 did not show the HEXIN dialog: '$(xdotool getactivewindow getwindowname 2>/dev/null)'"
[[ $(drive texts '#32770' | tr -d '\r' | LC_ALL=C grep -c .) -ge 129 ]] || fail "the dialog lacks its character buttons"
xdotool key --delay 60 End BackSpace
xdotool type --delay 60 '3'
[[ -n ${E2E_SHOT:-} ]] && import -window root "$E2E_SHOT"
if command -v import >/dev/null; then import -window root "$VYN_BUILD_DIR/e2e-hexin.png" 2>/dev/null || true; fi
# The button whose text is the character of code 233 (the program's ANSI code page).
button=$(printf '\xe9' | iconv -f CP1252 -t UTF-8)
read -r l t r b < <(drive textrect '#32770' "$button" | tr -d '\r') ||
  read -r l t r b < <(drive textrect '#32770' "$(printf '\xe9')" | tr -d '\r') || fail "no button of code 233"
xdotool mousemove $(((l + r) / 2)) $(((t + b) / 2)) click 1
wait_for 20 dialog_gone 'Insert Character' || fail "the dialog stayed after the character button"
cmd_box 'save' 'File saved'
file_check "$data/chars.txt" 'a\351\351\351bc\r\nxyz\r\n' "bytes after HEXIN"

# 2. HELPIX.
run_command 'dialog helpix'
wait_for 20 dialog_up 'Search Help Text' || fail "DIALOG HELPIX showed no dialog"
if command -v import >/dev/null; then import -window root "$VYN_BUILD_DIR/e2e-helpix.png" 2>/dev/null || true; fi
xdotool type --delay 60 'HEXIN'
xdotool key Return
wait_for 20 dialog_gone 'Search Help Text' || fail "the HELPIX dialog stayed"
box_says 'HELP files for primary and line commands contain raw GML markup. Invoke HELP, item QUICKREF, to see individual command descriptions. PcmdEdit'
box_key Return || fail "the raw-markup note took no key"
# Notepad is the help viewer by default.
box_ack "In list, use 'S' line command to view HELP file in Windows Notepad. Use F3 to exit File List."
help_status() { drive texts VynMain | tr -d '\r' | grep -m1 'ID(1)'; }
# Two help files name HEXIN: the Edit commands and the page of the Insert Character dialog.
two_files() { [[ $(help_status) == *"Files(2)"* ]]; }
wait_for 10 two_files || fail "help File List: '$(help_status)'"
if command -v import >/dev/null; then import -window root "$VYN_BUILD_DIR/e2e-helpix-list.png" 2>/dev/null || true; fi
run_command 'end'
wait_for 20 dialog_up 'Search Help Text' || fail "END did not bring the HELPIX dialog back"
xdotool key Escape
wait_for 20 dialog_gone 'Search Help Text' || fail "the HELPIX dialog stayed after Escape"

# 3. A File List of the folder's .txt files; ATTRIBUTES with Read-only checked (and nothing else).
run_command "edit $(winpath "$data")\\*.txt"
pattern="^ $(sed 's/[][\.*^$+?(){}|\\]/\\&/g' <<<"$(winpath "$data")")   RAM"
wait_for 20 xdotool search --name "$pattern" || fail "no File List of the folder: '$(main_title)'"
E2E_WID=$(xdotool search --name "$pattern" | head -1)
run_command 'attributes'
wait_for 20 dialog_up 'File Attributes' || fail "ATTRIBUTES did not show its dialog"
for box in '&Archive' '&Read-only' '&System' '&Hidden'; do
  drive textrect '#32770' "$box" >/dev/null || fail "no check box $box"
done
if command -v import >/dev/null; then import -window root "$VYN_BUILD_DIR/e2e-attributes.png" 2>/dev/null || true; fi
read -r l t r b < <(drive textrect '#32770' '&Read-only' | tr -d '\r')
xdotool mousemove $((l + 6)) $(((t + b) / 2)) click 1
read -r l t r b < <(drive textrect '#32770' 'OK' | tr -d '\r') || fail "no OK button"
xdotool mousemove $(((l + r) / 2)) $(((t + b) / 2)) click 1
wait_for 20 dialog_gone 'File Attributes' || fail "the dialog stayed after OK"
# Wine keeps the read-only attribute as the file's missing write permission.
not_writable() { [[ $(stat -c %A "$1") != ??w* ]]; }
wait_for 20 not_writable "$data/chars.txt" || fail "chars.txt is not read-only: $(stat -c %A "$data/chars.txt")"
not_writable "$data/other.txt" || fail "other.txt is not read-only: $(stat -c %A "$data/other.txt")"
not_writable "$data/keep.cbl" && fail "keep.cbl, left out by the mask, became read-only"
flist_status() { drive texts VynMain | tr -d '\r' | grep -m1 'ID(1)'; }
status_has_two() { [[ $(flist_status) == *"Files(2)"* ]]; }
wait_for 10 status_has_two || fail "File List after ATTRIBUTES: '$(flist_status)'"
file_check "$data/chars.txt" 'a\351\351\351bc\r\nxyz\r\n' "chars.txt changed by ATTRIBUTES"
chmod u+w "$data"/*.txt

window_close
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end"
echo "hexin_attributes e2e: 3 passed, 0 failed"
