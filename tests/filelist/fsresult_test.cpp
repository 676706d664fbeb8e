// The last file service request as the File Services result dialog shows it: the verb's word, the
// path and the outcome in words.
#include <gtest/gtest.h>

#include "core/vars.h"
#include "filelist/fsresult.h"
#include "fileutil_fixture.h"

namespace {

struct FileServResult : ::testing::Test, FileUtilFixture {};

TEST_F(FileServResult, TheOutcomeInWordsByVerbAndResult) {
    const struct {
        const char* verb;
        int rc;
        const char* result;
    } cases[] = {
        {"DELETE", 0, "completed"},          {"RENAME", 0, "its dialog was shown"},
        {"INFO", 0, "its dialog was shown"}, {"ENCRYPT", 0, "its dialog was shown"},
        {"USERCMD", 0, "its dialog was shown"}, {"RENAME", -1, "failed (result -1)"},
        {"TOUCH", 2, "failed (result 2)"},
    };
    for (const auto& c : cases) {
        FileServResultKeep(s(), "C:\\x\\f.txt", c.verb, c.rc);
        EXPECT_STREQ(VarGet(s(), "FsResult.Verb"), c.verb);
        EXPECT_STREQ(VarGet(s(), "FsResult.Path"), "C:\\x\\f.txt");
        EXPECT_STREQ(VarGet(s(), "FsResult.Result"), c.result) << c.verb << " " << c.rc;
    }
}

}  // namespace
