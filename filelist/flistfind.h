// File List FIND and SEARCH: the Edit find engine run quietly over every shown file of the File
// List on top; the files that hold a string stay shown, as a new result level that END takes back.
#pragma once

struct SessionContext;

// Opens the file quietly in Browse mode (no window, no task, no ZDSN variables), loads it whole
// and runs FIND with text and " quiet": the number of occurrences found, 0 when none, -1 when the
// file could not be opened or loaded or the FIND operand is wrong.
int FListFileFind(SessionContext* s, const char* path, const char* text);
// FIND and SEARCH of the File List on top. With an operand it is the one string; without, the
// strings ZFLIST.FIND.1 .. ZFLIST.FIND.4 (emptied; such a result closes with the first END).
// Returns the number of files found, -1 when the run failed on a file, 0 when refused or none.
int FListFind(SessionContext* s, const char* operand);
