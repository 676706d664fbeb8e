// The function-key label bar's buttons: a click does what pressing that key does.
#include "shell/pfbar.h"

#include <cstdio>

#include "core/msg.h"
#include "core/pfbar.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "shell/keys.h"

// Checks the key number, executes the key's mapping value, then sets the focus.
void PfButtonClick(SessionContext* s, int key) {
    if (key < 1 || key > PF_KEYS) {
        MsgShowF(s, "", "Invalid function key number: %d", key);
        return;
    }
    char value[KEY_VALUE_MAX], label[16];
    snprintf(label, sizeof label, "PFKey %02d", key);
    PfKeyValue(s, value, key);
    KeyMapExecute(s, value, label);
    // The top task is read only now because the mapping may have changed it; with another kind on
    // top, no focus is set here.
    TaskNode* top = TaskTop(s);
    if (top && top->kind == TASK_FLIST) UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
    else if (top && top->kind == TASK_EDIT) UiFocus(s, top->edit, UI_FOCUS_TASK);
}
