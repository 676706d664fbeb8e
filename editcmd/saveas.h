// SAVEAS: the edit goes on under a new file name of the same file type, saved at once.
#pragma once
struct SessionContext;

// SAVEAS with its tail (a name, bare or quoted; null asks for one): the top task's edit.
void EditSaveAsCmd(SessionContext* s, const char* tail);
