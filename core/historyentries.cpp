// A store of file names read as the rows of a list.
#include "core/historyentries.h"

#include "core/history.h"
#include "core/listrows.h"

std::vector<std::string> HistoryEntries(SessionContext* s, int store) {
    const HistoryForm& f = HistoryFormOf(store);
    if (f.keep == HISTORY_IN_STACK) return ListRowsGet(s, f.name);
    std::vector<std::string> rows;
    int count = 0;
    char* const* entries = HistorySlots(s, store, &count);
    for (int k = 0; k < count && entries[k][0]; k++) rows.push_back(entries[k]);
    return rows;
}
