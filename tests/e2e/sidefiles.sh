#!/usr/bin/env bash
# Annotations and labels across runs of the real program. First run: the annotation kept beside
# the file is read at the open; labels .a and .b are typed into prefix fields and the annotated line
# is copied with C and A; SAVE writes the file, both side files, and the program ends. Second run:
# the labels are back (DELETE .a .b finds them), the copy keeps its annotation, and the labels
# side file goes once no line carries a label. Then CHECKPOINT of a changed edit and RESTART.
source "$(dirname "$0")/lib/common.bash"

options_dir_make
printf 'StickyLabels TRUE\n' > "$opt/vynoptions.editor.txt"
printf 'AnnotationWidth=20\n' > "$opt/VynFileProf.TXT.txt"
data_dir_make
side=$data/.VynSideFiles
mkdir -p "$side"
printf 'one\r\ntwo\r\nthree\r\nfour\r\nfive\r\n' > "$data/notes.txt"
printf '000002=note two\n' > "$side/notes.txt.Annotation"

# Types TEXT into the prefix field of screen row ROW.
prefix_type() {
  text_click "$1" 1
  xdotool type --delay 60 "$2"
}
# Ends the program as a user does and waits until it has gone.
program_end() {
  window_close
  wait_for 30 pid_gone "$EDITION_PID" || fail "program did not end: $(box_text)"
}

# ---- First run. Rows: 1 Top of File, 2 "one", 3 "two", ... 6 "five".
edition_open notes.txt
box_gone || fail "the open showed: $(box_text)"
prefix_type 2 '.a'
prefix_type 3 'c'
prefix_type 5 '.b'
prefix_type 6 'a'
cmd_box 'save' 'File saved'
file_check "$data/notes.txt" 'one\r\ntwo\r\nthree\r\nfour\r\nfive\r\ntwo\r\n' "file after C and A"
file_check "$side/notes.txt.Annotation" '000002=note two\r\n000006=note two\r\n' "annotations after the first run"
file_check "$side/notes.txt.Labels" '.A = 1\r\n.B = 4\r\n' "labels after the first run"
[[ -n ${E2E_SHOT:-} ]] && import -window root "$E2E_SHOT"
program_end

# ---- Second run: the labels name the same lines again.
edition_open notes.txt
box_gone || fail "the second open showed: $(box_text)"
run_command 'delete .a .b'
wait_for 10 test -z "$(field_text)" || fail "DELETE .a .b did not run: '$(field_text)'"
box_gone || fail "DELETE .a .b showed: $(box_text)"
cmd_box 'save' 'File saved'
file_check "$data/notes.txt" 'five\r\ntwo\r\n' "file after DELETE .a .b"
file_check "$side/notes.txt.Annotation" '000002=note two\r\n' "annotations after the second run"
[[ ! -e $side/notes.txt.Labels ]] || fail "the labels side file stayed with no label left: $(cat "$side/notes.txt.Labels")"
program_end

# ---- Third run: nothing removed comes back. A change is then checkpointed: CHECKPOINT writes the
# copy beside the file and the log, and ends the program.
edition_open notes.txt
run_command 'locate .a'
box_says 'Label not found: .A'
box_press Return
prefix_type 2 'd'
xdotool key Control_R
run_command 'checkpoint'
box_ack 'Checkpointed 1 file. Vyn will terminate now.'
wait_for 30 pid_gone "$EDITION_PID" || fail "CHECKPOINT did not end the program: $(box_text)"
file_check "$data/notes.txt" 'five\r\ntwo\r\n' "file after CHECKPOINT"
file_check "$side/notes-VynCheckpoint.txt" 'two\r\n' "checkpoint copy"
file_check "$opt/VynEditCheckpoint.txt" "Mode=E Linenum=1 Filespec=$(winpath "$side" | sed 's/\\/\\\\/g')\\\\notes-VynCheckpoint.txt\r\n" "checkpoint log"

# ---- Fourth run: RESTART opens the checkpoint copy and removes the log.
edition_start_bare
run_command 'restart'
wait_for 20 title_names 'notes-VynCheckpoint.txt' || fail "RESTART did not open the copy: $(main_title)"
wait_for 10 test ! -e "$opt/VynEditCheckpoint.txt" || fail "the checkpoint log stayed"
program_end
echo "sidefiles e2e: 1 passed, 0 failed"
