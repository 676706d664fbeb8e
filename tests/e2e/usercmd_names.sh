#!/usr/bin/env bash
# A user command in External mode started directly (Interpret=FALSE) runs over a File List holding
# y&notepad&.txt, in both editions: `cmd /c copy &ZDSN <folder>\` gets the name whole, so the copy
# lands in the folder under that very name and nothing of the name runs as a command.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

passed=0
name='y&notepad&.txt'

# setup: the options folder with the user command CPY, the listed folder with the one file, and
# the empty folder the copy goes to (list, out).
setup() {
  options_dir_make
  data_dir_make
  list=$data/$1
  out=$data/$1-out
  mkdir -p "$list" "$out"
  printf 'whole\r\n' > "$list/$name"
  printf 'Name=CPY\r\nDescription=copy out\r\nCommand=cmd /c copy &ZDSN %s\\\r\nMode=External\r\nInterpret=FALSE\r\nStop=FALSE\r\nBatch=FALSE\r\n' \
    "$(winpath "$out")" > "$opt/VynUserCmd.CPY.txt"
}
copied() { [[ -f $out/$name ]] && [[ $(cat "$out/$name") == $'whole\r' ]]; }
check() {
  wait_for 60 copied || fail "$1: the command did not get the name whole; the folder holds: $(ls -A "$out")"
  [[ $(ls -A "$out") == "$name" ]] || fail "$1: more than the copy in the folder: $(ls -A "$out")"
  [[ -f $list/$name ]] || fail "$1: the listed file is gone"
  passed=$((passed + 1))
}

# KalverEdition: its File List of the folder, FOREACH on its command line.
setup kalver
start_edition KalverEdition.exe "$(winpath "$list")"
wait_for 60 drive exists VynMain || { cat "$E2E_TMP/program.log"; fail "main window did not appear"; }
wait_for 20 xdotool search --onlyvisible --class kalveredition.exe || fail "no X window of the program"
E2E_WID=$(xdotool search --onlyvisible --class kalveredition.exe | head -1)
run_command 'FOREACH CPY'
check KalverEdition
box_gone || fail "KalverEdition showed: $(box_text)"
kill "$EDITION_PID" 2>/dev/null; wait "$EDITION_PID" 2>/dev/null

# TobelEdition: its File List panel of the folder, FOREACH on its command row.
setup tobel
export VYNTEZELLRW=$(winpath "$opt")
TE_TITLE=tobel te_start "$(winpath "$list")"
enter_command 'FOREACH CPY'
check TobelEdition
box_gone || fail "TobelEdition showed: $(box_text)"
echo "usercmd_names e2e: $passed passed, 0 failed"
