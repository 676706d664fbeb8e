// The command area: the two Enter signals, command text handed to the task on top, the
// scroll-amount caption, the layout of the command area and the fitting of the main window.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/msg.h"
#include "core/services.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "edit/editstate.h"
#include "edit/editwnd.h"
#include "edit/typing.h"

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
        PostMessageA(EditAreaWindow(e), WM_COMMAND, 103, 0);
        return;
    }
    if (*text == '&') text++;
    EditWndCommand(s, 101, reinterpret_cast<LPARAM>(text));
}

void PcmdLineNoPane(SessionContext* s, const char* text) {
    if (!text || !*text) {
        if (s->cmdField) SetFocus(s->cmdField);
        return;
    }
    PcmdExecute(s, text);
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
        StrCopyField(line, text[0] == '&' ? text + 1 : text);
        PcmdHistoryRecord(s, line);
        if (kind == TASK_FLIST) FListBarApply(static_cast<FList*>(top->flist), line);
        else if (kind == TASK_EDIT) EditCmdFieldApply(static_cast<EditRecord*>(top->edit), line);
        else PcmdLineNoPane(s, line);
        // A command typed with a leading '&' stays in the field for repetition.
        char field[1024] = "";
        if (s->cmdField) GetWindowTextA(s->cmdField, field, sizeof field);
        if (field[0] && field[0] != '&') SetWindowTextA(s->cmdField, "");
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
    if (s->cmdField) SendMessageA(s->cmdField, WM_KEYDOWN, VK_DOWN, 0);
}

const char* ScrollModeNext(const char* mode) {
    static const char* const kModes[] = {"CSR", "HALF", "PAGE", "DATA", "MAX"};
    const int count = sizeof kModes / sizeof *kModes;
    for (int i = 0; i < count; i++)
        if (mode && strcmp(mode, kModes[i]) == 0) return kModes[(i + 1) % count];
    return "PAGE";
}

void ScrollFieldShow(SessionContext* s) {
    CmdAreaLayout(s);
    char caption[300] = " ";
    uint32_t kind = TopKind(s);
    if (kind == TASK_EDIT) snprintf(caption, sizeof caption, "Scroll=%s", VarGet(s, "ZEDIT.SCROLL.V.MODE"));
    else if (kind == TASK_FLIST) snprintf(caption, sizeof caption, "Scroll=%s", VarGet(s, "ZFLIST.OPTION.VSCROLL"));
    if (s->scrollField) SetWindowTextA(s->scrollField, caption);
}

void CmdAreaLayout(SessionContext* s) {
    if (!s->mainWindow) return;
    if (s->cmdField) SetWindowTextA(s->cmdField, "");
    RECT client;
    GetClientRect(s->mainWindow, &client);
    int cw = s->charWidth > 0 ? s->charWidth : 8;
    int fontHeight = s->textHeight > 0 ? s->textHeight : 16;
    int areaHeight = s->cmdAreaHeight;
    int frameY = s->menuBarHeight + (TaskCount(s) > 0 ? s->taskBarHeight : 0);
    int frameWidth = client.right - 2;
    if (s->cmdFrame) MoveWindow(s->cmdFrame, 1, frameY, frameWidth, areaHeight, TRUE);

    bool highViz = VarIsTrue(s, "ZHIGHVIZ");
    uint32_t kind = TopKind(s);
    int backWidth = VarIsTrue(s, "ZBACKBTN") ? (highViz ? 5 * cw : 3 * cw) : 0;
    int labelWidth = 8 * cw;
    int retrieveWidth = highViz ? 5 * cw : 4 * cw;
    int enterWidth = VarIsTrue(s, "Z3270ENTERBTN") ? 11 * cw : 0;
    int scrollWidth = VarIsTrue(s, "ZSCROLLBTN") && (kind == TASK_EDIT || kind == TASK_FLIST) ? 13 * cw : 0;
    int closeWidth = highViz ? 5 * cw : 5 * cw / 2 + 1;

    int buttonY = 2;
    int buttonHeight = areaHeight - 5;
    auto place = [](HWND w, int x, int y, int width, int height) {
        if (!w) return;
        if (width <= 0) MoveWindow(w, 0, 0, 0, 0, TRUE);
        else MoveWindow(w, x, y, width, height, TRUE);
    };
    place(s->cmdPrevButton, 2, buttonY, backWidth, buttonHeight);
    int labelX = backWidth + cw + 2;
    place(s->cmdLabel, labelX, (areaHeight - (fontHeight + 2)) / 2, labelWidth, fontHeight + 2);

    int right = frameWidth - 4;
    int closeX = right - closeWidth;
    place(s->cmdClearButton, closeX, buttonY, closeWidth, buttonHeight);
    int x = closeX;
    if (scrollWidth) x -= 2 + scrollWidth;
    place(s->scrollField, x, buttonY, scrollWidth, buttonHeight);
    if (enterWidth) x -= 2 + enterWidth;
    place(s->cmdEnterButton, x, buttonY, enterWidth, buttonHeight);
    x -= 2 + retrieveWidth;
    place(s->cmdBackButton, x, buttonY, retrieveWidth, buttonHeight);

    int fieldX = labelX + labelWidth;
    int fieldWidth = x - fieldX - 6;
    if (fieldWidth < 0) fieldWidth = 0;
    place(s->cmdField, fieldX, (areaHeight - (fontHeight + 6)) / 2, fieldWidth, fontHeight + 6);
    if (s->cmdField) SetFocus(s->cmdField);
}

void CmdAreaFontSet(SessionContext* s) {
    HWND controls[] = {s->cmdPrevButton, s->cmdLabel,    s->cmdField,      s->cmdBackButton,
                       s->cmdEnterButton, s->scrollField, s->cmdClearButton};
    for (HWND c : controls)
        if (c) SendMessageA(c, WM_SETFONT, reinterpret_cast<WPARAM>(s->editFont), TRUE);
    if (s->cmdLabel) SetWindowTextA(s->cmdLabel, "Command");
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
