// The Enter action of a File List panel: the command field, the changed header fields and the
// line commands typed beside the entries, handed to the shared line-command engine in this
// edition's form (filelist/flistlcmd.h).
#pragma once

#include "filelist/flistlcmd.h"

struct SessionContext;
struct FList;
struct FListTe;

// The Enter action of a File List panel.
void FListPanelInput(SessionContext* s);
// Reads the line-command fields of the list rows into their entries and blanks the fields.
void FListLcmdParse(SessionContext* s, FListTe* ft);
// The line-command pass: the mouse selection (given the selection command) or the fields read into
// the entries, then the run of the shared engine.
void FListLcmdPass(SessionContext* s, FListTe* ft);
// After the dialog of an I, R or U line command ("I", "R" or "U"): the next waiting entry's dialog,
// or, when none waits, what was shown before.
void FListLcmdRunNext(SessionContext* s, const char* letter);
// The mode letter of a File List on the panel, B, E or V (B for one not on it).
char FListModeLetterTe(FList* fl);
// How this edition runs the line commands: checked first, then kind after kind, with its messages,
// its file services, its copy dialogs and its panel.
extern const FListLcmdForm kFListLcmdTobel;
