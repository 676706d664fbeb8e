// The GENOPTIONS dialog and a panel screen's General Options dialog (GENOPT): the settings of the
// General option group.
#pragma once

#include "dialogs/fieldvars.h"

struct SessionContext;

// A dialog field and the option variable it edits.
using GenOptField = DialogFieldVar;

// DIALOG GENOPTIONS: copies the nine settings into the dialog and, after OK, back into their
// variables, then rewrites the General option group. Cancel changes and writes nothing.
void DlgGenOptionsOpen(SessionContext* s);
void DlgGenOptionsCommit(SessionContext* s);

// The steps of a general-options dialog of any field set: each variable into its field (an unset
// one as its General group default, else empty); each field back into its variable and the General option group rewritten, changed
// or not (nothing is checked: each setting takes effect where it is read).
void GenOptFieldsFill(SessionContext* s, const GenOptField* fields, int count);
void GenOptFieldsStore(SessionContext* s, const GenOptField* fields, int count);

// ---------------------------------------------------------------------------------------------
// The General Options dialog of a panel screen (GENOPT): the settings of the General option group
// with the scroll speed, the insert key's, the list line commands' and the recent files' sort
// among them, each in its field GenOpt.<setting>.

// The settings into their fields (as GenOptFieldsFill does).
void GenOptFill(SessionContext* s);
// ENTER: each field back into its setting and the General option group rewritten, changed or not.
void GenOptStore(SessionContext* s);
