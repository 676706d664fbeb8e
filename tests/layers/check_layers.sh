#!/usr/bin/env bash
# The layer check itself: on a copy of the sources it passes, and each planted fault (a window, menu,
# file-drop or beep call in shared code, an include against the order or into an edition's own
# folder, shared code including a win32/ header, a win32/ piece including a kalver/ header, shared
# code naming an edition's own function or record or the system's box styles and answers, a window
# type in the screen interface) makes it
# fail naming the file, and so does a TobelEdition source outside its rooms or including a room
# above its own; what an edition's own folders and the win32/ pieces may do passes.
set -uo pipefail
src=${VYN_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The check on a copy of the whole sources passes.
mkdir -p "$tmp/full/tools"
cp "$src/tools/check-layers" "$tmp/full/tools/"
cp "$src/README.md" "$tmp/full/"
for d in core edit editcmd filelist macro dialogs shell tobel client; do
  [[ -d $src/$d ]] && cp -r "$src/$d" "$tmp/full/"
done
"$tmp/full/tools/check-layers" "$tmp/full" >"$tmp/out" 2>&1 || fail "the unchanged sources do not pass: $(cat "$tmp/out")"

# Each case plants one file in a small tree of its own: the check and the README it reads.
copy_tree() {
  rm -rf "$tmp/src"
  mkdir -p "$tmp/src/tools"
  cp "$src/tools/check-layers" "$tmp/src/tools/"
  cp "$src/README.md" "$tmp/src/"
}

# file | text planted | expected: "pass" or a text the failure report holds
cases=(
  'tobel/core/planted.cpp|#include "tobel/shell/router_te.h"|tobel/core/planted.cpp:1: includes "tobel/shell/router_te.h": room shell is above core'
  'tobel/filelist/planted.cpp|#include "tobel/dialogs/favorites_te.h"|room dialogs is above filelist'
  'tobel/core/planted.cpp|#include "tobel/edit/editarea_te.h"|room edit is above core'
  'tobel/core/paint_te.cpp|#include "tobel/shell/router_te.h"|room shell is above core'
  'tobel/dialogs/planted.cpp|#include "tobel/filelist/flist_te.h"|pass'
  'tobel/shell/planted.cpp|#include "tobel/core/panel_te.h"|pass'
  'tobel/planted.cpp|void P();|tobel/planted.cpp: lies in no room of tobel/'
  'tobel/screen/planted.h|void P();|lies in tobel/screen/, no room of tobel/'
  'tobel/edit/planted.cpp|#include "tobel/panel_te.h"|in no room of tobel/'
  'tobel/core/sessionsvc_te.cpp|#include "tobel/filelist/flist_te.h"|pass'
  'tobel/filelist/flistcopy_te.cpp|#include "tobel/dialogs/dialogrun_te.h"|room dialogs is above filelist'
  'tobel/core/stack_te.cpp|#include "tobel/core/panel_te.h"|tobel/core/stack_te.cpp: no longer includes "tobel/edit/editarea_te.h"'
  'shell/planted.cpp|void P(HMENU m) { AppendMenuA(m, MF_STRING, 1, "x"); }|shell/planted.cpp:1: window call AppendMenuA'
  'shell/planted.cpp|void P(HMENU m) { EnableMenuItem (m, 0, MF_GRAYED); }|window call EnableMenuItem'
  'dialogs/planted.cpp|void P(HMENU m) { TrackPopupMenu(m, 0, 0, 0, 0, nullptr, nullptr); }|window call TrackPopupMenu'
  'core/planted.cpp|void P(HDROP d) { DragQueryFileA(d, 0, nullptr, 0); }|window call DragQueryFileA'
  'core/planted.cpp|void P(HDROP d) { DragFinish(d); }|window call DragFinish'
  'macro/planted.cpp|void P() { MessageBeep(MB_OK); }|window call MessageBeep'
  'edit/planted.h|void P() { SetFocus(nullptr); }|window call SetFocus'
  'core/planted.cpp|#include "edit/editrec.h"|edit is above core'
  'edit/planted.cpp|#include "tobel/core/panel_te.h"|only tobel/ includes tobel/ headers'
  'shell/kalver/planted.cpp|#include "tobel/core/panel_te.h"|only tobel/ includes tobel/ headers'
  'shell/planted.cpp|#include "shell/kalver/menubar.h"|shared code includes no kalver/ header'
  'tobel/shell/planted.cpp|#include "shell/kalver/menubar.h"|tobel/ includes no kalver/ header'
  'tobel/shell/planted.cpp|#include "panel.h"|without its folder'
  'client/planted.cpp|#include "tobel/core/panel_te.h"|client shares no subsystem'
  'shell/kalver/planted.cpp|void P(HMENU m) { AppendMenuA(m, MF_STRING, 1, "x"); MessageBeep(0); }|pass'
  'tobel/shell/planted.cpp|#include "shell/menus.h"|pass'
  'tobel/shell/planted.cpp|void P(HMENU m) { AppendMenuA(m, MF_STRING, 1, "x"); }|pass'
  'shell/planted.cpp|// the pop-up is filled by AppendMenuA(popup, ...) in the edition|pass'
  'shell/planted.cpp|void P() { MyMessageBeeper(1); }|pass'
  'edit/planted.cpp|#include "core/win32/fonts_win32.h"|shared code includes no win32/ header'
  'shell/planted.h|#include "filelist/win32/printgdi.h"|shared code includes no win32/ header'
  'core/win32/planted.cpp|#include "core/kalver/kwindows.h"|include no kalver/ header'
  'shell/win32/planted.cpp|#include "dialogs/kalver/dialogwin.h"|include no kalver/ header'
  'core/win32/planted.cpp|void P(HWND w) { InvalidateRect(w, nullptr, TRUE); MessageBeep(0); }|pass'
  'filelist/win32/planted.cpp|#include "core/win32/fonts_win32.h"|pass'
  'shell/kalver/planted.cpp|#include "core/win32/fonts_win32.h"|pass'
  'tobel/shell/planted.cpp|#include "core/win32/fonts_win32.h"|pass'
  'core/win32/planted.cpp|#include "edit/editrec.h"|edit is above core'
  'filelist/planted.cpp|void P(FList* fl) { KalverFListFieldSet(fl, 0, ""); }|filelist/planted.cpp:1: shared code names KalverFListFieldSet'
  'shell/planted.cpp|void P() { g_kalver.taskBarHeight = 0; }|shared code names g_kalver'
  'dialogs/planted.cpp|void P(SessionContext* s) { TobelProgressShow(s); }|shared code names TobelProgressShow'
  'core/win32/planted.cpp|void P(SessionContext* s) { KalverTaskBarPlace(s); }|shared code names KalverTaskBarPlace'
  'shell/planted.cpp|// KalverEdition lays its bars out in KalverLayoutChanged|pass'
  'shell/kalver/planted.cpp|void P(SessionContext* s) { g_kalver.taskBarHeight = 0; KalverTaskBarPlace(s); }|pass'
  'edit/planted.cpp|int P(SessionContext* s) { return MsgAskYesNo(s, "x") == IDYES; }|edit/planted.cpp:1: shared code names the system'"'"'s box word IDYES'
  'filelist/planted.cpp|void P(SessionContext* s) { UiMessageBox(s, "x", "", MB_OKCANCEL); }|box word MB_OKCANCEL'
  'tobel/shell/planted.cpp|int P(SessionContext* s) { return MsgAskYesNo(s, "x") != IDNO; }|box word IDNO'
  'dialogs/planted.cpp|int P(SessionContext* s) { return UiMessageBox(s, "x", "", UI_BOX_YESNO) == UI_ANSWER_NO; }|pass'
  'shell/kalver/planted.cpp|int P(HWND w) { return MessageBoxA(w, "x", "", MB_YESNO) == IDYES; }|pass'
  'core/ui.h|    int (*messageBox)(HWND owner, const char* text, UINT type);|core/ui.h:1: the screen interface names the window type HWND'
  'core/ui.h|void UiKeyPost(int key, LPARAM data);|the screen interface names the window type LPARAM'
  'core/ui.h|// a box over the main window (an HWND of the edition)|pass'
  'core/ui.h|int UiMessageBox(SessionContext* s, const char* text, const char* caption, int style);|pass'
)
for c in "${cases[@]}"; do
  IFS='|' read -r file text expect <<<"$c"
  copy_tree
  mkdir -p "$(dirname "$tmp/src/$file")"
  printf '%s\n' "$text" >>"$tmp/src/$file"
  "$tmp/src/tools/check-layers" "$tmp/src" >"$tmp/out" 2>&1
  rc=$?
  if [[ $expect == pass ]]; then
    ((rc == 0)) || fail "$file ($text): should pass, got: $(cat "$tmp/out")"
  else
    ((rc != 0)) || fail "$file ($text): should fail, passed"
    grep -qF -- "$expect" "$tmp/out" || fail "$file ($text): report lacks '$expect': $(cat "$tmp/out")"
  fi
done

((failures == 0)) || { echo "$failures case(s) failed"; exit 1; }
echo "check-layers: every case as expected"
