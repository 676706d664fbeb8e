// TobelEdition's CopyL dialog: lines of another file brought into the current edit by the COPYL
// command its answer builds (dialogs/filecmddlg.h).
#pragma once

struct SessionContext;

// DIALOG COPYL: only over an edit; the line numbers emptied, AsNotes FALSE.
void DlgCopyLOpen(SessionContext* s);
// ENTER on COPYL: the COPYL command of the fields, run on the edit once the dialog is left. The
// file's name is put in double quotes, so that nothing of it is read as more operands or another
// command.
void DlgCopyLCommit(SessionContext* s);
