# Helpers of TobelEdition's end-to-end tests (after common.bash): its program, start-up, the cell
# grid of its panel, the caret's cell and clicks into cells.
TE_BIN=$VYN_BUILD_DIR/install/TobelEdition/Bin
tdrive() { wine "$TEST_BIN/tobeldrive.exe" "$@"; }

# te_start [ARG...]: starts TobelEdition (VYNTEZELLRW set by the caller) with the arguments and
# waits for its window, titled as the pattern TE_TITLE says ('^ ?VYN' when unset: the title a panel
# gives begins with a blank); sets EDITION_PID, E2E_WID, the client origin and size (ox oy cwid
# chgt) and the grid (cw ch gap lh).
te_start() {
  [[ -x $TE_BIN/TobelEdition.exe ]] || fail "TobelEdition.exe is not built in $TE_BIN"
  wine "$TE_BIN/TobelEdition.exe" "$@" >"$E2E_TMP/program.log" 2>&1 &
  EDITION_PID=$!
  STARTED_PIDS+=("$EDITION_PID")
  local title=${TE_TITLE:-^ ?VYN}
  wait_for 60 drive exists VYN || { cat "$E2E_TMP/program.log"; fail "main window did not appear"; }
  wait_for 30 xdotool search --onlyvisible --name "$title" || fail "no X window titled $title"
  E2E_WID=$(xdotool search --onlyvisible --name "$title" | head -1)
  # A driver started while the machine is busy may answer nothing: ask again until it answers.
  wait_for 30 te_origin_read || fail "no client area"
  # The display font's cell and the row gap of the default field effect.
  font_cell "Courier New" 10
  gap=4
  lh=$((ch + gap))
}
# The caret's cell as "row,col".
caret_cell() {
  local x y
  read -r x y < <(tdrive caret | tr -d '\r') || return 1
  echo "$(( (y - gap) / lh + 1 )),$(( (x - 2) / cw + 1 ))"
}
caret_at() { [[ $(caret_cell) == "$1" ]]; }
# click_cell ROW COL: a left click in the middle of the cell.
click_cell() {
  xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || true
  xdotool mousemove $((ox + ($2 - 1) * cw + cw / 2 + 2)) $((oy + ($1 - 1) * lh + gap + ch / 2)) click 1
}
# The window's title begins with the text.
title_is() { [[ $(xdotool getwindowname "$E2E_WID") == "$1"* ]]; }
# enter_command TEXT: typed into the command field (row 1 from column 15), entered with the right
# Ctrl key (the 3270 Enter).
enter_command() {
  click_cell 1 15
  wait_for 10 caret_at "1,15" || fail "a click on the command field left the caret at $(caret_cell)"
  xdotool type --delay 30 "$1"
  xdotool key Control_R
}
# te_lines_start NAME: TobelEdition started on $data/NAME (set as file), ten lines "line NN alpha
# beta gamma", with options of its own in which the CHANGE counts (FIND70) and "File saved"
# (FILE90) stand on the message row.
te_lines_start() {
  options_dir_make
  printf 'MsgID=FIND70  Action=ShowShortMsg\r\nMsgID=FILE90  Action=ShowShortMsg\r\n' > "$opt/VynOptions.Messages.txt"
  export VYNTEZELLRW; VYNTEZELLRW=$(winpath "$opt")
  data_dir_make
  file=$data/$1
  local i
  for i in $(seq 1 10); do printf 'line %02d alpha beta gamma\n' "$i"; done > "$file"
  TE_TITLE="${1//./[.]}" te_start "$(winpath "$file")"
}
# prefix ROW TEXT: the line command typed into the prefix field of the row (not entered).
prefix() {
  click_cell "$1" 1
  wait_for 10 caret_at "$1,1" || fail "a click on the prefix of row $1 left the caret at $(caret_cell)"
  xdotool type --delay 30 "$2"
}
# te_save: SAVE entered in the command field; waits until $file is written (its time moves on).
te_save() {
  local before
  before=$(stat -c %Y "$file")
  sleep 1  # the file's time counts whole seconds
  enter_command "SAVE"
  wait_for 20 eval '[[ $(stat -c %Y "$file") != "$before" ]]' || fail "SAVE did not write $file"
}
