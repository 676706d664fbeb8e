#!/usr/bin/env bash
# Colorization through its dialogs in the real window: Options, Color, Program opens the type list;
# New makes a type; Edit leads through the mode chooser to the word editor, where word set 1 gets
# its colours and, through its word list, a word; OK writes the type. The colorization file holds
# the word, and a file whose profile names the type shows that word in the colour of word set 1.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
printf 'one\r\n' > "$data/a.txt"
printf 'alpha zzword beta\r\n' > "$data/b.zzc"
printf 'Color=ZZC\r\n' > "$opt/VynFileProf.ZZC.txt"
edition_open a.txt

shot() { import -window root "$VYN_BUILD_DIR/e2e-$1.png" 2>/dev/null || true; }
E2E_SHOT_ON_FAIL=$VYN_BUILD_DIR/e2e-colorize-fail.png
types='Program Source Colorization'
words_title='Word Colorization for type: ZZC'

# The Color pop-up of the Options menu; Program is its second item.
popup_shown() { xdotool search --onlyvisible --class 'kalveredition' 2>/dev/null | wc -l | grep -qv '^1$'; }
run_command 'menu OptionsColor'
wait_for 10 popup_shown || fail "MENU OptionsColor opened no pop-up menu"
xdotool key Down Down Return
wait_for 30 dialog_up "$types" || fail "Options, Color, Program showed no type list"

xdotool key alt+n
wait_for 20 dialog_up 'New Colorization Type' || fail "New showed no New Colorization Type dialog"
xdotool type --delay 30 'zzc'
xdotool key Return
# The writer's note on an empty type (the list under it is a dialog too: the box is told by its title).
box_says 'Colorspec ZZC has no fields and no words.'
box_key Return || fail "the note on the empty type could not be acknowledged"
wait_for 20 dialog_up "$types" || fail "the type list did not come back after New"
shot colorize-types
[[ -f $opt/vynclrsource.zzc.txt ]] || fail "New wrote no colorization file: $(ls "$opt")"

# The list starts on its first row, the marker of the user's directory; ZZC follows it.
xdotool key Home Down
xdotool key alt+e
wait_for 20 dialog_up 'Colorization Mode' || fail "Edit of the new type showed no mode chooser"
xdotool key Return
wait_for 20 dialog_up "$words_title" || fail "Edit Word Colors showed no word editor"

# From the delimiters field, eighteen fields on: word set 1's FG, its BG, then its "1..." button.
for _ in $(seq 18); do xdotool key Tab; done
xdotool type --delay 30 '14'
xdotool key Tab
xdotool type --delay 30 '3'
shot colorize-words
xdotool key Tab space
# The word set has no words yet: the runner says so before it shows the empty list.
box_says 'List is empty.'
box_key Return || fail "the empty-list note could not be acknowledged"
wait_for 20 dialog_up 'Words' || fail "the 1... button showed no word list"
xdotool key alt+n
wait_for 20 dialog_up 'New Words' || fail "New showed no New Words dialog"
xdotool type --delay 30 'zzword'
xdotool key Return
wait_for 20 dialog_up 'Words' || fail "the word list did not come back after New Words"
shot colorize-wordlist
xdotool key alt+o
wait_for 20 dialog_up "$words_title" || fail "OK on the word list did not bring back the word editor"
xdotool key Return
wait_for 20 dialog_up 'Colorization Mode' || fail "OK on the word editor did not bring back the mode chooser"
box_visible && fail "the word editor gave a message: $(box_text)"
xdotool key Escape
wait_for 20 dialog_up "$types" || fail "the type list did not come back"
xdotool key Escape
wait_for 20 dialog_gone "$types" || fail "the type list stayed after Escape"

file_check "$opt/vynclrsource.zzc.txt" 'COLOR_BLANK_IS_DELIMITER YES\r\nCOLOR_CASE_SENSE NO\r\nCOLOR_LITERALS 0,0\r\n\r\n//**** WORD SET ****\r\nCOLOR_WORD_SET 14,3\r\nCOLOR_WORD ZZWORD\r\n' \
  "the colorization written by the word editor"

# A file of the type: the word shows in colour 14 of the palette (red) and nothing else does.
run_command "edit $(winpath "$data")\\b.zzc"
wait_for 20 title_names b.zzc || fail "b.zzc did not open: the title is '$(main_title)'"
red_cells() {
  local l t r b
  read -r l t r b < <(drive rect VynMain 1004 | tr -d '\r') || return 1
  import -window root "$E2E_TMP/edit.png" 2>/dev/null || return 1
  convert "$E2E_TMP/edit.png" -crop $((r - l))x$((b - t))+$l+$t +repage -fill black +opaque '#FF0000' \
    -fill white -opaque '#FF0000' -trim -format '%w' info: 2>/dev/null
}
# The red ink spans the six letters of the word: about six cells of the font.
word_red() {
  local w cw
  font_cell Courier 10
  w=$(red_cells) || return 1
  (( w >= 4 * cw && w <= 6 * cw ))
}
wait_for 20 word_red || fail "the word is not shown in red: red ink $(red_cells) pixels wide"
shot colorize-effect
echo "colorize_dialogs e2e: 1 passed, 0 failed"
