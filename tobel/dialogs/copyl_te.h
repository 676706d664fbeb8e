// TobelEdition's CopyL dialog: lines of another file brought into the current edit by the COPYL
// command it builds.
#pragma once

struct SessionContext;

// DIALOG COPYL: only over an edit; the line numbers emptied, AsNotes FALSE.
void DlgCopyLOpen(SessionContext* s);
// ENTER on COPYL: the COPYL command of the fields, run on the edit once the dialog is left. The
// file's name is put in double quotes, so that nothing of it is read as more operands or another
// command.
void DlgCopyLCommit(SessionContext* s);
// The command text for the fields (line numbers digits only; the file without a double quote):
// 0, or -1 after a message naming what was refused.
int CopyLCommandBuild(SessionContext* s, const char* file, const char* fromLine, const char* toLine,
                      const char* asNotes, char* out, int size);
