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

// The switches of the four rows of keys, in the keys' order: F1-F12 plain, with Shift, with Ctrl,
// with Alt (the row of keys 12 * r + 1 .. 12 * r + 12 is switched by kPfRowSwitches[r]).
extern const char* const kPfRowSwitches[4];

// How an edition words a key's label: the style word that shows the mapping values, whether no
// style shows the key numbers, and the label of a key whose value is empty and of a style it
// does not know.
struct PfLabelForm {
    const char* mapStyle;
    int noStyleNumbers;
    const char* emptyValue;
    const char* otherStyle;
};
// KalverEdition's: "MapVal", no style shows the numbers, a blank, "".
extern const PfLabelForm kPfLabelShared;
// The label of key 1..48 in the style ZPFSHOW.STYLE names (compared without regard to case):
// "F<n>" (Numbers), ZPFnn.LABEL (Labels) or ZPFnn.MAP (the form's map style), the form's empty
// value when that value is empty; the form's other-style label for another style; "" for a key out
// of range.
void PfLabelText(SessionContext* s, char* out, size_t size, int key, const PfLabelForm& form = kPfLabelShared);
// The caption of a map value's button cut to `cells` cells, where its text (which takes its length
// and two cells more) does not fit: one arrow for a button of up to three cells, else two fewer
// than its cells; "" for a button of none.
void PfCaptionArrows(char* caption, size_t size, int cells);
// Fits a key's caption to its button. In the map-value style (mapValues 1) the button takes the
// caption and a cell on each side, or the cells left (room; none when it is below 0) where those
// are fewer, and its caption then becomes arrows (PfCaptionArrows); returns the button's cells. In
// the other styles a caption longer than limit cells is cut to limit, its last cell '>' (a limit
// below 1 cuts nothing); returns limit.
int PfCaptionFit(char* caption, size_t size, int mapValues, int room, int limit);
// Lays one row of twelve buttons (keys offset+1..offset+12) out at y + 1; returns the y of the
// next row. width is the client width, buttonWidth and limit the Numbers/Labels button width and
// label limit, m the left margin.
int PfRowLayout(SessionContext* s, PfButtonPlace* places, int y, int m, int buttonWidth, int rowHeight, int limit,
                int offset, int width);
// The whole bar for a client width: fills the 48 places and returns the bar's height, 0 when the
// bar is hidden (ZPFSHOW.GLOBAL not TRUE, or no row switched on).
int PfBarLayout(SessionContext* s, int width, PfButtonPlace places[PF_KEYS]);
