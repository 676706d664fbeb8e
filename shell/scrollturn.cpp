// The scroll amount stepped to the next one, in an edition's form.
#include "shell/scrollturn.h"

#include <cstring>

#include "core/optgroups.h"
#include "core/tasks.h"
#include "core/vars.h"

// Steps a scroll amount round a null-ended turn and stores it. ScrollAmountTurn picks the variable
// by task kind, has ScrollModeNext find the successor, and calls the form's shown last, so that it
// sees the new value.
const char* ScrollModeNext(const char* mode, const char* const* turn) {
    static const char* const kEditTurn[] = {"CSR", "HALF", "PAGE", "DATA", "MAX", nullptr};
    if (!turn) turn = kEditTurn;
    // The match is case-sensitive: MAX wraps to CSR, but "max" falls through to PAGE.
    for (int i = 0; mode && turn[i]; i++)
        if (!strcmp(mode, turn[i])) return turn[i + 1] ? turn[i + 1] : turn[0];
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
    VarPut(s, var, ScrollModeNext(now, kind == TASK_FLIST ? f.flistTurn : nullptr));
    if (kind == TASK_EDIT) OptEditorWrite(s);
    else if (f.flistWritten) OptFlistWrite(s);
    f.shown(s, kind);
}
