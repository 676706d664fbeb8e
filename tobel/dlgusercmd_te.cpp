// The line commands of the user command, variables and saved window lists, and the dialogs that
// start a new user command or variable or find one in the list.
#include "tobel/dlgusercmd_te.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/copyobj.h"
#include "dialogs/usercmddlg.h"
#include "dialogs/varsdlg.h"
#include "dialogs/windlg.h"
#include "tobel/dlgengine_te.h"
#include "tobel/dlglaunch_te.h"
#include "tobel/msgte.h"
#include "tobel/panel.h"
#include "tobel/stack.h"
#include "tobel/tobel.h"

namespace {

// The first word of a row: an entry's name.
std::string FirstWord(const std::string& row) { return row.substr(0, std::min(row.find(' '), row.size())); }

}  // namespace

// The first row with a line command decides, since each branch after DialogListLcmdTake returns:
// with D on row 2 and S on row 5, row 2 is deleted and row 5 is never reached.
void DlgUserCmdCommitTe(SessionContext* s) {
    const int rows = DialogListCountOf(s, "UserCmd.List");
    for (int n = 1; n <= rows; n++) {
        char lcmd[64];
        if (!DialogListLcmdTake(s, n, lcmd, sizeof lcmd)) continue;
        const std::string row = DialogListEntryOf(s, "UserCmd.List", n);
        // An empty row passes this test as well: row[0] of an empty string is the terminating
        // null.
        if (row[0] == '<') {
            MsgShowTe(s, "DLGUSERCMD5", "Not allowed to apply operation to path entry: <...>");
            return DialogReopenTe(s, "USERCMD");
        }
        // The name ends at the first blank, so "ABC  some text" gives "ABC"; a row without a blank
        // is taken whole.
        const std::string name = FirstWord(row);
        switch (lcmd[0]) {
        case 'C': return CopyObjDialogPost(s, "Copy User Command", name.c_str());
        case 'R': return RenameObjDialogPost(s, "Rename User Command", name.c_str());
        case 'D':
            UserCmdDelete(s, name.c_str());
            return DialogReopenTe(s, "USERCMD");
        case 'E':
            // When the fields can't be read the list comes back, so USERCMD2 is not opened on
            // values left from another command.
            if (UserCmdFieldsRead(s, name.c_str()) != 0) return DialogReopenTe(s, "USERCMD");
            CallPcmdExecute(s, "DIALOG USERCMD2");
            return;
        case 'S':
            // Run by its name, never through a command line made of it.
            PanelBack(s);
            // The name is a copy held here, so it outlives the list that PanelBack has just taken
            // away.
            UserCmdRun(s, name.c_str());
            return;
        default:
            MsgShowTeF(s, "DLGUSERCMD10", "'%s' line command not supported in this list", lcmd);
            return DialogReopenTe(s, "USERCMD");
        }
    }
    // Reached only when no row had a line command; the list is left as it is, not reopened.
    MsgShowTe(s, "DLGUSERCMD15", "Specify line command before commiting dialog.");
}

void DlgUcmdNewOpen(SessionContext* s) {
    UserCmdBuffersInit();
    static const char* const kFields[][2] = {
        {"UserCmd2.Name", ""},         {"UserCmd2.Description", ""}, {"UserCmd2.Command", ""},
        {"UserCmd2.Mode", "External"}, {"UserCmd2.Interpret", "TRUE"}, {"UserCmd2.Stop", "TRUE"},
        {"UserCmd2.Batch", "FALSE"},
    };
    // USERCMD2 also serves the E line command, so each field is put before it opens; otherwise the
    // values of the last command edited would show.
    for (const auto& f : kFields) VarPut(s, f[0], f[1]);
    CallPcmdExecute(s, "DIALOG USERCMD2");
}

