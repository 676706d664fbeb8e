// Opening a file picked in the system's Open dialog: the chooser starts at the folder and filter
// remembered from the last such open, and DIALOG FILEOPEN where that chooser is the dialog.
#pragma once

struct SessionContext;

// The "File Open" chooser from ZLASTFILEOPENPATH (the installation's folder when that is on drive A:
// or empty) and ZLASTFILEOPENFILTERINDEX; the chosen file goes into nameVar (null: none) and is
// opened by verb (EDIT, VIEW or BROWSE); once it is open the chooser remembers its folder (ZDSNPATH)
// and filter. A cancelled chooser changes nothing.
void FileOpenChosen(SessionContext* s, const char* verb, const char* nameVar);
// DIALOG FILEOPEN with no dialog of that name: the chooser, and the file chosen opened in the mode
// ZFLIST.MODE names, as OPEN does; a mode that is none of them is refused before the chooser.
void DlgFileOpenOpen(SessionContext* s);
