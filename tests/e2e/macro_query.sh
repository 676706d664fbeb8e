#!/usr/bin/env bash
# A macro drives the editor: named with /I, it runs once the file is open, changes a word through
# a primary command, writes what QUERY answers to a file, replaces the second line with SET and
# sets the window title. The user then saves, and the file holds both changes.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
work=$E2E_TMP/work
mkdir -p "$work"
w=$(winpath "$work")
printf 'alpha one\r\nbeta two\r\n' >"$data/a.txt"
cat >"$work/QRY.C" <<'MACRO'
void main(void) {
  int h;
  VYNSERVICE("CMD", "change alpha gamma");
  h = FILEOPEN("answers.txt", "w");
  ask(h, "CONTEXT");
  ask(h, "LINE_COUNT");
  ask(h, "FILEMODIFIED");
  ask(h, "FIND_STRING_COUNT");
  ask(h, "TASK_COUNT");
  VYNSERVICE("SET", "CURSOR_ROW", "3");
  ask(h, "LINE_DATA");
  VYNSERVICE("SET", "LINE_DATA", "delta four");
  ask(h, "LINE_LENGTH");
  FILECLOSE(h);
  VYNSERVICE("SET", "TITLE", "macro was here");
}
void ask(int h, char *name) {
  FILERECWRITE(h, STRCOMPOSE(name, "=", VYNSERVICE("QUERY", name)));
}
MACRO

start_edition KalverEdition.exe "$(winpath "$data")\\a.txt" "/I$w\\QRY.C"
wait_for 60 drive exists VynMain || { cat "$E2E_TMP/program.log"; fail "main window did not appear"; }
answers_done() { [[ $(tr -d '\r' <"$work/answers.txt" 2>/dev/null | wc -l) -ge 7 ]]; }
wait_for 60 answers_done || fail "the macro wrote no answers: $(cat "$work/answers.txt" "$opt/VYNerrmsg.txt" 2>/dev/null)"
want=$'CONTEXT=EDIT\nLINE_COUNT=2\nFILEMODIFIED=TRUE\nFIND_STRING_COUNT=1\nTASK_COUNT=1\nLINE_DATA=beta two\nLINE_LENGTH=10'
[[ $(tr -d '\r' <"$work/answers.txt") == "$want" ]] || fail "QUERY answered: $(cat "$work/answers.txt")"
# SET TITLE shows its text in the main window's caption.
wait_for 10 xdotool search --onlyvisible --name 'macro was here' || fail "SET TITLE did not show"
E2E_WID=$(xdotool search --onlyvisible --name 'macro was here' | head -1)
box_gone || fail "a message box was shown: $(box_text)"

# The user saves what the macro changed.
run_command "save"
box_ack "File saved"
file_saved() { cmp -s "$data/a.txt" <(printf 'gamma one\r\ndelta four\r\n'); }
wait_for 20 file_saved || fail "the saved file holds: $(od -An -c "$data/a.txt" | tr -s ' ')"

window_close
wait_for 30 pid_gone "$EDITION_PID" || { boxes_answer "closing"; wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end"; }
echo "macro_query e2e: 4 passed, 0 failed"
