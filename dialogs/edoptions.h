// The editor options: the EDITOR property sheet of the ZEDIT options (each changed row stored,
// acted on and written to the Editor options file at once), the edopt chooser that leads to it,
// and EDITHELP, the chooser of the Edit help pages.
#pragma once

struct PropSheet;
struct SessionContext;

// DIALOG EDOPTGEN: builds, runs and applies the EDITOR sheet.
void DlgEdOptGenOpen(SessionContext* s);
// The sheet's end: its changed rows applied, the sheet freed and its task popped.
void DlgEdOptGenDone(SessionContext* s, PropSheet* sheet);
// What applying an option row does besides storing its variable.
enum EditorOptionEffect {
    EDOPT_NONE,
    EDOPT_WINPOS,       // the window position "Current" is written
    EDOPT_UPPER,        // the value is stored upper-cased
    EDOPT_RESTART,      // takes effect at the next start: the user is told
    EDOPT_PUNCTUATION,  // blanks removed; letters and digits refused
    EDOPT_ARROWKEY,     // the session's arrow-key mode letter follows
    EDOPT_BACKSPACE,    // the session's backspace mode letter follows
    EDOPT_FONT,         // the edit font is made anew
    EDOPT_WRITELOCK,    // couples EditVirtualLoad
    EDOPT_VIRTUALLOAD,  // only with the write lock on
    EDOPT_OWN,          // the caller's own step stores the value
};

// One row of an editor options sheet: the property, its type spec, its variable and its effect.
struct EditorOptionRow {
    const char* name;
    const char* spec;
    const char* var;
    int effect;  // EditorOptionEffect
};

// The step of a row whose effect is EDOPT_OWN: stores the value; 0, or -1 when it refused it.
// context: what the caller handed the apply.
typedef int (*EditorOptionOwnFn)(SessionContext* s, const EditorOptionRow& row, const char* value,
                                 const void* context);

// Applies "Name=value" to the row of that name (compared exactly) among rows: the value stored
// with its effect and the Editor options file written; then, in every case, the edit area laid
// out again and the edit on top redrawn. 0, or -1 when the text has no '=', names no row, or the
// value was refused (after its message; nothing written).
int EditorOptionRowsApply(SessionContext* s, const EditorOptionRow* rows, int count, const char* text,
                          EditorOptionOwnFn own, const void* context = nullptr);
// The same with the rows of the EDITOR sheet.
int EditorOptionApply(SessionContext* s, const char* text);
// The commit of edopt: its General button opens the sheet above it.
void DlgEdOptCommit(SessionContext* s);
// DIALOG EDITHELP: runs the chooser and opens the help page chosen.
void DlgEditHelpOpen(SessionContext* s);
// The help page of the button pushed is shown; the dialog's task is popped.
void DlgEditHelpCommit(SessionContext* s);
