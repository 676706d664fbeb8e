// BOUNDS and SETEOR: the columns edit commands work within, and the record terminator a
// variable-format file is written with.
#pragma once

struct EditRecord;

// BOUNDS [left | * [right | *]]: without operands the bounds follow the profile's numbering.
// 0 when the bounds were set, -1 after a message.
int EditBoundsCmd(EditRecord* e, const char* tail);
// SETEOR CR | LF | CR+LF [MIXEXTOK]: the terminator of this edit's next saves. 0 when it holds
// (changed or already so), -1 after a message.
int EditSetEorCmd(EditRecord* e, const char* tail);
