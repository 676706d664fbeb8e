// KalverEdition's edit windows: creation, window procedures, tool bar and GDI drawing.
#include "edit/lineprim.h"
#include "edit/kalver/editwnd_kalver.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/kalver/keyrepost.h"
#include "core/kalver/kwindows.h"
#include "core/calls.h"
#include "core/win32/stopkeys.h"
#include "core/kalver/layout.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "edit/autoscroll.h"
#include "edit/clrspec.h"
#include "edit/cursor.h"
#include "edit/editrec.h"
#include "edit/selection.h"
#include "edit/editwnd.h"
#include "edit/line.h"
#include "edit/paint.h"
#include "edit/typing.h"
#include "edit/win32/hiddenmark.h"

// Builds the child windows of an edit, answers their messages and draws them with GDI. EditWndProc
// looks up the edit of the top task through g_session and turns keys, mouse and scroll bars into
// direct calls, primary commands or WM_COMMAND messages, which end in EditWndCommand. Painting
// goes the other way: EditPaint takes each row from EditPaintRow and draws it in runs of equal
// colour. The Vyn window classes must be registered before KalverEditWindowsCreate runs, and
// EditWndClassesInit must come before the first tool bar. The strip buttons share one saved window
// procedure in g_kalver, and the drag autoscroll keeps its point in two file-wide variables.
HWND EditAreaWindow(EditRecord* e) { return (e && e->pane) ? e->pane->editArea : nullptr; }

// The edit one of whose windows w is (its text area or field bar): what is painted under a dialog
// or menu, whose task is on top, is still the edit's own picture.
static EditRecord* EditOfWindow(SessionContext* s, HWND w) {
    // The cast from list node to TaskNode holds only while the node is the first member of
    // TaskNode. Tasks without an edit, or edits without windows, are passed over.
    for (DListNode* n = s->taskList.head; n; n = n->next) {
        EditRecord* e = reinterpret_cast<TaskNode*>(n)->edit;
        if (e && e->pane && (e->pane->editArea == w || e->pane->fieldbar == w)) return e;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Creation

static HWND Child(const char* cls, const char* text, DWORD style, HWND parent, int id, SessionContext* s) {
    // A child window cannot exist without its parent, so a parent that failed gives null here and
    // the failure passes down quietly.
    if (!parent) return nullptr;
    // For a child window the menu argument carries the control id, hence the double cast. The
    // window starts with no size and shows nothing until it is placed.
    return CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), s->instance, nullptr);
}

// Creates the windows from the outside in, since each needs its parent's handle. The result is 0
// even when a window could not be made, so users of the pane must test the handle they need. The
// test of editArea after a failed client relies on MemNew handing out cleared fields.
int KalverEditWindowsCreate(SessionContext* s, EditPane** out) {
    EditPane* h = MemNew<EditPane>();
    h->client = CreateWindowExA(0, "VynClient", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, 0, 0, s->mainWindow,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(EDITWND_ID_CLIENT)), s->instance, nullptr);
    if (h->client) {
        h->toolbar = EditToolbarCreate(s, h->client);
        h->fieldbar = Child("VynFieldbar", "", WS_BORDER, h->client, EDITWND_ID_FIELDBAR, s);
        h->editArea = Child("VynEdit", "", WS_BORDER, h->client, EDITWND_ID_EDITAREA, s);
    }
    if (h->editArea) {
        // Ties each button's field in the pane to its caption, so that one loop can create them
        // all. The buttons share one id, which is why ScrollStripBtnProc tells them apart by
        // handle.
        struct Btn {
            HWND* slot;
            const char* name;
        } buttons[] = {{&h->lineUp, "LnUp"},   {&h->lineDown, "LnDn"},  {&h->colLeft, "ColLf"},
                       {&h->colRight, "ColRt"}, {&h->pageUp, "PgUp"},    {&h->pageDown, "PgDn"},
                       {&h->pageLeft, "PgLf"},  {&h->pageRight, "PgRt"}, {&h->cursorUp, "CrsUp"},
                       {&h->cursorDown, "CrsDn"}, {&h->cursorLeft, "CrsLf"}, {&h->cursorRight, "CrsRt"}};
        for (const Btn& b : buttons) {
            *b.slot = Child("BUTTON", b.name, BS_PUSHBUTTON, h->editArea, EDITWND_ID_STRIPBUTTON, s);
            if (*b.slot) {
                // Puts ScrollStripBtnProc in front of the system's button procedure. All these
                // buttons are of the same class, so a single saved procedure serves every one of
                // them.
                WNDPROC old = reinterpret_cast<WNDPROC>(
                    SetWindowLongPtrA(*b.slot, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ScrollStripBtnProc)));
                if (old) g_kalver.oldProcStripButton = old;
            }
        }
        h->vScroll = Child("scrollbar", "", SBS_VERT, h->editArea, EDITWND_ID_VSCROLL, s);
        h->hScroll = Child("scrollbar", "", SBS_HORZ, h->editArea, EDITWND_ID_HSCROLL, s);
        h->corner = Child("static", "", WS_BORDER, h->editArea, EDITWND_ID_CORNER, s);
    }
    EditStripMetricsSet(s);
    *out = h;
    return 0;
}

