// SORT in TobelEdition: outside a macro the SORTACTION dialog asks first whether to save the file;
// the refusals of a sort field in this edition's words and ids.
#pragma once

struct EditRecord;
struct MsgForm;

// SORT from the edit command switch: inside a macro (ZINMACRO TRUE) the edit is sorted at once;
// otherwise the parameters go into ZSORTPARMS and DIALOG SORTACTION runs, whose commit sorts.
void SortCmdTe(EditRecord* e, const char* parms);
// The refusals of a sort field (EditionRecord::sortFieldRefusals): SORT110 to SORT150.
extern const MsgForm kSortFieldRefusalsTe[];
