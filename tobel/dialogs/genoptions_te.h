// TobelEdition's General Options, hex insert, Labels and Locate dialogs: GENOPT edits the General
// option group (with this edition's own settings), HEXIN inserts a character typed as its
// hexadecimal code at the edit's cursor, LABELS locates a label chosen by line command, LOCATE is
// shown for the edit on top.
#pragma once

struct SessionContext;

// DIALOG GENOPT: the settings into GenOpt.*; ENTER stores them back, rewrites the General option
// group (changed or not) and goes back.
void DlgGenOptOpen(SessionContext* s);
void DlgGenOptCommit(SessionContext* s);

// DIALOG HEXIN: needs an edit on top whose cursor stands in its data; Hexin.Code starts empty.
void DlgHexInOpen(SessionContext* s);
// ENTER on HEXIN: back to the edit and "hexin <code>" (which checks and inserts it); an empty code,
// or one of other characters than hexadecimal digits and blanks, brings the dialog back.
void DlgHexInCommit(SessionContext* s);

// DIALOG LABELS: the shared list of the edit's labels ("No labels in this file." under LABELS05).
void DlgLabelsOpenTe(SessionContext* s);
// ENTER on LABELS: the first row with a line command decides: L or S goes back and locates the
// row's label; another command, or none at all, is refused and the list comes back.
void DlgLabelsCommitTe(SessionContext* s);

// DIALOG LOCATE: the shared "locate" dialog over the edit on top (DLGLOCATE5 without one); its
// ENTER locates the line number typed.
void DlgLocateOpen(SessionContext* s);
