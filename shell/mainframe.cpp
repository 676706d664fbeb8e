#include "shell/mainframe.h"

#include <shellapi.h>

#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/sizelimit.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/winpos.h"
#include "edit/editrec.h"
#include "edit/editwnd.h"
#include "filelist/flisttask.h"
#include "filelist/pathopen.h"
#include "shell/dispatch.h"
#include "shell/frame.h"
#include "shell/keys.h"
#include "shell/status.h"

int MainWndSizeClamp(SessionContext* s, int* width, int* height) {
    if (s->minWidth < 1 || s->minHeight < 1 || s->maxWidth < 1 || s->maxHeight < 1) return 0;
    // A size brought to a limit ends a little inside it.
    const SizeLimitForm form = {s->minWidth, s->minHeight, s->maxWidth, s->maxHeight, 8,
                                {"Vyn main window at minimum width allowed.\n",
                                 "Vyn main window at minimum depth allowed.\n",
                                 "Vyn main window at maximum width allowed.\n",
                                 "Vyn main window at maximum depth allowed.\n"},
                                MsgShow};
    if (!SizeLimitApply(s, form, width, height)) return 0;
    s->windowWidth = *width;
    s->windowHeight = *height;
    MainWndMove(s);
    return -1;
}

int MainWndSized(SessionContext* s, int sizeType, int width, int height) {
    if (sizeType == SIZE_MINIMIZED) {
        s->minimized = 1;
        s->maximized = 0;
        return 1;
    }
    s->maximized = sizeType == SIZE_MAXIMIZED ? 1 : 0;
    s->minimized = 0;
    int clamped = 0;
    if (!s->maximized && s->charWidth > 0 && s->rowHeight > 0) clamped = MainWndSizeClamp(s, &width, &height);
    s->windowWidth = width;
    s->windowHeight = height;
    WinPosWrite(s, "Current");

    EditWndLayout(s);
    for (DListNode* n = s->taskList.head; n; n = n->next) {
        EditRecord* e = static_cast<EditRecord*>(reinterpret_cast<TaskNode*>(n)->edit);
        if (!e) continue;
        if (e->cursorCol > s->textColumns) e->cursorCol = s->textColumns;
        if (e->cursorRow > s->textRows) e->cursorRow = s->textRows;
    }
    if (EditRecord* e = EditOfTopTask(s)) {
        EditFrameBuild(e);
        e->repaintAll = 1;
        EditWndPlace(s);
    }
    // A File List on top is laid out again for the new size (the others when they come to the top).
    if (TaskNode* top = TaskTop(s))
        if (top->kind == TASK_FLIST && top->flist) FListBuiltForSize(top->flist, s->windowWidth, s->windowHeight);
    return clamped;
}

void MainWndMoved(SessionContext* s, int clientX, int clientY) {
    // The window's own corner when it can say; else worked out from the client area's.
    int x, y, w, h;
    if (UiMainWindowRect(s, &x, &y, &w, &h) != 0) {
        x = clientX;
        y = clientY - s->captionHeight;
        if (x >= 8) x -= 8;
        if (y >= 8) y -= 8;
    }
    s->windowX = x;
    s->windowY = y;
    if (!s->maximized) WinPosWrite(s, "Current");
}

void MainWndEnterKey(SessionContext* s, UINT msg, WPARAM virtualKey, LPARAM keyData) {
    const char* key = s->enterKeyName;
    int ends = 0;
    if (msg == WM_KEYDOWN && virtualKey == VK_RETURN)
        ends = strcmp(key, "Enter") == 0 || strcmp(key, "NumKeypadEnter") == 0;
    else if (msg == WM_KEYUP && virtualKey == VK_CONTROL && (keyData & (1 << 24)))  // the right Ctrl key
        ends = strcmp(key, "RightCtrl") == 0;
    if (!ends) return;
    s->messagePending = 0;
    StatusLineIdle(s);
}

int MainWndCharTake(SessionContext* s, unsigned character) {
    unsigned ch = character & 0xFF;
    if (ch == 0 || ch == '\b' || ch == '\t' || ch == '\n' || ch == '\r') return 0;
    if (ch == 27) {
        if (!s->escPrefixOn) return 0;
        EscMarkShow(s, s->escPending ? 0 : 1);
        return 1;
    }
    if (ch < 32) {
        char value[KEY_VALUE_MAX];
        KeyCtrlValue(s, value, nullptr, static_cast<int>(ch));
        if (!value[0]) return 0;
        CallPcmdExecute(s, value);
        return 1;
    }
    return s->escPending && KeyEscPress(s, static_cast<int>(ch)) == 0 ? 1 : 0;
}

void MainWndFileDropped(SessionContext* s, const char* name) {
    // A ';' or a quote would end the name early: the name goes in double quotes, which no file
    // name holds.
    char quoted[MAX_PATH + 2], command[MAX_PATH + 8];
    if (PathQuoteForCommand(name, quoted, sizeof quoted) != 0) return;
    snprintf(command, sizeof command, "edit %s", quoted);
    CallPcmdExecute(s, command);
}

