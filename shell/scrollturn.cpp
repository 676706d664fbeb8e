// The scroll amount stepped to the next one, in an edition's form.
#include "shell/scrollturn.h"

#include <cstring>

#include "core/optgroups.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "shell/cmdarea.h"

// The amount after now in the turn (ending with null), PAGE for one not in it.
static const char* TurnNext(const char* const* turn, const char* now) {
    for (int i = 0; turn[i]; i++)
        if (!strcmp(now, turn[i])) return turn[i + 1] ? turn[i + 1] : turn[0];
    return "PAGE";
}

void ScrollAmountTurn(SessionContext* s, uint32_t kind, const ScrollTurnForm& f) {
    const char* var = kind == TASK_EDIT ? "ZEDIT.SCROLL.V.MODE" : kind == TASK_FLIST ? "ZFLIST.OPTION.VSCROLL" : nullptr;
    if (!var) {
        if (f.noContext.text) MsgFormShow(s, f.message, f.noContext);
        return;
    }
    const char* now = VarGet(s, var);
    if (!*now && f.unsetKept) return;
    VarPut(s, var, kind == TASK_FLIST && f.flistTurn ? TurnNext(f.flistTurn, now) : ScrollModeNext(now));
    if (kind == TASK_EDIT) OptEditorWrite(s);
    else if (f.flistWritten) OptFlistWrite(s);
    f.shown(s, kind);
}
