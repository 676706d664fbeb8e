// The jump table of the legacy option numbers, the jump itself and the legacy options that
// FUNCTION carries out (File List options set, then a File List or a dialog).
#include "tobel/shell/jump_te.h"

#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/startup_te.h"

// Searched from the top; keys in the order 0, 0.1 .. 0.J, 1, 2, 3, 3.3, 3.4, 3.A .. 3.M, 4, 6, 7,
// 7.1, 7.2, A, H, H.1, H.2, X.
const JumpRow JumpTable[] = {
    {"0", "menu pan0"},
    {"0.1", "menu optalias"},
    {"0.2", "dialog backup"},
    {"0.3", "menu color"},
    {"0.4", "menu optdisplay"},
    {"0.5", "editoptions"},
    {"0.6", "dialog flistoptions"},
    {"0.7", "dialog fptype"},
    {"0.8", "dialog filters"},
    {"0.9", "menu font"},
    {"0.A", "dialog genopt"},
    {"0.B", "menu keys"},
    {"0.C", "dialog drivetourl"},
    {"0.D", "dialog messages"},
    {"0.E", "dialog paths"},
    {"0.F", "dialog pathassociate"},
    {"0.G", "dialog pstllist"},
    {"0.H", "dialog regext"},
    {"0.I", "dialog savedeletedtypes"},
    {"0.J", "menu defaults"},
    {"1", "FUNCTION LEGACY_OPT_1"},
    {"2", "FUNCTION LEGACY_OPT_2"},
    {"3", "menu pan3"},
    {"3.3", "FUNCTION LEGACY_OPT_33"},
    {"3.4", "FUNCTION LEGACY_OPT_34"},
    {"3.A", "FUNCTION LEGACY_OPT_3A"},
    {"3.B", "FUNCTION LEGACY_OPT_3B"},
    {"3.C", "FUNCTION LEGACY_OPT_3C"},
    {"3.D", "dialog multopen"},
    {"3.E", "dialog drivelist"},
    {"3.F", "filescan"},
    {"3.G", "menu convert"},
    {"3.H", "dialog recent"},
    {"3.I", "dialog compare"},
    {"3.J", "dialog compdir"},
    {"3.K", "dialog mergelines"},
    {"3.L", "dialog dynlistopen"},
    {"3.M", "menu window"},
    {"4", "dialog usercmd"},
    {"6", "system"},
    {"7", "menu dlgtest"},
    {"7.1", "DIALOG DLGTEST"},
    {"7.2", "DIALOG VARS"},
    {"A", "not supported"},
    {"H", "menu help"},
    {"H.1", "MENU HELPQREF"},
    {"H.2", "HELP DIALOG HELPTOC"},
    {"X", "exit"},
    {"", nullptr},
};

int JumpExecute(SessionContext* s, const char* key) {
    const char* style = VarGet(s, "ZMENUSTYLE");
    if (strcmp(style, "Legacy") != 0) {
        MsgShowTeF(s, "", "Jumps not allowed with menu style '%s'", style);
        return -1;
    }
    // The key is one word: what follows a blank is not part of it.
    char upper[32];
    const char* k = key ? key : "";
    StrCopyFieldN(upper, sizeof upper, k, strcspn(k, " "));
    StrUpper(upper);
    const JumpRow* row = JumpTable;
    while (row->key[0] && strcmp(row->key, upper) != 0) row++;
    // A key the table lists as not supported is said as one it lacks, but is no refusal.
    const bool listed = row->key[0] != '\0';
    if (!listed || !strcmp(row->command, "not supported")) {
        MsgShowTeF(s, "", "Jump to '%s' is not supported.", upper);
        return listed ? 0 : -1;
    }
    CallPcmdExecute(s, "return");
    // A task that would not end (its save question cancelled) keeps the user where they were.
    if (TaskTop(s)) return 0;
    CallPcmdExecute(s, row->command);
    return 0;
}

namespace {

// Where a legacy option's File List starts when ZFLIST.OPTION.STARTROOT is set.
enum LegacyRoot {
    ROOT_NONE,      // where the panel's fields say
    ROOT_DIRFILE,   // the installation root, *.*, directories and files shown
    ROOT_ALLDIRS,   // the installation root, *.*, every directory (ZFLIST.DIRMASK "*")
};

// One legacy option: its message, its File List fields, then what it opens.
struct LegacyOption {
    const char* word;     // the FUNCTION operand, upper case
    MsgForm said;         // shown first (a null text: nothing)
    const char* mode;     // ZFLIST.MODE (null: as it is)
    const char* show;     // ZFLIST.SHOW (null: as it is)
    LegacyRoot root;
    const char* command;  // run last; null opens the Multopen dialog
};

const char* const kNewList = "FILELIST NEWSTANDARD";

const LegacyOption kLegacyOptions[] = {
    {"LEGACY_OPT_1", {}, "Browse", nullptr, ROOT_DIRFILE, kNewList},
    {"LEGACY_OPT_2", {}, "Edit", nullptr, ROOT_DIRFILE, kNewList},
    {"LEGACY_OPT_33",
     {"FLIST200", "The functions provided in Option 3.3 of legacy VYN are provided via Option 3.4 in this product.\n\n"
                  "To MOVE or COPY a file, use line command M or C in the File List produced with Option 3.4."},
     nullptr, nullptr, ROOT_NONE, "MENU PAN3"},
    {"LEGACY_OPT_34", {}, "Edit", "Dir+File", ROOT_NONE, kNewList},
    {"LEGACY_OPT_3A", {}, "Edit", "DirOnly", ROOT_ALLDIRS, kNewList},
    {"LEGACY_OPT_3B", {}, "Edit", "FileOnly", ROOT_ALLDIRS, kNewList},
    {"LEGACY_OPT_3C",
     {"FLIST215", "The functions provided in Option 3.C of legacy VYN are provided via Option 3.D in this product.\n\n"
                  "When Option 3.D is presented, fill in only one path and one search string."},
     "Edit", "Dir+File", ROOT_NONE, nullptr},
};

void LegacyOptionRun(SessionContext* s, const LegacyOption& o) {
    if (o.said.text) MsgShowTe(s, o.said.id, o.said.text);
    // The installation root, with every directory for an option of them all; what it shows is set below.
    const bool atRoot = o.root != ROOT_NONE && FListStartRootAsked(s, kFListRootTe);
    if (atRoot && o.root == ROOT_ALLDIRS) VarPut(s, "ZFLIST.DIRMASK", "*");
    if (o.mode) VarPut(s, "ZFLIST.MODE", o.mode);
    if (o.show) VarPut(s, "ZFLIST.SHOW", o.show);
    if (o.command) CallPcmdExecute(s, o.command);
    else DialogLaunch(s, "MULTOPEN");
}

}  // namespace

void FunctionCmd(SessionContext* s, const char* operand) {
    const char* op = operand ? operand : "";
    while (*op == ' ') op++;
    const std::string word = StrFirstWordUpper(op);
    for (const LegacyOption& o : kLegacyOptions)
        if (word == o.word) return LegacyOptionRun(s, o);
}
