// Dialog fields copied from their option variables and back.
#include "dialogs/fieldvars.h"

#include <string>

#include "core/vars.h"

void DialogFieldsFromVars(SessionContext* s, const DialogFieldVar* pairs, int count) {
    for (int i = 0; i < count; i++) VarPut(s, pairs[i].field, VarGet(s, pairs[i].var));
}

void DialogFieldsToVars(SessionContext* s, const DialogFieldVar* pairs, int count) {
    for (int i = 0; i < count; i++) {
        // A copy: the field's value is read before the variable is put.
        const std::string value = VarGet(s, pairs[i].field);
        VarPut(s, pairs[i].var, value.c_str());
    }
}
