// The alias dialogs: the lists of command aliases (AliasCmd) and profile aliases (AliasPrf) with
// Delete, Edit and New, and the edit dialogs of one alias (AEditCmd, AEditPrf). Every change is
// written to the list's options group at once.
#pragma once

struct DialogAnswerRow;
struct ListForm;
struct SessionContext;

// One of the two kinds of alias; a list form's context (dialogs/listwalk.h).
struct AliasKind {
    const char* list;    // the list dialog's definition and variable prefix
    const char* edit;    // the edit dialog's
    const char* reopen;  // the command that shows the list again
    int command;         // command aliases (checked as commands) or profile aliases
};
extern const AliasKind kAliasCmdKind;
extern const AliasKind kAliasPrfKind;

void DlgAliasCmdOpen(SessionContext* s);
void DlgAliasPrfOpen(SessionContext* s);
void DlgAliasCmdListCommit(SessionContext* s);
void DlgAliasPrfListCommit(SessionContext* s);
void DlgAEditCmdOpen(SessionContext* s);
void DlgAEditPrfOpen(SessionContext* s);
// Removes the alias a list row names (its text up to the first blank) from the command aliases
// (command 1) or the profile aliases and rewrites that group; an alias no longer listed is passed
// over.
void AliasRowDelete(SessionContext* s, int command, const char* row);
// The verbs of an alias list (the form's context its kind): D deletes the row's alias (AliasRowDelete)
// and asks for the list again; E shows the edit dialog with the row's alias and N with none.
int AliasVerbDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int AliasVerbEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int AliasVerbNew(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
// Check the alias typed and store it in place of one of the same name; the dialog task is popped.
void DlgAEditCmdCommit(SessionContext* s);
void DlgAEditPrfCommit(SessionContext* s);
