// The File List's view commands (TOP, BOTTOM, UP, DOWN, LEFT, RIGHT, LOCATE, SELECT, SHOW, RESET,
// REFRESH, PARENT, HELP, ATTRIBUTES), END for a File List, the scroll operations and FILELIST.
#pragma once

#include "filelist/flistlcmd.h"

struct SessionContext;
struct FList;
struct DirEntry;

// 1 (after its message) when a file entry has a pending line command; the command word names it.
int FListPcmdGuard(SessionContext* s, FList* fl, const char* word);
// END for a File List: takes the last result level back, or closes the File List at level 0.
void FListClose(SessionContext* s);
void FListNameWidthApply(SessionContext* s);
void FListTop(SessionContext* s);
void FListBottom(SessionContext* s);
void FListDown(SessionContext* s, const char* operand);
void FListUp(SessionContext* s, const char* operand);
void FListLeft(SessionContext* s, const char* operand);
void FListRight(SessionContext* s, const char* operand);
void FListLocate(SessionContext* s, const char* operand);
void FListSelect(SessionContext* s, const char* operand);
void FListShow(SessionContext* s, const char* operand);
void FListReset(SessionContext* s, const char* operand);
void FListRefresh(SessionContext* s);
// Parent of a path into result (VYN_PATH_MAX bytes); "" and a message at a root.
void FListParentPath(SessionContext* s, const char* path, char* result);
void FListParent(SessionContext* s);
void FListHelp(SessionContext* s, const char* operand);
void FListAttributes(SessionContext* s);

// Scroll operations.
void FListScrollLeft(SessionContext* s);
void FListScrollRight(SessionContext* s);
void FListScrollUpRows(SessionContext* s, int rows);
void FListScrollDownRows(SessionContext* s, int rows);
void FListPageUp(SessionContext* s);
void FListPageDown(SessionContext* s);
// FILELIST SHOW: every directory entry shown again.
void FListShowAll(SessionContext* s);
// FILELIST with its operand: NEW, OPEN, SHOW, RESIZE.
void FListGeneralCmd(SessionContext* s, const char* operand);

// Selection of entries.
void FListSelectClear(FList* fl);
// Registers an entry whose pending text changed: its blanks are removed, and it goes to the end of
// the typing order, or out of it when the text is now empty.
void FListLcmdPendingSet(FList* fl, DirEntry* e);
// Forgets that the coercion of ZEDIT.NEWEDITS for files opened en masse was told (FListStateReset).
void FListMassOpenToldReset();
// Runs the pending line commands (FILELIST OPEN).
void FListLcmdsRun(SessionContext* s);
// Records the entry's last action and hands the word to the file services (a directory with an
// open word is opened as a new File List). 0 to go on, -1 to stop the run.
int FListEntryCommand(SessionContext* s, FList* fl, DirEntry* e, const char* word);
// Orders the entries by the File List's sort fields.
void FListSortByFields(SessionContext* s, FList* fl);
// SORT [key] [A|ASCEND|D|DESCEND]: sorts the entries and shows the key in the header.
void FListSort(SessionContext* s, const char* operand);
