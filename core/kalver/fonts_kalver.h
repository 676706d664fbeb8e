// KalverEdition's GDI fonts: the edit font, fonts made from a specification, the bars' fonts.
#pragma once
#include <windows.h>

struct SessionContext;

// Makes the edit font from ZFONT.EDIT and derives every metric from it: the cell size, the row
// heights of the edit area, function-key bar and status line, and the allowed client size. Reads
// the display-code map of the font's face; gives the task-bar tabs and the progress window the
// font (and the menu buttons under ZHIGHVIZ).
void EditFontSet(SessionContext* s);
// Gives the nine menu-bar buttons the menu font.
void MenuButtonsFontSet(SessionContext* s);
// Makes a font from a specification "face, size, weight, charset" (height rounded as MulDiv
// does); null when none can be made.
HFONT FontFromSpec(const char* spec, int* sizeOut);
// Average character width and character height plus external leading of a font.
void FontMeasure(HFONT font, int* charWidth, int* cellHeight);
