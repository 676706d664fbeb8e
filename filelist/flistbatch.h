// File List filters, listing and option commands: ANYWHERE, EXTYPE, LISTTOFILE, PRINT, MAKEDIR,
// MAXRECLEN, CONFIRM, IMACRO and XMACRO; and the upkeep that lets the next REFRESH find a path a command created.
#pragma once

struct SessionContext;
struct FList;

void FListAnywhere(SessionContext* s, const char* operand);
void FListExtype(SessionContext* s, const char* operand);
void FListMakeDir(SessionContext* s, const char* operand);
// LISTTOFILE [file]: the listing written (into ZPATH.TEMP unless the name holds a backslash) and
// browsed. PRINT: the listing printed with the title "File List".
void FListToFile(SessionContext* s, const char* operand);
void FListPrint(SessionContext* s);
void FListMaxRecLen(SessionContext* s, const char* operand);
void FListConfirm(SessionContext* s, const char* operand);

// Keeps the shown files whose name, without the characters of its extension (the dot before it
// is searched), holds segment; every other shown file is unlinked and freed. Each kept entry's
// segPos is where the segment begins. ignoreCase compares upper-cased. Returns the number kept.
int FListSegmentKeep(FList* fl, const char* segment, int ignoreCase);

// 1 when the current File List lists the path's folder alone and, for a file, its type admits
// the file's extension.
int FListPathBelongs(SessionContext* s, const char* path, int isDir);
// Every File List that lists the folder holding path (a file or folder a service made, filled or
// removed) is rebuilt when it is next shown.
void FListsOfFolderMark(SessionContext* s, const char* path);
// Marks the current File List for a refresh that, with the reposition option, locates the path.
void FListPendLocateSet(SessionContext* s, const char* path, int isDir);
