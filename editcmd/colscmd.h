// The column-block commands COLSCOPY, COLSCUT, COLSDELETE, COLSINSERT, COLSMOVE and COLSPASTE over
// a range of columns and lines, and COLSALIGN, which lines up a character across the data lines.
#pragma once

struct EditRecord;
struct LineRecord;

// A parsed column range. A failed parse leaves both lines null and both columns 0 (after its
// own message).
struct ColsRange {
    LineRecord* firstLine;  // first line of the range
    LineRecord* lastLine;   // last line of the range
    int firstCol;           // first text column (1-based)
    int lastCol;            // last text column, inclusive; COLSINSERT reads it as the count
    int filter;             // 0 all lines, 1 excluded lines only (X), 2 shown lines only (NX)
    char text[256];         // a quoted text (its first 255 characters), or ""
    int textLength;         // the quoted text's whole length (it may be longer than text holds)
};

// Fills r from the tail (null: the RECTANGLE selection); check asks for the column checks.
void ColsRangeParse(EditRecord* e, ColsRange* r, const char* tail, int check);
// COLSCOPY: 0 when the block reached the clipboard, -1 otherwise.
int EditColsCopyCmd(EditRecord* e, const char* tail);
// COLSDELETE: 0, -1 refused, or the code of the character deletion that stopped it.
int EditColsDeleteCmd(EditRecord* e, const char* tail);
void EditColsInsertCmd(EditRecord* e, const char* tail);
void EditColsMoveCmd(EditRecord* e, const char* tail);
void EditColsPasteCmd(EditRecord* e, const char* tail);
// COLSCUT: COLSCOPY and, only when that placed the block, COLSDELETE with the same tail.
void EditColsCutCmd(EditRecord* e, const char* tail);
void ColsAlign(EditRecord* e, const char* tail);
