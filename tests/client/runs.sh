#!/usr/bin/env bash
# Runs of the thin-client installer under Wine with scripted console input: for each run the console
# text and exit code, and the directories and profile it leaves on the workstation's drive D:
# (mapped for the test to a folder of its own).
#   tests/client/runs.sh CLIENT_EXE   (WINEPREFIX names the prefix to use)
set -u
exe=${1:?path of client.exe}
: "${WINEPREFIX:?}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

T=$(mktemp -d)
drive_link=$WINEPREFIX/dosdevices/d:
cleanup() {
  [[ -L $drive_link && $(readlink "$drive_link") == "$T/d" ]] && rm -f "$drive_link"
  rm -rf "$T"
}
trap cleanup EXIT
# D: is the test's own: a link left behind by an earlier run (its folder gone) is replaced.
if [[ -L $drive_link && ! -e $drive_link ]]; then rm -f "$drive_link"; fi
if [[ -e $drive_link || -L $drive_link ]]; then echo "FAIL: drive D: of $WINEPREFIX is in use: $(readlink "$drive_link")"; exit 1; fi
mkdir -p "$T/d"
ln -s "$T/d" "$drive_link"

failures=0 cases=0
fail() { echo "FAIL [$case]: $*"; failures=$((failures + 1)); }

# Windows name of a folder of the test, upper-cased as the installer prints it.
win_upper() { echo "Z:$1" | sed 's|/|\\|g' | tr 'a-z' 'A-Z'; }

# begin NAME: a new case on an empty drive D:.
begin() {
  case=$1
  cases=$((cases + 1))
  rm -rf "$T/d" && mkdir -p "$T/d"
}

# run DIR USER INPUT: runs DIR/client.exe (DIR below the test folder) with USERNAME set to USER
# (empty: not set) and INPUT (printf escapes) as its console input. Sets rc; the output is in $T/out.
run() {
  local dir=$T/$1 user=$2 input=$3 win
  mkdir -p "$dir"
  cp "$exe" "$dir/client.exe"
  win="Z:$(sed 's|/|\\|g' <<<"$dir")\\client.exe"
  local try
  # The program always writes its banner first: no output at all means Wine did not start it (seen
  # under load), which is tried again once; the stderr of such a start is kept for the report.
  for try in 1 2; do
    printf '%b' "$input" | wine cmd /c "set USERNAME=$user&& $win" >"$T/out" 2>"$T/err"
    rc=$?
    [[ -s $T/out ]] && break
    echo "note [$case]: no output (exit code $rc) on try $try: $(head -c 400 "$T/err")"
  done
}

# out_is: the console text of the last run is the text on stdin.
out_is() {
  cat >"$T/expected"
  diff -u "$T/expected" "$T/out" >"$T/diff" || fail "console text differs:$(printf '\n'; cat "$T/diff")"
}
rc_is() { [[ $rc == "$1" ]] || fail "exit code $rc, expected $1"; }
# tree_is PATH...: the files and directories on D:, exactly.
tree_is() {
  local have want
  have=$(cd "$T/d" && find . -mindepth 1 | sed 's|^\./||' | sort)
  want=$(printf '%s\n' "$@" | sed '/^$/d' | sort)
  [[ $have == "$want" ]] || fail "on D:$(printf '\n  have: %s' $have)$(printf '\n  want: %s' $want)"
}
# others_denied PATH / others_allowed PATH: whether other users of the workstation may use a folder
# on D: (Wine shows a folder's access list as its mode bits: "others" are the last digit).
others_denied() { [[ $(stat -c %a "$T/d/$1") == *0 ]] || fail "$1 is open to other users: $(stat -c %a "$T/d/$1")"; }
others_allowed() { [[ $(stat -c %a "$T/d/$1") != *0 ]] || fail "$1 is closed to other users: $(stat -c %a "$T/d/$1")"; }
profile_is_fresh() {
  cmp -s "$T/d/$1" <(printf 'ZCLIENT=TRUE\r\n') || fail "profile $1: $(od -c "$T/d/$1" 2>&1 | head -3)"
}

KALVER_TREE=(ProgramData ProgramData/VYN80 ProgramData/VYN80/Kalver ProgramData/VYN80/Kalver/System
  ProgramData/VYN80/Kalver/System/tester ProgramData/VYN80/Kalver/System/tester/VYNTE.PRF
  ProgramData/VYN80/Kalver/System/AllUsers ProgramData/VYN80/Kalver/Temp ProgramData/VYN80/Kalver/Temp/tester)

