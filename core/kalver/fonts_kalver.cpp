// KalverEdition's GDI fonts: the edit font made from ZFONT.EDIT and measured, fonts made from a
// specification, and the fonts of the bars.
#include "core/kalver/fonts_kalver.h"

#include <cstdlib>
#include <cstring>

#include "core/fonts.h"
#include "core/msg.h"
#include "core/displaycodes.h"
#include "core/session.h"
#include "core/startup.h"
#include "core/vars.h"

// A fixed-pitch font of the face with the given pixel height; the stock fixed font for "Fixedsys".
static HFONT FontMake(const char* face, int height, const char* weight, const char* charset) {
    if (strcmp(face, "Fixedsys") == 0) return static_cast<HFONT>(GetStockObject(SYSTEM_FIXED_FONT));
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
    if (sizeOut) *sizeOut = size;
    if (!face[0] || size <= 0) return nullptr;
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

void EditFontSet(SessionContext* s) {
    const char* spec = VarGet(s, "ZFONT.EDIT");
    char face[LF_FACESIZE], weight[32], charset[32];
    int size = 0;
    FontSpecSplit(spec, face, sizeof face, &size, weight, sizeof weight, charset, sizeof charset);

    HFONT font = nullptr;
    if (face[0] && size > 0) font = FontMake(face, size * ScreenPixelsPerInchY() / 72, weight, charset);
    if (font) {
        DisplayCodeMapLoad(s, face);
    } else {
        char sizeText[32];
        FontSpecSizeText(spec, sizeText, sizeof sizeText);
        MsgShowF(s, "", "Unable to set edit font, '%s,%s,%s', using default font.", face, sizeText, weight);
        font = static_cast<HFONT>(GetStockObject(SYSTEM_FIXED_FONT));
    }
    s->editFont = font;

    int charWidth = 0, cellHeight = 0;
    FontMeasure(font, &charWidth, &cellHeight);
    EditFontMetricsSet(s, face, charWidth, cellHeight);
    if (VarIsTrue(s, "ZHIGHVIZ")) s->menuFont = font;

    for (SListNode* n = s->taskTabList.head; n; n = n->next) {
        TaskTabSlot* slot = reinterpret_cast<TaskTabSlot*>(n);
        if (slot->tabWindow) SendMessageA(slot->tabWindow, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    s->progressFont = font;
}

void MenuButtonsFontSet(SessionContext* s) {
    for (HWND b : s->menuButtons)
        if (b) SendMessageA(b, WM_SETFONT, reinterpret_cast<WPARAM>(s->menuFont), TRUE);
}
