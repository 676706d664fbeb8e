// The File List primary commands of TobelEdition.
#include "tobel/flistcmds_te.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/calls.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/vars.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"
#include "filelist/flistcmds.h"
#include "filelist/flistlayout.h"
#include "filelist/flistpcmdswitch.h"
#include "tobel/dlgengine_te.h"
#include "tobel/dlglaunch_te.h"
#include "tobel/flistlcmd_te.h"
#include "tobel/flistpanel_te.h"
#include "tobel/flistsel_te.h"
#include "tobel/flistte.h"
#include "tobel/keys.h"
#include "tobel/msgte.h"
#include "tobel/panel.h"
#include "tobel/stack.h"
#include "tobel/tobel.h"

// Carries out the primary commands of a File List. FListPcmdSwitchTe takes the code this table
// gives a word and stores an option, runs a handler below, or passes the word on to the shared
// command switch. The handlers work on the current FListTe: scrolling moves its topIndex and
// rebuilds the panel, while PARENT and a relaunch destroy the list and start another, after which
// the old pointer must not be used. SEARCH carries the code of FIND, and the empty word ends the
// table.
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

// The build fills each line-command field from its entry's pending text, so the parse has to come
// first; otherwise commands typed since the last build would be lost.
static void ParseAndBuild(SessionContext* s, FListTe* ft) {
    FListLcmdParse(s, ft);
    FListPanelBuild(s, ft);
}

static void Top(SessionContext* s, FListTe* ft) {
    ft->topIndex = 0;
    ParseAndBuild(s, ft);
}

static void Bottom(SessionContext* s, FListTe* ft) {
    const int lines = ft->lastLine + 1;  // with the markers
    // A list with fewer lines than the area has rows keeps its present top and is not rebuilt.
    if (lines < ft->listRowCount) return;
    ft->topIndex = lines - ft->listRowCount + 1;
    ParseAndBuild(s, ft);
}

// DOWN and UP with an operand or the scroll amount.
static void Scroll(SessionContext* s, FListTe* ft, const char* operand, bool down) {
    char amount[64];
    StrCopyField(amount, operand && *operand ? operand : VarGet(s, "ZFLIST.OPTION.VSCROLL"));
    // The upper-case copy is for the comparison alone; the messages below show the amount as it
    // was entered.
    char upper[64];
    StrCopyField(upper, amount);
    StrUpper(upper);
    const int rows = ft->listRowCount;
    TextPanel* p = Te()->panel;
    const int caret = p ? p->caretRow : 1;
    auto by = [&](int n) { down ? FListScrollDownTe(s, n) : FListScrollUpTe(s, n); };
    // The first character alone decides, so P and PAGE act alike, and 5X scrolls by 5 because atoi
    // stops at the X. An empty amount ends in the default branch and is reported.
    switch (upper[0]) {
    case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8': case '9':
        by(atoi(upper));
        return;
    case 'C':
        // Downward, the caret's line becomes the first list row: with that row at 6 and the caret
        // on 10, the view moves 4 lines. On the first row the distance would be 0, so a page is
        // scrolled instead. Upward, the caret's line becomes the last list row: with 20 rows, 6 -
        // 1 + 20 - 10 = 15 lines bring it from row 10 to row 25. A caret above the list scrolls a
        // page either way.
        if (down && caret > ft->firstListRow) {
            by(caret - ft->firstListRow);
            if (p) PcmdFieldFocus(p);
        } else if (!down && caret >= ft->firstListRow) {
            by(ft->firstListRow - 1 + rows - caret);
            if (p) PcmdFieldFocus(p);
        } else {
            down ? FListPageDownTe(s) : FListPageUpTe(s);
        }
        return;
    // One line of the old view stays in sight: 20 rows move by 19.
    case 'D': by(rows - 1); return;
    case 'H': by(rows / 2); return;
    case 'M': down ? Bottom(s, ft) : Top(s, ft); return;
    case 'P': down ? FListPageDownTe(s) : FListPageUpTe(s); return;
    default:
        if (down) MsgShowTeF(s, "PCMDFLIST20", "DOWN, invalid parameter '%s'.", amount);
        else MsgShowTeF(s, "PCMDFLIST260", "UP, invalid parameter '%s'.", amount);
        return;
    }
}

static void Parent(SessionContext* s, FListTe* ft) {
    if (Te()->panel) MsgRowSet(Te()->panel, "");
    // With a second path there is no single folder to go up from, so the list stays as it is.
    if (ft->fl->paths.head && ft->fl->paths.head->next) {
        MsgShow(s, "", "BACK button has no meaning when File List has multiple paths.");
        return;
    }
    char parent[VYN_PATH_MAX] = "";
    FListParentPath(s, FListPathTe(ft), parent);
    // The buffer starts out empty, so when no parent is written the current list stays open.
    if (!parent[0]) return;
    // Copied while the list still exists, because the new list needs the mask after the old one is
    // destroyed.
    char mask[256];
    StrCopyField(mask, ft->fl->type);
    TaskFreeTopTe(s);
    FListDestroyTe(s, ft);
    FListStartTe(s, parent, mask);
}

