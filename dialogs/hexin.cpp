// The HEXIN dialog: a character of code 128 to 255 typed at the cursor of the edit on top.
#include "dialogs/hexin.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "dialogs/listwalk.h"
#include "edit/editrec.h"
#include "edit/editstate.h"
#include "edit/typing.h"

namespace {

// Hexin.Times as a count 0..HEXIN_TIMES_MAX (blanks around it allowed); -1 after a message naming
// the value when it is no such number.
int TimesRead(SessionContext* s) {
    const char* text = VarGet(s, "Hexin.Times");
    const char* p = text;
    while (*p == ' ') p++;
    char* end = nullptr;
    long n = *p >= '0' && *p <= '9' ? strtol(p, &end, 10) : -1;
    if (end)
        while (*end == ' ') end++;
    if (n < 0 || n > HEXIN_TIMES_MAX || !end || *end) {
        MsgShowF(s, "", "Times must be a number from 0 to %d:\n\n%s", HEXIN_TIMES_MAX, text);
        return -1;
    }
    return static_cast<int>(n);
}

// The completion: back to the edit at the kept cursor, then the character typed.
void HexinCommit(SessionContext* s, int row, int col) {
    TaskPop(s);
    EditRecord* e = EditOfTopTask(s);
    if (!e) {
        MsgShow(s, "", "No task active.");
        return;
    }
    e->cursorCol = col;
    EditCursorRowSet(e, row);
    EditAreaFocusGive(e);
    const std::string button = VarGet(s, "Hexin.BtnPushed");
    if (button.empty() || static_cast<unsigned char>(button[0]) < 128) return;
    int times = TimesRead(s);
    if (times <= 0) return;
    std::string text;
    for (int i = 0; i < times; i++) text += button;
    // A button text of a changed definition may hold ';', which would end the DATA command and
    // start another: such a text is quoted with a quote character it does not hold (DATA types
    // what lies between the quotes).
    if (text.find(';') != std::string::npos) {
        const char quote = button.find('"') == std::string::npos ? '"' : button.find('\'') == std::string::npos ? '\'' : 0;
        if (!quote) {
            MsgShowF(s, "", "Character button text holds ';' and both quote characters, not typed:\n\n%s", button.c_str());
            return;
        }
        text = quote + text + quote;
    }
    const std::string cmd = "data " + text;
    if (cmd.size() > HEXIN_COMMAND_MAX) {
        MsgShowF(s, "", "Times must be a number from 0 to %d:\n\n%s",
                 static_cast<int>((HEXIN_COMMAND_MAX - 7) / button.size()), VarGet(s, "Hexin.Times"));
        return;
    }
    CallPcmdExecute(s, cmd.c_str());
}

}  // namespace

EditRecord* HexinEditAtData(SessionContext* s, const DialogDialect& d, int prefixCounted) {
    EditRecord* e = EditOfTopTask(s);
    if (!e) {
        d.say(s, "", "No task active.");
        return nullptr;
    }
    if (e->cursorRow < 1 || e->cursorCol < (prefixCounted ? e->prefixWidth + 1 : 1)) {
        d.say(s, "", "Cursor must be in data area when HEXIN command is applied.");
        return nullptr;
    }
    return e;
}

void DlgHexinOpen(SessionContext* s) {
    EditRecord* e = HexinEditAtData(s, kDialectShared, 0);
    if (!e) return;
    const int row = e->cursorRow, col = e->cursorCol;
    VarPut(s, "Hexin.Times", "1");
    // The cursor the characters go to, kept with the dialog until its answer.
    VarPutInt(s, "Hexin.CursorRow", row);
    VarPutInt(s, "Hexin.CursorCol", col);
    DialogOpen(s, "Hexin", DlgHexinCommit);
}

void DlgHexinCommit(SessionContext* s) {
    HexinCommit(s, VarGetInt(s, "Hexin.CursorRow"), VarGetInt(s, "Hexin.CursorCol"));
}

void HexinCodeAnswer(SessionContext* s, const DialogDialect& d) {
    const std::string code = VarGet(s, "Hexin.Code");
    if (code.find_first_not_of(' ') == std::string::npos) {
        d.say(s, "", "Field 'Code' must be specified.  Enter a hex code");
        return DialogShowAgain(s, d, DLG_AGAIN_REOPEN, "HEXIN");
    }
    // Hexadecimal digits and blanks alone: nothing of the code can become a command of its own in
    // the command line built from it.
    if (code.find_first_not_of(" 0123456789ABCDEFabcdef") != std::string::npos) {
        DialectSayF(d, s, "", "HEXIN digit must be in range 0..9  A..F\n\n%s", code.c_str());
        // Shown again as typed, for the user to mend.
        ListForm again = {};
        again.dialect = &d;
        again.name = "HEXIN";
        again.definition = "hexin";
        return ListShowAgain(s, again, DLG_AGAIN_RERUN);
    }
    // HEXIN takes the digits in capitals.
    DialogShowAgain(s, d, DLG_AGAIN_BACK, "HEXIN");
    CallPcmdExecute(s, ("hexin " + StrUpperCopy(code.c_str())).c_str());
}
