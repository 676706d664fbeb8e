// XSTACK: the stack of excluded-line sets of an edit. PUSH saves which data lines are hidden now,
// POP hides them again, FLUSH forgets every saved set.
#pragma once
#include <cstdint>

#include "core/lists.h"

struct EditRecord;
struct LineRecord;

// One run of consecutive hidden data lines saved by a PUSH, on the edit's stack (newest first).
// The run holds its lines themselves; a line that leaves the file is struck out of every run at
// once (XstackLineForget), so a POP never takes a later line at a reused address for it.
struct XstackRun {
    DListNode link;
    uint32_t generation;  // all runs of one PUSH share it
    int32_t count;        // lines in the run
    LineRecord** lines;   // count entries, file order; null where the line has left the file
};

// XSTACK PUSH | POP | FLUSH.
void EditXstackCmd(EditRecord* e, const char* tail);
// Strikes a line that leaves the edit out of the saved runs (the edit forgets the line).
void XstackLineForget(EditRecord* e, LineRecord* line);
// Frees every saved run of the edit.
void XstackFlush(EditRecord* e);
