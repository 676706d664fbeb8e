// The Backspace style dialog's field and its answer.
#include "dialogs/backspace.h"

#include "core/optgroups.h"
#include "core/session.h"
#include "core/vars.h"

void BackspaceStyleFill(SessionContext* s) { VarPut(s, "Backspace.Style", VarGet(s, "ZBACKSPACE")); }

void BackspaceStyleStore(SessionContext* s) {
    // The edit keys compare the style with DESTRUCTIVE as it stands: a choice typed in small
    // letters is stored as the choice.
    VarPut(s, "ZBACKSPACE", StrUpperCopy(VarGet(s, "Backspace.Style")).c_str());
    OptMiscWrite(s);
}
