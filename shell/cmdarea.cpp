// The command area: the two Enter signals, command text handed to the task on top, what the keys,
// the wheels and the buttons of the command area do, the scroll-amount caption, the layout of the
// command area and the fitting of the main window.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "shell/cmdarea.h"

#include "core/calls.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "edit/cursor.h"
#include "edit/editrec.h"
#include "edit/selection.h"
#include "edit/editstate.h"
#include "edit/editwnd.h"
#include "edit/scrollkey.h"
#include "edit/typing.h"
#include "filelist/flistbar.h"
#include "filelist/flisttask.h"
#include "shell/cmdkeep.h"
#include "shell/dispatch.h"
#include "shell/frame.h"
#include "core/history.h"
#include "shell/keys.h"
#include "shell/scrollturn.h"
#include "shell/status.h"

static const char* const kEnterKey = "Enter";
static const char* const kKeypadEnterKey = "NumKeypadEnter";
static const char* const kCtrlEnterKey = "Ctrl+Enter";
static const char* const kRightCtrlKey = "RightCtrl";

// Top byte of a key message's flags: extended, context, previous state and transition bits.
static unsigned KeyFlagsTop(LPARAM keyFlags) { return (unsigned)(((DWORD)keyFlags >> 24) & 0xFF); }

void EnterKeyClassify(SessionContext* s, int virtualKey, LPARAM keyFlags, int* signal3270, int* signalCr) {
    *signal3270 = 0;
    *signalCr = 0;
    const char* name = kEnterKey;
    unsigned top = KeyFlagsTop(keyFlags);
    if (GetKeyState(VK_CONTROL) < 0) name = kCtrlEnterKey;
    else if (top == 0x01 || top == 0x41) name = kKeypadEnterKey;
    if (strcmp(name, s->enterKeyName) == 0) *signal3270 = 1;
    else *signalCr = 1;
}

void RightCtrlClassify(SessionContext* s, int* signal3270, int* signalCr) {
    *signal3270 = strcmp(s->enterKeyName, kRightCtrlKey) == 0;
    *signalCr = !*signal3270 && strcmp(s->crKeyName, kRightCtrlKey) == 0;
}

// Repeat count 1 and the Ctrl key's scan code, with the given top byte.
static int KeyIsCtrlUp(LPARAM keyFlags, unsigned top) {
    DWORD f = (DWORD)keyFlags;
    return (f & 0xFFFF) == 1 && ((f >> 16) & 0xFF) == 0x1D && KeyFlagsTop(keyFlags) == top;
}

int KeyIsRightCtrlUp(LPARAM keyFlags) { return KeyIsCtrlUp(keyFlags, 0xC1); }
int KeyIsLeftCtrlUp(LPARAM keyFlags) { return KeyIsCtrlUp(keyFlags, 0xC0); }

static uint32_t TopKind(SessionContext* s) {
    TaskNode* t = TaskTop(s);
    return t ? t->kind : 0;
}

static void MessageEnd(SessionContext* s) {
    if (!s->messagePending) return;
    s->messagePending = 0;
    StatusLineIdle(s);
}

void EditCmdFieldApply(EditRecord* e, const char* text) {
    if (!e) return;
    SessionContext* s = e->session ? e->session : g_session;
    EscMarkShow(s, 0);
    MessageEnd(s);
    if (!text || !*text) {
        // Only what was typed on the screen is processed.
        UiEditCommandDefer(e, EDITWND_CMD_ENTER);
        return;
    }
    text = CmdFieldRunOf(text).command;
    EditWndCommand(s, EDITWND_CMD_TEXT, reinterpret_cast<LPARAM>(text));
}

void PcmdLineNoPane(SessionContext* s, const char* text) {
    if (!text || !*text) {
        UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
        return;
    }
    CallPcmdExecute(s, text);
}

