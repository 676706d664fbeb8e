#!/usr/bin/env bash
# Macros run from the real window: the start-up macro VYNINIT.C, a macro typed as a command with its
# arguments, found along the macro path, and a macro with a syntax error, whose messages go to the
# error file with their line and column and are merged into its source, opened in an edit.
source "$(dirname "$0")/lib/common.bash"

# lines_check FILE WHAT LINE...: the file holds exactly these lines, each ended by a line feed.
lines_check() {
  local file=$1 what=$2; shift 2
  cmp -s "$file" <(printf '%s\n' "$@") || fail "$what: $(cat "$file")"
}

# source_opened NAME: the macro source NAME was opened in an edit to show the run's errors. The
# messages are merged into it where the Edit command for that is there; else that command says it
# is not there yet, which is acknowledged.
source_opened() {
  wait_for 20 title_names "$1" || fail "$1 was not opened with its errors: '$(main_title)'"
  if wait_for 5 box_shown; then box_press Return; fi
}

options_dir_make
work=$E2E_TMP/work
mkdir -p "$work"
w=$(winpath "$work")

# The start-up macro runs: it stops at a division by zero, so its error file names it.
printf 'void main(void) {\n  int n;\n  n = 4 / 0;\n}\n' >"$opt/VYNINIT.C"
edition_start_bare
wait_for 30 test -s "$opt/VYNerrmsg.txt" || fail "the start-up macro did not run"
lines_check "$opt/VYNerrmsg.txt" "start-up macro's error file" "$(winpath "$opt")\\VYNINIT.C" \
  "$(winpath "$opt")\\VYNINIT.C(3,9) RUNTIME: can not divide by zero"
source_opened VYNINIT.C

run_command "VARSET ZPATH.MACROS $w"
run_command "VARSET ZPATH.TEMP $w"
wait_for 10 test -z "$(field_text)" || fail "VARSET did not run: '$(field_text)'"

# A macro that runs to its end leaves no error file; one given arguments computes with them (2 + 3
# gives 5, times argv[1]) and shows the value where a BOOL refuses it.
printf 'void main(void) {\n  int n;\n  n = 2 + 3 * 4;\n}\n' >"$work/CLEAN.C"
run_command "clean"
wait_for 10 test -z "$(field_text)" || fail "the macro command was not taken: '$(field_text)'"
printf 'BOOL shown;\nvoid main(void) {\n  int n;\n  n = 2 + 3 * argv[1];\n  shown = n;\n}\n' >"$work/CALC.C"
run_command "calc 4"
wait_for 30 test -s "$work/VYNerrmsg.txt" || fail "the macro with arguments did not run"
[[ $(head -1 "$work/VYNerrmsg.txt") == "$w\\CALC.C" ]] || fail "a clean run left an error file: $(cat "$work/VYNerrmsg.txt")"
grep -q "^$(sed 's/\\/\\\\/g' <<<"$w")\\\\CALC.C(5,8) RUNTIME: BOOL can only be set to TRUE or FALSE\$" "$work/VYNerrmsg.txt" &&
  grep -qx "'20' is not allowed" "$work/VYNerrmsg.txt" || fail "error file of CALC: $(cat "$work/VYNerrmsg.txt")"
source_opened CALC.C

# A syntax error: the error file holds the source's path, then the line with line and column.
printf 'void main(void) {\n  int n\n  n = 1;\n}\n' >"$work/BAD.C"
run_command "bad"
source_opened BAD.C
lines_check "$work/VYNerrmsg.txt" "error file of BAD" "$w\\BAD.C" "$w\\BAD.C(3,4) expected ';'"
if [[ -n ${VYN_E2E_SHOT:-} ]]; then import -window root "$VYN_E2E_SHOT" 2>/dev/null || true; fi
box_gone || fail "a message box was shown: $(box_text)"

window_close
wait_for 30 pid_gone "$EDITION_PID" || { boxes_answer "closing"; wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end"; }

# The /I option names a macro that runs once the file named with it is open.
rm -f "$opt/VYNINIT.C" "$opt/VYNerrmsg.txt"
data_dir_make
printf 'line\n' >"$data/a.txt"
printf 'void main(void) {\n  int n;\n  n = argc / 0;\n}\n' >"$work/ONOPEN.C"
start_edition KalverEdition.exe "$(winpath "$data")\\a.txt" "/I$w\\ONOPEN.C"
wait_for 60 test -s "$opt/VYNerrmsg.txt" || { cat "$E2E_TMP/program.log"; fail "the /I macro did not run"; }
lines_check "$opt/VYNerrmsg.txt" "error file of the /I macro" "${w^^}\\ONOPEN.C" "${w^^}\\ONOPEN.C(3,12) RUNTIME: can not divide by zero"
E2E_WID=$(xdotool search --onlyvisible --class kalveredition.exe | head -1)
source_opened ONOPEN.C
window_close
wait_for 30 pid_gone "$EDITION_PID" || { boxes_answer "closing"; wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end"; }
echo "macro e2e: 5 passed, 0 failed"
