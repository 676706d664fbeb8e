// The CopyL dialog's steps: its opener, and its answer handed to the shared COPYL commit.
#include "tobel/dialogs/copyl_te.h"

#include "dialogs/filecmddlg.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"

void DlgCopyLOpen(SessionContext* s) {
    if (CopyLStart(s, kDialectTe) == 0) DialogRunTe(s, "copyl");
}

void DlgCopyLCommit(SessionContext* s) { CopyLAnswer(s, kDialectTe); }
