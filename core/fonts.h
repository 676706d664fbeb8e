// The edit font and the metrics derived from it.
#pragma once
#include <windows.h>

struct SessionContext;

// Makes the edit font from ZFONT.EDIT and sets charWidth, textHeight, rowHeight and pfRowHeight.
void EditFontSet(SessionContext* s);
// Makes a font from a specification "face, size, weight, charset"; null when none can be made.
HFONT FontFromSpec(const char* spec, int* sizeOut);
