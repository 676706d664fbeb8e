// Building the chrome rows and the edit band's limits.
#include "tobel/core/chrome_te.h"

#include <cassert>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/pfbar.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "shell/cmdarea.h"
#include "tobel/core/colours_te.h"
#include "tobel/core/panel_te.h"
#include "tobel/core/session_te.h"
#include "tobel/core/stack_te.h"

// Lays out the fixed rows of a text panel and works out which rows are left for the edit band.
// DLMChromeRedraw clears the panel, then builds the menu bar, command row, message row and
// function-key lines from session variables, so a changed setting shows only after a rebuild. The
// key lines count themselves in pfLineCount, which places the next key line and the lower message
// row and sizes the band. PcmdRowScrollBtnsSet replaces the command row alone, while PfLinesRedraw
// redoes the whole chrome and then the edit frames.
MenuBarItem* MenuBarItems() {
    if (Te()->menuBarSet.bar) return Te()->menuBarSet.bar->first;
    static const char* const kLegends[] = {"File", "Edit", "Search", "Utility", "Window", "Options", "Help"};
    static MenuBarItem own[sizeof kLegends / sizeof *kLegends];
    // Ids start at 1, so a zero id in the first item means the static array has not been filled
    // yet. Later calls return the same items, with the columns MenuBarRowBuild stored in them.
    if (!own[0].id) {
        const int n = static_cast<int>(sizeof kLegends / sizeof *kLegends);
        for (int i = 0; i < n; i++) {
            own[i].id = static_cast<uint32_t>(i + 1);
            own[i].position = own[i].id;
            StrCopyField(own[i].legend, kLegends[i]);
            own[i].next = i + 1 < n ? &own[i + 1] : nullptr;
        }
    }
    return own;
}

// An empty ZMSGROW yields the terminating zero, which matches neither '1' nor '2', so no message
// row is built.
static char MsgRowPlace(TextPanel* p) { return *VarGet(p->s, "ZMSGROW"); }

// The message row when ZMSGROW names the place: below the command row (1), or above the
// function-key lines (2), which are built before it.
static void MsgRowBuild(TextPanel* p, char place) {
    if (MsgRowPlace(p) != place) return;
    if (place == '1')
        DLMAddObjIn(p, "MSGROW", "", nullptr, POBJ_STATIC, 2 + (Te()->menuBarStyle ? 1 : 0), 2, 256, 256,
                    ELEM_MESSAGELINE);
    else
        DLMAddObjIn(p, "MSGROW", "", nullptr, POBJ_STATIC, p->rowCount - p->pfLineCount, 2, p->cols - 2, p->cols - 2,
                    ELEM_STATUSLINE);
}

void DLMChromeRedraw(TextPanel* p) {
    if (!p) return;
    // The builders below only add objects, so the old rows have to go first.
    DLMPanelRowsClear(p);
    const int m = Te()->menuBarStyle ? 1 : 0;
    if (m) {
        p->chromeLayout = 2;
        MenuBarRowBuild(p, MenuBarItems());
    } else {
        p->chromeLayout = 1;
    }
    PcmdRowBuild(p, false);
    MsgRowBuild(p, '1');
    PfShowLinesBuild(p);
    MsgRowBuild(p, '2');
    // The 2 covers the command row and a message row. With 32 rows, a menu bar and two key lines
    // the band has 32 - 1 - 2 - 2 = 27 rows: 4 to 30 with the message row on top, 3 to 29 with it
    // at the bottom on row 30.
    p->editRowCount = p->rowCount - m - 2 - p->pfLineCount;
    p->firstEditRow = 2 + m + (MsgRowPlace(p) == '1' ? 1 : 0);
    p->lastEditRow = p->firstEditRow + p->editRowCount - 1;
    assert(p->pfLineCount >= 0 && p->pfLineCount <= 4);
}

