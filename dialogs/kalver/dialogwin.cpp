// KalverEdition's native dialogs: template, modal run, dialog procedure, control procedures, keys
// and replies.
#include "dialogs/kalver/dialogwin.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/kalver/kwindows.h"
#include "core/calls.h"
#include "core/kalver/layout.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "dialogs/dialogdef.h"

// The dialog window being served, and the right-Ctrl Enter in progress.
static HWND g_dialogActive;
// 1 from the first press of the right Ctrl key until its release, when DialogKeyUp stores the
// replies and ends the dialog.
static int g_dialogEnterArmed;
// An ESC pressed in the dialog shown: only its release cancels the dialog. The release of an ESC
// that closed another window (a chooser of a Browse button, a message) leaves the dialog shown
// after it up.
static int g_dialogEscArmed;

// ---------------------------------------------------------------------------------------------
// Template.

static BYTE* AlignDword(BYTE* base, BYTE* p) {
    while ((p - base) % 4) *p++ = 0;
    return p;
}

// Writes text as a 0-terminated UTF-16 string; returns the position after it.
static BYTE* WideWrite(BYTE* p, const char* text) {
    // Whatever is written ahead of a string is a multiple of two bytes long, so the cast position
    // is on a WCHAR boundary as long as the block itself is.
    WCHAR* w = reinterpret_cast<WCHAR*>(p);
    int n = 0;
    if (text && *text) {
        n = MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, text, -1, w, 0x7FFF);
        if (n > 0) n--;  // the terminator is written below
        else n = 0;
    }
    // Runs for null, empty and unconvertible text too: n is 0 then and just the terminator goes
    // out, 2 bytes. "OK" gives n = 2 and moves the position by 6.
    w[n] = 0;
    return p + 2 * (n + 1);
}

// Bytes WideWrite needs for the same text, terminator included. With a length of -1 the conversion
// counts the terminator, so "OK" gives 3 characters and 6 bytes. Null, empty or unconvertible text
// counts as the lone terminator, as WideWrite writes it. The two must stay in step, because
// DialogTemplateSize sizes the block from this.
static size_t WideBytes(const char* text) {
    if (!text || !*text) return 2;
    int n = MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, text, -1, nullptr, 0);
    return 2 * (size_t)(n > 0 ? n : 1);
}

// Copied byte by byte, so a DWORD may land on a position that is not a multiple of 4. The position
// is taken by reference and moves past the value.
static void PutU16(BYTE*& p, WORD v) { memcpy(p, &v, 2), p += 2; }
static void PutU32(BYTE*& p, DWORD v) { memcpy(p, &v, 4), p += 4; }

// Writes the dialog header in the order Windows reads it: style, extended style, item count,
// position, size, menu, class, title and then, with DS_SETFONT, the point size and face. itemCount
// must equal the number of DialogTemplateItemAdd calls that follow, since Windows walks that many
// items. Returns the aligned position for the first item.
BYTE* DialogTemplateBegin(BYTE* buffer, const char* title, int itemCount, int cx, int cy, const char* face,
                          int pointSize) {
    BYTE* p = buffer;
    // The style bit and the two font fields go together: with the bit set and no fields, or the
    // reverse, Windows would read the first item from the wrong place. A missing face or a size
    // below 6 drops both.
    int font = face && *face && pointSize >= 6;
    PutU32(p, 0x10C80000u | (font ? DS_SETFONT : 0));
    PutU32(p, 0);
    PutU16(p, (WORD)itemCount);
    PutU16(p, (WORD)(short)-2);
    PutU16(p, 1);
    PutU16(p, (WORD)cx);
    PutU16(p, (WORD)cy);
    PutU16(p, 0);  // no menu
    PutU16(p, 0);  // the default dialog class
    p = WideWrite(p, title);
    if (font) {
        PutU16(p, (WORD)pointSize);
        p = WideWrite(p, face);
    }
    return AlignDword(buffer, p);
}

// Appends one control and returns the position for the next, so calls chain from the result of
// DialogTemplateBegin. Nothing here checks the room left; the block must have been sized with
// DialogTemplateSize for the same texts. In this layout the style comes before the extended style.
BYTE* DialogTemplateItemAdd(BYTE* position, const char* className, const char* text, DWORD exStyle, DWORD style,
                            int x, int y, int cx, int cy, int id) {
    BYTE* p = position;
    PutU32(p, style);
    PutU32(p, exStyle);
    PutU16(p, (WORD)x);
    PutU16(p, (WORD)y);
    PutU16(p, (WORD)cx);
    PutU16(p, (WORD)cy);
    PutU16(p, (WORD)id);
    p = WideWrite(p, className);
    p = WideWrite(p, text);
    PutU16(p, 0);  // no creation data
    // Items start on 4-byte boundaries; positions are relative to a 4-byte aligned block.
    while (reinterpret_cast<uintptr_t>(p) % 4) *p++ = 0;
    return p;
}

// Window class, initial text and styles of one control. The strings are borrowed from literals or
// from the DialogObj, so a form is good as long as its object is.
struct ItemForm {
    const char* cls;
    const char* text;
    DWORD exStyle;
    DWORD style;
};

// Maps an object to its control. DialogTemplateSize and DialogTemplateBuild both call it, so the
// measured and the written texts agree. Push buttons, fields and lists get no text here because
// DialogInit fills them from variables once the window exists. Output fields and separators take
// the default, an empty STATIC that DialogInit subclasses.
static ItemForm ItemFormOf(const DialogObj* o) {
    ItemForm f = {"STATIC", nullptr, 0, 0x50000000u};
    switch (o->type) {
    case DLGOBJ_BUTTON:
        f = {"BUTTON", nullptr, 0, 0x50010000u | (o->isDefault ? (DWORD)BS_DEFPUSHBUTTON : 0)};
        break;
    case DLGOBJ_BOOL:
        f = {"BUTTON", o->text, 0, 0x50010003u};
        break;
    case DLGOBJ_CHOICE: {
        DWORD st = o->vscroll ? 0x50210000u : 0x50010000u;
        if (o->hscroll) st |= CBS_AUTOHSCROLL;
        if (o->upcase) st |= CBS_UPPERCASE;
        if (o->lowcase) st |= CBS_LOWERCASE;
        // A modifiable choice has an edit control inside the combo box, the other kind has none.
        // DialogInit and ChoiceReply branch on the same flag.
        st |= o->modifiable ? CBS_DROPDOWN : CBS_DROPDOWNLIST;
        f = {"COMBOBOX", nullptr, 0, st};
        break;
    }
    case DLGOBJ_NUMBER:
    case DLGOBJ_TEXT: {
        DWORD st = 0x50810000u;
        if (o->password) st |= ES_PASSWORD;
        if (o->hscroll) st |= ES_AUTOHSCROLL;
        if (o->upcase) st |= ES_UPPERCASE;
        if (o->lowcase) st |= ES_LOWERCASE;
        f = {"EDIT", nullptr, WS_EX_CLIENTEDGE, st};
        break;
    }
    case DLGOBJ_LIST: {
        DWORD st = o->multicol ? 0x50910200u : o->vscroll ? 0x50A10000u : 0x50810000u;
        // Without LBS_NOTIFY the list would not report selection changes and double clicks, which
        // DialogProc needs to mark a list as picked and to commit it.
        st |= LBS_NOTIFY;
        if (o->multiselect) st |= LBS_EXTENDEDSEL;
        if (o->sort) st |= LBS_SORT;
        f = {"LISTBOX", nullptr, WS_EX_CLIENTEDGE, st};
        break;
    }
    case DLGOBJ_STATIC:
        f.text = o->text;
        break;
    default:
        break;
    }
    return f;
}

