#!/usr/bin/env bash
# A settings file that is no text (64 KB of random bytes as vynoptions.editor.txt) is named once at
# start-up, in both editions: one box, then the main window with the built-in defaults, not a box
# per line of the file.
source "$(dirname "$0")/lib/common.bash"

TE_BIN=$VYN_BUILD_DIR/install/TobelEdition/Bin
[[ -x $TE_BIN/TobelEdition.exe ]] || fail "TobelEdition.exe is not built in $TE_BIN"
passed=0

# start EXE VAR: starts the edition on a fresh options folder (named by VAR) holding the damaged
# file, answers every box that comes before and after its main window, and checks how many came.
start() {
  local exe=$1 var=$2 boxes=0 texts="" bx t
  options_dir_make
  head -c 65536 /dev/urandom > "$opt/vynoptions.editor.txt"
  # The random bytes surely hold a NUL; one is put in to be certain.
  printf 'LineCmdFieldWidthEdit 5\n\0' >> "$opt/vynoptions.editor.txt"
  export "$var=$(winpath "$opt")"
  wine "$exe" >"$E2E_TMP/program.log" 2>&1 &
  EDITION_PID=$!
  STARTED_PIDS+=("$EDITION_PID")
  local end=$((SECONDS + 90)) quiet=0
  # Boxes are answered as they come; the start-up is over once the main window has stood for a
  # while with no box (a condition polled, not a fixed sleep).
  while (( SECONDS < end )); do
    if box_visible; then
      bx=$(xdotool search --onlyvisible --name '^VYN  ?Message$' | tail -1)
      t=$(drive texts '#32770' | tr -d '\r' | tr -s ' \n' '  ')
      texts+="[$t] "
      boxes=$((boxes + 1))
      (( boxes <= 3 )) || fail "$exe showed more than 3 boxes: $texts"
      box_key Return || fail "a box took no Enter: $t"
      quiet=0
      continue
    fi
    if drive exists VYN >/dev/null 2>&1 || drive exists VynMain >/dev/null 2>&1; then
      quiet=$((quiet + 1))
      (( quiet >= 15 )) && break
    fi
    sleep 0.2
  done
  kill -0 "$EDITION_PID" 2>/dev/null || fail "$exe ended at start-up"
  (( boxes >= 1 && boxes <= 2 )) || fail "$exe showed $boxes boxes: $texts"
  [[ $texts == *"vynoptions.editor.txt"*"not text"* ]] || fail "the box does not name the file as no text: $texts"
  [[ $(cmp -s "$opt/vynoptions.editor.txt" <(head -c 0 /dev/null); echo $?) != 0 ]] || fail "the damaged file was emptied"
  kill "$EDITION_PID" 2>/dev/null
  wait "$EDITION_PID" 2>/dev/null
  passed=$((passed + 1))
}

start "$BIN/KalverEdition.exe" VYNKEZELLRW
start "$TE_BIN/TobelEdition.exe" VYNTEZELLRW
echo "damaged_options e2e: $passed passed, 0 failed"
