// The CopyL dialog's steps: its opener, and its answer handed to the shared COPYL commit.
#include "tobel/dialogs/copyl_te.h"

#include "core/session.h"
#include "core/vars.h"
#include "dialogs/editneeded.h"
#include "dialogs/filecmddlg.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"

void DlgCopyLOpen(SessionContext* s) {
    if (!DialogEditNeeded(s, kDialectTe, "DLGCOPYL5", "COPYL")) return;
    VarPut(s, "CopyL.FromLineNumber", "");
    VarPut(s, "CopyL.ToLineNumber", "");
    VarPut(s, "CopyL.AsNotes", "FALSE");
    DialogRunTe(s, "copyl");
}

void DlgCopyLCommit(SessionContext* s) { CopyLAnswer(s, kDialectTe); }
