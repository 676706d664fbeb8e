// The Messages and MessageEdit dialogs: the session's display rules by message id, listed,
// deleted, edited and added.
#pragma once
#include "core/msg.h"

struct DialogAnswerRow;
struct ListForm;
struct SessionContext;

// What an edition's Messages list says and does beyond its verbs (a list form's context).
struct MessagesListWords {
    MsgForm noIdDelete;      // D on a row without an id (text null: nothing said)
    MsgForm noIdEdit;        // E on a row without an id
    int goneWay;             // E on a row whose rule is gone (or without an id): the list again so
    const char* editingVar;  // set to "TRUE" before MESSAGEEDIT shows a rule of the list (or null)
};

// What the Messages list says of a verb applied with no rule chosen, in either edition.
extern const char kMessagesSelectFirst[];
// DIALOG MESSAGES: lists the rules (id and action) and applies the verb chosen.
void DlgMessagesOpen(SessionContext* s);
// The list's verbs by first letter: D deletes the selected rule, E edits it, N adds one.
void DlgMessagesCommit(SessionContext* s);
// The verbs of the list (dialogs/listwalk.h; the form's context its MessagesListWords): D deletes
// the rule of the row's id, writes the group and asks for the list again; E edits the rule in
// MESSAGEEDIT over the list; N starts a new rule in MESSAGEEDIT in place of the list.
int MessagesVerbDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int MessagesVerbEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
int MessagesVerbNew(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
// DIALOG MESSAGEEDIT: the rule being edited (none: a new rule) in MessageEdit.MsgID and
// MessageEdit.MsgAction; a new rule starts with the action newAction (DlgMessageEditOpen: none).
// With an editingVar (MessagesListWords::editingVar), the rule is the one the list chose only when
// the list set editingVar "TRUE" (it is "FALSE" again after); otherwise a new rule.
void DlgMessageEditOpen(SessionContext* s);
void DlgMessageEditOpenWith(SessionContext* s, const char* newAction, const char* editingVar = nullptr);
// Applies the dialog's answer (MessageEdit.MsgID, MessageEdit.MsgAction) to the rule being edited,
// or as a new rule when there is none; it replaces every other rule of its id, and the default
// action ShowPopupMsg leaves no rule. Rewrites the Messages group and ends the top task.
void DlgMessageEditCommit(SessionContext* s);
