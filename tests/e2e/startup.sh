#!/usr/bin/env bash
# KalverEdition starts with a prepared options directory, shows its main window, and on close writes
# the persistent variables, histories and window position.
source "$(dirname "$0")/lib/common.bash"

options_dir_make 'MY_PROJECT.ROOT=D:\work\cobol' 'plain.name, kept value '

start_edition KalverEdition.exe
wait_for 60 drive exists VynMain || { cat "$E2E_TMP/program.log"; fail "main window did not appear"; }
wait_for 20 xdotool search --name '^ Vyn KalverEdition ' || fail "no X window titled with the product banner"
wid=$(xdotool search --name '^ Vyn KalverEdition ' | head -1)
title=$(xdotool getwindowname "$wid")
[[ $title == " Vyn KalverEdition "*"   [Enter]=CarriageReturn   [RightCtrl]=3270ENTER"* ]] || fail "window title: $title"
# The title may come a moment before the command area's controls are filled.
label_shown() { [[ $(drive text VynMain 1021 | tr -d '\r') == Command ]]; }
wait_for 10 label_shown || fail "command label missing"
if command -v import >/dev/null; then import -window root "$VYN_BUILD_DIR/e2e-startup.png" 2>/dev/null || true; fi

drive close VynMain || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"

prof=$(tr -d '\r' < "$opt/VynGlobalProfile.txt")
grep -qx 'ZKEYBOARDMSG=DONE' <<<"$prof" || fail "keyboard hint flag not kept: $prof"
grep -qx 'MY_PROJECT.ROOT=D:\\work\\cobol' <<<"$prof" || fail "underscore variable not kept: $prof"
grep -qx 'PLAIN.NAME=kept value ' <<<"$prof" || fail "separator forms not read: $prof"
[[ ! -e $opt/VynGlobalProfile.txt.new ]] || fail "work file left behind"
pos=$(tr -d '\r' < "$opt/VynPosition.Current.txt")
grep -q '^X_POS=-\?[0-9]\+$' <<<"$pos" && grep -q '^MAXIMIZED=FALSE' <<<"$pos" || fail "window position: $pos"
[[ -f $opt/VynPcmdHistory.txt && -f $opt/VynFileHistory.txt ]] || fail "histories not written"
echo "startup e2e: 1 passed, 0 failed"
