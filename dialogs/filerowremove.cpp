// A favourite or a recent file taken out by the name its row stands for.
#include "dialogs/filerowremove.h"

#include <string>

#include "core/filerows.h"
#include "core/history.h"
#include "core/session.h"
#include "dialogs/listwalk.h"
#include "dialogs/recentdlg.h"

namespace {

// The file name as the system takes it: without the dots at its end.
std::string DotsDropped(const char* spec) {
    std::string name = spec ? spec : "";
    while (!name.empty() && name.back() == '.') name.pop_back();
    return name;
}

}  // namespace

void FavoriteRemoveNamed(SessionContext* s, const char* spec) {
    HistoryRemove(s, HISTORY_FAVORITES, DotsDropped(spec).c_str());
}

int FavoriteRemoveListed(SessionContext* s, const ListForm&, const char* spec) {
    FavoriteRemoveNamed(s, spec);
    return LIST_AGAIN;
}

int RecentRemoveNamed(SessionContext* s, const ListForm& f, const char* spec) {
    FileHistoryRemove(s, DotsDropped(spec).c_str());
    // The names' column has a width while an entry names a file.
    static const FileRowsForm kWhole = {};
    if (FileRowsNameWidth(kWhole, s->fileHistory, VYN_HISTORY_ENTRIES)) return LIST_AGAIN;
    ListShowAgain(s, f, DLG_AGAIN_BACK);
    f.dialect->say(s, "", kRecentEmpty);
    return LIST_DONE;
}
