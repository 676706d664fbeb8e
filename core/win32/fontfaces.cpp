// The font faces of the display: the GDI enumeration of the font families of the main window's
// device context, every character set, keeping the fixed-pitch faces.
#include "core/win32/fontfaces.h"

#include <windows.h>

#include "core/session.h"

namespace {

struct EnumContext {
    SessionContext* s;
    void (*add)(SessionContext* s, const char* face);
};

int CALLBACK FontFaceEnumProc(const LOGFONTA* lf, const TEXTMETRICA*, DWORD, LPARAM param) {
    const EnumContext* c = reinterpret_cast<const EnumContext*>(param);
    if ((lf->lfPitchAndFamily & 0x3) == FIXED_PITCH) c->add(c->s, lf->lfFaceName);
    return 1;
}

}  // namespace

void Win32FixedFontFaces(SessionContext* s, void (*add)(SessionContext* s, const char* face)) {
    HDC dc = GetDC(s->mainWindow);
    if (!dc) return;
    LOGFONTA request = {};
    request.lfCharSet = DEFAULT_CHARSET;
    EnumContext c = {s, add};
    EnumFontFamiliesExA(dc, &request, FontFaceEnumProc, reinterpret_cast<LPARAM>(&c), 0);
    ReleaseDC(s->mainWindow, dc);
}

int Win32FullScreenWidth(SessionContext*) { return GetSystemMetrics(SM_CXFULLSCREEN); }
