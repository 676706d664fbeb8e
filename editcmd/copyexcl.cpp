// COPY X | NX: the hidden (X) or shown (NX) data lines, each whole, handed to the clipboard writer as
// a whole-line selection of copies, followed by one empty line.
#include "editcmd/copyexcl.h"

#include <cassert>
#include <cstring>

#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "edit/selection.h"
#include "editcmd/clipboard.h"

static void ChainFree(EditRecord* e, LineRecord* first) {
    while (first) {
        LineRecord* next = first->next;
        LineBufsFree(e, first);
        MemFree(first);
        first = next;
    }
}

// Links the copy after *last (the chain's tail) and selects it whole.
static void ChainAppend(LineRecord** first, LineRecord** last, LineRecord* copy) {
    copy->prev = *last;
    copy->next = nullptr;
    LineSelSet(copy, 1, SEL_TO_END);
    if (*last)
        (*last)->next = copy;
    else
        *first = copy;
    *last = copy;
}

int EditCopyExclCmd(EditRecord* e, const char* word) {
    SessionContext* s = e->session;
    const int hidden = strcmp(word, "X") == 0;
    if (!hidden && strcmp(word, "NX") != 0) {
        MsgShowF(s, "", "COPY unknown parameter:  %s", word);
        return -1;
    }
    LineRecord* first = nullptr;
    LineRecord* last = nullptr;
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next) {
        if (l->type != LINE_DATA || (!l->visible) != hidden) continue;
        // Past the allocator's command line the copy stops; the command's end says so.
        LineRecord* copy = MemLimitReached() ? nullptr : LineClone(e, l);
        if (!copy) {
            ChainFree(e, first);
            if (!MemLimitReached()) MsgShow(s, "", "Not enough memory to copy the lines, nothing was copied.");
            return -1;
        }
        ChainAppend(&first, &last, copy);
    }
    if (!first) return 0;
    LineRecord* empty = LineNew(e, nullptr, 0);
    if (empty) {
        empty->type = LINE_DATA;
        ChainAppend(&first, &last, empty);
    }
    assert(first && last);
    const int rc = ClipboardPutSelection(e, first, last);
    ChainFree(e, first);
    return rc == 0 ? 0 : -1;
}
