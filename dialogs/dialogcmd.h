// The DIALOG primary command: reaches every dialog by name through the handler table.
#pragma once

struct SessionContext;

// The DIALOG primary command: operand is the command's operand text.
void DialogCommand(SessionContext* s, const char* operand);
// The answer of a dialog DIALOG runs itself (a handler with a definition): its commit, or the
// dialog's task removed after a cancel or a failure of its own.
int DialogCommandAnswer(SessionContext* s, const char* definition, int result);
// Runs the opener of the named dialog (a row of the handler table that has an opener), as the
// general commands that open a dialog do; while it is not built, says that verb is not available.
void DialogOpenerRun(SessionContext* s, const char* name, const char* verb);
// The handler table's row of a dialog name (upper case), or null.
struct DialogHandler;
const DialogHandler* DialogHandlerOf(const char* name);
// Runs a row of the handler table that is built: its opener, or its definition shown with the
// answer DIALOG takes for it (DialogCommandAnswer).
void DialogHandlerRun(SessionContext* s, const DialogHandler* h);
