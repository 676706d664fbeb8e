// The function-key label bar's buttons: a click does what pressing that key does.
#include "shell/pfbar.h"

#include <cstdio>

#include "core/msg.h"
#include "core/pfbar.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "shell/dispatch.h"

void PfButtonClick(SessionContext* s, int key) {
    if (key < 1 || key > PF_KEYS) {
        MsgShowF(s, "", "Invalid function key number: %d", key);
        return;
    }
    char name[32], label[16];
    snprintf(name, sizeof name, "ZPF%02d.MAP", key);
    snprintf(label, sizeof label, "PFKey %02d", key);
    const char* value = VarGet(s, name);
    if (!value[0]) {
        MsgShowF(s, "", "%s  has no mapping value\n\nInvoke OPTIONS, item KEYS, to assign a mapping value.", label);
    } else {
        char command[1024];
        StrCopyField(command, value);
        PcmdExecute(s, command);
    }
    TaskNode* top = TaskTop(s);
    if (top && top->kind == TASK_FLIST) UiFocus(s, nullptr, UI_FOCUS_CMDFIELD);
    else if (top && top->kind == TASK_EDIT) UiFocus(s, top->edit, UI_FOCUS_TASK);
}