// Children come before their parents in the list. The IsWindow test skips handles that have
// already gone, for instance along with a destroyed parent. Only the windows are destroyed; the
// EditPane memory is not released here.
void KalverEditWindowsDestroy(EditPane* h) {
    HWND all[] = {h->colLeft,  h->pageLeft,  h->colRight,  h->pageRight,  h->lineUp,  h->pageUp,
                  h->lineDown, h->pageDown,  h->cursorUp,  h->cursorDown, h->cursorLeft, h->cursorRight,
                  h->hScroll,  h->vScroll,   h->corner,    h->editArea,   h->fieldbar, h->toolbar, h->client};
    for (HWND w : all)
        if (w && IsWindow(w)) DestroyWindow(w);
}

void EditWndClassesInit() {
    // Registers the tool bar class; without it CreateWindowExA in EditToolbarCreate could find no
    // such class.
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
}

// ---------------------------------------------------------------------------------------------
// Tool bar and right-click menu

HWND EditToolbarCreate(SessionContext* s, HWND parent) {
    // The two CCS styles stop the control from sizing itself and from moving to the top of its
    // parent, so its place is whatever the edit's layout gives it.
    HWND tb = CreateWindowExA(0, TOOLBARCLASSNAMEA, "",
                              WS_CHILD | WS_VISIBLE | TBSTYLE_TOOLTIPS | CCS_NORESIZE | CCS_NOPARENTALIGN, 0, 0, 0, 0,
                              parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(EDITWND_ID_TOOLBAR)), s->instance,
                              nullptr);
    if (!tb) return nullptr;
    // The control must know the size of TBBUTTON before any button is added, so this message goes
    // first.
    SendMessageA(tb, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    // The standard images are loaded into the still empty list, so the STD_ constants can serve
    // directly as image indexes. Loading the program's own bitmap first would shift them.
    SendMessageA(tb, TB_LOADIMAGES, IDB_STD_SMALL_COLOR, reinterpret_cast<LPARAM>(HINST_COMMCTRL));
    TBADDBITMAP own = {s->instance, 1001};
    // Adds four images and returns the index of the first, or -1 on failure. The index depends on
    // how many standard images came before, so it is kept rather than assumed.
    LRESULT ownFirst = SendMessageA(tb, TB_ADDBITMAP, 4, reinterpret_cast<LPARAM>(&own));
    struct B {
        int image;  // -1 separator; 100+n own image n
        int id;
    } buttons[] = {{STD_FILENEW, EDITWND_CMD_TB_NEW}, {STD_FILEOPEN, EDITWND_CMD_TB_OPEN},
                   {STD_FILESAVE, EDITWND_CMD_TB_SAVE}, {STD_PRINT, EDITWND_CMD_TB_PRINT},
                   {-1, 0},
                   {STD_CUT, EDITWND_CMD_TB_CUT}, {STD_COPY, EDITWND_CMD_TB_COPY},
                   {STD_PASTE, EDITWND_CMD_TB_PASTE}, {STD_DELETE, EDITWND_CMD_TB_DELETE},
                   {-1, 0},
                   {STD_FIND, EDITWND_CMD_TB_FIND}, {STD_REPLACE, EDITWND_CMD_TB_CHANGE},
                   {-1, 0},
                   {100, EDITWND_CMD_TB_RFIND}, {101, EDITWND_CMD_TB_RCHANGE},
                   {-1, 0},
                   {102, EDITWND_CMD_TB_COMPILE}, {103, EDITWND_CMD_TB_RUN}};
    for (const B& b : buttons) {
        TBBUTTON t = {};
        if (b.image < 0) {
            // A separator keeps command id 0 and gets no enabled state, as it can't be pressed.
            t.fsStyle = BTNS_SEP;
        } else {
            // Own images are numbered from 100 in the table. With ownFirst at 15, entry 102
            // becomes 15 + 102 - 100 = 17. When the bitmap failed to load, the button is added
            // without a picture and still sends its command.
            t.iBitmap = b.image >= 100 ? (ownFirst >= 0 ? static_cast<int>(ownFirst) + b.image - 100 : I_IMAGENONE)
                                       : b.image;
            t.idCommand = b.id;
            t.fsState = TBSTATE_ENABLED;
            t.fsStyle = BTNS_BUTTON;
        }
        SendMessageA(tb, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&t));
    }
    return tb;
}

// Answers 0 for other notifications and for ids without a tip, so the caller can tell that nothing
// was filled in. For a tool bar button idFrom is the button's command id.
int EditToolbarTip(NMHDR* request) {
    if (!request || (request->code != TTN_GETDISPINFOA && request->code != TTN_NEEDTEXTA)) return 0;
    NMTTDISPINFOA* info = reinterpret_cast<NMTTDISPINFOA*>(request);
    const char* tip = EditToolbarTipText(static_cast<int>(request->idFrom));
    if (!tip) return 0;
    // The text goes into the buffer inside the request, and lpszText then points there, so the
    // pointer stays good for as long as the tooltip uses the request.
    StrCopyField(info->szText, sizeof info->szText, tip);
    info->lpszText = info->szText;
    return 1;
}

