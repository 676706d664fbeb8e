#include "core/msg.h"
#include "core/services.h"
#include "core/session.h"
#include "core/vars.h"

void KeyboardMsgShow(SessionContext* s) {
    if (*VarGet(s, "ZKEYBOARDMSG")) return;
    MsgShow(s, "",
            "Windows applications use the  'Enter'  key to apply commands.\n\nVyn uses the  'RightCTRL'  key to apply "
            "commands.\n\nIn Vyn, the  'Enter'  key moves the cursor to column one of the next input field or line.  "
            "It has no other function.\n\nDefault key assignments are displayed in the title bar on the initial Vyn "
            "screen.\n\nTo change default keys, use OPTIONS, item KEYS, item ENTER.\n\nThis message will not repeat.");
    VarPut(s, "ZKEYBOARDMSG", "DONE");
    VarSetPersistent(s, "ZKEYBOARDMSG", 1);
}
