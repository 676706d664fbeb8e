// Lists of recent values in persistent variables, made ready at start.
#include "core/listvars.h"

#include <cstdio>

#include "core/session.h"
#include "core/vars.h"

void ListVarInit(SessionContext* s, const char* name, const char* firstValue) {
    char var[VAR_NAME_MAX + 16];
    snprintf(var, sizeof var, "%s.SIZE", name);
    // Written at each call, so a capacity kept from an earlier run is replaced by 10.
    VarPut(s, var, "10");
    VarSetPersistent(s, var, 1);
    snprintf(var, sizeof var, "%s.1", name);
    // Entry 1 alone decides whether the list is empty, and it must be looked at before its default
    // is set below.
    const bool empty = !*VarGet(s, var);
    VarPersistentDefault(s, var, firstValue);
    snprintf(var, sizeof var, "%s.0", name);
    if (empty) VarPut(s, var, "1");
    VarSetPersistent(s, var, 1);
    for (int n = 2; n <= 10; n++) {
        snprintf(var, sizeof var, "%s.%d", name, n);
        VarPersistentDefault(s, var, nullptr);
    }
}
