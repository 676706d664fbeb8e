// The GDI print device of both editions: the pages are drawn on the device context of the printer chosen
// in the printer dialog (the session's printer, which PRNSETUP also sets); the dialog keeps its
// last choices for the next print.
#include "filelist/win32/printgdi.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/win32/printer.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/ui.h"
#include "filelist/printdevice.h"

static HDC s_dc;          // the chosen printer's context while a print runs (owned by its record)
static HFONT s_font;
static int s_fontHeight;  // the device resolution the kept font was made for

// The print is done with the printer's context: the kept font is taken out of it again.
static void DcLetGo() {
    if (s_dc) SelectObject(s_dc, GetStockObject(DEVICE_DEFAULT_FONT));
    s_dc = nullptr;
}

static int GdiChoose(SessionContext* s, int* copies) {
    Win32Printer* p = static_cast<Win32Printer*>(s->printer);
    if (!p || !p->pd.hDC) {
        MsgShow(s, "", "No printer can be used, can not print.");
        return 0;
    }
    s_dc = p->pd.hDC;
    int n = p->pd.nCopies;
    DEVMODEA* dm = p->pd.hDevMode ? static_cast<DEVMODEA*>(GlobalLock(p->pd.hDevMode)) : nullptr;
    if (dm) {
        if (dm->dmFields & DM_COPIES) {
            if (dm->dmCopies > n) n = dm->dmCopies;
            // The copies are printed one after the other by the engine, so the printer makes one
            // of each; the record keeps the number asked for, shown again by the next dialog.
            std::vector<char> one(static_cast<size_t>(dm->dmSize) + dm->dmDriverExtra);
            memcpy(one.data(), dm, one.size());
            reinterpret_cast<DEVMODEA*>(one.data())->dmCopies = 1;
            ResetDCA(s_dc, reinterpret_cast<DEVMODEA*>(one.data()));
        }
        GlobalUnlock(p->pd.hDevMode);
    }
    *copies = n > 0 ? n : 1;
    return 1;
}

static int GdiFontSelect(SessionContext* s, const PrintFontSpec* font, PrintMetrics* m) {
    if (!s_dc) return -1;
    const int height = MulDiv(font->size, GetDeviceCaps(s_dc, LOGPIXELSY), 72);
    if (s_font && s_fontHeight != height) {
        // Made for a printer of another resolution.
        DeleteObject(s_font);
        s_font = nullptr;
    }
    if (!s_font) {
        s_font = CreateFontA(height, 0, 0, 0, font->bold ? 700 : 400, 0, 0, 0,
                             font->oem ? OEM_CHARSET : DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, font->face);
        s_fontHeight = height;
    }
    if (!s_font) {
        MsgShowF(s, "", "Unable to create the print font:  %s", font->face);
        DcLetGo();
        return -1;
    }
    SelectObject(s_dc, s_font);
    TEXTMETRICA tm;
    GetTextMetricsA(s_dc, &tm);
    m->rowHeight = tm.tmHeight + tm.tmExternalLeading;
    m->charWidth = tm.tmAveCharWidth;
    m->pageWidth = GetDeviceCaps(s_dc, HORZRES);
    m->pageHeight = GetDeviceCaps(s_dc, VERTRES);
    return 0;
}

static int GdiDocStart(SessionContext*) {
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    DOCINFOA di;
    ZeroMemory(&di, sizeof di);
    di.cbSize = sizeof di;
    di.lpszDocName = "";
    if (StartDocA(s_dc, &di) <= 0) {
        DcLetGo();
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
        return -1;
    }
    return 0;
}

static int GdiPageStart(SessionContext*) {
    if (StartPage(s_dc) <= 0) return -1;
    // Some drivers reset the device context on each page.
    SelectObject(s_dc, s_font);
    SetBkMode(s_dc, OPAQUE);
    return 0;
}

static int GdiPageEnd(SessionContext*) { return EndPage(s_dc) > 0 ? 0 : -1; }

static void GdiDocEnd(SessionContext*) {
    if (s_dc) EndDoc(s_dc);
    DcLetGo();
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
}

static void GdiTextOut(SessionContext*, int x, int y, const char* text, int count, uint32_t fg, uint32_t bg) {
    SetTextColor(s_dc, fg);
    SetBkColor(s_dc, bg);
    TextOutA(s_dc, x, y, text, count);
}

static void GdiLineDraw(SessionContext*, int x1, int x2, int y) {
    SelectObject(s_dc, GetStockObject(BLACK_PEN));
    MoveToEx(s_dc, x1, y, nullptr);
    LineTo(s_dc, x2, y);
}

static void GdiFontDrop() {
    if (s_font) DeleteObject(s_font);
    s_font = nullptr;
}

static void GdiRelease(SessionContext*) { DcLetGo(); }

// With the recording device the recorder is the printer: it is chosen without a dialog.
static void* RecorderPrinterChoose(SessionContext*, void*) {
    static int recorder;
    return &recorder;
}

void PrintDeviceInstallWin32() {
    char file[MAX_PATH];
    const DWORD n = GetEnvironmentVariableA("VYNPRINTRECORD", file, sizeof file);
    if (n > 0 && n < sizeof file) {
        PrintRecorderInstall(file);
        g_ui.printerChoose = RecorderPrinterChoose;
        return;
    }
    g_printDevice = PrintDevice{GdiChoose, GdiFontSelect, GdiDocStart, GdiPageStart, GdiPageEnd,
                                GdiDocEnd, GdiTextOut, GdiLineDraw, GdiFontDrop, GdiRelease};
}
