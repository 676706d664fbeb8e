// The painter: draws the text panel's rows in the scheme's colours, the field effects, the frame
// lines and the scroll bar. The geometry it works out is kept apart so that it can be checked
// without a window.
#pragma once
#include <windows.h>

#include <cstdint>

struct SessionContext;
struct TextPanel;
struct EditRecord;

void PanelPaint(SessionContext* s);
// Draws rows first..last of the panel into a device context of a client area clientHeight pixels
// high (PanelPaint's body: the window's paint context, or another one).
void PanelPaintRows(SessionContext* s, HDC dc, int first, int last, int clientHeight);
// The extra pixels between text rows of a field effect ("3Dimensional" 5, "OpenOutline" 4,
// "TightOutline" 1, "None" 0), -1 for any other value.
int FieldEffectRowGap(const char* effect);
// The row spacing of the panel from ZFIELDEFFECT; another value leaves it as it is.
void FieldEffectApply(SessionContext* s);

// The outline colour: its number (1 Red .. 6 Gray, 0 for an unknown name) and name.
int OutlineColourNumber(const char* name);
const char* OutlineColourName(int number);
// Steps past the outline colours that equal either background (6 is followed by 1); returns the
// number to use and sets *switched when it differs from the one asked for.
int OutlineColourResolve(int number, COLORREF labelBg, COLORREF inputBg, int* switched);
// Checks ZOUTLINECOLOR against the dialog backgrounds, switching and reporting it (PAINTEVENT5).
void OutlineColourCheck(SessionContext* s);

// The first and last row to paint for an update rectangle's top and bottom (pixels); 0 rows when
// nothing is to be painted (first > last).
void PaintRowsFor(int updateTop, int updateBottom, int rows, int lineHeight, int menuBar, int* first, int* last);

// Scroll-bar thumb offset within the track for a position of `index` out of `count` (64-bit
// products, so that long files and tall tracks never overflow); 1 when either is not positive.
int ScrollThumbOffset(int64_t track, int64_t index, int64_t count);
// The thumb's top and bottom for a bar from y1 of height H with arrow boxes of `arrow` pixels.
void ScrollThumbPlace(int y1, int H, int arrow, int offset, int* top, int* bottom);

// Whether the gap above a colour run starting at column col shows the run's colour: the entry
// lines of a File List (past its line-command columns) and the function-key lines.
int GapStripWanted(int lastRun, int flistPanel, int bottomBand, int row, int firstEditRow, int col);
// The thumb offset of an edit within a track: 1 at the top of the data, the whole track at its
// bottom, else by the number of the first data line shown.
int EditThumbOffset(EditRecord* e, int track);
