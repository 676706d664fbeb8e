// TobelEdition's recover-options, registered-extension list, Replace and command history dialogs.
#include "tobel/replacedlg_te.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/history.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/listwalk.h"
#include "dialogs/recover.h"
#include "dialogs/regextdlg.h"
#include "edit/editrec.h"
#include "tobel/dlgengine_te.h"
#include "tobel/dlglaunch_te.h"
#include "tobel/keys.h"
#include "tobel/msgte.h"
#include "tobel/stack.h"
#include "tobel/tobel.h"

namespace {

// Serves the recover-options, registered-extension, Replace and command history dialogs: each
// commit reads what was typed from dialog variables and acts through the shared walk, a primary
// command or the history. Replace and a recalled command leave their dialog first, because both
// act on the panel beneath. The command history gathers its removals during the walk and makes
// them after it, so that row numbers stay good while rows are still being read.
std::string RowText(SessionContext* s, const char* list, int n) {
    char var[64];
    snprintf(var, sizeof var, "%s.%d", list, n);
    return VarGet(s, var);
}

const int RPCMD_ROWS = 32;  // the history's slots, one row each

}  // namespace

// EXIT closes the window: END would only leave the panel on top.
void DlgRecoverOptionsCommitTe(SessionContext* s) { DlgRecoverOptionsCommitWith(s, "EXIT"); }

void DlgRegExtCommitTe(SessionContext* s) {
    // Each D deletes; another letter is refused and the walk goes on; the rows again at the end.
    static const ListVerb kVerbs[] = {{'D', RegExtVerbDelete, nullptr, 0}, {0, nullptr, nullptr, 0}};
    static const ListForm kForm = {
        .dialect = &kDialectTe,
        .name = "REGEXT",
        .verbs = kVerbs,
        .none = {"", kLcmdMissing},
        .unknown = {"", "Unknown line command:  %s"},
        .unknownLetter = 1,
        .unknownStep = LIST_AGAIN,
        .stopWay = DLG_AGAIN_REOPEN,
        .againWay = DLG_AGAIN_REOPEN,
    };
    ListWalk(s, DialogAnswerTe(s, "RegExt.List"), kForm);
}

void DlgReplaceOpen(SessionContext* s) {
    // Checked before the dialog is shown, since the replace command needs an edit to run in.
    if (!EditOfTopTask(s)) return MsgShowTe(s, "DLGREPLACE5", "No task active, can not launch REPLACE dialog");
    DialogRunTe(s, "Replace");
}

void DlgReplaceCommit(SessionContext* s) {
    char name[VYN_PATH_MAX];
    StrCopyField(name, VarGet(s, "Replace.Filespec"));
    StrTrimBlanks(name);
    // Two more than the name's buffer, for a quote on either side of the longest name.
    char quoted[VYN_PATH_MAX + 2];
    // A name of blanks only is empty after the trim; the dialog comes again without a message.
    if (!name[0]) return DialogReopenTe(s, "REPLACE");
    if (PathQuoteForCommand(name, quoted, sizeof quoted) != 0) {
        MsgShowTeF(s, "", "File name too long:\n%s", name);
        return DialogReopenTe(s, "REPLACE");
    }
    // REPLACE is a command of the edit: it runs from the edit's panel.
    PanelBack(s);
    CallPcmdExecute(s, (std::string("replace ") + quoted).c_str());
}

void DlgRpcmdCommitTe(SessionContext* s) {
    // Holds the command texts and not the row numbers, so a removal that moves the later slots
    // cannot make the next one hit the wrong entry.
    std::vector<std::string> removed;
    bool given = false;
    for (int n = 1; n <= RPCMD_ROWS; n++) {
        char lcmd[64];
        if (!DialogListLcmdTake(s, n, lcmd, sizeof lcmd)) continue;
        given = true;
        const std::string command = RowText(s, "RPCMD.PCMDLIST", n);
        // A "-" row stands for an empty slot. The return here, like the one for an unknown
        // command, comes before the removal loop, so nothing gathered so far is removed.
        if (command == "-") {
            MsgShowTe(s, "", "Not allowed to apply line command to null entry.");
            return DialogReopenTe(s, "RPCMD");
        }
        // S is taken as R.
        const char verb = lcmd[0] == 'S' ? 'R' : lcmd[0];
        if (verb == 'E' || verb == 'R') {
            PanelBack(s);
            // Fetched after PanelBack, so that it is the panel now on top and not the dialog just
            // left.
            TextPanel* p = Te()->panel;
            if (!p) return;
            PcmdFieldFocus(p);
            PcmdFieldSet(p, command.c_str());
            // Both verbs put the command into the field; E also enters it, while R leaves it there
            // to be changed first.
            if (verb == 'E') PanelEnterAction(p);
            return;
        }
        if (verb == 'X') {
            removed.push_back(command);
            continue;
        }
        MsgShowTeF(s, "DLGRPCMD10", "'%s' is not a valid line command for this list.", lcmd);
        return DialogReopenTe(s, "RPCMD");
    }
    if (!given) MsgShowTe(s, "DLGRPCMD5", "Select a single entry before applying operation.");
    for (const std::string& command : removed) {
        for (int i = 0; i < VYN_HISTORY_ENTRIES; i++) {
            if (command == s->commandHistory[i]) {
                // The slot number counts from 1 while i counts from 0. The break limits each
                // gathered row to one entry, so a command held twice loses one entry per X.
                PcmdHistoryRemove(s, i + 1);
                break;
            }
        }
    }
    // Reached when nothing was typed or only X was; the list then shows the history as it now is.
    DialogReopenTe(s, "RPCMD");
}
