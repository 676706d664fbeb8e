// TobelEdition's SaveAs dialog: the edit on top saved under a new name of its file type, never
// over an existing file, and continued as that file.
#pragma once

struct SessionContext;

// ENTER on SAVEAS: SaveAs.Filename (blanks around it ignored; relative to the edited file's
// folder unless fully qualified) through the shared SAVEAS steps; every outcome goes back to the
// panel beneath, with the cursor on the command field after a save.
void DlgSaveAsCommit(SessionContext* s);
