// CHANGE and RCHANGE: replace STRING1 by STRING2 once or ALL times within the bounds and the column
// window, keeping text right of the right bound and the sequence-number columns in place.
#pragma once
#include <cstdint>

struct EditRecord;
struct FindParms;
struct LineRecord;

// One hit waiting to be changed: its line and column, and the column shift that earlier changes
// in the same line made.
struct ChangeHit {
    LineRecord* line;
    int32_t column;
    int32_t shift;
    int32_t changed;
};

// The commands (edit, operand text or null).
void EditChangeCmd(EditRecord* e, const char* operands);
void EditRchangeCmd(EditRecord* e);

// Parses and runs a CHANGE: 0, or -1 when the edit is in Browse, the operands are missing or the
// parse failed (a message was shown). The changes made are in hitCount, their lines in hitLines.
// The File List's multi-file CHANGE calls it on hidden edits. With remember set, the parameters
// are kept for RCHANGE and the command history, as a typed CHANGE keeps them.
int ChangeExecute(EditRecord* e, const char* operands, int remember = 0);
