// The file chooser's start for a file spec, and the record lengths the convert chain takes.
#include <gtest/gtest.h>

#include <cstring>

#include "core/session.h"
#include "dialogs/comparedlg.h"
#include "dialogs/convchain.h"

namespace {

TEST(CompareDialog, FileSpecSplit) {
    SessionContext* s = new SessionContext();
    strcpy(s->installDir, "D:\\vyn");
    struct Case {
        const char *spec, *dir, *mask;
    } cases[] = {
        {"", "D:\\", "*.*"},
        {"C:\\a.txt", "C:\\", "*.txt"},
        {"C:\\dir.x\\file", "C:\\dir.x", "*.*"},
        {"C:\\data\\a.txt", "C:\\data", "*.txt"},
        {"a.txt", "D:\\", "*.txt"},
    };
    for (const Case& c : cases) {
        char dir[300], mask[64];
        FileSpecSplit(s, dir, sizeof dir, mask, sizeof mask, c.spec);
        EXPECT_STREQ(c.dir, dir) << c.spec;
        EXPECT_STREQ(c.mask, mask) << c.spec;
    }
    delete s;
}

TEST(ConvertChain, RecordLengths) {
    EXPECT_TRUE(ConvLengthValid("80"));
    EXPECT_TRUE(ConvLengthValid("1"));
    for (const char* bad : {"", "0", "00", "80abc", "abc", "-5", " 80", "1234567890"})
        EXPECT_FALSE(ConvLengthValid(bad)) << bad;
}

}  // namespace