size_t DialogTemplateSize(const DialogDef* def, const char* face, int pointSize) {
    // 18 bytes of fixed header, 4 for menu and class, the title, 2 for the point size, the face,
    // and 4 as room for alignment. The font part is counted even when the header leaves it out, so
    // the sum is an upper bound.
    size_t n = 18 + 4 + WideBytes(def->title) + 2 + WideBytes(face) + 4;
    for (DListNode* l = def->objects.head; l; l = l->next) {
        ItemForm f = ItemFormOf(reinterpret_cast<const DialogObj*>(l));
        n += 18 + WideBytes(f.cls) + WideBytes(f.text) + 2 + 4;
    }
    // A floor for the size, rounded down to a multiple of 64: three objects give 252 * 3 + 425 =
    // 1181, hence 1152. The larger of this and the measured size is used, so long texts still fit.
    size_t usual = (252 * (size_t)def->objects.count + 425) / 64 * 64;
    return n > usual ? n : usual;
}

// The face the system gives for the dialog font asked for: a fixed-pitch face that is not installed
// under its own name (Courier on a machine without it) is named as the face it resolves to, so
// that the dialog shows in a fixed-pitch face too and columns of text line up.
static void DialogFaceResolve(const char* asked, char* face, size_t size) {
    HFONT font = g_kalver.dialogFont;
    if (!font) return;
    LOGFONTA lf = {};
    // The lookup goes through the font handle already created, so it applies just when that font
    // was made for the face asked for. Otherwise face stays as it was.
    if (!GetObjectA(font, sizeof lf, &lf) || _stricmp(lf.lfFaceName, asked) != 0) return;  // another font
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    char resolved[LF_FACESIZE] = "";
    if (GetTextFaceA(dc, sizeof resolved, resolved) > 0 && resolved[0]) StrCopyField(face, size, resolved);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
}

