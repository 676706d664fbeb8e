// The small File List dialogs: FLISTHELP (its help pages), FLISTLCMDS (a line command picked from
// a list) and FLISTOPTIONS (the File List options), and those of the File List panel's fields.
#pragma once

struct DialogAnswer;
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

// ---------------------------------------------------------------------------------------------
// The small dialogs of the File List panel's fields: a path or a file type picked from its
// history, the user line commands kept in the Flist option group and one of them edited, and the
// default column bounds of File List finds. Each step fills or reads the dialogs' variables; the
// edition shows the dialog.

// A history dialog of the File List panel: the history it lists and what its S does.
struct FlistHistoryForm {
    const DialogDialect* dialect;
    const char* name;     // the dialog's definition and the prefix of its variables ("FlistHistoryPath")
    const char* what;     // the history's word in the refusal of an empty one ("Path")
    int store;            // the history listed (HISTORY_PATHS, HISTORY_TYPES)
    const char* var;      // the panel field the entry chosen goes into ("ZFLISTPXBPATH")
    int multiOpen;        // 1: ZMULTILIST is set from ZMULTOPEN before the File List starts
    const char* command;  // run once the dialog has gone: ends the File List shown, and may start one
    void (*launch)(SessionContext* s);  // then starts the File List of the fields (null: none)
};
// <name>.List: the history's entries (HistoryEntries), shown from the top: 0. An empty history
// (or one the edition keeps neither in a file nor in a stack) is said ("No history yet for
// <what>.") and nothing is put: -1.
int FlistHistoryRowsPut(SessionContext* s, const FlistHistoryForm& f);
// The answer: S on the first row with a line command puts its entry into the panel field, and the
// dialog goes for the File List of it; any other letter is refused, and without an S the dialog
// asks for a choice and shows itself again.
void FlistHistoryAnswer(SessionContext* s, const DialogAnswer& a, const FlistHistoryForm& f);

// FlistLcmdList.List: the user line commands, the running edition's Flist rows named LCMD.<name>
// in their order, each "<name>   <command>".
void FlistUserLcmdRowsPut(SessionContext* s);
// The answer of FLISTLCMDLIST: S on a row opens FLISTLCMDEDIT on its name and command over the
// list; another letter is refused by its first letter and the list comes again.
void FlistUserLcmdListAnswer(SessionContext* s, const DialogAnswer& a, const DialogDialect& d);
// The answer of FLISTLCMDEDIT: the command stored under its name (ZFLIST.OPTION.LCMD.<name>), the
// Flist group written, the dialog done.
void FlistUserLcmdEditAnswer(SessionContext* s, const DialogDialect& d);

// FLISTOPTIONS' bound fields (FlistOptions.BoundLeft, .BoundRight): the numbers at the front of
// ZFLIST.OPTION.BOUNDS, blanks before each passed over.
void FlistBoundsFieldsPut(SessionContext* s);
// The bounds from the fields (numbers, as the dialog checked) into ZFLIST.OPTION.BOUNDS: "<left>
// <right>", the left alone, or "" without a left one: 0. A right bound left of the left one is
// refused by name (-1, nothing stored).
int FlistBoundsStore(SessionContext* s, const DialogDialect& d);
