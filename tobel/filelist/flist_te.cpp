// A File List on the text panel: its record beside the shared one, start and end, counts, title,
// and this edition's form of the sort.
#include "tobel/filelist/flist_te.h"

#include <windows.h>

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/calls.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "filelist/dirlist.h"
#include "filelist/dirsort.h"
#include "filelist/flist.h"
#include "filelist/flistcmds.h"
#include "filelist/flistbar.h"
#include "filelist/flistlayout.h"
#include "tobel/filelist/flistpanel_te.h"
#include "tobel/core/calls_te.h"
#include "tobel/core/chrome_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/panel_te.h"
#include "tobel/core/sessionsvc_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

static DList s_lists;  // FListTe, head = newest

static FListTe* TeOf(DListNode* n) { return reinterpret_cast<FListTe*>(n); }

FListTe* FListTeOf(FList* fl) {
    for (DListNode* n = s_lists.head; n; n = n->next)
        if (TeOf(n)->fl == fl) return TeOf(n);
    return nullptr;
}

FListTe* FListTeCurrent() { return s_lists.head ? TeOf(s_lists.head) : nullptr; }

// The task of a File List (only a File List's task names one), or null.
static TaskNode* TaskOfList(SessionContext* s, const FList* fl) {
    for (DListNode* n = s ? s->taskList.head : nullptr; n; n = n->next)
        if (reinterpret_cast<TaskNode*>(n)->flist == fl) return reinterpret_cast<TaskNode*>(n);
    return nullptr;
}

void FListTeMakeCurrent(SessionContext* s, FListTe* ft) {
    if (!ft) return;
    if (s_lists.head != &ft->link) {
        DListRemove(&s_lists, &ft->link);
        DListPush(&s_lists, &ft->link);
    }
    TaskNode* t = TaskOfList(s, ft->fl);
    if (t && t != TaskTop(s)) TaskMakeTop(s, t);
}

static void RecordFree(FListTe* ft) {
    DListRemove(&s_lists, &ft->link);
    MemFree(ft);
}

void FListTeStateReset() {
    while (s_lists.head) RecordFree(TeOf(s_lists.head));
}

const char* FListPathTe(FListTe* ft) { return FListFirstPath(ft ? ft->fl : nullptr); }

// ---------------------------------------------------------------------------------------------
// Counts, title, sort

void FListCountsTe(FListTe* ft) {
    FListCounts(ft->fl);
    const int shown = ft->fl->shownDirs + ft->fl->shownFiles;
    ft->lastLine = shown > 0 ? shown + 1 : 0;
}

void FListTitleTextTe(SessionContext* s, FListTe* ft) {
    if (!ft || !ft->fl) return;
    const bool multi = ft->fl->paths.head && ft->fl->paths.head->next;
    CallMainTitleUpdate(s, multi ? "... Multiple Paths ..." : FListPathTe(ft));
}

const DirSortForm kDirSortTobel = {
    .titled = 0,
    .nothingRefused = 1,
    .invalid = {"", "File List, invalid SORT parameter '%s'"},
    .oneField = {"DIRLIST25", "File List, SORT, only allowed to sort one field."},
    .oneFieldAfterWords = 1,
    .directionWords = "A ASCENDING D DESCENDING",
    .directionLetter = 1,
    .directionToggles = 1,
    .fieldVar = "ZFLIST.LASTSORT.FIELD",
    .fieldCapitalised = 1,
    .directionVar = "ZFLIST.LASTSORT.DIRECTION",
    .extRuns = 1,
    .say = MsgShowTe,
};

int DirListSortTe(SessionContext* s, DirList* list, const char* operand) {
    return DirListSortIn(s, list, operand, kDirSortTobel);
}

void FListResortLast(SessionContext* s, FListTe* ft) {
    if (ft && ft->fl && ft->fl->dirList) DirListSortLast(s, ft->fl->dirList, kDirSortTobel);
}

// ---------------------------------------------------------------------------------------------
// Start, launch, destroy

void FListLaunchTe(SessionContext* s) {
    if (UserDialogBlocks(s, "Not allowed to launch a File List")) return;
    FListLaunchIn(s, {"ZFLISTPXBPATH", "ZFLISTPXBEXT", 1, FListStartTe});
}

// No folder to list: the drives are offered.
static void DrivesOffered(SessionContext* s) { CallDialogLaunchTe(s, "DRIVELIST"); }

