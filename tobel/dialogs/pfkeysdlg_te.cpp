// The key-assignment dialogs: key variables into the dialog fields and back, and the option group
// written.
#include "tobel/dialogs/pfkeysdlg_te.h"

#include "core/calls.h"
#include "core/session.h"
#include "dialogs/keymapdlg.h"
#include "dialogs/pfkeysdlg.h"
#include "dialogs/pfshow.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/core/chrome_te.h"
#include "tobel/core/optgroups_te.h"
#include "tobel/core/stack_te.h"

namespace {

// The function-key dialogs.
const PfKeysDialog kPfBase = {"PFKeysBase", 0};
// The stem is both the dialog's definition and the prefix of its fields; the number is the shift
// state whose keys it edits, 0 for the unshifted ones up to 3 for Alt.
const PfKeysDialog kPfShift = {"PFKeysShift", 1};
const PfKeysDialog kPfCtrl = {"PFKeysCtrl", 2};
const PfKeysDialog kPfAlt = {"PFKeysAlt", 3};

// The fields are copied in first, since the dialog shows what they hold when it runs.
void PfOpen(SessionContext* s, const PfKeysDialog& d) {
    PfKeysFieldsCopy(s, d.stem, d.state, 1);
    DialogRunTe(s, d.stem);
}

// The keys are stored before the panel goes, and PFSHOW runs after both, so the rebuilt lines pick
// up the new labels.
void PfCommit(SessionContext* s, const PfKeysDialog& d) {
    PfKeysFieldsStore(s, d, kPfKeysTe);
    PanelBack(s);
    // PFSHOW toggles the lines and builds them again: twice leaves them as they were, with the
    // new labels.
    CallPcmdExecute(s, "PFSHOW");
    // With the lines on, the first call turns them off and this one turns them on again; a single
    // call would leave the display reversed.
    CallPcmdExecute(s, "PFSHOW");
}

// The key-map dialogs.
const KeyMapFieldsForm kKeysAlt = {"KeysAlt", "ALT", kAltKeysTe, false};
const KeyMapFieldsForm kKeysAltShift = {"KeysAltShift", "ALTSHIFT", kAltShiftKeysTe, false};
// The Ctrl maps have no fields for H, I, J and M, whose control codes are backspace, tab, line
// feed and carriage return.
const KeyMapFieldsForm kKeysCtrl = {"KeysCtrl", "CTRL", kCtrlKeysTe, true};
const KeyMapFieldsForm kKeysCtrlShift = {"KeysCtrlShift", "CTRLSHIFT", kCtrlShiftKeysTe, true};

// Open and commit take the same form, so the fields filled here are the ones read back.
void KeyMapOpen(SessionContext* s, const KeyMapFieldsForm& d) {
    KeyMapFieldsFill(s, d);
    DialogRunTe(s, d.stem);
}

void KeyMapCommit(SessionContext* s, const KeyMapFieldsForm& d) {
    KeyMapFieldsStore(s, d);
    PanelBack(s);
}

}  // namespace

// A dialog step takes the session alone, so each wrapper binds one descriptor. The open and commit
// of a dialog must name the same one, or its fields would be stored as another state's keys.
void DlgPFKeysBaseOpen(SessionContext* s) { PfOpen(s, kPfBase); }
void DlgPFKeysShiftOpen(SessionContext* s) { PfOpen(s, kPfShift); }
void DlgPFKeysCtrlOpen(SessionContext* s) { PfOpen(s, kPfCtrl); }
void DlgPFKeysAltOpen(SessionContext* s) { PfOpen(s, kPfAlt); }
void DlgPFKeysBaseCommit(SessionContext* s) { PfCommit(s, kPfBase); }
void DlgPFKeysShiftCommit(SessionContext* s) { PfCommit(s, kPfShift); }
void DlgPFKeysCtrlCommit(SessionContext* s) { PfCommit(s, kPfCtrl); }
void DlgPFKeysAltCommit(SessionContext* s) { PfCommit(s, kPfAlt); }

void DlgKeysAltOpenTe(SessionContext* s) { KeyMapOpen(s, kKeysAlt); }
void DlgKeysAltShiftOpen(SessionContext* s) { KeyMapOpen(s, kKeysAltShift); }
void DlgKeysCtrlOpenTe(SessionContext* s) { KeyMapOpen(s, kKeysCtrl); }
void DlgKeysCtrlShiftOpen(SessionContext* s) { KeyMapOpen(s, kKeysCtrlShift); }
void DlgKeysAltCommit(SessionContext* s) { KeyMapCommit(s, kKeysAlt); }
void DlgKeysAltShiftCommit(SessionContext* s) { KeyMapCommit(s, kKeysAltShift); }
void DlgKeysCtrlCommit(SessionContext* s) { KeyMapCommit(s, kKeysCtrl); }
void DlgKeysCtrlShiftCommit(SessionContext* s) { KeyMapCommit(s, kKeysCtrlShift); }

void DlgPFKeysShowOpen(SessionContext* s) {
    PfKeysShowFill(s);
    DialogRunTe(s, "PFKeysShow");
}

void DlgPFKeysShowCommit(SessionContext* s) {
    PfKeysShowStore(s);
    // Redrawn after the store so that the new settings are used. PFSHOW would not do here, as it
    // toggles the setting just stored.
    PfLinesRedraw(s);
    PanelBack(s);
}
