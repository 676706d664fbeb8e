// The Filters group kept as pairs: a file read and written back byte for byte, the built-in
// filters without a file, and a line past the twelfth reported by its id.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/filterpairs.h"
#include "core/session.h"
#include "core/vars.h"
#include "shown.h"
#include "support/ui_script.h"

namespace {

// Each test starts from a fresh session whose option directories SetUp splits into user, all and
// inst; the filter file is written to and read from the user one. g_shown outlives a single test,
// so SetUp empties it and the messages compared are those of the running test. s is taken from t,
// so t has to stay declared before it.
struct FilterPairs : ::testing::Test {
    TestSession t;
    SessionContext* s = t.s;
    std::string user, all, inst;
    void SetUp() override {
        t.OptionDirsSplit(&user, &all, &inst);
        g_shown.clear();
    }
    std::string File() { return FileRead(user + "\\vynoptions.filters.txt"); }
};

TEST_F(FilterPairs, ReadAndWrittenBackByteForByte) {
    // The second line has two blanks inside its text and two at its end. The pair splits at the
    // first blank, and the rest is kept blank for blank, which the byte comparison after the write
    // depends on.
    const std::string file = "*.* All Files\r\n*.cbl;*.cpy COBOL  All  \r\n*.txt Text\r\n";
    FileWrite(user + "\\vynoptions.filters.txt", file);
    FilterPairsRead(s, Shown);
    EXPECT_STREQ(VarGet(s, "ZFILTERS.FILETYPE.2"), "*.cbl;*.cpy");
    EXPECT_STREQ(VarGet(s, "ZFILTERS.ANNOTATE.2"), "COBOL  All  ");
    FilterPairsWrite(s);
    EXPECT_EQ(File(), file);
    EXPECT_TRUE(g_shown.empty());
}

TEST_F(FilterPairs, WithoutAFileTheBuiltInOnesAndPastTheTwelfthSaidByItsId) {
    FilterPairsRead(s, Shown);
    EXPECT_STREQ(VarGet(s, "ZFILTERS.FILETYPE.1"), "*.*");
    EXPECT_STREQ(VarGet(s, "ZFILTERS.ANNOTATE.11"), "COBOL All");
    // The eleventh built-in pair is filled and the twelfth slot reads as empty.
    EXPECT_STREQ(VarGet(s, "ZFILTERS.FILETYPE.12"), "");

    std::string fourteen;
    // These lines end in a bare line feed, unlike the CR LF file of the other test, and are read
    // all the same.
    for (int n = 1; n <= 14; n++) fourteen += "*." + std::to_string(n) + " Type " + std::to_string(n) + "\n";
    FileWrite(user + "\\vynoptions.filters.txt", fourteen);
    FilterPairsRead(s, Shown);
    EXPECT_STREQ(VarGet(s, "ZFILTERS.ANNOTATE.12"), "Type 12");
    EXPECT_STREQ(VarGet(s, "ZFILTERS.FILETYPE.13"), "");
    EXPECT_EQ(g_shown, std::vector<std::string>{"OPTIONS96: vynoptions.filters.txt, line 13:\nonly 12 filters are "
                                                "kept; this line and the ones after it are left out."});
}

}  // namespace
