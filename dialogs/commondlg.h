// The Windows common dialogs: the COD open dialog with its file type filters, single file and
// folder pickers for other dialogs' fields, and the printer choice (PRNSETUP).
#pragma once
#include <cstddef>

struct SessionContext;

// Results of CommonOpenDialog.
enum { COD_CANCELLED = 0, COD_ONE_FILE = 1, COD_SEVERAL_FILES = 2 };

// The filter list of the open dialog from ZFILTERS.1 .. ZFILTERS.16: each non-empty filter's
// description (text before its last blank), a 0 character, its pattern and a 0 character, then a
// final 0 character. Returns the bytes used, the final 0 included (a filter that does not fit is
// left out).
size_t OpenFilterListBuild(SessionContext* s, char* out, size_t size);
// Runs the Windows Open dialog; *result is COD_*. On success *filterIndex holds the filter chosen
// and, with the read-only box, *readOnly its state.
void CommonOpenDialog(SessionContext* s, const char* title, const char* initialDir, const char* initialName,
                      char* file, int* result, int* filterIndex, int* readOnly, int fileSize, int multiSelect,
                      int readOnlyBox);
// DIALOG COD: opens the chosen files in the ZFLIST.MODE mode, remembering the directory and filter.
void DlgCodOpen(SessionContext* s);
// One file for a field of another dialog; out (size bytes) is empty when cancelled.
void FileBrowseDialog(SessionContext* s, char* out, size_t size, const char* initialDir, const char* initialName);
// One directory for a field of another dialog; out is empty when cancelled.
void FolderBrowseDialog(SessionContext* s, char* out, size_t size);
// DIALOG PRNSETUP: the printer dialog; a confirmed choice is kept in the session for printing.
void DlgPrnSetupOpen(SessionContext* s);
