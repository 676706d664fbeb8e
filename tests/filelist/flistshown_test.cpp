// A File List shown again: the path it names in each edition's form, and the File List fields
// back at their defaults.
#include <gtest/gtest.h>

#include "core/session.h"
#include "core/vars.h"
#include "filelist/flist.h"
#include "filelist/flistshown.h"
#include "support/ui_script.h"

namespace {

// One path without its trailing backslash (a drive root whole); none for several paths. The forms
// differ on a list of several paths' kind holding one folder and on the root of the current drive.
TEST(FListShown, PathVariableInEachEditionsForm) {
    TestSession t;
    const FListPathVarForm oneNamed = {1, 0}, rootBlank = {0, 1};
    struct Case {
        const char* path;       // the listed folder ("" for a list of several paths' kind)
        int folders;            // folders of a list of several paths' kind
        const FListPathVarForm* form;
        const char* var;
    } cases[] = {
        {"C:\\data\\", 0, &oneNamed, "C:\\data"}, {"C:\\data\\", 0, &rootBlank, "C:\\data"},
        {"C:\\", 0, &oneNamed, "C:\\"},           {"C:\\", 0, &rootBlank, "C:\\"},
        {"D:\\x", 0, &oneNamed, "D:\\x"},         {"\\", 0, &oneNamed, "\\"},
        {"\\", 0, &rootBlank, ""},                {"", 1, &oneNamed, "C:\\one"},
        {"", 1, &rootBlank, ""},                  {"", 2, &oneNamed, ""},
        {"", 2, &rootBlank, ""},
    };
    for (const Case& c : cases) {
        FList fl = {};
        FListPathNode a = {}, b = {};
        StrCopyField(fl.path, c.path);
        StrCopyField(a.path, "C:\\one\\");
        StrCopyField(b.path, "C:\\two\\");
        if (c.folders >= 1) fl.paths.head = fl.paths.tail = &a;
        if (c.folders == 2) a.next = fl.paths.tail = &b;
        VarPut(t.s, "ZFLISTPATH", "before");
        FListPathVarPut(t.s, &fl, *c.form);
        EXPECT_STREQ(VarGet(t.s, "ZFLISTPATH"), c.var) << c.path << " " << c.folders << " " << c.form->rootBlank;
    }
    FListPathVarPut(t.s, nullptr, oneNamed);
    EXPECT_STREQ(VarGet(t.s, "ZFLISTPATH"), "");
}

TEST(FListShown, FieldsBackAtTheirDefaults) {
    TestSession t;
    VarPut(t.s, "ZFLIST.SHOW", "FileOnly");
    VarPut(t.s, "ZFLIST.RECURS", "TRUE");
    FListFieldsDefault(t.s);
    EXPECT_STREQ(VarGet(t.s, "ZFLIST.SHOW"), "Dir+File");
    EXPECT_STREQ(VarGet(t.s, "ZFLIST.RECURS"), "FALSE");
}

}  // namespace