void FListRelaunchTe(SessionContext* s, FListTe* ft) {
    // The list comes again from the panel fields: this folder and mask.
    VarPut(s, "ZFLISTPXBPATH", FListPathTe(ft));
    VarPut(s, "ZFLISTPXBEXT", ft->fl->type);
    // Both variables are set before this point because their values are read from the list.
    FListDestroyTe(s, ft);
    TaskFreeTopTe(s);
    FListLaunchTe(s);
}

static void Select(SessionContext* s, FListTe* ft, const char* operand) {
    if (operand && *operand) {
        const char* verb = ft->modeChar == 'E' ? "EDIT" : ft->modeChar == 'V' ? "VIEW" : "BROWSE";
        char command[1100];
        snprintf(command, sizeof command, "%s %s", verb, operand);
        CallPcmdExecute(s, command);
        return;
    }
    // Null asks for the first shown entry; a list that shows none ends here.
    DirEntry* first = FListShownNext(ft->fl, nullptr);
    if (!first) return;
    // Shown on the first list row after the Top marker, "S" typed beside it and entered.
    ft->topIndex = 0;
    FListPanelBuild(s, ft);
    TextPanel* p = Te()->panel;
    // Fields are numbered by list row from 0. Row 0 holds the Top marker, which gets no field, so
    // the first entry has number 1. A list area of fewer than two rows has no such field.
    PanelObj* o = p ? DLMObjFind(p, "FLISTLCMD.1") : nullptr;
    if (o) {
        DLMCaretSet(p, ft->firstListRow + 1, 2);
        DLMObjSetText(o, "S");
    } else {
        StrCopyField(first->pending, "S");
        // Replaces the one letter and leaves the string's end in place; a zero mode letter counts
        // as B.
        first->pending[0] = ft->modeChar ? ft->modeChar : 'B';
    }
    FListLcmdPass(s, ft);
}

void FListPcmdSwitchTe(SessionContext* s, const char* operand, uint32_t code) {
    if (code < FLTE_ALLLOWER || code > FLTE_XMACRO) return;
    if (!operand) operand = "";
    // Handled before the list lookup, so the bounds can be set and saved with no File List open.
    if (code == FLTE_BOUNDS) {
        VarPut(s, "ZFLIST.OPTION.BOUNDS", operand);
        OptFlistWrite(s);
        return;
    }
    FListTe* ft = FListTeCurrent();
    if (!ft) return;
    switch (code) {
    case FLTE_ATTRIBUTES: FListAttributes(s); return;
    case FLTE_IMACRO: VarPut(s, "ZFLIST.OPTION.IMACRO", operand); return;
    case FLTE_XMACRO: VarPut(s, "ZFLIST.OPTION.XMACRO", operand); return;
    case FLTE_PROFILE: VarPut(s, "ZFLIST.PROF", operand); return;
    case FLTE_HELP:
        if (!*operand) DialogRunTe(s, "HelpFlist");
        else CallHelpCmd(s, operand);
        return;
    case FLTE_SAVEPROJ: return;
    case FLTE_TOP: Top(s, ft); return;
    case FLTE_BOTTOM: Bottom(s, ft); return;
    case FLTE_DOWN: Scroll(s, ft, operand, true); return;
    case FLTE_UP: Scroll(s, ft, operand, false); return;
    case FLTE_PARENT: Parent(s, ft); return;
    // ZFLIST.RECURS is not changed here; the panel's checkbox is tied to that variable, and this
    // command only lists again.
    case FLTE_RECURSTOGGLE: FListRelaunchTe(s, ft); return;
    case FLTE_SELECT: Select(s, ft, operand); return;
    case FLTE_SORT:
        if (FListPcmdGuard(s, ft->fl, "SORT")) return;
        if (DirListSortTe(s, ft->fl->dirList, operand) == 0) ft->topIndex = 0;
        // The build cuts and pads each row by these widths, so they are computed before it. Both
        // steps run even when the sort fails; only the return to the top depends on its success.
        FListLayoutComputeTe(s, ft);
        FListPanelBuild(s, ft);
        FListTitleTextTe(s, ft);
        return;
    default: {
        // A command KalverEdition's table has too, with no panel steps of this edition's: the shared
        // command of the row's word, and the list shown again.
        const uint32_t shared = PcmdCodeOf(FListCmdTable, PcmdWordOf(FListCmdTableTe, code));
        if (!shared) return;
        FListPcmdSwitch(s, operand, shared);
        // The shared command may have replaced or closed the list, so ft is compared with the
        // current one before it is used again.
        if (FListTeCurrent() == ft) FListTeRepaint(s, ft->fl);
        return;
    }
    }
}
