// LOCATE: brings a line to the top of the edit window, by number, label or kind.
#pragma once

struct EditRecord;
struct LineRecord;
struct SessionContext;

// LOCATE with its operands; without operands asks for a line number in the "locate" dialog.
// 0, or -1 after a message.
int LocateCmd(EditRecord* e, const char* parms);
int LocateExec(EditRecord* e, const char* parms);
void LocateDialogRun(SessionContext* s);
// The answer of the LOCATE dialog: its task popped, the edit below goes to the line number typed.
void LocateDialogCommit(SessionContext* s);
// The line that carries a label (.ZF/.ZFIRST, .ZL/.ZLAST, .ZC/.ZCSR or a line's own label), or null.
LineRecord* LabelLineFind(EditRecord* e, const char* name);
// 1 when the name is the reserved label of the last data line (.ZLAST, or .ZL for short; any case).
int LabelIsZLast(const char* name);
// Puts the n-th shown line (0: the Top of File line) at the top; the vertical scroll bar's jump.
void EditTopToShownLine(EditRecord* e, int n);