void PcmdCarriageReturn(SessionContext* s, const char* text, int signal3270, int signalCr) {
    if (!s) return;
    if (!text) text = "";
    TaskNode* top = TaskTop(s);
    uint32_t kind = top ? top->kind : 0;
    if (signal3270) {
        if (kind == TASK_EDIT || kind == TASK_FLIST) s->messagePending = 0;
        StatusLineIdle(s);
        char line[1024];
        StrCopyField(line, CmdFieldRunOf(text).command);
        PcmdHistoryRecord(s, line);
        if (kind == TASK_FLIST) FListBarApply(static_cast<FList*>(top->flist), line);
        else if (kind == TASK_EDIT) EditCmdFieldApply(static_cast<EditRecord*>(top->edit), line);
        else PcmdLineNoPane(s, line);
        // A command typed with a leading '&' stays in the field for repetition.
        char field[1024];
        UiCmdFieldGet(s, field, sizeof field);
        if (field[0] && !CmdFieldRunOf(field).keep) UiCmdFieldClear(s);
        return;
    }
    if (!signalCr) return;
    if (kind != TASK_FLIST && kind != TASK_EDIT) {
        MsgShow(s, "PROCPCMD50", "'Carriage Return'  signal has no meaning in current context.");
        return;
    }
    EditRecord* e = kind == TASK_EDIT ? top->edit : nullptr;
    if (e && EditCursorLine(e)) {
        // To column 1 of the next row.
        if (e->selectionActive) {
            SelectionClear(e);
            EditRowsInvalidate(e, 1, s->textRows, 0);
        }
        e->cursorCol = 1;
        CursorDown(e, CURSOR_PLAIN);
        EditCaretPlace(s);
        return;
    }
    // Otherwise the command field's Down arrow takes the focus to the first row of the task.
    CmdFieldKeyDown(s, VK_DOWN, 0);
}

// ---- Keys, wheels and buttons of the command area ----------------------------------------------

// PageUp / PageDown: the scroll commands of the task on top, the short message ended first.
static const ScrollKeyForm kPageKeyForm = {.messageEnd = MessageEnd, .messageEndOnCtrl = 1, .amountMax = 1023};

void CmdFieldFocus(SessionContext* s) {
    EditRecord* e = EditOfTopTask(s);
    if (!e || !e->pane) return;
    e->cursorCol = 0;
    EditCursorRowSet(e, 0);
    e->focusPlace = 2;
    EditCaretPlace(s);
}

int CmdFieldKeyDown(SessionContext* s, int virtualKey, LPARAM keyFlags) {
    uint32_t kind = TopKind(s);
    bool pane = kind == TASK_EDIT || kind == TASK_FLIST;
    bool ctrl = GetKeyState(VK_CONTROL) < 0;
    EditRecord* e = EditOfTopTask(s);
    char text[1024];
    switch (virtualKey) {
    case VK_RETURN: {
        UiCmdFieldGet(s, text, 1023);
        int signal3270 = 0, signalCr = 0;
        EnterKeyClassify(s, virtualKey, keyFlags, &signal3270, &signalCr);
        PcmdCarriageReturn(s, text, signal3270, signalCr);
        return 1;
    }
    case VK_BACK:
    case VK_DELETE:
        UiCmdFieldGet(s, text, sizeof text);
        if (e && e->selectionActive && !text[0] && !(virtualKey == VK_DELETE && ctrl)) {
            CallPcmdExecute(s, "DELETE");
            return 1;
        }
        return 0;
    case VK_TAB:
        // As the Up / Down arrow of the field.
        if (pane) CmdFieldKeyDown(s, GetKeyState(VK_SHIFT) < 0 ? VK_UP : VK_DOWN, 0);
        return 1;
    case VK_PRIOR:
    case VK_NEXT: {
        if (!pane) return 0;
        PageKeyRun(s, kPageKeyForm, virtualKey == VK_PRIOR, ctrl);
        return 1;
    }
    case VK_END:
        if (!ctrl || !e) return 0;
        UiCmdFieldGet(s, text, sizeof text);
        if (text[0]) return 0;
        // The CTRL.END mapping, run as an edit command once this key is done.
        UiEditCommandDefer(e, EDITWND_CMD_CTRL_END);
        return 1;
    case VK_UP:
    case VK_DOWN:
        MessageEnd(s);
        if (e) {
            // Up: column 10 of the last of the consecutive rows that show a line; Down: row 1.
            int row = 1;
            if (virtualKey == VK_UP)
                while (row < EDIT_FRAME_ROWS && row < s->textRows && e->frame[row]) row++;
            EditCursorRowSet(e, row);
            e->cursorCol = virtualKey == VK_UP ? 10 : 1;
            EditAreaFocusGive(e);
            return 1;
        }
        if (kind == TASK_FLIST) {
            // The File List's pane.
            UiFocus(s, nullptr, UI_FOCUS_TASK);
            return 1;
        }
        return 0;
    case VK_INSERT:
        MsgShow(s, "", "Not allowed to change INSERT mode in current context.");
        return 1;
    default:
        if (virtualKey >= VK_F1 && virtualKey <= VK_F12) {
            PfKeyPress(s, virtualKey);
            return 1;
        }
        return 0;
    }
}

