// The start of the CopyL dialog: only over an edit, its line numbers and note flag made new.
#include "dialogs/copylstart.h"

#include "core/vars.h"
#include "dialogs/editneeded.h"

int CopyLStart(SessionContext* s, const DialogDialect& d) {
    if (!DialogEditNeeded(s, d, "DLGCOPYL5", "COPYL")) return -1;
    VarPut(s, "CopyL.FromLineNumber", "");
    VarPut(s, "CopyL.ToLineNumber", "");
    VarPut(s, "CopyL.AsNotes", "FALSE");
    return 0;
}