# --- KalverEdition from its server path: every directory made, the profile written, the steps shown.
begin "KalverEdition"
run srv/KalverEdition/Bin tester '\nd\n\n\n\n'
home=$(win_upper "$T/srv/KalverEdition")
out_is <<EOF

*** Vyn/TE 8.0 Thin Client Install (Rev 4) ***

Vyn/TE home directory on server is

$home

Press 'Enter' to confirm or any other character to abort

Specify client drive letter for local VYN control files:


Installing Vyn/TE client directories.
Press 'Enter' to continue.
MKDIR:  D:\ProgramData
MKDIR:  D:\ProgramData\VYN80
MKDIR:  D:\ProgramData\VYN80\Kalver
MKDIR:  D:\ProgramData\VYN80\Kalver\System
MKDIR:  D:\ProgramData\VYN80\Kalver\System\tester
MKDIR:  D:\ProgramData\VYN80\Kalver\System\AllUsers
MKDIR:  D:\ProgramData\VYN80\Kalver\Temp
MKDIR:  D:\ProgramData\VYN80\Kalver\Temp\tester

Creating Vyn/TE global profile on client machine:

D:\ProgramData\VYN80\Kalver\System\tester\VYNTE.PRF

Press 'Enter' to continue.
*** Vyn/TE client install complete ***

1) Invoke 'Start', 'Settings', 'Control Panel', 'System',
   'Environment', 'User vars ...', set vars:

   VYNKE80=$home

   VYNKEZELLRW=D:\ProgramData\VYN80\Kalver\System\tester

2) Use Explorer to create shortcut for:

   $home\Bin\KalverEdition.exe

3) Drag shortcut to desktop

4) Rename shortcut to:

   Kalver Client 8.0

Press 'Enter' to exit
EOF
rc_is 0
tree_is "${KALVER_TREE[@]}"
profile_is_fresh ProgramData/VYN80/Kalver/System/tester/VYNTE.PRF
# The user's own folders are the user's alone; the others are shared.
others_denied ProgramData/VYN80/Kalver/System/tester
others_denied ProgramData/VYN80/Kalver/Temp/tester
others_allowed ProgramData/VYN80/Kalver/System/AllUsers
others_allowed ProgramData/VYN80/Kalver/Temp

# --- TobelEdition from a path in lower case; an empty answer asks again, b is refused, d taken.
begin "TobelEdition, drive b then d"
run srv/tobeledition/bin tester '\n\nb\nd\n\n\n\n'
home=$(win_upper "$T/srv/tobeledition")
out_is <<EOF

*** Vyn/TE 8.0 Thin Client Install (Rev 4) ***

Vyn/TE home directory on server is

$home

Press 'Enter' to confirm or any other character to abort

Specify client drive letter for local VYN control files:

Specify client drive letter for local VYN control files:

Client drive letter must be in set C through Z
Specify client drive letter for local VYN control files:


Installing Vyn/TE client directories.
Press 'Enter' to continue.
MKDIR:  D:\ProgramData
MKDIR:  D:\ProgramData\VYN80
MKDIR:  D:\ProgramData\VYN80\Tobel
MKDIR:  D:\ProgramData\VYN80\Tobel\System
MKDIR:  D:\ProgramData\VYN80\Tobel\System\tester
MKDIR:  D:\ProgramData\VYN80\Tobel\System\AllUsers
MKDIR:  D:\ProgramData\VYN80\Tobel\Temp
MKDIR:  D:\ProgramData\VYN80\Tobel\Temp\tester

Creating Vyn/TE global profile on client machine:

D:\ProgramData\VYN80\Tobel\System\tester\VYNTE.PRF

Press 'Enter' to continue.
*** Vyn/TE client install complete ***

1) Invoke 'Start', 'Settings', 'Control Panel', 'System',
   'Environment', 'User vars ...', set vars:

   VYNTE80=$home

   VYNTEZELLRW=D:\ProgramData\VYN80\Tobel\System\tester

2) Use Explorer to create shortcut for:

   $home\Bin\TobelEdition.exe

3) Drag shortcut to desktop

