// A list's rows put into and read from the variables <list>.0 .. <list>.n.
#include "core/listrows.h"

#include "core/vars.h"

int ListRowsPut(SessionContext* s, const char* list, const std::vector<std::string>& rows) {
    const std::string prefix = std::string(list) + ".";
    const int count = static_cast<int>(rows.size());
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
