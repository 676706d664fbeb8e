// The edit font and the metrics derived from it.
#pragma once
#include <windows.h>

#include <cstddef>

struct SessionContext;

// Makes the edit font from ZFONT.EDIT and derives every metric from it: the cell size, the row
// heights of the edit area, function-key bar and status line, and the allowed client size. Reads
// the display-code map of the font's face.
void EditFontSet(SessionContext* s);
// The metric part of EditFontSet, given the edit font's face and its measured average character
// width and height (character height plus external leading): applies ZFONT.EDIT.HEIGHTADJUST,
// ZEDIT.LINELEADING and ZHIGHVIZ and sets textHeight, rowHeight, pfRowHeight, statusLineHeight,
// the menu-bar height (high visibility only) and the client size limits.
void EditFontMetricsSet(SessionContext* s, const char* face, int charWidth, int cellHeight);
// Gives the nine menu-bar buttons the menu font.
void MenuButtonsFontSet(SessionContext* s);
// Makes a font from a specification "face, size, weight, charset" (height rounded as MulDiv
// does); null when none can be made.
HFONT FontFromSpec(const char* spec, int* sizeOut);
// Average character width and character height plus external leading of a font.
void FontMeasure(HFONT font, int* charWidth, int* cellHeight);
// The size field of a font specification as written (the text after the first comma, blanks
// trimmed); "" when there is none.
void FontSpecSizeText(const char* spec, char* out, size_t size);
