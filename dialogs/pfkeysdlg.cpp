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

// One shift state: its dialog (whose name is also the stem of its variables), its number and the
// key that has no row (0: none).
struct PfState {
    const char* dialog;
    int state;
    int keyWithoutRow;
};
const PfState kBase = {"KeysPFBase", 0, 0};
const PfState kShift = {"KeysPFShift", 1, 0};
const PfState kCtrl = {"KeysPFCtrl", 2, 0};
const PfState kAlt = {"KeysPFAlt", 3, 6};

const int kKeys = 12;

// The dialog field of key kk: "<stem>.Fkk" with the suffix (".Label" or "").
void FieldName(const PfState& st, int key, const char* suffix, char* out, size_t size) {
    snprintf(out, size, "%s.F%02d%s", st.dialog, key, suffix);
}

// The PF key variable of key kk of the state: "ZPFnn.<what>".
void PfVarName(const PfState& st, int key, const char* what, char* out, size_t size) {
    const int pf = kKeys * st.state + key;
    assert(pf >= 1 && pf <= 48);
    snprintf(out, size, "ZPF%02d.%s", pf, what);
}

// Copies between the fields and the PF key variables: labels first, then mapping values.
void Copy(SessionContext* s, const PfState& st, int toFields) {
    static const struct {
        const char* suffix;
        const char* what;
    } kParts[] = {{".Label", "LABEL"}, {"", "MAP"}};
    for (const auto& part : kParts) {
        for (int key = 1; key <= kKeys; key++) {
            if (key == st.keyWithoutRow) continue;
            char field[64], var[32];
            FieldName(st, key, part.suffix, field, sizeof field);
            PfVarName(st, key, part.what, var, sizeof var);
            if (toFields) VarPut(s, field, VarGet(s, var));
            else VarPut(s, var, VarGet(s, field));
        }
    }
}

void PfStateOpen(SessionContext* s, const PfState& st, DialogCommitFn commit) {
    Copy(s, st, 1);
    DialogOpen(s, st.dialog, commit);
}

// Whichever button ended the dialog, the fields are the keys' new values.
void PfStateCommit(SessionContext* s, const PfState& st) {
    Copy(s, st, 0);
    OptKeysWrite(s);
    TaskPop(s);
}

}  // namespace

void DlgKeysPFBaseOpen(SessionContext* s) { PfStateOpen(s, kBase, DlgKeysPFBaseCommit); }
void DlgKeysPFShiftOpen(SessionContext* s) { PfStateOpen(s, kShift, DlgKeysPFShiftCommit); }
void DlgKeysPFCtrlOpen(SessionContext* s) { PfStateOpen(s, kCtrl, DlgKeysPFCtrlCommit); }
void DlgKeysPFAltOpen(SessionContext* s) { PfStateOpen(s, kAlt, DlgKeysPFAltCommit); }
void DlgKeysPFBaseCommit(SessionContext* s) { PfStateCommit(s, kBase); }
void DlgKeysPFShiftCommit(SessionContext* s) { PfStateCommit(s, kShift); }
void DlgKeysPFCtrlCommit(SessionContext* s) { PfStateCommit(s, kCtrl); }
void DlgKeysPFAltCommit(SessionContext* s) { PfStateCommit(s, kAlt); }
