// The general switch: the commands of GeneralCmdTable, which mean the same in every context, in
// both editions (an edition's own words and steps come from its GeneralCmdForms).
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/ossvc.h"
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

// Carries out one general command by its code. GeneralPcmdSwitch enters with the shared forms and
// GeneralCmdRun with those it is given; codes that stand for a dialog are tried first, the others
// go through one switch. Where the forms hold a step of their own it replaces the shared one, and
// a null step falls back to it, except that FUNCTION then does nothing. END and CANCEL look at the
// task on top, so their effect depends on the task list at that moment.
static void GeneralEnd(SessionContext* s) {
    TaskNode* task = TaskTop(s);
    // With no task left, END leaves the program.
    if (!task) {
        SessionExit(s);
        return;
    }
    // The kind and the pointer are both tested, so a task whose edit or File List is not there is
    // left alone. TasksEndAll notices such a task by its staying on top and stops.
    if (task->kind == TASK_EDIT && task->edit) EditEnd(task->edit);
    else if (task->kind == TASK_FLIST && task->flist) FListClose(s);
    // A dialog task ends nothing.
}

// CANCEL: ends the head edit without saving, after the question ZEDIT.PROMPTONCANCEL asks for.
static void GeneralCancel(SessionContext* s) {
    TaskNode* task = TaskTop(s);
    // Without a task, or with another kind on top, CANCEL does nothing; EditCancel itself takes a
    // null edit.
    if (task && task->kind == TASK_EDIT) EditCancel(s, task->edit);  // File Lists close with their own subsystem
}

// BROWSE, EDIT and VIEW: a folder or mask opens a File List, a file an edit, in that mode.
static void PathOpenCmd(SessionContext* s, const char* params, uint32_t code, const GeneralCmdForms& f) {
    static const char* const kRefusals[] = {"Not allowed to BROWSE a file", "Not allowed to EDIT a file",
                                            "Not allowed to VIEW a file"};
    // The index picks both the refusal text and the mode letter: PCMD_GEN_EDIT gives 1, hence "Not
    // allowed to EDIT a file" and 'E'. Any code but BROWSE and EDIT counts as VIEW, so the caller
    // must pass one of these three.
    const int which = code == PCMD_GEN_BROWSE ? 0 : code == PCMD_GEN_EDIT ? 1 : 2;
    if (f.refused && f.refused(s, kRefusals[which])) return;
    char operand[1024];
    // An operand longer than 1023 characters is cut to fit.
    StrCopyField(operand, params);
    // Only the path variable is tested for null, so forms that name it must name the type variable
    // too. Both are set before PathOpen runs, and an empty operand leaves them as they are.
    if (f.folderPathVar && operand[0] && PathIsDirectory(operand)) {
        VarPut(s, f.folderPathVar, operand);
        VarPut(s, f.folderTypeVar, "*.*");
    }
    PathOpen(s, operand, "BEV"[which]);
}

void GeneralPcmdSwitch(SessionContext* s, const char* verb, const char* params, uint32_t code) {
    GeneralCmdRun(s, verb, params, code, kGeneralCmdForms);
}

