// The function-key dialogs of the four shift states.
#include "dialogs/pfkeysdlg.h"

#include <cassert>
#include <cstdio>

#include "core/dialogstep.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"

namespace {

// The dialogs of the four shift states.
const PfKeysDialog kBase = {"KeysPFBase", 0};
// The state number selects a block of twelve PF numbers: 0 is 1 to 12, 1 is 13 to 24, 2 is 25 to
// 36 and 3 is 37 to 48.
const PfKeysDialog kShift = {"KeysPFShift", 1};
const PfKeysDialog kCtrl = {"KeysPFCtrl", 2};
const PfKeysDialog kAlt = {"KeysPFAlt", 3};

const int kKeys = 12;

// The fields are filled before the dialog opens, so it shows the current keys; commit must belong
// to the same state, or the answer would go to other keys.
void PfStateOpen(SessionContext* s, const PfKeysDialog& st, DialogCommitFn commit) {
    PfKeysFieldsCopy(s, st.stem, st.state, 1);
    DialogOpen(s, st.stem, commit);
}

// Whichever button ended the dialog, the fields are the keys' new values.
void PfStateCommit(SessionContext* s, const PfKeysDialog& st) {
    PfKeysFieldsStore(s, st, kKeysGroup);
    TaskPop(s);
}

}  // namespace

// One loop serves both directions, so filling and storing always pair the same field with the same
// key.
void PfKeysFieldsCopy(SessionContext* s, const char* stem, int state, int toFields) {
    assert(state >= 0 && state <= 3);
    static const struct {
        const char* suffix;
        const char* what;
    } kParts[] = {{".Label", "LABEL"}, {"", "MAP"}};
    // 0 matches no key, since keys count from 1, so the other states copy all twelve. For Alt the
    // skip keeps a store from overwriting PF 42 from a field the dialog does not have.
    const int keyWithoutRow = state == 3 ? 6 : 0;  // Alt+F6
    for (const auto& part : kParts) {
        for (int key = 1; key <= kKeys; key++) {
            if (key == keyWithoutRow) continue;
            char field[64], var[32];
            snprintf(field, sizeof field, "%s.F%02d%s", stem, key, part.suffix);
            // For Ctrl+F5 the number is 12 x 2 + 5 = 29, so KeysPFCtrl.F05.Label pairs with
            // ZPF29.LABEL and KeysPFCtrl.F05 with ZPF29.MAP.
            snprintf(var, sizeof var, "ZPF%02d.%s", kKeys * state + key, part.what);
            if (toFields) VarPut(s, field, VarGet(s, var));
            else VarPut(s, var, VarGet(s, field));
        }
    }
}

void PfKeysFieldsStore(SessionContext* s, const PfKeysDialog& d, const OptKeyMapGroup& group) {
    // The keys' variables are set first, so that the group is written after they hold the new
    // values.
    PfKeysFieldsCopy(s, d.stem, d.state, 0);
    OptKeyMapWrite(s, group);
}

void DlgKeysPFBaseOpen(SessionContext* s) { PfStateOpen(s, kBase, DlgKeysPFBaseCommit); }
void DlgKeysPFShiftOpen(SessionContext* s) { PfStateOpen(s, kShift, DlgKeysPFShiftCommit); }
void DlgKeysPFCtrlOpen(SessionContext* s) { PfStateOpen(s, kCtrl, DlgKeysPFCtrlCommit); }
void DlgKeysPFAltOpen(SessionContext* s) { PfStateOpen(s, kAlt, DlgKeysPFAltCommit); }
void DlgKeysPFBaseCommit(SessionContext* s) { PfStateCommit(s, kBase); }
void DlgKeysPFShiftCommit(SessionContext* s) { PfStateCommit(s, kShift); }
void DlgKeysPFCtrlCommit(SessionContext* s) { PfStateCommit(s, kCtrl); }
void DlgKeysPFAltCommit(SessionContext* s) { PfStateCommit(s, kAlt); }
