// TobelEdition's steps of small option dialogs: the line commands of the command-alias,
// profile-alias and backup-path lists, the Backspace style, and the Attributes filter of a File
// List. The lists are filled and their entries changed by the shared dialog handlers.
#pragma once

struct SessionContext;

// ENTER on ALIASCMD / ALIASPRF: D on a row deletes its alias (the group is written after each);
// another command is refused and ends the walk; the list is shown again.
void DlgAliasCmdCommit(SessionContext* s);
void DlgAliasPrfCommit(SessionContext* s);
// ENTER on BACKUP: E edits a row's pair in BackupNew, D deletes it (the list comes again once the
// message loop is back), another letter is refused.
void DlgBackupCommit(SessionContext* s);
// DIALOG BACKSPACE: the style from ZBACKSPACE; ENTER stores it (upper-cased) and writes the Misc
// options.
void DlgBackspaceOpen(SessionContext* s);
void DlgBackspaceCommit(SessionContext* s);
// DIALOG ATTRIBUTES (and the File List command): shown over a File List panel only.
void DlgAttributesOpenTe(SessionContext* s);
// ENTER on ATTRIBUTES: the File List shows the files by the attributes ticked (at least one) and
// is listed anew.
void DlgAttributesCommitTe(SessionContext* s);
