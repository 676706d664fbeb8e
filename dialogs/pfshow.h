// The function-key bar options applied: after the PFShow dialog and after PFSHOW.
#pragma once

struct SessionContext;

// Writes the options, recounts the bar's rows, takes off the dialog task on top and lays the
// main window out again; a File List on top is ended (it was built for the old size).
void DlgPFShowCommit(SessionContext* s);
