// BOUNDS and SETEOR: the columns edit commands work within, and the record terminator a
// variable-format file is written with.
#pragma once

struct EditRecord;
struct SessionContext;

// BOUNDS [left | * [right | *]]: without operands the bounds follow the profile's numbering.
// 0 when the bounds were set, -1 after a message.
int EditBoundsCmd(EditRecord* e, const char* tail);
// SETEOR CR | LF | CR+LF [MIXEXTOK]: the terminator of this edit's next saves. 0 when it holds
// (changed or already so), -1 after a message.
int EditSetEorCmd(EditRecord* e, const char* tail);
// The operands of SETEOR: 0 with the terminator ("CR", "LF" or "CR+LF") and whether MIXEXTOK was
// given, -1 after the message that gives the correct form.
int EditSetEorOperands(SessionContext* s, const char* tail, const char** terminator, int* mixOk);
