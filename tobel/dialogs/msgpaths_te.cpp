// TobelEdition's Messages, path association and Paths dialogs.
#include "tobel/dialogs/msgpaths_te.h"

#include "core/session.h"
#include "dialogs/listwalk.h"
#include "dialogs/messageedit.h"
#include "dialogs/pathassocdlg.h"
#include "dialogs/pathsdlg.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"

namespace {

// Each row ties a dialog field to the variable behind it. Open and commit both use this table, so
// a value typed goes back to the variable it was read from.
const PathField kPathFieldsTe[] = {
    {"Paths.Dialogs", "ZPATH.DIALOGS"},
    {"Paths.Macros", "ZPATH.MACROS"},
    {"Paths.Menus", "ZPATH.MENUS"},
    {"Paths.Templates", "ZPATH.TEMPLATES"},
};
// Taken from the array's size, here 4, so a row added above reaches both steps.
const int kPathFieldTeCount = static_cast<int>(sizeof kPathFieldsTe / sizeof kPathFieldsTe[0]);
const char kPathBad[] = "'%s' is not a valid path.";

}  // namespace

void DlgMessagesCommitTe(SessionContext* s) {
    static const ListVerb kVerbs[] = {
        {'D', MessagesVerbDelete},
        {'E', MessagesVerbEdit},
        {},
    };
    // The list stays beneath the edit, which goes back onto it.
    static const MessagesListWords kWords = {
        {"DLGMESSAGES5", kMessagesSelectFirst}, {"DLGMESSAGES10", kMessagesSelectFirst}, DLG_AGAIN_REOPEN, "ZMSGEDIT"};
    // S is turned into E before the verbs are looked up. A refused command reopens the list
    // directly, while the return after a verb is posted and so waits for the message loop. The
    // context carries kWords to the verbs.
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "MESSAGES", .verbs = kVerbs, .aliases = "SE",
        .none = {"DLGMESSAGES15", kLcmdMissing}, .unknown = {"DLGMESSAGES20", "Unknown line command"},
        .unknownStep = LIST_STOP, .stopWay = DLG_AGAIN_REOPEN, .againWay = DLG_AGAIN_POSTED, .firstRowOnly = 1,
        .context = &kWords};
    ListWalk(s, DialogAnswerTe(s, "Messages.List"), kForm);
}

void DlgMessageEditOpenTe(SessionContext* s) {
    // ZMSGEDIT must be the name given in kWords: the list's E sets that flag, and this step reads
    // it to tell a chosen rule from a new one.
    DlgMessageEditOpenWith(s, "ShowPopupMsg", "ZMSGEDIT");
}

void DlgPathAssociateCommitTe(SessionContext* s) {
    static const ListVerb kVerbs[] = {{'D', PathAssociateVerbDelete}, {}};
    // Unlike MESSAGES, the list is reopened directly after a deletion as well as after a refusal.
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "PATHASSOCIATE", .verbs = kVerbs,
        .none = {"", kLcmdMissing}, .unknown = {"", kLcmdNotSupported}, .unknownStep = LIST_STOP,
        .stopWay = DLG_AGAIN_REOPEN, .againWay = DLG_AGAIN_REOPEN, .firstRowOnly = 1};
    ListWalk(s, DialogAnswerTe(s, "PathAssociate.List"), kForm);
}

void DlgPathsOpenTe(SessionContext* s) {
    PathFieldsFill(s, kPathFieldsTe, kPathFieldTeCount);
    DialogRunTe(s, "paths");
}

void DlgPathsCommitTe(SessionContext* s) {
    // The lists are stored one by one: with Macros refused and the other three good, those three
    // are already stored, while the Misc group waits for an ENTER that passes all four.
    static const PathsForm kForm = {&kDialectTe, kPathFieldsTe, kPathFieldTeCount, "DLGPATHS5", kPathBad, DLG_AGAIN_RERUN};
    PathsAnswer(s, kForm);
}