// Appends the items listed in ZEDIT.POPUP to the context menu. Existing items are not removed, so
// a second call on the same menu would add the list again.
void EditPopupMenuBuild(SessionContext* s) {
    if (!g_kalver.editContextMenu) return;
    const char* value = VarGet(s, "ZEDIT.POPUP");
    char item[EDIT_POPUP_ITEM_MAX + 1];
    // Items are counted from 1 and a separator uses up a number too, so an id less
    // EDIT_POPUP_FIRST_ID is the item's position in the list counted from 0. The third entry gets
    // EDIT_POPUP_FIRST_ID + 2 whether or not a separator comes before it.
    for (int n = 1; EditPopupItem(value, n, item); ++n) {
        if (strcmp(item, "--------") == 0)
            AppendMenuA(g_kalver.editContextMenu, MF_SEPARATOR, EDIT_POPUP_FIRST_ID + n - 1, nullptr);
        else
            AppendMenuA(g_kalver.editContextMenu, MF_STRING, EDIT_POPUP_FIRST_ID + n - 1, item);
    }
}

// ---------------------------------------------------------------------------------------------
// Painting

void EditRectFill(HDC dc, int x, int y, int width, int height, COLORREF colour) {
    HBRUSH b = CreateSolidBrush(colour);
    if (!b) return;
    // FillRect leaves out the right and bottom edges, so this covers exactly width by height
    // pixels.
    RECT rc = {x, y, x + width, y + height};
    FillRect(dc, &rc, b);
    DeleteObject(b);
}

// Repaints the rows touched by the update region. Everything selected into the device context has
// to be put back before EndPaint, and the caret is placed again once the picture is done.
void EditPaint(SessionContext* s, EditRecord* e) {
    HWND w = EditAreaWindow(e);
    if (!w) return;
    PAINTSTRUCT ps;
    if (s->noDsnUpdate) {
        // Nothing is painted while files open as background edits. The request is answered (an
        // unanswered one would come back at once, over and over) and the whole area is marked for
        // the next repaint.
        BeginPaint(w, &ps);
        EndPaint(w, &ps);
        e->repaintAll = 1;
        return;
    }
    RECT upd;
    // Asked before BeginPaint, which clears the update region. With nothing to update the function
    // leaves without opening a paint at all.
    if (!GetUpdateRect(w, &upd, FALSE)) return;
    HDC dc = BeginPaint(w, &ps);
    HGDIOBJ oldFont = s->editFont ? SelectObject(dc, s->editFont) : nullptr;
    // The row height is used as a divisor below, so it is held to at least 1.
    const int rh = s->rowHeight > 0 ? s->rowHeight : 1, cw = s->charWidth;
    // Leading is the space in a row above the text: a row height of 18 with a text height of 16
    // gives 2. It never goes below 0.
    const int leading = rh - s->textHeight > 0 ? rh - s->textHeight : 0;
    const int widen = leading > 0 ? EditLeadingWiden(s) : 0;
    // Turns the damaged pixels into rows. With rows 16 high and damage from 40 to 60, n is 22 / 16
    // = 1 and first is 40 / 16 + 1 = 3. The loop runs one row further than n and so draws rows 3
    // and 4, at pixels 34 to 66, which covers a row only partly touched at the bottom.
    int n = (ps.rcPaint.bottom - ps.rcPaint.top + 2) / rh;
    if (n > s->textRows) n = s->textRows;
    int first = ps.rcPaint.top / rh + 1;
    // One buffer is filled anew for each row and freed after the loop.
    PaintRow* row = MemNew<PaintRow>();
    for (int r = first; r < first + n + 1 && r <= s->textRows; ++r) {
        EditPaintRow(e, r, row);
        const int y = (r - 1) * rh + 2;
        int i = 0;
        while (i < row->count) {
            // Finds the longest run from i that shares both colours, so that one ExtTextOutA call
            // draws many cells. The run also ends at annotStart, because cells from there on sit
            // one pixel further right and can't share a rectangle with those before.
            int j = i + 1;
            while (j < row->count && row->fg[j] == row->fg[i] && row->bg[j] == row->bg[i] &&
                   (j != row->annotStart))
                ++j;
            const int shift = i >= row->annotStart ? 1 : 0;
            // The text starts 2 pixels in from the left. With cells 8 wide, a run from cell 3 up
            // to but not including cell 7 covers 26 to 58.
            RECT cell = {i * cw + 2 + shift, y, j * cw + 2 + shift, y + rh};
            // The picture names palette indexes; the palette gives the colours.
            const COLORREF fg = s->palette[row->fg[i] & 15], bg = s->palette[row->bg[i] & 15];
            SetTextColor(dc, fg);
            SetBkColor(dc, bg);
            // ETO_OPAQUE fills the whole cell rectangle with the background, so no separate erase
            // is needed. The text itself starts below the leading.
            ExtTextOutA(dc, cell.left, y + leading, ETO_OPAQUE, &cell, row->text + i, static_cast<UINT>(j - i),
                        nullptr);
            // Only the leading strip above the text is filled past the right end of the run. Runs
            // are drawn from left to right, so a following run paints its own background over the
            // surplus.
            if (widen) EditRectFill(dc, cell.left, y, cell.right - cell.left + widen, leading, bg);
            i = j;
        }
        if (row->hiddenMark)
            HiddenMarkDraw(dc, s->palette[row->fg[0] & 15], e->prefixWidth, e->hexMode, r * s->rowHeight,
                           (e->prefixWidth - 1) * s->charWidth + 1);
    }
    MemFree(row);
    // Without scroll bars the band two rows high below the text belongs to no row, so it is filled
    // here.
    if (!VarIsTrue(s, "ZEDIT.SCROLLBARS"))
        EditRectFill(dc, 2, s->textRows * rh + 2, s->textColumns * cw, 2 * rh, s->palette[2]);
    // Once the old font is back in the device context, EndPaint releases it without the session's
    // font still selected.
    if (oldFont) SelectObject(dc, oldFont);
    EndPaint(w, &ps);
    MainWndSeparator(s);
    EditCaretPlace(s);
}

