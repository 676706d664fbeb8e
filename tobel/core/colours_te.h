// The colour scheme as the panel uses it: each screen element's foreground and background palette
// index, and the palette's RGB colours (the session's palette).
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/clrscheme.h"
#include "core/colorsel.h"

struct SessionContext;

enum {
    ELEM_DIALOGLABEL = 0,
    ELEM_DIALOGINPUT = 1,
    ELEM_DIALOGBUTTON = 2,
    ELEM_FILELISTDIR = 3,
    ELEM_FILELISTFILE = 4,
    ELEM_FILELISTSELECT = 5,
    ELEM_STATUSLINE = 6,
    ELEM_MESSAGELINE = 7,
    ELEM_EDITTEXT = 8,
    ELEM_BROWSETEXT = 9,
    ELEM_SELECTEDTEXT = 10,
    ELEM_FOUNDTEXT = 11,
    ELEM_LINENUMBERS = 12,
    ELEM_LINECOMMANDS = 13,
    ELEM_LINELABELS = 14,
    ELEM_BOUNDSLINE = 15,
    ELEM_COLSLINE = 16,
    ELEM_EXCLUDELINE = 17,
    ELEM_FIELDBARLINE = 18,
    ELEM_HEXLINE = 19,
    ELEM_INSERTLINE = 20,
    ELEM_MASKLINE = 21,
    ELEM_NOTELINE = 22,
    ELEM_RULERLINE = 23,
    ELEM_TABSLINE = 24,
    ELEM_TOFBOFLINE = 25,
    ELEM_CURSORLINE = 26,
    ELEM_VOIDAREA = 27,
    ELEM_COUNT = 28,
};

// The names of an element (0..27; others the names of element 0).
const SchemeElementNames& SchemeElementNamesOf(int element);
// The check name of an element ("EDIT TEXT"; "" for a number out of range).
const char* SchemeElementCheckName(int element);

// Sets every element to the built-in scheme's pair.
void SchemeElementsDefault();
// The edit picture (edit/paint.h) names its colours by the session's display-colour selectors:
// each selector of the edit area takes the pair of the scheme element that stands for it (edit
// text, found text, line numbers, the special lines ...), so that the picture, the find colouring
// and the colorization paint in the scheme's colours.
void SchemeSelectorsApply(SessionContext* s);
// The screen elements as a set of colour selectors: their check names ("EDIT TEXT", ...), the
// session's element pairs, VOID AREA the one whose foreground may equal its background.
ColorSelectorSet SchemeElementSet();
uint8_t ElemFg(int element);
uint8_t ElemBg(int element);
// The RGB colour of a palette index (0..15; others black).
COLORREF PaletteRgb(SessionContext* s, int index);
