// SORT: orders the data lines of a file, or of a label range, by column fields, each ascending or
// descending, optionally ignoring case and leaving excluded lines where they are. Lines keep their
// places (labels, annotations, special lines stay); only their texts are rearranged.
#pragma once
#include <cstdint>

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
// tie may be null (keys of at most twelve bytes). Returns the work done (comparisons and items
// looked at), or -1 when poll stopped it (the items are then in no particular order).
int64_t SortItemsOrder(SortItem* items, int32_t count, SortTieCompare tie, SortPoll poll, void* context);
