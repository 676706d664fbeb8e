// The metrics derived from the edit font (the font is made by core/win32/fonts_win32.h).
#pragma once
#include <windows.h>

#include <cstddef>

struct SessionContext;

// The metric part of making the edit font (EditFontSet), given the edit font's face and its
// measured average character width and height (character height plus external leading): applies
// ZFONT.EDIT.HEIGHTADJUST,
// ZEDIT.LINELEADING and ZHIGHVIZ and sets textHeight, rowHeight, pfRowHeight, statusLineHeight,
// the menu-bar height (high visibility only) and the client size limits.
// A font height corrected by a height-adjust option (ZFONT.EDIT.HEIGHTADJUST, ...): "face,+n" or
// "face,-n" corrects it while the font has that face; another form is reported and changes nothing.
int FontHeightAdjust(SessionContext* s, const char* variable, const char* face, int h);
void EditFontMetricsSet(SessionContext* s, const char* face, int charWidth, int cellHeight);
// The size field of a font specification as written (the text after the first comma, blanks
// trimmed); "" when there is none.
void FontSpecSizeText(const char* spec, char* out, size_t size);
