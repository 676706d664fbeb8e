// TobelEdition's Messages, path association and Paths dialogs: the line commands of the message
// display rules and of the path associations (lists and entries of the shared handlers), the
// opener of one rule's edit, and the four search paths of dialogs, macros, menus and templates.
#pragma once

struct SessionContext;

// ENTER on MESSAGES, by the line command (S counts as E) beside a rule's row: D deletes the rule
// (the Messages group is rewritten) and the list comes back; E edits it in MESSAGEEDIT, the list
// staying beneath; another command is refused and the list comes back.
void DlgMessagesCommitTe(SessionContext* s);
// DIALOG MESSAGEEDIT: the rule the list chose when ZMSGEDIT is "TRUE" (it is then "FALSE"),
// otherwise a new rule, which starts as ShowPopupMsg.
void DlgMessageEditOpenTe(SessionContext* s);

// ENTER on PATHASSOCIATE: D beside a row deletes its association (the PathAssociate group is
// rewritten) and the list comes back; another command is refused.
void DlgPathAssociateCommitTe(SessionContext* s);

// DIALOG PATHS: ZPATH.DIALOGS, ZPATH.MACROS, ZPATH.MENUS and ZPATH.TEMPLATES into the fields.
void DlgPathsOpenTe(SessionContext* s);
// ENTER on PATHS: each list that passes PathListCheck is stored at once; with all four stored the
// Misc group is written and the panel goes back, else the dialog comes back as typed.
void DlgPathsCommitTe(SessionContext* s);
