// TobelEdition's recover-options, registered-extension list, Replace and command history dialogs.
#include "tobel/dialogs/replacedlg_te.h"

#include <string>

#include "core/session.h"
#include "core/vars.h"
#include "dialogs/filecmddlg.h"
#include "dialogs/listwalk.h"
#include "dialogs/recover.h"
#include "dialogs/regextdlg.h"
#include "shell/rpcmd.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

// EXIT closes the window: END would only leave the panel on top.
void DlgRecoverOptionsCommitTe(SessionContext* s) { DlgRecoverOptionsCommitWith(s, "EXIT"); }

void DlgRegExtCommitTe(SessionContext* s) {
    // Each D deletes; another letter is refused and the walk goes on; the rows again at the end.
    static const ListVerb kVerbs[] = {{'D', RegExtVerbDelete}, {}};
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "REGEXT", .verbs = kVerbs,
        .none = {"", kLcmdMissing}, .unknown = {"", kLcmdUnknownLetter}, .unknownLetter = 1,
        .unknownStep = LIST_AGAIN, .stopWay = DLG_AGAIN_REOPEN, .againWay = DLG_AGAIN_REOPEN};
    ListWalk(s, DialogAnswerTe(s, "RegExt.List"), kForm);
}

void DlgReplaceOpen(SessionContext* s) {
    if (DialogEditNeeded(s, kDialectTe, "DLGREPLACE5", "REPLACE")) DialogRunTe(s, "Replace");
}

void DlgReplaceCommit(SessionContext* s) {
    FileCommandAnswer(s, kDialectTe, "Replace.Filespec", "REPLACE", "replace", true, "File name too long:\n%s");
}

namespace {

// The command back in the command field of the panel beneath, and entered when it is to run.
void RecallTe(SessionContext* s, const ListForm&, const char* command, int run) {
    const std::string text = command;
    PanelBack(s);
    TextPanel* p = Te()->panel;
    if (!p) return;
    PcmdFieldFocus(p);
    PcmdFieldSet(p, text.c_str());
    if (run) PanelEnterAction(p);
}

}  // namespace

void DlgRpcmdCommitTe(SessionContext* s) {
    static const RpcmdRecall kRecall = {RecallTe};
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "RPCMD", .verbs = kRpcmdVerbs, .aliases = "SR",
        .none = {"DLGRPCMD5", "Select a single entry before applying operation."}, .noneWay = DLG_AGAIN_REOPEN,
        .unknown = {"DLGRPCMD10", "'%s' is not a valid line command for this list."}, .unknownStep = LIST_STOP,
        .marker = {"", kRpcmdNullEntry}, .markerRow = "-", .stopWay = DLG_AGAIN_REOPEN, .againWay = DLG_AGAIN_REOPEN,
        .context = &kRecall};
    // The command history's slots, one row each.
    ListWalk(s, DialogAnswerTe(s, "RPCMD.PCMDLIST", VYN_HISTORY_ENTRIES), kForm);
}
