// The edit windows' layout on the shared text grid, the right-click menu's items, the tool bar's
// tooltips, SHOWRAM, and the internal command ids of the edit window.
#include "edit/autoscroll.h"
#include "edit/editwnd.h"
#include "edit/scrollkey.h"
#include "edit/selection.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/history.h"
#include "core/itemlist.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/pathsearch.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "edit/clrspec.h"
#include "edit/cursor.h"
#include "edit/editrec.h"
#include "edit/editstate.h"
#include "edit/line.h"
#include "edit/paint.h"
#include "edit/profile.h"
#include "edit/typing.h"

// Opens the pane of an edit and lays out the grid for it. A failed open gives -1 before any layout
// is done. An open can also succeed with *out null; that still counts as 0, and the layout is
// skipped because there is no pane to fit.
int EditWndCreate(SessionContext* s, EditPane** out) {
    if (UiEditPaneOpen(s, out) != 0) return -1;
    if (*out) EditWndLayout(s);
    return 0;
}

// The pane is closed before its record is freed, because the close still takes that record.
// Nulling e->pane makes a second call, or a call for an edit without a pane, do nothing.
void EditWndDestroy(EditRecord* e) {
    if (!e->pane) return;
    UiEditPaneClose(e->pane);
    MemFree(e->pane);
    e->pane = nullptr;
}

// Only focusPlace 3 leads to the edit area; a null edit and any other place fall back to the
// command field.
int EditFocusTarget(EditRecord* e) { return e && e->focusPlace == 3 ? UI_FOCUS_EDITAREA : UI_FOCUS_CMDFIELD; }

// ---------------------------------------------------------------------------------------------
// Grid and layout

int PfBarHeight(SessionContext* s) {
    int n = static_cast<int>(s->pfRowCount);
    // Each row takes its height plus one pixel, and one more pixel is added for the bar as a
    // whole: 2 rows of 20 pixels give (20 + 1) * 2 + 1 = 43. With no rows the bar has no height at
    // all, not even that last pixel.
    return n >= 1 ? (s->pfRowHeight + 1) * n + 1 : 0;
}

void EditWndGrid(SessionContext* s, int* columns, int* rows) {
    int clientWidth, clientHeight;
    UiClientSize(s, &clientWidth, &clientHeight);
    UiEditAreaGrid(s, clientWidth, clientHeight, columns, rows);
}

// Cuts the requested annotation width so that 16 columns, and outside Browse the prefix too, stay
// free of it. With 100 columns and a prefix of 8 the limit is 76 in Edit and 84 in Browse, so a
// request for 90 becomes 76 or 84. On a very narrow grid the limit goes negative and the result is
// 0.
int EditAnnotWidthFit(EditRecord* e, int columns) {
    int width = e->profile ? e->profile->annotationWidthRequested : 0;
    int limit = columns - 16 - (e->mode == 'B' ? 0 : e->prefixWidth);
    if (width > limit) width = limit;
    return width < 0 ? 0 : width;
}

void EditWndLayout(SessionContext* s) {
    int cols, rows;
    EditWndGrid(s, &cols, &rows);
    // A grid without a single column or row is ignored, so the last usable textColumns and
    // textRows stay in force.
    if (cols < 1 || rows < 1) return;
    s->textColumns = cols;
    s->textRows = rows;
    // The grid belongs to the session, so the edits of all tasks are fitted again, not just the
    // one on top. The cast relies on the list link standing at the start of TaskNode.
    for (DListNode* n = s->taskList.head; n; n = n->next) {
        EditRecord* e = static_cast<EditRecord*>(reinterpret_cast<TaskNode*>(n)->edit);
        // The fit starts from the requested width, not from the current AnnotationWidth; a width
        // cut by a narrow window therefore grows back when the window widens. Profiles that
        // request none are left alone.
        if (e && e->profile && e->profile->annotationWidthRequested != 0)
            e->profile->AnnotationWidth = EditAnnotWidthFit(e, cols);
    }
}

void EditWndPlace(SessionContext* s) {
    EditRecord* e = EditOfTopTask(s);
    // When the pane was not placed there is nothing to redraw, and repaintAll stays as it was.
    if (!e || !UiEditPanePlace(e)) return;
    e->repaintAll = 1;
    UiEditRepaint(e, 0, 0, 1);
}

