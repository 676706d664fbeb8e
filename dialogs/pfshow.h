// The function-key bar options: applied after the PFShow dialog and after PFSHOW, and a panel
// screen's PFKeysShow dialog's fields.
#pragma once

struct SessionContext;

// Writes the options, recounts the bar's rows, takes off the dialog task on top and lays the
// main window out again; a File List on top is ended (it was built for the old size).
void DlgPFShowCommit(SessionContext* s);
// The function-key lines (PFKeysShow) of a panel screen: whether and which are shown, and their
// style, into the fields PFKeysShow.<field>; ENTER stores them back and writes the Misc group.
void PfKeysShowFill(SessionContext* s);
void PfKeysShowStore(SessionContext* s);
