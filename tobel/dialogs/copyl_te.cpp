// The CopyL dialog's steps: its opener, and its answer handed to the shared COPYL commit.
#include "tobel/dialogs/copyl_te.h"

#include "core/session.h"
#include "core/vars.h"
#include "dialogs/filecmddlg.h"
#include "edit/editrec.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/core/msg_te.h"

void DlgCopyLOpen(SessionContext* s) {
    if (!EditOfTopTask(s)) return MsgShowTe(s, "DLGCOPYL5", "No task active, can not launch COPYL dialog");
    VarPut(s, "CopyL.FromLineNumber", "");
    VarPut(s, "CopyL.ToLineNumber", "");
    VarPut(s, "CopyL.AsNotes", "FALSE");
    DialogRunTe(s, "copyl");
}

void DlgCopyLCommit(SessionContext* s) { CopyLAnswer(s, kDialectTe); }
