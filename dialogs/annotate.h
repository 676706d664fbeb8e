// The Annotate dialog: edits the annotation of one line of the edit below it; the ANN line command
// reads the answer from ZANNOTATION right after the opener returns.
#pragma once

struct SessionContext;

// Finds the edit and the line numbered by ZANNOTATELINE (counted over the data lines from 1),
// fills Annotate.Text with its annotation and runs the dialog; says why when there is no such edit
// or line.
void DlgAnnotateOpen(SessionContext* s);
// Hands Annotate.Text back in ZANNOTATION and pops the dialog task.
void DlgAnnotateCommit(SessionContext* s);
