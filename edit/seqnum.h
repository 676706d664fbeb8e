// Sequence numbers of numbered files (full renumbering, numbers for new or moved lines, UNNUMBER)
// and the TOP and BOTTOM commands.
#pragma once

struct EditRecord;
struct LineRecord;

// Sequence numbers in the profile's number columns.
// Renumbers every data line: 0, or -1 when numbers ran out even at NumberStart 1, increment 1.
int EditRenumber(EditRecord* edit);
// Forgets that the once-in-a-run "near max" message was shown (for a fresh run in tests).
void SeqNumOnceMessagesReset();
void UnnumberCmd(EditRecord* edit, const char* parms);
void LineNumberAssign(EditRecord* edit, LineRecord* line);
// The number text for a line between above and below (either may be null): out receives width
// digits and a terminator, or the empty text when no number can be given.
void LineNumberChoose(EditRecord* edit, LineRecord* above, LineRecord* below, char* out, int firstColumn0,
                      int width);

// TOP and BOTTOM.
void EditTopCmd(EditRecord* edit);
// BOTTOM: the last lines fill the area, Bottom of File on its last row, the cursor on the first;
// with backOnlyAtEdge, only while the view scrolls when the cursor is at its edge (else Bottom of
// File becomes the top line).
void EditBottomCmd(EditRecord* edit, int backOnlyAtEdge = 0);
