// Copy, move and rename typed beside File List entries: one Copy dialog for a run's copies, the
// rest straight to its target, and the list rebuilt from the folder afterwards.
#include <gtest/gtest.h>

#include "core/ossvc.h"
#include "filelist/flistcmds.h"
#include "filelist/flistkeys.h"
#include "flist_fixture.h"

namespace {

struct FListCopy : FListFixture {
    std::vector<DialogStep> steps;
    size_t at = 0;
    void SetUp() override {
        FListFixture::SetUp();
        DialogStepsInstall(&steps, &at);
        VarPut(t.s, "ZSAVEDELETED", "FALSE");
        VarPut(t.s, "ZFLIST.OPTION.CONFIRMDELETE", "No confirm");
    }
    void Type(FList* fl, const char* name, const char* letters) {
        for (int i = 0;; ++i) {
            DirEntry* e = FListShownAt(fl, i);
            ASSERT_NE(nullptr, e) << name;
            if (strcmp(e->name, name) != 0) continue;
            strcpy(e->pending, letters);
            FListLcmdPendingSet(fl, e);
            return;
        }
    }
};

TEST_F(FListCopy, CopiesMoveAndRenameOfOneRun) {
    Write("a.txt", "A");
    Write("b.txt", "B");
    Write("c.txt", "C");
    Write("d.txt", "D");
    Dir("out");
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    Type(fl, "a.txt", "C");
    Type(fl, "b.txt", "CM");  // only the first letter counts
    Type(fl, "c.txt", "M");
    Type(fl, "d.txt", "R");
    const std::string out = root + "\\out";
    steps = {{"Copy", {{"ZCOPY.TO", out}, {"Copy.BtnPushed", "OK"}}, 0},
             {"Rename", {{"Rename.NewName", "e.txt"}}, 0}};
    PcmdExecute(t.s, "FILELIST OPEN");
    EXPECT_EQ(2u, at);
    EXPECT_STREQ("PROMPT", VarGet(t.s, "ZCOPY.OVERWRITE"));
    EXPECT_EQ("A", FileRead(out + "\\a.txt"));
    EXPECT_EQ("B", FileRead(out + "\\b.txt"));
    EXPECT_EQ("C", FileRead(out + "\\c.txt"));
    EXPECT_EQ("A", FileRead(root + "\\a.txt"));
    EXPECT_EQ("B", FileRead(root + "\\b.txt"));
    EXPECT_FALSE(FileExists((root + "\\c.txt").c_str()));
    EXPECT_FALSE(FileExists((root + "\\d.txt").c_str()));
    EXPECT_EQ("D", FileRead(root + "\\e.txt"));
    ASSERT_EQ(fl, FListCurrent(t.s));
    EXPECT_EQ((std::vector<std::string>{"/out", "a.txt", "b.txt", "e.txt"}), Shown(fl));
    // A new run asks for its target again.
    Type(fl, "a.txt", "C");
    steps = {{"Copy", {}, 3}};
    at = 0;
    PcmdExecute(t.s, "FILELIST OPEN");
    EXPECT_EQ(1u, at);
}

// "/" asks for the command in the list of line commands: Copy and Move run as their letters do,
// and OpenWith opens the file with its registered program.
TEST_F(FListCopy, AChoiceInTheListOfLineCommandsRunsTheCommandItNames) {
    struct Case {
        const char* choice;
        bool copied, kept;
        const char* said;
    } cases[] = {
        {"Copy", true, true, ""},
        {"Move", true, false, ""},
        {"OpenWith", false, true, "This file's extension is not registered."},
    };
    Dir("out");
    const std::string out = root + "\\out";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        Write("a.zzq", "A");
        FList* fl = Open();
        ASSERT_NE(nullptr, fl);
        Type(fl, "a.zzq", "/");
        steps = {{"FlistLcmds",
                  {{"FlistLcmds.BtnPushed", "Select"}, {"FlistLcmds.List.Reply.0", "1"}, {"FlistLcmds.List.Reply.1", c.choice}},
                  0},
                 {"Copy", {{"ZCOPY.TO", out}, {"Copy.BtnPushed", "OK"}}, 0}};
        at = 0;
        Ui().messages.clear();
        PcmdExecute(t.s, "FILELIST OPEN");
        EXPECT_EQ(c.copied, FileExists((out + "\\a.zzq").c_str()));
        EXPECT_EQ(c.kept, FileExists((root + "\\a.zzq").c_str()));
        EXPECT_EQ(std::string::npos, Said().find("Unknown line command")) << Said();
        if (*c.said) EXPECT_NE(std::string::npos, Said().find(c.said)) << Said();
        DeleteFileA((out + "\\a.zzq").c_str());
        PcmdExecute(t.s, "END");
    }
}

