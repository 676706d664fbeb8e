// General primary commands that decide something themselves: BACKUP, DIAGNOSE, OPEN, POSSIZESHOW,
// SETNAME, VARSET, WINDOWSAVE, PFSHOW and RETURN, and the commands that open a named dialog.
#pragma once

struct SessionContext;

// BACKUP ALWAYS | NEVER | FILEPROF: ZBACKUP, and the Misc options written in any case.
void BackupCmd(SessionContext* s, const char* p1);
// DIAGNOSE selector (p1, upper case).
void DiagnoseCmd(SessionContext* s, const char* p1);
// OPEN file: BROWSE, EDIT or VIEW as ZFLIST.MODE says.
void OpenCmd(SessionContext* s, const char* params);
// POSSIZESHOW: the desktop work area and the main window's stored place and size.
void PosSizeShow(SessionContext* s);
// SETNAME name; and the name set as the session name with the caption rebuilt.
void SetNameCmd(SessionContext* s, const char* params);
void SessionNameSet(SessionContext* s, const char* name);
// VARSET name value.
void VarSetCmd(SessionContext* s, const char* params);
// WINDOWSAVE name.
void WindowSaveCmd(SessionContext* s, const char* params);
// PFSHOW: the function-key bar on or off (only while no edit or File List is open).
void PfShowCmd(SessionContext* s);
// RETURN: every task ended, as far as each lets itself be ended.
void TasksEndAll(SessionContext* s);
// A general command that opens a dialog (ALIASCMD, TASKLIST, ...): the dialog's opener, found by
// the DIALOG name the command stands for. Returns 0 when code is no such command.
int GeneralDialogCmd(SessionContext* s, const char* verb, unsigned code);
