// The PATHS dialog (search paths of dialogs, macros and templates) and the File List path history.
#pragma once

#include "dialogs/fieldvars.h"

struct DialogDialect;
struct SessionContext;

// DIALOG PATHS: edits ZPATH.DIALOGS, ZPATH.MACROS and ZPATH.TEMPLATES; a list naming something
// that does not exist is refused with its first such element and the dialog comes back.
void DlgPathsOpen(SessionContext* s);
void DlgPathsCommit(SessionContext* s);
// 1 when every ';'-separated element of list exists as a file or directory (the empty list is
// valid, one trailing ';' is ignored, an empty element is not); else shows the first bad element
// and returns 0.
int PathListValid(SessionContext* s, const char* list);
// The same check, the bad element said through format (its one %s) under the message id.
int PathListValidSay(SessionContext* s, const char* list, const char* msgId, const char* format);

// A path list variable and the dialog field that edits it.
using PathField = DialogFieldVar;
// Each variable into its field.
void PathFieldsFill(SessionContext* s, const PathField* fields, int count);
// Each field, in order, that passes PathListValidSay goes into its variable at once; a bad one
// keeps its variable's old value. 1 when all passed.
int PathFieldsStore(SessionContext* s, const PathField* fields, int count, const char* msgId, const char* format);

// How an edition's PATHS dialog takes its answer: its fields, the refusal of a bad path (its id
// and form) and the way the dialog comes again after one.
struct PathsForm {
    const DialogDialect* dialect;
    const PathField* fields;
    int count;
    const char* badId;
    const char* badFormat;
    int refusedWay;
};
// The commit: each valid list takes effect at once (an invalid one keeps its old value); all
// valid, the Misc group is written and the dialog is done, else it comes again.
void PathsAnswer(SessionContext* s, const PathsForm& f);

// DIALOG PATHHISTORY: the File List path history; Select starts a File List on the chosen path in
// place of the File List on top.
void DlgPathHistoryOpen(SessionContext* s);
void DlgPathHistoryCommit(SessionContext* s);
