// The display dialogs: the colours of every painted element (colorsdisplay), the options of the
// main window's appearance (display) and of a panel screen's (DISPLAYOPT), the characters shown for
// non-printable codes of the edit font (DisplayCodes), and dlgtest, which runs any dialog
// definition by name.
#pragma once

struct DialogDialect;
struct SessionContext;

// DIALOG COLORSDISPLAY: fills the colour fields from the option variables and runs the dialog.
void DlgColorsDisplayOpen(SessionContext* s);
// Sets <element>.FG and .BG of colorsdisplay from a pair text "fg,bg".
void ColorPairToFields(SessionContext* s, const char* element, const char* value);
// Checks and applies the pairs in order up to the first refused one, writes the DisplayColors
// options, repaints what is shown and opens the dialog again.
void DlgColorsDisplayCommit(SessionContext* s);

// DIALOG DISPLAY: refused while an edit or File List is the active task.
void DlgDisplayOpen(SessionContext* s);
void DlgDisplayCommit(SessionContext* s);
// The hint that a command-area button helps touch use; button is its caption ("[<] Back").
void DisplayTouchHint(SessionContext* s, const char* button);

// DIALOG DISPLAYCODES: the map of the face ZFONTFACE.
void DlgDisplayCodesOpen(SessionContext* s);
void DlgDisplayCodesCommit(SessionContext* s);

// DIALOG DLGTEST and DIALOGTEST: runs the dialog named in its field, then shows dlgtest again.
void DlgDlgTestOpen(SessionContext* s);
// The dialog named in DlgTest.Name is shown; its answer (DlgTestedAnswer), whatever it is, ends it.
void DlgDlgTestCommit(SessionContext* s);
int DlgTestedAnswer(SessionContext* s, const char* name, int result);

// ---------------------------------------------------------------------------------------------
// The Display Options dialog of a panel screen (DISPLAYOPT): window placement, the message row,
// the field effect, caret shapes, the command labels and the chrome buttons, each field the
// variable of its option.

// How an edition shows the options once they are stored.
struct DisplayOptForm {
    const DialogDialect* dialect;  // its messages
    // Shows what the options now say and goes back; effectChanged: ZFIELDEFFECT is not what it was.
    void (*applied)(SessionContext* s, bool effectChanged);
};

// The option variables into the fields DisplayOpt.<field>.
void DisplayOptFieldsFill(SessionContext* s);
// ENTER: every option stored (the message row only when changed, and only while no edit or File
// List is open; a command label cut of its blanks, and its default when empty), the form's
// applied step, then the Display group written.
void DisplayOptAnswer(SessionContext* s, const DisplayOptForm& f);
