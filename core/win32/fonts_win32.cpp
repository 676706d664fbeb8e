// GDI font making and measuring for both editions (see fonts_win32.h).
#include "core/win32/fonts_win32.h"

#include <cassert>
#include <cstring>

#include "core/displaycodes.h"
#include "core/fonts.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/startup.h"
#include "core/vars.h"

// A fixed-pitch font of the face with the given pixel height; the stock fixed font for "Fixedsys".
static HFONT FontMake(const char* face, int height, const char* weight, const char* charset) {
    // The name is matched in exact case, and the stock font comes as it is: height, weight and
    // charset have no effect on it.
    if (strcmp(face, "Fixedsys") == 0) return static_cast<HFONT>(GetStockObject(SYSTEM_FIXED_FONT));
    // A negative height asks GDI for the character height without internal leading; a positive one
    // would mean the whole cell and give smaller letters.
    return CreateFontA(-height, 0, 0, 0, strcmp(weight, "Bold") == 0 ? FW_BOLD : FW_NORMAL, 0, 0, 0,
                       strcmp(charset, "OEM") == 0 ? OEM_CHARSET : DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, face);
}

static int ScreenPixelsPerInchY() {
    HDC dc = GetDC(nullptr);
    int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    return dpi;
}

HFONT FontFromSpec(const char* spec, int* sizeOut) {
    char face[LF_FACESIZE], weight[32], charset[32];
    int size = 0;
    FontSpecSplit(spec, face, sizeof face, &size, weight, sizeof weight, charset, sizeof charset);
    // The size is handed out before the checks, so the caller gets it even when the result is
    // null.
    if (sizeOut) *sizeOut = size;
    if (!face[0] || size <= 0) return nullptr;
    // MulDiv rounds to nearest: size 11 at 96 pixels per inch is 14.67, so 15 here, while the
    // integer division in TextFontSet gives 14.
    return FontMake(face, MulDiv(size, ScreenPixelsPerInchY(), 72), weight, charset);
}

void FontMeasure(HFONT font, int* charWidth, int* cellHeight) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA tm = {};
    GetTextMetricsA(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    *charWidth = tm.tmAveCharWidth;
    *cellHeight = tm.tmHeight + tm.tmExternalLeading;
}

int TextFontSet(SessionContext* s, const TextFontForm& form) {
    assert(form.option && form.failMessage && form.apply);
    const char* spec = VarGet(s, form.option);
    char face[LF_FACESIZE], weight[32], charset[32];
    int size = 0;
    FontSpecSplit(spec, face, sizeof face, &size, weight, sizeof weight, charset, sizeof charset);

    HFONT font = nullptr;
    if (face[0] && size > 0) font = FontMake(face, size * ScreenPixelsPerInchY() / 72, weight, charset);
    // GDI substitutes a near match for a face that is not installed, so a font made does not prove
    // that the face exists.
    const int made = font ? 1 : 0;
    if (font) {
        DisplayCodeMapLoad(s, face);
    } else {
        char sizeText[32];
        FontSpecSizeText(spec, sizeText, sizeof sizeText);
        MsgShowF(s, "", form.failMessage, face, sizeText, weight, charset);
        font = static_cast<HFONT>(GetStockObject(SYSTEM_FIXED_FONT));
    }
    int charWidth = 0, cellHeight = 0;
    FontMeasure(font, &charWidth, &cellHeight);
    // After the fallback the measures are the stock font's, but face is still the name asked for.
    form.apply(s, font, face, charWidth, cellHeight);
    return made;
}
