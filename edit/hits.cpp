// The FIND highlights of an edit: an open-addressed table keyed by the line's address (linear
// probing, at most seven eighths full, growing by half again, entries taken out by shifting back the
// ones behind them). A line with one run keeps it in its entry; a line with more names its runs in
// one array of runs, where they stand side by side: a line that gets a run while others were added
// after its own moves them to the end first (the old place is left unused until the table goes).
// The array holds the runs' columns; their lengths only once they differ (a FIND or CHANGE marks
// runs of one length).
#include "edit/hits.h"

#include <cassert>
#include <cstring>

#include "core/memory.h"
#include "edit/editrec.h"
#include "edit/line.h"

struct HitSlot {
    const LineRecord* line;  // null: free
    // The line's one run; with more, column is the first of them in the run array and length the
    // count of them, negated.
    HitRange run;
};

struct HitTable {
    HitSlot* slots;
    size_t size;  // slots
    size_t used;
    int32_t* columns;  // the run array's columns
    int32_t* lengths;  // and lengths; null while every run has runLength
    int32_t runLength;
    size_t runsUsed;
    size_t runsCapacity;
};

namespace {

const size_t FIRST_SLOTS = 1024;
const size_t FIRST_RUNS = 1024;

size_t Home(const LineRecord* line, size_t size) {
    const uint64_t h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(line) >> 3) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(((h >> 32) * static_cast<uint64_t>(size)) >> 32);
}

size_t Next(const HitTable* t, size_t i) { return i + 1 == t->size ? 0 : i + 1; }

// The slot that holds the line, or the free one where it would go.
size_t Probe(const HitTable* t, const LineRecord* line) {
    size_t i = Home(line, t->size);
    while (t->slots[i].line && t->slots[i].line != line) i = Next(t, i);
    return i;
}

void SlotsResize(HitTable* t, size_t slots) {
    assert(static_cast<uint64_t>(slots) < (uint64_t{1} << 32));
    HitSlot* old = t->slots;
    const size_t oldSlots = old ? t->size : 0;
    t->slots = static_cast<HitSlot*>(MemAllocLarge(slots * sizeof(HitSlot)));
    t->size = slots;
    for (size_t i = 0; i < oldSlots; ++i)
        if (old[i].line) t->slots[Probe(t, old[i].line)] = old[i];
    if (old) MemFreeLarge(old, oldSlots * sizeof(HitSlot));
}

int32_t* ArrayGrown(int32_t* old, size_t used, size_t oldCapacity, size_t capacity) {
    int32_t* grown = static_cast<int32_t*>(MemAllocLarge(capacity * sizeof(int32_t)));
    if (used) memcpy(grown, old, used * sizeof(int32_t));
    if (old) MemFreeLarge(old, oldCapacity * sizeof(int32_t));
    return grown;
}

// Room for one more run at the end of the array; it grows by half again.
void RunsReserve(HitTable* t) {
    if (t->runsUsed < t->runsCapacity) return;
    const size_t capacity = t->runsCapacity ? t->runsCapacity + t->runsCapacity / 2 : FIRST_RUNS;
    t->columns = ArrayGrown(t->columns, t->runsUsed, t->runsCapacity, capacity);
    if (t->lengths) t->lengths = ArrayGrown(t->lengths, t->runsUsed, t->runsCapacity, capacity);
    t->runsCapacity = capacity;
}

HitRange RunAt(const HitTable* t, size_t i) { return {t->columns[i], t->lengths ? t->lengths[i] : t->runLength}; }

void RunAppend(HitTable* t, HitRange run) {
    RunsReserve(t);
    if (t->runsUsed == 0 && !t->lengths) t->runLength = run.length;
    if (!t->lengths && run.length != t->runLength) {
        // The first run of another length: from now on each run keeps its own.
        t->lengths = static_cast<int32_t*>(MemAllocLarge(t->runsCapacity * sizeof(int32_t)));
        for (size_t i = 0; i < t->runsUsed; ++i) t->lengths[i] = t->runLength;
    }
    t->columns[t->runsUsed] = run.column;
    if (t->lengths) t->lengths[t->runsUsed] = run.length;
    ++t->runsUsed;
}

HitTable* TableOf(EditRecord* e) {
    if (!e->hits) {
        e->hits = MemNew<HitTable>();
        SlotsResize(e->hits, FIRST_SLOTS);
    }
    return e->hits;
}

const HitSlot* SlotOf(const EditRecord* e, const LineRecord* line) {
    if (!line->findHit || !e || !e->hits) return nullptr;
    const HitSlot* slot = &e->hits->slots[Probe(e->hits, line)];
    assert(slot->line == line);
    return slot->line ? slot : nullptr;
}

void SlotRemove(HitTable* t, size_t i) {
    t->slots[i] = {};
    --t->used;
    // The entries behind it that would no longer be found move up into the gap.
    for (size_t j = Next(t, i); t->slots[j].line; j = Next(t, j)) {
        const size_t home = Home(t->slots[j].line, t->size);
        const bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
        if (stays) continue;
        t->slots[i] = t->slots[j];
        t->slots[j] = {};
        i = j;
    }
}

