// The function-key label bar, window-free: the label of each of the 48 keys (F1-F12 plain, with
// Shift, with Ctrl, with Alt) in the style ZPFSHOW.STYLE names, and where each button goes.
#pragma once
#include <cstddef>

struct SessionContext;

const int PF_KEYS = 48;

// One button of the bar: its caption and its place inside the bar, in pixels.
struct PfButtonPlace {
    int shown;           // 1 when its row is shown and it has a width
    int x, y, w, h;
    char caption[256];
};

// The label of key 1..48: "F<n>" (style Numbers or empty), ZPFnn.LABEL (Labels) or ZPFnn.MAP
// (MapVal), a blank when that value is empty; "" for another style or a key out of range.
void PfLabelText(SessionContext* s, char* out, size_t size, int key);
// Lays one row of twelve buttons (keys offset+1..offset+12) out at y + 1; returns the y of the
// next row. width is the client width, buttonWidth and limit the Numbers/Labels button width and
// label limit, m the left margin.
int PfRowLayout(SessionContext* s, PfButtonPlace* places, int y, int m, int buttonWidth, int rowHeight, int limit,
                int offset, int width);
// The whole bar for a client width: fills the 48 places and returns the bar's height, 0 when the
// bar is hidden (ZPFSHOW.GLOBAL not TRUE, or no row switched on).
int PfBarLayout(SessionContext* s, int width, PfButtonPlace places[PF_KEYS]);
