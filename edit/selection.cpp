// The text selection's fields and per-line marks: bounds in text order, marking, clearing.
#include "edit/lineprim.h"
#include "edit/selection.h"

#include <cassert>

#include "edit/colorize.h"
#include "edit/editrec.h"
#include "edit/line.h"

// -1 when a comes before b in the file, 1 when after, 0 for the same line.
static int LineOrder(EditRecord* e, LineRecord* a, LineRecord* b) {
    if (a == b) return 0;
    // Top of File before everything, Bottom of File after everything.
    if (a->type == LINE_TOP || b->type == LINE_BOTTOM) return -1;
    if (a->type == LINE_BOTTOM || b->type == LINE_TOP) return 1;
    if (LineNumberOf(e, a) != LineNumberOf(e, b)) return a->lineNumber < b->lineNumber ? -1 : 1;
    // Equal numbers (new lines not yet numbered, special lines): the list decides.
    for (LineRecord* l = a->next; l; l = l->next)
        if (l == b) return -1;
    (void)e;
    return 1;
}

void SelectionBounds(EditRecord* e, LineRecord** first, LineRecord** last, int* firstCol, int* lastCol) {
    *first = *last = nullptr;
    *firstCol = *lastCol = 0;
    LineRecord* a = e->selAnchorLine;
    LineRecord* z = e->selEndLine;
    if (!a || !z) return;
    const int order = LineOrder(e, a, z);
    if (order <= 0) {
        *first = a, *last = z;
        *firstCol = e->selAnchorCol, *lastCol = e->selEndCol;
    } else {
        *first = z, *last = a;
        *firstCol = e->selEndCol, *lastCol = e->selAnchorCol;
    }
    if (e->selMode == SEL_RECTANGLE || order == 0) {
        const int lo = e->selAnchorCol < e->selEndCol ? e->selAnchorCol : e->selEndCol;
        const int hi = e->selAnchorCol < e->selEndCol ? e->selEndCol : e->selAnchorCol;
        *firstCol = lo, *lastCol = hi;
    }
    if (e->selEndExclusive && e->selMode == SEL_WHOLELINE) {
        // The later line is not selected; neither are the Top and Bottom of File lines.
        LineRecord* from = *first;
        LineRecord* to = *last == *first ? nullptr : (*last)->prev;
        if (from && from->type == LINE_TOP && from != to) from = from->next;
        if (to && to->type == LINE_BOTTOM && to != from) to = to->prev;
        if (!to || !from || LineOrder(e, from, to) > 0) from = to = nullptr;
        *first = from, *last = to;
        if (!from) *firstCol = *lastCol = 0;
    }
}

static void MarksErase(EditRecord* e, int* any) {
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next)
        if (l->SelFrom() != 0 || l->SelTo() != 0) {
            LineSelSet(l, 0, 0);
            *any = 1;
        }
}

// A line refused the room keeps its text: the columns past it are marked as they stand.
static void PadTo(EditRecord* e, LineRecord* l, int length) {
    if (l->type != LINE_DATA || l->textLength >= length) return;
    if (LinePad(e, l, length) == 0) LineColorize(e, l);
}

void SelectionSet(EditRecord* e) {
    int any = 0;
    MarksErase(e, &any);
    LineRecord *first, *last;
    int c1, c2;
    SelectionBounds(e, &first, &last, &c1, &c2);
    if (first && first->type == LINE_TOP && first != last) first = first->next;
    if (last && last->type == LINE_BOTTOM && last != first) last = last->prev;
    if (!first || !last) return;
    // A line's range is its start, then its end: one before its start (or no start) marks nothing.
    auto mark = [](LineRecord* l, int from, int to) {
        LineSelSet(l, from > 0 ? from : 0, from > 0 ? from : 0);
        LineSelEndSet(l, to);
    };
    for (LineRecord* l = first; l; l = l->next) {
        switch (e->selMode) {
        case SEL_RECTANGLE:
            if (c1 != c2) {
                PadTo(e, l, c2 - 1);
                mark(l, c1, c2 - 1);
            }
            break;
        case SEL_STREAM:
            if (first == last && c1 == c2) break;
        {
            const int from = l == first ? c1 : 1;
            if (l != last) {
                mark(l, from, SEL_TO_END);
            } else {
                PadTo(e, l, c2 - 1);
                mark(l, from, c2 - 1);
            }
        }
            break;
        case SEL_WHOLELINE:
            LineSelSet(l, 1, SEL_TO_END);
            break;
        default: break;
        }
        if (l == last) break;
    }
}

void SelectionClear(EditRecord* e) {
    int any = 0;
    MarksErase(e, &any);
    e->selAnchorLine = e->selEndLine = nullptr;
    e->selMode = SEL_NONE;
    e->selAnchorCol = e->selEndCol = 0;
    e->selectionActive = 0;
    e->selEndExclusive = 0;
    e->slots[SLOT_ZZ].first = e->slots[SLOT_ZZ].last = nullptr;
    if (any) e->repaintAll = 1;
}

void SelectionStore(EditRecord* e, int mode, LineRecord* anchor, int anchorCol, LineRecord* end, int endCol) {
    assert(anchor && end && mode >= SEL_RECTANGLE && mode <= SEL_WHOLELINE);
    e->selAnchorLine = anchor;
    e->selEndLine = end;
    e->selMode = mode;
    e->selAnchorCol = anchorCol;
    e->selEndCol = endCol;
    e->selEndExclusive = 0;
    e->selectionActive = 1;
    SelectionSet(e);
}

int SelectionExists(EditRecord* e) { return e->selAnchorLine && e->selEndLine && e->selMode != SEL_NONE; }

void SelectionClearForLineCommand(EditRecord* e, const char* command) {
    if (e && command[0] == ':') SelectionClear(e);
}
