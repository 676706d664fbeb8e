#!/usr/bin/env bash
# TobelEdition's filter, File List option and file profile dialogs on the panel, each checked by
# the file it writes: CLEARVYNFILTERS leaves one filter; a filter added in the FILTERS dialog is
# written after it, its "/" a blank; the find bounds of FLISTOPTIONS go to the Flist group; a row
# of a profile's sheet, opened by E in the FPTYPE list, is written to the profile file; D beside
# the profile deletes its file.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

options_dir_make "ZINSERT=FALSE" "ZLISTLCMDSHOW=FALSE"
export VYNTEZELLRW=$(winpath "$opt")
printf 'Recfm=FIXED\r\nMaxRecLen=80\r\n' > "$opt/VynFileProf.ZZT.txt"
passed=0

te_start
field="1,15"
wait_for 20 caret_at "$field" || fail "caret at $(caret_cell), not on the command field $field"
crlf() { printf '%s\r\n' "$@"; }
filters=$opt/vynoptions.filters.txt

# CLEARVYNFILTERS: the file holds All Files alone.
enter_command "CLEARVYNFILTERS"
wait_for 20 eval '[[ -f $filters && $(cat "$filters") == "$(crlf "*.* All Files")" ]]' ||
  fail "$filters after CLEARVYNFILTERS: $(od -c "$filters" 2>/dev/null | head -3)"
passed=$((passed + 1))

# FILTERS: the second row's file types and description (fields 3 and 4) typed; ENTER writes both
# filters.
enter_command "DIALOG FILTERS"
wait_for 20 title_is "File Type Filters" || fail "the Filters dialog did not show: title '$(main_title)'"
xdotool key Tab Tab Tab
xdotool type --delay 20 "*.log;*.trc"
xdotool key Tab
xdotool type --delay 20 "Logs/Traces"
import -window "$E2E_WID" "$E2E_TMP/filters.png" 2>/dev/null || fail "no screenshot of the dialog"
[[ -n ${TOBEL_SHOT:-} ]] && cp "$E2E_TMP/filters.png" "$TOBEL_SHOT"
xdotool key Return
wait_for 20 eval '[[ $(cat "$filters") == "$(crlf "*.* All Files" "*.log;*.trc Logs Traces")" ]]' ||
  fail "$filters after FILTERS: $(od -c "$filters" | head -4)"
passed=$((passed + 1))

# FLISTOPTIONS: both bounds typed; the Flist group holds them and the dialog says when they apply.
enter_command "DIALOG FLISTOPTIONS"
wait_for 20 title_is "File List Options" || fail "the File List Options dialog did not show: '$(main_title)'"
xdotool key Tab
xdotool type --delay 20 "10"
xdotool key Tab
xdotool type --delay 20 "72"
xdotool key Return
wait_for 10 box_shown || fail "the commit said nothing"
[[ $(box_text) == *"will only apply to File Lists launched after this dialog completes."* ]] ||
  fail "the commit said: $(box_text)"
box_press Return
grep -q $'^BOUNDS 10 72\r$' "$opt/vynoptions.flist.txt" || fail "no bounds in $(cat "$opt/vynoptions.flist.txt")"
passed=$((passed + 1))

# FPTYPE: the User marker row, then the profile ZZT (panel row 6). E beside it shows its sheet;
# its third row (AnnotationWidth) changed in the number editor is written to the profile file.
prof=$opt/VynFileProf.ZZT.txt
# profile_lcmd LETTER: the list shown, the letter typed beside ZZT and entered.
profile_lcmd() {
  enter_command "DIALOG FPTYPE"
  wait_for 20 title_is "File Profiles" || fail "the File Profiles dialog did not show: '$(main_title)'"
  click_cell 6 2
  wait_for 10 caret_at "6,2" || fail "a click on the line-command field left the caret at $(caret_cell)"
  xdotool type "$1"
  xdotool key Return
}
profile_lcmd e
wait_for 20 title_is "File Profile ZZT" || fail "E showed no sheet: title '$(main_title)'"
wait_for 10 caret_at "$field" || fail "the sheet left the caret at $(caret_cell)"
xdotool key Tab Tab Tab
xdotool type e
xdotool key Return
wait_for 20 title_is "Number Property" || fail "E on AnnotationWidth opened no number editor: '$(main_title)'"
xdotool key Tab
xdotool type --delay 20 "12"
xdotool key Return
wait_for 20 eval 'tr -d "\r" < "$prof" | grep -qx "AnnotationWidth=12"' || fail "the profile holds: $(cat "$prof")"
tr -d '\r' < "$prof" | grep -qx "Recfm=FIXED" || fail "the profile lost its record format: $(cat "$prof")"
wait_for 20 title_is "File Profile ZZT" || fail "the sheet did not come back: '$(main_title)'"
passed=$((passed + 1))

# D beside the profile deletes its file and the list comes again without it.
profile_lcmd d
wait_for 20 test ! -e "$prof" || fail "D left the profile's file"
wait_for 10 title_is "File Profiles" || fail "the list did not come again: '$(main_title)'"
passed=$((passed + 1))

drive close VYN || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "tobel_fileprof_filters e2e: $passed passed, 0 failed"
