// Named lists kept in the one folder ZPATH.DYNLIST: the folder, the folder of every row of
// DynListOpen, and its rows, built again only after a change.
#include "dialogs/dynlistpath.h"

#include "core/listrows.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/namedlist.h"

std::string DynListPathDir(SessionContext* s) {
    char dir[VYN_PATH_MAX];
    StrCopyField(dir, VarGet(s, "ZPATH.DYNLIST"));
    StrTrimBlanks(dir);
    return dir;
}

int DynListPathRowDir(SessionContext* s, const DialogAnswerRow&, char, std::string* dir) {
    *dir = DynListPathDir(s);
    return 0;
}

void DynListPathRowsPut(SessionContext* s, const DynListForm& form, const char* builtVar) {
    if (VarIsTrue(s, builtVar)) return;
    ListRowsPut(s, "DynListOpen.List", DynListDirRows(s, form, DynListPathDir(s).c_str(), nullptr));
    VarPut(s, builtVar, "TRUE");
}
