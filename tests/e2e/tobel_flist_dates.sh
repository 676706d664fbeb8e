#!/usr/bin/env bash
# TobelEdition's File List rows show each file's date and time when no date form was chosen (the
# form follows the system's short date): two files of one time show the same date cells, a file of
# another time other ones (the pattern shown for an unknown form would be the same on every row).
source "$(dirname "$0")/lib/common.bash"
source "$(dirname "$0")/lib/tobel.bash"

options_dir_make
# The name and the date only: the date's cells stand at a column the layout fixes.
printf 'FIELD.SIZE FALSE\r\nFIELD.DATE TRUE\r\nFIELD.ATTR FALSE\r\nFIELD.ACTION FALSE\r\n' > "$opt/vynoptions.flist.txt"
export VYNTEZELLRW=$(winpath "$opt")
data_dir_make
tree=$data/dates
mkdir -p "$tree"
for f in a.txt b.txt c.txt; do printf '%s\n' "$f" > "$tree/$f"; done
touch -d '2021-02-03 04:05:06' "$tree/a.txt" "$tree/c.txt"
touch -d '2023-11-12 13:14:15' "$tree/b.txt"

TE_TITLE='dates' te_start "$(winpath "$tree")"
shot() { import -window "$E2E_WID" "$E2E_TMP/dates.png" 2>/dev/null; }

# Panel rows: the command row 1, the header rows 2-4, the Top marker 5, then a.txt, b.txt, c.txt.
# An entry line starts at column 5: the name in its column of 12, two blanks, "File", two blanks,
# then the date and time (at most 22 characters).
cells() {  # cells ROW OUT: the date cells of the row cut out of the screenshot
  local x=$(( (25 - 1) * cw + 2 )) y=$(( ($1 - 1) * lh + gap ))
  convert "$E2E_TMP/dates.png" -crop "$((22 * cw))x${ch}+${x}+${y}" +repage "$2"
}
differ() { [[ $(compare -metric AE "$1" "$2" null: 2>&1) != 0 ]]; }
# The rows are drawn once the dates of two times differ (never, when no dates are shown).
dated() {
  shot || return 1
  cells 6 "$E2E_TMP/a.png" && cells 7 "$E2E_TMP/b.png" && cells 8 "$E2E_TMP/c.png" || return 1
  differ "$E2E_TMP/a.png" "$E2E_TMP/b.png"
}
wait_for 20 dated || fail "files of two times show the same date cells: no dates shown"
differ "$E2E_TMP/a.png" "$E2E_TMP/c.png" && fail "two files of one time show different dates"
[[ -n ${TOBEL_SHOT:-} ]] && cp "$E2E_TMP/dates.png" "$TOBEL_SHOT"
passed=1

drive close VYN || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "tobel_flist_dates e2e: $passed passed, 0 failed"
