// The key dialogs' fields of a panel screen: key variables into the fields and back, and the
// option group written.
#include "dialogs/keyfields.h"

#include <string>
#include <utility>
#include <vector>

#include "core/optgroups.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/fieldvars.h"
#include "dialogs/keymapdlg.h"

namespace {

// Each key of the dialog with its field.
std::vector<std::pair<std::string, std::string>> KeyFields(const KeyMapFieldsForm& d) {
    std::vector<std::string> names;
    d.group.names(&names);
    std::vector<std::pair<std::string, std::string>> fields;
    for (const std::string& var : names) {
        const std::string key = var.substr(var.find('.') + 1);
        if (!(d.ctrl && KeyCtrlReservedText(key.c_str()))) fields.emplace_back(key, std::string(d.stem) + ".Key" + key);
    }
    return fields;
}

// The fields of PFKeysShow and the settings they show.
const DialogFieldVar kShowFields[] = {
    {"PFKeysShow.PFShow", "ZPFSHOW.GLOBAL"},      {"PFKeysShow.Style", "ZPFSHOW.STYLE"},
    {"PFKeysShow.IncludeBase", "ZPFSHOW.BASE"},   {"PFKeysShow.IncludeShift", "ZPFSHOW.SHIFT"},
    {"PFKeysShow.IncludeCtrl", "ZPFSHOW.CTRL"},   {"PFKeysShow.IncludeAlt", "ZPFSHOW.ALT"},
};

}  // namespace

void KeyMapFieldsFill(SessionContext* s, const KeyMapFieldsForm& d) {
    for (const auto& f : KeyFields(d))
        VarPut(s, f.second.c_str(), VarGet(s, (std::string("Z") + d.map + "." + f.first).c_str()));
}

void KeyMapFieldsStore(SessionContext* s, const KeyMapFieldsForm& d) {
    std::vector<KeyMapAnswer> answer;
    for (const auto& f : KeyFields(d)) answer.push_back({f.first, VarGet(s, f.second.c_str())});
    KeyMapStore(s, d.map, answer, d.group);
}

void PfKeysShowFill(SessionContext* s) { DialogFieldsFromVars(s, kShowFields); }

void PfKeysShowStore(SessionContext* s) {
    DialogFieldsToVars(s, kShowFields);
    OptMiscWrite(s);
}
