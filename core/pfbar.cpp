// The function-key label bar, window-free: the label of each of the 48 keys and where each button
// goes.
#include "core/pfbar.h"

#include <cassert>
#include <cstdio>
#include <cstring>

#include "core/session.h"
#include "core/vars.h"

// The order is the key order: PfBarLayout gives row r the keys r * 12 + 1 to r * 12 + 12, so the
// third switch governs keys 25 to 36.
const char* const kPfRowSwitches[4] = {"ZPFSHOW.BASE", "ZPFSHOW.SHIFT", "ZPFSHOW.CTRL", "ZPFSHOW.ALT"};

const PfLabelForm kPfLabelShared = {"MapVal", 1, " ", ""};

void PfLabelText(SessionContext* s, char* out, size_t size, int key, const PfLabelForm& form) {
    out[0] = '\0';
    if (key < 1 || key > PF_KEYS) return;
    const char* style = VarGet(s, "ZPFSHOW.STYLE");
    if ((!style[0] && form.noStyleNumbers) || _stricmp(style, "Numbers") == 0) {
        snprintf(out, size, "F%d", key);
        return;
    }
    const char* field = _stricmp(style, "Labels") == 0 ? "LABEL" : _stricmp(style, form.mapStyle) == 0 ? "MAP" : nullptr;
    if (!field) {
        snprintf(out, size, "%s", form.otherStyle);
        return;
    }
    char name[32];
    // The key number has two digits in the variable's name: key 5 with style "Labels" reads
    // ZPF05.LABEL.
    snprintf(name, sizeof name, "ZPF%02d.%s", key, field);
    const char* value = VarGet(s, name);
    snprintf(out, size, "%s", value[0] ? value : form.emptyValue);
}

void PfCaptionArrows(char* caption, size_t size, int cells) {
    assert(size > 0);
    // Two cells stay free, as in PfCaptionFit: 10 cells give 8 arrows. One to three cells still
    // get one arrow.
    const size_t arrows = cells <= 0 ? 0 : cells <= 3 ? 1 : static_cast<size_t>(cells - 2);
    const size_t n = arrows < size ? arrows : size - 1;
    memset(caption, '>', n);
    caption[n] = '\0';
}

// Returns the button's width in cells for mapped values, otherwise limit unchanged. With limit 4,
// "SAVEALL" becomes "SAV>". As a mapped value "SAVE" needs 6 cells; with room for only 5 it is
// replaced by ">>>" and 5 is returned.
int PfCaptionFit(char* caption, size_t size, int mapValues, int room, int limit) {
    const int len = static_cast<int>(strlen(caption));
    if (!mapValues) {
        if (limit > 0 && len > limit) {
            caption[limit] = '\0';
            caption[limit - 1] = '>';
        }
        return limit;
    }
    if (len + 2 <= room) return len + 2;
    const int cells = room > 0 ? room : 0;
    PfCaptionArrows(caption, size, cells);
    return cells;
}

int PfRowLayout(SessionContext* s, PfButtonPlace* places, int y, int m, int buttonWidth, int rowHeight, int limit,
                int offset, int width) {
    const int cw = s->charWidth > 0 ? s->charWidth : 1;
    const int mapVal = _stricmp(VarGet(s, "ZPFSHOW.STYLE"), "MapVal") == 0;
    int budget = width / cw - 2;
    int x = m + 1;
    for (int i = 0; i < 12; i++) {
        PfButtonPlace& p = places[offset + i];
        PfLabelText(s, p.caption, sizeof p.caption, offset + i + 1);
        const int cells = PfCaptionFit(p.caption, sizeof p.caption, mapVal, budget, limit);
        int w = buttonWidth;
        if (mapVal) {
            // What the row has left after this button; once it runs out, every further button gets none.
            budget -= cells;
            w = cells * cw;
        }
        p.x = x;
        p.y = y + 1;
        p.w = w;
        p.h = rowHeight;
        p.shown = w > 0;
        x += w + 1;
    }
    // The top for the next row, which PfBarLayout passes back in as y.
    return y + 1 + rowHeight;
}

int PfBarLayout(SessionContext* s, int width, PfButtonPlace places[PF_KEYS]) {
    // Clears all places first, so that keys of a row switched off, or of a hidden bar, keep
    // nothing from an earlier layout.
    for (int i = 0; i < PF_KEYS; i++) places[i] = PfButtonPlace();
    const int rows = static_cast<int>(s->pfRowCount);
    if (!VarIsTrue(s, "ZPFSHOW.GLOBAL") || rows < 1) return 0;
    const int cw = s->charWidth > 0 ? s->charWidth : 1;
    // Twelve buttons with 11 gaps of one pixel: a width of 640 gives b = 52 and leaves 5 pixels,
    // so m = 2.
    int b = (width - 11) / 12;
    int m = (width - 12 * b - 11) / 2;
    int limit = b / cw - 1;
    if (limit < 1) limit = 1;
    int y = 1;
    for (int r = 0; r < 4; r++)
        if (VarIsTrue(s, kPfRowSwitches[r])) y = PfRowLayout(s, places, y, m, b, s->pfRowHeight, limit, r * 12, width);
    // Equals the final y when pfRowCount matches the number of switches that are on: with height
    // 20 and two rows, y goes 1, 22, 43.
    return (s->pfRowHeight + 1) * rows + 1;
}