// Builds the in-memory template DialogRun passes to Windows and leaves it in def->tmpl, which owns
// the block until the next build replaces it. Returns 0, or -1 after a message when there is no
// memory.
int DialogTemplateBuild(SessionContext* s, DialogDef* def) {
    char face[LF_FACESIZE];
    int size = 0;
    DialogFontChoose(s, face, sizeof face, &size);
    // The same buffer is both input and output. That works because the function compares the asked
    // name first and collects the resolved one in a buffer of its own before copying it over.
    DialogFaceResolve(face, face, sizeof face);
    size_t bytes = DialogTemplateSize(def, face, size);
    HGLOBAL block = GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, bytes);
    if (!block) {
        MsgShowF(s, "", "Unable to allocate global memory for dialog %s", def->name);
        return -1;
    }
    // The old template is released once its successor is allocated, so a failed allocation leaves
    // def->tmpl valid.
    if (def->tmpl) GlobalFree(def->tmpl);
    def->tmpl = block;
    BYTE* base = static_cast<BYTE*>(block);
    BYTE* p = DialogTemplateBegin(base, def->title, (int)def->objects.count, def->width, def->height, face, size);
    for (DListNode* l = def->objects.head; l; l = l->next) {
        const DialogObj* o = reinterpret_cast<const DialogObj*>(l);
        ItemForm f = ItemFormOf(o);
        p = DialogTemplateItemAdd(p, f.cls, f.text, f.exStyle, f.style, o->x, o->y, o->cx, o->cy, o->controlId);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Context of the procedures.

static DialogState* State() {
    // Window procedures get no session argument and find their state through g_session. It may be
    // null, and so may the dialog state, so callers test the result.
    return g_session ? static_cast<DialogState*>(g_session->dialogState) : nullptr;
}

static DialogDef* Current() {
    DialogState* st = State();
    return st ? st->current : nullptr;
}

// Finds the object by window handle, for the control procedures. Handles are filled in by
// DialogInit, so a control it has not reached yet is not found under its new handle.
static DialogObj* ObjOfControl(DialogDef* def, HWND control) {
    if (!def) return nullptr;
    for (DListNode* n = def->objects.head; n; n = n->next) {
        DialogObj* o = reinterpret_cast<DialogObj*>(n);
        if (o->control == control) return o;
    }
    return nullptr;
}

static DialogObj* ObjOfId(DialogDef* def, int id) {
    for (DListNode* n = def->objects.head; n; n = n->next) {
        DialogObj* o = reinterpret_cast<DialogObj*>(n);
        if (o->controlId == id) return o;
    }
    return nullptr;
}

// Hands a message to the procedure the control had before Subclass replaced it. Procedures are
// saved per kind and not per control, so controls that share a kind must share a window class:
// check boxes and push buttons are both BUTTON and both use DLGPROC_BUTTON.
static LRESULT PassOn(int kind, HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    DialogState* st = State();
    WNDPROC saved = st ? st->savedProcs[kind] : nullptr;
    return saved ? CallWindowProcA(saved, w, msg, wp, lp) : DefWindowProcA(w, msg, wp, lp);
}

static void CloseCancelled() {
    // Posted rather than sent, so the key message being handled is finished before DialogProc
    // closes the window.
    if (g_dialogActive) PostMessageA(g_dialogActive, WM_CLOSE, 0, 0);
}

// Makes o the current object, the one DialogRepliesCollect and the key handling look at, and moves
// the focus. SetFocus sends WM_SETFOCUS before it returns, so currentObj is set first and the
// control's procedure already sees the new value.
static void MakeCurrent(DialogDef* def, DialogObj* o) {
    def->currentObj = o;
    if (o->control) SetFocus(o->control);
}

// Whole text of a window into a block of the tracked allocator (caller frees).
static char* WindowTextGet(HWND w) {
    int n = GetWindowTextLengthA(w);
    if (n < 0) n = 0;
    // Leaves room for the terminator within the largest block: a longer text is cut to
    // MEM_MAX_REQUEST - 1 characters.
    if ((uint32_t)n >= MEM_MAX_REQUEST) n = MEM_MAX_REQUEST - 1;
    char* text = static_cast<char*>(MemAlloc((uint32_t)n + 1));
    GetWindowTextA(w, text, n + 1);
    return text;
}

// Text of one row in a block the caller frees. The length is asked for first because LB_GETTEXT
// takes no buffer size.
static char* ListTextGet(HWND list, int index) {
    LRESULT n = SendMessageA(list, LB_GETTEXTLEN, (WPARAM)index, 0);
    if (n < 0 || (uint32_t)n >= MEM_MAX_REQUEST) n = 0;  // a row too long for a block reads as empty
    char* text = static_cast<char*>(MemAlloc((uint32_t)n + 1));
    if (n > 0) SendMessageA(list, LB_GETTEXT, (WPARAM)index, (LPARAM)text);
    return text;
}

// ---------------------------------------------------------------------------------------------
// Replies and ending.

// Set on a list once the user has picked or cleared its rows: until then the row that shows the
// focus frame counts as the one selected.
static const char kListPicked[] = "VynPicked";

// Stores a list's answer: the texts of the selected rows, their count and the index of the first
// visible row. The selection comes from LB_GETSELITEMS for a multiple-selection list and from
// LB_GETCURSEL for a single one, and both end up in the same index array.
static void ListReplies(SessionContext* s, DialogObj* o) {
    HWND list = o->control;
    int top = (int)SendMessageA(list, LB_GETTOPINDEX, 0, 0);
    int count = 0;
    int* indexes = nullptr;
    if (o->multiselect) {
        int selected = (int)SendMessageA(list, LB_GETSELCOUNT, 0, 0);
        if (selected > 0) {
            indexes = static_cast<int*>(MemAlloc((uint32_t)(selected * sizeof(int))));
            count = (int)SendMessageA(list, LB_GETSELITEMS, (WPARAM)selected, (LPARAM)indexes);
            if (count < 0) count = 0;
        }
    } else {
        int sel = (int)SendMessageA(list, LB_GETCURSEL, 0, 0);
        if (sel != LB_ERR) {
            indexes = static_cast<int*>(MemAlloc(sizeof(int)));
            indexes[0] = sel;
            count = 1;
        }
    }
    // Nothing picked yet: the row with the focus frame is the one chosen, as it looks.
    const int caret = (int)SendMessageA(list, LB_GETCARETINDEX, 0, 0);
    // The caret is compared with the row count because an empty list can report a caret of 0
    // without having a row there. After the user clears the rows with the space bar the property
    // is set, so the reply stays empty.
    if (count == 0 && !GetPropA(list, kListPicked) && caret >= 0 && caret < (int)SendMessageA(list, LB_GETCOUNT, 0, 0)) {
        indexes = static_cast<int*>(MemAlloc(sizeof(int)));
        indexes[0] = caret;
        count = 1;
    }
    char** rows = count ? static_cast<char**>(MemAlloc((uint32_t)(count * sizeof(char*)))) : nullptr;
    // The texts are fetched before the reply is stored and freed right after, so
    // DialogListReplyStore gets them for the length of the call.
    for (int i = 0; i < count; i++) rows[i] = ListTextGet(list, indexes[i]);
    DialogListReplyStore(s, o, rows, count, top);
    for (int i = 0; i < count; i++) MemFree(rows[i]);
    if (rows) MemFree(rows);
    if (indexes) MemFree(indexes);
}

// A modifiable choice replies with what stands in its edit part, leading blanks dropped, so "
// ABC" is stored as "ABC". A fixed one replies with the text of the selected entry, or an empty
// value when none is selected.
static void ChoiceReply(SessionContext* s, DialogObj* o) {
    if (o->modifiable) {
        char* text = WindowTextGet(o->control);
        const char* p = text;
        while (*p == ' ') p++;
        VarPut(s, o->var, p);
        MemFree(text);
        return;
    }
    int sel = (int)SendMessageA(o->control, CB_GETCURSEL, 0, 0);
    if (sel == CB_ERR) {
        VarPut(s, o->var, "");
        return;
    }
    LRESULT n = SendMessageA(o->control, CB_GETLBTEXTLEN, (WPARAM)sel, 0);
    if (n < 0 || (uint32_t)n >= MEM_MAX_REQUEST) n = 0;
    char* text = static_cast<char*>(MemAlloc((uint32_t)n + 1));
    if (n > 0) SendMessageA(o->control, CB_GETLBTEXT, (WPARAM)sel, (LPARAM)text);
    VarPut(s, o->var, text);
    MemFree(text);
}

// Copies the controls' contents into the dialog's variables. The controls must still exist, so
// this has to run before EndDialog; DialogEnd keeps that order. Exactly one decision is made about
// <name>.BtnPushed: the current button, else the first default button met in the walk, else empty.
void DialogRepliesCollect() {
    SessionContext* s = g_session;
    DialogDef* def = Current();
    if (!s || !def) return;
    int recorded = 0;
    DialogObj* cur = def->currentObj;
    // A current button counts as the one pushed, which is why clicking a button and giving it the
    // focus both set currentObj. The last argument of DialogBtnPushedSet is 1 here and 0 for the
    // default button.
    if (cur && cur->type == DLGOBJ_BUTTON && cur->control) {
        char* text = WindowTextGet(cur->control);
        DialogBtnPushedSet(s, def, text, 1);
        MemFree(text);
        recorded = 1;
    }
    for (DListNode* n = def->objects.head; n; n = n->next) {
        DialogObj* o = reinterpret_cast<DialogObj*>(n);
        if (!o->control) continue;
        int stop = 0;
        switch (o->type) {
        case DLGOBJ_BUTTON:
            if (!recorded && o->isDefault) {
                char* text = WindowTextGet(o->control);
                DialogBtnPushedSet(s, def, text, 0);
                MemFree(text);
                recorded = 1;
            }
            break;
        case DLGOBJ_BOOL:
            VarPut(s, o->var, SendMessageA(o->control, BM_GETCHECK, 0, 0) == BST_CHECKED ? "TRUE" : "FALSE");
            break;
        case DLGOBJ_CHOICE:
            ChoiceReply(s, o);
            break;
        case DLGOBJ_LIST:
            ListReplies(s, o);
            break;
        case DLGOBJ_NUMBER:
        case DLGOBJ_TEXT: {
            char* text = WindowTextGet(o->control);
            stop = DialogFieldReplyStore(s, def, o, text);
            MemFree(text);
            break;
        }
        default:
            break;
        }
        // The break inside the switch leaves just the switch. A nonzero stop from
        // DialogFieldReplyStore ends the walk as well, so the objects after that field are not
        // stored.
        if (stop) break;
    }
    if (!recorded) {
        char var[64];
        snprintf(var, sizeof var, "%s.BtnPushed", def->name);
        VarPut(s, var, "");
    }
}

// Ends the dialog with its replies stored. The window is noted first, so the one ended is the one
// that was active on entry, whatever storing the replies does to g_dialogActive.
void DialogEnd() {
    HWND w = g_dialogActive;
    DialogRepliesCollect();
    if (w) EndDialog(w, 0);
}

// Ends the dialog without touching the reply variables and without setting cancelled. The help key
// uses it after raising helpRequested, which DialogRunResult can then find in the definition.
void DialogEndNoReply() {
    if (g_dialogActive) EndDialog(g_dialogActive, 0);
}

// ---------------------------------------------------------------------------------------------
// Lists and combo boxes.

void DialogListFill(SessionContext* s, DialogObj* o) {
    HWND box = o->control;
    SendMessageA(box, WM_SETREDRAW, FALSE, 0);
    SendMessageA(box, CB_RESETCONTENT, 0, 0);
    const char* choices = o->choices ? o->choices : "NoChoicesSpecified";
    char item[DLG_REPLY_MAX + 1];
    for (const char* p = choices; DialogChoiceNext(&p, item, sizeof item);)
        if (item[0]) SendMessageA(box, CB_ADDSTRING, 0, (LPARAM)item);
    int sel = DialogChoiceSelected(choices, VarGet(s, o->var), nullptr);
    if (sel >= 0) SendMessageA(box, CB_SETCURSEL, (WPARAM)sel, 0);
    SendMessageA(box, WM_SETREDRAW, TRUE, 0);
}

// Loads a list from its row variables, numbered from 1, leaving empty rows out, and scrolls to the
// stored top row.
static void ListFillRows(SessionContext* s, DialogObj* o) {
    HWND list = o->control;
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    const int rows = DialogListCountOf(s, o->var);
    for (int i = 1; i <= rows; i++) {
        const std::string row = DialogListEntryOf(s, o->var, i);
        if (!row.empty()) SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)row.c_str());
    }
    const int top = DialogListTopOf(s, o->var);
    SendMessageA(list, LB_SETTOPINDEX, (WPARAM)top, 0);
    // The focus frame goes to the top row and the picked mark is removed, in effect a fresh list:
    // if the user ends the dialog without picking, ListReplies takes the framed row.
    SendMessageA(list, LB_SETCARETINDEX, (WPARAM)top, FALSE);
    RemovePropA(list, kListPicked);
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

