// The colour scheme dialogs: the shared steps handed this edition's scheme files and its way of
// painting the panel anew, and the COLORS dialog's pairs (tobel/core/clrscheme_te.h).
#include "tobel/dialogs/clrdlg_te.h"

#include <windows.h>

#include "core/clrscheme.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/clrdlg.h"
#include "dialogs/clrschemelist.h"
#include "dialogs/colorpairs.h"
#include "dialogs/listwalk.h"
#include "shell/taskactivate.h"
#include "tobel/core/chrome_te.h"
#include "tobel/core/clrscheme_te.h"
#include "tobel/core/colours_te.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/core/panel_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

namespace {

// The elements in the order of the COLORS dialog's variables, and in the order its ENTER checks
// and stores them.
const int kOpenOrder[ELEM_COUNT] = {8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                    22, 23, 24, 25, 26, 27, 0,  1,  2,  3,  4,  5,  6,  7};
const int kCommitOrder[ELEM_COUNT] = {8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                      22, 23, 24, 25, 27, 26, 0,  1,  2,  3,  4,  5,  6,  7};

// What follows a change of the scheme's colours (its pairs or its palette): the whole panel,
// the edit area too, is painted in them anew.
void SchemeColoursTaken(SessionContext* s) {
    if (TextPanel* p = Te()->panel) DLMPanelInvalidate(p);
}

// A new text panel sized to the main window, its chrome rows built, so that every panel object is
// made again in the scheme's colours.
void PanelRebuild(SessionContext* s) {
    RECT rc;
    if (s->mainWindow && GetClientRect(s->mainWindow, &rc)) {
        MainWndPanelRebuild(s, rc.right - rc.left, rc.bottom - rc.top, 1);
        return;
    }
    // No window yet: a panel of the same size.
    TextPanel* old = Te()->panel;
    if (!old) return;
    const int rows = old->rowCount, cols = old->cols;
    DLMPanelFree(old);
    TextPanel* p = DLMPanelNew(s, rows, cols);
    Te()->panel = p;
    DLMChromeRedraw(p);
}

// The middle word of an element's COLORS variables.
const char* ColorsWord(int element) { return SchemeElementNamesOf(element).dialogWord; }

const ColorPairsForm kColorsForm = {"Colors", ColorsWord, kOpenOrder, kCommitOrder};

const SchemeScreenForm kSchemeScreenTe = {&kDialectTe, &kSchemeFormTe, SchemeColoursTaken, PanelRebuild, SessionExit};

}  // namespace

void DlgNewSchemeCommit(SessionContext* s) { SchemeNewAnswer(s, kSchemeScreenTe); }

void DlgColorListOpen(SessionContext* s) {
    SchemeListFill(s);
    DialogRunTe(s, "ColorList");
}

void DlgColorListCommit(SessionContext* s) {
    static const ListVerb kVerbs[] = {
        {'C', SchemeVerbCopy},   {'D', SchemeVerbDelete}, {'E', SchemeVerbEdit},
        {'R', SchemeVerbRename}, {'S', SchemeVerbSelect}, {},
    };
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "COLORLIST", .verbs = kVerbs,
        .none = {"DLGCLRLIST40", kLcmdMissing}, .unknown = {"DLGCLRLIST35", kLcmdNotSupported},
        .unknownStep = LIST_STOP, .marker = {"DLGCLRLIST15", "Not allowed to select PATH marker."},
        .stopWay = DLG_AGAIN_REOPEN, .againWay = DLG_AGAIN_REOPEN, .context = &kSchemeScreenTe};
    ListWalk(s, DialogAnswerTe(s, "ColorList.List"), kForm);
}

void DlgClrPaletteOpen(SessionContext* s) { SchemePaletteAnswer(s, kSchemeScreenTe); }

void DlgColorsOpen(SessionContext* s) {
    VarPut(s, "Colors.Scheme", VarGet(s, "ZCOLORSCHEME"));
    ColorPairsFieldsPut(s, SchemeElementSet(), kColorsForm);
    DialogRunTe(s, "colors");
}

void DlgColorsCommit(SessionContext* s) {
    ColorPairsFieldsStore(s, SchemeElementSet(), kColorsForm);
    SchemeColoursTaken(s);
    ColorSchemeWrite(s, kSchemeFormTe);
    if (TextPanel* p = Te()->panel) DLMChromeRedraw(p);
    DialogShowAgain(s, kDialectTe, DLG_AGAIN_REOPEN, "COLORS");
}
