// Small operations around a File List panel: mouse selection, paging, showing directories again,
// and the directory the shown panel stands for.
#pragma once
#include <cstddef>

struct SessionContext;
struct DirEntry;
struct FListTe;

// The current File List when the panel shows it (the top panel is a File List), else null.
FListTe* FListOnPanel();
// What the list area shows on a panel row (FROW_*; FROW_NONE off the list area).
int FListRowKind(const FListTe* ft, int row);
void FListEntrySelect(SessionContext* s, DirEntry* e);
// A left click on (row, column) of a File List panel: selects as the keys held say (Shift: a
// range, Ctrl: added). 1 when the click was the File List's.
int FListPanelClick(SessionContext* s, int row, int column, int shift, int ctrl);
// A double click in the list area: the entry of the row is opened in the list's mode (a folder
// is listed). 1 when the click was the File List's.
int FListPanelDoubleClick(SessionContext* s, int row, int column);
// Shift+click: the files from the selected one to e (or e alone, or a directory alone).
void FListEntrySelectRange(SessionContext* s, DirEntry* e);
// Clears every selected flag of the current File List.
void FListSelectionClear(SessionContext* s);
// Scrolls down (else up) by a page of the list area.
void FListPageTe(SessionContext* s, int down);
// Scrolls down (else up) by n lines (0 counts as 1).
void FListScrollTe(SessionContext* s, int n, int down);
// The directory the shown panel stands for (out, size bytes): the edited file's folder for an edit
// panel, else the first path of the current File List, else the process's current directory. The
// edition's form of FListQuickDir.
void FListQuickDirTe(SessionContext* s, char* out, size_t size);
