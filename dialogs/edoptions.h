// The editor options: the EDITOR property sheet of the ZEDIT options (each changed row stored,
// acted on and written to the Editor options file at once), the edopt chooser that leads to it,
// EDITHELP, the chooser of the Edit help pages, and the Editor Options sheet of a panel screen
// (EDITOPTIONS), whose rows are put as the EDITOR sheet's are.
#pragma once

struct DialogDialect;
struct EditorOptionRow;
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

// ---------------------------------------------------------------------------------------------
// The rows of an editor options sheet put as its properties, each with its type and the value its
// variable holds, as both editions' Editor Options sheets are built.

// How a sheet's rows are put beside the plain ones.
struct EditorOptionRowsForm {
    // The property of a row whose effect is EDOPT_OWN, added to the sheet: what PropertyAdd
    // answered (null: its variable's value, as any row).
    int (*ownAdd)(SessionContext* s, PropSheet* sheet, const EditorOptionRow& row, const void* context);
    const void* context;          // handed to ownAdd
    const char* const* mayLack;   // the rows (by name, null-ended) the sheet is whole without; null: none
};

// Each row's property added to the sheet, in order. The count of the rows refused (after their
// messages), those the form lets the sheet lack not counted: 0 when the sheet is whole.
int EditorOptionRowsAdd(SessionContext* s, PropSheet* sheet, const EditorOptionRow* rows, int count,
                        const EditorOptionRowsForm& f);

// ---------------------------------------------------------------------------------------------
// The Editor Options sheet (EDITOPTIONS): one property per editor setting, each applied to its ZEDIT
// variable and the Editor options file as soon as its editor is committed, and the edit pop-up
// commands shown joined from their numbered variables.

// How an edition words the sheet's messages and shows it.
struct EditOptionsForm {
    const DialogDialect* dialect;     // its messages
    void (*show)(SessionContext* s);  // shows the session's current sheet
};

// The sheet built from the current values and shown (unless a row other than NoMatchOnFileProf
// or PopupCommands was refused, after its message; the sheet is then freed). The sheet keeps f for
// its apply step: f lives as long as the program.
void EditOptionsSheetOpen(SessionContext* s, const EditOptionsForm& f);
// "Name=value" of one row (the name compared exactly): stored with its effect and the Editor
// options file written, the open sheet's rows shown with their values, 0; -1 when there is no '='
// or no such row (nothing written). The edit on top is redrawn in every case.
int EditOptionsSheetApply(SessionContext* s, const char* text, const EditOptionsForm& f);
