# Shared helpers of the end-to-end tests: start a real edition under Wine on the test display,
# wait on conditions, and stop exactly what was started.
set -u
: "${VYN_INSTALL_DIR:?}" "${VYN_TEST_BIN_DIR:?}" "${WINEPREFIX:?}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# KalverEdition's programs, in its install tree; the drivers that act on them, with the tests.
BIN=$VYN_INSTALL_DIR/Bin
TEST_BIN=$VYN_TEST_BIN_DIR
STARTED_PIDS=()

e2e_cleanup() {
  local p
  for p in "${STARTED_PIDS[@]}"; do kill "$p" 2>/dev/null; done
  for p in "${STARTED_PIDS[@]}"; do wait "$p" 2>/dev/null; done
  [[ -n ${E2E_TMP:-} ]] && rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*"
  # A program that has ended on its own says why in its log.
  if [[ -n ${EDITION_PID:-} ]] && ! kill -0 "$EDITION_PID" 2>/dev/null; then
    echo "the program has ended; its log ends:"; tail -n 20 "$E2E_TMP/program.log" 2>/dev/null
  fi
  [[ -n ${E2E_SHOT_ON_FAIL:-} ]] && import -window root "$E2E_SHOT_ON_FAIL" 2>/dev/null
  exit 1
}

# The test run may keep a display with a window manager for the end-to-end tests alone, so that
# windows made by unit tests running beside them never take the keyboard focus.
[[ -n ${VYN_E2E_DISPLAY:-} ]] && export DISPLAY=$VYN_E2E_DISPLAY

# A display: the one the test run gives, else a private Xvfb with a window manager. A test that
# needs a screen of its own size sets E2E_SCREEN (WIDTHxHEIGHTxDEPTH) and always gets a private one.
if [[ -z ${DISPLAY:-} || -n ${E2E_SCREEN:-} ]]; then
  source "$(dirname "${BASH_SOURCE[0]}")/../../../tools/private-display.bash"
  DISPLAY_PIDS=()
  display_start end-to-end "${E2E_SCREEN:-1280x800x24}" || { STARTED_PIDS+=("${DISPLAY_PIDS[@]}"); fail "no display for the test"; }
  export DISPLAY=$DISPLAY_STARTED
  display_wm_start "$DISPLAY"; wm=$?
  STARTED_PIDS+=("${DISPLAY_PIDS[@]}")
  ((wm == 0)) || fail "openbox did not start on $DISPLAY"
fi

# A folder inside the prefix's C: drive, and its Windows name.
E2E_TMP=$(mktemp -d "$WINEPREFIX/drive_c/e2e.XXXXXX")
winpath() { echo "C:\\${1#$WINEPREFIX/drive_c/}" | sed 's|/|\\|g'; }

# wait_for SECONDS COMMAND...: polls until the command succeeds.
wait_for() {
  local limit=$1; shift
  local end=$((SECONDS + limit))
  while (( SECONDS < end )); do "$@" >/dev/null 2>&1 && return 0; sleep 0.2; done
  return 1
}

# font_cell FACE POINTS: the cell of the font in cw and ch; a driver started while the machine is
# busy may answer nothing, so it is asked again until it answers.
font_cell_read() { read -r cw ch < <(drive cell "$1" "$2" | tr -d '\r') && ((cw > 0 && ch > 0)); }
font_cell() { wait_for 30 font_cell_read "$1" "$2" || fail "no cell size for the font $1 $2"; }
# TobelEdition's client origin and size (ox oy cwid chgt), from its driver (tdrive, which the
# TobelEdition tests define); false while the driver answers nothing.
te_origin_read() { read -r ox oy cwid chgt < <(tdrive origin | tr -d '\r') && ((cwid > 0 && chgt > 0)); }

# start_edition EXE ARGS...: starts the program; its pid is in EDITION_PID.
start_edition() {
  local exe=$1; shift
  wine "$BIN/$exe" "$@" >"$E2E_TMP/program.log" 2>&1 &
  EDITION_PID=$!
  STARTED_PIDS+=("$EDITION_PID")
}

drive() { wine "$TEST_BIN/vyndrive.exe" "$@"; }
pid_gone() { ! kill -0 "$1" 2>/dev/null; }

