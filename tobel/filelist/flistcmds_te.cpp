// The File List primary commands of TobelEdition: its table, its own commands, and the form in
// which the shared File List commands show its panel.
#include "tobel/filelist/flistcmds_te.h"

#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/msg.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/vars.h"
#include "filelist/flist.h"
#include "filelist/flistlcmd.h"
#include "filelist/flistpcmdswitch.h"
#include "filelist/flistview.h"
#include "tobel/filelist/flistlcmd_te.h"
#include "tobel/filelist/flistpanel_te.h"
#include "tobel/filelist/flistsel_te.h"
#include "tobel/filelist/flist_te.h"
#include "tobel/core/calls_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/panel_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

const PcmdTableEntry FListCmdTableTe[] = {
    {"ALLLOWER", FLTE_ALLLOWER, 1},     {"ALLUPPER", FLTE_ALLUPPER, 1},       {"ANYWHERE", FLTE_ANYWHERE, 1},
    {"ATTRIBUTES", FLTE_ATTRIBUTES, 1}, {"BOTTOM", FLTE_BOTTOM, 1},           {"BOUNDS", FLTE_BOUNDS, 1},
    {"CHANGE", FLTE_CHANGE, 0},         {"CONFIRM", FLTE_CONFIRM, 1},         {"DOWN", FLTE_DOWN, 1},
    {"EXCLUDE", FLTE_EXCLUDE, 1},       {"EXTYPE", FLTE_EXTYPE, 1},           {"FIND", FLTE_FIND, 1},
    {"FOREACH", FLTE_FOREACH, 1},       {"HELP", FLTE_HELP, 0},               {"IMACRO", FLTE_IMACRO, 1},
    {"LEFT", FLTE_LEFT, 1},             {"LISTTOFILE", FLTE_LISTTOFILE, 1},   {"LOCATE", FLTE_LOCATE, 1},
    {"MAKEDIR", FLTE_MAKEDIR, 1},       {"MAXRECLEN", FLTE_MAXRECLEN, 1},     {"PARENT", FLTE_PARENT, 1},
    {"PRINT", FLTE_PRINT, 1},           {"PROFILE", FLTE_PROFILE, 1},         {"RECURSTOGGLE", FLTE_RECURSTOGGLE, 0},
    {"REFRESH", FLTE_REFRESH, 1},       {"RENANYWHERE", FLTE_RENANYWHERE, 1}, {"RENEXT", FLTE_RENEXT, 1},
    {"RENPREFIX", FLTE_RENPREFIX, 1},   {"RENSUFFIX", FLTE_RENSUFFIX, 1},     {"RESET", FLTE_RESET, 1},
    {"RIGHT", FLTE_RIGHT, 1},           {"SAVEPROJ", FLTE_SAVEPROJ, 0},       {"SEARCH", FLTE_FIND, 0},
    {"SELECT", FLTE_SELECT, 1},         {"SETEOR", FLTE_SETEOR, 1},           {"SORT", FLTE_SORT, 1},
    {"TOP", FLTE_TOP, 1},               {"UP", FLTE_UP, 1},                   {"XMACRO", FLTE_XMACRO, 1},
    {"", 0, 0},
};

// ---------------------------------------------------------------------------------------------
// This edition's view of a File List

static int* TopIndexTe(FList* fl) {
    static int none;
    FListTe* ft = FListTeOf(fl);
    return ft ? &ft->topIndex : &none;
}

// The Top marker is line 0, so an entry's line is its index among those shown, plus one.
static int LineTe(FList* fl, const DirEntry* e) { return FListShownIndex(fl, e) + 1; }

// The list area's rows, the Bottom marker's line as the last top, and the caret's row in the list
// area (row 1 of the panel without one).
static void PageTe(SessionContext*, FList* fl, FListPageView* v) {
    FListTe* ft = FListTeOf(fl);
    if (!ft) return;
    TextPanel* p = Te()->panel;
    v->last = ft->lastLine;
    v->rows = ft->listRowCount;
    v->cursorRow = (p ? p->caretRow : 1) - ft->firstListRow + 1;
}

// The list shown from its top, the line command typed into the entry's field and the panel's
// Enter action run; an entry without a field on the panel gets it as its pending command.
static void LcmdEnterTe(SessionContext* s, FList* fl, DirEntry* e, const char* lcmd) {
    FListTe* ft = FListTeOf(fl);
    if (!ft) return;
    ft->topIndex = 0;
    FListPanelBuild(s, ft);
    const int line = FListEntryLine(fl, e);
    TextPanel* p = Te()->panel;
    char name[32];
    snprintf(name, sizeof name, "FLISTLCMD.%d", line);
    PanelObj* o = p && line > 0 ? DLMObjFind(p, name) : nullptr;
    if (o) {
        DLMCaretSet(p, ft->firstListRow + line, 2);
        DLMObjSetText(o, lcmd);
    } else {
        FListPendingTake(e, lcmd, FListModeLetterTe(fl));
    }
    FListLcmdPass(s, ft);
}

