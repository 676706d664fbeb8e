// TobelEdition's edition record and its own session part.
#include "tobel/edition_tobel.h"

#include <cstring>

#include "core/memory.h"
#include "core/options.h"

#include "tobel/colours.h"
#include "tobel/dialogdef_te.h"
#include "tobel/dlgfileprof_te.h"
#include "tobel/edforms_te.h"
#include "tobel/optgroups_te.h"
#include "tobel/options_te.h"
#include "tobel/panel.h"
#include "tobel/stack.h"
#include "tobel/tobel.h"

// The Editor option rows only this edition keeps: the sticky edits (its Display, Misc and Flist
// rows are with its option reading, tobel/options_te.h).
static const OptKeyword kEditorRows[] = {{"StickyEdits", "ZEDIT.STICKY.EDITS", "FALSE", "TRUE|FALSE"}};

// The values are positional, so their order must match EditionRecord's fields. The 1 after
// kEditorRows is its row count: a second row there needs a 2 here.
static const EditionRecord kTobel = {
    "VYNTEZELLRW", "Tobel", "TobelEdition", "Tobel", "Tobel Edition", "\\VYNTE\\V70\\Tobel\\System\\",
    "Unable to write option file '%s'", "DISPLAY|PRINT", "FONTSET15", "FONTSET14", kMiscRowsTe, kMiscRowCountTe,
    kEditorRows, 1, DatalineCmdTe, TagfindLaunchTe,
    "ZDECMODE", kDisplayRowsTe, kDisplayRowCountTe, kFlistRowsTe, kFlistRowCountTe, FileProfRulerPropertyAdd,
};

const EditionRecord* TobelEditionRecord() { return &kTobel; }

static TobelSession g_te;

TobelSession* Te() { return &g_te; }

int TeLineHeight() { return g_te.charHeight + g_te.rowGap; }

// Skips null slots and leaves the freed pointers in place; TeReset's memset is what clears them.
static void BuffersFree(char** b, int n) {
    for (int i = 0; i < n; i++)
        if (b[i]) MemFree(b[i]);
}

// Overwrites the slots without freeing what they hold, so it belongs on a fresh session or after
// TeReset, which leaves them all null.
void TeSessionInit() {
    for (char*& b : g_te.pathHistory) b = static_cast<char*>(MemAlloc(256));
    for (char*& b : g_te.typeHistory) b = static_cast<char*>(MemAlloc(256));
    for (char*& b : g_te.favorites) b = static_cast<char*>(MemAlloc(256));
}

// Everything g_te owns is released before the memset, which wipes the pointers to it.
void TeReset(SessionContext* s) {
    DialogDefFreeTe(s, g_te.dialog);
    if (g_te.dialogText) MemFree(g_te.dialogText);
    DLMPanelFree(g_te.panel);
    PanelStackClear();
    MenuBarFree();
    // These counts must equal the array sizes; TeSessionInit takes its own from the arrays, so a
    // resize there needs a change here.
    BuffersFree(g_te.pathHistory, 16);
    BuffersFree(g_te.typeHistory, 16);
    BuffersFree(g_te.favorites, 32);
    memset(&g_te, 0, sizeof g_te);
    // Defaults that are not zero go in after the memset; rowGap stays 0, so TeLineHeight gives 16
    // + 0 = 16.
    g_te.s = s;
    g_te.charWidth = 8;
    g_te.charHeight = 16;
    strcpy(g_te.enterAction, "3270Enter");
    strcpy(g_te.rightCtrlAction, "3270Enter");
    strcpy(g_te.ctrlEnterAction, "CarriageReturn");
    strcpy(g_te.numEnterAction, "3270Enter");
    strcpy(g_te.numPlusAction, "Plus");
    SchemeElementsDefault();
}