4) Rename shortcut to:

   Tobel Client 8.0

Press 'Enter' to exit
EOF
rc_is 0
tree_is ProgramData ProgramData/VYN80 ProgramData/VYN80/Tobel ProgramData/VYN80/Tobel/System \
  ProgramData/VYN80/Tobel/System/tester ProgramData/VYN80/Tobel/System/tester/VYNTE.PRF \
  ProgramData/VYN80/Tobel/System/AllUsers ProgramData/VYN80/Tobel/Temp ProgramData/VYN80/Tobel/Temp/tester
profile_is_fresh ProgramData/VYN80/Tobel/System/tester/VYNTE.PRF

# --- Second runs: with every directory there no MKDIR line and the profile written afresh; with one
#     directory gone only that one is made.
begin "second run"
run srv/KalverEdition/Bin tester '\nd\n\n\n\n'
rc_is 0
printf 'ZOLD=1\r\nZCLIENT=FALSE\r\n' >"$T/d/ProgramData/VYN80/Kalver/System/tester/VYNTE.PRF"
run srv/KalverEdition/Bin tester '\nd\n\n\n\n'
rc_is 0
grep -q 'MKDIR' "$T/out" && fail "second run made directories: $(grep MKDIR "$T/out")"
grep -q '^\*\*\* Vyn/TE client install complete \*\*\*$' "$T/out" || fail "second run did not complete: $(cat "$T/out")"
tree_is "${KALVER_TREE[@]}"
profile_is_fresh ProgramData/VYN80/Kalver/System/tester/VYNTE.PRF
rmdir "$T/d/ProgramData/VYN80/Kalver/Temp/tester"
run srv/KalverEdition/Bin tester '\nd\n\n\n\n'
rc_is 0
[[ $(grep MKDIR "$T/out") == 'MKDIR:  D:\ProgramData\VYN80\Kalver\Temp\tester' ]] ||
  fail "third run made: $(grep MKDIR "$T/out")"
tree_is "${KALVER_TREE[@]}"

# --- Runs that end before anything is made: the message, exit code -1 and nothing on D:.
begin "not under Bin"
run srv/KalverEdition/Tools tester '\nd\n\n\n\n'
out_is <<EOF

*** Vyn/TE 8.0 Thin Client Install (Rev 4) ***

Execute CLIENT.EXE from server so we can derive Vyn/TE server path.
Press 'Enter' to exit
EOF
rc_is 255
tree_is

begin "confirmation refused"
run srv/KalverEdition/Bin tester 'y\nd\n\n\n\n'
out_is <<EOF

*** Vyn/TE 8.0 Thin Client Install (Rev 4) ***

Vyn/TE home directory on server is

$(win_upper "$T/srv/KalverEdition")

Press 'Enter' to confirm or any other character to abort

Install aborted

Press 'Enter' to exit
EOF
rc_is 255
tree_is

begin "no edition in the server path"
run srv/Vyn/Bin tester '\nd\n\n\n\n'
out_is <<EOF

*** Vyn/TE 8.0 Thin Client Install (Rev 4) ***

Vyn/TE home directory on server is

$(win_upper "$T/srv/Vyn")

Press 'Enter' to confirm or any other character to abort

Unable to extract Edition from server path:

$(win_upper "$T/srv/Vyn")

Press 'Enter' to exit
EOF
rc_is 255
tree_is

# A user name that would lead the paths out of the client directory is refused before any question.
for user in '..\other' 'a/b' 'c:d' 'x..y'; do
  begin "USERNAME $user"
  run srv/KalverEdition/Bin "$user" '\nd\n\n\n\n'
  out_is <<EOF

*** Vyn/TE 8.0 Thin Client Install (Rev 4) ***

USERNAME must not hold '\', '/', ':' or '..' to name a client directory:

$user

Press 'Enter' to exit
EOF
  rc_is 255
  tree_is
done

begin "input ends at the drive question"
run srv/KalverEdition/Bin tester '\n\n'
out_is <<EOF

*** Vyn/TE 8.0 Thin Client Install (Rev 4) ***

Vyn/TE home directory on server is

$(win_upper "$T/srv/KalverEdition")

Press 'Enter' to confirm or any other character to abort

Specify client drive letter for local VYN control files:

Specify client drive letter for local VYN control files:

Install aborted

Press 'Enter' to exit
EOF
rc_is 255
tree_is

