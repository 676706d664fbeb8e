// Macros in TobelEdition: one run at a time, what follows its end, and the service calls.
#include "tobel/shell/macro_te.h"

#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/session.h"
#include "core/vars.h"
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
    if (MacroQueueRun(s)) return;
    // What the macro changed is shown: the panel on top again (nothing when there is none yet).
    if (Te()->panelStack.head) PanelReshow(s);
}

namespace {

// CMD runs while one of these panels is on top (or none is).
int CommandPanel(SessionContext*) {
    const char* kind = PanelTopKind();
    return !*kind || !strcmp(kind, "menu") || !strcmp(kind, "dialog") || !strcmp(kind, "filelist") ||
           !strcmp(kind, "task");
}

// DIALOG: the dialog shown as the macro's own; its answer is not awaited. One that cannot be shown
// leaves the screen as it was, a user dialog up only if one was before.
void UserDialogShow(SessionContext* s, const char* name) {
    const int32_t before = Te()->userDialog;
    Te()->userDialog = 1;
    if (DialogRunTe(s, name) != 0) Te()->userDialog = before;
}

const MacroQueueForm kQueueTe = {MsgShowTe, {"XMAC-VYNSERV20", "QUEUEMACRO requires one parameter."},
                                 {"XMAC-VYNSERV15", "Macro name length may not exceed 31 characters."}};

// QUEUEMACRO: 1 when the selector is it.
int OwnSelector(SessionContext* s, const char* selector, const char* p2, const char*, std::string*) {
    if (strcmp(selector, "QUEUEMACRO") != 0) return 0;
    MacroQueueSelector(s, p2, kQueueTe);
    return 1;
}

// The rest work as in the shared service; only their refusals and SLEEP's bounds are this edition's.
const VynServiceForm kServiceTe = {
    .message = MsgShowTe,
    .tooLong = {"XMAC-VYNSERV60", "'%.31s', selector too long"},
    .unsupported = {"XMAC-VYNSERV55", "'%s', is not supported."},
    .cmdMissing = {"XMAC-VYNSERV5", "CMD requires one parameter."},
    .dialogMissing = {"XMAC-VYNSERV10", "DIALOG requires one parameter."},
    .vgetMissing = {"XMAC-VYNSERV35", "VGET requires one parameter."},
    .vputMissing = {"XMAC-VYNSERV40", "VPUT requires two parameters."},
    .vdeleteMissing = {"XMAC-VYNSERV45", "VDELETE requires one parameter."},
    .vpersistMissing = {"XMAC-VYNSERV50", "VPERSIST requires one parameter."},
    .own = OwnSelector,
    .commandAllowed = CommandPanel,
    .dialogShow = UserDialogShow,
    .macroSelector = 0,
    // A wait of less than half a second lasts half a second.
    .sleepMissing = {"XMAC-VYNSERV30", "SLEEP requires one parameter."},
    .sleepTooShort = {"", nullptr},
    .sleepTooLong = {"XMAC-VYNSERV25", "SLEEP duration must be less than 5 seconds."},
    .sleepLeast = 500,
    .sleepMost = 4999,
};

}  // namespace

void VynServiceCallTe(SessionContext* s, const char* selector, char* result, int size, const char* p2,
                      const char* p3) {
    if (!result || size < 1) return;
    const std::string answer = VynServiceCallIn(s, StrUpperCopy(selector ? selector : "").c_str(), p2, p3, kServiceTe);
    StrCopyField(result, static_cast<size_t>(size), answer.c_str());
}
