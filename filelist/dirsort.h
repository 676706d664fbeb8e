// Sorting a directory list: one key (NAME, EXT, SIZE, DATE, ATTR, ACTION, PATH) and a direction.
#pragma once
#include "core/session.h"
#include "filelist/dirlist.h"

// Parses text ("" = NAME ASCEND), records it and sorts both chains of list. 0 = sorted or nothing
// to sort; -1 = refused (message shown).
int DirListSort(SessionContext* s, DirList* list, const char* text);
// Sorts both chains again by the key and direction the list was last sorted by (after entries
// were added); nothing for a list never sorted.
void DirListResort(SessionContext* s, DirList* list);
// Each reorders one chain of DirEntry nodes in place; only the first character of direction counts
// ('D' = descending, anything else ascending).
void DirListSortByName(SessionContext* s, DList* list, const char* direction);
void DirListSortByExt(DList* list, const char* direction);
void DirListSortBySize(DList* list, const char* direction);
void DirListSortByDate(DList* list, const char* direction);
void DirListSortByAttr(DList* list, const char* direction);
void DirListSortByAction(DList* list, const char* direction);
void DirListSortByPath(DList* list, const char* direction);
