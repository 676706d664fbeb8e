// Named lists kept in the one folder ZPATH.DYNLIST: the folder, the folder of every row of
// DynListOpen, and its rows, built again only after a change.
#pragma once
#include <string>

struct DialogAnswerRow;
struct DynListForm;
struct SessionContext;

// The folder of the lists: ZPATH.DYNLIST without surrounding blanks, its slashes backslashes.
std::string DynListPathDir(SessionContext* s);
// The directory of a row's list (DynListOpenWays::dir): the one folder, for every row and
// operation; 0.
int DynListPathRowDir(SessionContext* s, const DialogAnswerRow& row, char op, std::string* dir);
// The rows of DynListOpen for the folder's lists in the form, put with their count, unless
// builtVar is "TRUE" (the rows stand from the last time; a change of the lists sets it "FALSE");
// builtVar is "TRUE" after.
void DynListPathRowsPut(SessionContext* s, const DynListForm& form, const char* builtVar);
