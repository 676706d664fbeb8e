// The small File List dialogs: FLISTHELP (its help pages), FLISTLCMDS (a line command picked from
// a list) and FLISTOPTIONS (the File List options).
#pragma once

struct DialogDialect;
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
// How an edition's FLISTOPTIONS takes its answer: the edition's fields checked and stored into
// their options (0), or refused by name in the edition's words (-1: nothing stored).
struct FlistOptionsForm {
    const DialogDialect* dialect;
    int (*store)(SessionContext* s, const DialogDialect& d);  // refusals said through d (the form's)
};
// The commit: the fields stored, the Flist group written, the user told that only File Lists
// launched from now on follow, and the dialog done; refused fields show the dialog again as typed.
void FlistOptionsAnswer(SessionContext* s, const FlistOptionsForm& f);
