// The HEXIN dialog: characters 128 to 255, which the keyboard may not offer, typed at the cursor of
// the edit on top, a given number of times.
#pragma once

struct DialogDialect;
struct EditRecord;
struct SessionContext;

// The longest command HEXIN runs, and so the longest repeat count of one character after "data ".
const unsigned HEXIN_COMMAND_MAX = 255;
const int HEXIN_TIMES_MAX = 250;

// Keeps the edit's cursor, sets Hexin.Times to 1 and runs the dialog; a pushed character button
// types its character Hexin.Times times at the kept cursor through the DATA command, in the file's
// encoding. Says why when no edit is on top or the cursor is outside the data area.
void DlgHexinOpen(SessionContext* s);
// The answer: the dialog's task popped and the pushed button's character typed at the kept cursor
// (Hexin.CursorRow, Hexin.CursorCol).
void DlgHexinCommit(SessionContext* s);
// The edit on top when its cursor stands in its data, where HEXIN types: null after saying (in the
// dialect's words) that no edit is on top or that the cursor is outside the data. prefixCounted: the
// edition's cursor column counts the prefix area first.
EditRecord* HexinEditAtData(SessionContext* s, const DialogDialect& d, int prefixCounted);
// The answer of a HEXIN dialog that takes the character as its code typed (Hexin.Code): back to the
// edit and "hexin <code>" in capitals (which checks and inserts it); an empty code shows the
// dialog again, and one of other characters than hexadecimal digits and blanks shows it again as
// typed, each after saying why.
void HexinCodeAnswer(SessionContext* s, const DialogDialect& d);
