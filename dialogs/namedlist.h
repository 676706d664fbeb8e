// Named lists: stored File List definitions (VynNamedLst.<name>.txt in the user's or the all-users
// options directory), the DynListOpen dialog that lists and manages them and the DynListNew dialog
// that creates or edits one.
#pragma once
#include <cstddef>

struct SessionContext;
struct DirList;

// Longest line of a named list file (key, '=' and value).
const int DYNLIST_LINE_MAX = 255;

// DIALOG DYNLISTOPEN, LISTDYNAMIC: the rows of both directories, then the dialog.
void DlgDynListOpenOpen(SessionContext* s);
// Adds a row DynListOpen.List.<first..> for each named-list file of the list (scope "User" or
// "AllUser") and frees the list; returns the number of rows added.
int DynListRowsAdd(SessionContext* s, DirList* list, const char* scope, int first);
// The operation chosen in DynListOpen: New, Copy, Rename, Delete, Edit, Open or Select.
void DlgDynListOpenCommit(SessionContext* s);
// DIALOG DYNLISTNEW: the fields of one list, created ("New") or edited.
void DlgDynListNewOpen(SessionContext* s);
// Checks the fields and writes the list's file.
void DlgDynListNewCommit(SessionContext* s);
// dir + '\' + "VynNamedLst.<name>.txt" into out; 0, or -1 (out empty) when it does not fit.
int DynListFileName(const char* dir, const char* name, char* out, size_t size);
// The DYNLIST.READ.* variables set to their defaults, then from the list's file: 0, or -1 after
// a message when the file cannot be opened.
int DynListRead(SessionContext* s, const char* dir, const char* name);
// Reads the list and starts a File List with its settings; returns DynListRead's result. A
// command queued by a list of the all-users directory runs only when the user agrees.
int DynListLaunch(SessionContext* s, const char* dir, const char* name);
