// External commands: SYSTEM (and its dialog's XcmdRun) runs a command line directly or through a
// batch file "vyntemp.bat" and the command interpreter.
#pragma once
#include <cstddef>

struct SessionContext;

// SYSTEM [options] command: the options interp/nointerp, stop/nostop, batch/nobatch; no text at
// all opens the external-command dialog.
void XcmdCmd(SessionContext* s, const char* params);
// The same, under the name the editions' shared services use.
inline void XcmdDlg(SessionContext* s, const char* params) { XcmdCmd(s, params); }
// Runs an external command; interpret, stop and batch are "TRUE" or "FALSE". Returns 0 when it
// ran, -1 after a message when it did not.
int XcmdRun(SessionContext* s, const char* command, const char* interpret, const char* stop, const char* batch);
// The command text with its &-variables replaced for a batch line: each value enclosed in double
// quotes (unless it stands inside quotes already) with its '%' doubled, so that no character of a
// value is taken as a command of its own. 0, or -1 after a message naming what could not be made
// safe (a value with a double quote or a line end) or did not fit.
int XcmdBatchExpand(SessionContext* s, const char* command, char* out, size_t size);
