// Stand-ins for the selection services of the edit commands, which are not built yet; they go as
// soon as the real definitions land.
#include "edit/editrec.h"
#include "edit/editwnd.h"
#include "edit/line.h"

void SelectionClear(EditRecord* e) {
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next) l->selFrom = l->selTo = 0;
    e->selAnchorLine = e->selEndLine = nullptr;
    e->selMode = 0;
    e->selAnchorCol = e->selEndCol = 0;
    e->selectionActive = 0;
    e->repaintAll = 1;
}

void SelectionCut(EditRecord* e) { SelectionClear(e); }
