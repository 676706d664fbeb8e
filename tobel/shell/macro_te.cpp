// Macros in TobelEdition: one run at a time, what follows its end, and the service calls.
#include "tobel/shell/macro_te.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/history.h"
#include "core/session.h"
#include "core/vars.h"
#include "macro/macro.h"
#include "macro/macrorun.h"
#include "macro/service.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

int MacroRunTe(SessionContext* s, const char* text) {
    // A run under way: the shared runner refuses the nested one (this edition's dialogs do not wait).
    if (MacroRootGet(s)->runHead) return MacroRun(s, text);
    int result;
    MacroRecord* r = MacroPrepare(s, text, &result);
    if (!r) return -1;  // no source: nothing ran
    VarPut(s, "ZINMACRO", "TRUE");
    result = MacroRunFinish(r, result);
    VarPut(s, "ZINMACRO", "FALSE");
    MacroRunEndTe(s);
    return result;
}

void MacroRunEndTe(SessionContext* s) {
    if (VarIsTrue(s, "ZMACDLGPENDING")) {
        VarPut(s, "ZMACDLGPENDING", "FALSE");  // the macro's dialog is shown; it takes the answer
        return;
    }
    TobelSession* t = Te();
    if (t->queuedMacro[0]) {
        char command[sizeof t->queuedMacro];
        StrCopyField(command, t->queuedMacro);
        t->queuedMacro[0] = '\0';
        CallPcmdExecute(s, command);
        return;
    }
    // What the macro changed is shown: the panel on top again (nothing when there is none yet).
    if (t->panelStack.head) {
        PanelStackPush(s, "dummy", "dummy");
        PanelBack(s);
    }
}

namespace {

bool Empty(const char* p) { return !p || !*p; }

// CMD runs while one of these panels is on top (or none is).
bool CommandPanel() {
    const char* kind = PanelTopKind();
    return !*kind || !strcmp(kind, "menu") || !strcmp(kind, "dialog") || !strcmp(kind, "filelist") ||
           !strcmp(kind, "task");
}

// One selector; the answer goes into *answer.
void Service(SessionContext* s, const std::string& sel, const char* p2, const char* p3, std::string* answer) {
    if (sel == "CMD") {
        std::string line = p2 ? p2 : "";
        while (!line.empty() && line.back() == ' ') line.pop_back();
        if (line.empty()) return MsgShowTe(s, "XMAC-VYNSERV5", "CMD requires one parameter.");
        if (VarIsTrue(s, "ZRECORDMACCMDS")) PcmdHistoryRecord(s, line.c_str());
        if (CommandPanel()) CallPcmdExecute(s, line.c_str());
        return;
    }
    if (sel == "DIALOG") {
        if (Empty(p2)) return MsgShowTe(s, "XMAC-VYNSERV10", "DIALOG requires one parameter.");
        Te()->userDialog = 1;
        DialogRunTe(s, p2);
        return;
    }
    if (sel == "QUEUEMACRO") {
        if (Empty(p2)) return MsgShowTe(s, "XMAC-VYNSERV20", "QUEUEMACRO requires one parameter.");
        const char* name = p2;
        while (*name == ' ') name++;
        if (strcspn(name, " ") >= 32)
            return MsgShowTe(s, "XMAC-VYNSERV15", "Macro name length may not exceed 31 characters.");
        StrCopyField(Te()->queuedMacro, p2);
        return;
    }
    if (sel == "SLEEP") {
        if (Empty(p2)) return MsgShowTe(s, "XMAC-VYNSERV30", "SLEEP requires one parameter.");
        const long ms = strtol(p2, nullptr, 10);
        if (ms >= 5000) return MsgShowTe(s, "XMAC-VYNSERV25", "SLEEP duration must be less than 5 seconds.");
        Sleep(static_cast<DWORD>(ms <= 500 ? 500 : ms));
        return;
    }
    // The rest work as in the shared service; only their refusals are this edition's.
    static const struct {
        const char* selector;
        int operands;  // operands that must be given
        const char* id;
        const char* refusal;
    } kShared[] = {
        {"ISIMACRO", 0, "", ""},
        {"ISXMACRO", 0, "", ""},
        {"QUERY", 0, "", ""},
        {"SET", 0, "", ""},
        {"VGET", 1, "XMAC-VYNSERV35", "VGET requires one parameter."},
        {"VPUT", 2, "XMAC-VYNSERV40", "VPUT requires two parameters."},
        {"VDELETE", 1, "XMAC-VYNSERV45", "VDELETE requires one parameter."},
        {"VPERSIST", 1, "XMAC-VYNSERV50", "VPERSIST requires one parameter."},
    };
    for (const auto& k : kShared) {
        if (sel != k.selector) continue;
        if ((k.operands >= 1 && Empty(p2)) || (k.operands == 2 && !p3)) return MsgShowTe(s, k.id, k.refusal);
        *answer = VynServiceCall(s, k.selector, p2, p3);
        return;
    }
    MsgShowTeF(s, "XMAC-VYNSERV55", "'%s', is not supported.", sel.c_str());
}

}  // namespace

void VynServiceCallTe(SessionContext* s, const char* selector, char* result, int size, const char* p2,
                      const char* p3) {
    if (!result || size < 1) return;
    result[0] = '\0';
    const char* given = selector ? selector : "";
    if (strlen(given) >= 32) return MsgShowTeF(s, "XMAC-VYNSERV60", "'%.31s', selector too long", given);
    std::string answer;
    Service(s, StrUpperCopy(given), p2, p3, &answer);
    StrCopyField(result, static_cast<size_t>(size), answer.c_str());
}
