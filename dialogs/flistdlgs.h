// The small File List dialogs: FLISTHELP (its help pages), FLISTLCMDS (a line command picked from
// a list) and FLISTOPTIONS (the File List options).
#pragma once

struct SessionContext;

void DlgFlistHelpOpen(SessionContext* s);
// The help page of the button pushed is shown; the dialog's task is popped.
void DlgFlistHelpCommit(SessionContext* s);
// Sets ZFLIST.LCMD empty and the rows, then runs the list; a confirmed choice goes to ZFLIST.LCMD.
void DlgFlistLcmdsOpen(SessionContext* s);
void DlgFlistLcmdsCommit(SessionContext* s);
// The options are bound to ZFLIST.OPTION.*; a confirmed dialog writes the Flist option group.
void DlgFlistOptionsOpen(SessionContext* s);
void DlgFlistOptionsCommit(SessionContext* s);
