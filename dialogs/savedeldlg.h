// Save-deleted file types: the SAVEDELETEDTYPES list of the types whose deleted files are kept
// (OK, Delete, New) and the SAVEDELETEDNEW dialog that asks for one type to add.
#pragma once

struct SessionContext;

void DlgSaveDeletedTypesOpen(SessionContext* s);
void DlgSaveDeletedTypesCommit(SessionContext* s);
void DlgSaveDeletedNewOpen(SessionContext* s);
void DlgSaveDeletedNewCommit(SessionContext* s);
