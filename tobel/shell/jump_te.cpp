// The jump table of the legacy option numbers, and this edition's form of the jump and of the
// legacy options that FUNCTION carries out.
#include "tobel/shell/jump_te.h"

#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/sessionsvc_te.h"
#include "tobel/core/stack_te.h"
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

// This edition's jumps: its table, its messages, its File List fields, its dialogs; no jump while
// a macro's own dialog is up, and the panel on top shown again after a refused one.
static const JumpForm kJumpTe = {JumpTable, MsgShowTe, &kFListRootTe, DialogLaunch, UserDialogBlocks, PanelReshow};

int JumpExecute(SessionContext* s, const char* key) { return JumpRun(s, key, kJumpTe); }

int JumpStepTe(SessionContext* s, const char* verb) { return JumpVerbRun(s, verb, kJumpTe); }

void FunctionCmd(SessionContext* s, const char* operand) { LegacyOptionRun(s, operand, kJumpTe); }
