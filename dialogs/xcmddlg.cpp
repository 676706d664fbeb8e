// The external command dialog and the DIALOG entry of the command history dialog.
#include "dialogs/xcmddlg.h"

#include "core/calls.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"

void DlgXcmdOpen(SessionContext* s) {
    VarPut(s, "Xcmd.Interpret", "TRUE");
    VarPut(s, "Xcmd.Stop", "TRUE");
    VarPut(s, "Xcmd.Batch", "FALSE");
    int rc = UiDialogRun(s, "xcmd");
    if (rc == DLGRUN_OK) {
        const char* command = VarGet(s, "Xcmd.Command");
        if (!*command) {
            MsgShow(s, "", "COMMAND must be specified.");
            TaskFreeTop(s);
            UiCommandPost(s, "DIALOG XCMD");
            return;
        }
        CallXcmdRun(s, command, VarGet(s, "Xcmd.Interpret"), VarGet(s, "Xcmd.Stop"), VarGet(s, "Xcmd.Batch"));
        TaskPop(s);
    } else if (rc == DLGRUN_CANCEL || (rc == DLGRUN_FAILED && DialogTaskOnTop(s, "xcmd"))) {
        TaskPop(s);
    }
}

void DlgRpcmdRun(SessionContext* s) { CallDlgRpcmdOpen(s); }
