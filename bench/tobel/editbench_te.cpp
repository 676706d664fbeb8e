// The edit benchmark through TobelEdition: a file opened as TobelEdition opens one (an edit panel on
// a text panel of 60 rows and 200 columns, its seam's edit hooks and its command router), so that
// bench/run compares the two editions on one engine, and the cost of one paint of that panel.
//
//   editbench_te FILE change OUT STRING1 STRING2   open, CHANGE 'STRING1' 'STRING2' ALL through the
//                                                   router, SAVE into OUT
//   editbench_te FILE paint COUNT                   open, then COUNT times: the whole panel composed
//                                                   and painted (into a bitmap of the window's size),
//                                                   and COUNT times DOWN (a page) with the paint
//
// At exit one line "editbench_te key=value ..." gives the records read, the lines changed, the
// times (the work inside the process, the command, the save; per paint in milliseconds) and the
// peak working set with the allocator's own peak count.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/calls.h"
#include "core/memory.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "edit/load.h"
#include "edit/save.h"
#include "tobel/core/chrome_te.h"
#include "tobel/core/colours_te.h"
#include "tobel/edit/editarea_te.h"
#include "tobel/core/paint_te.h"
#include "tobel/core/panel_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/shell/router_te.h"
#include "tobel/core/startup_te.h"
#include "tobel/core/session_te.h"

#include "../benchsupport.h"

static int Usage() {
    fprintf(stderr,
            "usage: editbench_te FILE change OUT STRING1 STRING2\n"
            "       editbench_te FILE paint COUNT\n");
    return 2;
}

// Composes every row of the panel COUNT times (no drawing); milliseconds per panel.
static double ComposeRuns(int count) {
    TextPanel* p = Te()->panel;
    char chars[PANEL_MAX_COLS + 1];
    uint8_t kinds[PANEL_MAX_COLS + 1], fg[PANEL_MAX_COLS + 1], bg[PANEL_MAX_COLS + 1];
    const double t0 = BenchSeconds();
    for (int i = 0; i < count; i++)
        for (int r = 1; r <= p->rowCount; r++) {
            int n = 0;
            DLMRowCompose(p, r, p->cols, chars, kinds, fg, bg, &n);
        }
    return (BenchSeconds() - t0) * 1000.0 / count;
}

// Paints the whole panel COUNT times into a bitmap of its pixel size; milliseconds per paint. With
// page set, each paint follows a DOWN of one page.
static double PaintRuns(SessionContext* s, int count, bool page) {
    TobelSession* t = Te();
    const int width = t->panel->cols * t->charWidth + 8, height = t->panel->rowCount * TeLineHeight() + 8;
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!dc || !bitmap) {
        printf("editbench_te: no bitmap to paint into\n");
        exit(1);
    }
    HGDIOBJ old = SelectObject(dc, bitmap);
    const double t0 = BenchSeconds();
    for (int i = 0; i < count; i++) {
        if (page) PcmdExecuteTe(s, "DOWN");
        PanelPaintRows(s, dc, 1, t->panel->rowCount, height);
    }
    const double ms = (BenchSeconds() - t0) * 1000.0 / count;
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return ms;
}

int main(int argc, char** argv) {
    const int change = argc == 6 && !strcmp(argv[2], "change");
    const int paint = argc == 4 && !strcmp(argv[2], "paint");
    if (!change && !paint) return Usage();
    const double t0 = BenchSeconds();
    SessionContext* s = BenchSessionStart();
    if (!s) return 1;
    // The edition's part: its panel with the chrome, the built-in scheme, the display font's cell
    // (the face every fixed-pitch name resolves to here) and the row gap of the default effect.
    TeReset(s);
    TobelSession* t = Te();
    t->charWidth = 8;
    t->charHeight = 15;
    t->rowGap = 4;
    t->displayFont = CreateFontA(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                 DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "Courier New");
    static const COLORREF kPalette[16] = {
        RGB(0, 0, 0),     RGB(128, 128, 128), RGB(192, 192, 192), RGB(255, 255, 255), RGB(0, 128, 0),   RGB(128, 128, 0),
        RGB(0, 255, 0),   RGB(255, 255, 0),   RGB(0, 0, 128),     RGB(64, 128, 128),  RGB(0, 0, 255),   RGB(0, 255, 255),
        RGB(128, 0, 0),   RGB(128, 0, 128),   RGB(255, 0, 0),     RGB(255, 0, 255)};
    for (int i = 0; i < 16; i++) s->palette[i] = kPalette[i];
    TeDisplayDefaults(s);
    PcmdLabelSetFor(s, 'C');
    t->panel = DLMPanelNew(s, 60, 200);
    DLMChromeRedraw(t->panel);
    // The seam's edit hooks and the router, as the program installs them.
    EditHooksInstallTe();
    g_ui.commandRoute = PcmdExecuteTe;

    char full[VYN_PATH_MAX];
    if (!GetFullPathNameA(argv[1], sizeof full, full, nullptr)) return Usage();
    EditRecord* e = EditStart(s, full, 'E');
    if (!e || EditCurrentTe() != e) {
        printf("editbench_te: %s was not opened in an edit panel\n", full);
        return 1;
    }
    int rc = FileLoadAll(e);
    double commandSeconds = 0, saveSeconds = 0, paintMs = 0, pageMs = 0, composeMs = 0;
    int lines = -1;
    if (change) {
        char cmd[1024];
        snprintf(cmd, sizeof cmd, "CHANGE '%s' '%s' ALL", argv[4], argv[5]);
        const double c0 = BenchSeconds();
        PcmdExecuteTe(s, cmd);
        commandSeconds = BenchSeconds() - c0;
        lines = e->hitLines;
        const int saved = BenchSaveAs(e, argv[3], &saveSeconds);
        if (saved == 2) return Usage();
        if (saved != 0) rc = 1;
    } else {
        const int count = atoi(argv[3]) > 0 ? atoi(argv[3]) : 1;
        // From the middle of the file, where every row shows a record.
        char cmd[64];
        snprintf(cmd, sizeof cmd, "LOCATE %d", e->loadBuffer->recordsRead / 2);
        PcmdExecuteTe(s, cmd);
        composeMs = ComposeRuns(count);
        paintMs = PaintRuns(s, count, false);
        pageMs = PaintRuns(s, count, true);
    }
    printf("editbench_te rc=%d records=%d found_lines=%d work_s=%.3f command_s=%.3f save_s=%.3f compose_ms=%.3f "
           "paint_ms=%.3f pagedown_paint_ms=%.3f peak_ws=%llu mem_peak=%llu\n",
           rc, e->loadBuffer->recordsRead, lines, BenchSeconds() - t0, commandSeconds, saveSeconds, composeMs, paintMs, pageMs,
           BenchPeakWorkingSet(), static_cast<unsigned long long>(g_memAccounting.peakBytes));
    fflush(stdout);
    return rc == 0 ? 0 : 1;
}
