// The key-assignment dialogs: key variables into the dialog fields and back, and the option group
// written.
#include "tobel/dialogs/pfkeysdlg_te.h"

#include <string>
#include <vector>

#include "core/calls.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/keymapdlg.h"
#include "dialogs/pfkeysdlg.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/core/chrome_te.h"
#include "tobel/core/optgroups_te.h"
#include "tobel/core/stack_te.h"

namespace {

// A function-key dialog: its name (also the stem of its fields) and its shift state.
struct PfDialog {
    const char* stem;
    int state;
};
const PfDialog kPfBase = {"PFKeysBase", 0};
const PfDialog kPfShift = {"PFKeysShift", 1};
const PfDialog kPfCtrl = {"PFKeysCtrl", 2};
const PfDialog kPfAlt = {"PFKeysAlt", 3};

void PfOpen(SessionContext* s, const PfDialog& d) {
    PfKeysFieldsCopy(s, d.stem, d.state, 1);
    DialogRunTe(s, d.stem);
}

void PfCommit(SessionContext* s, const PfDialog& d) {
    PfKeysFieldsCopy(s, d.stem, d.state, 0);
    OptKeyMapWrite(s, kPfKeysTe);
    PanelBack(s);
    // PFSHOW toggles the lines and builds them again: twice leaves them as they were, with the
    // new labels.
    CallPcmdExecute(s, "PFSHOW");
    CallPcmdExecute(s, "PFSHOW");
}

// A key-map dialog: its name (also the stem of its fields), its map (the variables Z<map>.<key>),
// the option group that keeps the map (its variables in the writer's order), and whether it is a
// Ctrl map (its keys of control characters have no field).
struct KeyMapDialog {
    const char* stem;
    const char* map;
    const OptKeyMapGroup& group;
    bool ctrl;
};

const KeyMapDialog kKeysAlt = {"KeysAlt", "ALT", kAltKeysTe, false};
const KeyMapDialog kKeysAltShift = {"KeysAltShift", "ALTSHIFT", kAltShiftKeysTe, false};
const KeyMapDialog kKeysCtrl = {"KeysCtrl", "CTRL", kCtrlKeysTe, true};
const KeyMapDialog kKeysCtrlShift = {"KeysCtrlShift", "CTRLSHIFT", kCtrlShiftKeysTe, true};

// Each key of the dialog with its field: A and KeysAlt.KeyA, DEL and KeysCtrl.KeyDEL (variable
// names are the same in any case).
std::vector<std::pair<std::string, std::string>> KeyFields(const KeyMapDialog& d) {
    std::vector<std::string> names;
    d.group.names(&names);
    std::vector<std::pair<std::string, std::string>> fields;
    for (const std::string& var : names) {
        const std::string key = var.substr(var.find('.') + 1);
        if (!(d.ctrl && KeyCtrlReservedText(key.c_str()))) fields.emplace_back(key, std::string(d.stem) + ".Key" + key);
    }
    return fields;
}

void KeyMapOpen(SessionContext* s, const KeyMapDialog& d) {
    for (const auto& f : KeyFields(d))
        VarPut(s, f.second.c_str(), VarGet(s, (std::string("Z") + d.map + "." + f.first).c_str()));
    DialogRunTe(s, d.stem);
}

void KeyMapCommit(SessionContext* s, const KeyMapDialog& d) {
    std::vector<KeyMapAnswer> answer;
    for (const auto& f : KeyFields(d)) answer.push_back({f.first, VarGet(s, f.second.c_str())});
    KeyMapStore(s, d.map, answer, d.group);
    PanelBack(s);
}

// The fields of PFKeysShow and the settings they show.
const char* const kShowFields[][2] = {
    {"PFKeysShow.PFShow", "ZPFSHOW.GLOBAL"},      {"PFKeysShow.Style", "ZPFSHOW.STYLE"},
    {"PFKeysShow.IncludeBase", "ZPFSHOW.BASE"},   {"PFKeysShow.IncludeShift", "ZPFSHOW.SHIFT"},
    {"PFKeysShow.IncludeCtrl", "ZPFSHOW.CTRL"},   {"PFKeysShow.IncludeAlt", "ZPFSHOW.ALT"},
};

}  // namespace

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
    for (const auto& f : kShowFields) VarPut(s, f[0], VarGet(s, f[1]));
    DialogRunTe(s, "PFKeysShow");
}

void DlgPFKeysShowCommit(SessionContext* s) {
    for (const auto& f : kShowFields) VarPut(s, f[1], VarGet(s, f[0]));
    OptMiscWrite(s);
    PfLinesRedraw(s);
    PanelBack(s);
}
