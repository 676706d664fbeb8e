// The DIALOG primary command: reaches every dialog by name through the handler table.
#pragma once

struct SessionContext;

// The DIALOG primary command: operand is the command's operand text.
void DialogCommand(SessionContext* s, const char* operand);
// Runs the opener of the named dialog (a row of the handler table that has an opener), as the
// general commands that open a dialog do; while it is not built, says that verb is not available.
void DialogOpenerRun(SessionContext* s, const char* name, const char* verb);
