// The Messages and MessageEdit dialogs: the session's display rules by message id, listed,
// deleted, edited and added.
#pragma once

struct SessionContext;

// DIALOG MESSAGES: lists the rules (id and action) and applies the verb chosen.
void DlgMessagesOpen(SessionContext* s);
// The list's verbs by first letter: D deletes the selected rule, E edits it, N adds one.
void DlgMessagesCommit(SessionContext* s);
// DIALOG MESSAGEEDIT: the rule being edited (none: a new rule) in MessageEdit.MsgID and
// MessageEdit.MsgAction; a new rule starts with the action newAction (DlgMessageEditOpen: none).
void DlgMessageEditOpen(SessionContext* s);
void DlgMessageEditOpenWith(SessionContext* s, const char* newAction);
// Applies the dialog's answer (MessageEdit.MsgID, MessageEdit.MsgAction) to the rule being edited,
// or as a new rule when there is none; it replaces every other rule of its id, and the default
// action ShowPopupMsg leaves no rule. Rewrites the Messages group and ends the top task.
void DlgMessageEditCommit(SessionContext* s);
