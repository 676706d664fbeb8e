// The WINDOW command: places and sizes the main window by presets or a saved position.
#include "shell/windowcmd.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/msg.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"
#include "core/winpos.h"
#include "edit/editrec.h"
#include "edit/editwnd.h"
#include "shell/status.h"
#include "shell/taskbar.h"

static const int WINDOW_FRAME = 16;  // the frame's share of the outer size, both sides together
static const int WINDOW_WORD = 32;   // buffer of one parameter word

// The main window's outer rectangle now: as the window gives it, else from the stored geometry.
static void OuterRect(SessionContext* s, int* x, int* y, int* w, int* h) {
    if (UiMainWindowRect(s, x, y, w, h) == 0) return;
    *x = s->windowX;
    *y = s->windowY;
    *w = s->windowWidth + WINDOW_FRAME;
    *h = s->windowHeight + WINDOW_FRAME + s->captionHeight;
}

// Shows the window normally at the outer rectangle and keeps it as the session's geometry.
static void WindowPlace(SessionContext* s, int x, int y, int w, int h) {
    if (w < 0) w = 0;
    if (h < 0) h = 0;
    s->maximized = 0;
    s->windowX = x;
    s->windowY = y;
    s->windowWidth = w > WINDOW_FRAME ? w - WINDOW_FRAME : 0;
    s->windowHeight = h > WINDOW_FRAME + s->captionHeight ? h - WINDOW_FRAME - s->captionHeight : 0;
    s->outerX = x;
    s->outerY = y;
    s->outerWidth = w;
    s->outerHeight = h;
    UiMainWindowPlace(s, x, y, w, h);
    // The client size the window really has: a move that keeps the size brings no size message to
    // correct the estimate above, and drawing placed by it would land beside the old.
    int cw, ch;
    UiClientSize(s, &cw, &ch);
    if (cw > 0 && ch > 0) {
        s->windowWidth = cw;
        s->windowHeight = ch;
    }
}

// The layout after a change of size: status line, edit area, and the edit on top.
static void WindowLayout(SessionContext* s) {
    StatusLineLayout(s);
    EditWndLayout(s);
    EditRecord* e = EditOfTopTask(s);
    if (!e) return;
    TaskBarUpdate(s);
    EditFrameBuild(e);
    e->repaintAll = 1;
    EditWndPlace(s);
}

// A percentage of the work area for VSIZE or HSIZE; -1 (after the message) when out of range.
static int SizePercent(SessionContext* s, const char* keyword, const char* value) {
    int v = atoi(value);
    if (v >= 33 && v <= 100) return v;
    MsgShowF(s, "", "%s range %d to 100", keyword, 33);
    return -1;
}

void WindowCmd(SessionContext* s, const char* params) {
    if (!params) params = "";
    if (s->maximized) {
        MsgShow(s, "", "WINDOW command not allowed when Vyn is maximized.");
        return;
    }
    char text[1024];
    StrCopyField(text, params);
    StrUpper(text);
    char words[8][WINDOW_WORD];
    int count = 0;
    for (char* p = text; *p && count < 8;) {
        while (*p == ' ') p++;
        if (!*p) break;
        size_t n = strcspn(p, " ");
        snprintf(words[count++], WINDOW_WORD, "%.*s", (int)n, p);
        p += n;
    }
    int W, H;
    WinPosWorkArea(&W, &H);

    const char *vsize = nullptr, *hsize = nullptr, *vpos = nullptr, *hpos = nullptr, *cols = nullptr,
               *rows = nullptr;
    bool known = false;
    for (int i = 0; i < count; i += 2) {
        const char* key = words[i];
        const char* value = i + 1 < count ? words[i + 1] : "";
        if (strcmp(key, "NAME") == 0) {
            int x, y, w, h, maximized;
            WinPosRead(s, &x, &y, &w, &h, &maximized, value);
            WindowPlace(s, x, y, w, h);
            WindowLayout(s);
            WinPosWrite(s, "Current");
            return;
        }
        if (strcmp(key, "NORMAL") == 0) return;
        if (strcmp(key, "CASCADE") == 0) {
            int x, y, w, h;
            OuterRect(s, &x, &y, &w, &h);
            x += s->captionHeight + 1;
            y += s->captionHeight + 1;
            if (x + w > W) w = W - x;
            if (y + h > H) h = H - y;
            WindowPlace(s, x, y, w, h);
            WindowLayout(s);
            WinPosWrite(s, "Current");
            return;
        }
        const char** slot = strcmp(key, "VSIZE") == 0   ? &vsize
                            : strcmp(key, "HSIZE") == 0 ? &hsize
                            : strcmp(key, "VPOS") == 0  ? &vpos
                            : strcmp(key, "HPOS") == 0  ? &hpos
                            : strcmp(key, "COLS") == 0  ? &cols
                            : strcmp(key, "ROWS") == 0  ? &rows
                                                        : nullptr;
        if (!slot) continue;
        *slot = value;
        known = true;
    }
    if (!known) {
        MsgShowF(s, "",
                 "Error in parms:  %s\n\nSee HELP, item QUICK REF, item GENERAL PRIMARY COMMANDS, review command WINDOW.",
                 params);
        return;
    }

    int x, y, w, h;
    OuterRect(s, &x, &y, &w, &h);
    bool heightChanged = false, widthChanged = false;
    const char* direction = VarGet(s, "ZWTASKBARDIRECTION");
    long adjust = VarGetInt(s, "ZWTASKBARADJUST");
    if (vsize) {
        int v = SizePercent(s, "VSIZE", vsize);
        if (v == 100) {
            h = H;
            y = strcmp(direction, "MoveDown") == 0 && adjust > 0 ? (int)adjust : 0;
        } else if (v > 0) {
            h = v * H / 100;
        }
        heightChanged = v > 0;
    }
    if (hsize) {
        int v = SizePercent(s, "HSIZE", hsize);
        if (v == 100) {
            w = W;
            x = strcmp(direction, "MoveRight") == 0 && adjust > 0 ? (int)adjust : 0;
        } else if (v > 0) {
            w = v * W / 100;
        }
        widthChanged = v > 0;
    }
    if (cols) {
        w = atoi(cols) * s->charWidth + WINDOW_FRAME;
        widthChanged = true;
    }
    if (rows) {
        h = s->captionHeight + WINDOW_FRAME + atoi(rows) * s->rowHeight;
        heightChanged = true;
    }
    int offsetX = strcmp(direction, "MoveRight") == 0 ? (int)adjust : 0;
    int offsetY = strcmp(direction, "MoveDown") == 0 ? (int)adjust : 0;
    if (vpos) {
        if (!strcmp(vpos, "T") || !strcmp(vpos, "TOP")) y = offsetY;
        else if (!strcmp(vpos, "C") || !strcmp(vpos, "CENTER")) y = (H - h) / 2 + offsetY;
        else if (!strcmp(vpos, "B") || !strcmp(vpos, "BOTTOM")) y = H - h + offsetY;
    }
    if (hpos) {
        if (!strcmp(hpos, "L") || !strcmp(hpos, "LEFT")) x = offsetX;
        else if (!strcmp(hpos, "C") || !strcmp(hpos, "CENTER")) x = (W - w) / 2 + offsetX;
        else if (!strcmp(hpos, "R") || !strcmp(hpos, "RIGHT")) x = W - w + offsetX;
    }
    WindowPlace(s, x, y, w, h);
    if (heightChanged || widthChanged) WindowLayout(s);
    WinPosWrite(s, "Current");
}
