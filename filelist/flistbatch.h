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
// Re-reads the size, date and attributes of the file or directory at path and updates its entry in
// every File List that lists its folder (a folder below a recursive list's directory, one of a
// multi-path list's directories), or adds it as created where the list shows its kind and its
// type (directory masks for a directory) and attribute filters take it, in the list's last sort.
// A result list of a search only has its entry updated. Each changed list is recounted and laid
// out again, the current one shown. Returns the number of File Lists changed; a path that cannot be
// read is reported ("Unable to retrieve file size for:") and changes nothing.
int FListEntryRefresh(SessionContext* s, const char* path);
// Marks the current File List for a refresh that, with the reposition option, locates the path.
void FListPendLocateSet(SessionContext* s, const char* path, int isDir);