// ---------------------------------------------------------------------------------------------
// Caret and input

void EditCaretCreate(HWND w, SessionContext* s) {
    const char* v = VarGet(s, s->insertMode ? "ZEDIT.CURSORWIDTH.INSERT" : "ZEDIT.CURSORWIDTH.OVERTYPE");
    int width = s->charWidth;
    if (strcmp(v, "Thin") == 0) width = 1;
    else if (strcmp(v, "Narrow") == 0) width = 2;
    else if (strcmp(v, "Medium") == 0) width = 3;
    CreateCaret(w, nullptr, width, s->textHeight);
    ShowCaret(w);
}

int EditPointInText(EditRecord* e, int x, int y) {
    SessionContext* s = e->session;
    int cols = s->textColumns;
    // Annotation columns on the right don't count as text. With 100 columns and a width of 20, the
    // text ends at column 80; a width that would take up all the columns cuts off 16 instead.
    if (e->annotationsShown && e->hasAnnotations && e->profile && e->profile->AnnotationWidth > 0)
        cols -= e->profile->AnnotationWidth < cols ? e->profile->AnnotationWidth : 16;
    // Only the right and lower limits are tested, so a point with a negative x or y also counts as
    // inside.
    return x <= s->charWidth * cols && y <= e->framePixelHeight;
}

// The high bit of GetKeyState means the key is down, as of the message being handled rather than
// this very moment.
static int Held(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }
// The command is queued, not run: it reaches EditWndCommand through WM_COMMAND after the present
// message has been dealt with.
static void Post(HWND w, int id, LPARAM lp = 0) { PostMessageA(w, WM_COMMAND, static_cast<WPARAM>(id), lp); }

// Handles keys that are not typed text. Most are posted as edit commands; Enter and the paging
// keys with Ctrl run primary commands at once, after which the edit may be a different one.
static void KeyDown(HWND w, SessionContext* s, EditRecord* e, WPARAM vk, LPARAM lp) {
    const int ctrl = Held(VK_CONTROL), shift = Held(VK_SHIFT);
    switch (vk) {
    case VK_BACK: Post(w, EDITWND_CMD_BACKSPACE); break;
    case VK_TAB: Post(w, shift ? EDITWND_CMD_BACKTAB : EDITWND_CMD_TAB); break;
    case VK_RETURN: {
        char text[256];
        UiCmdFieldGet(s, text, sizeof text);
        int s3270 = 0, sCr = 0;
        // The key is sorted into two flags first, and the text in the command field is then handed
        // over together with them.
        CallEnterKeyClassify(s, static_cast<int>(vk), lp, &s3270, &sCr);
        CallPcmdCarriageReturn(s, text, s3270, sCr);
        break;
    }
    case VK_PRIOR:
    case VK_NEXT:
        if (ctrl) {
            CallPcmdExecute(s, vk == VK_PRIOR ? "TOP" : "BOTTOM");
            // The command may have changed which task is on top, so the edit is looked up again
            // before it is used.
            if ((e = EditOfTopTask(s)) != nullptr) EditFlagsApply(s, e);
        } else {
            CallStatusLineIdle(s);
            Post(w, vk == VK_PRIOR ? EDITWND_CMD_SCROLL_UP : EDITWND_CMD_SCROLL_DOWN);
        }
        break;
    case VK_END: Post(w, ctrl ? EDITWND_CMD_CTRL_END : EDITWND_CMD_END); break;
    case VK_HOME:
        if (shift) {
            // Shift+Home opens the right-click menu at the cursor by posting a right button press.
            // Half a cell is taken off to land inside the cell: column 5 with cells 8 wide gives
            // 40 - 4 = 36. A cursor at 0 stays at 0.
            int x = e->cursorCol * s->charWidth - (e->cursorCol ? s->charWidth / 2 : 0);
            int y = e->cursorRow * s->textHeight - (e->cursorRow ? s->textHeight / 2 : 0);
            PostMessageA(w, WM_RBUTTONDOWN, 0, MAKELPARAM(x, y));
        } else {
            LineRecord* l = EditCursorLine(e);
            // The place in the data is saved before the focus moves to the command field. With a
            // prefix 8 wide, cursor column 12 and an offset of 20, the remembered column is 12 - 8
            // + 20 = 24; a cursor within the prefix gives 0.
            if (l && l->type == LINE_DATA) {
                e->rememberedRecord = LineNumberOf(e, l);
                e->rememberedCol =
                    e->cursorCol > e->prefixWidth ? e->cursorCol - e->prefixWidth + e->horizOffset : 0;
            } else {
                e->rememberedRecord = e->rememberedCol = 0;
            }
            EditCmdFieldFocusGive(e);
        }
        break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        CallStatusLineIdle(s);
        Post(w, vk == VK_LEFT    ? EDITWND_CMD_LEFT
                : vk == VK_RIGHT ? EDITWND_CMD_RIGHT
                : vk == VK_UP    ? EDITWND_CMD_UP
                                 : EDITWND_CMD_DOWN);
        break;
    case VK_INSERT:
        if (e->focusPlace == 3 || e->focusPlace == 1) {
            // The caret's width depends on the insert mode and can't be changed on a live caret,
            // so the old one is destroyed, the mode flipped and a new one made and placed, in that
            // order.
            DestroyCaret();
            s->insertMode = !s->insertMode;
            VarPut(s, "ZINSERT", s->insertMode ? "TRUE" : "FALSE");
            EditCaretCreate(w, s);
            EditCaretPlace(s);
        } else {
            MsgShow(s, "", "Not allowed to change INSERT mode in current context.");
        }
        break;
    case VK_DELETE: Post(w, ctrl ? EDITWND_CMD_CTRL_DELETE : EDITWND_CMD_DELETE); break;
    default:
        if (vk >= VK_F1 && vk <= VK_F12) CallPfKeyPress(s, static_cast<int>(vk));
        break;
    }
}