// The row table does not outlive the entries it points to.
static void EntryGoneTe(FList* fl, DirEntry* e) {
    FListTe* ft = FListTeOf(fl);
    for (int i = 0; ft && i < FLISTTE_ROWS; ++i)
        if (ft->rowEntry[i] == e) ft->rowEntry[i] = nullptr, ft->rowKind[i] = FROW_NONE;
}

static void HelpTe(SessionContext* s) { CallDialogRunTe(s, "HelpFlist"); }

static void RedrawTe(SessionContext* s, FList* fl, int how) {
    FListTe* ft = FListTeOf(fl);
    if (!ft) return;
    TextPanel* p = Te()->panel;
    switch (how) {
    case FLV_MOVED:
        FListLcmdParse(s, ft);
        FListPanelBuild(s, ft);
        return;
    case FLV_RESORTED:
        FListLayoutComputeTe(s, ft);
        FListPanelBuild(s, ft);
        FListTitleTextTe(s, ft);
        return;
    case FLV_CHANGED: FListTeRepaint(s, fl); return;
    case FLV_CSR:
        if (p) PcmdFieldFocus(p);
        return;
    case FLV_LEAVING:
        if (p) MsgRowSet(p, "");
        return;
    case FLV_REMOVED:
        FListResortLast(s, ft);
        FListLayoutComputeTe(s, ft);
        FListCountsTe(ft);
        // Only the File List on top owns the panel; the others are drawn when they come back.
        if (ft == FListTeCurrent()) {
            FListPanelBuild(s, ft);
            FListTitleTextTe(s, ft);
        }
        return;
    default: assert(!"a File List redraw of no known kind"); return;
    }
}

const FListViewForm kFListViewTobel = {
    .topIndexOf = TopIndexTe,
    .lineOf = LineTe,
    .pageOf = PageTe,
    .multiColumn = 0,
    .bottomRowsPast = 1,
    .bottomMovesBack = 1,
    .edgeSounds = 0,
    .amountByLetter = 1,
    .csrPagesOnFirst = 1,
    .downInvalid = {"PCMDFLIST20", "DOWN, invalid parameter '%s'."},
    .upInvalid = {"PCMDFLIST260", "UP, invalid parameter '%s'."},
    .scrollRows = FListScrollTe,
    .page = FListPageTe,
    .parentGuarded = 0,
    .parentRecursive = {"", nullptr},
    .parentMultiPath = {"", "BACK button has no meaning when File List has multiple paths."},
    .parentSlashKept = 1,
    .parentOpen = FListReplaceTe,
    .modeOf = FListModeLetterTe,
    .selectFromListTop = 1,
    .lcmdEnter = LcmdEnterTe,
    .sort = DirListSortTe,
    .sortHeader = 0,
    .help = HelpTe,
    .say = MsgShowTe,
    .goneHidden = 1,
    .entryGone = EntryGoneTe,
    .redraw = RedrawTe,
};

// ---------------------------------------------------------------------------------------------
// The commands

void FListRelaunchTe(SessionContext* s, FListTe* ft) {
    // The list comes again from the panel fields: this folder and mask.
    VarPut(s, "ZFLISTPXBPATH", FListPathTe(ft));
    VarPut(s, "ZFLISTPXBEXT", ft->fl->type);
    FListDestroyTe(s, ft);
    TaskFreeTopTe(s);
    FListLaunchTe(s);
}

void FListPcmdSwitchTe(SessionContext* s, const char* operand, uint32_t code) {
    if (code < FLTE_FIRST || code > FLTE_LAST) return;
    if (!operand) operand = "";
    if (code == FLTE_BOUNDS) {
        // The default find bounds of File Lists, written to the Flist option group.
        VarPut(s, "ZFLIST.OPTION.BOUNDS", operand);
        OptFlistWrite(s);
        return;
    }
    FListTe* ft = FListTeCurrent();
    if (!ft) return;
    switch (code) {
    // The file profile the File List opens its files with, for this session.
    case FLTE_PROFILE: VarPut(s, "ZFLIST.PROF", operand); return;
    case FLTE_RECURSTOGGLE: FListRelaunchTe(s, ft); return;
    default:
        // Every other word is KalverEdition's too: the one shared command of the word, which shows
        // the panel through this edition's view form.
        FListPcmdSwitch(s, operand, PcmdCodeOf(FListCmdTable, PcmdWordOf(FListCmdTableTe, code)));
        return;
    }
}