// Moves to the first list at or after the current object, or from the start when there is none.
// The search does not wrap round; without a list further on, nothing changes.
void DialogListFocus(SessionContext* s) {
    DialogDef* def = Current();
    if (!def) return;
    DListNode* n = def->currentObj ? &def->currentObj->link : def->objects.head;
    for (; n; n = n->next) {
        DialogObj* o = reinterpret_cast<DialogObj*>(n);
        if (o->type != DLGOBJ_LIST) continue;
        MakeCurrent(def, o);
        int top = (int)SendMessageA(o->control, LB_GETTOPINDEX, 0, 0);
        SendMessageA(o->control, LB_SETCARETINDEX, (WPARAM)top, FALSE);
        return;
    }
}

static void ListPage(SessionContext* s, DialogDef* def, int down) {
    // Paging needs a current list. DialogListFocus may find none, hence the second test below
    // before the control is used.
    if (!def->currentObj || def->currentObj->type != DLGOBJ_LIST) DialogListFocus(s);
    DialogObj* o = def->currentObj;
    if (!o || o->type != DLGOBJ_LIST) return;
    RECT r;
    GetClientRect(o->control, &r);
    int itemHeight = (int)SendMessageA(o->control, LB_GETITEMHEIGHT, 0, 0);
    // Whole rows that fit in the client area: 130 pixels with rows of 13 give a page of 10. A
    // height that is not positive counts as one row, which also avoids dividing by zero.
    int page = itemHeight > 0 ? (r.bottom - r.top) / itemHeight : 1;
    int count = (int)SendMessageA(o->control, LB_GETCOUNT, 0, 0);
    int top = (int)SendMessageA(o->control, LB_GETTOPINDEX, 0, 0);
    int newTop = DialogListPageTop(top, count, page, down);
    SendMessageA(o->control, LB_SETTOPINDEX, (WPARAM)newTop, 0);
    // The focus frame moves along with the page. As long as nothing has been picked, the framed
    // row is also the list's reply.
    SendMessageA(o->control, LB_SETCARETINDEX, (WPARAM)newTop, FALSE);
}

// Shows the object's pop-up menu at the mouse position, given in client coordinates in lp. The
// chosen item's text goes to <name>.Popup.Reply and the dialog ends with its replies stored.
static void ListPopup(SessionContext* s, DialogDef* def, DialogObj* o, LPARAM lp) {
    HMENU menu = CreatePopupMenu();
    if (!menu) {
        MsgShow(s, "", "Unable to show the list's pop-up menu.");
        return;
    }
    char items[16][DLG_REPLY_MAX + 1];
    int id = 0;
    char item[DLG_REPLY_MAX + 1];
    for (const char* p = o->popup; DialogPopupNext(&p, item, sizeof item);) {
        // Separators take a number too, so an id matches its place in items. For Edit, SEPARATOR,
        // Delete the ids are 1, 2 and 3, and Delete is read back from items[2].
        id++;
        if (strcmp(item, "SEPARATOR") == 0) AppendMenuA(menu, MF_SEPARATOR, (UINT_PTR)id, nullptr);
        else AppendMenuA(menu, MF_STRING, (UINT_PTR)id, item);
        if (id <= 16) StrCopyField(items[id - 1], item);
    }
    POINT pt = {(short)LOWORD(lp), (short)HIWORD(lp)};
    ClientToScreen(o->control, &pt);
    // TPM_RETURNCMD makes the call return the id instead of sending WM_COMMAND, so DialogProc
    // cannot mistake a menu id for a control id. The result is 0 when the menu is dismissed.
    int chosen = (int)TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, pt.x, pt.y, 0, def->window, nullptr);
    DestroyMenu(menu);
    if (chosen < 1 || chosen > 16 || chosen > id) return;
    char var[64];
    snprintf(var, sizeof var, "%s.Popup.Reply", def->name);
    VarPut(s, var, items[chosen - 1]);
    DialogEnd();
}

// ---------------------------------------------------------------------------------------------
// Keys.

static int IsRightCtrl(WPARAM vk, LPARAM lp) {
    // Both Ctrl keys arrive as VK_CONTROL with scan code 29; the extended-key bit, bit 24 of lp,
    // marks the right one.
    return vk == VK_CONTROL && (lp & (1 << 24)) && ((lp >> 16) & 0xFF) == 29;
}

// Function key number 1..48 for F1..F12 and the shift state held; 0 for other keys.
static int PfNumber(WPARAM vk) {
    if (vk < VK_F1 || vk > VK_F12) return 0;
    int n = (int)(vk - VK_F1) + 1;
    // Shift is tested first, then Ctrl, then Alt, and the first one held decides. F3 is 3, with
    // Shift 15, with Ctrl 27, with Alt 39; Shift and Ctrl together give 15.
    if (GetKeyState(VK_SHIFT) < 0) return n + 12;
    if (GetKeyState(VK_CONTROL) < 0) return n + 24;
    if (GetKeyState(VK_MENU) < 0) return n + 36;
    return n;
}

