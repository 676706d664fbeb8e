// Line commands typed beside File List entries as the user sees them taken: each entry's pending
// command afterwards (S written as the list's mode letter) and what was said, once per reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filelist/dirlist.h"
#include "filelist/flistlcmdtyped.h"
#include "fileutil_fixture.h"
#include "support/ui_script.h"

namespace {

struct LcmdTyped : ::testing::Test, FileUtilFixture {};

TEST_F(LcmdTyped, OpensOfDirectoriesAreRefusedDoubledOrBeyondTheFirst) {
    struct Typed {
        int isDir;
        const char* text;
        const char* pending;  // afterwards ("*" the pending command it had, kept)
    };
    const struct Case {
        const char* what;
        std::vector<Typed> typed;
        const char* said;
    } cases[] = {
        {"S and SS are the mode", {{0, "s", "E"}, {0, "ss", "EE"}, {1, "s", "E"}}, ""},
        {"other commands keep their text", {{0, "d", "D"}, {1, "c", "C"}, {0, "", ""}}, ""},
        {"a doubled open of a directory, said once",
         {{1, "bb", "*"}, {1, "vv", "*"}},
         "BB  not allowed on directory entry.\n\nOnly allowed to open one directory at a time."},
        {"a second directory, said once",
         {{1, "b", "B"}, {1, "e", "*"}, {1, "s", "*"}, {0, "v", "V"}},
         "Only allowed to open one directory at a time."},
    };
    for (const Case& c : cases) {
        Ui().messages.clear();
        std::vector<DirEntry> entries(c.typed.size());
        FListLcmdTyping typing{};
        for (size_t i = 0; i < c.typed.size(); ++i) {
            entries[i] = DirEntry{};
            entries[i].isDir = c.typed[i].isDir;
            strcpy(entries[i].pending, "*");
            char text[16];
            strcpy(text, c.typed[i].text);
            FListLcmdTyped(s(), &entries[i], text, 'E', &typing);
        }
        for (size_t i = 0; i < c.typed.size(); ++i) EXPECT_STREQ(entries[i].pending, c.typed[i].pending) << c.what << " " << i;
        EXPECT_EQ(UiMessagesJoined(), c.said) << c.what;
    }
}

}  // namespace
