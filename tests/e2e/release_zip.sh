#!/usr/bin/env bash
# The release: tools/release packs each edition of the build into a zip holding its install tree
# and nothing of the tests, benchmarks or debug information; each zip, unpacked into a fresh
# folder, starts its edition from there with a file shown in the window, and closing the window
# writes the options into a fresh options folder.
source "$(dirname "$0")/lib/common.bash"

zips=$E2E_TMP/zips
"$VYN_SOURCE_DIR/tools/release" "$VYN_BUILD_DIR" "$zips" >"$E2E_TMP/release.log" 2>&1 ||
  fail "tools/release failed: $(cat "$E2E_TMP/release.log")"
data_dir_make
printf 'alpha one\r\nbeta two\r\n' >"$data/shown.txt"
passed=0

# zip_check EDITION: the zip holds the edition's tree, its Bin the program and client.exe alone.
zip_check() {
  local edition=$1 list
  [[ -f $zips/$edition.zip ]] || fail "no $edition.zip in $zips"
  list=$(cmake -E tar tf "$zips/$edition.zip") || fail "$edition.zip cannot be read"
  local want
  for want in "Bin/$edition.exe" Bin/client.exe README.md LICENCE.txt Dialogs/ Macros/ Profiles/ HELP/; do
    grep -qx "$edition/$want" <<<"$list" || fail "$edition.zip lacks $want"
  done
  grep -q '\.debug$' <<<"$list" && fail "$edition.zip holds debug information: $(grep '\.debug$' <<<"$list" | head -3)"
  local extra
  extra=$(grep "^$edition/Bin/." <<<"$list" | grep -vx "$edition/Bin/$edition.exe" | grep -vx "$edition/Bin/client.exe" || true)
  [[ -z $extra ]] || fail "$edition.zip ships more than the programs in Bin: $extra"
  grep -v "^$edition/" <<<"$list" && fail "$edition.zip holds files outside $edition/"
  return 0
}

# unpack EDITION: the zip unpacked into a fresh folder; sets home (its tree) and opt (a fresh,
# empty options folder).
unpack() {
  local dir=$E2E_TMP/user-$1
  mkdir -p "$dir" && (cd "$dir" && cmake -E tar xf "$zips/$1.zip") || fail "$1.zip did not unpack"
  home=$dir/$1
  opt=$E2E_TMP/options-$1
  mkdir -p "$opt"
}

# closes the main window of the class and waits for the program to end; the options folder then
# holds the window's place and the persistent variables.
close_and_check() {
  drive close "$1" || fail "could not post WM_CLOSE to $1"
  wait_for 30 pid_gone "$EDITION_PID" || fail "$2 did not end after WM_CLOSE"
  [[ -s $opt/VynPosition.Current.txt ]] || fail "$2 wrote no window place: $(ls "$opt")"
  [[ -s $opt/VynGlobalProfile.txt ]] || fail "$2 wrote no persistent variables: $(ls "$opt")"
}

# from_zip EDITION CLASS VARIABLE: the zip checked and unpacked, the edition started from its tree
# on shown.txt with VARIABLE naming a fresh options folder; the first start's hint on the keys
# answered and the window, of class CLASS, titled after the file.
from_zip() {
  zip_check "$1"
  unpack "$1"
  export "$3=$(winpath "$opt")"
  wine "$home/Bin/$1.exe" "$(winpath "$data")\\shown.txt" >"$E2E_TMP/program.log" 2>&1 &
  EDITION_PID=$!
  STARTED_PIDS+=("$EDITION_PID")
  wait_for 60 drive exists "$2" || { cat "$E2E_TMP/program.log"; fail "$1's window did not appear"; }
  wait_for 30 xdotool search --onlyvisible --name '^ shown[.]txt  ' || fail "$1's window does not show shown.txt"
  boxes_answer "$1's first start"
}
shot() { [[ -z ${RELEASE_SHOT:-} ]] || import -window root "$RELEASE_SHOT-$1.png"; }

# KalverEdition's window shows the edit's status line; TobelEdition's the file's edit panel.
from_zip KalverEdition VynMain VYNKEZELLRW
wait_for 20 status_text || fail "KalverEdition shows no edit of shown.txt"
shot kalver
close_and_check VynMain KalverEdition
passed=$((passed + 1))
from_zip TobelEdition VYN VYNTEZELLRW
shot tobel
close_and_check VYN TobelEdition
passed=$((passed + 1))

echo "release_zip e2e: $passed passed, 0 failed"