// The types the Up and Down keys can land on. Buttons and DLGOBJ_NUMBER fields are passed over.
static int IsInputKind(int type) {
    return type == DLGOBJ_TEXT || type == DLGOBJ_LIST || type == DLGOBJ_CHOICE || type == DLGOBJ_BOOL;
}

// Handles a key press for whichever control has the focus. Returns 0 when the key is used up and 1
// when the control should still get it; the callers depend on that sense.
int DialogKeyCommand(WPARAM vk, LPARAM lp) {
    SessionContext* s = g_session;
    DialogDef* def = Current();
    if (!s || !def) return 1;
    DialogObj* cur = def->currentObj;
    if (vk == VK_ESCAPE) g_dialogEscArmed = 1;
    // Bit 30 of lp is set when the key was already down, so auto-repeat does not arm again. The
    // dialog ends at the release, in DialogKeyUp.
    if (IsRightCtrl(vk, lp) && !(lp & (1 << 30))) {
        if (DialogEnterIsRightCtrl(s)) {
            g_dialogEnterArmed = 1;
            return 0;
        }
        g_dialogEnterArmed = 0;
        return 1;
    }
    // From a text field or check box, the page keys go to the dialog's first list: it gets the
    // focus and then the same key, which DialogListProc turns into a page move. The key is used up
    // even when there is no list.
    if ((vk == VK_PRIOR || vk == VK_NEXT) && cur && (cur->type == DLGOBJ_TEXT || cur->type == DLGOBJ_BOOL)) {
        for (DListNode* n = def->objects.head; n; n = n->next) {
            DialogObj* o = reinterpret_cast<DialogObj*>(n);
            if (o->type != DLGOBJ_LIST) continue;
            MakeCurrent(def, o);
            SendMessageA(o->control, WM_KEYDOWN, vk, lp);
            break;
        }
        return 0;
    }
    if (vk == VK_HOME) {
        for (DListNode* n = def->objects.head; n; n = n->next) {
            DialogObj* o = reinterpret_cast<DialogObj*>(n);
            if (o->type == DLGOBJ_STATIC || o->type == DLGOBJ_OUTPUT || o->type == DLGOBJ_SEPARATOR) continue;
            // On the first object already, the key goes on to the control, so Home still moves the
            // cursor within a text field. From any other object it jumps to the first one that is
            // not static, output or separator.
            if (o == cur) return 1;
            MakeCurrent(def, o);
            return 0;
        }
        return 1;
    }
    if ((vk == VK_UP || vk == VK_DOWN) && cur && (cur->type == DLGOBJ_TEXT || cur->type == DLGOBJ_BOOL)) {
        DListNode* n = &cur->link;
        // Walks the objects as a ring: Down from the tail goes to the head, Up from the head to
        // the tail. The step count is bounded by the number of objects, so the walk ends even when
        // no other input object exists.
        for (uint32_t i = 0; i < def->objects.count; i++) {
            n = vk == VK_DOWN ? (n->next ? n->next : def->objects.head) : (n->prev ? n->prev : def->objects.tail);
            DialogObj* o = reinterpret_cast<DialogObj*>(n);
            if (o != cur && IsInputKind(o->type)) {
                MakeCurrent(def, o);
                break;
            }
        }
        return 0;
    }
    int pf = PfNumber(vk);
    if (pf) {
        char name[16];
        // The key's meaning is read from a variable with a two-digit number: Shift+F3 is key 15
        // and reads ZPF15.MAP. Function keys are used up here whatever they are mapped to.
        snprintf(name, sizeof name, "ZPF%02d.MAP", pf);
        switch (DialogPfKeyAction(s, VarGet(s, name))) {
        case DLG_PF_CANCEL:
            CloseCancelled();
            break;
        case DLG_PF_HELP:
            def->helpRequested = 1;
            DialogEndNoReply();
            break;
        case DLG_PF_RETURN:
            // The flag is raised before the close is posted: the dialog ends as cancelled, and
            // returnRequested tells this case from a plain cancel.
            def->returnRequested = 1;
            CloseCancelled();
            break;
        default:
            break;
        }
        return 0;
    }
    return 1;
}

// Handles a key release, with the same return values as DialogKeyCommand. ESC and the right Ctrl
// act here and not on the press.
int DialogKeyUp(WPARAM vk, LPARAM lp) {
    SessionContext* s = g_session;
    DialogDef* def = Current();
    if (!s || !def) return 1;
    if (vk == VK_ESCAPE) {
        if (!g_dialogEscArmed) return 1;
        // Disarmed before the message is shown, so an ESC release that arrives while the message
        // is up is not taken for this one.
        g_dialogEscArmed = 0;
        if (s->escPrefixOn) MsgShow(s, "", "ESC key is mapped but does not operate in dialog.");
        else CloseCancelled();
        return 0;
    }
    if (IsRightCtrl(vk, lp) && g_dialogEnterArmed) {
        g_dialogEnterArmed = 0;
        DialogEnd();
        return 0;
    }
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Control procedures.

struct ControlContext {
    SessionContext* s;
    DialogDef* def;
    DialogObj* obj;
};

// The context of a control of the dialog being shown; obj is null when there is none.
static ControlContext ContextOf(HWND w) {
    ControlContext c = {g_session, Current(), nullptr};
    // While DialogInit has not settled on a current object, obj stays null and the control
    // procedures pass messages on unchanged.
    if (c.s && c.def && c.def->currentObj) c.obj = ObjOfControl(c.def, w);
    return c;
}

// F10 and the Alt+function keys come as system keys.
static int IsSysFunctionKey(UINT msg, WPARAM wp) { return msg == WM_SYSKEYDOWN && wp >= VK_F1 && wp <= VK_F12; }

// Offers key messages to the dialog first and gives the control what is left. System keys other
// than function keys go straight to the control, so Alt combinations keep their usual effect.
static LRESULT KeyRoute(int kind, HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if ((msg == WM_KEYDOWN || IsSysFunctionKey(msg, wp)) && !DialogKeyCommand(wp, lp)) return 0;
    if (msg == WM_KEYUP && !DialogKeyUp(wp, lp)) return 0;
    return PassOn(kind, w, msg, wp, lp);
}

static LRESULT EditLike(int kind, HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    // The edit part of a combo box is a child window that no object knows; the object holds the
    // combo box, so the lookup uses the parent.
    ControlContext c = ContextOf(GetParent(w) && kind == DLGPROC_COMBOEDIT ? GetParent(w) : w);
    if (!c.obj) return PassOn(kind, w, msg, wp, lp);
    switch (msg) {
    case WM_SETFOCUS:
    case WM_LBUTTONDOWN:
        c.def->currentObj = c.obj;
        break;
    case WM_CHAR:
        // Tab and Enter characters are dropped here, so neither reaches the edit control as input.
        // Characters from 128 to 255 are translated before the control sees them.
        if (wp == '\t' || wp == '\r') return 0;
        if (wp >= 128 && wp <= 255) wp = static_cast<WPARAM>(XlateTypedChar(c.s, static_cast<int>(wp)));
        break;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
        return KeyRoute(kind, w, msg, wp, lp);
    default:
        break;
    }
    return PassOn(kind, w, msg, wp, lp);
}

LRESULT CALLBACK DialogEditProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    return EditLike(DLGPROC_EDIT, w, msg, wp, lp);
}

