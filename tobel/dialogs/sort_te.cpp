// SORT in TobelEdition: the question before the sort, and the refusals of a sort field.
#include "tobel/dialogs/sort_te.h"

#include "core/msg.h"
#include "dialogs/sortaction.h"
#include "editcmd/sort.h"
#include "tobel/dialogs/dialogcmd_te.h"

const MsgForm kSortFieldRefusalsTe[SORTFIELD_REFUSALS] = {
    {"SORT110", "there is no non-blank text to right of start column."},
    {"SORT120", "end column is left of start column."},
    {"SORT130", "start column is left of left bound."},
    {"SORT140", "start column is right of right bound."},
    {"SORT150", "end column is right of right bound."},
};

void SortCmdTe(EditRecord* e, const char* parms) { SortAskingFirst(e, parms, kDialectTe); }
