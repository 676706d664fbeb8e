#!/usr/bin/env bash
# An options folder named by the edition's environment variable that does not exist stops each
# edition at its start: a box names the variable and the path, and once it is answered the program
# ends with a failure's exit code, having made no such folder.
source "$(dirname "$0")/lib/common.bash"

TE_BIN=$VYN_BUILD_DIR/install/TobelEdition/Bin
[[ -x $TE_BIN/TobelEdition.exe ]] || fail "TobelEdition.exe is not built in $TE_BIN"
missing=$E2E_TMP/no-such-options

# refused EXE VARIABLE: the edition started with VARIABLE naming the missing folder.
refused() {
  local exe=$1 var=$2 rc
  export "$var=$(winpath "$missing")"
  wine "$exe" >"$E2E_TMP/program.log" 2>&1 &
  EDITION_PID=$!
  STARTED_PIDS+=("$EDITION_PID")
  box_says "$var = $(winpath "$missing") Error, this path does not exist. Can not continue."
  box_press Return
  wait_for 30 pid_gone "$EDITION_PID" || fail "$(basename "$exe") went on after the refusal"
  wait "$EDITION_PID"; rc=$?
  ((rc == 1)) || fail "$(basename "$exe") ended with exit code $rc after the refusal, not 1"
  [[ ! -e $missing ]] || fail "$(basename "$exe") made the missing options folder"
  unset "$var"
}

refused "$BIN/KalverEdition.exe" VYNKEZELLRW
refused "$TE_BIN/TobelEdition.exe" VYNTEZELLRW
echo "PASS: each edition refuses a missing options folder and ends with exit code 1"