void DlgVarsCommitTe(SessionContext* s) {
    const int rows = DialogListCountOf(s, "Vars.List");
    for (int n = 1; n <= rows; n++) {
        char lcmd[64];
        if (!DialogListLcmdTake(s, n, lcmd, sizeof lcmd)) continue;
        const std::string row = DialogListEntryOf(s, "Vars.List", n);
        const std::string name = FirstWord(row);
        // S is folded into E for the choice only; a refusal still quotes lcmd as it was typed.
        const char verb = lcmd[0] == 'S' ? 'E' : lcmd[0];
        if (verb != 'D' && verb != 'E') {
            MsgShowTeF(s, "DLGVARS5", "'%s' line command not supported in this list", lcmd);
            return DialogListRefusedAt(s, n);
        }
        // FirstWord gives "" for an empty row or one that starts with a blank; stopping here keeps
        // an empty name from VarDelete and the edit fields.
        if (name.empty()) {
            MsgShowTe(s, "DLGVARS5", "No variable on this row.");
            return DialogListRefusedAt(s, n);
        }
        if (verb == 'D') {
            // The list still holds the deleted variable's row, so it is opened anew, whereas a
            // refusal keeps the list and passes its row number on.
            VarDelete(s, name.c_str());
            return DialogReopenTe(s, "VARS");
        }
        // The whole row goes in, not just the name; on failure VarEdit is not opened and the list
        // stays at this row.
        if (VarEditFieldsSet(s, "VarEdit", row.c_str()) != 0) return DialogListRefusedAt(s, n);
        CallPcmdExecute(s, "DIALOG VarEdit");
        return;
    }
    MsgShowTe(s, "DLGVARS25", "Specify line command before commiting dialog.");
}

// The same three fields are filled by E on the list, so they are cleared before the dialog opens.
void DlgVarNewOpen(SessionContext* s) {
    VarPut(s, "VarEdit.Name", "");
    VarPut(s, "VarEdit.Value", "");
    VarPut(s, "VarEdit.Persist", "FALSE");
    CallPcmdExecute(s, "DIALOG VarEdit");
}

void DlgVarEditCommitTe(SessionContext* s) {
    // An empty name keeps the dialog for the user to give one.
    if (VarEditStore(s, "VarEdit", "DLGVARS10") == 0) PanelBack(s);
}

void DlgVarFindCommitTe(SessionContext* s) {
    std::string name = VarGet(s, "ZZFINDVAR");
    // The search and the not-found message both use the name in upper case: "abc" is looked for as
    // "ABC".
    for (char& c : name) c = AsciiUpper(c);
    // The list comes back first, its rows made afresh (the name typed is a variable of its own
    // now), and is searched as it is shown.
    PanelBack(s);
    // Read after PanelBack, so this is the panel beneath the find dialog. It need not be the
    // variables list: the search then still runs and can report a missing name, but no list is
    // moved.
    PanelStackEntry* top = PanelStackTop();
    const bool listShown = top && !strcmp(top->kind, "dialog") && !strcmp(top->name, "VARS");
    if (name.empty()) MsgShowTe(s, "DLGVARS20", "FIND requires variable name.");
    else if (!VarsListFind(s, name.c_str())) MsgShowTeF(s, "DLGVARS15", "Variable '%s' not found.", name.c_str());
    else if (listShown) {
        // Vars.List.Top counts from 0 and DialogListSetTop takes a row number from 1: a top of 0
        // becomes row 1, 11 becomes row 12.
        DialogListSetTop(s, static_cast<int>(VarGetInt(s, "Vars.List.Top")) + 1);
        DLMPanelInvalidate(Te()->panel);
    }
}

void DlgWinSavedCommitTe(SessionContext* s) {
    const int rows = DialogListCountOf(s, "WinSaved.List");
    for (int n = 1; n <= rows; n++) {
        char lcmd[64];
        if (!DialogListLcmdTake(s, n, lcmd, sizeof lcmd)) continue;
        // The whole row is the name here, with no cut at a blank as in the other two lists.
        const std::string name = DialogListEntryOf(s, "WinSaved.List", n);
        switch (lcmd[0]) {
        case 'S':
            // The list closes only after a successful restore; otherwise it stays, at the row that
            // failed.
            if (WinSavedRestore(s, name.c_str()) != 0) return DialogListRefusedAt(s, n);
            return PanelBack(s);
        case 'D':
            WinSavedDelete(s, name.c_str());
            // rows was counted before the deletion: with 2 one row is left to list, with 1 none
            // is, and the dialog closes instead of coming back empty.
            if (rows > 1) return DialogReopenPostedTe(s, "WINSAVED");
            return PanelBack(s);
        default:
            MsgShowTeF(s, "DLGWINSAVED10", "'%s' line command not supported in this list.", lcmd);
            return DialogListRefusedAt(s, n);
        }
    }
    MsgShowTe(s, "DLGWINSAVED15", "Specify line command before commiting dialog.");
}