void EditWndHide(SessionContext* s) {
    EditRecord* e = EditOfTopTask(s);
    if (e) UiEditPaneHide(e);
}

// ---------------------------------------------------------------------------------------------
// Right-click menu, tool bar, SHOWRAM

int WheelScrollCommand(SessionContext* s, int horizontal, int delta, char* out, int size) {
    // Emptied first, so that a caller that gets 0 also holds an empty command.
    out[0] = '\0';
    // A setting below 1 switches horizontal wheel scrolling off, while vertical scrolling goes on
    // by one line.
    long n = VarGetInt(s, horizontal ? "ZMOUSEWHEEL.HSCROLL" : "ZMOUSEWHEEL.VSCROLL");
    if (n < 1) {
        if (horizontal) return 0;
        n = 1;
    }
    // The sign of delta picks the direction and its size is not used: with ZMOUSEWHEEL.VSCROLL at
    // 3, a delta of -120 gives "DOWN 3".
    snprintf(out, size, "%s %ld", horizontal ? (delta > 0 ? "RIGHT" : "LEFT") : (delta > 0 ? "UP" : "DOWN"), n);
    return 1;
}

// Copies item n, counted from 1, into out, which must have room for EDIT_POPUP_ITEM_MAX + 1 bytes.
// A null list, an n below 1 or an n past the last item gives 0 and an empty out.
int EditPopupItem(const char* value, int n, char* out) {
    out[0] = 0;
    if (!value || n < 1) return 0;
    // Commas part the items; a quoted item also ends at a comma.
    std::string item;
    // ListItemNext moves value along, so the items before the wanted one have to be read and
    // dropped. For "CUT,COPY,PASTE" and n = 2 the first pass skips CUT and the second copies COPY.
    for (int i = 1; ListItemNext(value, ",", "\",", &item); ++i) {
        if (i < n) continue;
        StrCopyFieldN(out, EDIT_POPUP_ITEM_MAX + 1, item.c_str(), item.size());
        return 1;
    }
    return 0;
}

void EditPopupCmd(SessionContext* s, int item) {
    char text[EDIT_POPUP_ITEM_MAX + 1];
    // A row of eight dashes is a separator in the menu, not a command, and must not reach the
    // command processor.
    if (!EditPopupItem(VarGet(s, "ZEDIT.POPUP"), item, text) || strcmp(text, "--------") == 0) return;
    // Comes before the command runs, and is given its text because the selection's fate depends on
    // which command it is.
    SelectionClearForLineCommand(EditOfTopTask(s), text);
    CallPcmdExecute(s, text);
}

struct ToolbarCmd {
    int id;
    const char* tip;
    const char* command;
};

// Tooltips and commands are both looked up here by id. A new button's id must also lie between
// EDITWND_CMD_TB_NEW and EDITWND_CMD_TB_RUN, because EditWndCommand passes only that range on to
// EditToolbarCmd.
static const ToolbarCmd kToolbar[] = {
    {EDITWND_CMD_TB_NEW, "New", "DIALOG COD"},
    {EDITWND_CMD_TB_OPEN, "Open", "DIALOG FILEOPEN"},
    {EDITWND_CMD_TB_SAVE, "Save", "SAVE"},
    {EDITWND_CMD_TB_PRINT, "Print", "PRINT"},
    {EDITWND_CMD_TB_CUT, "Cut", "CUT"},
    {EDITWND_CMD_TB_COPY, "Copy", "COPY"},
    {EDITWND_CMD_TB_PASTE, "Paste", "PASTE"},
    {EDITWND_CMD_TB_DELETE, "Delete", "DELETE"},
    {EDITWND_CMD_TB_FIND, "Find", "FIND"},
    {EDITWND_CMD_TB_CHANGE, "Change", "CHANGE"},
    {EDITWND_CMD_TB_RFIND, "RFind", "RFIND"},
    {EDITWND_CMD_TB_RCHANGE, "RChange", "RCHANGE"},
    {EDITWND_CMD_TB_COMPILE, "Usercmd 'Compile'", "USERCMD COMPILE"},
    {EDITWND_CMD_TB_RUN, "Usercmd 'Run'", "USERCMD RUN"},
};

// Gives null for an id that is not in the table, so the caller has to test for it.
const char* EditToolbarTipText(int id) {
    for (const ToolbarCmd& t : kToolbar)
        if (t.id == id) return t.tip;
    return nullptr;
}