# The command field (id 1022) of the main window.
field_text() { drive text VynMain 1022 | tr -d '\r'; }
field_is() { [[ "$(field_text)" == "$1" ]]; }
# field_type TEXT: clicks into the command field, empties it and types TEXT, as a user would. A key
# lost while the window is still settling is made good by typing again (three rounds at most).
field_type() {
  local text=$1 try l t r b
  for try in 1 2 3; do
    [[ -n ${E2E_WID:-} ]] && { xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true; }
    read -r l t r b < <(drive rect VynMain 1022 | tr -d '\r') || fail "command field not found"
    xdotool mousemove $(( (l + r) / 2 )) $(( (t + b) / 2 )) click 1
    # Keys typed before the click has moved the focus would land in the text of an edit.
    wait_for 10 focus_in_field || continue
    xdotool key End shift+Home Delete
    xdotool type --delay 30 "$text"
    wait_for 5 field_is "$text" && return 0
  done
  fail "typed text not in the field: '$(field_text)'"
}

# The class of the window that has the keyboard focus in the editor (VynEdit: the text of an edit).
focus_class() { drive focus VynMain | tr -d '\r'; }
focus_in_text() { [[ "$(focus_class)" == VynEdit ]]; }
focus_in_field() { [[ "$(focus_class)" == Edit ]]; }

# Message boxes and pop-ups of the editor (dialog class #32770).
box_shown() { drive exists '#32770'; }
box_gone() { ! drive exists '#32770'; }
window_gone() { ! xdotool getwindowname "$1" >/dev/null 2>&1; }
# Waits for the message boxes that $1 (a description) shows and answers each with its default
# button (Yes, OK), one after the other.
boxes_answer() {
  wait_for 10 box_shown || fail "$1 showed no message box"
  local round
  for round in 1 2 3; do
    box_shown || break
    box_key Return || break
  done
  wait_for 10 box_gone || fail "message box after $1 stayed: $(drive texts '#32770' | tr -d '\r' | tr '\n' ' ')"
}

# box_key KEY: presses KEY in the message box on top, once it is the active window (a key pressed
# before would reach the window below), and waits until that box has gone. Tries again when the
# key did not reach it; 1 when no box took the key.
box_visible() { xdotool search --onlyvisible --name '^VYN  ?Message$' >/dev/null; }
box_active() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }
box_key() {
  local try bx
  for try in 1 2 3; do
    wait_for 10 box_visible || return 1
    bx=$(xdotool search --onlyvisible --name '^VYN  ?Message$' | tail -1)
    xdotool windowactivate --sync "$bx" 2>/dev/null
    wait_for 5 box_active "$bx" || continue
    xdotool key "$1"
    wait_for 5 window_gone "$bx" && return 0
  done
  return 1
}

