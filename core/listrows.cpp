// A list's rows put into and read from the variables <list>.0 .. <list>.n, and the lists of recent
// values made ready at start.
#include "core/listrows.h"

#include <cstdio>

#include "core/session.h"
#include "core/vars.h"

int ListRowsPut(SessionContext* s, const char* list, const std::vector<std::string>& rows) {
    const std::string prefix = std::string(list) + ".";
    const int count = static_cast<int>(rows.size());
    // Variables count from 1, the vector from 0: for list "L", rows "a" and "b" become L.1 and
    // L.2, then L.0 becomes 2.
    for (int n = 1; n <= count; n++) VarPut(s, (prefix + std::to_string(n)).c_str(), rows[n - 1].c_str());
    VarPutInt(s, (prefix + "0").c_str(), count);
    return count;
}

std::vector<std::string> ListRowsGet(SessionContext* s, const char* list) {
    const std::string prefix = std::string(list) + ".";
    const long count = VarGetInt(s, (prefix + "0").c_str());
    std::vector<std::string> rows;
    for (long n = 1; n <= count; n++) rows.push_back(VarGet(s, (prefix + std::to_string(n)).c_str()));
    return rows;
}

void ListVarInit(SessionContext* s, const char* name, const char* firstValue) {
    // The 16 extra bytes hold the suffix, at most ".SIZE" and the closing null; a longer name
    // would be cut short by snprintf.
    char var[VAR_NAME_MAX + 16];
    snprintf(var, sizeof var, "%s.SIZE", name);
    VarPut(s, var, "10");
    VarSetPersistent(s, var, 1);
    snprintf(var, sizeof var, "%s.1", name);
    // Read before the default goes in: afterwards an empty list would look filled, and its count
    // would not be set to 1.
    const bool empty = !*VarGet(s, var);
    VarPersistentDefault(s, var, firstValue);
    snprintf(var, sizeof var, "%s.0", name);
    if (empty) VarPut(s, var, "1");
    VarSetPersistent(s, var, 1);
    // The upper bound matches the capacity put into SIZE above; change both together.
    for (int n = 2; n <= 10; n++) {
        snprintf(var, sizeof var, "%s.%d", name, n);
        VarPersistentDefault(s, var, nullptr);
    }
}
