// Dialog definitions of TobelEdition's dialect: reading a VynDialog.<name>.txt file into one
// DialogDefTe with its DialogObjTe list, every fault shown and refused.
#pragma once

#include "dialogs/dialogdef.h"

struct SessionContext;

// An object of this dialect is the shared record: its own keywords (COMMAND, ANNOTATE) and the
// engine's field number and line command count are fields of it.
using DialogObjTe = DialogObj;

// A definition of this dialect is the shared record too: its objects in the order they were closed,
// its name upper-cased, its title and COMMIT_MACRO as written.
using DialogDefTe = DialogDef;

// Reads and checks the definition of the dialog; null after its message(s).
DialogDefTe* DialogDefReadTe(SessionContext* s, const char* name);
// Frees the definition and its objects; the session's current dialog is cleared when it is this one.
void DialogDefFreeTe(SessionContext* s, DialogDefTe* def);
