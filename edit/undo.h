// Undo journal of an edit: before-images of changed lines, deleted and inserted lines, newest
// first, grouped by the edit's undo sequence.
#pragma once
#include <cstdint>

struct EditRecord;
struct LineRecord;
struct SessionContext;

enum { UNDO_CHANGED = 1, UNDO_DELETED = 2, UNDO_INSERTED = 3 };

// Allocated with MemAlloc; the edit record holds the journal from undoHead (newest) to undoTail.
struct UndoEntry {
    UndoEntry* next;     // the next older entry
    LineRecord* line;    // changed line (in the list) / deleted line (owned) / inserted or made-data line
    LineRecord* saved;   // changed: copy before the change (owned) / deleted: the line that followed / null
    int32_t kind;        // UNDO_*
    int32_t sequence;    // the edit's undo sequence when the entry was made
    int32_t dataColumn;  // changed: the cursor's data column when the line was journalled
};

// Callers journal only while ZEDIT.UNDO is "TRUE"; these functions do not test it.
// Journals a copy of the line before it changes.
void UndoLogChange(EditRecord* edit, LineRecord* line);
// Journals a data line about to be unlinked; the journal then owns the record.
void UndoLogDelete(EditRecord* edit, LineRecord* line, LineRecord* following);
// Journals a line inserted, or turned from a COLS or NOTE line into a data line.
void UndoLogInsert(EditRecord* edit, LineRecord* line);
// Takes back the newest group of entries.
void UndoApply(EditRecord* edit);
// Discards the edit's journal.
void UndoJournalFree(EditRecord* edit);
// A line leaves the edit for good without being journalled (UNDO was off, or it is no data line):
// the journal drops what it kept of the line, and a deleted line that was to come back before it
// comes back before successor instead.
void UndoLineForget(EditRecord* edit, LineRecord* line, LineRecord* successor);
// UNDO [n | ALL | CLEAR | ON | OFF | TOGGLE] on the current task's edit.
void UndoCmd(SessionContext* s, const char* parms);
