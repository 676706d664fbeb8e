// TobelEdition's print setup and print style dialogs: PRINTSETUP chooses the printer that PRINT
// uses, PSTLLIST lists the print styles and takes line commands on them, PSTLNEW starts a new
// style; a style is edited on the PRINTSTYLE property sheet, each change saved as it is made.
#pragma once

struct SessionContext;

// DIALOG PRINTSETUP: the system's printer dialog (the last choice preset); a cancel leaves no
// printer chosen. The panel beneath is shown again.
void DlgPrintSetupOpen(SessionContext* s);
// DIALOG PSTLLIST: the styles in PstlList.List, each directory's after a row "<In: DIR>" when the
// path names several; shows "pstllist".
void DlgPrnStyleOpenTe(SessionContext* s);
// ENTER on PSTLLIST: S makes a style the active one, D deletes one (never DEFAULT or RAW), C and
// R hand one to the copy and rename dialogs, E edits one on its sheet; the Misc options (with
// the active style) are written after the walk.
void DlgPstlListCommit(SessionContext* s);
// DIALOG PSTLNEW: a new style NEW<n> at the defaults on its sheet; saved once it is changed.
void DlgPstlNewOpen(SessionContext* s);
