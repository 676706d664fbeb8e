// The metrics of the edit area, status line and function-key bar derived from the edit font's
// measured cell, and the parts of a font specification.
#include "core/fonts.h"

#include <cstdlib>
#include <cstring>

#include "core/displaycodes.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/startup.h"
#include "core/vars.h"

void FontSpecSizeText(const char* spec, char* out, size_t size) {
    if (size == 0) return;
    out[0] = '\0';
    const char* p = spec ? strchr(spec, ',') : nullptr;
    if (!p) return;
    p++;
    while (*p == ' ' || *p == '\t') p++;
    size_t n = strcspn(p, ",");
    while (n > 0 && (p[n - 1] == ' ' || p[n - 1] == '\t')) n--;
    // A longer field is cut to leave room for the terminator: with size 4, "12345" gives "123".
    if (n >= size) n = size - 1;
    memcpy(out, p, n);
    out[n] = '\0';
}

// With "Courier,+2" a height of 16 becomes 18 while the face is Courier; an unset option or
// another face returns 16 without a message.
int FontHeightAdjust(SessionContext* s, const char* variable, const char* face, int h) {
    const char* adjust = VarGet(s, variable);
    if (!*adjust) return h;
    const char* comma = strchr(adjust, ',');
    if (!comma) {
        MsgShow(s, "",
                "Correct form for font height adjust is:\n\nfont-face-name,adjust-value\n\nAdjust value must be "
                "signed + or -");
        return h;
    }
    size_t n = (size_t)(comma - adjust);
    // The lengths are compared as well, since strncmp alone would accept "Courier" for the face
    // "Courier New".
    if (n != strlen(face) || strncmp(adjust, face, n) != 0) return h;
    if (comma[1] == '+') return h + atoi(comma + 2);
    if (comma[1] == '-') return h - atoi(comma + 2);
    MsgShow(s, "", "Font height adjust value must be signed + or -");
    return h;
}

void EditFontMetricsSet(SessionContext* s, const char* face, int charWidth, int cellHeight) {
    bool highViz = VarIsTrue(s, "ZHIGHVIZ");
    s->charWidth = charWidth;
    int h = FontHeightAdjust(s, "ZFONT.EDIT.HEIGHTADJUST", face, cellHeight);
    s->textHeight = h;
    // Leading widens the rows but not textHeight: height 16 and leading 2 give rows of 18, a
    // status line of 20 and function-key rows of 22, or 36 in high visibility.
    long leading = VarGetInt(s, "ZEDIT.LINELEADING");
    s->rowHeight = leading > 0 ? h + (int)leading : h;
    if (highViz) s->menuBarHeight = 2 * s->rowHeight;
    s->pfRowHeight = highViz ? 2 * s->rowHeight : s->rowHeight + 4;
    s->statusLineHeight = s->textHeight + 4;

    int cw = s->charWidth, rh = s->rowHeight;
    // The limits come last because they need the final rowHeight. Half a cell is added: a width of
    // 8 gives 508 to 3196.
    s->minWidth = 63 * cw + cw / 2;
    s->maxWidth = 399 * cw + cw / 2;
    s->minHeight = 15 * rh + rh / 2;
    s->maxHeight = 200 * rh + rh / 2;
}

