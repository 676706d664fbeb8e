// The external command dialog and the DIALOG entry of the command history dialog.
#include "dialogs/xcmddlg.h"

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"

// Opens the external command dialog with its option defaults and, when it is committed, passes the
// command and options on to be run. An empty command drops the dialog's task and posts the dialog
// again, which sets the three options back to their defaults.
void DlgXcmdOpen(SessionContext* s) {
    VarPut(s, "Xcmd.Interpret", "TRUE");
    VarPut(s, "Xcmd.Stop", "TRUE");
    VarPut(s, "Xcmd.Batch", "FALSE");
    DialogOpen(s, "xcmd", DlgXcmdCommit);
}

void DlgXcmdCommit(SessionContext* s) {
    const char* command = VarGet(s, "Xcmd.Command");
    if (!*command) {
        MsgShow(s, "", "COMMAND must be specified.");
        TaskFreeTop(s);
        UiCommandPost(s, "DIALOG XCMD");
        return;
    }
    CallXcmdRun(s, command, VarGet(s, "Xcmd.Interpret"), VarGet(s, "Xcmd.Stop"), VarGet(s, "Xcmd.Batch"));
    TaskPop(s);
}

void DlgRpcmdRun(SessionContext* s) { CallDlgRpcmdOpen(s); }
