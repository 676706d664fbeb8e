// The painter: draws the text panel's rows in the scheme's colours, the field effects, the frame
// lines and the scroll bar. The geometry it works out is kept apart so that it can be checked
// without a window.
#pragma once
#include <windows.h>

#include <cstdint>

struct SessionContext;
struct TextPanel;

void PanelPaint(SessionContext* s);
// Draws rows first..last of the panel into a device context of a client area clientHeight pixels
// high (PanelPaint's body: the window's paint context, or another one).
void PanelPaintRows(SessionContext* s, HDC dc, int first, int last, int clientHeight);
// The hidden-lines mark under the prefix area of an edit row, in palette colour index.
void PanelHideLineMark(HDC dc, int index, int rowTop, int lineHeight, int charWidth);
// 1 when the fills of gaps and void areas reach one pixel further left and two further right: a
// row gap and a display face other than the bitmap faces whose cells leave no overhang.
int PaintOverhang(SessionContext* s);

// The outline colour: its number (1 Red .. 6 Gray, 0 for an unknown name) and RGB.
int OutlineColourNumber(const char* name);
const char* OutlineColourName(int number);
COLORREF OutlineColourRgb(int number);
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
