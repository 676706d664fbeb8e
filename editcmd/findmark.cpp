// Screen state that follows a search: the FIND colouring of hits.
#include <cstring>

#include "core/colorsel.h"
#include "core/memory.h"
#include "core/session.h"
#include "edit/colorize.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "editcmd/find.h"
#include "editcmd/findparms.h"

namespace {

const int SELECTOR_BROWSE = 0;
const int SELECTOR_EDIT = 1;
const int SELECTOR_FIND = 4;

void Paint(uint8_t* fg, uint8_t* bg, int capacity, int column, int length, int fgColour, int bgColour) {
    int from = column - 1 < 0 ? 0 : column - 1;
    int to = column - 1 + length;
    if (to > capacity) to = capacity;
    for (int i = from; i < to; ++i) {
        fg[i] = static_cast<uint8_t>(fgColour);
        bg[i] = static_cast<uint8_t>(bgColour);
    }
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
    int capacity = line->TextCapacity();
    if (!LineExtrasOf(line)->colour1 || !LineExtrasOf(line)->colour2) {
        if (capacity <= 0) {
            line->findHit = 1;
            e->findHitsPainted = 1;
            return;
        }
        int fg = 0, bg = 0;
        ColorSelectorPair(s, &fg, &bg, e->mode == 'B' ? SELECTOR_BROWSE : SELECTOR_EDIT);
        LineExtras* x = LineColorBufsNew(e, line, capacity);
        memset(x->colour1, fg, static_cast<size_t>(capacity));
        memset(x->colour2, bg, static_cast<size_t>(capacity));
    }
    int fg = 0, bg = 0;
    ColorSelectorPair(s, &fg, &bg, SELECTOR_FIND);
    FindParms* fp = e->findParms;
    uint8_t* c1 = LineExtrasMake(line)->colour1;
    uint8_t* c2 = LineExtrasMake(line)->colour2;
    if (fp && fp->Expression) {
        FindTermsHighlight(&fp->AllTerms, c1, c2, capacity, fg, bg, 0);
        FindTermsHighlight(&fp->AnyTerms, c1, c2, capacity, fg, bg, 1);
    } else {
        Paint(c1, c2, capacity, column, length, fg, bg);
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
