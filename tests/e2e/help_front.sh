#!/usr/bin/env bash
# A help page chosen in a help list comes in front: Notepad shows the page and is the active
# window, and the list comes back behind it for the next choice, which again brings its page in
# front.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
data_dir_make
printf 'text\r\n' > "$data/a.txt"
# The Notepads the help starts are closed at the end, whatever the outcome.
notepads_close() {
  local try
  for try in 1 2 3 4 5 6; do drive exists Notepad || return 0; drive close Notepad; sleep 0.5; done
}
trap 'notepads_close; e2e_cleanup' EXIT
edition_open a.txt

notepad_active() { [[ $(xdotool getactivewindow getwindowname 2>/dev/null) == *" - Notepad" ]]; }
# The newest Notepad stands above the list in the window manager's stacking order (bottom first).
notepad_above_list() {
  local stack n l
  stack=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//' | tr -d ' ' | tr ',' '\n')
  n=$(printf '0x%x' "$(xdotool search --onlyvisible --name ' - Notepad$' | tail -1)")
  l=$(printf '0x%x' "$(xdotool search --onlyvisible --name '^VYN  Edit Primary Commands$' | head -1)")
  (( $(grep -nx "$n" <<<"$stack" | cut -d: -f1) > $(grep -nx "$l" <<<"$stack" | cut -d: -f1) ))
}
list_shown() { xdotool search --onlyvisible --name '^VYN  Edit Primary Commands$' >/dev/null; }
# The list is back, and the page is the active window above it.
page_in_front() { list_shown && notepad_active && notepad_above_list; }

run_command 'help dialog qrfepcmd'
wait_for 20 dialog_up 'Edit Primary Commands' || fail "HELP DIALOG QRFEPCMD showed no list"
# The second row (&), then Show.
xdotool key Down Return
wait_for 30 notepad_active || fail "the page is not in front: the active window is '$(xdotool getactivewindow getwindowname)'"
wait_for 20 list_shown || fail "the list did not come back after the page"
wait_for 10 page_in_front || fail "the list came back in front of the page: $(xprop -root _NET_CLIENT_LIST_STACKING)"

# The next choice from the list that came back: its page comes in front too. On a busy machine the
# keys can come before the list that was just activated takes them: then they are given again.
second_page() {
  local try
  for try in 1 2 3; do
    wait_for 20 dialog_up 'Edit Primary Commands' || fail "the list could not be brought back"
    xdotool key Down Return
    wait_for 20 notepad_active && return 0
  done
  fail "the second page is not in front: '$(xdotool getactivewindow getwindowname)'"
}
second_page
wait_for 20 list_shown || fail "the list did not come back after the second page"
wait_for 10 page_in_front || fail "the list came back in front of the second page: $(xprop -root _NET_CLIENT_LIST_STACKING)"
# The two pages are two Notepads.
(( $(xdotool search --onlyvisible --name ' - Notepad$' | wc -l) >= 2 )) || fail "the second page opened no Notepad"
echo "help_front e2e: 1 passed, 0 failed"
