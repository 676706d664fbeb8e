// The start of the CopyL dialog: only over an edit, its line numbers and note flag made new.
#pragma once

struct DialogDialect;
struct SessionContext;

// The CopyL fields made ready for a new answer: no line numbers, AsNotes "FALSE". 0, or -1 after
// the refusal of DLGCOPYL5 in the dialect's words when no edit is on top (the fields untouched).
int CopyLStart(SessionContext* s, const DialogDialect& d);