int CmdFieldKeyUp(SessionContext* s, int virtualKey, LPARAM keyFlags) {
    if (virtualKey != VK_CONTROL) return 0;
    if (KeyIsRightCtrlUp(keyFlags)) {
        char text[1024];
        UiCmdFieldGet(s, text, 1023);
        int signal3270 = 0, signalCr = 0;
        RightCtrlClassify(s, &signal3270, &signalCr);
        bool combination = s->ctrlCombination != 0;
        s->ctrlCombination = 0;
        if (!combination) {
            PcmdCarriageReturn(s, text, signal3270, signalCr);
            if (signal3270 || signalCr) return 1;
        }
    } else if (KeyIsLeftCtrlUp(keyFlags) && GetKeyState(VK_RCONTROL) >= 0) {
        // The right Ctrl key may still be held (some systems report a left release first): its
        // own release ends the combination then.
        s->ctrlCombination = 0;
    }
    return 0;
}

int CmdFieldChar(SessionContext* s, unsigned* character) {
    unsigned ch = *character & 0xFF;
    switch (ch) {
    case 3:    // Ctrl+C
    case 22:   // Ctrl+V
    case 24:   // Ctrl+X: the control copies, pastes or cuts
        s->ctrlCombination = 1;
        return 0;
    case 8:
    case 9:
    case 10:
    case 13:
        return 0;
    case 27:
        if (s->escPrefixOn) EscMarkShow(s, s->escPending ? 0 : 1);
        return 1;
    default:
        break;
    }
    if (ch >= 1 && ch <= 26) {
        s->ctrlCombination = 1;
        KeyCtrlPress(s, (int)ch);
        return 1;
    }
    if (ch >= 32 && s->escPending) {
        KeyEscPress(s, (int)ch);
        return 1;
    }
    *character = static_cast<unsigned>(XlateTypedChar(s, static_cast<int>(ch)));
    return 0;
}

int CmdFieldWheel(SessionContext* s, int horizontal, int delta) {
    uint32_t kind = TopKind(s);
    if (kind != TASK_EDIT && kind != TASK_FLIST) return horizontal;
    char command[32];
    if (WheelScrollCommand(s, horizontal, delta, command, sizeof command)) CallPcmdExecute(s, command);
    return 1;
}

void CmdFieldButtonUp(SessionContext* s) {
    // A drag begun in the edit area and let go over the field ends here: the edit must not go on
    // selecting with the button up.
    EditRecord* e = EditOfTopTask(s);
    if (!e) return;
    e->mouseButtonDown = 0;
    if (e->selAnchorLine && !e->selEndLine) {
        e->selAnchorLine = nullptr;
        e->selMode = 0;
    }
}

void Enter3270BtnClick(SessionContext* s) {
    char text[1024];
    UiCmdFieldGet(s, text, 1023);
    EditRecord* e = EditOfTopTask(s);
    if (e && EditCursorLine(e)) EditAreaFocusGive(e);
    else if (e) EditCmdFieldFocusGive(e);
    else UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
    PcmdCarriageReturn(s, text, 1, 0);
}

// The amount stepped shows on the button; the command field has the focus.
static void ScrollBtnShown(SessionContext* s, uint32_t) {
    ScrollFieldShow(s);
    UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
}

void ScrollBtnClick(SessionContext* s) {
    // Nothing is said where no edit or File List is on top; the edit's turn serves a File List.
    static const ScrollTurnForm kForm = {.unsetKept = 1, .shown = ScrollBtnShown};
    ScrollAmountTurn(s, TopKind(s), kForm);
}

void ScrollFieldShow(SessionContext* s) {
    CmdAreaLayout(s);
    ScrollAmountShow(s, TopKind(s));
}

void ScrollAmountShow(SessionContext* s, uint32_t kind) {
    char caption[300] = " ";
    if (kind == TASK_EDIT) snprintf(caption, sizeof caption, "Scroll=%s", VarGet(s, "ZEDIT.SCROLL.V.MODE"));
    else if (kind == TASK_FLIST) snprintf(caption, sizeof caption, "Scroll=%s", VarGet(s, "ZFLIST.OPTION.VSCROLL"));
    UiScrollAmountShow(s, caption);
}

void CmdAreaLayout(SessionContext* s) {
    UiCmdFieldClear(s);
    UiLayoutChanged(s, UI_PART_COMMAND);
    UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
}

void MainWndFitColumns(SessionContext* s, int columns) {
    if (s->maximized || columns < 1) return;
    EditWndLayout(s);
    int current = s->textColumns;
    if (columns == current) return;
    int width = s->windowWidth + (columns - current) * s->charWidth;
    if (width == 0) return;
    if (s->fitColumns <= 0) s->fitColumns = current;
    s->windowWidth = width;
    MainWndMove(s);
}
