// The marker lines that stand for runs of excluded lines.
#include "edit/excluded.h"

#include <cstring>

#include "core/session.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "edit/lineprim.h"
#include "edit/profile.h"

namespace {

const int KEPT_MARKERS_MAX = 64;

int IsMarker(LineRecord* l) { return l->type == LINE_EXCLUDED; }

// A line that belongs to a run of excluded lines (markers are never part of a run).
int IsExcludedLine(LineRecord* l) { return !l->visible && !IsMarker(l); }

// A marker whose prefix field holds a pending block command stays through a rebuild.
int MarkerKeeps(LineRecord* l) {
    char word[9];
    int n = 0;
    const char* p = l->LineCmd();
    while (*p == ' ') ++p;
    while (p[n] && p[n] != ' ' && n < 8) {
        word[n] = AsciiUpper(p[n]);
        ++n;
    }
    word[n] = 0;
    static const char* const kKept[] = {"A", "B", "C", "CC", "D", "DD", "M", "MM"};
    for (const char* k : kKept)
        if (strcmp(word, k) == 0) return 1;
    return 0;
}

}  // namespace

int ExcludedMarkerWidth(EditRecord* e) {
    int maxRec = EditMaxRecLen(e) - (e->profile ? e->profile->Offset : 0);
    int screen = e->session->textColumns - e->prefixWidth;
    int w = maxRec < screen ? maxRec : screen;
    return w < 1 ? 1 : w;
}

int ExcludedMarkerShown(EditRecord* e, const LineRecord* marker, uint8_t* out) {
    if (marker->textLength > 0) {
        const int n = marker->textLength < LINE_EXCLUDE_MAX_WIDTH ? marker->textLength : LINE_EXCLUDE_MAX_WIDTH;
        memcpy(out, marker->Text(), static_cast<size_t>(n));
        return n;
    }
    const int width = LineExcludeMarkerWidth(marker);
    return LineExcludeMarkerFormat(width > 0 ? width : ExcludedMarkerWidth(e), marker->ExcludedCount(), out);
}

// The pass over the lines from `from` (the list's first when null) up to `to` (a shown line that is
// no marker; the end when null).
static void MarkersRebuild(EditRecord* e, LineRecord* from, LineRecord* to) {
    int modified = e->modified;

    // The top line of the screen may be a marker that goes: choose what stands there afterwards.
    LineRecord* top = e->frame[0];
    LineRecord* runLine = nullptr;  // the new top is the marker heading this line's run
    if (top && IsMarker(top)) {
        LineRecord* after = top->next;
        while (after && IsMarker(after) && !LineIsShown(e, after)) after = after->next;
        LineRecord* before = top->prev;
        while (before && IsMarker(before) && !LineIsShown(e, before)) before = before->prev;
        if (after && IsExcludedLine(after)) {
            runLine = after;
        } else if (before && IsExcludedLine(before)) {
            runLine = before;
        } else {
            top = nullptr;
            for (LineRecord* p = e->frame[0]->prev; p; p = p->prev)
                if (!IsMarker(p) && LineIsShown(e, p)) {
                    top = p;
                    break;
                }
            if (!top) top = LineFirst(&e->lines);
        }
    }

    // One pass: old markers go unless they hold a pending block command; a kept marker counts the
    // run that follows it; every other run of excluded lines gets a new marker before it.
    int width = ExcludedMarkerWidth(e);
    int kept = 0;
    for (LineRecord* l = from ? from : LineFirst(&e->lines); l && l != to;) {
        LineRecord* marker = nullptr;
        if (IsMarker(l)) {
            if (kept >= KEPT_MARKERS_MAX || !MarkerKeeps(l)) {
                LineRecord* next = l->next;
                LineDelete(e, l, 1, 1);
                l = next;
                continue;
            }
            ++kept;
            marker = l;
            l = l->next;
        } else if (IsExcludedLine(l)) {
            marker = LineNew(e, "", 0);
            marker->type = LINE_EXCLUDED;
            marker->visible = 1;
            LineInsertBefore(e, l, marker);
        } else {
            l = l->next;
            continue;
        }
        // The run after the marker; old markers inside it go.
        int count = 0;
        while (l && (IsExcludedLine(l) || (IsMarker(l) && !MarkerKeeps(l)))) {
            LineRecord* next = l->next;
            if (IsMarker(l))
                LineDelete(e, l, 1, 1);
            else if (l->type == LINE_DATA)
                ++count;
            l = next;
        }
        LineExcludeMarkerText(e, marker, width, count);
    }

    if (runLine) {
        LineRecord* m = runLine;
        while (m && !IsMarker(m)) m = m->prev;
        top = m ? m : runLine;
    }
    if (top) e->frame[0] = top;
    EditFrameBuild(e);
    e->cursorMoved = 1;
    e->repaintAll = 1;
    e->modified = modified;
}

void ExcludedMarkersRebuild(EditRecord* e) { MarkersRebuild(e, nullptr, nullptr); }

void ExcludedMarkersRebuildAround(EditRecord* e, LineRecord* first, LineRecord* last) {
    // Out to the shown lines around the runs first and last belong to.
    auto inRun = [](LineRecord* l) { return IsMarker(l) || IsExcludedLine(l); };
    LineRecord* from = first;
    while (from && inRun(from)) from = from->prev;
    LineRecord* to = last;
    while (to && inRun(to)) to = to->next;
    MarkersRebuild(e, from, to);
}
