// A list's rows as variables: the rows <list>.1 .. <list>.n with their count in <list>.0, as every
// list dialog shows them and reads them back; and the lists of recent values kept so in persistent
// variables (NAME.1 .. NAME.10, 1 the most recent, their capacity in NAME.SIZE).
#pragma once
#include <string>
#include <vector>

struct SessionContext;

// Puts the rows into <list>.1 .. <list>.n and their count into <list>.0; rows past n are left as
// they are. Returns the count.
int ListRowsPut(SessionContext* s, const char* list, const std::vector<std::string>& rows);
// The rows <list>.1 .. <list>.n, n the count in <list>.0 (none when it is not a number above 0).
std::vector<std::string> ListRowsGet(SessionContext* s, const char* list);
// Makes a list of recent values persistent with a capacity of 10: an empty list gets the first
// value (and the count 1); a list that holds values keeps them and its count.
void ListVarInit(SessionContext* s, const char* name, const char* firstValue);
