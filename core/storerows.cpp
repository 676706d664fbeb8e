// The rows of the lists of files kept in the session's stores (the favourites and the recent-file
// history) in an edition's form (core/filerows.h), and the file each row stands for.
#include "core/storerows.h"

#include <string>

#include "core/filerows.h"
#include "core/history.h"
#include "core/session.h"
#include "core/vars.h"

int FavoriteRowsPut(SessionContext* s, const FileRowsForm& form, const char* list) {
    int count = 0;
    char* const* slots = HistorySlots(s, HISTORY_FAVORITES, &count);
    const int n = FileRowsWrite(s, form, list, slots, count, true);
    for (int i = n + 1; i <= count; i++) VarPut(s, (std::string(list) + "." + std::to_string(i)).c_str(), "");
    return n;
}

int FavoriteRowFile(SessionContext* s, const FileRowsForm& form, const char* list, int row, char* out, int size) {
    int count = 0;
    char* const* slots = HistorySlots(s, HISTORY_FAVORITES, &count);
    return FileRowSpec(s, form, list, slots, count, true, row, out, size);
}

int RecentRowsPut(SessionContext* s, const FileRowsForm& form, const char* list, bool byName) {
    FileHistoryLoad(s);
    if (FileRowsNameWidth(form, s->fileHistory, VYN_HISTORY_ENTRIES) == 0) return -1;
    return FileRowsWrite(s, form, list, s->fileHistory, VYN_HISTORY_ENTRIES, byName);
}

int RecentRowFile(SessionContext* s, const FileRowsForm& form, const char* list, bool byName, int row, char* out,
                  int size) {
    return FileRowSpec(s, form, list, s->fileHistory, VYN_HISTORY_ENTRIES, byName, row, out, size);
}
