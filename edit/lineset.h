// Line-set commands of an edit: DELETE over a range of lines, DATALINE and NOTELINE (one new line
// at the cursor, or after it), IMPORT and COPYL (the data lines of another file brought in).
#pragma once

#include "core/msg.h"

struct EditRecord;
struct LineRecord;

// DELETE ALL | X | NX [.label [.label]]: the data lines of the range that the scope selects. Without
// operands it deletes nothing and says what it needs. 0, or -1 after a message.
int EditDeleteCmd(EditRecord* e, const char* tail);
// The line new lines go in front of: the cursor line, moved off the Top of File line and off hex
// rows as the cursor is moved. Null without a cursor line.
LineRecord* InsertTargetAdjust(EditRecord* e);
// DATALINE text / NOTELINE text: a data line / NOTE line holding the text, before the cursor line.
int EditDataLineCmd(EditRecord* e, const char* tail);
// DATALINE's text as an EBCDIC file takes it: one leading and one trailing quote removed and the
// rest translated from the display character set, ASCII-ISO8859 through table 2, ASCII-IBMPC through
// table 4 (length updated); other files' text unchanged. 0, or -1 when the translation failed
// (after its message).
int DataLineTextForFile(EditRecord* e, char* text, int* length);
int EditNoteLineCmd(EditRecord* e, const char* tail);
// A new line of the type (LINE_DATA or LINE_NOTE) holding the text as given, after the cursor line
// (before the Bottom of File line when the cursor is on it), with the cursor on it in column 1. A
// NOTE line leaves the modified flag as it was. kind names the line in the message without a
// cursor line ("DATA", "NOTE"). 0, or -1 after a message.
int EditLineInsertAfterCursor(EditRecord* e, const char* text, const char* kind, int type);
// DATALINE text as the line after the cursor line: a data line holding the text after the cursor
// line, the cursor on it. An EBCDIC file takes the text without one leading and one trailing quote,
// translated; other files take it as typed, quotes included. 0, or -1 after a message: without
// text the form's missing, shown through say (null: MsgShow).
int EditDataLineAfterCmd(EditRecord* e, const char* operand, const MsgForm& missing, MsgSay say);
// IMPORT [start [end]] [ASNOTES] file: the file's data lines start..end before the cursor line;
// without operands the IMPORT dialog asks for them.
int EditImportCmd(EditRecord* e, const char* tail);
// COPYL [operands]: IMPORT before the destination that an A or B line command gives.
int EditCopylCmd(EditRecord* e, const char* tail);
