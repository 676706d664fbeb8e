// Typing into the edit area, the editing keys, cursor movement with keyboard selection, and the
// scrolling that happens when the cursor runs into an edge of the view. The window procedure
// calls these; they work on the edit record alone.
#pragma once

struct SessionContext;
struct EditRecord;
struct LineRecord;

// Selection modes of the cursor movers.
enum { CURSOR_PLAIN = 0, CURSOR_RECT = 1, CURSOR_STREAM = 2, CURSOR_LINES = 3 };

int EditCharIn(EditRecord* e, int ch);
int EditCharType(EditRecord* e, int ch);
int LineInsertChars(EditRecord* e, LineRecord* line, const char* text, int column, int count);
int LineOvertypeChars(EditRecord* e, LineRecord* line, const char* text, int column, int count);
int LineDeleteChars(EditRecord* e, LineRecord* line, int column, int count);

void EditDeleteKey(EditRecord* e);
void EditBackspaceKey(EditRecord* e);
void EditTabKey(EditRecord* e);
void EditBackTabKey(EditRecord* e);
void EditHomeKey(EditRecord* e);
void EditEndKey(EditRecord* e);
void EditNewLineKey(EditRecord* e);
void EditEnterKey(EditRecord* e);

void EditDataCmd(EditRecord* e, const char* parm);
int EditHexInCmd(EditRecord* e, const char* parm);
void EditDelEolCmd(EditRecord* e);
void EditDelWordCmd(EditRecord* e);
void CursorMoveCmd(EditRecord* e, const char* parm);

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

void TabsAutoRepeatMsg(SessionContext* s, struct FileProfile* prof);
// Columns usable for text: the text columns less the shown annotation width.
int EditUsableColumns(EditRecord* e);
// The edit hands the keyboard focus to the command field / takes it into its edit area: the
// edit's focus place is set and the running edition is asked to move the focus (core/ui.h; for an
// edit loaded in the background, which has no window, it moves none).
void EditCmdFieldFocusGive(EditRecord* e);
void EditAreaFocusGive(EditRecord* e);
