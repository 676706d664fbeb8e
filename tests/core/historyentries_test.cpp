// A store of file names read as a list's rows, in each way an edition keeps it: a file's entries
// up to the first empty one, a variable stack's by its count, and a static list's as none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/edition.h"
#include "core/history.h"
#include "core/historyentries.h"
#include "core/session.h"
#include "core/vars.h"
#include "support/ui_script.h"

namespace {

using Rows = std::vector<std::string>;

TEST(HistoryEntries, EachWayOfKeepingAStore) {
    static const HistoryForm kInFiles[HISTORY_STORES] = {
        {HISTORY_IN_FILE, "Fav.txt", 8, 0}, {HISTORY_IN_FILE, "Paths.txt", 8, 1}, {HISTORY_IN_FILE, "Types.txt", 8, 0}};
    struct Case {
        const char* name;
        const HistoryForm* forms;  // null: the shared forms
        int store;
        std::vector<const char*> added;  // through HistoryAdd, in order
        Rows rows;
    } cases[] = {
        {"a file's, the last added on top", kInFiles, HISTORY_PATHS, {"C:\\one", "D:\\two"}, {"D:\\two", "C:\\one"}},
        {"a file's, in the order added", kInFiles, HISTORY_TYPES, {"*.cbl", "*.txt"}, {"*.cbl", "*.txt"}},
        {"an empty file's", kInFiles, HISTORY_PATHS, {}, {}},
        {"a stack's, the last pushed first", nullptr, HISTORY_PATHS, {"C:\\one", "D:\\two", "C:\\one"}, {"C:\\one", "D:\\two"}},
        {"an empty stack's", nullptr, HISTORY_TYPES, {}, {}},
        {"a static list's: none", nullptr, HISTORY_FAVORITES, {}, {}},
    };
    const EditionRecord* before = &Edition();
    for (const Case& c : cases) {
        TestSession t;
        EditionRecord edition = *before;
        edition.historyForms = c.forms;
        EditionInstall(&edition);
        VarPut(t.s, "ZFLIST.PATH.SIZE", "10");
        VarPut(t.s, "ZFLIST.TYPE.SIZE", "10");
        for (const char* entry : c.added) HistoryAdd(t.s, c.store, entry);
        EXPECT_EQ(HistoryEntries(t.s, c.store), c.rows) << c.name;
        EditionInstall(before);
    }
}

// A file's entries end at the first empty one, whatever follows it.
TEST(HistoryEntries, AFilesEntriesEndAtTheFirstEmptyOne) {
    static const HistoryForm kInFiles[HISTORY_STORES] = {
        {HISTORY_IN_FILE, "Fav.txt", 8, 0}, {HISTORY_IN_FILE, "Paths.txt", 8, 1}, {HISTORY_IN_FILE, "Types.txt", 8, 1}};
    const EditionRecord* before = &Edition();
    TestSession t;
    EditionRecord edition = *before;
    edition.historyForms = kInFiles;
    EditionInstall(&edition);
    int count = 0;
    char* const* slots = HistorySlots(t.s, HISTORY_PATHS, &count);
    StrCopyField(slots[0], 256, "C:\\one");
    StrCopyField(slots[2], 256, "E:\\after the gap");
    EXPECT_EQ(HistoryEntries(t.s, HISTORY_PATHS), Rows{"C:\\one"});
    EditionInstall(before);
}

}  // namespace
