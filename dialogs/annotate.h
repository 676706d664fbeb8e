// The Annotate dialog: edits the annotation of the lines of the edit below it, one line or the
// lines of an ANN block; the commit gives them the text, whenever the user answers.
#pragma once

struct SessionContext;

// Finds the edit and the line numbered by ZANNOTATELINE (counted over the data lines from 1),
// fills Annotate.Text with its annotation, takes the last line of the block from ZANNOTATELAST
// (that line alone when it is empty; the variable is emptied) and runs the dialog; says why when
// there is no such edit or line.
void DlgAnnotateOpen(SessionContext* s);
// Gives every data line from the first to the last the text (cut to 255 characters; an empty text
// removes the annotations), marks the file changed, hands the text back in ZANNOTATION and pops
// the dialog task.
void DlgAnnotateCommit(SessionContext* s);
