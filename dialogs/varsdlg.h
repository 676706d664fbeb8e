// The session variables dialogs: the list of every variable holding a value (VARS), one variable's
// name, value and persistent flag (VARS2) and the search for a name (VARFIND).
#pragma once
#include "core/msg.h"

struct DialogAnswerRow;
struct DialogDialect;
struct ListForm;
struct SessionContext;

// Builds the rows and the header and runs the list; Delete, Edit, Find and New complete it.
void DlgVarsOpen(SessionContext* s);
// Applies the verb chosen in the list (first letter of the popup reply, else of the button).
void DlgVarsCommit(SessionContext* s);
// FIND of the variable list: the list shown again from the first variable whose name begins with
// the text typed.
void DlgVarFindCommit(SessionContext* s);
// What the search says when no name was typed, in either edition.
extern const char kVarFindNameNeeded[];
// How an edition takes the search's answer: the field typed into, its words and its ways.
struct VarFindForm {
    const DialogDialect* dialect;
    const char* field;      // the variable holding the name typed
    const char* name;       // the search dialog's name, for the dialect's way back
    int backFirst;          // 1: the list comes back before the search is told of; 0: after
    MsgForm empty;          // no name typed
    MsgForm notFound;       // %s the name upper-cased
    void (*found)(SessionContext* s);  // the list shown from the row found (null: nothing more)
};
// The search's answer in the form's words: the name typed, upper-cased, looked for in the list
// (VarsListFind), what came of it told, and the list back.
void DlgVarFindAnswer(SessionContext* s, const VarFindForm& f);
// Stores the variable edited in VARS2 and shows the list again.
void DlgVars2Commit(SessionContext* s);

// The pieces each edition's variable dialogs share. stem: the edit dialog whose fields are
// <stem>.Name, <stem>.Value and <stem>.Persist ("TRUE" or "FALSE").
// The fields from a list row (name, persist column, value): the value is the variable's own. -1
// after a message for a variable that holds an encryption key (never shown or edited).
int VarEditFieldsSet(SessionContext* s, const char* stem, const char* row);
// Sets the variable named to the value and its persistent flag (a key is never made persistent).
// 0, or -1 after the message, with msgId, that the name is empty.
int VarEditStore(SessionContext* s, const char* stem, const char* msgId);
// Vars.List.Top set so that the list starts at the first row whose first characters, upper-cased,
// are the name (upper-cased, at most a variable name long): 1, or 0 when no row begins so.
int VarsListFind(SessionContext* s, const char* name);

// What an edition's variable list does beyond its verbs (a list form's context).
struct VarsListWords {
    const char* editStem;     // the edit dialog E shows (its fields <stem>.Name ...)
    const char* editCommand;  // the command that shows it
    const char* editTitle;    // set as <stem>.Title before it is shown (null: none)
    int editPosted;           // 1: DIALOG <stem> is posted, else run at once
    int topReset;             // 1: D and E start the list from its first row next time
    MsgForm noName;           // a row without a variable (a blank one); text null: nothing said
};
// The verbs of the list (dialogs/listwalk.h): D deletes the row's variable and asks for the list
// again; E shows the edit dialog with it. A row without a variable, and one whose variable holds a
// key, stop the walk.
int VarsVerbDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int VarsVerbEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
// The edit dialog's fields <stem>.Name, .Value and .Persist for a new variable: no name, no
// value, not persistent.
void VarEditFieldsNew(SessionContext* s, const char* stem);
