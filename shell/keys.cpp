// Key maps: ALT, CTRL and ESC combinations and the function keys.
#include "shell/keys.h"

#include "core/msg.h"
#include "core/session.h"
#include "core/vars.h"
#include "shell/frame.h"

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

int KeyAltPress(SessionContext* s, int virtualKey, LPARAM keyData) {
    // No ALT key maps yet: the key is passed on.
    return 1;
}

void KeyCtrlValue(SessionContext* s, char* value, HWND commandField, int controlCode) {
    // No CTRL key maps yet.
    value[0] = '\0';
}

int KeyEscPress(SessionContext* s, int character) {
    // No ESC key maps yet: the pending prefix ends and the character is used up.
    EscMarkShow(s, 0);
    return 0;
}

int KeySysFkeyRepost(HWND w, int virtualKey, LPARAM keyData) {
    // Function keys held with ALT are not re-posted yet.
    return 1;
}

void PfKeyPress(SessionContext* s, int virtualKey) {
    // No function-key maps yet.
}

void KeyCtrlPress(SessionContext* s, int controlCode) {
    // No CTRL key maps yet.
}
