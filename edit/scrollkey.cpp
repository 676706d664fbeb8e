// The scroll keys' one rule, worded by each screen's form.
#include "edit/scrollkey.h"

#include <cassert>
#include <cstdio>

#include "core/calls.h"
#include "core/session.h"
#include "core/ui.h"

// Turns a scroll key into a command string for CallPcmdExecute. ScrollKeyRun takes the field's
// text first and passes the verb alone when there was none. PageKeyRun shares that path, but with
// Ctrl it never touches the field, so an amount typed there is left unused.
void ScrollKeyRun(SessionContext* s, const ScrollKeyForm& form, const char* verb) {
    assert(form.amountMax > 0 && form.amountMax <= SCROLL_KEY_AMOUNT_MAX);
    if (form.messageEnd && !form.messageKeptWithAmount) form.messageEnd(s);
    char amount[SCROLL_KEY_AMOUNT_MAX + 1];
    const int taken = form.take ? form.take(s, amount, form.amountMax + 1) : UiCmdFieldTake(s, amount, form.amountMax + 1);
    if (!taken) {
        if (form.messageEnd && form.messageKeptWithAmount) form.messageEnd(s);
        CallPcmdExecute(s, verb);
        return;
    }
    if (form.amountUpper) StrUpper(amount);
    if (form.amountTaken) form.amountTaken(s, amount);
    // The 32 extra bytes hold verb, space and terminator, so 30 verb characters fit beside the
    // longest amount.
    char command[SCROLL_KEY_AMOUNT_MAX + 32];
    snprintf(command, sizeof command, "%s %s", verb, amount);
    CallPcmdExecute(s, command);
}

void PageKeyRun(SessionContext* s, const ScrollKeyForm& form, int up, int ctrl) {
    if (!ctrl) return ScrollKeyRun(s, form, up ? "UP" : "DOWN");
    if (form.messageEnd && form.messageEndOnCtrl) form.messageEnd(s);
    CallPcmdExecute(s, up ? "TOP" : "BOTTOM");
}
