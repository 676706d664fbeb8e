// General primary commands that decide something themselves: BACKUP, DIAGNOSE, OPEN, POSSIZESHOW,
// SETNAME, VARSET, WINDOWSAVE, PFSHOW and RETURN, and the commands that open a named dialog; the
// shared forms of the general commands and the running edition's.
#include "shell/gencmds.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/edition.h"
#include "core/calls.h"
#include "core/msg.h"
#include "core/openmode.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "core/winpos.h"
#include "edit/editrec.h"
#include "dialogs/dialogcmd.h"
#include "dialogs/pfshow.h"
#include "shell/dispatch.h"
#include "shell/generalcmdcodes.h"
#include "shell/menus.h"
#include "shell/status.h"
#include "shell/taskbar.h"
#include "shell/title.h"

// Carries out the general commands that need a decision of their own, called from the general
// switch with the operand text and an edition's GeneralCmdForms. The forms supply message texts,
// the message display and the dialog opener. Settings go through VarPut, and commands that lead to
// another command build its line and hand it to CallPcmdExecute. Ending tasks works on the head of
// the task list, so EditCancel and TasksEndAll depend on which task is on top when their END runs.
static int IsAlnum(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// An empty text passes as 1, so a caller that wants at least one character tests for that first,
// as WindowSaveCmd does.
static int AllAlnum(const char* text) {
    for (; *text; text++)
        if (!IsAlnum(*text)) return 0;
    return 1;
}

// Members not named here are null or 0, which stands for the shared step. The display must be set
// in every set of forms, since it is called without a null test.
const GeneralCmdForms kGeneralCmdForms = {
    .message = MsgShow,
    .backupMissing = {"", "BACKUP command requires one parameter:\n\nP1 = ALWAYS | NEVER | FILEPROF"},
    .backupInvalid = {"", "BACKUP mode must be one of:  ALWAYS, NEVER, FILEPROF"},
    .diagnoseUnknown = {"", "DIAGNOSE:  diagnostic selector not found:  %s"},
    .setNameInvalid = {"", "Session name must be alphanumeric (from set:  A to Z,  0 to 9)"},
};

// A message in the forms' words and display; %s in its text takes the argument.
static void FormShow(SessionContext* s, const GeneralCmdForms& f, const MsgForm& m, const char* argument = nullptr) {
    MsgFormShow(s, f.message, m, argument);
}

void BackupCmd(SessionContext* s, const char* p1, const GeneralCmdForms& f) {
    // Leaves before the options are written; the comparison below is case-sensitive, so p1 has to
    // arrive in upper case.
    if (!*p1) return FormShow(s, f, f.backupMissing);
    if (!strcmp(p1, "ALWAYS") || !strcmp(p1, "NEVER") || !strcmp(p1, "FILEPROF")) VarPut(s, "ZBACKUP", p1);
    else FormShow(s, f, f.backupInvalid);
    // Reached after an unknown word as well, when ZBACKUP still has its former value.
    OptMiscWrite(s);
}

void DiagnoseCmd(SessionContext* s, const char* p1, const GeneralCmdForms& f) {
    // The two test messages bypass FormShow and go straight to the display, so that its folding
    // and its line breaks can be tried with fixed texts.
    void (*say)(SessionContext*, const char*, const char*) = f.message;
    if (!strcmp(p1, "ENCRYPT")) return;
    if (!strcmp(p1, "TESTMSG1")) {
        say(s, "TESTMSG1",
            "This is a very long message. Yes, I think it is very long. How about you? Ok, let's try it out. It "
            "should fold at word boundaries. I want it to create at least three message lines of max message "
            "length. Did it work?");
    } else if (!strcmp(p1, "TESTMSG2")) {
        say(s, "TESTMSG2",
            "This is a multi-line message.\nEach line ends with a NEWLINE character.\nThere should be four "
            "lines.\nDid it work?");
    } else {
        FormShow(s, f, f.diagnoseUnknown, p1);
    }
}

void EditCancel(SessionContext* s, EditRecord* e) {
    if (!e) return;
    // The terms run from left to right, so the question comes up just for a changed edit not in
    // mode 'V' with the variable true. An answer other than yes returns with the edit and its
    // modified mark as they were.
    if (e->modified && e->mode != 'V' && VarIsTrue(s, "ZEDIT.PROMPTONCANCEL") &&
        MsgAskYesNo(s, "Do you really want to exit without saving changes?") != UI_ANSWER_YES)
        return;
    e->modified = 0;
    // The END acts on the task on top, so e has to be the edit of that task, as GeneralCancel
    // passes it.
    CallPcmdExecute(s, "end");
}

void OpenCmd(SessionContext* s, const char* params) {
    const char* verb = OpenModeVerbOfList(s, "OPEN");
    if (!verb) return;
    std::string line = std::string(verb) + " " + params;
    // One character over the limit is kept on purpose: cut to exactly PCMD_TEXT_MAX, the line
    // would be accepted and a shortened path opened.
    if (line.size() > (size_t)PCMD_TEXT_MAX) line.resize(PCMD_TEXT_MAX + 1);  // the dispatcher refuses it
    CallPcmdExecute(s, line.c_str());
}

void PosSizeShow(SessionContext* s) {
    // Starts as zeros, so both desktop extents read 0 if the system call fails.
    RECT r = {0, 0, 0, 0};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0);
    // The stored height leaves out the menu bar, so it is added here: a height of 600 with a bar
    // of 20 is shown as Y_EXTENT 620.
    MsgShowF(s, "", "DESKTOP_X_EXTENT  %d\nDESKTOP_Y_EXTENT  %d\nX_POS  %d\nY_POS  %d\nX_EXTENT  %d\nY_EXTENT  %d",
             (int)(r.right - r.left), (int)(r.bottom - r.top), s->windowX, s->windowY, s->windowWidth,
             s->windowHeight + s->menuBarHeight);
}

