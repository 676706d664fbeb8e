// What a command typed on a dialog shown in text cells means beside the primary commands: a word
// that names one of its buttons, and how far UP and DOWN move its list.
#pragma once

#include "dialogs/dialogdef.h"

// The COMMAND of the button whose TEXT is the word typed (any case; a TEXT that begins with a blank
// is named by no word), or null.
const char* DialogButtonCommandOf(const DialogDef* def, const char* typed);

// How far UP or DOWN moves the list.
enum { LISTMOVE_ROWS = 0, LISTMOVE_END, LISTMOVE_BAD };
struct ListMove {
    int kind;          // LISTMOVE_*
    int rows;          // LISTMOVE_ROWS: the rows to move by (none when 0)
    const char* word;  // the parameter past its leading blanks, as a refusal names it
};
// The move by UP (down 0) or DOWN's parameter: a number of rows; none or P a page, H half a page;
// C brings the caret's row to the top (DOWN) or to the bottom (UP), or moves a page when the
// caret is on no row of the list past its first (DOWN) or on none of its rows (UP); M an end;
// any other word is refused. page: the rows the list shows; caret: the caret's row counted from
// the list's first row shown (negative above it).
ListMove ListMoveOf(const char* parameter, int down, int page, int caret);
