// The engine side of an edit's interaction cycle: RESET, the processing after each input, the
// hex rows of HEX mode, and small state helpers the edit commands share.
#pragma once
#include <cstdint>

struct EditRecord;
struct LineRecord;

// RESET [words] [.label [.label]]; null or "" resets the default set of marks.
void EditResetCmd(EditRecord* e, const char* parms);

// After each interaction: applies typed special lines, closes the undo interaction, continues or
// ends line insertion, runs the typed line commands and renumbers. 1 when it opened a new entry
// line and moved the cursor there, else the line-command result (0 when there was none).
int EditPostInput(EditRecord* e);
// Ends the undo interaction when lines were journalled in it: the next change starts a new group.
void UndoInteractionClose(EditRecord* e);
void BoundsLineApply(EditRecord* e);
void MaskLineApply(EditRecord* e);
void TabsLineApply(EditRecord* e);
void InsertedLinesSettle(EditRecord* e);

// Hex rows: three rows (high nibbles, low nibbles, separator) after every line but the last.
void EditHexOn(EditRecord* e);
void EditHexOff(EditRecord* e);
void EditHexRowsAdd(EditRecord* e, LineRecord* before, int visible);

void EditCursorRowSet(EditRecord* e, int row);
// Asks for rows first..last of the edit area to be repainted (erased first when erase); 1 when the
// edit is shown and the repaint was asked for, 0 otherwise.
int EditRowsInvalidate(EditRecord* e, int firstRow, int lastRow, int erase);
// Marks the whole edit area for repainting (repaintAll) and asks for the repaint now.
void EditAreaRepaint(EditRecord* e);
// Asks for the field bar to be repainted now, when it is shown.
void EditFieldbarRepaint(EditRecord* e);
