// TobelEdition's Messages, path association and Paths dialogs.
#include "tobel/msgpaths_te.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/messageedit.h"
#include "dialogs/pathassocdlg.h"
#include "dialogs/pathsdlg.h"
#include "tobel/dlgengine_te.h"
#include "tobel/dlglaunch_te.h"
#include "tobel/msgte.h"
#include "tobel/stack.h"

namespace {

// Carries out what is typed in the Messages, path association and Paths dialogs. The list commits
// walk the rows from 1, act on the first line command they find and then show the list again or
// hand over to the edit dialog, so one commit handles one row. The message edit is handed its rule
// through the session, with ZMSGEDIT as the sign that the rule is meant for it. The Paths dialog
// fills and stores its fields from one table, so both directions use the same pairs.
const PathField kPathFieldsTe[] = {
    {"Paths.Dialogs", "ZPATH.DIALOGS"},
    {"Paths.Macros", "ZPATH.MACROS"},
    {"Paths.Menus", "ZPATH.MENUS"},
    {"Paths.Templates", "ZPATH.TEMPLATES"},
};
const int kPathFieldTeCount = static_cast<int>(sizeof kPathFieldsTe / sizeof kPathFieldsTe[0]);
// The %s takes the path refused; PathListCheck and the Paths commit share the text.
const char kPathBad[] = "'%s' is not a valid path.";

// Row n of a list dialog's list, and its first word.
std::string RowText(SessionContext* s, const char* list, int n) {
    char var[64];
    snprintf(var, sizeof var, "%s.%d", list, n);
    return VarGet(s, var);
}
// A row without a blank is returned whole, since find then gives npos; an empty row gives an empty
// word.
std::string FirstWord(const std::string& row) { return row.substr(0, row.find(' ')); }

// Returns the session's own rule, not a copy, or null when no rule has exactly this id; the
// pointer is no longer good once the rule is removed.
MsgIdAction* RuleFind(SessionContext* s, const std::string& id) {
    for (SListNode* n = s->msgRuleList.head; n; n = n->next) {
        MsgIdAction* rule = reinterpret_cast<MsgIdAction*>(n);
        if (id == rule->msgId) return rule;
    }
    return nullptr;
}

}  // namespace

void DlgMessagesCommitTe(SessionContext* s) {
    const int rows = VarGetInt(s, "Messages.List.0");
    for (int n = 1; n <= rows; n++) {
        char lcmd[64];
        if (!DialogListLcmdTake(s, n, lcmd, sizeof lcmd)) continue;
        const std::string id = FirstWord(RowText(s, "Messages.List", n));
        // S is taken as E, so selecting a row edits it.
        const char verb = lcmd[0] == 'S' ? 'E' : lcmd[0];
        if (verb == 'D') {
            if (id.empty()) {
                MsgShowTe(s, "DLGMESSAGES5", "Select entry in list then apply verb.");
            } else if (MsgIdAction* rule = RuleFind(s, id)) {
                // The options are written only when a rule was really removed; a row whose rule is
                // already gone just brings the list again.
                MsgRuleRemove(s, rule);
                OptMessagesWrite(s);
            }
            return DialogReopenPostedTe(s, "MESSAGES");
        }
        if (verb == 'E') {
            MsgIdAction* rule = id.empty() ? nullptr : RuleFind(s, id);
            if (!rule) {
                // No id, or a row whose rule is gone: nothing to edit.
                if (id.empty()) MsgShowTe(s, "DLGMESSAGES10", "Select entry in list then apply verb.");
                return DialogReopenTe(s, "MESSAGES");
            }
            // The list stays beneath the edit, which goes back onto it.
            s->msgRuleEditing = rule;
            // Must be set before the launch: DlgMessageEditOpenTe drops msgRuleEditing when it
            // does not find the sign.
            VarPut(s, "ZMSGEDIT", "TRUE");
            DialogLaunch(s, "MESSAGEEDIT");
            return;
        }
        MsgShowTe(s, "DLGMESSAGES20", "Unknown line command");
        return DialogReopenTe(s, "MESSAGES");
    }
    // Reached only when no row held a line command, as every branch of the walk returns.
    MsgShowTe(s, "DLGMESSAGES15", "Specify line command before commiting dialog.");
}

void DlgMessageEditOpenTe(SessionContext* s) {
    // The sign is used up by one opening. Opened any other way, the dialog finds it not set and
    // clears the rule, so that one left from an earlier edit is not taken up again.
    if (VarIsTrue(s, "ZMSGEDIT")) VarPut(s, "ZMSGEDIT", "FALSE");
    else s->msgRuleEditing = nullptr;
    DlgMessageEditOpenWith(s, "ShowPopupMsg");
}

void DlgPathAssociateCommitTe(SessionContext* s) {
    const int rows = VarGetInt(s, "PathAssociate.List.0");
    for (int n = 1; n <= rows; n++) {
        char lcmd[64];
        if (!DialogListLcmdTake(s, n, lcmd, sizeof lcmd)) continue;
        // Only the first letter counts, and a refused command still brings the list again.
        if (lcmd[0] != 'D') MsgShowTeF(s, "", "'%s' line command not supported in this list", lcmd);
        else {
            PathAssociateDelete(s, FirstWord(RowText(s, "PathAssociate.List", n)).c_str());
            OptPathAssociateWrite(s);
        }
        return DialogReopenTe(s, "PATHASSOCIATE");
    }
    MsgShowTe(s, "", "Specify line command before commiting dialog.");
}

int PathListCheck(SessionContext* s, const char* list) { return PathListValidSay(s, list, "DLGPATHS5", kPathBad); }

void DlgPathsOpenTe(SessionContext* s) {
    PathFieldsFill(s, kPathFieldsTe, kPathFieldTeCount);
    DialogRunTe(s, "paths");
}

void DlgPathsCommitTe(SessionContext* s) {
    if (!PathFieldsStore(s, kPathFieldsTe, kPathFieldTeCount, "DLGPATHS5", kPathBad)) {
        // Shown again with the fields as typed, the refused one to be mended.
        DialogRunTe(s, "paths");
        return;
    }
    // Written only after every field was accepted; a refusal returns above and leaves the options
    // file as it was.
    OptMiscWrite(s);
    PanelBack(s);
}