void SessionNameSet(SessionContext* s, const char* name) {
    // The caption is made again from its present text without the old name.
    const char* rest = s->titleText;
    while (*rest == ' ') rest++;
    size_t old = strlen(s->sessionName);
    // With the name "WORK" and the caption "WORK  a.txt", rest ends up at "a.txt" once the blanks
    // after the name are skipped too. An empty old name takes nothing off.
    if (old && strncmp(rest, s->sessionName, old) == 0) rest += old;
    while (*rest == ' ') rest++;
    char text[sizeof s->titleText];
    // rest points into s->titleText, so the remainder is copied out before MainTitleUpdate makes
    // the caption anew.
    StrCopyField(text, rest);
    // The new name has to be stored before the caption is rebuilt; a caption with nothing left in
    // it gets the edition's title word.
    StrCopyField(s->sessionName, name);
    MainTitleUpdate(s, text[0] ? text : Edition().titleWord);
}

void SetNameCmd(SessionContext* s, const char* params, const GeneralCmdForms& f) {
    char name[sizeof s->sessionName];
    StrCopyField(name, params);  // cut to 31 characters
    // The test sees the cut name, blanks included: "MY JOB" is refused, while an empty operand
    // passes and clears the session name.
    if (!AllAlnum(name)) return FormShow(s, f, f.setNameInvalid);
    SessionNameSet(s, name);
}

void VarSetCmd(SessionContext* s, const char* params) {
    const char* p = params;
    while (*p == ' ') p++;
    size_t n = strcspn(p, " ");
    // An operand of nothing but blanks sets no variable.
    if (n == 0) return;
    std::string name(p, n);
    p += n;
    while (*p == ' ') p++;
    // The value is the rest of the line with its inner blanks: "  ABC  x y" sets ABC to "x y", and
    // "ABC" alone sets it to an empty text.
    VarPut(s, name.c_str(), p);
}

void WindowSaveCmd(SessionContext* s, const char* params) {
    if (!*params) {
        MsgShow(s, "", "WINDOWSAVE: requires one parameter:\n\nP1 = name");
        return;
    }
    // The whole operand is tested, so even a trailing blank refuses the name.
    if (!AllAlnum(params)) {
        MsgShow(s, "", "WINDOWSAVE: name may not have blanks and must be all alphanumeric:\n\n a-z,  A-Z,  0-9");
        return;
    }
    WinPosWrite(s, params);
    MsgShowF(s, "WINDOW05",
             "WINDOWSAVE: window position and size saved under name:\n\n%s\n\nTo apply at a later time, use "
             "command:\n\nWINDOW  NAME  ...name...",
             params);
}

