// General primary commands that decide something themselves: BACKUP, DIAGNOSE, OPEN, POSSIZESHOW,
// SETNAME, VARSET, WINDOWSAVE, PFSHOW and RETURN, and the commands that open a named dialog.
#pragma once
#include <cstdint>

#include "core/msg.h"

struct EditRecord;
struct SessionContext;

// How an edition carries out the general commands where it has words or steps of its
// own, handed to the one general switch (GeneralCmdRun). A null step is the shared one.
struct GeneralCmdForms {
    // The display of the commands' own messages.
    void (*message)(SessionContext* s, const char* msgId, const char* text);
    MsgForm backupMissing;    // BACKUP without an operand
    MsgForm backupInvalid;    // BACKUP with another word
    MsgForm diagnoseUnknown;  // DIAGNOSE with a selector it does not know, %s the selector
    MsgForm setNameInvalid;   // SETNAME with a name not all letters and digits
    // 1, after its message, when the action named is refused at present (a macro's own dialog is
    // up); asked by BROWSE, EDIT, VIEW, OPEN, SPLIT and WINDOW.
    int (*refused)(SessionContext* s, const char* action);
    // BROWSE, EDIT and VIEW of a folder first put it into the first variable and "*.*" into the
    // second (the fields a File List is made from); null: none.
    const char* folderPathVar;
    const char* folderTypeVar;
    // Opens the dialog of that name (DIALOG, and the commands that stand for a dialog).
    int (*dialogOpen)(SessionContext* s, const char* name);
    // Shows what is on top again, as a font change needs (FONTSET).
    void (*showAgain)(SessionContext* s);
    // The cascade form of SPLIT is not refused while the window is maximized.
    int cascadeWhileMaximized;
    // USERCMD names the command by its first operand upper-cased (else as typed).
    int userCmdNameUpper;
    // RETRIEVE shows the history dialog (RPCMD) while ZRETRIEVEPCMDHISTORY is "TRUE" (else while
    // it is not); otherwise it takes the command field's text from the history.
    int retrieveDialogWhenSet;
    // Runs before RETURN ends the tasks.
    void (*returnFirst)(SessionContext* s);
    // The help's table of contents (HELP DIALOG HELPTOC).
    void (*helpToc)(SessionContext* s);
    // The edition's own forms of these commands, with the operand text as typed.
    void (*enter3270)(SessionContext* s);
    void (*end)(SessionContext* s);
    void (*cancel)(SessionContext* s);
    void (*swap)(SessionContext* s);
    void (*swapBack)(SessionContext* s);
    void (*convert)(SessionContext* s, const char* operand);
    void (*fileList)(SessionContext* s, const char* operand);
    void (*function)(SessionContext* s, const char* operand);
    void (*key)(SessionContext* s, const char* operand);
    void (*keys)(SessionContext* s);
    void (*menu)(SessionContext* s, const char* operand);
    void (*pfShow)(SessionContext* s, const char* operand);
};
// The shared forms: KalverEdition's words, every step the shared one.
extern const GeneralCmdForms kGeneralCmdForms;
// The general switch (the codes of shell/generalcmdcodes.h) in an edition's forms;
// GeneralPcmdSwitch is it in the shared forms.
void GeneralCmdRun(SessionContext* s, const char* verb, const char* params, uint32_t code, const GeneralCmdForms& f);

// BACKUP ALWAYS | NEVER | FILEPROF: ZBACKUP, and the Misc options written when an operand was given.
void BackupCmd(SessionContext* s, const char* p1, const GeneralCmdForms& f);
// DIAGNOSE selector (p1, upper case).
void DiagnoseCmd(SessionContext* s, const char* p1, const GeneralCmdForms& f);
// CANCEL of an edit (null: nothing): after the question ZEDIT.PROMPTONCANCEL asks for (an unchanged
// or viewed edit is not asked about), the edit is marked unchanged and an END runs, which then does
// not offer to save.
void EditCancel(SessionContext* s, EditRecord* e);
// OPEN file: BROWSE, EDIT or VIEW as ZFLIST.MODE says.
void OpenCmd(SessionContext* s, const char* params);
// POSSIZESHOW: the desktop work area and the main window's stored place and size.
void PosSizeShow(SessionContext* s);
// SETNAME name; and the name set as the session name with the caption rebuilt.
void SetNameCmd(SessionContext* s, const char* params, const GeneralCmdForms& f);
void SessionNameSet(SessionContext* s, const char* name);
// VARSET name value.
void VarSetCmd(SessionContext* s, const char* params);
// WINDOWSAVE name.
void WindowSaveCmd(SessionContext* s, const char* params);
// PFSHOW: the function-key bar on or off (only while no edit or File List is open).
void PfShowCmd(SessionContext* s);
// RETURN: every task ended, as far as each lets itself be ended.
void TasksEndAll(SessionContext* s);
// A command that stands for a dialog: its code and the DIALOG name it opens; a table of them ends
// with a null name.
struct DialogCmdRow {
    unsigned code;
    const char* dialog;
};
// A command of the rows that opens a dialog (ALIASCMD, TASKLIST, ...): the forms' opener, else the
// dialog's own, run on the DIALOG name the command stands for. Returns 0 when no row has the code.
int DialogCmdOpen(SessionContext* s, const char* verb, unsigned code, const DialogCmdRow* rows, const GeneralCmdForms& f);
// DialogCmdOpen on the general table's commands that open a dialog.
int GeneralDialogCmd(SessionContext* s, const char* verb, unsigned code, const GeneralCmdForms& f);