// A copy elsewhere leaves the list as it is, its entry marked; a copy into the listed folder
// rebuilds it with the new entry.
TEST_F(FListCopy, ACopyRebuildsTheListOnlyWhenItsFolderGainedAnEntry) {
    Write("a.txt", "A");
    Dir("out");
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    Type(fl, "a.txt", "C");
    steps = {{"Copy", {{"ZCOPY.TO", root + "\\out"}, {"Copy.BtnPushed", "OK"}}, 0}};
    PcmdExecute(t.s, "FILELIST OPEN");
    ASSERT_EQ(1u, at);
    EXPECT_EQ("A", FileRead(root + "\\out\\a.txt"));
    EXPECT_EQ(DIRACT_COPY, FListShownAt(fl, 1)->action);
    EXPECT_EQ(0, fl->refreshNeeded);
    Type(fl, "a.txt", "C");
    steps = {{"Copy", {{"ZCOPY.TO", root}, {"Copy.BtnPushed", "OK"}}, 0}};
    at = 0;
    PcmdExecute(t.s, "FILELIST OPEN");
    EXPECT_EQ("A", FileRead(root + "\\a-Copy.txt"));
    EXPECT_EQ((std::vector<std::string>{"/out", "a-Copy.txt", "a.txt"}), Shown(fl));
}

// Another File List that shows the target folder is rebuilt when it is shown next.
TEST_F(FListCopy, AFileListOfTheTargetFolderIsRebuiltWhenShown) {
    Write("a.txt", "A");
    Dir("out");
    FList* outList = Open("out");
    ASSERT_NE(nullptr, outList);
    EXPECT_TRUE(Shown(outList).empty());
    FList* fl = Open();
    ASSERT_NE(outList, fl);
    Type(fl, "a.txt", "C");
    steps = {{"Copy", {{"ZCOPY.TO", root + "\\out"}, {"Copy.BtnPushed", "OK"}}, 0}};
    PcmdExecute(t.s, "FILELIST OPEN");
    ASSERT_EQ(1u, at);
    EXPECT_EQ(1, outList->refreshNeeded);
    PcmdExecute(t.s, "END");
    ASSERT_EQ(outList, FListCurrent(t.s));
    EXPECT_EQ((std::vector<std::string>{"a.txt"}), Shown(outList));
}

// Letters typed into the prefix field of a row: each step's key, then the field and the cursor cell.
TEST_F(FListCopy, TypingIntoThePrefixField) {
    Write("a.txt");
    Write("b.txt");
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    FListPaneClick(t.s, 8, 2, 0, 0);  // the prefix field of row 1: a.txt
    DirEntry* a = FListShownAt(fl, 0);
    ASSERT_STREQ("a.txt", a->name);
    ASSERT_EQ(1, fl->cursorCol);
    struct Step {
        int key;  // a character, or VK_* + 1000 for a key
        const char* pending;
        int col;
        const char* said;
    } steps[] = {
        {'d', "d", 2, ""},       {'x', "dx", 3, ""},  {'y', "dx", 3, ""},  // past the field: a beep
        {'\b', "d", 2, ""},      {'5', "d", 2, "'5'  is not a valid line command in File List"},
        {'\b', "", 1, ""},       {'c', "c", 2, ""},   {' ', "c", 2, ""},  // a blank second cell
        {VK_LEFT + 1000, "c", 1, ""}, {'m', "m", 2, ""},
        {VK_LEFT + 1000, "m", 1, ""}, {VK_DELETE + 1000, "", 1, ""}, {'/', "/", 2, ""},
    };
    for (const Step& st : steps) {
        Ui().messages.clear();
        if (st.key >= 1000) FListKeyDown(t.s, FLIST_FROM_PANE, st.key - 1000, 0, 0);
        else if (st.key == '\b') FListKeyDown(t.s, FLIST_FROM_PANE, VK_BACK, 0, 0);
        else FListPaneChar(t.s, st.key);
        EXPECT_STREQ(st.pending, a->pending) << st.key;
        EXPECT_EQ(st.col, fl->cursorCol) << st.key;
        EXPECT_EQ(st.said, UiMessagesJoined()) << st.key;
        // Registered exactly while the field holds a command.
        EXPECT_EQ(*st.pending ? a : nullptr, fl->pendingCmds.head ? fl->pendingCmds.head->entry : nullptr);
    }
    EXPECT_EQ(nullptr, fl->pendingCmds.head->next);
}

}  // namespace
