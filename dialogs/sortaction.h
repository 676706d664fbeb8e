// SORT outside a macro and the question it asks first (SORTACTION): save the file first, sort
// without saving, or cancel; the answer remembered (ZSORTACTION, persistent) and whether to ask
// again (ZSORTNOSHOW). The sort's operands are in ZSORTPARMS.
#pragma once

struct DialogDialect;
struct EditRecord;
struct SessionContext;

// The question's fields made ready: SortAction.Action from the remembered answer ("SAVE file -
// then SORT" the first time, made persistent), the box SortAction.NoShow unticked. 0 when the
// question is to be shown; 1 when an answer is remembered and ZSORTNOSHOW is TRUE, so that the
// remembered answer is taken at once (SortActionTake) without asking.
int SortActionAsk(SessionContext* s);
// The answer in SortAction.Action taken on the edit (null: none is shown, and SORT says so), told
// through the dialect's messages: the sort after a SAVE, the sort alone, or SORT01 "SORT
// cancelled". A sort remembers its answer and the box; a save that fails sorts nothing and
// remembers nothing; an answer that is none of the three sorts nothing and asks again next time.
void SortActionTake(SessionContext* s, const DialogDialect& d, EditRecord* e);

// ---------------------------------------------------------------------------------------------
// SORT that asks first, outside a macro, whether to save the file (the SORTACTION question).

// SORT parms on the edit: inside a macro (ZINMACRO TRUE) the edit is sorted at once; otherwise the
// parameters go into ZSORTPARMS and the dialect opens SORTACTION, whose answer sorts.
void SortAskingFirst(EditRecord* e, const char* parms, const DialogDialect& d);