// Every task is asked, however many there are: the program never quits while an edit below has not
// been asked whether to save. A dialog, menu or placeholder at the head ends with the program and
// the tasks beneath are asked, unless it refuses the close (UiTaskCloseRefused: a modal run still
// waiting for its answer), so that nothing is ended under the command that opened it.
int MainWndTasksEnd(SessionContext* s) {
    s->noTaskActivation = 1;
    for (;;) {
        TaskNode* top = TaskTop(s);
        if (!top) return 0;
        if (top->kind == TASK_DIALOG || top->kind == TASK_MENU || top->kind == TASK_DUMMY) {
            if (UiTaskCloseRefused(s, top)) return -1;
            TaskFreeTop(s);
            continue;
        }
        if (top->kind == TASK_EDIT) {
            int count = TaskCount(s);
            if (count == 0) return 0;
            CallPcmdExecute(s, "END");
            if (TaskCount(s) == count) {
                // The edit refused (its save question was cancelled): make it active again.
                TaskNew(s, "dialog", "dummy");
                TaskPop(s);
                return -1;
            }
        } else {
            int count = TaskCount(s);
            CallPcmdExecute(s, "END");
            if (TaskCount(s) == count) return -1;  // a File List that did not close
        }
    }
}

// The idle drawing: two rows of outlined block letters. Shapes are closed outlines in sixths of
// the unit length (so halves and thirds of a unit are whole numbers); a cell is 3 units wide and
// 4 units high, letters stand half a unit apart.
struct LogoPoint {
    signed char x, y;
};
struct LogoShape {
    char letter;
    signed char count;
    LogoPoint points[12];
};

static const LogoShape kLogoShapes[] = {
    {'V', 7, {{0, 0}, {4, 0}, {9, 17}, {14, 0}, {18, 0}, {11, 24}, {7, 24}}},
    {'Y', 9, {{0, 0}, {4, 0}, {9, 9}, {14, 0}, {18, 0}, {11, 13}, {11, 24}, {7, 24}, {7, 13}}},
    {'N', 10, {{0, 0}, {4, 0}, {14, 16}, {14, 0}, {18, 0}, {18, 24}, {14, 24}, {4, 8}, {4, 24}, {0, 24}}},
    {'E', 12, {{0, 0}, {18, 0}, {18, 4}, {4, 4}, {4, 10}, {14, 10}, {14, 14}, {4, 14}, {4, 20}, {18, 20}, {18, 24}, {0, 24}}},
    {'D', 6, {{0, 0}, {12, 0}, {18, 6}, {18, 18}, {12, 24}, {0, 24}}},
    {'d', 6, {{4, 4}, {10, 4}, {14, 8}, {14, 16}, {10, 20}, {4, 20}}},  // the inside of D
    {'I', 4, {{6, 0}, {12, 0}, {12, 24}, {6, 24}}},
    {'T', 8, {{0, 0}, {18, 0}, {18, 4}, {11, 4}, {11, 24}, {7, 24}, {7, 4}, {0, 4}}},
};
static const char* const kLogoRows[] = {"VYN", "EDIT"};
const int LOGO_CELL = 18, LOGO_HEIGHT = 24, LOGO_GAP = 3, LOGO_ROW_GAP = 6;

static int LogoRowWidth(const char* row) {
    int n = (int)strlen(row);
    return n > 0 ? n * LOGO_CELL + (n - 1) * LOGO_GAP : 0;
}

static int LogoShapeAdd(const LogoShape& shape, int left, int top, int unit, RECT* segs, int count, int max) {
    for (int i = 0; i < shape.count && count < max; i++) {
        const LogoPoint& a = shape.points[i];
        const LogoPoint& b = shape.points[(i + 1) % shape.count];
        segs[count++] = {left + a.x * unit / 6, top + a.y * unit / 6, left + b.x * unit / 6, top + b.y * unit / 6};
    }
    return count;
}

int MainWndLogoSegments(SessionContext* s, RECT* segs, int max) {
    int above = s->windowHeight - (int)s->pfRowCount * s->pfRowHeight;
    int unit = 3 * above / 50;
    if (unit <= 0) return 0;
    int count = 0;
    int top = s->menuBarHeight + 2 * unit;
    for (const char* row : kLogoRows) {
        int left = (s->windowWidth - LogoRowWidth(row) * unit / 6) / 2;
        for (int i = 0; row[i]; i++) {
            int x = left + i * (LOGO_CELL + LOGO_GAP) * unit / 6;
            for (const LogoShape& shape : kLogoShapes) {
                if (shape.letter == row[i] || (row[i] == 'D' && shape.letter == 'd'))
                    count = LogoShapeAdd(shape, x, top, unit, segs, count, max);
            }
        }
        top += (LOGO_HEIGHT + LOGO_ROW_GAP) * unit / 6;
    }
    return count;
}
