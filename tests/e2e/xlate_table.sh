#!/usr/bin/env bash
# A translate table changed code by code in the real window: XLATETBLEDIT 2 lists the codes of the
# shipped ASCII-ISO8859 to EBCDIC table, the row of code 65 is chosen and its translation typed in
# the code dialog; the user's table file then holds the whole table with that one byte changed,
# and the list comes back showing it. Screenshots of both dialogs are saved in the build folder.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
shot() { import -window root "$VYN_BUILD_DIR/e2e-$1.png" 2>/dev/null || true; }
list_row() { [[ $(drive selected '#32770' | tr -d '\r') == "$1" ]]; }
rows() { drive items '#32770' | tr -d '\r'; }
list_up() { dialog_up 'Translate Table for ASCII-ISO8859 to EBCDIC'; }

edition_start_bare
run_command 'XLATETBLEDIT 2'
wait_for 30 list_up || fail "XLATETBLEDIT 2 showed no code list"
[[ $(rows | wc -l) == 224 ]] || fail "the list holds $(rows | wc -l) rows, not 224"
[[ $(rows | head -1) == '032 --> 064  (x20 --> x40)' ]] || fail "the first row is '$(rows | head -1)'"
[[ $(rows | sed -n 34p) == '065 --> 193  (x41 --> xC1)' ]] || fail "the row of code 65 is '$(rows | sed -n 34p)'"
shot xlatetbledit

# Down to the row of code 65 (row 33 from 0), then Enter: the list's Select button.
for _ in 1 2 3 4 5; do list_row 0 && break; xdotool key Down; wait_for 3 list_row 0 && break; done
list_row 0 || fail "Down selected no row"
# As many Downs as rows are left to go; a key lost on the way is made good by the next round.
for _ in 1 2 3; do
  at=$(drive selected '#32770' | tr -d '\r')
  (( at < 33 )) && xdotool key --delay 20 $(printf 'Down %.0s' $(seq $((33 - at))))
  wait_for 5 list_row 33 && break
done
list_row 33 || fail "Down did not reach row 33 ($(drive selected '#32770'))"
xdotool key Return
wait_for 30 dialog_up 'Translate Table Code' || fail "choosing a code showed no code dialog"
fields=$(drive texts '#32770' | tr -d '\r' | tr '\n' ' ')
for want in ASCII-ISO8859 EBCDIC 065 x41 193 xC1 64,255; do
  [[ " $fields " == *" $want "* ]] || fail "the code dialog shows no '$want': $fields"
done
shot xlatecode

# The new translation 194 (xC2), typed over the old one, and OK.
xdotool key End shift+Home Delete
xdotool type --delay 30 '194'
xdotool key Return
# The message box is acknowledged; the list, a dialog of the same class, then comes back.
box_says 'Translate Table updated'
box_key Return || fail "the message box did not take Return: $(box_text)"
wait_for 30 list_up || fail "the list did not come back after the change"
[[ $(rows | sed -n 34p) == '065 --> 194  (x41 --> xC2)' ]] || fail "the list shows '$(rows | sed -n 34p)' after the change"
xdotool key Escape
wait_for 20 dialog_gone 'Translate Table for ASCII-ISO8859 to EBCDIC' || fail "the list stayed after Escape"

# The file: the shipped table's 256 values with the one byte changed, 16 a line, line feeds only.
expected=$(python3 - "$VYN_INSTALL_DIR/Profiles/VynXlateTbl2.txt" <<'EOF'
import re, sys
values = []
for line in open(sys.argv[1], encoding="latin-1"):
    line = line.split("//")[0]
    values += re.findall(r"([0-9A-F]{2}),", line)
assert len(values) == 256, len(values)
values[65] = "C2"
sys.stdout.write("".join("".join(v + "," for v in values[k:k + 16]) + "\n" for k in range(0, 256, 16)))
EOF
) || fail "the shipped table could not be read"
cmp -s "$opt/VynXlateTbl2.txt" <(printf '%s\n' "$expected") ||
  fail "the user's table file differs: $(diff <(printf '%s\n' "$expected") "$opt/VynXlateTbl2.txt" | head -5)"

drive close VynMain || fail "could not post WM_CLOSE"
wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end after WM_CLOSE"
echo "xlate_table e2e: 1 passed, 0 failed"