void MenuBarRowBuild(TextPanel* p, MenuBarItem* first) {
    // The first pass finds the longest legend, capped at 13, so that the second can pad shorter
    // ones towards it. With a longest of 7, "File" gets (7 - 4) / 2 = 1 extra blank on each side;
    // an odd difference leaves the button one cell narrower.
    int longest = 0;
    for (const MenuBarItem* i = first; i; i = i->next) {
        int n = static_cast<int>(strlen(i->legend));
        if (n > 13) n = 13;
        if (n > longest) longest = n;
    }
    int c = 2;
    for (MenuBarItem* i = first; i; i = i->next) {
        // A label holds at most 15 characters: a longer legend is cut to 13.
        char legend[14];
        StrCopyField(legend, i->legend);
        int len = static_cast<int>(strlen(legend));
        int pad = len < longest ? (longest - len) / 2 : 0;
        char label[16];
        snprintf(label, sizeof label, " %*s%s%*s ", pad, "", legend, pad, "");
        char cmd[24];
        snprintf(cmd, sizeof cmd, "MENUBARBTN%u", static_cast<unsigned>(i->id));
        int w = static_cast<int>(strlen(label));
        DLMAddObjIn(p, "MENUBTN", label, cmd, POBJ_BUTTON, 1, c, w, w, ELEM_DIALOGBUTTON);
        i->col = static_cast<uint32_t>(c);
        c += w + 1;
    }
}

void PcmdRowBuild(TextPanel* p, bool withScrollButton) {
    SessionContext* s = p->s;
    struct Btn {
        bool on;
        const char* name;
        const char* label;
        const char* cmd;
    } btns[] = {
        {VarIsTrue(s, "ZHISTORYBTN") != 0, "PCMDHISTBTN", " <- ", "RPCMD"},
        {VarIsTrue(s, "Z3270ENTERBTN") != 0, "3270ENTERBTN", " 3270Enter ", "3270ENTER"},
        {withScrollButton, "SCROLLBTN", " Scroll=mode ", "TOGGLESCROLL"},
        {VarIsTrue(s, "ZCLOSEBTN") != 0, "CLOSEBTN", " X ", "END"},
    };
    const int row = Te()->menuBarStyle ? 2 : 1;
    const char* label = VarGet(s, "ZPCMDLBLCURRENT");
    const int L = static_cast<int>(strlen(label));
    DLMAddObjIn(p, "PCMDLABEL", label, nullptr, POBJ_STATIC, row, 2, L, L, ELEM_DIALOGLABEL);
    // The input field takes what the label and buttons leave over. With 80 columns, a 12-character
    // label and only the " X " button, F is 80 - 12 - 3 - 4 = 61: the field fills columns 15 to 75
    // and the button 77 to 79.
    int F = p->cols - L - 3;
    for (const Btn& b : btns)
        if (b.on) F -= 1 + static_cast<int>(strlen(b.label));
    DLMAddObjIn(p, "PCMDINFIELD", "", nullptr, POBJ_INPUT, row, L + 3, F, PANEL_MAX_COLS, ELEM_DIALOGINPUT);
    int c = L + 3 + F + 1;
    for (const Btn& b : btns) {
        if (!b.on) continue;
        int w = static_cast<int>(strlen(b.label));
        DLMAddObjIn(p, b.name, b.label, b.cmd, POBJ_BUTTON, row, c, w, w, ELEM_DIALOGBUTTON);
        c += w + 1;
    }
}

void ScrollBtnLabelUpdate(SessionContext* s) {
    // A top panel that is neither a File List nor an edit passes 0 as its task kind.
    const char* kind = PanelTopKind();
    ScrollAmountShow(s, !strcmp(kind, "filelist") ? TASK_FLIST : !strcmp(kind, "task") ? TASK_EDIT : 0);
}

void PcmdRowScrollBtnsSet(TextPanel* p, const char* kind) {
    if (!p) return;
    const bool want = VarIsTrue(p->s, "ZSCROLLBTN") && (!strcmp(kind, "filelist") || !strcmp(kind, "task"));
    const bool has = DLMObjFind(p, "SCROLLBTN") != nullptr;
    // The row is rebuilt only when the button has to appear or vanish.
    if (want == has) {
        // The button shows the scroll amount of the panel now on top.
        if (want) ScrollBtnLabelUpdate(p->s);
        return;
    }
    const int row = Te()->menuBarStyle ? 2 : 1;
    // Rebuilding creates a new, empty input field, so the typed text and its scroll offset are
    // copied out before the row is cleared. The field is looked up again afterwards because the
    // earlier pointer belongs to the cleared row.
    char typed[PANEL_MAX_COLS + 1] = "";
    int offset = 0;
    if (PanelObj* f = DLMObjFind(p, "PCMDINFIELD")) {
        StrCopyFieldN(typed, sizeof typed, f->text, f->contentWidth);
        offset = f->textOffset;
    }
    DLMRowClear(p, row);
    PcmdRowBuild(p, want);
    if (PanelObj* f = DLMObjFind(p, "PCMDINFIELD")) {
        DLMObjSetText(f, typed);
        f->textOffset = offset;
    }
    // The new button carries the placeholder " Scroll=mode " until this puts the amount in.
    if (want) ScrollBtnLabelUpdate(p->s);
    DLMRowsInvalidate(p, row, 1);
}

