// The rows of the favourites and of the recent-file history as a list shows them, and the file
// each row stands for: by name or in history order, rows left over from an earlier list emptied,
// an empty history telling so, and a cut name leading back to its own file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/edition.h"
#include "core/filerows.h"
#include "core/history.h"
#include "core/storerows.h"
#include "core/vars.h"
#include "support/edition_scope.h"
#include "support/ui_script.h"

namespace {

// Names cut past 10 characters, two blanks before "In: ".
const FileRowsForm kForm = {10, "  ", 0, 0, 1};

struct StoreRows : ::testing::Test {
    TestSession t;
    SessionContext* s = t.s;
    EditionScope scope;
    void SetUp() override {
        scope.edition.historyForms = kHistoriesInFiles;
        scope.Install();
    }
    std::vector<std::string> Rows(const char* list, int upTo) {
        std::vector<std::string> rows = {VarGet(s, (std::string(list) + ".0").c_str())};
        for (int i = 1; i <= upTo; i++) rows.push_back(VarGet(s, (std::string(list) + "." + std::to_string(i)).c_str()));
        return rows;
    }
    std::string FileOf(int (*rowFile)(SessionContext*, const char*, int, char*, int), int row) {
        char out[256] = "x";
        return rowFile(s, "L", row, out, sizeof out) == 0 ? out : "-1:" + std::string(out);
    }
};

// By name, the row that was left beyond them emptied; the two cut rows lead to their own files.
TEST_F(StoreRows, FavoritesByNameWithLeftoverRowsEmptied) {
    int count = 0;
    char* const* slots = HistorySlots(s, HISTORY_FAVORITES, &count);
    ASSERT_EQ(count, 8);
    const char* specs[] = {"C:\\z\\zeta.txt", "C:\\a\\longname_2.txt", "C:\\a\\longname_1.txt"};
    for (int i = 0; i < 3; i++) StrCopyField(slots[i], 256, specs[i]);
    VarPut(s, "L.4", "left over");
    EXPECT_EQ(FavoriteRowsPut(s, kForm, "L"), 3);
    EXPECT_EQ(Rows("L", 4), (std::vector<std::string>{"3", "longnam...  In: C:\\a\\", "longnam...  In: C:\\a\\",
                                                       "zeta.txt    In: C:\\z\\", ""}));
    auto file = [](SessionContext* s, const char* list, int row, char* out, int size) {
        return FavoriteRowFile(s, kForm, list, row, out, size);
    };
    EXPECT_EQ(FileOf(file, 1), "C:\\a\\longname_1.txt");
    EXPECT_EQ(FileOf(file, 2), "C:\\a\\longname_2.txt");
    EXPECT_EQ(FileOf(file, 3), "C:\\z\\zeta.txt");
    EXPECT_EQ(FileOf(file, 4), "-1:");
}

// The history as its file holds it now, newest first or by name; none written for an empty one.
TEST_F(StoreRows, RecentFilesReadAnewInHistoryOrderOrByName) {
    VarPut(s, "L.0", "7");
    EXPECT_EQ(RecentRowsPut(s, kForm, "L", false), -1);
    EXPECT_STREQ(VarGet(s, "L.0"), "7") << "nothing written for an empty history";

    FileWrite(t.Path("VynFileHistory.txt"), "C:\\n\\new.txt\r\nC:\\o\\a.txt\r\n");
    for (bool byName : {false, true}) {
        SCOPED_TRACE(byName);
        EXPECT_EQ(RecentRowsPut(s, kForm, "L", byName), 2);
        const std::string newest = "new.txt  In: C:\\n\\", oldest = "a.txt    In: C:\\o\\";
        EXPECT_EQ(Rows("L", 2), byName ? (std::vector<std::string>{"2", oldest, newest})
                                       : (std::vector<std::string>{"2", newest, oldest}));
        char out[256];
        ASSERT_EQ(RecentRowFile(s, kForm, "L", byName, 1, out, sizeof out), 0);
        EXPECT_STREQ(out, byName ? "C:\\o\\a.txt" : "C:\\n\\new.txt");
        EXPECT_EQ(RecentRowFile(s, kForm, "L", byName, 3, out, sizeof out), -1);
    }
}

}  // namespace