// How this edition starts a File List: refused while memory has run out, a missing folder falling
// back to its drive's root, the folder and type kept for the panel fields.
static const FListStartForm kFListStartTobel = {
    .outOfRam = {"", "Unable to start File List due to  'Out of RAM'  condition."},
    .toDriveRoot = 1,
    .noFolder = DrivesOffered,
    .pathKept = 1,
    .recursCoerced = {"FLIST05", "Recurs = ON, field 'DirMask' coerced to '*'."},
    .say = MsgShowTe,
};

void FListStartTe(SessionContext* s, const char* path, const char* mask) {
    const bool multi = path && strcmp(path, "ZMULTILIST") == 0;
    // The shared start makes the record, its task and its directory list, and asks the edition
    // for its windows: here the panel (FListTeAttach). It reports its own failures and then
    // leaves no File List on top.
    FList* before = FListCurrent(s);
    FListStartIn(s, path ? path : "", mask && *mask ? mask : "*.*", kFListStartTobel);
    FList* fl = FListCurrent(s);
    if (!fl || fl == before) {
        PanelReshow(s);
        return;
    }
    if (!FListTeOf(fl) && FListTeAttach(s, fl) != 0) {
        FListClose(s);
        PanelReshow(s);
        return;
    }
    FListStartKept(s, fl, multi);
    // The shared start names the task after ZFLIST.PATH; the title is the list's own.
    FListTitleTextTe(s, FListTeOf(fl));
}

void FListReplaceTe(SessionContext* s, FList* fl, const char* folder) {
    char mask[256], path[VYN_PATH_MAX];
    StrCopyField(mask, fl->type);
    StrCopyField(path, folder);
    TaskFreeTopTe(s);
    FListDestroyTe(s, FListTeOf(fl));
    FListStartTe(s, path, mask);
}

int FListTeAttach(SessionContext* s, FList* fl) {
    FListTe* ft = MemNew<FListTe>();
    ft->fl = fl;
    DListPush(&s_lists, &ft->link);
    StrCopyField(ft->dateFormat, VarGet(s, "ZDATEFORMAT"));
    const char* mode = VarGet(s, "ZFLIST.MODE");
    ft->modeChar = mode[0] == 'E' || mode[0] == 'V' ? mode[0] : 'B';
    // The shared reader asks the file system, whose wildcard rules differ on short names.
    DirListMaskFilter(fl->dirList, fl->type);
    FListResortLast(s, ft);
    TextPanel* panel = Te()->panel;
    ft->nameLimit = FListNameLimitTe(s, panel);
    FListLayoutComputeTe(s, ft);
    FListCountsTe(ft);
    if (FListPanelBuild(s, ft) != 0) {
        RecordFree(ft);
        return -1;
    }
    PanelStackPush(s, "filelist", "FLIST");
    PanelStackTop()->flist = fl;
    if (panel) {
        DLMPanelInvalidate(panel);
        PcmdFieldFocus(panel);
    }
    ScrollBtnLabelUpdate(s);
    FListTitleTextTe(s, ft);
    return 0;
}

void FListTeDetach(SessionContext* s, FList* fl) {
    if (FListTe* ft = FListTeOf(fl)) RecordFree(ft);
    // Panel entries of the record no longer refer to it; the command that ended the File List
    // (END, CANCEL) takes its entry off the stack and shows what was before.
    for (DListNode* n = Te()->panelStack.head; n; n = n->next) {
        PanelStackEntry* e = reinterpret_cast<PanelStackEntry*>(n);
        if (e->flist == fl) e->flist = nullptr;
    }
    (void)s;
}

void FListTeRepaint(SessionContext* s, FList* fl) {
    FListTe* ft = FListTeOf(fl);
    if (!ft || ft != FListTeCurrent()) return;
    FListLayoutComputeTe(s, ft);
    FListCountsTe(ft);
    FListPanelBuild(s, ft);
}

void FListDestroyTe(SessionContext* s, FListTe* ft) {
    if (!ft) return;
    FList* fl = ft->fl;
    if (!fl) return RecordFree(ft);
    FListTeDetach(s, fl);
    if (TaskNode* t = TaskOfList(s, fl)) {
        if (&t->link == s->taskList.head) TaskFreeTop(s);
        else {
            DListRemove(&s->taskList, &t->link);
            MemFree(t);
        }
    }
    FListDestroy(s, fl);
}
