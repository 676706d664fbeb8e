// The mark under an edit row that tells the lines after it are hidden (HIDE X), drawn on a device
// context for either edition's painter.
#pragma once
#include <windows.h>

// Draws the mark of a row whose bottom edge is rowBottom pixels down: a line in the colour from
// x 4 to right, two pixels above the bottom, or five pixels above it and two pixels thick in HEX
// view (hexMode not 0). Nothing for a prefix area of one column or none (prefixWidth below 2).
void HiddenMarkDraw(HDC dc, COLORREF colour, int prefixWidth, int hexMode, int rowBottom, int right);
