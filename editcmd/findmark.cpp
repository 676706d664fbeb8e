// Screen state that follows a search: the FIND colouring of hits and the marker lines that stand
// for runs of excluded lines.
#include <cstring>

#include "core/memory.h"
#include "core/services.h"
#include "core/session.h"
#include "edit/colorize.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "edit/profile.h"
#include "editcmd/find.h"
#include "editcmd/findparms.h"
#include "editcmd/lineprim.h"

namespace {

const int SELECTOR_BROWSE = 0;
const int SELECTOR_EDIT = 1;
const int SELECTOR_FIND = 4;
const int KEPT_MARKERS_MAX = 64;

void Paint(uint8_t* fg, uint8_t* bg, int capacity, int column, int length, int fgColour, int bgColour) {
    int from = column - 1 < 0 ? 0 : column - 1;
    int to = column - 1 + length;
    if (to > capacity) to = capacity;
    for (int i = from; i < to; ++i) {
        fg[i] = static_cast<uint8_t>(fgColour);
        bg[i] = static_cast<uint8_t>(bgColour);
    }
}

int IsMarker(LineRecord* l) { return l->type == LINE_EXCLUDED; }

// A line that belongs to a run of excluded lines (markers are never part of a run).
int IsExcludedLine(LineRecord* l) { return !l->visible && !IsMarker(l); }

// A marker whose prefix field holds a pending block command stays through a rebuild.
int MarkerKeeps(LineRecord* l) {
    char word[9];
    int n = 0;
    const char* p = l->lineCmd;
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

int MarkerWidth(EditRecord* e) {
    int maxRec = EditMaxRecLen(e) - (e->profile ? e->profile->Offset : 0);
    int screen = e->session->textColumns - e->prefixWidth;
    int w = maxRec < screen ? maxRec : screen;
    return w < 1 ? 1 : w;
}

}  // namespace

void FindTermsHighlight(DList* terms, uint8_t* foreground, uint8_t* background, int capacity, int fgColour,
                        int bgColour, int any) {
    if (!any) {
        for (DListNode* n = terms->head; n; n = n->next)
            if (!reinterpret_cast<FindTerm*>(n)->hit) return;
    }
    for (DListNode* n = terms->head; n; n = n->next) {
        FindTerm* t = reinterpret_cast<FindTerm*>(n);
        if (t->hit) Paint(foreground, background, capacity, t->hitCol, t->length, fgColour, bgColour);
    }
}

void FindHitsHighlight(EditRecord* e, LineRecord* line, int column, int length) {
    SessionContext* s = e->session;
    int capacity = line->textCapacity;
    if (!line->colour1 || !line->colour2) {
        if (capacity <= 0) {
            line->findHit = 1;
            e->findHitsPainted = 1;
            return;
        }
        int fg = 0, bg = 0;
        ColorSelectorPair(s, &fg, &bg, e->mode == 'B' ? SELECTOR_BROWSE : SELECTOR_EDIT);
        LineColorBufsFree(e, line);
        line->colour1 = static_cast<uint8_t*>(MemAllocBytes(static_cast<uint32_t>(capacity)));
        line->colour2 = static_cast<uint8_t*>(MemAllocBytes(static_cast<uint32_t>(capacity)));
        memset(line->colour1, fg, static_cast<size_t>(capacity));
        memset(line->colour2, bg, static_cast<size_t>(capacity));
    }
    int fg = 0, bg = 0;
    ColorSelectorPair(s, &fg, &bg, SELECTOR_FIND);
    FindParms* fp = e->findParms;
    if (fp && fp->Expression) {
        FindTermsHighlight(&fp->AllTerms, line->colour1, line->colour2, capacity, fg, bg, 0);
        FindTermsHighlight(&fp->AnyTerms, line->colour1, line->colour2, capacity, fg, bg, 1);
    } else {
        Paint(line->colour1, line->colour2, capacity, column, length, fg, bg);
    }
    line->findHit = 1;
    e->findHitsPainted = 1;
}

void FindHighlightsReset(EditRecord* e) {
    if (e->session->noDsnUpdate || e->keepFindHighlights) return;
    for (LineRecord* l = e->findHitsPainted ? LineFirst(&e->lines) : nullptr; l; l = l->next) {
        if (l->type != LINE_DATA || !l->findHit) continue;
        l->findHit = 0;
        LineColorBufsFree(e, l);
        LineColorize(e, l);
    }
    e->findHitsPainted = 0;
    EditFrameBuild(e);
    e->cursorMoved = 1;
    e->repaintAll = 1;
}

void ExcludedMarkersRebuild(EditRecord* e) {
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
    int width = MarkerWidth(e);
    int kept = 0;
    for (LineRecord* l = LineFirst(&e->lines); l;) {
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
