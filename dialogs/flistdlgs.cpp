// The File List help chooser, line command list and options dialogs.
#include "dialogs/flistdlgs.h"

#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/listrows.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "dialogs/listwalk.h"

namespace {

const char* const kLcmds[] = {"Edit",    "Browse",   "View",    "Copy",  "Move",    "Delete", "Shred",
                              "Rename",  "Print",    "Info",    "Xclude", "Encrypt", "Decrypt", "Open",
                              "OpenWith", "Touch",   "UserCmd", "CutX",  "CopyX",   "PasteX", "Restore"};
const int kLcmdCount = sizeof kLcmds / sizeof kLcmds[0];

}  // namespace

void DlgFlistHelpOpen(SessionContext* s) { DialogOpen(s, "FLISTHELP", DlgFlistHelpCommit); }

void DlgFlistHelpCommit(SessionContext* s) {
    static const struct {
        const char* button;
        const char* command;
    } kPages[] = {
        {"File List Primary Commands", "HELP DIALOG QRFFPCMD"},
        {"File List Line Commands", "HELP DIALOG QRFFLCMD"},
        {"File List Fields", "HELP README FLISTFIELDS"},
    };
    TaskPop(s);
    const char* button = VarGet(s, "FlistHelp.BtnPushed");
    for (const auto& p : kPages) {
        if (strcmp(button, p.button) == 0) {
            CallPcmdExecute(s, p.command);
            return;
        }
    }
}

void DlgFlistLcmdsOpen(SessionContext* s) {
    VarPut(s, "ZFLIST.LCMD", "");
    ListRowsPut(s, "FlistLcmds.List", std::vector<std::string>(kLcmds, kLcmds + kLcmdCount));
    DialogOpen(s, "FlistLcmds", DlgFlistLcmdsCommit);
}

void DlgFlistLcmdsCommit(SessionContext* s) {
    const char* choice = VarGet(s, "FlistLcmds.Popup.Reply");
    if (!*choice) choice = VarGet(s, "FlistLcmds.BtnPushed");
    const char op = AsciiUpper(choice[0]);
    if (op == 'S' || op == 'O') {
        if (VarGetInt(s, "FlistLcmds.List.Reply.0") == 1) {
            VarPut(s, "ZFLIST.LCMD", VarGet(s, "FlistLcmds.List.Reply.1"));
            TaskPop(s);
            return;
        }
        MsgShow(s, "", "Select one entry only.");
    }
    TaskFreeTop(s);
    UiCommandPost(s, "DIALOG FlistLcmds");
}

void DlgFlistOptionsOpen(SessionContext* s) { DialogOpen(s, "FLISTOPTIONS", DlgFlistOptionsCommit); }

// The path history keeps as many paths as the option says.
static int PathHistorySizeStore(SessionContext* s, const DialogDialect&) {
    VarPut(s, "ZFLIST.PATH.SIZE", VarGet(s, "ZFLIST.OPTION.MAXPATHHISTORY"));
    return 0;
}

void DlgFlistOptionsCommit(SessionContext* s) {
    static const FlistOptionsForm kForm = {&kDialectShared, PathHistorySizeStore};
    FlistOptionsAnswer(s, kForm);
}

void FlistOptionsAnswer(SessionContext* s, const FlistOptionsForm& f) {
    if (f.store(s, *f.dialect) != 0) return DialogShowAgain(s, *f.dialect, DLG_AGAIN_RERUN, "FLISTOPTIONS");
    OptFlistWrite(s);
    f.dialect->say(s, "", "Changes to File List Options will only apply to File Lists launched after this dialog completes.");
    DialogShowAgain(s, *f.dialect, DLG_AGAIN_BACK, "FLISTOPTIONS");
}