// Takes characters after the keyboard has translated them: control codes, then ESC, then the
// character that follows ESC, and last plain text. Each stage returns, so a character is used only
// once.
static void CharIn(SessionContext* s, EditRecord* e, unsigned ch) {
    // These codes come from Ctrl with a letter. 8, 9 and 13 are left out because Backspace, Tab
    // and Enter produce them too and KeyDown has already acted on those keys.
    if ((ch >= 1 && ch <= 7) || ch == 11 || ch == 12 || (ch >= 14 && ch <= 26)) {
        // Tells the WM_KEYUP case that Ctrl was part of a combination, so its release doesn't
        // count as a press of right Ctrl alone.
        s->ctrlCombination = 1;
        CallKeyCtrlPress(s, static_cast<int>(ch));
        return;
    }
    if (ch == 27) {
        // ESC works as a switch: a second press takes back a pending one. With the prefix turned
        // off it does nothing.
        if (s->escPrefixOn) CallEscMarkShow(s, s->escPending ? 0 : 1);
        return;
    }
    // Drops the control codes still left, such as 8, 9, 10 and 13, so they never end up in the
    // text.
    if (ch < 32) return;
    if (s->escPending) {
        CallKeyEscPress(s, static_cast<int>(ch));
        return;
    }
    EditCharIn(e, XlateTypedChar(s, static_cast<int>(ch)));
    EditFlagsApply(s, e);
}

// The last argument of EditWndCommand is 1 for the arrow ends of the bar and 0 for a page.
// Dragging the thumb sets the offset directly.
static void HScroll(HWND w, SessionContext* s, EditRecord* e, int code, int pos) {
    switch (code) {
    case SB_LINELEFT: EditWndCommand(s, EDITWND_CMD_SCROLL_LEFT, 1); return;
    case SB_LINERIGHT: EditWndCommand(s, EDITWND_CMD_SCROLL_RIGHT, 1); return;
    case SB_PAGELEFT: EditWndCommand(s, EDITWND_CMD_SCROLL_LEFT, 0); return;
    case SB_PAGERIGHT: EditWndCommand(s, EDITWND_CMD_SCROLL_RIGHT, 0); return;
    case SB_THUMBTRACK: {
        // The thumb position is turned into a column counted from 1, while horizOffset counts the
        // columns scrolled away, hence the 1 taken off.
        int offset = EditMaxRecPercent(e, pos) - 1;
        if (offset == e->horizOffset) return;
        const int change = offset - e->horizOffset;
        e->horizOffset = offset;
        e->focusPlace = 3;
        SetFocus(w);
        // Moves the cursor against the scroll so it stays on the same data column. Going from
        // offset 10 to 15 takes cursor column 20 to 15. If that column has left the window, the
        // cursor stops at the first data column or the last text column.
        if (e->cursorCol > e->prefixWidth) {
            int c = e->cursorCol - change;
            if (c < e->prefixWidth + 1) c = e->prefixWidth + 1;
            if (c > s->textColumns) c = s->textColumns;
            e->cursorCol = c;
        } else {
            e->cursorCol = 1;
        }
        e->repaintAll = 1;
        // Sent rather than posted, so EditWndCommand has run by the time the next thumb message
        // arrives.
        SendMessageA(w, WM_COMMAND, EDITWND_CMD_NONE, 0);
        return;
    }
    default: return;
    }
}

static void VScroll(HWND w, SessionContext* s, EditRecord* e, int code, int pos) {
    switch (code) {
    case SB_LINEUP: EditWndCommand(s, EDITWND_CMD_SCROLL_UP, 1); return;
    case SB_LINEDOWN: EditWndCommand(s, EDITWND_CMD_SCROLL_DOWN, 1); return;
    case SB_PAGEUP: EditWndCommand(s, EDITWND_CMD_SCROLL_UP, 0); return;
    case SB_PAGEDOWN: EditWndCommand(s, EDITWND_CMD_SCROLL_DOWN, 0); return;
    case SB_THUMBTRACK: {
        int n = EditShownLinesPercent(e, pos);
        LineRecord* top = nullptr;
        int i = 0;
        // Walks to the shown line with n shown lines before it; n = 0 gives the first and n = 2
        // the third. Hidden lines aren't counted. If n is past the end, top remains the last shown
        // line, and with no shown line it stays null and the frame is left alone.
        for (LineRecord* l = LineFirst(&e->lines); l; l = l->next) {
            if (!LineIsShown(e, l)) continue;
            top = l;
            if (i++ >= n) break;
        }
        if (top) {
            // The new top line must be in frame[0] before EditFrameBuild is called to build the
            // frame again.
            e->frame[0] = top;
            EditFrameBuild(e);
            e->cursorRow = 1;
            e->repaintAll = 1;
        }
        SendMessageA(w, WM_COMMAND, EDITWND_CMD_NONE, 0);
        return;
    }
    default: return;
    }
}

