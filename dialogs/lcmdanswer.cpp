// A list's line commands kept in variables beside its rows, and the answer record made from them.
#include "dialogs/lcmdanswer.h"

#include "core/ossvc.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"

// Line commands live in session variables numbered by list row from 1: DialogLcmdKeep fills them,
// DialogAnswerOfLcmds reads them into the record ListWalk acts on. The name carries the row number
// alone, so row 3 is ZLISTLCMD.3 whichever list is shown.
std::string DialogLcmdVar(int n) { return "ZLISTLCMD." + std::to_string(n); }

DialogAnswer DialogAnswerOfLcmds(SessionContext* s, const char* list, int rows) {
    DialogAnswer a;
    const int n = rows >= 0 ? rows : DialogListCountOf(s, list);
    for (int i = 1; i <= n; i++) {
        std::string lcmd = StrUpperCopy(StrBlanksCut(VarGet(s, DialogLcmdVar(i).c_str())).c_str());
        if (lcmd.size() > 63) lcmd.resize(63);
        // Rows without a command are left out: commands beside rows 2 and 5 give two entries, with
        // n 2 and 5.
        if (!lcmd.empty()) a.rows.push_back({i, DialogListEntryOf(s, list, i), lcmd});
    }
    return a;
}

int DialogLcmdKeep(SessionContext* s, void (*say)(SessionContext* s, const char* msgId, const char* text),
                   DialogObj* list, int n, const char* typed) {
    const std::string command = StrBlanksDropped(typed);
    VarPut(s, DialogLcmdVar(n).c_str(), command.c_str());
    // An emptied field is stored but not counted, so clearing a command is not refused.
    if (command.empty() || ++list->lcmdCount <= 1) return 0;
    say(s, "", "Not allowed to specify more than one line command at a time in this list.");
    list->lcmdCount = 0;
    DialogLcmdsClear(s, list->var);
    return -1;
}

void DialogLcmdTake(SessionContext* s, const DialogAnswerRow& row) { VarPut(s, DialogLcmdVar(row.n).c_str(), ""); }

void DialogLcmdsClear(SessionContext* s, const char* list) {
    const int n = DialogListCountOf(s, list);
    for (int i = 1; i <= n; i++) VarPut(s, DialogLcmdVar(i).c_str(), "");
}
