// SORT that asks first, outside a macro, whether to save the file (the SORTACTION question).
#pragma once

struct DialogDialect;
struct EditRecord;

// SORT parms on the edit: inside a macro (ZINMACRO TRUE) the edit is sorted at once; otherwise the
// parameters go into ZSORTPARMS and the dialect opens SORTACTION, whose answer sorts.
void SortAskingFirst(EditRecord* e, const char* parms, const DialogDialect& d);
