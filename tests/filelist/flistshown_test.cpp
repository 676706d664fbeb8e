// A File List shown again: the path it names in each edition's form, the File List fields back at
// their defaults, and the files its actions changed on disk read again before their lines are
// drawn (the size a line shows after an edit or a touch, the entries left as they were).
#include <gtest/gtest.h>

#include <string>

#include "core/session.h"
#include "core/vars.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"
#include "filelist/flistshown.h"
#include "flist_fixture.h"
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

using FListActed = FListFixture;

TEST_F(FListActed, EditedAndTouchedFilesShowTheirNewSize) {
    const struct {
        int action;
        const char* show;
        int excluded;
        int showAction;
        bool readAgain;
    } cases[] = {
        {DIRACT_EDIT, "Dir+File", 0, 1, true},  {DIRACT_TOUCH, "FileOnly", 0, 1, true},
        {DIRACT_BROWSE, "Dir+File", 0, 1, false}, {DIRACT_EDIT, "DirOnly", 0, 1, false},
        {DIRACT_EDIT, "Dir+File", 1, 1, false}, {DIRACT_EDIT, "Dir+File", 0, 0, false},
    };
    for (const auto& c : cases) {
        Write("a.txt", "x");
        FList* fl = Open();
        ASSERT_NE(fl, nullptr);
        DirEntry* e = reinterpret_cast<DirEntry*>(fl->dirList->files.head);
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(e->size, 1u);
        Write("a.txt", "longer");
        e->action = c.action;
        e->excluded = c.excluded;
        fl->showAction = c.showAction;
        fl->actionRefresh = 1;
        VarPut(t.s, "ZFLIST.SHOW", c.show);
        FListActedRefresh(t.s, fl);
        EXPECT_EQ(e->size, c.readAgain ? 6u : 1u) << c.action << " " << c.show << " " << c.excluded;
        e->excluded = 0;
        VarPut(t.s, "ZFLIST.SHOW", "Dir+File");
        TearDown();
    }
}

}  // namespace
