// The File List view form: the shared one, the running edition's, and the view numbers read
// through it; a File List taking another's place.
#include "filelist/flistview.h"

#include <cstdio>

#include "core/edition.h"
#include "core/msg.h"
#include "core/openmode.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "filelist/flist.h"
#include "filelist/flistlayout.h"

// Gives the File List commands one way to ask for view numbers, messages and redraws whichever
// edition runs. FListViewFormOf picks the edition's form or this shared one, and the helpers call
// a form's handler when it is set and otherwise work on the File List record. FListReplace stands
// apart: it ends one list and starts another in its place.
const FListViewForm kFListViewShared = {
    .topIndexOf = nullptr,
    .lineOf = nullptr,
    .pageOf = nullptr,
    .multiColumn = 1,
    .bottomRowsPast = 0,
    .bottomMovesBack = 0,
    .edgeSounds = 1,
    .amountByLetter = 0,
    .csrPagesOnFirst = 0,
    .downInvalid = {"", "Invalid command:  DOWN %s"},
    .upInvalid = {"", "Invalid command:  UP %s"},
    .scrollRows = nullptr,
    .page = nullptr,
    .parentGuarded = 1,
    .parentRecursive = {"", "Back up to parent not allowed in recursive list."},
    .parentMultiPath = {"", nullptr},
    .parentSlashKept = 0,
    .parentOpen = nullptr,
    .modeOf = nullptr,
    .selectFromListTop = 0,
    .lcmdEnter = nullptr,
    .sort = nullptr,
    .sortHeader = 1,
    .help = nullptr,
    .say = nullptr,
    .goneHidden = 0,
    .entryGone = nullptr,
    .redraw = nullptr,
};

const FListViewForm& FListViewFormOf() {
    const FListViewForm* f = Edition().flistViewForm;
    return f ? *f : kFListViewShared;
}

int* FListTopIndex(FList* fl) {
    const FListViewForm& f = FListViewFormOf();
    return f.topIndexOf ? f.topIndexOf(fl) : &fl->topIndex;
}

int FListShownIndex(FList* fl, const DirEntry* e) {
    int i = 0;
    // Counts along the shown entries from the first, so each call costs a walk up to e; a null e
    // is never met and gives -1.
    for (DirEntry* x = FListShownNext(fl, nullptr); x; x = FListShownNext(fl, x), ++i)
        if (x == e) return i;
    return -1;
}

int FListEntryLine(FList* fl, const DirEntry* e) {
    const FListViewForm& f = FListViewFormOf();
    return f.lineOf ? f.lineOf(fl, e) : FListShownIndex(fl, e);
}

void FListTopSet(FList* fl, DirEntry* e) {
    const int line = e ? FListEntryLine(fl, e) : 0;
    if (line >= 0) *FListTopIndex(fl) = line;
}

const char* FListModeWord(FList* fl) {
    const FListViewForm& f = FListViewFormOf();
    return OpenModeVerb(f.modeOf ? f.modeOf(fl) : fl->mode[0], "EDIT");
}

void FListViewRedraw(SessionContext* s, FList* fl, int how) {
    const FListViewForm& f = FListViewFormOf();
    if (f.redraw) f.redraw(s, fl, how);
}

void FListFormSay(SessionContext* s, void (*say)(SessionContext* s, const char* id, const char* text), const MsgForm& m,
                  const char* argument) {
    // The form's say is used only for a message with a non-empty id; the shared form's messages
    // have empty ids and so go to MsgShow.
    MsgFormShow(s, say && m.id && m.id[0] ? say : MsgShow, m, argument);
}

void FListViewSay(SessionContext* s, const MsgForm& m, const char* argument) {
    FListFormSay(s, FListViewFormOf().say, m, argument);
}

void FListReplace(SessionContext* s, FList* fl, const char* folder) {
    char dir[VYN_PATH_MAX * 2], type[256];
    // The type belongs to fl, and the folder may point into it as well, so both are copied before
    // FListDestroy ends the record.
    StrCopyField(dir, folder);
    StrCopyField(type, fl->type);
    VarPut(s, "ZFLIST.PATH", dir);
    VarPushValue(s, "ZFLIST.PATH", dir);
    // The File List replaced goes with its task.
    if (FListCurrent(s) == fl) {
        // TaskFreeTop takes whatever task is on top, hence the test that fl is the current list.
        TaskFreeTop(s);
        FListDestroy(s, fl);
    }
    FListStart(s, dir, type);
}
