// The command history dialog (RPCMD, the "<-" button): recall, run again or remove a command.
#pragma once

struct DialogAnswerRow;
struct ListForm;
struct ListVerb;
struct SessionContext;

// How an edition gives a command of the history back (a list form's context): run 1 runs it,
// else it stands in the command field; the list is done either way.
struct RpcmdRecall {
    void (*recall)(SessionContext* s, const ListForm& f, const char* command, int run);
};
// The verbs of the history list (dialogs/listwalk.h): E runs the row's command and R recalls it
// (through the context), X removes it from the history and asks for the list again.
int RpcmdVerbRun(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int RpcmdVerbRecall(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int RpcmdVerbRemove(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
// The three, E R X, as a table (ended by a letter 0).
extern const ListVerb kRpcmdVerbs[];
// The refusal of the row of an empty slot.
extern const char kRpcmdNullEntry[];

// Fills the 32 history rows and shows the dialog; its answer is applied by DlgRpcmdCommit.
void DlgRpcmdOpen(SessionContext* s);
// Applies the dialog's answer: R puts the command into the command field, E records and runs it,
// X removes it from the history.
void DlgRpcmdCommit(SessionContext* s);
