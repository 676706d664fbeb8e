// SORT asking first, the question's fields from the remembered answer, and the answer taken.
#include "dialogs/sortaction.h"

#include <string>

#include "core/session.h"
#include "core/vars.h"
#include "dialogs/listwalk.h"
#include "edit/editrec.h"
#include "editcmd/sort.h"

namespace {

// The three answers of SORTACTION, as ZSORTACTION keeps them.
const char kSortActionSave[] = "SAVE file - then SORT";
const char kSortActionNoSave[] = "Do not SAVE file - then SORT";
const char kSortActionCancel[] = "Cancel this SORT";

}  // namespace

int SortActionAsk(SessionContext* s) {
    const bool remembered = *VarGet(s, "ZSORTACTION");
    if (!remembered) {
        VarPut(s, "ZSORTACTION", kSortActionSave);
        VarSetPersistent(s, "ZSORTACTION", 1);
    }
    VarPut(s, "SortAction.Action", VarGet(s, "ZSORTACTION"));
    if (remembered && VarIsTrue(s, "ZSORTNOSHOW")) return 1;
    VarPut(s, "SortAction.NoShow", "FALSE");
    return 0;
}

void SortActionTake(SessionContext* s, const DialogDialect& d, EditRecord* e) {
    if (!e) {
        d.say(s, "", "SORT not run: no edit is shown.");
        return;
    }
    const std::string action = VarGet(s, "SortAction.Action");
    if (!_stricmp(action.c_str(), kSortActionCancel)) {
        d.say(s, "SORT01", "SORT cancelled");
        return;
    }
    const bool save = !_stricmp(action.c_str(), kSortActionSave);
    if (!save && _stricmp(action.c_str(), kSortActionNoSave) != 0) {
        // A remembered answer changed by hand: nothing is sorted, and the question comes next time.
        DialectSayF(d, s, "", "SORT not run: '%s' is none of the answers of the SORT question.", action.c_str());
        VarPut(s, "ZSORTNOSHOW", "");
        return;
    }
    const std::string parms = VarGet(s, "ZSORTPARMS");
    // Without the saved copy asked for first nothing is sorted, and this answer is not remembered.
    if (save && !SortSaveFirst(e)) return;
    // The question has been answered here: the sort's own question before sorting a modified file
    // is not asked on top of it.
    e->sortWarned = 1;
    EditSortCmd(e, parms.c_str());
    VarPut(s, "ZSORTACTION", save ? kSortActionSave : kSortActionNoSave);
    VarSetPersistent(s, "ZSORTACTION", 1);
    VarPut(s, "ZSORTNOSHOW", VarIsTrue(s, "SortAction.NoShow") ? "TRUE" : "");
}

// ---------------------------------------------------------------------------------------------
// SORT that asks first, outside a macro, whether to save the file (the SORTACTION question).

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
