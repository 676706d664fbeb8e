// A row's own profile file deleted from the list of file profiles.
#include "dialogs/fptyperow.h"

#include <string>

#include "core/options.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/listwalk.h"

namespace {

std::string Row(SessionContext* s, int n) { return VarGet(s, ("FPType.List." + std::to_string(n)).c_str()); }

// The directory whose profiles row n lists: the one of the last marker row above it, or the only
// directory of ZPATH.FILEPROFILES when the list has no markers.
std::string RowDirectory(SessionContext* s, int n) {
    int location = 0;
    for (int i = 1; i < n; i++)
        if (Row(s, i)[0] == '<') location++;
    std::string dir = location ? VarGet(s, ("FPType.Path" + std::to_string(location)).c_str())
                               : VarGet(s, "ZPATH.FILEPROFILES");
    if (!location) dir = dir.substr(0, dir.find(';'));
    if (!dir.empty() && dir.back() != '\\') dir += '\\';
    return dir;
}

}  // namespace

void FPTypeRowFileDelete(SessionContext* s, const DialogDialect& d, const char* msgId, const DialogAnswerRow& row,
                         const char* name) {
    char file[VYN_PATH_MAX];
    StoredObjFileName("VynFileProf", name, file, sizeof file);
    const std::string dir = RowDirectory(s, row.n);
    const std::string path = dir + file;
    if (!dir.empty() && FileExists(path.c_str()) && FileDelete(s, path.c_str()) != 0)
        DialectSayF(d, s, msgId, "Unable to delete '%s'", path.c_str());
}