// Drag autoscroll: while a dragged selection is held at an edge of the text, a timer repeats the
// step at the point the step gave back, so the window goes back to the message loop between steps
// (it is painted, and the button's release is seen). One drag at a time.
const UINT_PTR AUTOSCROLL_TIMER = 1;
static int s_autoX, s_autoY;

static void AutoScrollStop(HWND w) { KillTimer(w, AUTOSCROLL_TIMER); }

// A step at (x, y); a point beyond the text is taken at the nearest edge, so that a drag past the
// window's side scrolls too. Arms the timer while the point is at an edge.
static void AutoScrollAt(HWND w, EditRecord* e, int x, int y) {
    SessionContext* s = e->session;
    int cx, cy;
    // The point in cx and cy is used only when the step asks to go on. It is kept for the timer,
    // which has no mouse position of its own.
    if (EditDragStep(e, x, y, Held(VK_CONTROL) && Held(VK_SHIFT), EditCellSize{s->charWidth, s->rowHeight}, &cx, &cy)) {
        s_autoX = cx;
        s_autoY = cy;
        int pause = EditAutoScrollPause(s);
        // Setting a timer with the same id replaces the running one, so repeated moves at the edge
        // never pile up timers. A pause of 0 or less becomes the shortest the system allows.
        SetTimer(w, AUTOSCROLL_TIMER, static_cast<UINT>(pause > 0 ? pause : USER_TIMER_MINIMUM), nullptr);
    } else {
        AutoScrollStop(w);
    }
    InvalidateRect(w, nullptr, FALSE);
    e->cursorMoved = 0;
    EditCaretPlace(s);
}

// The point is at an edge of the text, or beyond it.
static int AtEdge(EditRecord* e, int x, int y) {
    SessionContext* s = e->session;
    // With 80 columns of 8 pixels and 24 rows of 16, the text is 640 by 384. The edge then begins
    // at x above 636, y below 8 or y above 376, half a cell inside the text. On the left it takes
    // x below 1.
    const int width = s->textColumns * s->charWidth, height = s->textRows * s->rowHeight;
    return x > width - s->charWidth / 2 || y < s->rowHeight / 2 || y > height - s->rowHeight / 2 || x < 1;
}

