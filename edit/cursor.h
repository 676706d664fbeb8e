// Cursor movement with keyboard selection, the scrolling that happens when the cursor runs into an
// edge of the view, and the caret. The window procedure calls these; they work on the edit record.
#pragma once

struct SessionContext;
struct EditRecord;

// Selection modes of the cursor movers.
enum { CURSOR_PLAIN = 0, CURSOR_RECT = 1, CURSOR_STREAM = 2, CURSOR_LINES = 3 };

void CursorUp(EditRecord* e, int m);
void CursorDown(EditRecord* e, int m);
void CursorLeft(EditRecord* e, int m);
void CursorRight(EditRecord* e, int m);
void CursorWordLeft(EditRecord* e, int m);
void CursorWordRight(EditRecord* e, int m);
void CursorToLastRow(EditRecord* e);
void SelectionExtendKey(EditRecord* e, int colStep, int rowStep, int m);

void EditCaretPlace(SessionContext* s);
void MousePointToCell(EditRecord* e, int x, int y);

void EditScrollUpLine(EditRecord* e, int toFirstRow);
void EditScrollDownLine(EditRecord* e, int toLastRow);
void EditScrollLeftCol(EditRecord* e);
void EditScrollRightCol(EditRecord* e);
