// KalverEdition's forms of the seam's edit-area services (core/ui.h): placing the edit windows,
// repainting rows and the field bar, the caret, the scroll bars and the edit window's internal
// commands.
#include <windows.h>

#include "core/session.h"
#include "core/kalver/kwindows.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "edit/editwnd.h"
#include "edit/kalver/editwnd_kalver.h"

// ---------------------------------------------------------------------------------------------
// Placement

static void Place(HWND w, int x, int y, int width, int height) {
    // Callers collapse a window by giving it zero size and may pass differences below 0, so both
    // extents stop at 0. A null handle is skipped.
    if (w) MoveWindow(w, x, y, width < 0 ? 0 : width, height < 0 ? 0 : height, TRUE);
}

static void ScrollStripPlace(SessionContext* s, EditRecord* e) {
    EditPane* h = e->pane;
    if (!h) return;
    // The order matters: the button layout below puts entries 0 to 3, 4 to 7 and 8 to 11 side by
    // side as three groups.
    HWND buttons[12] = {h->lineUp,  h->lineDown,  h->colLeft,  h->colRight,   h->pageUp,    h->pageDown,
                        h->pageLeft, h->pageRight, h->cursorUp, h->cursorDown, h->cursorLeft, h->cursorRight};
    const int cw = s->charWidth, t = s->textRows * s->rowHeight, x = s->textColumns * cw;
    if (!VarIsTrue(s, "ZEDIT.SCROLLBARS")) {
        for (HWND b : buttons) Place(b, 0, 0, 0, 0);
        Place(h->hScroll, 0, 0, 0, 0);
        Place(h->vScroll, 0, 0, 0, 0);
        Place(h->corner, 0, 0, 0, 0);
        return;
    }
    if (!VarIsTrue(s, "ZHIGHVIZ")) {
        // The vertical bar starts half a character right of the text. With 80 columns of 8 pixels
        // x is 640 and v is 644; the horizontal bar runs from 2 for 642 pixels and ends at 644,
        // where the corner begins.
        const int v = x + cw / 2;
        Place(h->vScroll, v, 1, g_kalver.vbarWidth, t + 3);
        Place(h->hScroll, 2, t + 4, v - 2, g_kalver.stripHeight);
        Place(h->corner, v, t + 4, g_kalver.vbarWidth, g_kalver.stripHeight);
        // The range is 0 to 100 because KalverScrollBarsSet passes percentages as positions.
        if (h->vScroll) SetScrollRange(h->vScroll, SB_CTL, 0, 100, FALSE);
        if (h->hScroll) SetScrollRange(h->hScroll, SB_CTL, 0, 100, FALSE);
        for (HWND b : buttons) Place(b, 0, 0, 0, 0);
        return;
    }
    const int bw = g_kalver.stripButtonWidth;
    int y = t + 4;
    // Moves the strip up by the spacing between text rows: row height 18 and text height 16 give 2
    // pixels.
    if (s->rowHeight - s->textHeight > 0) y -= s->rowHeight - s->textHeight;
    int gap = 2 * cw;
    // Spare width is split between the two gaps, which are at least two characters wide. With 100
    // columns of 8 pixels and buttons of 56, 802 - 672 leaves 130, so gap is 65; with 80 columns
    // nothing is left and it stays 16.
    if (x + 2 > 12 * bw && (x + 2 - 12 * bw) / 2 > gap) gap = (x + 2 - 12 * bw) / 2;
    for (int i = 0; i < 12; ++i) {
        int group = i / 4;
        int bx = 1 + (i % 4) * bw + group * (4 * bw + gap);
        Place(buttons[i], bx, y, bw, g_kalver.stripHeight);
    }
    Place(h->hScroll, 0, 0, 0, 0);
    Place(h->vScroll, 0, 0, 0, 0);
    Place(h->corner, 0, 0, 0, 0);
}

// The grid and placement methods here read these sizes, so they must be set again before a new
// layout when either option or the font metrics change.
void EditStripMetricsSet(SessionContext* s) {
    if (!VarIsTrue(s, "ZEDIT.SCROLLBARS")) {
        g_kalver.stripHeight = g_kalver.stripButtonWidth = g_kalver.vbarWidth = 0;
    } else if (!VarIsTrue(s, "ZHIGHVIZ")) {
        g_kalver.stripHeight = g_kalver.stripButtonWidth = g_kalver.vbarWidth = s->textHeight;
    } else {
        g_kalver.stripHeight = 2 * s->rowHeight;
        g_kalver.stripButtonWidth = 7 * s->charWidth;
        g_kalver.vbarWidth = 0;
    }
}

void KalverEditAreaGrid(SessionContext* s, int clientWidth, int clientHeight, int* columns, int* rows) {
    const int cw = s->charWidth, rh = s->rowHeight;
    const int bars = VarIsTrue(s, "ZEDIT.SCROLLBARS");
    int w = clientWidth - 4;
    if (bars) w -= g_kalver.vbarWidth + cw;
    int h = clientHeight - s->menuBarHeight - 4;
    if (VarIsTrue(s, "ZSHOWTOOLBAR")) h -= EDITWND_TOOLBAR_HEIGHT;
    h -= s->statusLineHeight + g_kalver.taskBarHeight + g_kalver.cmdAreaHeight;
    h -= 2 + PfBarHeight(s);
    EditRecord* top = EditOfTopTask(s);
    if (top && top->fieldBarShown) h -= g_kalver.fieldbarHeight;
    if (bars) h -= 2 + g_kalver.stripHeight;
    g_kalver.fieldbarHeight = s->rowHeight + 4;
    // On 0 x 0 AreaPlace falls back to the session's columns and rows. Otherwise partial cells are
    // dropped: 645 pixels at 8 per character give 80 columns.
    if (w < 1 || h < 1 || cw < 1 || rh < 1) {
        *columns = *rows = 0;
        return;
    }
    *columns = w / cw;
    *rows = h / rh;
}

