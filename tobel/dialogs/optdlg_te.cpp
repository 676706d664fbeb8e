// The alias and backup-path lists' line commands, the Backspace style and the Attributes filter.
#include "tobel/dialogs/optdlg_te.h"

#include <cstring>

#include "core/session.h"
#include "dialogs/aliasdlg.h"
#include "dialogs/attributes.h"
#include "dialogs/backspace.h"
#include "dialogs/backupdlg.h"
#include "dialogs/listwalk.h"
#include "filelist/flist.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/filelist/fileserv_te.h"
#include "tobel/filelist/flist_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/stack_te.h"

namespace {

// The alias lists: D deletes; the first other command is refused (under the list's id) and ends
// the walk. The list comes again in every case.
const ListVerb kAliasVerbs[] = {{'D', AliasVerbDelete}, {}};
ListForm AliasForm(const AliasKind& k, const char* name, const char* unsupportedId) {
    return ListForm{.dialect = &kDialectTe, .name = name, .verbs = kAliasVerbs, .noneWay = DLG_AGAIN_REOPEN,
        .unknown = {unsupportedId, kLcmdNotSupported}, .unknownStep = LIST_STOP, .stopWay = DLG_AGAIN_REOPEN,
        .againWay = DLG_AGAIN_REOPEN, .context = &k};
}

// The backup pairs: E shows BackupNew with its pair, D deletes it; the rows are read before any of
// them goes (a row deleted would renumber those after it), and another letter ends the walk.
const ListVerb kBackupVerbs[] = {
    {'E', BackupVerbEdit},
    {'D', BackupVerbDelete},
    {},
};
const ListForm kBackupForm = {.dialect = &kDialectTe, .name = "BACKUP", .verbs = kBackupVerbs,
    .none = {"", kLcmdMissing}, .unknown = {"", "Unkbown line command '%s'"}, .unknownLetter = 1,
    .unknownStep = LIST_STOP, .stopWay = DLG_AGAIN_POSTED, .againWay = DLG_AGAIN_POSTED};

}  // namespace

void DlgAliasCmdCommit(SessionContext* s) {
    ListWalk(s, DialogAnswerTe(s, "AliasCmd.List"), AliasForm(kAliasCmdKind, "ALIASCMD", ""));
}
void DlgAliasPrfCommit(SessionContext* s) {
    ListWalk(s, DialogAnswerTe(s, "AliasPrf.List"), AliasForm(kAliasPrfKind, "ALIASPRF", "DLGALPRF5"));
}

void DlgBackupCommit(SessionContext* s) { ListWalk(s, DialogAnswerTe(s, "Backup.List"), kBackupForm); }

void DlgBackspaceOpen(SessionContext* s) {
    BackspaceStyleFill(s);
    DialogRunTe(s, "backspace");
}

void DlgBackspaceCommit(SessionContext* s) {
    BackspaceStyleStore(s);
    PanelBack(s);
}

void DlgAttributesOpenTe(SessionContext* s) {
    if (strcmp(PanelTopKind(), "filelist") != 0 || !FListTeCurrent()) {
        MsgShowTe(s, "DLGATTRIBUTES5", "The Attributes dialog filters the files of a File List: open it from a File List.");
        return;
    }
    DialogRunTe(s, "Attributes");
}

// The filter alone follows the boxes: the files keep their attributes.
void DlgAttributesCommitTe(SessionContext* s) {
    static const AttributesForm kForm = {&kDialectTe, FListMarkedTe, "DLGATTRIBUTES10", DLG_AGAIN_NONE, 0};
    AttributesAnswer(s, kForm);
}