void GeneralCmdRun(SessionContext* s, const char* verb, const char* params, uint32_t code, const GeneralCmdForms& f) {
    // Codes outside the general range, and a null session, are dropped without a message.
    if (!s || code < PCMD_GEN_FIRST || code > PCMD_GEN_LAST) return;
    // The cases below read params as a string, SPLIT even its first character, so a null is turned
    // into an empty text once, here.
    if (!params) params = "";
    // Has to come before the switch: the codes of the dialog table have no case there and would
    // end in the default.
    if (GeneralDialogCmd(s, verb, code, f)) return;
    // The first word of the parameters, upper-cased.
    const std::string first = StrFirstWordUpper(params);
    // Points into first, which lives until the function returns. It serves the commands that
    // compare keywords in upper case, so "backup never" reaches BackupCmd as "NEVER".
    const char* p1 = first.c_str();
    switch (code) {
    case PCMD_GEN_END:
        if (f.end) f.end(s);
        else GeneralEnd(s);
        break;
    case PCMD_GEN_BROWSE:
    case PCMD_GEN_EDIT:
    case PCMD_GEN_VIEW:
        PathOpenCmd(s, params, code, f);
        break;
    case PCMD_GEN_CANCEL:
        if (f.cancel) f.cancel(s);
        else GeneralCancel(s);
        break;
    case PCMD_GEN_EXIT:
        SessionExit(s);
        break;
    case PCMD_GEN_XLATETBLEDIT:
        // An operand that is no number gives table 0, and digits followed by other text give the
        // number before that text.
        XlateTblEditCmd(s, (int)strtol(params, nullptr, 10));
        break;
    case PCMD_GEN_FUNCTION:
        if (f.function) f.function(s, params);
        break;
    case PCMD_GEN_NOP:
        break;
    case PCMD_GEN_SWAP:
        if (f.swap) f.swap(s);
        else TaskSwap(s);
        break;
    case PCMD_GEN_SWAPBACK:
        if (f.swapBack) f.swapBack(s);
        else TaskSwapBack(s);
        break;
    case PCMD_GEN_DIALOG:
        // The forms' opener gets the first word alone, in upper case; the shared command gets the
        // whole operand as typed.
        if (f.dialogOpen) f.dialogOpen(s, p1);
        else DialogCommand(s, params);
        break;
    case PCMD_GEN_3270ENTER: {
        if (f.enter3270) {
            f.enter3270(s);
            break;
        }
        // Starts empty, so that a string is passed on even if the field leaves the buffer
        // untouched.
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
        if (f.convert) f.convert(s, params);
        else FileConvertCmd(s, params);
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
        const char* p = params;
        while (*p == ' ') p++;
        std::string name(p, strcspn(p, " "));
        // From "  Abc def" the name is "Abc", or "ABC" when the forms ask for upper case.
        if (f.userCmdNameUpper) name = p1;
        UserCmdRun(s, name.c_str());
        break;
    }
    case PCMD_GEN_FONTSET: {
        // The font is set before anything is shown again, or the edit would be drawn in the old
        // one.
        FontSetCommand(s, params);
        if (f.showAgain) {
            f.showAgain(s);
            break;
        }
        // A task pushed and popped again re-activates the edit on top, shown in the new font.
        TaskNode* top = TaskTop(s);
        // The push and the pop belong together: a return between them would leave the dummy task
        // on top. Without an edit on top there is nothing to re-activate.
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
        // One command serves both directions; the last argument is true for DECRYPTSTRING.
        EncryptStringCmd(s, params, code == PCMD_GEN_DECRYPTSTRING);
        break;
    case PCMD_GEN_FILELIST:
        if (f.fileList) f.fileList(s, params);
        else FListGeneralCmd(s, params);
        break;
    case PCMD_GEN_LISTFILE:
        FListLaunchCmd(s, params);
        break;
    case PCMD_GEN_WINDOW:
        // The check has put out its own message when it returns 1, so the command just stops.
        if (f.refused && f.refused(s, "Not allowed to change VYN window size")) break;
        WindowCmd(s, params);
        break;
    case PCMD_GEN_CMDHISTORYRESTORE:
        PcmdHistoryRestore(s, params);
        break;
    case PCMD_GEN_CMDHISTORYSAVE:
        PcmdHistorySave(s, params);
        break;
    case PCMD_GEN_HELP:
        // A null helpToc makes HELP DIALOG HELPTOC show the shared table of contents.
        HelpCmdTocOf(s, params, f.helpToc);
        break;
    case PCMD_GEN_RETRIEVE: {
        // The history dialog while the setting is the one the form names; else the history's command.
        const bool dialog = (VarIsTrue(s, "ZRETRIEVEPCMDHISTORY") != 0) == (f.retrieveDialogWhenSet != 0);
        // The dialog comes up when setting and flag agree. With the flag 0, a setting of "TRUE"
        // takes the text from the history and any other value opens the dialog; with the flag 1 it
        // is the other way round.
        if (!dialog) PcmdHistoryRetrieve(s, params);
        else if (f.dialogOpen) f.dialogOpen(s, "RPCMD");
        else DlgRpcmdOpen(s);
        break;
    }
    case PCMD_GEN_MENU:
        if (f.menu) f.menu(s, params);
        else MenuApply(s, params);
        break;
    case PCMD_GEN_RESTORE:
        OptRestoreCommand(s, params);
        break;
    case PCMD_GEN_BACKUP:
        BackupCmd(s, p1, f);
        break;
    case PCMD_GEN_CURSOR:
        UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
        break;
    case PCMD_GEN_DIAGNOSE:
        DiagnoseCmd(s, p1, f);
        break;
    case PCMD_GEN_KEY:
        if (f.key) f.key(s, params);
        else KeyCmd(s, params);
        break;
    case PCMD_GEN_KEYS:
        if (f.keys) f.keys(s);
        else MsgShow(s, "", "KEYS command is obsolete.\n\nUse menu OPTIONS, item KEYS to access all key mappings.");
        break;
    case PCMD_GEN_OPEN:
        if (f.refused && f.refused(s, "Not allowed to OPEN a file")) break;
        OpenCmd(s, params);
        break;
    case PCMD_GEN_PCMDEDIT:
    case PCMD_GEN_PCMDFILELIST:
        // The operand is itself a command line and goes through the dispatcher again.
        CallPcmdExecute(s, params);
        break;
    case PCMD_GEN_PFSHOW:
        if (f.pfShow) f.pfShow(s, params);
        else PfShowCmd(s);
        break;
    case PCMD_GEN_POSSIZESHOW:
        PosSizeShow(s);
        break;
    case PCMD_GEN_RETURN:
        // Runs while the tasks are still there; after TasksEndAll it could find them gone.
        if (f.returnFirst) f.returnFirst(s);
        TasksEndAll(s);
        break;
    case PCMD_GEN_SETNAME:
        SetNameCmd(s, params, f);
        break;
    case PCMD_GEN_SPLIT:
        if (f.refused && f.refused(s, "Not allowed to change VYN window size")) break;
        // An operand starting with C in either case goes directly to the cascade and so bypasses
        // SplitCmd. An empty operand has '\0' here and takes the other branch.
        if (f.cascadeWhileMaximized && AsciiUpper(params[0]) == 'C') SplitCascade(s);
        else SplitCmd(s, params);
        break;
    case PCMD_GEN_SPLITF: {  // SPLITF, SPLITH, SPLITV
        // The fixed words take 43 characters, which leaves room for a verb of PCMD_VERB_MAX; a
        // longer one would be cut by snprintf.
        char text[PCMD_VERB_MAX + 64];
        snprintf(text, sizeof text, "%s command is obsolete, use new command SPLIT", StrUpperCopy(verb).c_str());
        f.message(s, "", text);
        break;
    }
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
    // A code inside the range but without a case of its own does nothing.
    default:
        break;
    }
}
