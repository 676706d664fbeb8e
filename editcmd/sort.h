// SORT: orders the data lines of a file, or of a label range, by column fields, each ascending or
// descending, optionally ignoring case and leaving excluded lines where they are. Lines keep their
// places (labels, annotations, special lines stay); only their texts are rearranged.
#pragma once
#include <cstdint>

#include "core/msg.h"

struct EditRecord;

// One sort field, in the order given.
struct SortField {
    int32_t start;      // first column
    int32_t end;        // last column
    int32_t filter;     // 1 every data line takes part, 3 only shown lines
    int32_t ascending;  // 1 ascending, 0 descending
};

// SORT [IGNORECASE] [A|D] [start [end]] ... [NX] [.label [.label]].
void EditSortCmd(EditRecord* e, const char* parms);
// SAVE of the edit before it is sorted, when the user asked for a saved copy first: 1 when the sort
// may go on (the file holds the edit's text), 0 when it must not: the save failed and said why, or
// the edit was ended to write its encrypted file (the record is gone).
int SortSaveFirst(EditRecord* e);

// The refusals of a sort field, in the order they are checked; an edition may word them its own way
// (EditionRecord::sortFieldRefusals).
enum {
    SORTFIELD_NO_TEXT,      // the start column lies past the longest line
    SORTFIELD_END_BEFORE,   // the end column is left of the start column
    SORTFIELD_LEFT_BOUND,   // the start column is left of the left bound
    SORTFIELD_RIGHT_START,  // the start column is right of the right bound
    SORTFIELD_RIGHT_END,    // the end column is right of the right bound
    SORTFIELD_REFUSALS
};
extern const MsgForm kSortFieldRefusals[SORTFIELD_REFUSALS];
// Checks one field against the longest line (an end column past it is cut to it) and the bounds:
// SORTFIELD_REFUSALS when it is accepted (*end then holds its end column), else the refusal.
int SortFieldCheck(int start, int* end, int longest, int left, int right);

// One line's entry in the ordering: its first twelve key bytes (as two numbers that compare like
// the bytes) and its place among the lines that take part.
struct SortItem {
    uint64_t high;   // key bytes 1-8
    uint32_t low;    // key bytes 9-12
    uint32_t index;
};
static_assert(sizeof(SortItem) == 16, "a sort item is paid once per line sorted");

// Compares the keys of the lines at two places beyond their first twelve bytes: <0, 0, >0.
typedef int (*SortTieCompare)(void* context, uint32_t a, uint32_t b);
// Asked now and then while the order is worked out: non-zero stops it.
typedef int (*SortPoll)(void* context);

// Orders the items by key, equal keys by their places: the order a stable sort gives. The work is
// O(n log n) on any input (sorted, reversed and equal keys included): radix passes, of which a run
// already in order takes one, and comparisons for short runs and for equal heads of longer keys.
// tie may be null (keys of at most twelve bytes). Many items are ordered on worker threads: poll
// is asked on the calling thread only, tie on any of them. It takes room for at most count
// more items while it works (many items: room for the groups the threads order at a time). Returns
// the work done (comparisons and items looked at), or -1 when poll stopped it (the items are then
// in no particular order).
int64_t SortItemsOrder(SortItem* items, int32_t count, SortTieCompare tie, SortPoll poll, void* context);