// This is the same band that KalverEditPlace computes for the client pane, so the two formulas
// must stay in step.
void KalverPaneArea(SessionContext* s, int clientHeight, int* top, int* height) {
    *top = s->menuBarHeight + g_kalver.cmdAreaHeight + g_kalver.taskBarHeight;
    *height = clientHeight - *top - 2 - s->statusLineHeight - PfBarHeight(s);
}

static void AreaPlace(SessionContext* s, EditRecord* e) {
    int cols, rows;
    EditWndGrid(s, &cols, &rows);
    if (cols < 1 || rows < 1) {
        cols = s->textColumns;
        rows = s->textRows;
    }
    const int bars = VarIsTrue(s, "ZEDIT.SCROLLBARS");
    int width = cols * s->charWidth + 2 + (bars ? g_kalver.vbarWidth + s->charWidth : 0);
    int height = rows * s->rowHeight + (bars ? g_kalver.stripHeight + s->rowHeight : 3);
    // The - 1 lets neighbours share one pixel row: a 28-pixel tool bar covers 0 to 27 and the next
    // window starts at 27.
    int y = VarIsTrue(s, "ZSHOWTOOLBAR") ? EDITWND_TOOLBAR_HEIGHT - 1 : 0;
    if (e->fieldBarShown) {
        y += g_kalver.fieldbarHeight - 1;
        height += 1;
    }
    if (e->pane) Place(e->pane->editArea, 1, y, width, height);
    g_kalver.editAreaBottom = y - 1 + height;
}

int KalverEditPlace(EditRecord* e) {
    SessionContext* s = e->session;
    EditPane* h = e->pane;
    if (!h) return 0;
    RECT rc = {0, 0, 0, 0};
    if (s->mainWindow) GetClientRect(s->mainWindow, &rc);
    const int y = s->menuBarHeight + g_kalver.cmdAreaHeight + g_kalver.taskBarHeight;
    Place(h->client, 0, y, rc.right, rc.bottom - y - 2 - s->statusLineHeight - PfBarHeight(s));
    const int toolbar = VarIsTrue(s, "ZSHOWTOOLBAR");
    Place(h->toolbar, 1, 0, toolbar ? rc.right - 3 : 0, toolbar ? EDITWND_TOOLBAR_HEIGHT : 0);
    if (!e->fieldBarShown) {
        Place(h->fieldbar, 0, 0, 0, 0);
    } else {
        int width = s->textColumns * s->charWidth + 2;
        if (VarIsTrue(s, "ZEDIT.SCROLLBARS")) width += g_kalver.vbarWidth + s->charWidth;
        Place(h->fieldbar, 1, toolbar ? EDITWND_TOOLBAR_HEIGHT - 1 : 0, width, g_kalver.fieldbarHeight);
    }
    AreaPlace(s, e);
    ScrollStripPlace(s, e);
    return 1;
}

void KalverEditHide(EditRecord* e) {
    // Only the client pane is collapsed; the other windows keep their sizes until KalverEditPlace
    // runs again.
    if (e->pane) Place(e->pane->client, 0, 0, 0, 0);
}

// ---------------------------------------------------------------------------------------------
// Repaint, caret, scroll bars, internal commands

int KalverEditRepaint(EditRecord* e, int firstRow, int lastRow, int erase) {
    HWND w = EditAreaWindow(e);
    if (!w) return 0;
    if (firstRow <= 0) return InvalidateRect(w, nullptr, erase ? TRUE : FALSE) ? 1 : 0;
    SessionContext* s = e->session;
    RECT r;
    r.left = 0;
    r.right = s->textColumns * s->charWidth + 2;
    // Rows are 1-based and lastRow is included: rows 2 to 3 at height 18 give 18 to 56. The extra
    // 2 pixels match the inset in KalverCaretPlace.
    r.top = (firstRow - 1) * s->rowHeight;
    r.bottom = lastRow * s->rowHeight + 2;
    return InvalidateRect(w, &r, erase ? TRUE : FALSE) ? 1 : 0;
}

void KalverFieldbarRepaint(EditRecord* e) {
    if (!e->pane || !e->pane->fieldbar) return;
    InvalidateRect(e->pane->fieldbar, nullptr, TRUE);
    PostMessageA(e->pane->fieldbar, WM_PAINT, 0, 0);
}

void KalverCaretPlace(EditRecord* e, int row, int col) {
    if (!e->pane) return;
    SessionContext* s = e->session;
    // Row 3, column 5 with cells of 8 x 18 gives x 34 and y 38. SetCaretPos moves the calling
    // thread's caret, whichever window owns it.
    SetCaretPos((col - 1) * s->charWidth + 2, (row - 1) * s->rowHeight + 2);
}

void KalverScrollBarsSet(EditRecord* e, int vPercent, int hPercent) {
    EditPane* h = e->pane;
    if (h && h->vScroll) SetScrollPos(h->vScroll, SB_CTL, vPercent, TRUE);
    if (h && h->hScroll) SetScrollPos(h->hScroll, SB_CTL, hPercent, TRUE);
}

// A command message to the edit area, handled by its window procedure (EditWndCommand).
void KalverEditCommandPost(EditRecord* e, int id) {
    HWND w = EditAreaWindow(e);
    // The message is posted, not sent, so this returns without waiting for the command; a caller
    // cannot count on its effect yet.
    if (w) PostMessageA(w, WM_COMMAND, static_cast<WPARAM>(id), 0);
}
