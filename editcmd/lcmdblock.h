// The executors of the block line commands: each runs its kind once every pending-block field it
// needs is set (1 = not complete, nothing done; 0 = done); and the COLS ruler and the mask-filled
// insert that the line commands share with other code.
#pragma once

struct SessionContext;
struct FileProfile;
struct EditRecord;
struct LineRecord;

int LcmdCopyBlockRun(EditRecord* e);
int LcmdMoveBlockRun(EditRecord* e);
int LcmdColShiftLeftRun(EditRecord* e);
int LcmdColShiftRightRun(EditRecord* e);
int LcmdDataShiftLeftRun(EditRecord* e);
int LcmdDataShiftRightRun(EditRecord* e);
int LcmdAnnotateBlockRun(EditRecord* e);
int LcmdDeleteBlockRun(EditRecord* e);
int LcmdHexBlockRun(EditRecord* e);
int LcmdLowerBlockRun(EditRecord* e);
int LcmdMuBlockRun(EditRecord* e);
int LcmdMakeDataRun(EditRecord* e);
int LcmdOverlayRun(EditRecord* e);
int LcmdRepeatRun(EditRecord* e);
int LcmdUpperBlockRun(EditRecord* e);
int LcmdExcludeBlockRun(EditRecord* e);
int LcmdSelectBlockRun(EditRecord* e);

// The shift amount of a block with the stored amount: the amount when positive, else the value
// of ZEDIT.COLSHIFTAMOUNT when that is a positive number, else 2.
int LcmdShiftAmount(SessionContext* s, int stored);

// Writes the COLS ruler for columns 1..length into buf (no terminator; at most 32768 columns) in
// the form the profile of the edit concerned asks for (hexadecimal offsets, else decimal columns;
// p may be null); returns the number of columns written.
int ColsLineText(SessionContext* s, const FileProfile* p, char* buf, int length);
// Forgets that the 32768-column limit was reported (it is reported once per run).
void ColsLineLimitToldReset();
// The UNDO journal entries made since the edit's undo sequence was `from` become one UNDO step.
void LcmdUndoStepsJoin(EditRecord* e, int from);
