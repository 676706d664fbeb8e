// KalverEdition's print device: the common print dialog chooses the printer and the copies (it
// keeps its last choices for the next print); the pages are drawn on the printer's device context.
#include "filelist/kalver/printgdi.h"

#include <windows.h>
#include <commdlg.h>
#include <cderr.h>

#include <cstdio>

#include "core/msg.h"
#include "core/session.h"
#include "filelist/printdevice.h"

static HGLOBAL s_devMode;
static HGLOBAL s_devNames;
static HDC s_dc;
static HFONT s_font;
static int s_fontHeight;  // the device resolution the kept font was made for

static int GdiChoose(SessionContext* s, int* copies) {
    PRINTDLGA pd;
    ZeroMemory(&pd, sizeof pd);
    pd.lStructSize = sizeof pd;
    pd.hwndOwner = s->mainWindow;
    pd.hDevMode = s_devMode;
    pd.hDevNames = s_devNames;
    pd.Flags = PD_RETURNDC | PD_NOSELECTION | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE;
    pd.nCopies = 1;
    if (!PrintDlgA(&pd)) {
        const DWORD err = CommDlgExtendedError();
        s_devMode = pd.hDevMode;
        s_devNames = pd.hDevNames;
        // Cancel says nothing; a missing printer the dialog has already reported itself.
        if (err != 0 && err != PDERR_NODEFAULTPRN)
            MsgShowF(s, "", "No printer can be used, can not print.\n\nPrint dialog error %lu.", err);
        return 0;
    }
    s_devMode = pd.hDevMode;
    s_devNames = pd.hDevNames;
    s_dc = pd.hDC;
    int n = pd.nCopies;
    // The copies are printed one after the other by the engine, so the printer makes one of each.
    DEVMODEA* dm = s_devMode ? static_cast<DEVMODEA*>(GlobalLock(s_devMode)) : nullptr;
    if (dm) {
        if ((dm->dmFields & DM_COPIES) && dm->dmCopies > n) n = dm->dmCopies;
        if (dm->dmFields & DM_COPIES) {
            dm->dmCopies = 1;
            ResetDCA(s_dc, dm);
        }
        GlobalUnlock(s_devMode);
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
        DeleteDC(s_dc);
        s_dc = nullptr;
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
        DeleteDC(s_dc);
        s_dc = nullptr;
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
    if (s_dc) {
        EndDoc(s_dc);
        DeleteDC(s_dc);
        s_dc = nullptr;
    }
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

static void GdiRelease(SessionContext*) {
    if (s_dc) DeleteDC(s_dc);
    s_dc = nullptr;
}

void PrintDeviceInstallKalver() {
    char file[MAX_PATH];
    const DWORD n = GetEnvironmentVariableA("VYNPRINTRECORD", file, sizeof file);
    if (n > 0 && n < sizeof file) {
        PrintRecorderInstall(file);
        return;
    }
    g_printDevice = PrintDevice{GdiChoose, GdiFontSelect, GdiDocStart, GdiPageStart, GdiPageEnd,
                                GdiDocEnd, GdiTextOut, GdiLineDraw, GdiFontDrop, GdiRelease};
}