// Window procedure of the text area. It works on the edit of the top task, not on the one that
// owns w; only painting falls back to the owner. A case that breaks out of the switch hands the
// message to DefWindowProcA, one that returns has dealt with it.
LRESULT CALLBACK EditWndProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    SessionContext* s = g_session;
    EditRecord* e = s ? EditOfTopTask(s) : nullptr;
    if (s && !e && msg == WM_PAINT) e = EditOfWindow(s, w);
    if (!e || UiInputRefused(msg)) return DefWindowProcA(w, msg, wp, lp);
    // The coordinates are signed, because a captured mouse can be left of or above the window: a
    // low word of 0xFFFB means -5.
    const int x = static_cast<short>(LOWORD(lp)), y = static_cast<short>(HIWORD(lp));
    switch (msg) {
    case WM_SETFOCUS:
        e->focusPlace = 3;
        // The caret is shared by all windows of the thread, so it is made when the focus arrives
        // and destroyed when it goes.
        EditCaretCreate(w, s);
        EditCaretPlace(s);
        return 0;
    case WM_KILLFOCUS:
        // Losing the focus ends a drag: timer, capture and button state are all cleared, since the
        // button's release may now go to another window.
        AutoScrollStop(w);
        if (GetCapture() == w) ReleaseCapture();
        e->mouseButtonDown = 0;
        HideCaret(w);
        DestroyCaret();
        return 0;
    case WM_PAINT:
        // An edit without lines has nothing to draw. DefWindowProcA then validates the area, so
        // the paint request doesn't keep coming back.
        if (e->lines.head) {
            EditPaint(s, e);
            return 0;
        }
        break;
    case WM_COMMAND:
        EditWndCommand(s, LOWORD(wp), lp);
        return 0;
    case WM_KEYDOWN:
        if (wp >= VK_BACK && wp <= VK_F12) KeyDown(w, s, e, wp, lp);
        return 0;
    case WM_KEYUP:
        if (wp == VK_CONTROL) {
            // Right Ctrl pressed and released alone can act as an Enter key. The flag set by
            // CharIn rules out releases that end a combination, and it is cleared at each Ctrl
            // release for the next press.
            if (CallKeyIsRightCtrlUp(lp) && !s->ctrlCombination) {
                int s3270 = 0, sCr = 0;
                CallRightCtrlClassify(s, &s3270, &sCr);
                if (s3270 || sCr) {
                    char text[256];
                    UiCmdFieldGet(s, text, sizeof text);
                    CallPcmdCarriageReturn(s, text, s3270, sCr);
                }
            }
            s->ctrlCombination = 0;
        }
        return 0;
    case WM_CHAR:
        CharIn(s, e, static_cast<unsigned>(wp) & 0xFF);
        return 0;
    case WM_SYSKEYDOWN:
        // A result of 0 means the key was taken. What neither call takes goes on to
        // DefWindowProcA, which keeps the system's own Alt keys working.
        if (CallKeyAltPress(s, static_cast<int>(wp), lp) == 0) return 0;
        if (KeySysFkeyRepost(w, static_cast<int>(wp), lp) == 0) return 0;
        break;
    case WM_HSCROLL:
        HScroll(w, s, e, LOWORD(wp), HIWORD(wp));
        return 0;
    case WM_VSCROLL:
        VScroll(w, s, e, LOWORD(wp), HIWORD(wp));
        return 0;
    case WM_LBUTTONDOWN:
        if (!EditPointInText(e, x, y)) break;
        SetCursor(LoadCursor(nullptr, IDC_IBEAM));
        MousePointToCell(e, x, y);
        if (e->hexMode) {
            // HEX view keeps a selection its Z line commands made.
            e->mouseX = x;
            e->mouseY = y;
            e->mouseButtonDown = 1;
        } else {
            EditMousePress(e, x, y, Held(VK_CONTROL) && Held(VK_SHIFT));
            InvalidateRect(w, nullptr, FALSE);
        }
        e->cursorMoved = 0;
        EditCaretPlace(s);
        SetFocus(w);
        // Held, the button's moves and release come here even past the window's edge.
        SetCapture(w);
        return 0;
    case WM_TIMER:
        if (wp != AUTOSCROLL_TIMER) break;
        // A timer message can still be waiting after the timer was stopped or the button released,
        // so the drag is checked again before each step.
        if (!e->mouseButtonDown || !Held(VK_LBUTTON) || !e->selAnchorLine) {
            AutoScrollStop(w);
            return 0;
        }
        // Paints what the previous step left invalid before the next step scrolls further, so each
        // step is seen.
        UpdateWindow(w);
        AutoScrollAt(w, e, s_autoX, s_autoY);
        return 0;
    case WM_MOUSEMOVE:
        // At an edge the drag scrolls instead of only extending. Pending prefix entries or hex
        // mode rule this out, and the move is then treated as an ordinary one.
        if (e->mouseButtonDown && e->selAnchorLine && !e->prefixEntries.head && !e->hexMode && AtEdge(e, x, y)) {
            SetCursor(LoadCursor(nullptr, IDC_IBEAM));
            AutoScrollAt(w, e, x, y);
            return 0;
        }
        AutoScrollStop(w);
        if (!e->mouseButtonDown || !EditPointInText(e, x, y)) break;
        if (!EditMouseDragAllowed(e)) return 0;
        SetCursor(LoadCursor(nullptr, IDC_IBEAM));
        if (e->selAnchorLine) {
            // The start of the selection is read before MousePointToCell moves the cursor, and
            // these saved values are used from here on.
            LineRecord* anchor = e->selAnchorLine;
            int mode = e->selMode, col = e->selAnchorCol;
            MousePointToCell(e, x, y);
            LineRecord* l = EditCursorLine(e);
            if (l && (l->type == LINE_DATA || l->type == LINE_EXCLUDED)) {
                // The first move of a drag opens the selection with its end at the anchor, so the
                // extension below has a point to start from.
                if (!e->selectionActive) {
                    e->selectionActive = 1;
                    e->selEndLine = anchor;
                    e->selEndCol = col;
                }
                e->selMode = mode;
                // The third argument is 0 while the mouse is still on the line where the selection
                // ends and 1 once it has reached another line.
                SelectionExtendKey(e, 1, l == e->selEndLine ? 0 : 1, mode);
            }
            InvalidateRect(w, nullptr, FALSE);
            e->cursorMoved = 0;
            EditCaretPlace(s);
        }
        return 0;
    case WM_LBUTTONUP:
        AutoScrollStop(w);
        if (GetCapture() == w) ReleaseCapture();
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
        if (e->mouseButtonDown && EditPointInText(e, x, y)) {
            e->mouseX = x;
            e->mouseY = y;
        }
        EditMouseRelease(e);
        return 0;
    case WM_LBUTTONDBLCLK:
        EditMouseDoubleClick(e);
        return 0;
    case WM_RBUTTONDOWN: {
        // With a selection active the cursor stays put, so the menu can act on that selection;
        // otherwise the click first moves the cursor to its cell.
        if (!e->selectionActive) {
            MousePointToCell(e, x, y);
            e->cursorMoved = 0;
            EditCaretPlace(s);
        }
        POINT pt = {x, y};
        // TrackPopupMenu wants screen coordinates. The chosen item comes back to w as WM_COMMAND
        // and so reaches EditWndCommand.
        ClientToScreen(w, &pt);
        if (g_kalver.editContextMenu) TrackPopupMenu(g_kalver.editContextMenu, TPM_LEFTALIGN, pt.x, pt.y, 0, w, nullptr);
        return 0;
    }
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL: {
        char cmd[32];
        if (!WheelScrollCommand(s, msg == WM_MOUSEHWHEEL, GET_WHEEL_DELTA_WPARAM(wp), cmd, sizeof cmd)) return 0;
        CallPcmdExecute(s, cmd);
        // The scroll command may have changed the top task, so the edit is fetched again.
        if ((e = EditOfTopTask(s)) != nullptr) EditFlagsApply(s, e);
        return 0;
    }
    default: break;
    }
    return DefWindowProcA(w, msg, wp, lp);
}