void TableFree(HitTable* t) {
    MemFreeLarge(t->slots, t->size * sizeof(HitSlot));
    if (t->columns) MemFreeLarge(t->columns, t->runsCapacity * sizeof(int32_t));
    if (t->lengths) MemFreeLarge(t->lengths, t->runsCapacity * sizeof(int32_t));
    MemFree(t);
}

}  // namespace

void LineHitAdd(EditRecord* e, LineRecord* line, int column, int length) {
    assert(column >= 0 && length >= 0);
    HitTable* t = TableOf(e);
    if (!line->findHit && (t->used + 1) * 8 > t->size * 7) SlotsResize(t, t->size + t->size / 2);
    HitSlot* slot = &t->slots[Probe(t, line)];
    assert(!!slot->line == !!line->findHit);
    const HitRange run = {column, length};
    if (!slot->line) {
        *slot = {line, run};
        ++t->used;
    } else if (slot->run.length >= 0) {
        // A second run: both go to the run array.
        const HitRange first = slot->run;
        slot->run = {static_cast<int32_t>(t->runsUsed), -2};
        RunAppend(t, first);
        RunAppend(t, run);
    } else {
        const int32_t count = -slot->run.length;
        if (static_cast<size_t>(slot->run.column + count) != t->runsUsed) {
            // Runs of other lines follow the line's own: they move to the end, where the new one joins.
            const int32_t from = slot->run.column;
            slot->run.column = static_cast<int32_t>(t->runsUsed);
            for (int32_t i = 0; i < count; ++i) RunAppend(t, RunAt(t, static_cast<size_t>(from + i)));
        }
        RunAppend(t, run);
        slot->run.length = -(count + 1);
    }
    line->findHit = 1;
}

int LineHitCount(const EditRecord* e, const LineRecord* line) {
    const HitSlot* slot = SlotOf(e, line);
    return !slot ? 0 : slot->run.length >= 0 ? 1 : -slot->run.length;
}

HitRange LineHitRun(const EditRecord* e, const LineRecord* line, int i) {
    const HitSlot* slot = SlotOf(e, line);
    assert(slot && i >= 0 && i < LineHitCount(e, line));
    if (!slot) return {0, 0};
    return slot->run.length >= 0 ? slot->run : RunAt(e->hits, static_cast<size_t>(slot->run.column + i));
}

int LineHitAt(const EditRecord* e, const LineRecord* line, int column) {
    const HitSlot* slot = SlotOf(e, line);
    if (!slot) return 0;
    const int count = slot->run.length >= 0 ? 1 : -slot->run.length;
    for (int i = 0; i < count; ++i) {
        const HitRange run = count == 1 ? slot->run : RunAt(e->hits, static_cast<size_t>(slot->run.column + i));
        if (column >= run.column && column < run.column + run.length) return 1;
    }
    return 0;
}

void LineHitsDrop(EditRecord* e, LineRecord* line) {
    if (!line->findHit) return;
    line->findHit = 0;
    if (!e || !e->hits) return;
    const size_t i = Probe(e->hits, line);
    assert(e->hits->slots[i].line == line);
    if (e->hits->slots[i].line) SlotRemove(e->hits, i);
}

void LineHitsCopy(EditRecord* e, const LineRecord* line, LineRecord* copy) {
    const int count = LineHitCount(e, line);
    for (int i = 0; i < count; ++i) {
        const HitRange run = LineHitRun(e, line, i);
        LineHitAdd(e, copy, run.column, run.length);
    }
}

void EditHitsClear(EditRecord* e) {
    HitTable* t = e->hits;
    if (!t) return;
    // Many highlighted lines are cleared in the order of the file, which reads the lines one after
    // the other; a few, through the table.
    size_t cleared = 0;
    if (t->used * 8 > e->lines.count) {
        for (LineRecord* l = LineFirst(&e->lines); l; l = l->next) {
            cleared += l->findHit;
            l->findHit = 0;
        }
    }
    // Flagged lines outside the file's list (or all of them, when few) are cleared through the table.
    if (cleared != t->used) {
        for (size_t i = 0; i < t->size; ++i)
            if (t->slots[i].line) const_cast<LineRecord*>(t->slots[i].line)->findHit = 0;
    }
    TableFree(t);
    e->hits = nullptr;
}

void EditHitsSweep(EditRecord* e, size_t cleared) {
    HitTable* t = e->hits;
    if (!t || !cleared) return;
    if (cleared < t->used) {
        // Some lines keep theirs: the table is made again from the lines still flagged.
        e->hits = nullptr;
        for (size_t i = 0; i < t->size; ++i) {
            LineRecord* line = const_cast<LineRecord*>(t->slots[i].line);
            if (!line || !line->findHit) continue;
            line->findHit = 0;
            const HitRange& one = t->slots[i].run;
            if (one.length >= 0) {
                LineHitAdd(e, line, one.column, one.length);
                continue;
            }
            for (int32_t r = 0; r < -one.length; ++r) {
                const HitRange run = RunAt(t, static_cast<size_t>(one.column + r));
                LineHitAdd(e, line, run.column, run.length);
            }
        }
    } else {
        e->hits = nullptr;
    }
    TableFree(t);
}

int64_t EditHitLines(const EditRecord* e) { return e->hits ? static_cast<int64_t>(e->hits->used) : 0; }
