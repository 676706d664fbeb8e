// A directory list sorted again by the last sort the user gave.
#include "filelist/dirsortlast.h"

#include <cassert>
#include <cstdio>
#include <cstring>

#include "core/vars.h"
#include "filelist/dirsort.h"

int DirListSortLast(SessionContext* s, DirList* list, const DirSortForm& form) {
    assert(form.fieldVar && form.directionVar);
    char operand[64];
    snprintf(operand, sizeof operand, "%.15s %.15s", VarGet(s, form.fieldVar), VarGet(s, form.directionVar));
    if (!strcmp(operand, " ")) snprintf(operand, sizeof operand, "NAME A");
    return DirListSortIn(s, list, operand, form);
}
