// The editing keys in the edit area of a task panel: Delete, DELEOL, Tab, Shift+Tab, Backspace,
// End and the carriage return. Each works on the edit record through its cursor (row within
// the edit rows, column from the prefix field's first column), changes lines through the shared
// line primitives, refuses with its message id, and redraws the rows it touched.
#pragma once

struct EditRecord;

void EditDelCharKeyTe(EditRecord* e);
void EditDelEolCmdTe(EditRecord* e);
void KeyTabTe(EditRecord* e);
void KeyBackTabTe(EditRecord* e);
void KeyBackspaceTe(EditRecord* e);
void KeyEndTe(EditRecord* e);
void KeyEnterTe(EditRecord* e);
