// The general switch: the commands of GeneralCmdTable, which mean the same in every context.
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/msg.h"
#include "core/options.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "dialogs/dialogdef.h"
#include "edit/checkpoint.h"
#include "edit/editrec.h"
#include "filelist/encrypt.h"
#include "filelist/flist.h"
#include "filelist/flistcmds.h"
#include "filelist/convert.h"
#include "filelist/filehead.h"
#include "filelist/filescan.h"
#include "filelist/pathopen.h"
#include "filelist/strscramble.h"
#include "shell/cmdarea.h"
#include "dialogs/dialogcmd.h"
#include "dialogs/fontdlg.h"
#include "dialogs/usercmddlg.h"
#include "shell/dispatch.h"
#include "shell/gencmds.h"
#include "shell/generalcmdcodes.h"
#include "shell/keycmd.h"
#include "shell/split.h"
#include "shell/taskactivate.h"
#include "shell/xcmd.h"
#include "shell/windowcmd.h"
#include "shell/help.h"
#include "core/history.h"
#include "shell/rpcmd.h"
#include "shell/menus.h"

static void GeneralEnd(SessionContext* s) {
    TaskNode* task = TaskTop(s);
    if (!task) {
        SessionExit(s);
        return;
    }
    if (task->kind == TASK_EDIT && task->edit) EditEnd(task->edit);
    else if (task->kind == TASK_FLIST && task->flist) FListClose(s);
    // A dialog task ends nothing.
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
    CallPcmdExecute(s, "end");
}

void GeneralPcmdSwitch(SessionContext* s, const char* verb, const char* params, uint32_t code) {
    if (!s || code < PCMD_GEN_FIRST || code > PCMD_GEN_LAST) return;
    if (!params) params = "";
    if (GeneralDialogCmd(s, verb, code)) return;
    // The command word and the first word of the parameters, upper-cased.
    char verbUpper[PCMD_VERB_MAX + 1], p1[1025];
    StrCopyField(verbUpper, verb ? verb : "");
    StrUpper(verbUpper);
    size_t n = strcspn(params, " ");
    if (n >= sizeof p1) n = sizeof p1 - 1;
    memcpy(p1, params, n);
    p1[n] = '\0';
    StrUpper(p1);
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
    case PCMD_GEN_CHECKPOINT:
        CheckpointCmd(s);
        break;
    case PCMD_GEN_RESTART:
        RestartCmd(s);
        break;
    case PCMD_GEN_CONVERT:
        FileConvertCmd(s, params);
        break;
    case PCMD_GEN_FILEHEAD:
        FileHeadPartition(s, "Head", params);
        break;
    case PCMD_GEN_FILEPARTITION:
        FileHeadPartition(s, "Partition", params);
        break;
    case PCMD_GEN_FILESCAN:
        FileScanReport(s, params);
        break;
    case PCMD_GEN_USERCMD: {
        // The first operand names the command; none opens the list.
        const char* p = params ? params : "";
        while (*p == ' ') p++;
        const std::string name(p, strcspn(p, " "));
        UserCmdRun(s, name.c_str());
        break;
    }
    case PCMD_GEN_FONTSET: {
        FontSetCommand(s, params);
        // A task pushed and popped again re-activates the edit on top, shown in the new font.
        TaskNode* top = TaskTop(s);
        if (top && top->kind == TASK_EDIT) {
            TaskNew(s, "dialog", "dummy");
            TaskPop(s);
        }
        break;
    }
    case PCMD_GEN_ENCRYPT:
    case PCMD_GEN_ENCRYPT4:
        EncryptFile(params);
        break;
    case PCMD_GEN_DECRYPT2:
        DecryptFmt2(params);
        break;
    case PCMD_GEN_DECRYPT3:
        DecryptFmt3(params);
        break;
    case PCMD_GEN_DECRYPT4:
        DecryptFmt4(params);
        break;
    case PCMD_GEN_ENCRYPTSTRING:
    case PCMD_GEN_DECRYPTSTRING:
        EncryptStringCmd(s, params, code == PCMD_GEN_DECRYPTSTRING);
        break;
    case PCMD_GEN_FILELIST:
        FListGeneralCmd(s, params);
        break;
    case PCMD_GEN_LISTFILE:
        FListLaunchCmd(s, params);
        break;
    case PCMD_GEN_WINDOW:
        WindowCmd(s, params);
        break;
    case PCMD_GEN_CMDHISTORYRESTORE:
        PcmdHistoryRestore(s, params);
        break;
    case PCMD_GEN_CMDHISTORYSAVE:
        PcmdHistorySave(s, params);
        break;
    case PCMD_GEN_HELP:
        HelpCmd(s, params);
        break;
    case PCMD_GEN_RPCMD:
        DlgRpcmdOpen(s);
        break;
    case PCMD_GEN_RETRIEVE:
        if (!VarIsTrue(s, "ZRETRIEVEPCMDHISTORY")) DlgRpcmdOpen(s);
        else PcmdHistoryRetrieve(s, params);
        break;
    case PCMD_GEN_MENU:
        MenuApply(s, params);
        break;
    case PCMD_GEN_RESTORE:
        OptRestoreCommand(s, params);
        break;
    case PCMD_GEN_BACKUP:
        BackupCmd(s, p1);
        break;
    case PCMD_GEN_CURSOR:
        UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
        break;
    case PCMD_GEN_DIAGNOSE:
        DiagnoseCmd(s, p1);
        break;
    case PCMD_GEN_KEY:
        KeyCmd(s, params);
        break;
    case PCMD_GEN_KEYS:
        MsgShow(s, "", "KEYS command is obsolete.\n\nUse menu OPTIONS, item KEYS to access all key mappings.");
        break;
    case PCMD_GEN_OPEN:
        OpenCmd(s, params);
        break;
    case PCMD_GEN_PCMDEDIT:
    case PCMD_GEN_PCMDFILELIST:
        CallPcmdExecute(s, params);
        break;
    case PCMD_GEN_PFSHOW:
        PfShowCmd(s);
        break;
    case PCMD_GEN_POSSIZESHOW:
        PosSizeShow(s);
        break;
    case PCMD_GEN_REDIT:
        CallPcmdExecute(s, "DIALOG RECENT");
        break;
    case PCMD_GEN_RETURN:
        TasksEndAll(s);
        break;
    case PCMD_GEN_SETNAME:
        SetNameCmd(s, params);
        break;
    case PCMD_GEN_SPLIT:
        SplitCmd(s, params);
        break;
    case PCMD_GEN_SPLITF:  // SPLITF, SPLITH, SPLITV
        MsgShowF(s, "", "%s command is obsolete, use new command SPLIT", verbUpper);
        break;
    case PCMD_GEN_SYSTEM:
        XcmdCmd(s, params);
        break;
    case PCMD_GEN_VARSET:
        VarSetCmd(s, params);
        break;
    case PCMD_GEN_WINDOWSAVE:
        WindowSaveCmd(s, params);
        break;
    case PCMD_GEN_XLATETBLRESTORE:
        XlateTblRestore(s, (int)strtol(params, nullptr, 10));
        break;
    default:
        break;
    }
}
