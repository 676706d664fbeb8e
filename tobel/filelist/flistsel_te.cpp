// Selection, paging and list upkeep of File List panels.
#include "tobel/filelist/flistsel_te.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "core/session.h"
#include "core/vars.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"
#include "filelist/flistcmds.h"
#include "filelist/flistrange.h"
#include "tobel/filelist/flistlcmd_te.h"
#include "tobel/filelist/flistpanel_te.h"
#include "tobel/filelist/flist_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/panel_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

// 1 when (row, column) lies in the list area of the current File List.
static int FListPointInList(SessionContext* s, int row, int column) {
    FListTe* ft = FListTeCurrent();
    TextPanel* p = Te()->panel;
    if (!ft || !p) return 0;
    const int lastCol = p->cols - (VarIsTrue(s, "ZSCROLLBAR.V") ? 3 : 0) - 1;
    return row >= ft->firstListRow && row <= ft->firstListRow + ft->listRowCount - 1 && column >= 2 &&
           column <= lastCol;
}

FListTe* FListOnPanel() { return !strcmp(PanelTopKind(), "filelist") ? FListTeCurrent() : nullptr; }

int FListRowKind(const FListTe* ft, int row) {
    const int i = ft ? row - ft->firstListRow : -1;
    return i >= 0 && i < ft->listRowCount && i < FLISTTE_ROWS ? ft->rowKind[i] : FROW_NONE;
}

void FListEntrySelect(SessionContext* s, DirEntry* e) {
    FListTe* ft = FListTeCurrent();
    if (!ft || !e) return;
    e->selected = 1;
    ft->selectionActive = 1;
}

static DirEntry* RowEntry(FListTe* ft, int row) {
    return FListRowKind(ft, row) == FROW_ENTRY ? ft->rowEntry[row - ft->firstListRow] : nullptr;
}

int FListPanelClick(SessionContext* s, int row, int column, int shift, int ctrl) {
    FListTe* ft = FListOnPanel();
    if (!ft) return 0;
    if (row < ft->firstListRow || row >= ft->firstListRow + ft->listRowCount) return 0;
    DirEntry* e = RowEntry(ft, row);
    if (!e || column <= 3) {
        // The line-command field, or a row without entry: only an active selection goes.
        if (!ft->selectionActive) return 1;
        FListSelectionClear(s);
    } else if (shift) {
        FListEntrySelectRange(s, e);
    } else {
        if (!ctrl) FListSelectionClear(s);
        FListEntrySelect(s, e);
    }
    // Typed line commands are kept through the rebuild.
    FListLcmdParse(s, ft);
    FListPanelBuild(s, ft);
    return 1;
}

int FListPanelDoubleClick(SessionContext* s, int row, int column) {
    FListTe* ft = FListOnPanel();
    if (!ft || !FListPointInList(s, row, column) || column <= 3) return 0;
    DirEntry* e = RowEntry(ft, row);
    if (!e) return 1;
    FListSelectionClear(s);
    FListEntrySelect(s, e);
    StrCopyField(ft->selectionCommand, "S");
    FListPanelInput(s);
    return 1;
}

void FListSelectionClear(SessionContext* s) {
    FListTe* ft = FListTeCurrent();
    if (!ft || !ft->fl->dirList) return;
    FListSelectClear(ft->fl);
    ft->selectionActive = 0;
}

// A Shift+click runs from the nearest file selected, before the one clicked first; with none,
// nothing more is selected.
static const FListRangeForm kRangeTobel = {.nearestFile = 1, .targetAlone = 0};

void FListEntrySelectRange(SessionContext* s, DirEntry* e) {
    FListTe* ft = FListTeCurrent();
    if (!ft || !e) return;
    if (!ft->selectionActive) {
        FListEntrySelect(s, e);
        return;
    }
    if (e->isDir) {
        FListSelectionClear(s);
        FListEntrySelect(s, e);
        MsgShowTe(s, "FLIST09", "Only allowed to select one directory.");
        return;
    }
    FListSelectRange(ft->fl, e, kRangeTobel);
}

// The view moved by a number of lines, kept between the top and the Bottom marker's line; the line
// commands typed so far are kept through the rebuild.
static void ScrollBy(SessionContext* s, int lines) {
    FListTe* ft = FListTeCurrent();
    if (!ft) return;
    ft->topIndex = std::min(std::max(ft->topIndex + lines, 0), std::max(ft->lastLine, ft->topIndex));
    FListLcmdParse(s, ft);
    FListPanelBuild(s, ft);
}

void FListPageTe(SessionContext* s, int down) {
    const int rows = FListTeCurrent() ? FListTeCurrent()->listRowCount : 0;
    ScrollBy(s, down ? rows : -rows);
}

void FListScrollTe(SessionContext* s, int n, int down) { ScrollBy(s, down ? std::max(n, 1) : -std::max(n, 1)); }

void FListQuickDirTe(SessionContext* s, char* out, size_t size) {
    PanelStackEntry* top = PanelStackTop();
    FListQuickDirOf(s, top && !strcmp(top->kind, "task"), FListPathTe(FListTeCurrent()), out, size);
}
