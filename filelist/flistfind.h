// Multi-file FIND (and SEARCH), CHANGE and EXCLUDE over the shown files of a File List, and
// SETEOR for each of them: every file is opened quietly (no window, no task, no ZDSN variables),
// worked on by the Edit engine and ended, one at a time.
#pragma once

struct SessionContext;

// FIND and SEARCH: keeps the file entries whose files hold a string, one result level deeper.
// The number of files found, -1 when the run failed on a file, 0 when refused or none found.
int FListFind(SessionContext* s, const char* operand);
// CHANGE: changes every occurrence in each shown (or each selected) file and saves it; the
// changed files make a result level. The number of files changed (0 when refused or none).
int FListChange(SessionContext* s, const char* operand);
// EXCLUDE: drops the file entries whose files hold the string (no result level).
void FListExclude(SessionContext* s, const char* operand);
// SETEOR: after a Yes, gives every shown file the record terminator of the operand and saves it.
void FListSetEor(SessionContext* s, const char* operand);

// One file. FIND: opened in Browse and searched with the text (plus " quiet"): -1 when it could
// not be opened or loaded or the engine failed, else the occurrences found (0 for none).
int FListFileFind(SessionContext* s, const char* path, const char* text);
// CHANGE: opened in Edit, changed with the text (plus " all quiet") and saved without the "File
// saved" message: -1 when it could not be opened, loaded or saved or the engine failed, else the
// occurrences changed (0 also when the file did not open in Edit mode).
int FListFileChange(SessionContext* s, const char* path, const char* text);
