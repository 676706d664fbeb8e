// Screen state that follows a search: the FIND highlights of the hits.
#include <cstring>

#include "core/memory.h"
#include "core/session.h"
#include "edit/editrec.h"
#include "edit/hits.h"
#include "edit/line.h"
#include "editcmd/find.h"
#include "editcmd/findparms.h"

void FindTermsHighlight(EditRecord* e, LineRecord* line, DList* terms, int any) {
    if (!any) {
        for (DListNode* n = terms->head; n; n = n->next)
            if (!reinterpret_cast<FindTerm*>(n)->hit) return;
    }
    for (DListNode* n = terms->head; n; n = n->next) {
        FindTerm* t = reinterpret_cast<FindTerm*>(n);
        if (t->hit) LineHitAdd(e, line, t->hitCol, t->length);
    }
}

void FindHitsHighlight(EditRecord* e, LineRecord* line, int column, int length) {
    FindParms* fp = e->findParms;
    if (fp && fp->Expression) {
        FindTermsHighlight(e, line, &fp->AllTerms, 0);
        FindTermsHighlight(e, line, &fp->AnyTerms, 1);
        // An expression whose terms all missed on the hit line still marks it.
        if (!line->findHit) LineHitAdd(e, line, 1, 0);
    } else {
        LineHitAdd(e, line, column, length);
    }
}

void FindHighlightsReset(EditRecord* e) {
    if (e->session->noDsnUpdate || e->keepFindHighlights) return;
    EditHitsClear(e);
    EditFrameBuild(e);
    e->cursorMoved = 1;
    e->repaintAll = 1;
}