static void EditToolbarCmd(SessionContext* s, int id) {
    for (const ToolbarCmd& t : kToolbar) {
        if (t.id != id) continue;
        // The dialog variables must be set before the command below starts. New sets the mode as
        // well; Open leaves ZFLIST.MODE as it stands.
        if (id == EDITWND_CMD_TB_NEW) {
            VarPut(s, "ZFLIST.MODE", "Edit");
            VarPut(s, "ZFLIST.PROF", "");
        } else if (id == EDITWND_CMD_TB_OPEN) {
            VarPut(s, "ZFLIST.PROF", "");
        }
        CallPcmdExecute(s, t.command);
        return;
    }
}

// Walks the whole line list, so Top of File, Bottom of File and special lines count as lines too.
// The sums are 32-bit estimates built from capacities, not from the lengths of the texts.
void EditStatsMsg(EditRecord* e) {
    uint32_t lines = 0, bytes = 0;
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next) {
        ++lines;
        bytes += MemBlockCapacity(l) + 4u;  // the line's block, its record and the text it holds, and its header word
        const uint32_t cap = static_cast<uint32_t>(l->TextCapacity());
        // Text kept inside the line's own block is already in the block's capacity; only text held
        // outside is added.
        if (l->textOutside) bytes += cap;
        if (!l->hasExtras) continue;
        const LineExtras* x = LineExtrasOf(l);
        bytes += static_cast<uint32_t>(sizeof(LineExtras));
        // Each colour array and the display copy is counted at the text's capacity. A line with
        // outside text of capacity 80 and both colour arrays thus adds 240 bytes besides its block
        // and its extras. The annotation has a capacity of its own.
        if (x->colour1) bytes += cap;
        if (x->colour2) bytes += cap;
        if (x->displayCopy) bytes += cap;
        if (x->annotation) bytes += static_cast<uint32_t>(x->annotCapacity);
    }
    char a[32], b[32];
    NumFormatThousands(a, lines);
    NumFormatThousands(b, bytes);
    MsgShowF(e->session, "", "Total lines = %s\nTotal RAM used = %s", a, b);
}

// ---------------------------------------------------------------------------------------------
// Field bar

int EditFieldbarLabels(EditRecord* e, FieldbarLabel* out, int* drawn) {
    *drawn = 0;
    // Without a colour specification there are no fields: the result and *drawn are both 0.
    const ClrSpec* spec = EditClrSpec(e);
    if (!spec) return 0;
    const int cw = e->session->charWidth;
    int noted = 0;
    for (int i = 0; i < spec->fieldCount && i < CLR_FIELDS; ++i) {
        const ClrField& f = spec->fields[i];
        if (strcmp(f.name, "Undefined") == 0) continue;
        ++noted;
        // Such a field has no place to be drawn but was counted above, so the result can be larger
        // than *drawn. The loop can fill up to CLR_FIELDS entries, and out must have room for
        // them.
        if (f.from < 1 || f.to < f.from || !f.name[0]) continue;
        // With a prefix of 8, characters 10 pixels wide and no scroll, a field from column 1 gets
        // x = 8 * 10 + 2 = 82. Scrolled right by 20 columns it gets -118: labels scrolled off to
        // the left are still returned, with a negative x.
        out[*drawn].x = (e->prefixWidth - 1 + f.from - e->horizOffset) * cw + 2;
        out[*drawn].column = f.from;
        out[*drawn].name = f.name;
        ++*drawn;
    }
    return noted;
}

int EditFieldbarRuler(EditRecord* e, char* out, int size) {
    if (size < 1) return 0;
    const int usable = EditUsableColumns(e);
    int count, voidWidth;
    EditFillWidths(usable, e->prefixWidth, e->horizOffset, EditMaxRecLen(e), &count, &voidWidth);
    int n = 0;
    // The ruler follows the horizontal scroll: at offset 20 its first character is that of column
    // 21. The last byte of out is kept for the closing zero.
    for (int i = 0; i < count && n < size - 1; ++i) out[n++] = RulerChar(e->horizOffset + i + 1);
    if (usable < e->session->textColumns) {
        // Annotations are shown: a blank, then a ruler of its own over the annotation column.
        const int annot = e->session->textColumns - e->prefixWidth - count - 1;
        // What is left of the grid after the prefix, the text ruler and the parting blank: 100
        // columns, a prefix of 8 and a count of 60 leave 31. This ruler always begins at column 1,
        // since the scroll offset is not applied to it.
        if (annot > 0 && n < size - 1) {
            out[n++] = ' ';
            for (int c = 1; c <= annot && n < size - 1; ++c) out[n++] = RulerChar(c);
        }
    }
    out[n] = 0;
    return n;
}

