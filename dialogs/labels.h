// The Labels dialog: the labels of the edit on top, each with its line number and the start of its
// line; the chosen one is located.
#pragma once

struct DialogAnswerRow;
struct ListForm;
struct SessionContext;

// One row of the list for a labelled line: the label's eight name characters, the line number as
// "%08d", two blanks and the line's first 71 displayed characters.
struct LineRecord;
void LabelsRowMake(const LineRecord* line, char* out, unsigned size);

// Builds the rows and runs the dialog; "No labels in this file." when there are none, under the
// message id noneId (DlgLabelsOpen: none).
void DlgLabelsOpen(SessionContext* s);
void DlgLabelsOpenWith(SessionContext* s, const char* noneId);
// The command that moves the edit to the label a row names: "LOCATE ." and the row's first word,
// at most a label's eight characters; a row whose word starts with the label's '.' keeps that one
// (and its eight characters after it).
void LabelsLocateCommand(const char* row, char* out, unsigned size);
// Applies the verb: L locates the chosen label in the edit; otherwise the list comes back with a
// message.
void DlgLabelsCommit(SessionContext* s);
// L of the list (dialogs/listwalk.h): the list is done and the edit moves to the row's label.
int LabelsVerbLocate(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