// One function-key line above the lines built so far: the twelve keys from firstKey on.
static void PfShowLineBuild(TextPanel* p, int firstKey) {
    SessionContext* s = p->s;
    // No style, or one it does not know, shows "?" for every key, as does a key without a value.
    static const PfLabelForm kLabels = {"MapValues", 0, "?", "?"};
    const char* style = VarGet(s, "ZPFSHOW.STYLE");
    const bool numbers = !_stricmp(style, "Numbers");
    const bool mapValues = !_stricmp(style, kLabels.mapStyle);
    const int C = p->cols;
    // Twelve keys share the row with 13 single cells: 80 columns give (80 - 13) / 12 = 5 cells a
    // key, 132 give 9, which the Numbers style cuts to 7.
    int w = (C - 13) / 12;
    if (numbers && w > 7) w = 7;
    // The row is taken before the count goes up, so the first line built lands on the panel's last
    // row and the next one just above it.
    const int row = p->rowCount - p->pfLineCount;
    p->pfLineCount++;
    int c = 2;
    for (int n = firstKey; n < firstKey + 12; n++) {
        char text[PANEL_MAX_COLS + 1];
        PfLabelText(s, text, sizeof text, n, kLabels);
        // A map value's key takes its caption's cells up to the panel's edge; the others take w.
        int width = PfCaptionFit(text, sizeof text, mapValues, C - c, w);
        int len = static_cast<int>(strlen(text));
        // A key with no room left gets no button, but its gutter cell below is still added.
        if (width >= 1) {
            if (len > width) {
                text[width] = '\0';
                len = width;
            }
            // The caption is centred, with an odd spare cell going to the right: 2 characters in 5
            // cells get 1 blank before and 2 after.
            int before = (width - len) / 2;
            char label[PANEL_MAX_COLS + 2];
            snprintf(label, sizeof label, "%*s%s%*s", before, "", text, width - len - before, "");
            char name[8], map[16];
            snprintf(name, sizeof name, "F%d", n);
            snprintf(map, sizeof map, "ZPF%02d.MAP", n);
            DLMAddObjIn(p, name, label, VarGet(s, map), POBJ_BUTTON, row, c, width, width, ELEM_DIALOGBUTTON);
            c += width;
        }
        DLMAddObjIn(p, "PFSHOWGUTTER", " ", nullptr, POBJ_STATIC, row, c, 1, 1, ELEM_DIALOGLABEL);
        c += 1;
    }
}

void PfShowLinesBuild(TextPanel* p) {
    // Reset before the switch is tested, so that hidden key lines give their rows back to the edit
    // band.
    p->pfLineCount = 0;
    SessionContext* s = p->s;
    if (!VarIsTrue(s, "ZPFSHOW.GLOBAL")) return;
    // Each line goes above the ones built before it: the Alt keys' line first, the plain keys' last.
    for (int r = 3; r >= 0; r--)
        if (VarIsTrue(s, kPfRowSwitches[r])) PfShowLineBuild(p, 12 * r + 1);
}

void PfLinesRedraw(SessionContext* s) {
    if (TextPanel* p = Te()->panel) {
        DLMChromeRedraw(p);
        DLMPanelInvalidate(p);
    }
    // The edit frames are rebuilt even when there is no panel to redraw.
    EditFramesBuild(s);
}

void PanelTypedCommandRun(SessionContext* s, const char* command) {
    // Testing the first character keeps an empty command from being read past its end. Only the
    // second character decides: "3.4" becomes "=3.4", while "12.3" runs as typed.
    if (command[0] && command[1] == '.') {
        const std::string jump = std::string("=") + command;
        CallPcmdExecute(s, jump.c_str());
        return;
    }
    CallPcmdExecute(s, command);
}
