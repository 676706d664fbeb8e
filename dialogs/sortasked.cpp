// SORT that asks first, outside a macro, whether to save the file (the SORTACTION question).
#include "dialogs/sortasked.h"

#include "core/vars.h"
#include "dialogs/listwalk.h"
#include "edit/editrec.h"
#include "editcmd/sort.h"

void SortAskingFirst(EditRecord* e, const char* parms, const DialogDialect& d) {
    if (!e) return;
    SessionContext* s = e->session;
    if (VarIsTrue(s, "ZINMACRO")) {
        EditSortCmd(e, parms ? parms : "");
        return;
    }
    VarPut(s, "ZSORTPARMS", parms ? parms : "");
    d.open(s, "SORTACTION");
}
