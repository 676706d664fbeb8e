// The dialogs whose answer names a file that a command of the edit on top acts on (CREATE, REPLACE,
// COPYL, SAVEAS), COPYL's only over an edit: the command is built with the file in double quotes,
// which no file name holds, so that nothing of the name becomes another operand or another
// command, and run from the edit.
#pragma once

struct DialogDialect;
struct SessionContext;

// The answer of a dialog whose field (var) names the file: the dialog done (back to the edit) and
// "<verb> <file>" run, the blanks around the name cut when trim; an empty name, or one too long for
// a command (tooLong, its %s the name), shows the dialog again.
void FileCommandAnswer(SessionContext* s, const DialogDialect& d, const char* var, const char* dialog,
                       const char* verb, bool trim, const char* tooLong);

// The COPYL command text of a CopyL answer (line numbers digits only; the file without a double
// quote, quotes typed around it dropped): 0, or -1 after a message under DLGCOPYL10 naming what was
// refused.
int CopyLCommandBuild(SessionContext* s, const DialogDialect& d, const char* file, const char* fromLine,
                      const char* toLine, const char* asNotes, char* out, int size);
// The answer of COPYL: without a file the dialog again; else the file kept for the next run
// (ZIMPORT.FILESPEC persistent) and, once the command is built, the dialog done and COPYL run on
// the edit.
void CopyLAnswer(SessionContext* s, const DialogDialect& d);

// The answer of SAVEAS: the edit on top saved under SaveAs.Filename (blanks around it ignored;
// relative to the edited file's folder unless fully qualified) through the shared SAVEAS steps, and
// continued as that file. 0 when saved, -1 after saying why not.
int SaveAsAnswer(SessionContext* s, const DialogDialect& d);

// ---------------------------------------------------------------------------------------------
// The start of the CopyL dialog: only over an edit, its line numbers and note flag made new.

// The CopyL fields made ready for a new answer: no line numbers, AsNotes "FALSE". 0, or -1 after
// the refusal of DLGCOPYL5 in the dialect's words when no edit is on top (the fields untouched).
int CopyLStart(SessionContext* s, const DialogDialect& d);
