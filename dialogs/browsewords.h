// The browse buttons of dialogs named by the command each one runs (CODBACKUPFROM, CODCMPFOLD,
// ...): the chooser each opens and the variables of its dialog that get the answer.
#pragma once

#include "dialogs/browsebutton.h"

struct SessionContext;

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
