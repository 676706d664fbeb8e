// Window position files VynPosition.<name>.txt: the main window's outer rectangle and maximized
// state under a name, read back exactly as written.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/msg.h"
#include "core/options.h"
#include "core/ossvc.h"
#include "core/pathsearch.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"
#include "core/winpos.h"

void WinPosWorkArea(int* w, int* h) {
    RECT r = {0, 0, 1024, 768};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0);
    *w = r.right - r.left;
    *h = r.bottom - r.top;
}

int WinPosFilePath(SessionContext* s, char* out, const char* name) {
    out[0] = '\0';
    // A name becomes part of a file name only when it holds no path characters.
    if (!PathNameIsPlain(name)) return -1;
    char file[VYN_PATH_MAX];
    OptFileName("VynPosition", name, file, sizeof file);
    return PathJoin(out, VYN_PATH_MAX, s->userOptionsDir, file) == 0 ? 0 : -1;
}

void WinPosDefaultFor(int W, int H, int* x, int* y, int* width, int* height, int* maximized) {
    *height = 3 * (H / 4);
    *width = 5 * (H / 4);
    *x = *width < W ? (W - *width) / 2 : 0;
    *y = *height < H ? (H - *height) / 2 : 0;
    *maximized = 0;
}

void WinPosDefault(int* x, int* y, int* width, int* height, int* maximized) {
    int W, H;
    WinPosWorkArea(&W, &H);
    WinPosDefaultFor(W, H, x, y, width, height, maximized);
}

static const int WINPOS_MIN_EXTENT = 100;  // pixels: smaller windows are refused

static int KeyValue(const char* line, const char* key, const char** value) {
    size_t n = strlen(key);
    if (strncmp(line, key, n) != 0 || line[n] != '=') return 0;
    *value = line + n + 1;
    return 1;
}

void WinPosRead(SessionContext* s, int* x, int* y, int* width, int* height, int* maximized, const char* name) {
    int W, H;
    WinPosWorkArea(&W, &H);
    int gx, gy, gw, gh, gm;
    WinPosDefaultFor(W, H, &gx, &gy, &gw, &gh, &gm);
    char path[VYN_PATH_MAX];
    char file[VYN_PATH_MAX];
    OptFileName("VynPosition", name, file, sizeof file);
    // Read as bytes, as the other settings files are: a control character is reported by line.
    OptReader r;
    OptReaderStart(s, WinPosFilePath(s, path, name) == 0 ? fopen(path, "rb") : nullptr, file, &r);
    if (!r.f) {
        if (strcmp(name, "Current") != 0) MsgShowF(s, "", "No Vyn window saved under name:  %s", name);
    } else {
        char line[256];
        while (OptLineRead(&r, line, sizeof line)) {
            const char* v;
            if (KeyValue(line, "X_POS", &v)) gx = atoi(v);
            else if (KeyValue(line, "Y_POS", &v)) gy = atoi(v);
            else if (KeyValue(line, "X_EXTENT", &v)) gw = atoi(v);
            else if (KeyValue(line, "Y_EXTENT", &v)) gh = atoi(v);
            else if (KeyValue(line, "MAXIMIZED", &v) && strncmp(v, "TRUE", 4) == 0) gm = 1;
        }
        OptReaderClose(&r);
        if (gx < -100 || gy < -100 || gx > W || gy > H) {
            char rule[32];
            StrCopyField(rule, VarGet(s, "ZOFFSCREEN"));
            StrUpper(rule);
            if (strcmp(rule, "AUTORECOVERNOTIFY") == 0 || strcmp(rule, "AUTORECOVERSILENT") == 0) {
                WinPosDefaultFor(W, H, &gx, &gy, &gw, &gh, &gm);
                if (strcmp(rule, "AUTORECOVERNOTIFY") == 0)
                    MsgShowF(s, "",
                             "Vyn's last recorded position off screen, auto-recover applied.\n\nTo change action, see "
                             "OPTIONS, item DISPLAY.\n\nFile:  %s",
                             path);
            } else if (strcmp(rule, "LEAVEASISNOTIFY") == 0) {
                MsgShowF(s, "",
                         "Last recorded screen position off screen, left 'as is'.\n\nTo change action, see OPTIONS, "
                         "item DISPLAY.\n\nFile:  %s",
                         path);
            }
        }
        if (gw < WINPOS_MIN_EXTENT || gh < WINPOS_MIN_EXTENT) {
            // A window too small to be seen or used: the default size in its place.
            int dx, dy, dw, dh, dm;
            WinPosDefaultFor(W, H, &dx, &dy, &dw, &dh, &dm);
            char value[64];
            snprintf(value, sizeof value, "%d x %d", gw, gh);
            char def[64];
            snprintf(def, sizeof def, "%d x %d", dw, dh);
            OptValueRefused(s, file, "X_EXTENT x Y_EXTENT", value, def);
            gw = dw;
            gh = dh;
        }
        if (gx < -9) gx = -9;
        if (gy < -9) gy = -9;
    }
    if (gw > W) gw = W;
    if (gh > H) gh = H;
    *x = gx;
    *y = gy;
    *width = gw;
    *height = gh;
    *maximized = gm;
}

void WinPosWrite(SessionContext* s, const char* name) {
    if (!name || !*name) {
        MsgShow(s, "", "name must be specified");
        return;
    }
    char path[VYN_PATH_MAX];
    if (WinPosFilePath(s, path, name) != 0) {
        MsgShowF(s, "", "Window position name not allowed (no path characters):  %s", name);
        return;
    }
    // The window's own rectangle, so that reading it back gives the same window; without a
    // window, the rectangle it had last, or the stored geometry.
    int x, y, w, h;
    if (UiMainWindowRect(s, &x, &y, &w, &h) == 0) {
        s->outerX = x;
        s->outerY = y;
        s->outerWidth = w;
        s->outerHeight = h;
    } else if (s->outerWidth <= 0) {
        s->outerX = s->windowX;
        s->outerY = s->windowY;
        s->outerWidth = s->windowWidth;
        s->outerHeight = s->windowHeight;
    }
    PathWriteFile wf;
    if (PathWriteOpenAt(path, &wf) != 0) return;  // a position that cannot be saved is passed over
    fprintf(wf.stream, "X_POS=%d\nY_POS=%d\nX_EXTENT=%d\nY_EXTENT=%d\nMAXIMIZED=%s", s->outerX, s->outerY,
            s->outerWidth, s->outerHeight, s->maximized ? "TRUE" : "FALSE");
    PathWriteClose(s, &wf);
}
