// The line commands of the user command, variables and saved window lists, and the dialogs that
// start a new user command or variable or find one in the list.
#include "tobel/dialogs/usercmddlg_te.h"

#include <cstring>

#include "core/calls.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/listwalk.h"
#include "dialogs/usercmddlg.h"
#include "dialogs/varsdlg.h"
#include "dialogs/windlg.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/core/panel_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

void DlgUserCmdCommitTe(SessionContext* s) {
    static const ListVerb kVerbs[] = {
        {'C', UserCmdVerbCopy},   {'R', UserCmdVerbRename},
        {'D', UserCmdVerbDelete}, {'E', UserCmdVerbEdit},
        {'S', UserCmdVerbSelect}, {},
    };
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "USERCMD", .verbs = kVerbs,
        .none = {"DLGUSERCMD15", kLcmdMissing}, .unknown = {"DLGUSERCMD10", kLcmdNotSupported},
        .unknownStep = LIST_STOP, .marker = {"DLGUSERCMD5", kLcmdOnMarker},
        .stopWay = DLG_AGAIN_REOPEN, .againWay = DLG_AGAIN_REOPEN, .firstRowOnly = 1};
    ListWalk(s, DialogAnswerTe(s, "UserCmd.List"), kForm);
}

void DlgUcmdNewOpen(SessionContext* s) {
    UserCmdFieldsNew(s, 1);
    CallPcmdExecute(s, "DIALOG USERCMD2");
}

void DlgVarsCommitTe(SessionContext* s) {
    static const ListVerb kVerbs[] = {
        {'D', VarsVerbDelete}, {'E', VarsVerbEdit}, {}};
    static const VarsListWords kWords = {"VarEdit", "DIALOG VarEdit", nullptr, 0, 0, {"DLGVARS5", "No variable on this row."}};
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "VARS", .verbs = kVerbs, .aliases = "SE",
        .none = {"DLGVARS25", kLcmdMissing}, .unknown = {"DLGVARS5", kLcmdNotSupported}, .unknownStep = LIST_STOP,
        .stopWay = DLG_AGAIN_AT_ROW, .againWay = DLG_AGAIN_REOPEN, .firstRowOnly = 1, .context = &kWords};
    ListWalk(s, DialogAnswerTe(s, "Vars.List"), kForm);
}

void DlgVarNewOpen(SessionContext* s) {
    VarEditFieldsNew(s, "VarEdit");
    CallPcmdExecute(s, "DIALOG VarEdit");
}

void DlgVarEditCommitTe(SessionContext* s) {
    // An empty name keeps the dialog for the user to give one.
    if (VarEditStore(s, "VarEdit", "DLGVARS10") == 0) PanelBack(s);
}

// The list, come back with its rows made afresh (the name typed is a variable of its own now),
// shown from the row found.
static void VarFoundTe(SessionContext* s) {
    PanelStackEntry* top = PanelStackTop();
    if (!top || strcmp(top->kind, "dialog") || strcmp(top->name, "VARS")) return;
    DialogListSetTop(s, static_cast<int>(VarGetInt(s, "Vars.List.Top")) + 1);
    DLMPanelInvalidate(Te()->panel);
}

void DlgVarFindCommitTe(SessionContext* s) {
    static const VarFindForm kForm = {&kDialectTe, "ZZFINDVAR", "VARFIND", 1, {"DLGVARS20", kVarFindNameNeeded},
        {"DLGVARS15", "Variable '%s' not found."}, VarFoundTe};
    DlgVarFindAnswer(s, kForm);
}

void DlgWinSavedCommitTe(SessionContext* s) {
    static const ListVerb kVerbs[] = {
        {'S', WinSavedVerbSelect}, {'D', WinSavedVerbDelete}, {}};
    static const ListForm kForm = {.dialect = &kDialectTe, .name = "WINSAVED", .verbs = kVerbs,
        .none = {"DLGWINSAVED15", kLcmdMissing},
        .unknown = {"DLGWINSAVED10", "'%s' line command not supported in this list."}, .unknownStep = LIST_STOP,
        .stopWay = DLG_AGAIN_AT_ROW, .firstRowOnly = 1};
    ListWalk(s, DialogAnswerTe(s, "WinSaved.List"), kForm);
}
