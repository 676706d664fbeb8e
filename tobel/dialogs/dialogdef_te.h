// Dialog definitions of TobelEdition's dialect: reading a VynDialog.<name>.txt file into one
// DialogDefTe with its DialogObjTe list, every fault shown and refused.
#pragma once
#include <cstdint>

#include "core/lists.h"
#include "dialogs/dialogdef.h"

struct SessionContext;

// An object of this dialect is the shared record: its own keywords (COMMAND, ANNOTATE) and the
// engine's field number and line command count are fields of it.
using DialogObjTe = DialogObj;

struct DialogDefTe {
    DListNode link;
    DList objects;       // DialogObjTe in the order they were closed
    char name[32];       // upper case
    char title[96];
    char commitMacro[32];
};

// Reads and checks the definition of the dialog; null after its message(s).
DialogDefTe* DialogDefReadTe(SessionContext* s, const char* name);
// Frees the definition and its objects; the session's current dialog is cleared when it is this one.
void DialogDefFreeTe(SessionContext* s, DialogDefTe* def);
