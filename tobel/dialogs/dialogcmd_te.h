// Dialog launch and commit: the name switches that tie a dialog name to its open step (DIALOG
// <name>) and its commit step (ENTER on the dialog's panel).
#pragma once

#include <vector>

struct DialogDialect;
struct SessionContext;

// The open step of the named dialog (any case). 0 when the name is known, -1 when refused or unknown.
int DialogLaunch(SessionContext* s, const char* name);
// The names of the dialog table that DIALOG opens, in table order.
std::vector<const char*> DialogNamesTe();
// The commit step of the dialog on which ENTER was pressed. 0 when known, -1 when unknown.
int DialogCommitDispatch(SessionContext* s, const char* name);
// The edition's dialog runner (g_ui.dialogRun): shows the dialog on the panel and keeps a dialog
// task on top for its answer; DLGRUN_SHOWN, or DLGRUN_FAILED.
int DialogRunShownTe(SessionContext* s, const char* name);
// The dialog the screen shows (g_ui.dialogShown): the dialog panel on top, its name; 0 for none.
int DialogShownTe(SessionContext* s, char* name, int size);
// The edition's ways with its dialogs' answers (dialogs/listwalk.h): its message display by id,
// and a dialog shown again by reopening it (the dialog on top goes, its panel entry and the task its
// opener left, without the panel beneath being shown, and DIALOG <name> runs at once), going back,
// showing the panel again, laying out its definition anew or showing its list from a refused row.
extern const DialogDialect kDialectTe;
