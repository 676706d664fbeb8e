// The GENOPTIONS dialog: the settings of the General option group.
#pragma once

struct SessionContext;

// DIALOG GENOPTIONS: copies the nine settings into the dialog and, after OK, back into their
// variables, then rewrites the General option group. Cancel changes and writes nothing.
void DlgGenOptionsOpen(SessionContext* s);
void DlgGenOptionsCommit(SessionContext* s);
