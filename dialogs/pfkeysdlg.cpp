// The function-key dialogs of the four shift states.
#include "dialogs/pfkeysdlg.h"

#include <cassert>
#include <cstdio>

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

void PfStateRun(SessionContext* s, const PfState& st) {
    Copy(s, st, 1);
    int rc = UiDialogRun(s, st.dialog);
    if (rc == DLGRUN_OK) {
        // Whichever button ended it, the fields are the keys' new values.
        Copy(s, st, 0);
        OptKeysWrite(s);
        TaskPop(s);
    } else if (rc == DLGRUN_CANCEL || (rc == DLGRUN_FAILED && DialogTaskOnTop(s, st.dialog))) {
        TaskPop(s);
    }
}

}  // namespace

void DlgKeysPFBaseOpen(SessionContext* s) { PfStateRun(s, kBase); }
void DlgKeysPFShiftOpen(SessionContext* s) { PfStateRun(s, kShift); }
void DlgKeysPFCtrlOpen(SessionContext* s) { PfStateRun(s, kCtrl); }
void DlgKeysPFAltOpen(SessionContext* s) { PfStateRun(s, kAlt); }