LRESULT CALLBACK DialogComboEditProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    return EditLike(DLGPROC_COMBOEDIT, w, msg, wp, lp);
}

LRESULT CALLBACK DialogComboProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    ControlContext c = ContextOf(w);
    if (!c.obj) return PassOn(DLGPROC_COMBOLIST, w, msg, wp, lp);
    if (msg == WM_LBUTTONDOWN) c.def->currentObj = c.obj;
    if (msg == WM_KEYDOWN || msg == WM_KEYUP || msg == WM_SYSKEYDOWN) return KeyRoute(DLGPROC_COMBOLIST, w, msg, wp, lp);
    return PassOn(DLGPROC_COMBOLIST, w, msg, wp, lp);
}

LRESULT CALLBACK DialogButtonProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    ControlContext c = ContextOf(w);
    if (!c.obj) return PassOn(DLGPROC_BUTTON, w, msg, wp, lp);
    if (msg == WM_SETFOCUS) {
        // When the right Ctrl key acts as Enter, a "..." button that merely gets the focus does
        // not become current. Otherwise DialogRepliesCollect would record it as pushed on the next
        // Enter. A real click still makes it current, in DialogProc.
        int browse = c.obj->text && strcmp(c.obj->text, "...") == 0 && DialogEnterIsRightCtrl(c.s);
        if (!browse) c.def->currentObj = c.obj;
    }
    if (msg == WM_KEYDOWN || msg == WM_KEYUP || msg == WM_SYSKEYDOWN) return KeyRoute(DLGPROC_BUTTON, w, msg, wp, lp);
    return PassOn(DLGPROC_BUTTON, w, msg, wp, lp);
}

LRESULT CALLBACK DialogListProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    // A window's properties have to be removed before it is gone. This stands ahead of the context
    // test so that it also happens when the dialog is no longer current.
    if (msg == WM_NCDESTROY) RemovePropA(w, kListPicked);
    ControlContext c = ContextOf(w);
    if (!c.obj) return PassOn(DLGPROC_LIST, w, msg, wp, lp);
    switch (msg) {
    case WM_SETFOCUS:
    case WM_LBUTTONDOWN:
        c.def->currentObj = c.obj;
        break;
    case WM_KEYDOWN:
        // A list pages itself and does not send these keys through DialogKeyCommand. Clicks in the
        // scroll bar's page area take the same path below, so the focus frame follows in both
        // cases.
        if (wp == VK_PRIOR || wp == VK_NEXT) {
            c.def->currentObj = c.obj;
            ListPage(c.s, c.def, wp == VK_NEXT);
            return 0;
        }
        if (!DialogKeyCommand(wp, lp)) return 0;
        break;
    case WM_SYSKEYDOWN:
        if (IsSysFunctionKey(msg, wp) && !DialogKeyCommand(wp, lp)) return 0;
        break;
    case WM_KEYUP:
        if (!DialogKeyUp(wp, lp)) return 0;
        break;
    case WM_VSCROLL:
        if (LOWORD(wp) == SB_PAGEUP || LOWORD(wp) == SB_PAGEDOWN) {
            c.def->currentObj = c.obj;
            ListPage(c.s, c.def, LOWORD(wp) == SB_PAGEDOWN);
            return 0;
        }
        break;
    case WM_CHAR:
        // The space bar clears the selection of a multiple-selection list, up to 200 rows per
        // press. The indexes are collected before the first row is deselected. LB_GETSELITEMS
        // returns a negative count on error, and the loop then does nothing.
        if (wp == ' ' && c.obj->multiselect) {
            int selected[200];
            int n = (int)SendMessageA(w, LB_GETSELITEMS, 200, (LPARAM)selected);
            for (int i = 0; i < n; i++) SendMessageA(w, LB_SETSEL, FALSE, (LPARAM)selected[i]);
            // Marks the cleared state as the user's choice; without it ListReplies would report
            // the row with the focus frame.
            SetPropA(w, kListPicked, reinterpret_cast<HANDLE>(1));
        }
        // Characters are not passed on, so typing a letter does not move the selection as it would
        // in a plain list box.
        return 0;

    case WM_RBUTTONDOWN:
        if (c.obj->popup && c.obj->popup[0]) {
            ListPopup(c.s, c.def, c.obj, lp);
            return 0;
        }
        break;
    default:
        break;
    }
    return PassOn(DLGPROC_LIST, w, msg, wp, lp);
}

LRESULT CALLBACK DialogSeparatorProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    ControlContext c = ContextOf(w);
    if (!c.obj || msg != WM_PAINT) return PassOn(DLGPROC_SEPARATOR, w, msg, wp, lp);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(w, &ps);
    RECT r;
    GetClientRect(w, &r);
    // Row of the grey line, with the white one directly below. A control 8 pixels high gets them
    // at 3 and 4.
    int y = (r.bottom - r.top) / 2 - 1;
    HPEN grey = CreatePen(PS_SOLID, 1, RGB(100, 100, 100));
    HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HGDIOBJ old = SelectObject(dc, grey);
    MoveToEx(dc, 0, y, nullptr);
    LineTo(dc, r.right, y);
    SelectObject(dc, white);
    MoveToEx(dc, 0, y + 1, nullptr);
    LineTo(dc, r.right, y + 1);
    // The original pen goes back in before the two are deleted, because a pen still selected into
    // a device context must not be deleted.
    SelectObject(dc, old);
    DeleteObject(grey);
    DeleteObject(white);
    EndPaint(w, &ps);
    return 0;
}

LRESULT CALLBACK DialogStaticPaintProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    ControlContext c = ContextOf(w);
    // Colored text alone is drawn here. The cases passed on are decided before BeginPaint, since
    // that call validates the window and the original procedure would then find nothing to paint.
    if (!c.obj || msg != WM_PAINT || !c.obj->colorGiven) return PassOn(DLGPROC_STATIC, w, msg, wp, lp);
    const char* text = c.obj->type == DLGOBJ_OUTPUT ? VarGet(c.s, c.obj->var) : (c.obj->text ? c.obj->text : "");
    if (!*text) return PassOn(DLGPROC_STATIC, w, msg, wp, lp);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(w, &ps);
    HFONT font = g_kalver.dialogFont ? g_kalver.dialogFont : reinterpret_cast<HFONT>(SendMessageA(w, WM_GETFONT, 0, 0));
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    // The mask keeps the palette index within 0 to 15.
    SetTextColor(dc, c.s->palette[c.obj->fg & 15]);
    SetBkColor(dc, c.s->palette[c.obj->bg & 15]);
    SetBkMode(dc, OPAQUE);
    // TextOutA draws an ampersand as it is, so the variable's text is used directly, without the
    // doubling DialogInit does for the control's own text.
    TextOutA(dc, 0, 0, text, (int)strlen(text));
    if (old) SelectObject(dc, old);
    EndPaint(w, &ps);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The dialog procedure.

