// The File List as a task: what the task list needs when it hides, shows or rebuilds one.
#include "filelist/flisttask.h"

#include "core/calls.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "filelist/flistlayout.h"

void FListTitleText(SessionContext* s) {
    // The caption names the File List shown: a list that comes back after another one ended is
    // not titled after the last path asked for.
    FList* fl = FListCurrent(s);
    if (fl ? !fl->path[0] : VarIsTrue(s, "ZMULTILIST")) CallMainTitleUpdate(s, "...Multipath...");
    else CallMainTitleUpdate(s, fl ? fl->path : VarGet(s, "ZFLIST.PATH"));
}

void FListScrollSync(SessionContext* s) {
    FList* fl = FListCurrent(s);
    if (!fl) return;
    FListRowsRefresh(s, fl, 1);
    FListVScrollSync(s);
    FListStatusLine(s, fl);
}

void FListFrameHide(FList* fl) { UiFListPaneShow(fl, 0); }

void FListFramePlace(FList* fl) {
    UiFListPaneShow(fl, 1);
    if (g_session && fl == FListCurrent(g_session)) FListStatusLine(g_session, fl);
}

int FListBuiltForSize(FList* fl, int width, int height) {
    if (fl->mainWidth == width && fl->mainHeight == height) return 1;
    // Built for another window size: the same File List is laid out again for this one, so that it
    // keeps its own path, masks and pending line commands.
    SessionContext* s = g_session;
    if (!s || fl != FListCurrent(s)) return 1;
    FListFrameGeometry(s, fl);
    FListNameWidthSet(s, fl);
    FListLayoutCompute(s);
    FListCounts(fl);
    FListWindowsLayout(s);
    FListRowsRefresh(s, fl, 1);
    return 1;
}

void FListProfileSync(SessionContext* s, FList* fl) {
    const char* prof = VarGet(s, "ZFLIST.PROF");
    if (strcmp(prof, fl->prof) != 0) StrCopyField(fl->prof, prof);
}

int FListRefreshDue(FList* fl) { return fl->refreshNeeded && fl->level == 0 && !fl->locked; }

const char* FListPath(FList* fl) { return fl ? fl->path : ""; }

int FListNumber(FList* fl) { return fl ? fl->number : 0; }

