#!/usr/bin/env bash
# A workstation made a thin client as a user does it: client.exe, run from a server copy of
# KalverEdition, makes the options directories on the workstation's drive and writes the profile;
# KalverEdition, started from the printed program path with the printed options variable set, takes
# the profile as its persistent variables and at exit keeps ZCLIENT=TRUE in that file.
source "$(dirname "$0")/lib/common.bash"

# The server tree: an install directory with its Bin, under a folder named for the edition.
srv=$E2E_TMP/Srv/KalverEdition
mkdir -p "$srv/Bin"
cp "$BIN/KalverEdition.exe" "$BIN/client.exe" "$srv/Bin/"
for d in "$VYN_INSTALL_DIR"/*/; do
  [[ $(basename "$d") == Bin ]] || cp -r "$d" "$srv/"
done

# The workstation's drive W:, a folder of the test's own.
ws=$E2E_TMP/ws
mkdir -p "$ws"
drive_link=$WINEPREFIX/dosdevices/w:
[[ -L $drive_link && ! -e $drive_link ]] && rm -f "$drive_link"
[[ -e $drive_link || -L $drive_link ]] && fail "drive W: of the Wine prefix is in use: $(readlink "$drive_link")"
ln -s "$ws" "$drive_link"
trap 'rm -f "$drive_link"; e2e_cleanup' EXIT

# The installer: confirm the home path, drive w, Enter at both pauses and at the end.
printf '\nw\n\n\n\n' | wine "$srv/Bin/client.exe" >"$E2E_TMP/client.out" 2>&1
rc=$?
[[ $rc == 0 ]] || fail "client.exe ended with $rc: $(cat "$E2E_TMP/client.out")"
optvar=$(sed -n 's/^   VYNKEZELLRW=//p' "$E2E_TMP/client.out")
program=$(sed -n '/^2) Use Explorer to create shortcut for:$/{n;n;s/^   //p;}' "$E2E_TMP/client.out")
[[ $optvar == 'W:\ProgramData\VYN80\Kalver\System\'* ]] || fail "options variable: $(cat "$E2E_TMP/client.out")"
[[ $program == *'\SRV\KALVEREDITION\Bin\KalverEdition.exe' ]] || fail "program path: $program"
userdir=$ws/$(sed -e 's|^W:\\||' -e 's|\\|/|g' <<<"$optvar")
[[ -f $userdir/VYNTE.PRF ]] || fail "no profile in $userdir"

# The edition as the printed steps start it.
VYNKEZELLRW=$optvar wine "$program" >"$E2E_TMP/program.log" 2>&1 &
EDITION_PID=$!
STARTED_PIDS+=("$EDITION_PID")
wait_for 60 drive exists VynMain || { cat "$E2E_TMP/program.log"; fail "main window did not appear"; }
# A new options directory: the edition shows its keyboard hint once.
boxes_answer "the first start"
wait_for 20 xdotool search --onlyvisible --class kalveredition.exe || fail "no X window of the program"
E2E_WID=$(xdotool search --onlyvisible --class kalveredition.exe | head -1)
[[ ! -e $userdir/VYNTE.PRF ]] || fail "the profile was not taken at start"

field_type EXIT
xdotool key Control_R
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after EXIT"

prof=$(tr -d '\r' <"$userdir/VynGlobalProfile.txt" 2>&1)
grep -qx 'ZCLIENT=TRUE' <<<"$prof" || fail "persistent variables without ZCLIENT=TRUE: $prof"
echo "client_setup e2e: 1 passed, 0 failed"