# A private options directory for the program (VYNKEZELLRW), whose persistent variables say the
# keyboard message has been shown, followed by the lines given. Sets opt.
options_dir_make() {
  opt=$E2E_TMP/options
  mkdir -p "$opt"
  { printf 'ZKEYBOARDMSG=DONE\n'; if [[ $# -gt 0 ]]; then printf '%s\n' "$@"; fi; } > "$opt/VynGlobalProfile.txt"
  export VYNKEZELLRW=$(winpath "$opt")
}

# ---- A file in an edit of KalverEdition

# A folder for the files a test edits (data).
data_dir_make() { data=$E2E_TMP/data; mkdir -p "$data"; }

# The main window's title, and whether it names the file NAME (the title begins with it).
main_title() { xdotool getwindowname "$E2E_WID" 2>/dev/null; }
title_names() { [[ $(main_title) == " $1  "* ]]; }

# edition_open NAME: starts KalverEdition on the file NAME of $data, as named on its command line,
# and waits until its main window is titled after the file. Sets E2E_WID.
edition_open() {
  local pattern
  pattern="^ $(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$1")  "
  start_edition KalverEdition.exe "$(winpath "$data")\\$1"
  wait_for 60 drive exists VynMain || { cat "$E2E_TMP/program.log"; fail "main window did not appear"; }
  wait_for 20 xdotool search --name "$pattern" || fail "no window titled after $1"
  E2E_WID=$(xdotool search --name "$pattern" | head -1)
}

# edition_start_bare: starts KalverEdition without a file and waits for its main window. Sets E2E_WID.
edition_start_bare() {
  start_edition KalverEdition.exe
  wait_for 60 drive exists VynMain || { cat "$E2E_TMP/program.log"; fail "main window did not appear"; }
  wait_for 20 xdotool search --onlyvisible --class kalveredition.exe || fail "no X window of the program"
  E2E_WID=$(xdotool search --onlyvisible --class kalveredition.exe | head -1)
}

# run_command TEXT: types TEXT into the command field and gives the 3270 Enter signal (right Ctrl).
run_command() {
  field_type "$1"
  xdotool key Control_R
}

# cmd_box COMMAND TEXT: runs a command that answers with a message box saying TEXT, acknowledges it
# and waits until the command field is empty again.
cmd_box() {
  run_command "$1"
  box_ack "$2"
  wait_for 10 test -z "$(field_text)" || fail "'$1' stayed in the command field: '$(field_text)'"
}
# cmd_quiet COMMAND: runs a command that shows nothing.
cmd_quiet() {
  run_command "$1"
  wait_for 10 test -z "$(field_text)" || fail "'$1' did not run: '$(field_text)'"
  box_gone || fail "'$1' showed: $(box_text)"
}

# text_click ROW COLUMN: clicks the cell of the edit area at that screen row and column (1-based,
# the prefix area included) and waits until the text has the keyboard focus.
text_click() {
  local l t r b cw rh
  # Right after the open the edit area may still be on its way.
  wait_for 20 drive rect VynMain 1004 >/dev/null || fail "no edit area"
  read -r l t r b < <(drive rect VynMain 1004 | tr -d '\r') || fail "no edit area"
  read -r cw rh < <(drive cell Courier 10 | tr -d '\r')
  # The text grid starts two pixels inside the edit area's one-pixel border.
  xdotool mousemove $((l + 3 + ($2 - 1) * cw + cw / 2)) $((t + 3 + ($1 - 1) * rh + rh / 2)) click 1
  wait_for 10 focus_in_text || fail "a click into the text left the focus in $(focus_class)"
}

# The text of the message box shown (every control, blanks and line ends squeezed to one blank).
box_text() { drive texts '#32770' | tr -d '\r' | tr -s ' \n' '  '; }
# box_press KEY: presses KEY in the message box shown and waits until it has gone.
box_press() {
  box_key "$1"
  wait_for 10 box_gone || fail "message box stayed after $1: $(box_text)"
}
# box_click ID: clicks the button of that id (Yes 6, No 7, Cancel 2) in the message box shown and
# waits until the box has gone.
box_click() {
  local l t r b
  # The box may be up, with its text, a moment before its buttons can be found.
  wait_for 10 drive rect '#32770' "$1"
  read -r l t r b < <(drive rect '#32770' "$1" | tr -d '\r') || fail "no button $1 in the message box: $(box_text)"
  xdotool mousemove $(( (l + r) / 2 )) $(( (t + b) / 2 )) click 1
  wait_for 10 box_gone || fail "message box stayed after a click on button $1: $(box_text)"
}
# box_says TEXT: waits for a message box and checks that it says TEXT (blanks and line ends count as
# one blank). box_ack TEXT also acknowledges it with its default button.
box_says() {
  wait_for 10 box_shown || fail "no message box saying: $1"
  local want shown
  want=$(printf '%s' "$1" | tr -s ' \n' '  ')
  # A box may be shown a moment before its text is in it, or be the last one still closing.
  wait_for 10 box_text_has "$want"
  shown=$(box_text)
  [[ $shown == *"$want"* ]] || fail "the message box says: '$shown'; expected: '$want'"
}
box_text_has() { [[ $(box_text) == *"$1"* ]]; }
box_ack() { box_says "$1"; box_press Return; }

# window_close: closes the main window as a user does, with Alt+F4.
window_close() {
  xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
  xdotool key alt+F4
}

# file_check FILE FORMAT WHAT: the file holds exactly the bytes that printf makes of FORMAT; else
# fails, saying WHAT, with the bytes it holds.
file_check() { cmp -s "$1" <(printf "$2") || fail "$3: $(od -An -c "$1" | head -5 | tr -s ' ')"; }

# The status line under the edit area (" Cols 001 115  Line 69  Col -  ...").
status_text() { drive texts VynMain | tr -d '\r' | grep -m1 '^ \(<<< \)\?Cols '; }

# shown_rows PREFIX: what the edit area shows, from a screenshot of the display: one number per text
# row from the top, the count of columns that the dark ink of the row's data area spans (0 for an
# empty row). PREFIX is the width of the prefix area in columns. A file whose lines are runs of one
# mark of different lengths is read back from it line by line; the Top and Bottom of File rows span
# the whole width.
shown_rows() {
  local l t r b hl ht hr hb cw rh shot width
  read -r l t r b < <(drive rect VynMain 1004 | tr -d '\r') || fail "no edit area"
  read -r hl ht hr hb < <(drive rect VynMain 1006 | tr -d '\r') || fail "no horizontal scroll bar"
  read -r cw rh < <(drive cell Courier 10 | tr -d '\r')
  local x=$((l + 3 + $1 * cw)) y=$((t + 3))
  local rows=$(( (ht - y) / rh )) columns=$(( (hr - x) / cw ))
  shot=$E2E_TMP/shown.png
  import -window root "$shot" 2>/dev/null || fail "no screenshot"
  # Each row cut out, dark ink kept (the grey of the Top and Bottom rows goes), its extent measured.
  convert "$shot" -crop $((columns * cw))x$((rows * rh))+$x+$y +repage -threshold 50% \
    -crop $((columns * cw))x$rh +repage -format '%@\n' info: 2>/dev/null |
    while IFS=x read -r width _; do echo $(( (width + cw / 2) / cw )); done
}

# ---- Encryption

# cipher_encoded KEY FILE: the bytes format 4 gives for FILE under KEY, by the independent encoder
# of the unit tests.
cipher_encoded() {
  python3 - "$VYN_SOURCE_DIR/tests/filelist/fixtures" "$1" "$2" <<'EOF'
import sys
sys.path.insert(0, sys.argv[1])
import make_cipher_vectors as m
sys.stdout.buffer.write(m.fmt4_encrypt(sys.argv[2], open(sys.argv[3], "rb").read()))
EOF
}
# crypt_written KEY FILE TEXTFILE WHAT: FILE.vynenc4 comes to hold format 4 of TEXTFILE under KEY,
# and the clear FILE is gone; else fails, saying WHAT.
crypt_written() {
  cipher_encoded "$1" "$3" > "$E2E_TMP/expected.vynenc4"
  wait_for 30 cmp -s "$2.vynenc4" "$E2E_TMP/expected.vynenc4" || fail "$4: not written encrypted under its key"
  [[ ! -e $2 ]] || fail "$4: the clear file stayed on disk"
}
# dialog_up TITLE: the dialog captioned "VYN  TITLE" is shown and is the active window.
dialog_up() {
  local w
  w=$(xdotool search --onlyvisible --name "^VYN  $1\$" | head -1) || return 1
  [[ -n $w ]] || return 1
  xdotool windowactivate --sync "$w" 2>/dev/null
  [[ $(xdotool getactivewindow 2>/dev/null) == "$w" ]]
}
dialog_gone() { ! xdotool search --onlyvisible --name "^VYN  $1\$" >/dev/null; }
# crypt_box_ack TEXT: a box titled "Encrypt/Decrypt Message" says TEXT; Enter acknowledges it.
crypt_box_ack() {
  local w
  wait_for 20 xdotool search --onlyvisible --name '^Encrypt/Decrypt Message$' || fail "no box saying: $1 ($(box_text))"
  # The box may be up a moment before its text is in it.
  wait_for 10 box_text_has "$1" || fail "the box says: '$(box_text)'; expected: '$1'"
  w=$(xdotool search --onlyvisible --name '^Encrypt/Decrypt Message$' | tail -1)
  xdotool windowactivate --sync "$w" 2>/dev/null
  xdotool key Return
  wait_for 10 window_gone "$w" || fail "the box stayed: $(box_text)"
}
