// The Display Options dialog of a panel screen (DISPLAYOPT): window placement, the message row,
// the field effect, caret shapes, the command labels and the chrome buttons, each field the
// variable of its option.
#pragma once

struct DialogDialect;
struct SessionContext;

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
