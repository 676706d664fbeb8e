#include "core/histfile.h"
#include "tobel_fixture.h"

namespace {

using Histories = TobelTest;

// The path and type histories hold 16 entries: a longer file fills those and no more.
TEST_F(Histories, SixteenEntryHistoriesReadAndWriteTheirOwnCount) {
    TeSessionInit();
    std::string lines;
    for (int i = 1; i <= 20; i++) lines += "C:\\path" + std::to_string(i) + "\n";
    FileWrite(t.Path("VynPathHistory.txt"), lines);
    EXPECT_EQ(BufsRead(s, Te()->pathHistory, "VynPathHistory.txt", 16), 0);
    EXPECT_STREQ(Te()->pathHistory[0], "C:\\path1");
    EXPECT_STREQ(Te()->pathHistory[15], "C:\\path16");
    EXPECT_EQ(BufsWrite(s, Te()->pathHistory, "VynTypeHistory.txt", 16), 0);
    std::string written = FileRead(t.Path("VynTypeHistory.txt"));
    EXPECT_NE(written.find("C:\\path16"), std::string::npos);
    EXPECT_EQ(written.find("C:\\path17"), std::string::npos);
    EXPECT_EQ(BufsRead(s, Te()->favorites, "VynFavorites.txt", 32), -1);  // no file: left empty
    EXPECT_STREQ(Te()->favorites[0], "");
}

}  // namespace
