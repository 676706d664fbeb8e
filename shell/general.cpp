// The general switch: the commands of GeneralCmdTable, which mean the same in every context.
#include <cstdlib>
#include <cstring>

#include "core/msg.h"
#include "core/options.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "dialogs/dialogdef.h"
#include "edit/editrec.h"
#include "filelist/pathopen.h"
#include "shell/cmdarea.h"
#include "dialogs/dialogcmd.h"
#include "shell/dispatch.h"
#include "shell/generalcmdcodes.h"
#include "shell/menus.h"

static void GeneralEnd(SessionContext* s) {
    TaskNode* task = TaskTop(s);
    if (!task) {
        SessionExit(s);
        return;
    }
    if (task->kind == TASK_EDIT && task->edit) EditEnd(task->edit);
    // Closing a File List comes with the File List subsystem; a dialog task ends nothing.
}

// CANCEL: ends the head edit without saving, after the question ZEDIT.PROMPTONCANCEL asks for. The
// modified flag is cleared first so that the END that follows does not offer to save.
static void GeneralCancel(SessionContext* s) {
    TaskNode* task = TaskTop(s);
    if (!task || task->kind != TASK_EDIT || !task->edit) return;  // File Lists close with their own subsystem
    EditRecord* e = task->edit;
    if (e->modified && e->mode != 'V' && strcmp(VarGet(s, "ZEDIT.PROMPTONCANCEL"), "TRUE") == 0) {
        if (MsgAskYesNo(s, "Do you really want to exit without saving changes?") != IDYES) return;
    }
    e->modified = 0;
    PcmdExecute(s, "end");
}

void GeneralPcmdSwitch(SessionContext* s, const char* verb, const char* params, uint32_t code) {
    if (!s || code < PCMD_GEN_FIRST || code > PCMD_GEN_LAST) return;
    if (!params) params = "";
    switch (code) {
    case PCMD_GEN_END:
        GeneralEnd(s);
        break;
    case PCMD_GEN_BROWSE:
    case PCMD_GEN_EDIT:
    case PCMD_GEN_VIEW: {
        char operand[1024];
        StrCopyField(operand, params);
        PathOpen(s, operand, code == PCMD_GEN_BROWSE ? 'B' : code == PCMD_GEN_VIEW ? 'V' : 'E');
        break;
    }
    case PCMD_GEN_CANCEL:
        GeneralCancel(s);
        break;
    case PCMD_GEN_EXIT:
        SessionExit(s);
        break;
    case PCMD_GEN_XLATETBLEDIT:
        XlateTblEditCmd(s, (int)strtol(params, nullptr, 10));
        break;
    case PCMD_GEN_FUNCTION:
    case PCMD_GEN_NOP:
        break;
    case PCMD_GEN_SWAP:
        TaskSwap(s);
        break;
    case PCMD_GEN_SWAPBACK:
        TaskSwapBack(s);
        break;
    case PCMD_GEN_DIALOG:
        DialogCommand(s, params);
        break;
    case PCMD_GEN_3270ENTER: {
        char text[400] = "";
        UiCmdFieldGet(s, text, sizeof text);
        PcmdCarriageReturn(s, text, 1, 0);
        break;
    }
    case PCMD_GEN_ALIASCMD:
    case PCMD_GEN_ALIASPRF:
    case PCMD_GEN_BACKUP:
    case PCMD_GEN_CHECKPOINT:
    case PCMD_GEN_CMDHISTORYRESTORE:
    case PCMD_GEN_CMDHISTORYSAVE:
    case PCMD_GEN_COMPARE:
    case PCMD_GEN_COMPAREDIR:
    case PCMD_GEN_CONVERT:
    case PCMD_GEN_CURSOR:
    case PCMD_GEN_DECRYPT2:
    case PCMD_GEN_DECRYPT3:
    case PCMD_GEN_DECRYPT4:
    case PCMD_GEN_DECRYPTSTRING:
    case PCMD_GEN_DIAGNOSE:
    case PCMD_GEN_DIALOGTEST:
    case PCMD_GEN_ENCRYPT:
    case PCMD_GEN_ENCRYPT4:
    case PCMD_GEN_ENCRYPTSTRING:
    case PCMD_GEN_FILEHEAD:
    case PCMD_GEN_FILELIST:
    case PCMD_GEN_FILEPARTITION:
    case PCMD_GEN_FILESCAN:
    case PCMD_GEN_FONTSET:
    case PCMD_GEN_HELP:
    case PCMD_GEN_KEY:
    case PCMD_GEN_KEYS:
    case PCMD_GEN_LISTFILE:
    case PCMD_GEN_LISTMULTI:
    case PCMD_GEN_LISTDRIVE:
    case PCMD_GEN_LISTDYNAMIC:
    case PCMD_GEN_MAPNETWORKDRIVE:
    case PCMD_GEN_OPEN:
    case PCMD_GEN_PCMDEDIT:
    case PCMD_GEN_PCMDFILELIST:
    case PCMD_GEN_PFSHOW:
    case PCMD_GEN_POSSIZESHOW:
    case PCMD_GEN_PROFILES:
    case PCMD_GEN_REDIT:
    case PCMD_GEN_REGEXT:
    case PCMD_GEN_RESTART:
    case PCMD_GEN_RETRIEVE:
    case PCMD_GEN_RETURN:
    case PCMD_GEN_RPCMD:
    case PCMD_GEN_SETNAME:
    case PCMD_GEN_SPLIT:
    case PCMD_GEN_SPLITF:  // SPLITF, SPLITH, SPLITV
    case PCMD_GEN_SYSTEM:
    case PCMD_GEN_TASKLIST:
    case PCMD_GEN_USERCMD:
    case PCMD_GEN_VARSET:
    case PCMD_GEN_WINDOW:
    case PCMD_GEN_WINDOWSAVE:
        // These commands come with their own parts of the system.
        PcmdNotAvailable(s, verb);
        break;
    case PCMD_GEN_MENU:
        MenuApply(s, params);
        break;
    case PCMD_GEN_RESTORE:
        OptRestoreCommand(s, params);
        break;
    case PCMD_GEN_XLATETBLRESTORE:
        XlateTblRestore(s, (int)strtol(params, nullptr, 10));
        break;
    default:
        break;
    }
}
