// The scroll keys' one rule: the command field's text, when there is one, is the amount of the
// scroll command and the field is emptied; Ctrl with Page Up or Page Down goes to the top or the
// bottom. Each screen that has the keys (an edit's command area, a File List, a panel) words the
// rest in a form: when its short message ends, whether the amount is upper-cased, and what follows
// the taking of the amount.
#pragma once

struct SessionContext;

// How one screen words the scroll keys.
struct ScrollKeyForm {
    // Ends the short message that shows before the key acts (null: the message stays).
    void (*messageEnd)(SessionContext* s);
    // The short message stays when the field gives the amount (ends only before a plain scroll).
    int messageKeptWithAmount;
    // The message ends before Ctrl's TOP and BOTTOM too.
    int messageEndOnCtrl;
    // The amount is upper-cased before it is given to the command.
    int amountUpper;
    // The characters of the field the amount may take (at most SCROLL_KEY_AMOUNT_MAX).
    int amountMax;
    // Takes the command field's text into out (size bytes) and empties the field; 1 when it had
    // text (null: the screen's command field, UiCmdFieldTake).
    int (*take)(SessionContext* s, char* out, int size);
    // After the amount was taken and before the command runs, with the amount as given to it
    // (null: nothing).
    void (*amountTaken)(SessionContext* s, const char* amount);
};

// The longest amount a form may take.
enum { SCROLL_KEY_AMOUNT_MAX = 1023 };

// Runs verb (UP, DOWN ...) with the command field's text as its amount, as the form words it; the
// verb alone when the field is empty.
void ScrollKeyRun(SessionContext* s, const ScrollKeyForm& form, const char* verb);
// Page Up (up set) or Page Down: TOP or BOTTOM with ctrl, else UP or DOWN through ScrollKeyRun.
void PageKeyRun(SessionContext* s, const ScrollKeyForm& form, int up, int ctrl);
