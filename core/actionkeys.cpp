// The action keys' store: option variables and the session's slots kept together.
#include "core/actionkeys.h"

#include <cassert>
#include <cstring>

#include "core/options.h"
#include "core/session.h"
#include "core/vars.h"

// The result points into the row's own variable name, nothing is copied, so it lasts as long as
// that string does. Only the first dot counts; a name without one is returned whole.
const char* ActionKeyName(const ActionKeyStore& k, int i) {
    assert(i >= 0 && i < k.count);
    const char* var = k.rows[i].var;
    const char* dot = strchr(var, '.');
    return dot ? dot + 1 : var;
}

void ActionKeysLoadAs(SessionContext* s, const ActionKeyStore& k) {
    for (int i = 0; i < k.count; i++) {
        const char* v = VarGet(s, k.rows[i].var);
        // The test reads the first character at once, so VarGet has to give a string here, empty
        // when there is no value.
        if (*v) StrCopyField(k.slot(i), k.slotSize, v);
    }
}

void ActionKeyBind(SessionContext* s, const ActionKeyStore& k, int i, const char* action) {
    assert(i >= 0 && i < k.count);
    VarPut(s, k.rows[i].var, action);
    StrCopyField(k.slot(i), k.slotSize, action);
}
