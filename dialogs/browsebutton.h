// A dialog's browse button: a chooser whose answer goes into the dialog's variables, after which the
// dialog is shown again from them; and the buttons of dialogs named by the command each one runs.
#pragma once

struct SessionContext;

// The chooser a button opens.
enum BrowseChooser {
    BROWSE_FOLDER,  // the folder chooser
    BROWSE_OPEN,    // the open-file dialog with the project's filters
    BROWSE_PICK,    // the open-file dialog with the ZFILTERS filters, the first chosen first
    BROWSE_FILE,    // the open-file dialog in the start folder, its names matching the button's mask
};

// What one button chooses and where its answer goes.
struct BrowseButton {
    BrowseChooser chooser;
    const char* var;     // the variable the choice goes into (null: the form's take has it)
    const char* field;   // a second variable showing it, when the dialog's field is another (null: none)
    const char* title;   // a file chooser's title
    const char* start;   // a file chooser's first folder: a variable naming it, or the folder itself
                         // after a '=' (null: the installation's)
    bool cancelEmpties;  // a cancelled chooser empties the variables (else they stay as they are)
    const char* mask;    // BROWSE_FILE: the names first shown, such as "*.txt"
};

// How a dialog takes the answer and comes back.
struct BrowseForm {
    // The fields typed so far taken into their variables, whatever it answers (null: none).
    int (*fieldsTake)(SessionContext* s);
    void (*reshow)(SessionContext* s);      // the dialog shown again from its variables
    bool reshowOnCancel;                    // a cancel that changes nothing shows the dialog again too
    void (*beforeChoose)(SessionContext* s);  // a step before the chooser opens (null: none)
    // In place of reshow, for a dialog whose showing answers what it did: the dialog shown again,
    // its answer BrowseButtonRun's (null: reshow).
    int (*reshowAnswer)(SessionContext* s);
    // In place of the button's variables, for a dialog that keeps the choice elsewhere (a list): the
    // file or folder chosen, never empty (null: the variables).
    void (*take)(SessionContext* s, const char* chosen);
};

// Opens the button's chooser, puts its answer as the button says and shows the dialog again as the
// form says. With reshowAnswer, what the dialog shown again answered (0 when it was not shown);
// else 1 when the variables were put, else 0.
int BrowseButtonRun(SessionContext* s, const BrowseButton& b, const BrowseForm& f);

// ---------------------------------------------------------------------------------------------
// The browse buttons of dialogs named by the command each one runs (CODBACKUPFROM, CODCMPFOLD,
// ...): the chooser each opens and the variables of its dialog that get the answer.

// How a screen shows its dialog again after one of these buttons.
struct BrowseWordForm {
    // The dialog shown again from its variables, the fields typed so far taken first.
    BrowseForm again;
    // The dialog shown again as it is, its fields not taken: a key typed stays in its field alone.
    BrowseForm asShown;
};

// Runs the button of the command word (upper case) in the form: 1, or 0 when no button has the
// word.
int BrowseWordRun(SessionContext* s, const char* word, const BrowseWordForm& f);
