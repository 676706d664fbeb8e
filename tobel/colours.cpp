// The built-in colour scheme's element pairs and the lookups the panel code uses.
#include "tobel/colours.h"

#include "core/session.h"
#include "tobel/tobel.h"

// Holds the default foreground and background palette index of each screen element;
// SchemeElementsDefault copies the pairs into the shared Te() state that ElemFg and ElemBg read.
static const uint8_t kBuiltIn[ELEM_COUNT][2] = {
    {11, 0}, {0, 3}, {0, 2}, {3, 0}, {11, 0}, {0, 3}, {7, 10}, {11, 0}, {0, 3}, {0, 3},
    {3, 0},  {0, 14}, {3, 2}, {0, 2}, {7, 10}, {0, 2}, {0, 2}, {0, 2}, {0, 2}, {0, 2},
    {0, 2},  {0, 2}, {0, 2}, {0, 2}, {0, 2}, {0, 3}, {0, 11}, {0, 0},
};

void SchemeElementsDefault() {
    for (int i = 0; i < ELEM_COUNT; i++) {
        Te()->elements[i][0] = kBuiltIn[i][0];
        Te()->elements[i][1] = kBuiltIn[i][1];
    }
}

// An element outside 0..ELEM_COUNT-1 reads as index 0 instead of reaching past the table.
uint8_t ElemFg(int element) { return element >= 0 && element < ELEM_COUNT ? Te()->elements[element][0] : 0; }
uint8_t ElemBg(int element) { return element >= 0 && element < ELEM_COUNT ? Te()->elements[element][1] : 0; }

COLORREF PaletteRgb(SessionContext* s, int index) {
    if (!s || index < 0 || index > 15) return RGB(0, 0, 0);
    // The entry already has red in its low byte, as COLORREF does.
    return static_cast<COLORREF>(s->palette[index]);
}
