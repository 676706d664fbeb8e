// The window placing dialogs: WINQUICKSIZE (size and position in one go), WINQUICKPOS (nine places
// of the screen) and WINSAVED (the positions saved with WINDOWSAVE, restored or deleted). Each
// places the main window through the WINDOW command.
#pragma once

struct DialogAnswerRow;
struct ListForm;
struct SessionContext;

// Sets the four fields to Center, Center, 66 and 66 and runs WINQUICKSIZE.
void DlgWinQuickSizeOpen(SessionContext* s);
// Drops the dialog's task and runs WINDOW with the sizes and positions given.
void DlgWinQuickSizeCommit(SessionContext* s);
// Runs WINDOW with the place of the button pushed (its first character, 1 to 9).
void DlgWinQuickPosCommit(SessionContext* s);
// Lists the saved positions of the user options directory, or says there is none.
void DlgWinSavedOpen(SessionContext* s);
// DELETE removes the chosen position's file and shows the shorter list; OK and SELECT restore it.
void DlgWinSavedCommit(SessionContext* s);
// The saved position's file (VynPosition.<name>.txt of the user options directory) deleted; says
// so when it cannot be.
void WinSavedDelete(SessionContext* s, const char* name);
// WINDOW NAME with the saved position's name: 0, or -1 after a message when the name could not
// stand as one operand (empty, or holding a blank, ';' or a double quote).
int WinSavedRestore(SessionContext* s, const char* name);
// The verbs of the list (dialogs/listwalk.h): D deletes the row's position and shows the list
// again while another is left, else the dialog is done; S restores it (a name WINDOW NAME cannot
// take stops the walk) and the dialog is done.
int WinSavedVerbDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int WinSavedVerbSelect(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
