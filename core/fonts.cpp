#include "core/fonts.h"

#include <cstring>

#include "core/session.h"
#include "core/startup.h"
#include "core/vars.h"

HFONT FontFromSpec(const char* spec, int* sizeOut) {
    char face[LF_FACESIZE], weight[32], charset[32];
    int size = 0;
    FontSpecSplit(spec, face, sizeof face, &size, weight, sizeof weight, charset, sizeof charset);
    if (sizeOut) *sizeOut = size;
    if (!face[0] || size <= 0) return nullptr;
    if (_stricmp(face, "Fixedsys") == 0) return static_cast<HFONT>(GetStockObject(SYSTEM_FIXED_FONT));
    HDC dc = GetDC(nullptr);
    int height = MulDiv(size, GetDeviceCaps(dc, LOGPIXELSY), 72);
    ReleaseDC(nullptr, dc);
    return CreateFontA(-height, 0, 0, 0, strcmp(weight, "Bold") == 0 ? FW_BOLD : FW_NORMAL, 0, 0, 0,
                       strcmp(charset, "OEM") == 0 ? OEM_CHARSET : DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, face);
}

void EditFontSet(SessionContext* s) {
    const char* spec = VarGet(s, "ZFONT.EDIT");
    HFONT font = FontFromSpec(*spec ? spec : "Courier New, 10", nullptr);
    if (!font) font = static_cast<HFONT>(GetStockObject(SYSTEM_FIXED_FONT));
    s->editFont = font;
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA tm = {};
    GetTextMetricsA(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    s->charWidth = tm.tmAveCharWidth;
    s->textHeight = tm.tmHeight;
    s->rowHeight = tm.tmHeight + tm.tmExternalLeading;
    s->pfRowHeight = tm.tmHeight + tm.tmExternalLeading + 4;
    s->menuFont = font;
    s->progressFont = font;
}