static void Subclass(HWND control, int kind, WNDPROC proc) {
    if (!control) return;
    WNDPROC old = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
    DialogState* st = State();
    // Saving is skipped when the control already has our procedure. Otherwise savedProcs would
    // point back to it and PassOn would call it without end.
    if (st && old != proc) st->savedProcs[kind] = old;
}

// Connects the definition to the window just created: stores the handles, subclasses the controls,
// loads them from their variables and chooses the object that gets the focus.
static void DialogInit(SessionContext* s, DialogDef* def, HWND w) {
    // Set first, because DialogProc ignores messages for a window that is not def->window,
    // including commands that the controls send while they are being filled.
    def->window = w;
    char caption[DLG_REPLY_MAX + 8];
    DialogCaption(s, def, caption, sizeof caption);
    SetWindowTextA(w, caption);
    def->currentObj = nullptr;
    for (DListNode* n = def->objects.head; n; n = n->next) {
        DialogObj* o = reinterpret_cast<DialogObj*>(n);
        // The loop runs to the end, so with several objects marked for focus the last one wins.
        if (o->focus) def->currentObj = o;
    }
    int chosen = def->currentObj != nullptr;
    for (DListNode* n = def->objects.head; n; n = n->next) {
        DialogObj* o = reinterpret_cast<DialogObj*>(n);
        o->control = GetDlgItem(w, o->controlId);
        switch (o->type) {
        case DLGOBJ_BUTTON: {
            Subclass(o->control, DLGPROC_BUTTON, DialogButtonProc);
            SetWindowTextA(o->control, DialogButtonText(s, o));
            char var[64];
            snprintf(var, sizeof var, "%s.BtnPushed", def->name);
            // Emptied at the start of the run, so a cancelled dialog does not leave the button of
            // an earlier run behind.
            VarPut(s, var, "");
            break;
        }
        case DLGOBJ_BOOL:
            Subclass(o->control, DLGPROC_BUTTON, DialogButtonProc);
            SendMessageA(o->control, BM_SETCHECK, strcmp(VarGet(s, o->var), "TRUE") == 0 ? BST_CHECKED : BST_UNCHECKED, 0);
            break;
        case DLGOBJ_CHOICE:
            DialogListFill(s, o);
            if (o->modifiable) {
                COMBOBOXINFO info = {};
                info.cbSize = sizeof info;
                // The keyboard focus of a modifiable combo box is in its inner edit control, so
                // that window is subclassed and not the box.
                if (GetComboBoxInfo(o->control, &info)) Subclass(info.hwndItem, DLGPROC_COMBOEDIT, DialogComboEditProc);
            } else {
                Subclass(o->control, DLGPROC_COMBOLIST, DialogComboProc);
            }
            break;
        case DLGOBJ_NUMBER:
        case DLGOBJ_TEXT:
            Subclass(o->control, DLGPROC_EDIT, DialogEditProc);
            SendMessageA(o->control, EM_LIMITTEXT, DLG_REPLY_MAX, 0);
            SetWindowTextA(o->control, VarGet(s, o->var));
            break;
        case DLGOBJ_LIST:
            Subclass(o->control, DLGPROC_LIST, DialogListProc);
            ListFillRows(s, o);
            break;
        case DLGOBJ_OUTPUT: {
            Subclass(o->control, DLGPROC_STATIC, DialogStaticPaintProc);
            const char* v = VarGet(s, o->var);
            // Worst case, in which each character is an ampersand and doubles: "A&B" reserves 7
            // bytes and needs 5 for "A&&B". Without the doubling a STATIC control would show an
            // ampersand as an underline.
            size_t size = 2 * strlen(v) + 1;
            if (size > MEM_MAX_REQUEST) size = MEM_MAX_REQUEST;
            char* shown = static_cast<char*>(MemAlloc((uint32_t)size));
            DialogAmpersandDouble(v, shown, size);
            SetWindowTextA(o->control, shown);
            MemFree(shown);
            break;
        }
        case DLGOBJ_SEPARATOR:
            Subclass(o->control, DLGPROC_SEPARATOR, DialogSeparatorProc);
            break;
        case DLGOBJ_STATIC:
            Subclass(o->control, DLGPROC_STATIC, DialogStaticPaintProc);
            break;
        default:
            break;
        }
        // Types that may get the focus when no object asks for it; the first in order is taken. A
        // choice with a fixed list is left to the fallback after the loop.
        int candidate = o->type == DLGOBJ_BUTTON || o->type == DLGOBJ_BOOL || (o->type == DLGOBJ_CHOICE && o->modifiable) ||
                        o->type == DLGOBJ_NUMBER || o->type == DLGOBJ_TEXT || o->type == DLGOBJ_LIST;
        if (!chosen && candidate) {
            def->currentObj = o;
            chosen = 1;
        }
    }
    // Reached when there was no candidate, as in a dialog whose only inputs are fixed choices. A
    // current object matters beyond the focus: without one, ContextOf finds no object and the
    // control procedures do nothing of their own.
    if (!def->currentObj) {
        for (DListNode* n = def->objects.head; n; n = n->next) {
            DialogObj* o = reinterpret_cast<DialogObj*>(n);
            if (o->type != DLGOBJ_OUTPUT && o->type != DLGOBJ_STATIC) {
                def->currentObj = o;
                break;
            }
        }
    }
    if (def->currentObj && def->currentObj->control) SetFocus(def->currentObj->control);
}

// A viewer kept in front of the next dialog (KalverViewerKeepFront): the dialog, once up, posts
// itself kViewerFrontMsg with the viewer's process id, and the viewer's window comes in front.
static DWORD s_viewerFront, s_viewerSeen, s_viewerOnInit;
static const UINT kViewerFrontMsg = WM_APP + 61;

// Asks for the viewer to come in front of the next dialog. The request waits in s_viewerFront
// until DialogRun moves it to s_viewerOnInit, and s_viewerSeen remembers the process so that one
// viewer is not requested twice.
void KalverViewerKeepFront(SessionContext*) {
    const DWORD viewer = UiViewerProcessId();
    if (!viewer || viewer == s_viewerSeen) return;  // no page shown since the last request
    s_viewerFront = s_viewerSeen = viewer;
}

struct ViewerWindow {
    DWORD process;
    HWND found;
};

// Looks for a visible top-level window of the process that has no owner, which leaves out its own
// dialogs and pop-ups. Returning FALSE stops the enumeration at the first match.
static BOOL CALLBACK ViewerWindowFind(HWND w, LPARAM lp) {
    ViewerWindow* v = reinterpret_cast<ViewerWindow*>(lp);
    DWORD process = 0;
    GetWindowThreadProcessId(w, &process);
    if (process != v->process || !IsWindowVisible(w) || GetWindow(w, GW_OWNER)) return TRUE;
    v->found = w;
    return FALSE;
}