void PfShowCmd(SessionContext* s) {
    for (DListNode* n = s->taskList.head; n; n = n->next) {
        // The cast needs the list node to lie at the very start of TaskNode.
        TaskNode* t = reinterpret_cast<TaskNode*>(n);
        if (t->edit || t->flist) {
            MsgShowF(s, "", "Not allowed to change PFSHOW mode when %s is active.", t->edit ? "Edit" : "File List");
            return;
        }
    }
    if (VarIsTrue(s, "ZPFSHOW.GLOBAL")) {
        VarPut(s, "ZPFSHOW.GLOBAL", "FALSE");
    } else {
        VarPut(s, "ZPFSHOW.GLOBAL", "TRUE");
        // With none of the four key sets on, the bar would be switched on with nothing chosen for
        // it, so the base set is turned on.
        if (!VarIsTrue(s, "ZPFSHOW.BASE") && !VarIsTrue(s, "ZPFSHOW.SHIFT") && !VarIsTrue(s, "ZPFSHOW.CTRL") &&
            !VarIsTrue(s, "ZPFSHOW.ALT"))
            VarPut(s, "ZPFSHOW.BASE", "TRUE");
    }
    // The commit of the options takes off a dialog task of its own.
    TaskNew(s, "dialog", "dummy");
    DlgPFShowCommit(s);
}

void TasksEndAll(SessionContext* s) {
    // Held at 0 while the tasks go and put back to 1 before the one update at the end; a return
    // added in between would leave it at 0.
    s->taskBarRefresh = 0;
    // The head is kept as an address to compare with and is not read after the END, which may have
    // done away with the task.
    while (TaskNode* head = TaskTop(s)) {
        CallPcmdExecute(s, "END");
        // A task that did not end (its END refused or cancelled) stops the round.
        if (TaskTop(s) == head) break;
    }
    MainTitleUpdate(s, s->baseTitle);
    StatusLineIdle(s);
    VarPut(s, "ZFLIST.SHOW", "Dir+File");
    VarPut(s, "ZFLIST.RECURS", "FALSE");
    MenuEnableByContext(s);
    s->taskBarRefresh = 1;
    TaskBarUpdate(s);
}

int DialogCmdOpen(SessionContext* s, const char* verb, unsigned code, const DialogCmdRow* rows, const GeneralCmdForms& f) {
    for (const DialogCmdRow* d = rows; d->dialog; d++) {
        if (d->code != code) continue;
        if (f.dialogOpen) f.dialogOpen(s, d->dialog);
        else DialogOpenerRun(s, d->dialog, verb);
        // A matching row counts as handled whatever the opener reports, so GeneralCmdRun does not
        // go on to its switch.
        return 1;
    }
    return 0;
}

int GeneralDialogCmd(SessionContext* s, const char* verb, unsigned code, const GeneralCmdForms& f) {
    // The loop in DialogCmdOpen stops at the null name, not at the code 0, so new rows go before
    // the last one. PCMD_GEN_REDIT, for example, opens "RECENT".
    static const DialogCmdRow kDialogCmds[] = {
        {PCMD_GEN_ALIASCMD, "ALIASCMD"},     {PCMD_GEN_ALIASPRF, "ALIASPRF"},
        {PCMD_GEN_COMPARE, "COMPARE"},       {PCMD_GEN_COMPAREDIR, "COMPDIR"},
        {PCMD_GEN_DIALOGTEST, "DLGTEST"},    {PCMD_GEN_LISTMULTI, "MULTOPEN"},
        {PCMD_GEN_LISTDRIVE, "DRIVELIST"},   {PCMD_GEN_LISTDYNAMIC, "DYNLISTOPEN"},
        {PCMD_GEN_MAPNETWORKDRIVE, "DRIVETOURL"}, {PCMD_GEN_PROFILES, "FPTYPE"},
        {PCMD_GEN_REDIT, "RECENT"},          {PCMD_GEN_REGEXT, "REGEXT"},
        {PCMD_GEN_RPCMD, "RPCMD"},           {PCMD_GEN_TASKLIST, "TASKLIST"},
        {0, nullptr},
    };
    return DialogCmdOpen(s, verb, code, kDialogCmds, f);
}