// ---------------------------------------------------------------------------------------------
// Scroll-strip buttons and field bar

LRESULT CALLBACK ScrollStripBtnProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    // Acts when the mouse button is released over a strip button. Scroll buttons run a primary
    // command and give the focus to the command field; cursor buttons move the cursor in the text
    // area.
    SessionContext* s = g_session;
    EditRecord* e = s ? EditOfTopTask(s) : nullptr;
    if (msg == WM_LBUTTONUP && e && e->pane && !UiInputRefused(msg)) {
        EditPane* h = e->pane;
        const char* cmd = w == h->colLeft ? "LEFT 1" : w == h->pageLeft ? "LEFT PAGE" : w == h->colRight ? "RIGHT 1"
                        : w == h->pageRight ? "RIGHT PAGE" : w == h->lineUp ? "UP 1" : w == h->pageUp ? "UP PAGE"
                        : w == h->lineDown ? "DOWN 1" : w == h->pageDown ? "DOWN PAGE" : nullptr;
        // The button's own procedure goes first, so it can leave its pressed state and let go of
        // the mouse before a command moves the focus. Its result is kept and returned at the end.
        LRESULT r = g_kalver.oldProcStripButton ? CallWindowProcA(g_kalver.oldProcStripButton, w, msg, wp, lp) : 0;
        if (cmd) {
            CallPcmdExecute(s, cmd);
            EditCmdFieldFocusGive(e);
        } else {
            int id = w == h->cursorUp      ? EDITWND_CMD_UP
                     : w == h->cursorDown  ? EDITWND_CMD_DOWN
                     : w == h->cursorLeft  ? EDITWND_CMD_LEFT
                                           : EDITWND_CMD_RIGHT;
            // With the cursor on a line the move is an ordinary cursor command. Otherwise Up
            // enters the text at the last row, Down at row 1, both in column 1, while Left and
            // Right lead to the command field.
            if (EditCursorLine(e)) {
                SetFocus(h->editArea);
                Post(h->editArea, id);
            } else if (id == EDITWND_CMD_UP || id == EDITWND_CMD_DOWN) {
                CursorToLastRow(e);
                if (id == EDITWND_CMD_DOWN) e->cursorRow = 1;
                e->cursorCol = 1;
                SetFocus(h->editArea);
                EditCaretPlace(s);
            } else {
                EditCmdFieldFocusGive(e);
            }
        }
        return r;
    }
    return s && g_kalver.oldProcStripButton ? CallWindowProcA(g_kalver.oldProcStripButton, w, msg, wp, lp)
                                      : DefWindowProcA(w, msg, wp, lp);
}

// Paints the field bar as either a column ruler or field names at their positions. Other messages,
// and a bar that isn't shown, get the default treatment.
LRESULT CALLBACK FieldbarWndProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    SessionContext* s = g_session;
    EditRecord* e = s ? EditOfTopTask(s) : nullptr;
    if (s && !e && msg == WM_PAINT) e = EditOfWindow(s, w);
    if (msg != WM_PAINT || !e || !e->fieldBarShown) return DefWindowProcA(w, msg, wp, lp);
    FieldbarLabel labels[CLR_FIELDS];
    int drawn = 0;
    // This exit comes before BeginPaint, so DefWindowProcA still finds the update region and can
    // validate it.
    if (!e->fieldBarRuler && EditFieldbarLabels(e, labels, &drawn) == 0) return DefWindowProcA(w, msg, wp, lp);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(w, &ps);
    RECT rc;
    GetClientRect(w, &rc);
    HBRUSH back = CreateSolidBrush(e->fieldBarRuler ? RGB(0xC8, 0xC8, 0xC8) : RGB(0xC0, 0xC0, 0xC0));
    if (back) {
        FillRect(dc, &rc, back);
        DeleteObject(back);
    }
    HGDIOBJ oldFont = s->editFont ? SelectObject(dc, s->editFont) : nullptr;
    // The background is already filled, so the text is drawn without boxes of its own behind the
    // letters.
    SetBkMode(dc, TRANSPARENT);
    if (e->fieldBarRuler) {
        // The column ruler over the data columns (and the annotation column when it is shown).
        const int size = s->textColumns + 2;
        char* ruler = static_cast<char*>(MemAlloc(static_cast<uint32_t>(size)));
        int count = EditFieldbarRuler(e, ruler, size);
        // Starts at the pixel where EditPaint puts the first cell after the prefix, which keeps
        // the ruler's columns in line with the data below.
        if (count > 0) TextOutA(dc, e->prefixWidth * s->charWidth + 2, 1, ruler, count);
        MemFree(ruler);
    } else {
        for (int i = 0; i < drawn; ++i)
            TextOutA(dc, labels[i].x, 1, labels[i].name, static_cast<int>(strlen(labels[i].name)));
    }
    if (oldFont) SelectObject(dc, oldFont);
    EndPaint(w, &ps);
    return 0;
}

int EditEscapeTaken(EditRecord* e) {
    if (!e || !e->pane) return 0;
    // Only an ESC or a Ctrl+Break is taken; another key waits for the end of the operation.
    return Win32StopKeyTake(nullptr);
}
