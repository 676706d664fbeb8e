#!/usr/bin/env bash
# TobelEdition's convert dialogs in its window: DIALOG CONVERT1 turns a file of CR/LF lines into
# one of LF lines as tr -d '\r' does, DIALOG CONVERT2 turns the same lines into fixed records as
# dd conv=block does; each ENTER says what it wrote, and the old file stays as it was.
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

[[ -f $VYN_BUILD_DIR/install/TobelEdition/Dialogs/vyndialog.convert1.txt ]] ||
  fail "TobelEdition's convert dialogs are not in its install tree"
options_dir_make
export VYNTEZELLRW=$(winpath "$opt")
data_dir_make
printf 'first line\r\nsecond\r\n\r\nlast one\r\n' > "$data/in.txt"
cp "$data/in.txt" "$E2E_TMP/in.orig"
te_start
wait_for 20 caret_at "1,15" || fail "caret at $(caret_cell), not on the command field"
passed=0

# dialog_run COMMAND TITLE: the command typed on the command field opens the dialog of that title.
dialog_run() {
  xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
  xdotool type --delay 30 "$1"
  xdotool key Return
  wait_for 20 title_is "$2" || fail "$1 did not show '$2': title '$(xdotool getwindowname "$E2E_WID")'"
}
# field_fill TEXT: the next field (Tab) emptied and TEXT typed into it.
field_fill() {
  xdotool key Tab
  xdotool key --repeat 60 --delay 5 Delete
  xdotool type --delay 20 "$1"
}
# converted MESSAGE: ENTER commits; the pop-up says MESSAGE and is answered; the dialog stays.
converted() {
  xdotool key Return
  box_says "$1"
  box_press Return
}

dialog_run "DIALOG CONVERT1" "Convert Record Terminators"
field_fill "$(winpath "$data/in.txt")"
field_fill "lf.txt"
converted "Converted CR/LF to LF, new file: $(winpath "$data/lf.txt")"
wait_for 10 test -f "$data/lf.txt" || fail "no new file lf.txt"
cmp -s "$data/lf.txt" <(tr -d '\r' < "$data/in.txt") || fail "lf.txt is not what tr makes: $(od -An -c "$data/lf.txt" | head -3)"
wait_for 10 title_is "Convert Record Terminators" || fail "the dialog did not stay after its conversion"
passed=$((passed + 1))

xdotool key Home
dialog_run "DIALOG CONVERT2" "Convert  RECFM=V  to  RECFM=F"
xdotool key Tab  # the old file is still the one converted before
field_fill "fixed.dat"
field_fill "12"
converted "Converted RECFM=V to RECFM=F, new file: $(winpath "$data/fixed.dat")"
cmp -s "$data/fixed.dat" <(tr -d '\r' < "$data/in.txt" | dd cbs=12 conv=block 2>/dev/null) ||
  fail "fixed.dat is not what dd makes: $(od -An -c "$data/fixed.dat" | head -3)"
cmp -s "$data/in.txt" "$E2E_TMP/in.orig" || fail "the old file changed"
passed=$((passed + 1))

drive close VYN || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "tobel_convert e2e: $passed passed, 0 failed"
