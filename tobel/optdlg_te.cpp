// The alias and backup-path lists' line commands, the Backspace style and the Attributes filter.
#include "tobel/optdlg_te.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/optgroups.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/aliasdlg.h"
#include "dialogs/attributes.h"
#include "dialogs/backupdlg.h"
#include "filelist/flist.h"
#include "tobel/dlgengine_te.h"
#include "tobel/dlglaunch_te.h"
#include "tobel/flistte.h"
#include "tobel/msgte.h"
#include "tobel/stack.h"

namespace {

// The number of rows of a list dialog's list.
int RowCount(SessionContext* s, const char* list) {
    char var[48];
    snprintf(var, sizeof var, "%s.0", list);
    return VarGetInt(s, var);
}

std::string RowText(SessionContext* s, const char* list, int n) {
    char var[48];
    snprintf(var, sizeof var, "%s.%d", list, n);
    return VarGet(s, var);
}

// One alias list: D deletes; the first other command is refused (under the list's id) and ends
// the walk. The list comes again in every case.
void AliasListCommit(SessionContext* s, int command) {
    const char* list = command ? "AliasCmd.List" : "AliasPrf.List";
    const int rows = RowCount(s, list);
    for (int n = 1; n <= rows; n++) {
        char lcmd[64];
        if (!DialogListLcmdTake(s, n, lcmd, sizeof lcmd)) continue;
        if (lcmd[0] != 'D') {
            MsgShowTeF(s, command ? "" : "DLGALPRF5", "'%s' line command not supported in this list", lcmd);
            break;
        }
        AliasRowDelete(s, command, RowText(s, list, n).c_str());
    }
    DialogReopenTe(s, command ? "ALIASCMD" : "ALIASPRF");
}

}  // namespace

void DlgAliasCmdCommit(SessionContext* s) { AliasListCommit(s, 1); }
void DlgAliasPrfCommit(SessionContext* s) { AliasListCommit(s, 0); }

void DlgBackupCommit(SessionContext* s) {
    const int rows = RowCount(s, "Backup.List");
    // The rows are read before any of them goes: a row deleted would renumber those after it.
    bool again = false, given = false;
    for (int n = 1; n <= rows; n++) {
        char lcmd[64];
        if (!DialogListLcmdTake(s, n, lcmd, sizeof lcmd)) continue;
        given = true;
        const std::string row = RowText(s, "Backup.List", n);
        if (lcmd[0] == 'E') {
            char from[512], to[512];
            BackupPairSplit(row.c_str(), from, to, sizeof from);
            VarPut(s, "BackupNew.From", from);
            VarPut(s, "BackupNew.To", to);
            DlgBackupNewOpen(s);
        } else if (lcmd[0] == 'D') {
            BackupPairDelete(s, row.c_str());
            again = true;
        } else {
            MsgShowTeF(s, "", "Unkbown line command '%c'", lcmd[0]);
            again = true;
            break;
        }
    }
    if (again) DialogReopenPostedTe(s, "BACKUP");
    else if (!given) MsgShowTe(s, "", "Specify line command before commiting dialog.");
}

void DlgBackspaceOpen(SessionContext* s) {
    VarPut(s, "Backspace.Style", VarGet(s, "ZBACKSPACE"));
    DialogRunTe(s, "backspace");
}

void DlgBackspaceCommit(SessionContext* s) {
    // The edit keys compare the style with DESTRUCTIVE as it stands: a choice typed in small
    // letters is stored as the choice.
    char style[32];
    StrCopyField(style, VarGet(s, "Backspace.Style"));
    StrUpper(style);
    VarPut(s, "ZBACKSPACE", style);
    OptMiscWrite(s);
    PanelBack(s);
}

void DlgAttributesOpenTe(SessionContext* s) {
    if (strcmp(PanelTopKind(), "filelist") != 0 || !FListTeCurrent()) {
        MsgShowTe(s, "DLGATTRIBUTES5", "The Attributes dialog filters the files of a File List: open it from a File List.");
        return;
    }
    DialogRunTe(s, "Attributes");
}

void DlgAttributesCommitTe(SessionContext* s) {
    const uint32_t bits = AttributesChecked(s);
    if (!bits) {
        MsgShowTe(s, "DLGATTRIBUTES10", "Must check at least one attribute.");
        return;
    }
    AttributesFilterSet(s, bits);
    // The File List beneath is listed anew when it is shown again.
    if (FListTe* ft = FListTeCurrent()) ft->fl->refreshNeeded = 1;
    PanelBack(s);
}
