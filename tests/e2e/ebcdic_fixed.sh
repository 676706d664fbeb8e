#!/usr/bin/env bash
# Files read through their file profiles: an EBCDIC file (records ended by x'15') and a file of
# fixed-length records (8 bytes, no terminators). A letter typed into each is stored in the file's
# own form, and SAVE writes the records back byte for byte.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
printf 'Recfm=VARIABLE\nMaxRecLen=80\nCharsetFile=EBCDIC\nEbcdicRecordTerminator=EBCDIC_NL\n' > "$opt/VynFileProf.EBC.txt"
printf 'Recfm=FIXED\nMaxRecLen=8\n' > "$opt/VynFileProf.FIX.txt"
data_dir_make
printf '\xc1\xc2\xc3\x15\xf1\xf2\x15' > "$data/x.ebc"  # ABC, 12
printf 'ab      cd      ' > "$data/y.fix"

edition_open x.ebc
[[ $(main_title) == *'Recfm=V  Data=EBCDIC'* ]] || fail "x.ebc not read as EBCDIC: $(main_title)"
text_click 2 8
xdotool type --delay 30 'Z'
run_command save
box_ack 'File saved'
file_check "$data/x.ebc" '\xe9\xc1\xc2\xc3\x15\xf1\xf2\x15' "EBCDIC file saved"

run_command 'edit y.fix'
wait_for 20 title_names y.fix || fail "EDIT did not open y.fix: $(main_title)"
[[ $(main_title) == *'Recfm=F  Data=ASCII'* ]] || fail "y.fix not read as fixed-length records: $(main_title)"
# Row 3 is the second record; column 10 its third byte.
text_click 3 10
xdotool type --delay 30 'Z'
run_command save
box_ack 'File saved'
file_check "$data/y.fix" 'ab      cdZ     ' "fixed-length file saved"

window_close
wait_for 30 pid_gone "$EDITION_PID" || fail "the program did not end when its window was closed"
echo "ebcdic_fixed e2e: 2 passed, 0 failed"
