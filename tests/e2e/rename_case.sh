#!/usr/bin/env bash
# ALLLOWER in a folder that holds both A.TXT and a.txt (a case-sensitive file system allows it), in
# both editions: the rename of A.TXT cannot finish; the file keeps its own name (never a passing
# name such as A.TXT.vynrename), and the message names both files.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

passed=0

# folder_make NAME: $data/NAME holding A.TXT and a.txt, made on the Linux side; sets dir and wdir.
folder_make() {
  data_dir_make
  dir=$data/$1
  mkdir -p "$dir"
  printf 'upper\r\n' > "$dir/A.TXT"
  printf 'lower\r\n' > "$dir/a.txt"
  wdir=$(winpath "$dir")
}
# after_check: both files as they were, nothing under a passing name; the box named both files.
after_check() {
  local said=$1
  [[ $said == *"A.TXT"*"could not be renamed to"*"a.txt"* ]] || fail "the message does not name both files: $said"
  [[ $(cat "$dir/A.TXT") == $'upper\r' && $(cat "$dir/a.txt") == $'lower\r' ]] || fail "the files changed: $(ls "$dir")"
  [[ -z $(ls "$dir" | grep -i vynrename) ]] || fail "a file is left under a passing name: $(ls "$dir")"
}
rename_box() { box_shown && [[ $(box_text) == *"could not be renamed"* ]]; }

# KalverEdition: its File List of the folder, ALLLOWER, OK to the question.
options_dir_make
folder_make kalver
start_edition KalverEdition.exe "$wdir"
wait_for 60 drive exists VynMain || { cat "$E2E_TMP/program.log"; fail "main window did not appear"; }
wait_for 20 xdotool search --onlyvisible --class kalveredition.exe || fail "no X window of the program"
E2E_WID=$(xdotool search --onlyvisible --class kalveredition.exe | head -1)
run_command 'ALLLOWER'
box_says 'Rename ALL files in current list to ALL lowercase?'
box_key Return || fail "the question took no Enter"
wait_for 20 rename_box || fail "no message about the failed rename: $(box_text)"
said=$(box_text)
box_press Return
after_check "$said"
box_gone || fail "another box: $(box_text)"
kill "$EDITION_PID" 2>/dev/null; wait "$EDITION_PID" 2>/dev/null
passed=$((passed + 1))

# TobelEdition: its File List panel of the folder, ALLLOWER on its command row.
options_dir_make
export VYNTEZELLRW=$(winpath "$opt")
folder_make tobel
TE_TITLE=tobel te_start "$wdir"
enter_command 'ALLLOWER'
wait_for 20 box_shown || fail "ALLLOWER asked nothing"
[[ $(box_text) == *"ALL lowercase?"* ]] || fail "the question: $(box_text)"
box_key Return || fail "the question took no Enter"
wait_for 20 rename_box || fail "no message about the failed rename: $(box_text)"
said=$(box_text)
box_key Return || fail "the message took no Enter"
after_check "$said"
passed=$((passed + 1))
echo "rename_case e2e: $passed passed, 0 failed"
