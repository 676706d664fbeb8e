// Save-deleted file types: the SAVEDELETEDTYPES list of the types whose deleted files are kept
// (OK, Delete, New) and the SAVEDELETEDNEW dialog that asks for one type to add.
#pragma once

struct DialogAnswerRow;
struct ListForm;
struct SessionContext;

void DlgSaveDeletedTypesOpen(SessionContext* s);
void DlgSaveDeletedTypesCommit(SessionContext* s);
// D of the list (dialogs/listwalk.h): the row's type goes, the group is written, and the list is
// asked for again.
int SaveDeletedVerbDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm& f);
void DlgSaveDeletedNewOpen(SessionContext* s);
void DlgSaveDeletedNewCommit(SessionContext* s);
