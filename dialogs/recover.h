// The RecoverOptions dialog: copies the option files of an earlier installation into the user's
// options directory and ends the program, so that the next start reads them.
#pragma once

struct SessionContext;

// Sets the example paths, empties the button and runs the dialog.
void DlgRecoverOptionsOpen(SessionContext* s);
// Browse asks for the folder; otherwise checks RecoverOptions.Path, copies its files (each failure
// reported by name), removes the installer's profile file and ends the program without writing
// this run's options over the copies. A path that is empty or no directory brings the dialog back.
void DlgRecoverOptionsCommit(SessionContext* s);
// The same, the program ended by the primary command endCommand (DlgRecoverOptionsCommit: END,
// which with no task left closes the main window).
void DlgRecoverOptionsCommitWith(SessionContext* s, const char* endCommand);