static void ViewerFront(DWORD process) {
    ViewerWindow v = {process, nullptr};
    EnumWindows(ViewerWindowFind, reinterpret_cast<LPARAM>(&v));
    if (!v.found) return;  // closed meanwhile
    SetWindowPos(v.found, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(v.found);
}

// Serves whichever dialog is current. A result of 0 leaves the message to the dialog manager's
// default handling, 1 means it was dealt with.
INT_PTR CALLBACK DialogProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    SessionContext* s = g_session;
    DialogDef* def = Current();
    if (!s || !def) return 0;
    if (msg == WM_INITDIALOG) {
        g_dialogActive = w;
        g_dialogEscArmed = 0;
        DialogInit(s, def, w);
        // Posted, so it is handled after initialization, once the dialog's message loop runs.
        // Bringing the viewer forward any earlier would let the appearing dialog cover it.
        if (s_viewerOnInit) PostMessageA(w, kViewerFrontMsg, 0, static_cast<LPARAM>(s_viewerOnInit));
        s_viewerOnInit = 0;
        // The 0 tells the dialog manager to keep the focus DialogInit has set; with 1 it would
        // move it to its own default control.
        return 0;
    }
    // Also drops the messages that arrive before WM_INITDIALOG, while def->window is still null.
    if (def->window != w) return 0;  // an outer dialog while a nested one runs
    g_dialogActive = w;
    switch (msg) {
    case kViewerFrontMsg:
        ViewerFront(static_cast<DWORD>(lp));
        return 1;
    case WM_COMMAND: {
        // ESC pressed in the dialog, as the dialog manager tells it: its release cancels.
        if (LOWORD(wp) == IDCANCEL) g_dialogEscArmed = 1;
        DialogObj* o = ObjOfId(def, LOWORD(wp));
        // The id alone is not enough: the command must also carry the handle of that object's
        // control.
        if (!o || reinterpret_cast<HWND>(lp) != o->control) return 0;
        int code = HIWORD(wp);
        switch (o->type) {
        case DLGOBJ_BUTTON:
            if (code != BN_CLICKED) return 0;
            // Makes the clicked button the one DialogRepliesCollect records, the "..." buttons
            // included.
            def->currentObj = o;
            // A button cancels by its flag or by its label, "Cancel" with or without the access
            // key. It then goes through WM_CLOSE, so no replies are stored.
            if (o->cancel || (o->text && (strcmp(o->text, "Cancel") == 0 || strcmp(o->text, "&Cancel") == 0)))
                PostMessageA(w, WM_CLOSE, 0, 0);
            else
                DialogEnd();
            return 1;
        case DLGOBJ_BOOL:
            if (!o->commit) return 0;
            DialogEnd();
            return 1;
        case DLGOBJ_CHOICE:
            if (!o->commit || code != CBN_SELCHANGE) return 0;
            DialogEnd();
            return 1;
        case DLGOBJ_LIST:
            // Marked before the commit test, so the mark is also set for lists that do not end the
            // dialog. From here on ListReplies goes by the real selection.
            if (code == LBN_SELCHANGE) SetPropA(o->control, kListPicked, reinterpret_cast<HANDLE>(1));
            if (!o->commit || code != LBN_DBLCLK) return 0;
            DialogEnd();
            return 1;
        default:
            return 0;
        }
    }
    case WM_CLOSE:
        // The close box, ESC, a cancel button and the cancel and return keys all arrive here. The
        // replies are not collected, so the variables keep their earlier values.
        def->cancelled = 1;
        EndDialog(w, 0);
        return 1;
    default:
        return 0;
    }
}

// ---------------------------------------------------------------------------------------------
// The runner.

static int DialogIsUp(DialogState* st, const char* name) {
    char up[64];
    StrCopyField(up, name);
    StrUpper(up);
    for (DListNode* n = st->cache.head; n; n = n->next) {
        DialogDef* d = reinterpret_cast<DialogDef*>(n);
        // A definition stays in the cache after its run, so being cached does not mean being
        // shown; a non-null window does. Names are compared in upper case.
        if (d->window && strcmp(d->name, up) == 0) return 1;
    }
    return 0;
}

// Runs a dialog by name and returns when it has ended. The order is: refuse a dialog already up,
// prepare the definition, build its template, make sure its task is on top, run it modally, then
// work out the result and put the outer dialog back.
int DialogRun(SessionContext* s, const char* name) {
    DialogState* st = DialogStateGet(s);
    // A message shown while a dialog is up may run a dialog nested in it: the outer one is
    // restored when the nested run is over. A dialog that is already up is not run inside itself.
    DialogDef* outer = st->current;
    HWND outerActive = g_dialogActive;
    if (DialogIsUp(st, name ? name : "")) return DLGRUN_FAILED;
    auto restore = [&]() {
        // Without an outer dialog st->current is left alone, while g_dialogActive goes back to its
        // earlier value in either case.
        if (outer) st->current = outer;
        g_dialogActive = outerActive;
    };

    DialogDef* def = DialogPrepare(s, name ? name : "");
    if (!def || DialogTemplateBuild(s, def) != 0) {
        restore();
        return DLGRUN_FAILED;
    }
    // A task is added just when the dialog's own is not on top already, so showing it again does
    // not stack a second one.
    if (!DialogTaskOnTop(s, def->name)) TaskNew(s, "dialog", def->name);
    s_viewerOnInit = s_viewerFront;  // this dialog is the next one
    // Cleared before the modal run, so a dialog nested in this one does not take over the request.
    s_viewerFront = 0;

    // The flags live in the cached definition and still hold the last run's outcome, so they are
    // reset before each run.
    def->cancelled = def->helpRequested = def->returnRequested = 0;
    def->window = nullptr;
    // The function key bar is shrunk to nothing while the dialog is up; PfShowLayout lays it out
    // again afterwards.
    if (g_kalver.pfBar) MoveWindow(g_kalver.pfBar, 0, 0, 0, 0, TRUE);
    HINSTANCE inst = s->instance ? s->instance : GetModuleHandleA(nullptr);
    INT_PTR rc = DialogBoxIndirectParamA(inst, static_cast<LPCDLGTEMPLATEA>(def->tmpl), s->mainWindow, DialogProc, 0);
    // DialogInit sets the window, so a null one means WM_INITDIALOG was never reached. Together
    // with rc == -1 this tells a failed creation from a dialog that ended normally, since
    // EndDialog passes 0 here in all cases.
    int created = def->window != nullptr;
    // Marks the dialog as no longer up; otherwise DialogIsUp would refuse its next run.
    def->window = nullptr;
    if (g_kalver.pfBar) PfShowLayout(s);
    s->messagePending = 0;
    CallStatusLineIdle(s);

    // How the dialog ended is read from the flags in def, so this comes before control goes back
    // to the outer dialog.
    int result = DialogRunResult(s, def, !created || rc == -1);
    restore();
    return result;
}
