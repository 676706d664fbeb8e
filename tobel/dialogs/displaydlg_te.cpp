// TobelEdition's Create and Display Options dialogs.
#include "tobel/dialogs/displaydlg_te.h"

#include "core/session.h"
#include "dialogs/displaydlg.h"
#include "dialogs/listwalk.h"
#include "dialogs/filecmddlg.h"
#include "edit/editrec.h"
#include "tobel/core/chrome_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/core/paint_te.h"
#include "tobel/core/panel_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

// ---------------------------------------------------------------------------------------------
// Create

void DlgCreateOpen(SessionContext* s) {
    if (!DialogEditNeeded(s, kDialectTe, "DLGCREATE5", "CREATE")) return;
    DialogRunTe(s, "Create");
}

void DlgCreateCommit(SessionContext* s) {
    FileCommandAnswer(s, kDialectTe, "Create.Filespec", "CREATE", "create", false, "File name too long:\n\n%s");
}

// ---------------------------------------------------------------------------------------------
// Display options

namespace {

// The options stored shown: a new field effect makes the panel anew, else the chrome and panel are
// drawn again; the edit frames and caret follow, and the dialog goes back.
void DisplayOptShown(SessionContext* s, bool effectChanged) {
    TobelSession* t = Te();
    if (effectChanged) {
        FieldEffectApply(s);
        // A new panel for the window's size with the row spacing now in force; the window stays
        // where and as large as it is.
        MainWndPanelRenew(s, t->panelPixelWidth, t->panelPixelHeight);
    } else if (t->panel) {
        DLMChromeRedraw(t->panel);
        DLMPanelInvalidate(t->panel);
    }
    EditFramesBuild(s);
    DLMCaretReset(t->panel);
    PanelBack(s);
}

}  // namespace

void DlgDisplayOptOpen(SessionContext* s) {
    DisplayOptFieldsFill(s);
    DialogRunTe(s, "displayopt");
}

void DlgDisplayOptCommit(SessionContext* s) {
    static const DisplayOptForm kForm = {&kDialectTe, DisplayOptShown};
    DisplayOptAnswer(s, kForm);
}