# --- Runs that cannot write the profile: the user's directory is missing.
begin "USERNAME not set"
run srv/KalverEdition/Bin '' '\nd\n\n\n\n'
out_is <<EOF

*** Vyn/TE 8.0 Thin Client Install (Rev 4) ***

Vyn/TE home directory on server is

$(win_upper "$T/srv/KalverEdition")

Press 'Enter' to confirm or any other character to abort

Specify client drive letter for local VYN control files:


Installing Vyn/TE client directories.
Press 'Enter' to continue.
MKDIR:  D:\ProgramData
MKDIR:  D:\ProgramData\VYN80
MKDIR:  D:\ProgramData\VYN80\Kalver
MKDIR:  D:\ProgramData\VYN80\Kalver\System
MKDIR:  D:\ProgramData\VYN80\Kalver\System\AllUsers
MKDIR:  D:\ProgramData\VYN80\Kalver\Temp

Creating Vyn/TE global profile on client machine:

D:\ProgramData\VYN80\Kalver\System\<USERNAME not set>\VYNTE.PRF

Press 'Enter' to continue.
Unable to open file for write:

D:\ProgramData\VYN80\Kalver\System\<USERNAME not set>\VYNTE.PRF

Press 'Enter' to exit
EOF
rc_is 255
tree_is ProgramData ProgramData/VYN80 ProgramData/VYN80/Kalver ProgramData/VYN80/Kalver/System \
  ProgramData/VYN80/Kalver/System/AllUsers ProgramData/VYN80/Kalver/Temp

begin "a file in the way of a directory"
mkdir -p "$T/d/ProgramData" && echo x >"$T/d/ProgramData/VYN80"
run srv/KalverEdition/Bin tester '\nd\n\n\n\n'
out_is <<EOF

*** Vyn/TE 8.0 Thin Client Install (Rev 4) ***

Vyn/TE home directory on server is

$(win_upper "$T/srv/KalverEdition")

Press 'Enter' to confirm or any other character to abort

Specify client drive letter for local VYN control files:


Installing Vyn/TE client directories.
Press 'Enter' to continue.
Unable to create directory:  D:\ProgramData\VYN80
Unable to create directory:  D:\ProgramData\VYN80\Kalver
Unable to create directory:  D:\ProgramData\VYN80\Kalver\System
Unable to create directory:  D:\ProgramData\VYN80\Kalver\System\tester
Unable to create directory:  D:\ProgramData\VYN80\Kalver\System\AllUsers
Unable to create directory:  D:\ProgramData\VYN80\Kalver\Temp
Unable to create directory:  D:\ProgramData\VYN80\Kalver\Temp\tester

Creating Vyn/TE global profile on client machine:

D:\ProgramData\VYN80\Kalver\System\tester\VYNTE.PRF

Press 'Enter' to continue.
Unable to open file for write:

D:\ProgramData\VYN80\Kalver\System\tester\VYNTE.PRF

Press 'Enter' to exit
EOF
rc_is 255
tree_is ProgramData ProgramData/VYN80

# --- The user's folder made beforehand by someone else: refused, nothing written into it.
begin "the user's folder of another owner"
mkdir -p "$T/d/ProgramData/VYN80/Kalver/System/tester"
if ((EUID != 0)); then
  echo "SKIP [$case]: giving a folder another owner needs root"
else
  chown 12345 "$T/d/ProgramData/VYN80/Kalver/System/tester"
  run srv/KalverEdition/Bin tester '\nd\n\n\n\n'
  out_is <<EOF

*** Vyn/TE 8.0 Thin Client Install (Rev 4) ***

Vyn/TE home directory on server is

$(win_upper "$T/srv/KalverEdition")

Press 'Enter' to confirm or any other character to abort

Specify client drive letter for local VYN control files:


Installing Vyn/TE client directories.
Press 'Enter' to continue.
Directory belongs to another user:

D:\ProgramData\VYN80\Kalver\System\tester

Press 'Enter' to exit
EOF
  rc_is 255
  tree_is ProgramData ProgramData/VYN80 ProgramData/VYN80/Kalver ProgramData/VYN80/Kalver/System \
    ProgramData/VYN80/Kalver/System/tester
fi

echo "client runs: $((cases)) cases, $failures failure(s)"
((failures == 0))
