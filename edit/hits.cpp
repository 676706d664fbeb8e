// The FIND highlights of an edit: an open-addressed table keyed by the line's address (linear
// probing, at most half full, entries taken out by shifting back the ones behind it), each entry
// naming a line's runs in one array of runs. A line's runs stand side by side; a line that gets a
// run while others were added after its own moves them to the end first (the old place is left
// unused until the table is cleared).
#include "edit/hits.h"

#include <cassert>
#include <cstring>

#include "core/memory.h"
#include "edit/editrec.h"
#include "edit/line.h"

struct HitSlot {
    const LineRecord* line;  // null: free
    uint32_t first;          // the line's first run in the run array
    uint32_t count;
};

struct HitTable {
    HitSlot* slots;
    size_t mask;  // slots less one
    size_t used;
    HitRange* runs;
    size_t runsUsed;
    size_t runsCapacity;
};

namespace {

const size_t FIRST_SLOTS = 1024;
const size_t FIRST_RUNS = 1024;

size_t Home(const LineRecord* line, size_t mask) {
    uint64_t h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(line) >> 3) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h >> 32) & mask;
}

// The slot that holds the line, or the free one where it would go.
size_t Probe(const HitTable* t, const LineRecord* line) {
    size_t i = Home(line, t->mask);
    while (t->slots[i].line && t->slots[i].line != line) i = (i + 1) & t->mask;
    return i;
}

void SlotsResize(HitTable* t, size_t slots) {
    HitSlot* old = t->slots;
    const size_t oldSlots = old ? t->mask + 1 : 0;
    t->slots = static_cast<HitSlot*>(MemAllocLarge(slots * sizeof(HitSlot)));
    t->mask = slots - 1;
    for (size_t i = 0; i < oldSlots; ++i)
        if (old[i].line) t->slots[Probe(t, old[i].line)] = old[i];
    if (old) MemFreeLarge(old, oldSlots * sizeof(HitSlot));
}

// Room for one more run at the end of the array; it grows by half again.
void RunsReserve(HitTable* t) {
    if (t->runsUsed < t->runsCapacity) return;
    const size_t capacity = t->runsCapacity ? t->runsCapacity + t->runsCapacity / 2 : FIRST_RUNS;
    HitRange* runs = static_cast<HitRange*>(MemAllocLarge(capacity * sizeof(HitRange)));
    if (t->runsUsed) memcpy(runs, t->runs, t->runsUsed * sizeof(HitRange));
    if (t->runs) MemFreeLarge(t->runs, t->runsCapacity * sizeof(HitRange));
    t->runs = runs;
    t->runsCapacity = capacity;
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
    for (size_t j = (i + 1) & t->mask; t->slots[j].line; j = (j + 1) & t->mask) {
        const size_t home = Home(t->slots[j].line, t->mask);
        const bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
        if (stays) continue;
        t->slots[i] = t->slots[j];
        t->slots[j] = {};
        i = j;
    }
}

void TableFree(HitTable* t) {
    MemFreeLarge(t->slots, (t->mask + 1) * sizeof(HitSlot));
    if (t->runs) MemFreeLarge(t->runs, t->runsCapacity * sizeof(HitRange));
    MemFree(t);
}

}  // namespace

void LineHitAdd(EditRecord* e, LineRecord* line, int column, int length) {
    HitTable* t = TableOf(e);
    if (!line->findHit && (t->used + 1) * 2 > t->mask + 1) SlotsResize(t, (t->mask + 1) * 2);
    HitSlot* slot = &t->slots[Probe(t, line)];
    assert(!!slot->line == !!line->findHit);
    if (!slot->line) {
        *slot = {line, static_cast<uint32_t>(t->runsUsed), 0};
        ++t->used;
    } else if (slot->first + slot->count != t->runsUsed) {
        // Runs of other lines follow the line's own: they move to the end, where the new one joins.
        for (uint32_t i = 0; i < slot->count; ++i) {
            RunsReserve(t);
            t->runs[t->runsUsed++] = t->runs[slot->first + i];
        }
        slot->first = static_cast<uint32_t>(t->runsUsed - slot->count);
    }
    RunsReserve(t);
    t->runs[t->runsUsed++] = {column, length};
    ++slot->count;
    line->findHit = 1;
}

const HitRange* LineHits(const EditRecord* e, const LineRecord* line, int* count) {
    const HitSlot* slot = SlotOf(e, line);
    *count = slot ? static_cast<int>(slot->count) : 0;
    return slot ? e->hits->runs + slot->first : nullptr;
}

int LineHitAt(const EditRecord* e, const LineRecord* line, int column) {
    int count = 0;
    const HitRange* runs = LineHits(e, line, &count);
    for (int i = 0; i < count; ++i)
        if (column >= runs[i].column && column < runs[i].column + runs[i].length) return 1;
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
    int count = 0;
    LineHits(e, line, &count);
    for (int i = 0; i < count; ++i) {
        // The runs may move as the array grows: each is read before the next is added.
        int n = 0;
        const HitRange run = LineHits(e, line, &n)[i];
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
        for (size_t i = 0; i <= t->mask; ++i)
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
        HitTable* kept = MemNew<HitTable>();
        SlotsResize(kept, FIRST_SLOTS);
        e->hits = kept;
        for (size_t i = 0; i <= t->mask; ++i) {
            LineRecord* line = const_cast<LineRecord*>(t->slots[i].line);
            if (!line || !line->findHit) continue;
            line->findHit = 0;
            for (uint32_t r = 0; r < t->slots[i].count; ++r) {
                const HitRange run = t->runs[t->slots[i].first + r];
                LineHitAdd(e, line, run.column, run.length);
            }
        }
    } else {
        e->hits = nullptr;
    }
    TableFree(t);
}

int64_t EditHitLines(const EditRecord* e) { return e->hits ? static_cast<int64_t>(e->hits->used) : 0; }
