// The SELECT command: a selection by mode and line / column numbers, and its keyword forms ALL,
// EOL, WORD (also the double click) and NONBLANK.
#pragma once

struct EditRecord;

// SELECT with its parameter tail (null or "" refused with a message).
void EditSelectCmd(EditRecord* e, const char* tail);
void SelectAll(EditRecord* e);
void SelectToEol(EditRecord* e);
void SelectWordAtCursor(EditRecord* e);
void SelectNonBlank(EditRecord* e);
