// The Enter-key dialog: the fields of the action keys and the binding of what was typed in them.
#include "dialogs/enterkeydlg.h"

#include <cstring>
#include <string>

#include "core/actionkeys.h"
#include "core/calls.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/listwalk.h"

namespace {

// The dialog field of action key i: "EnterKey." and the key's name.
std::string EnterKeyField(const ActionKeyStore& k, int i) { return std::string("EnterKey.") + ActionKeyName(k, i); }

// The known actions in their own spelling, whatever case the field held.
std::string ActionName(const char* value) {
    for (const char* known : {"3270Enter", "CarriageReturn"})
        if (!_stricmp(value, known)) return known;
    return value;
}

}  // namespace

void EnterKeyFieldsPut(SessionContext* s, const EnterKeyForm& f) {
    for (int i = 0; i < f.keys->count; i++) VarPut(s, EnterKeyField(*f.keys, i).c_str(), f.keys->slot(i));
}

void EnterKeyAnswer(SessionContext* s, const EnterKeyForm& f) {
    const ActionKeyStore& k = *f.keys;
    bool submitting = false;
    for (int i = 0; i < k.count; i++) {
        const std::string action = ActionName(VarGet(s, EnterKeyField(k, i).c_str()));
        ActionKeyBind(s, k, i, action.c_str());
        if (action == "3270Enter") submitting = true;
    }
    if (!submitting) {
        ActionKeyBind(s, k, f.fallback, "3270Enter");
        DialectSayF(*f.dialect, s, "",
                    "Action  3270Enter  must be bound to at least one key.\n\nAction  3270Enter  bound to key  [%s]",
                    ActionKeyName(k, f.fallback));
    }
    OptMiscWrite(s);
    f.taken(s);
    CallMainTitleUpdate(s, s->titleText);
    DialogShowAgain(s, *f.dialect, DLG_AGAIN_BACK, "ENTERKEY");
}