// ---------------------------------------------------------------------------------------------
// Internal command ids

static int KeyHeld(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

static const char kPrefixPending[] = "Selection is not allowed when unprocessed line commands are present.";
static const char kHexKeySel[] =
    "Keyboard selection is not allowed in HEX view.\n\nUse Z or ZZ line command to select whole lines.";

// Tells whether the keyboard may select now, and says why not in the dialect's own words. Typed
// line commands and HEX mode refuse independently, so both messages can appear in one call unless
// the dialect has firstRefusalOnly set.
int KeySelectionAllowedAs(EditRecord* e, const ArrowKeyDialect& d) {
    const int pending = e->prefixEntries.head != nullptr;
    if (pending) {
        if (d.pendingEndsMouse) e->mouseSelecting = 0;
        d.say(e->session, "", kPrefixPending);
    }
    if (e->hexMode && !(pending && d.firstRefusalOnly)) d.say(e->session, "", d.hexRefused);
    return !pending && !e->hexMode;
}

void EditShiftEndKey(EditRecord* e, const ArrowKeyDialect& d) {
    if (KeySelectionAllowedAs(e, d)) CallPcmdExecute(e->session, "SELECT EOL");
}

// The prefix fills columns 1 to prefixWidth, so with a prefix of 8 the data starts at column 9.
static int InData(EditRecord* e) { return e->cursorCol > e->prefixWidth; }

static const ArrowKeyDialect kDialect = {MsgShow, kHexKeySel, 0, {"", "", "", ""}, {"", "", "", ""}};
// Differs from kDialect only in its last value, which limits a refusal to its first message.
static const ArrowKeyDialect kEndDialect = {MsgShow, kHexKeySel, 0, {"", "", "", ""}, {"", "", "", ""}, 1};

// Handles one arrow key; which is 0 left, 1 right, 2 up, 3 down, and it indexes the name, move and
// message id tables alike, so their order must agree. The modifiers choose the branch, then
// arrowKeyMode decides what Ctrl means. In a mode other than 'V' or 'W' the Ctrl combinations do
// nothing.
void EditArrowKeyWith(EditRecord* e, int which, int ctrl, int shift, const ArrowKeyDialect& d) {
    if (!e) return;
    assert(which >= 0 && which < 4);
    SessionContext* s = e->session;
    static const char* const kNames[] = {"LeftArrow", "RightArrow", "UpArrow", "DownArrow"};
    void (*const move[4])(EditRecord*, int) = {CursorLeft, CursorRight, CursorUp, CursorDown};
    void (*const word[2])(EditRecord*, int) = {CursorWordLeft, CursorWordRight};
    const char mode = s->arrowKeyMode;
    if (!ctrl && !shift) {
        move[which](e, CURSOR_PLAIN);
    } else if (shift && !ctrl) {
        // Shift selects a stream inside the data. In the prefix, up and down select whole lines,
        // while left and right merely move the cursor.
        if (KeySelectionAllowedAs(e, d))
            move[which](e, InData(e) ? CURSOR_STREAM : (which >= 2 ? CURSOR_LINES : CURSOR_PLAIN));
    } else if (ctrl && !shift) {
        if (mode == 'V') {
            MsgShowF(s, d.ctrlIds[which], "CTRL+%s has no meaning in ArrowKeyMode=VYN.", kNames[which]);
        } else if (mode == 'W') {
            if (which < 2) {
                word[which](e, CURSOR_PLAIN);
            } else if (which == 2) {
                // Only the fields are set here; the caret itself moves once EditFlagsApply sees
                // cursorMoved.
                e->cursorRow = 1;
                e->cursorMoved = 1;
            } else {
                CursorToLastRow(e);
            }
        }
    } else if (mode == 'V') {
        if (KeySelectionAllowedAs(e, d)) move[which](e, InData(e) ? CURSOR_RECT : CURSOR_PLAIN);
    } else if (mode == 'W') {
        // Tested before the permission check, so a key without meaning gets just this message and
        // none of the selection refusals.
        if (which >= 2)
            MsgShowF(s, d.ctrlShiftIds[which], "CTRL+Shift+%s has no meaning in ArrowKeyMode=WINDOWS.", kNames[which]);
        else if (KeySelectionAllowedAs(e, d))
            word[which](e, InData(e) ? CURSOR_STREAM : CURSOR_LINES);
    }
}

void EditArrowKey(SessionContext* s, int which, int ctrl, int shift) {
    EditArrowKeyWith(EditOfTopTask(s), which, ctrl, shift, kDialect);
}

void EditArrowLeft(SessionContext* s) { EditArrowKey(s, 0, KeyHeld(VK_CONTROL), KeyHeld(VK_SHIFT)); }
void EditArrowRight(SessionContext* s) { EditArrowKey(s, 1, KeyHeld(VK_CONTROL), KeyHeld(VK_SHIFT)); }
void EditArrowUp(SessionContext* s) { EditArrowKey(s, 2, KeyHeld(VK_CONTROL), KeyHeld(VK_SHIFT)); }
void EditArrowDown(SessionContext* s) { EditArrowKey(s, 3, KeyHeld(VK_CONTROL), KeyHeld(VK_SHIFT)); }

// The edit window's scrolls: the window ends the short message before it posts them.
static const ScrollKeyForm kScrollKeyForm = {.amountMax = 255};

// Runs a scroll command, with the command field's text as its amount (UP and DOWN) when there is
// one.
static void ScrollCmd(SessionContext* s, const char* verb, int byOne) {
    // The explicit amount, as in "UP 1", keeps the command field's text out of a scroll by one.
    if (byOne) {
        char cmd[32];
        snprintf(cmd, sizeof cmd, "%s 1", verb);
        CallPcmdExecute(s, cmd);
    } else if (strcmp(verb, "UP") == 0 || strcmp(verb, "DOWN") == 0) {
        ScrollKeyRun(s, kScrollKeyForm, verb);
    } else {
        CallPcmdExecute(s, verb);
    }
}

// PASTE onto the lines the last line command opened for typing: the cursor on the first of them or
// on a line after it.
static int PasteOntoEntry(EditRecord* e) {
    LineRecord* cursor = EditCursorLine(e);
    if (!e->entryLine || !cursor) return 0;
    // Walks forward only: a cursor above the entry line is never met, and the result is 0.
    for (LineRecord* l = e->entryLine; l; l = l->next)
        if (l == cursor) return 1;
    return 0;
}

// Processes what was typed into the edit before a command runs, and returns 1 when the caller must
// do that after the command instead. Only the bare words are matched, in any case: "RESET" is
// treated specially, "RESET X" goes the ordinary way.
int EditCommandInputBefore(EditRecord* e, const char* text, int pasteOntoEntry) {
    char upper[256];
    StrCopyField(upper, text ? text : "");
    StrUpper(upper);
    // CANCEL runs without the typed input being processed, neither before nor after.
    if (!strcmp(upper, "CAN") || !strcmp(upper, "CANCEL")) return 0;
    // RESET goes first, so that typed line commands are not run ahead of it.
    if (!strcmp(upper, "RES") || !strcmp(upper, "RESET")) return 1;
    // EditPostInput would continue or end the line insertion, and the paste needs the opened lines
    // as they are.
    if (pasteOntoEntry && !strcmp(upper, "PASTE") && e && PasteOntoEntry(e)) return 0;
    if (e) EditPostInput(e);
    return 0;
}

void EditCommandTextRun(SessionContext* s, const char* text, int pasteOntoEntry) {
    const int inputAfter = EditCommandInputBefore(EditOfTopTask(s), text, pasteOntoEntry);
    CallPcmdExecute(s, text);
    if (!inputAfter) return;
    // Looked up afresh, because the command may have ended the edit or brought another task to the
    // top.
    if (EditRecord* e = EditOfTopTask(s)) EditPostInput(e);
}

static void CmdFieldText(SessionContext* s, const char* text) { EditCommandTextRun(s, text, 0); }

// Carries out one internal command id for the edit on top, then applies the repaint and caret
// flags the handlers left behind. The result is 0 in every case, also when no edit is on top.
int EditWndCommand(SessionContext* s, int id, LPARAM param) {
    EditRecord* e = EditOfTopTask(s);
    if (!e) return 0;
    switch (id) {
    // Here param carries a pointer to the command text; for the four scroll ids a nonzero param
    // means scroll by one.
    case EDITWND_CMD_TEXT: CmdFieldText(s, reinterpret_cast<const char*>(param)); break;
    case EDITWND_CMD_DBLCLICK: EditMouseDoubleClick(e); break;
    case EDITWND_CMD_ENTER: {
        char text[256];
        // Text waiting in the command field wins over the Enter key's work in the edit, and it
        // goes into the history before it runs.
        if (UiCmdFieldTake(s, text, sizeof text)) {
            PcmdHistoryRecord(s, text);
            CallPcmdExecute(s, text);
        } else {
            EditEnterKey(e);
        }
        break;
    }
    case EDITWND_CMD_SCROLL_UP: ScrollCmd(s, "UP", param != 0); break;
    case EDITWND_CMD_SCROLL_DOWN: ScrollCmd(s, "DOWN", param != 0); break;
    case EDITWND_CMD_SCROLL_LEFT: ScrollCmd(s, "LEFT", param != 0); break;
    case EDITWND_CMD_SCROLL_RIGHT: ScrollCmd(s, "RIGHT", param != 0); break;
    case EDITWND_CMD_TOP: CallPcmdExecute(s, "TOP"); break;
    case EDITWND_CMD_BOTTOM: CallPcmdExecute(s, "BOTTOM"); break;
    case EDITWND_CMD_BACKSPACE: EditBackspaceKey(e); break;
    case EDITWND_CMD_BACKTAB: EditBackTabKey(e); break;
    case EDITWND_CMD_CTRL_DELETE:
    case EDITWND_CMD_CTRL_END: CtrlKeyCommandRun(s, id == EDITWND_CMD_CTRL_DELETE ? "ZCTRL.DEL" : "ZCTRL.END"); break;
    case EDITWND_CMD_DOWN: EditArrowDown(s); break;
    case EDITWND_CMD_LEFT: EditArrowLeft(s); break;
    case EDITWND_CMD_RIGHT: EditArrowRight(s); break;
    case EDITWND_CMD_UP: EditArrowUp(s); break;
    case EDITWND_CMD_DELETE: EditDeleteKey(e); break;
    case EDITWND_CMD_END:
        // Of Shift+End's refusals only the first is said.
        if (KeyHeld(VK_SHIFT)) EditShiftEndKey(e, kEndDialect);
        else EditEndKey(e);
        break;
    case EDITWND_CMD_NEWLINE: EditNewLineKey(e); break;
    case EDITWND_CMD_TAB: EditTabKey(e); break;
    default:
        // The toolbar and popup ids are ranges. Popup ids are turned into item numbers counted
        // from 1, so EDIT_POPUP_FIRST_ID is item 1.
        if (id >= EDITWND_CMD_TB_NEW && id <= EDITWND_CMD_TB_RUN) EditToolbarCmd(s, id);
        else if (id >= EDIT_POPUP_FIRST_ID && id <= EDIT_POPUP_LAST_ID) EditPopupCmd(s, id - EDIT_POPUP_FIRST_ID + 1);
        break;
    }
    // The command may have closed this edit or switched tasks, so the old pointer must not be used
    // for the flags.
    e = EditOfTopTask(s);
    if (e) EditFlagsApply(s, e);
    return 0;
}

// Turns the flags gathered while a command ran into at most one repaint and one caret placement.
// Each flag is cleared before its work is done, so one set again during that work is kept for the
// next call.
void EditFlagsApply(SessionContext* s, EditRecord* e) {
    if (e->repaintAll) {
        e->repaintAll = 0;
        UiEditRepaint(e, 0, 0, 0);
    }
    if (e->cursorMoved) {
        e->cursorMoved = 0;
        EditCaretPlace(s);
    }
}

void CtrlKeyCommandRun(SessionContext* s, const char* variable) {
    const char* v = VarGet(s, variable);
    // The variable's value is itself the command to run; an unset or empty one leaves the key
    // without effect.
    if (v && *v) CallPcmdExecute(s, v);
}
