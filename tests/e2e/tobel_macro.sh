#!/usr/bin/env bash
# A macro typed into TobelEdition's command field runs through the edition's service calls: it
# sees ZINMACRO, keeps a persistent variable, runs a command (SETNAME, which the title shows with
# its memory figures) and queues a second macro, which writes a file once the first has ended.
# The persistent variable is in the profile the program writes at its end.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

options_dir_make
macros=$E2E_TMP/macros
mkdir -p "$macros"
cat > "$macros/MYMAC.C" <<'SRC'
void main(void) {
    VYNSERVICE("VPUT", "ZE2E.INMACRO", VYNSERVICE("VGET", "ZINMACRO"));
    VYNSERVICE("VPERSIST", "ZE2E.INMACRO");
    VYNSERVICE("CMD", "SETNAME MACROSET");
    VYNSERVICE("QUEUEMACRO", "second");
}
SRC
cat > "$macros/SECOND.C" <<'SRC'
void main(void) {
    int h;
    char *line = "second ran after ";
    STRCAT(line, VYNSERVICE("VGET", "ZE2E.INMACRO"));
    h = FILEOPEN("second.txt", "w");
    FILERECWRITE(h, line);
    FILECLOSE(h);
}
SRC
printf 'PATHMACROS %s\r\n' "$(winpath "$macros")" > "$opt/vynoptions.misc.txt"
export VYNTEZELLRW=$(winpath "$opt")
te_start
field="1,15"
wait_for 20 caret_at "$field" || fail "caret at $(caret_cell), not on the command field $field"
passed=0

xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
xdotool type --delay 30 "mymac"
xdotool key Return
wait_for 30 test -f "$macros/second.txt" || {
  box_shown && echo "a box says: $(box_text)"
  fail "the queued macro wrote no second.txt"
}
wait_for 10 grep -q 'second ran after TRUE' "$macros/second.txt" || fail "second.txt holds: $(cat "$macros/second.txt")"
passed=$((passed + 1))

# The command the macro ran named the session: the title says so, with the memory figures.
wait_for 10 eval '[[ $(main_title) == " MACROSET  "*"   RAM "*M/*M ]]' || fail "title is '$(main_title)'"
passed=$((passed + 1))

drive close VYN || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
grep -q '^ZE2E.INMACRO=TRUE' "$opt/VynGlobalProfile.txt" ||
  fail "the persistent variable was not kept: $(cat "$opt/VynGlobalProfile.txt")"
passed=$((passed + 1))
echo "tobel_macro e2e: $passed passed, 0 failed"
