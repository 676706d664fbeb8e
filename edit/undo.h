// Undo journal of an edit: before-images of changed lines, deleted and inserted lines, newest
// first, grouped by the edit's undo sequence.
#pragma once
#include <cstdint>

struct EditRecord;
struct LineRecord;
struct SessionContext;

enum { UNDO_CHANGED = 1, UNDO_DELETED = 2, UNDO_INSERTED = 3 };

// The edit record holds the journal from undoHead (newest) to undoTail. Entries are packed one
// after the other into large blocks (UndoChunk), never one allocation each; a changed line's
// before-image is its old bytes alone, kept right behind its entry.
struct UndoEntry {
    UndoEntry* next;     // the next older entry
    LineRecord* line;    // changed line (in the list) / deleted line (owned) / inserted or made-data line
    union {
        LineRecord* saved;  // changed and copied: a copy (owned) of a line too long to keep behind the
                            // entry / deleted: the line that followed, or null / inserted: null
        struct {
            int32_t length;  // changed and not copied: bytes of the before-image behind the entry
            int32_t from;    // the line's bytes before this offset were left as they were: the
                             // image holds what followed them
        } image;
    };
    int32_t sequence;             // the edit's undo sequence when the entry was made
    uint32_t dataColumn : 24;     // changed: the cursor's data column when the line was journalled
    uint32_t kind : 2;            // UNDO_*
    uint32_t fresh : 1;           // made by a command under way (UndoCommandBegin)
    uint32_t copied : 1;          // changed: the before-image is the copy in saved
};
static_assert(sizeof(void*) != 8 || sizeof(UndoEntry) == 32, "an undo entry grew: it is paid once per changed line");
const int32_t UNDO_DATA_COLUMN_MAX = 0xFFFFFF;  // a data column past it is kept as this

// The before-image of a changed line: the bytes behind its entry (from the entry's image offset
// on), or its copy's text (from the start).
const uint8_t* UndoEntryImage(const UndoEntry* e, int32_t* length);

// Whether changes are journalled now: UNDO is on, or a command under way journals so that it can
// be taken back. Every caller journals when this says so.
int UndoJournalling(EditRecord* edit);

// A command's hold on its edit. Between begin and end the allocator watches the command line
// (MemWatchBegin) and the edit journals its changes even with UNDO off. When the command reached
// the limit, end takes back everything it changed and names it in a message ("<verb> stopped:
// ..."); when a line's text was refused room in it (TextBufAlloc, which said so), end takes it back
// as well; with UNDO off the journal of a command that ran to its end is dropped. Holds nest; the
// outermost end decides. End returns 1 when the command was taken back.
void UndoCommandBegin(EditRecord* edit);
int UndoCommandEnd(EditRecord* edit, const char* verb);

// Callers journal only while ZEDIT.UNDO is "TRUE"; these functions do not test it.
// Journals a copy of the line before it changes.
void UndoLogChange(EditRecord* edit, LineRecord* line);
// The same for a change that leaves the line's first `from` bytes as they are: the before-image
// keeps what follows them only.
void UndoLogChangeFrom(EditRecord* edit, LineRecord* line, int from);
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
