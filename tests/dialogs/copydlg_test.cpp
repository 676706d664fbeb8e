// The Copy dialog on real temporary trees: files and directories copied and moved through the
// file services, with the user's answers given through the scripted dialog runner.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ossvc.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/copydlg.h"
#include "dialogs/dialogcmd.h"
#include "edit/edit_open_fixture.h"
#include "filelist/fileserv.h"
#include "support/ui_script.h"

namespace {

struct CopyDialog : ::testing::Test {
    TestSession t;
    std::vector<DialogStep> steps;
    size_t at = 0;
    CopyDialog() {
        DialogStepsInstall(&steps, &at);
        VarPut(t.s, "ZCOPY.OVERWRITE", "PROMPT");
        VarPut(t.s, "ZCOPY.TODONE", "FALSE");
        VarPut(t.s, "ZSAVEDELETED", "FALSE");
        VarPut(t.s, "ZFLIST.OPTION.CONFIRMDELETE", "No confirm");
        for (int i = 1; i <= COPY_RECENT_MAX; i++) VarPut(t.s, ("ZCOPY.TO.CHOICE." + std::to_string(i)).c_str(), "");
    }
    ~CopyDialog() override { t.TasksEnd(); }
    SessionContext* s() { return t.s; }
    std::string P(const std::string& rel) const { return t.Path(rel); }
    std::string W(const std::string& rel, const std::string& text) {
        FileWrite(P(rel), text);
        return P(rel);
    }
    std::string D(const std::string& rel) {
        CreateDirectoryA(P(rel).c_str(), nullptr);
        return P(rel);
    }
    bool Exists(const std::string& rel) const { return FileExists(P(rel).c_str()) != 0; }
    // The user types the target (and the mode) and presses OK; Cancel when `to` is null.
    void User(const char* to, const char* mode = "PROMPT") {
        if (!to) {
            steps.push_back({"Copy", {}, 3});
            return;
        }
        steps.push_back({"Copy", {{"ZCOPY.TO", to}, {"ZCOPY.OVERWRITE", mode}, {"Copy.BtnPushed", "OK"}}, 0});
    }
    std::string Said() const { return UiMessagesJoined(); }
};

TEST_F(CopyDialog, RecentTargetsKeepEightMostRecentFirst) {
    for (int i = 1; i <= 8; i++) CopyToRecentPush(s(), ("T" + std::to_string(i)).c_str());
    // T8 first ... T1 last; pushing the third makes it first and keeps the others in order.
    CopyToRecentPush(s(), "T6");
    const char* want[] = {"T6", "T8", "T7", "T5", "T4", "T3", "T2", "T1"};
    for (int i = 0; i < 8; i++)
        EXPECT_STREQ(want[i], VarGet(s(), ("ZCOPY.TO.CHOICE." + std::to_string(i + 1)).c_str())) << i;
    CopyToRecentPush(s(), "");
    CopyToRecentPush(s(), "t6");  // case counts: a new target, the oldest drops out
    EXPECT_STREQ("t6", VarGet(s(), "ZCOPY.TO.CHOICE.1"));
    EXPECT_STREQ("T2", VarGet(s(), "ZCOPY.TO.CHOICE.8"));
    EXPECT_TRUE(VarFindOrCreate(s(), "ZCOPY.TO.CHOICE.8")->persistent);
    // The dialog offers them as quoted choices, most recent first.
    User(nullptr);
    W("a.txt", "a");
    FileServCopy(s(), P("a.txt").c_str());
    EXPECT_EQ(0u, std::string(VarGet(s(), "ZCOPY.TO.CHOICES")).find("\"t6\",\"T6\",\"T8\""));
    EXPECT_EQ(nullptr, TaskTop(s()));
}

TEST_F(CopyDialog, FileIntoDirectoryThenTheRunGoesStraightThere) {
    W("a.txt", "alpha");
    W("b.txt", "beta");
    D("out");
    User("out");
    EXPECT_EQ(0, FileServCopy(s(), P("a.txt").c_str()));
    EXPECT_EQ("alpha", FileRead(P("out\\a.txt")));
    EXPECT_STREQ("TRUE", VarGet(s(), "ZCOPY.TODONE"));
    EXPECT_STREQ("Copy File", VarGet(s(), "ZCOPY.TITLE"));
    EXPECT_STREQ("out", VarGet(s(), "ZCOPY.TO.CHOICE.1"));
    // The next file of the run: no dialog.
    EXPECT_EQ(0, FileServMove(s(), P("b.txt").c_str()));
    EXPECT_EQ(1u, at);
    EXPECT_EQ("beta", FileRead(P("out\\b.txt")));
    EXPECT_FALSE(Exists("b.txt"));
    EXPECT_EQ(nullptr, TaskTop(s()));
}

TEST_F(CopyDialog, ExistingTargetFollowsTheMode) {
    struct Case {
        const char* mode;
        const char* to;  // relative to the test folder
        std::vector<int> answers;
        const char* left;  // the target's text afterwards
        const char* said;  // part of what the user was told ("" nothing)
    } cases[] = {
        {"ALWAYS", "out", {}, "new", ""},
        {"NEVER", "out", {}, "old", "did not copy, duplicate file in target directory"},
        {"PROMPT", "out", {UI_ANSWER_NO}, "old", "OK to overwrite:"},
        {"PROMPT", "out", {UI_ANSWER_YES}, "new", "OK to overwrite:"},
        {"", "out", {UI_ANSWER_NO}, "old", "OK to overwrite:"},  // never skipped without a word
        {"", "out\\f.txt", {}, "new", ""},             // To names the file itself
    };
    for (const Case& c : cases) {
        W("f.txt", "new");
        D("out");
        W("out\\f.txt", "old");
        steps.clear(), at = 0;
        Ui().messages.clear();
        Ui().answers = c.answers;
        VarPut(s(), "ZCOPY.TODONE", "FALSE");
        User(c.to, c.mode);
        FileServCopy(s(), P("f.txt").c_str());
        EXPECT_EQ(c.left, FileRead(P("out\\f.txt"))) << c.mode << " " << c.to;
        if (*c.said) EXPECT_NE(std::string::npos, Said().find(c.said)) << c.mode << ": " << Said();
        else EXPECT_EQ("", Said()) << c.mode;
        EXPECT_EQ(nullptr, TaskTop(s()));
    }
}

TEST_F(CopyDialog, ReadOnlyTargetFailsAndTheDialogComesBack) {
    W("r.txt", "new");
    D("out");
    std::string ro = W("out\\r.txt", "old");
    SetFileAttributesA(ro.c_str(), FILE_ATTRIBUTE_READONLY);
    User("out", "ALWAYS");
    User(nullptr);  // the dialog shown again: the user gives up
    EXPECT_EQ(-1, FileServMove(s(), P("r.txt").c_str()));
    SetFileAttributesA(ro.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(2u, at);
    EXPECT_EQ("old", FileRead(ro));
    EXPECT_EQ("new", FileRead(P("r.txt")));  // the move keeps its source
    EXPECT_NE(std::string::npos, Said().find("File not copied"));
    EXPECT_EQ(nullptr, TaskTop(s()));
}

TEST_F(CopyDialog, CopyToSelfMakesACopyAndMoveToSelfIsRefused) {
    D("x.y");
    struct Case {
        const char *file, *copy;
    } cases[] = {{"b.txt", "b-Copy.txt"}, {"make", "make-Copy"}, {"x.y\\make", "x.y\\make-Copy"}};
    for (const Case& c : cases) {
        W(c.file, "self");
        std::string folder = P(c.file).substr(0, P(c.file).rfind('\\'));
        User(folder.c_str());
        EXPECT_EQ(0, FileServCopy(s(), P(c.file).c_str()));
        EXPECT_EQ("self", FileRead(P(c.copy))) << c.copy;
        EXPECT_NE(std::string::npos, Said().find("FILESERV100: Copy to SELF created new file:\n" + P(c.copy)))
            << Said();
        VarPut(s(), "ZCOPY.TODONE", "FALSE");
    }
    User(P("b.txt").c_str());
    EXPECT_EQ(0, FileServMove(s(), P("b.txt").c_str()));
    EXPECT_EQ("self", FileRead(P("b.txt")));
    EXPECT_NE(std::string::npos, Said().find("Not allowed to move to SELF"));
}

// A "-Copy" file made earlier is an existing target like any other: the mode decides, and NEVER
// or the user's No keeps it as it is.
TEST_F(CopyDialog, CopyToSelfKeepsAnEarlierCopyByTheMode) {
    struct Case {
        const char* mode;
        std::vector<int> answers;  // the first to the message's offer of short display
        const char* left;  // b-Copy.txt afterwards
        const char* said;  // the last thing the user was told
    } cases[] = {
        {"NEVER", {}, "older", "COPY/MOVE: did not copy, duplicate file in target directory:\n"},
        {"PROMPT", {UI_ANSWER_NO, UI_ANSWER_NO}, "older", "OK to overwrite:\n\n"},
        {"PROMPT", {UI_ANSWER_NO, UI_ANSWER_YES}, "self", "OK to overwrite:\n\n"},
        {"ALWAYS", {}, "self", "FILESERV100: Copy to SELF created new file:\n"},
    };
    for (const Case& c : cases) {
        W("b.txt", "self"), W("b-Copy.txt", "older");
        steps.clear(), at = 0;
        Ui().messages.clear();
        Ui().answers = c.answers;
        VarPut(s(), "ZCOPY.TODONE", "FALSE");
        User(P("b.txt").c_str(), c.mode);
        EXPECT_EQ(0, FileServCopy(s(), P("b.txt").c_str()));
        EXPECT_EQ(c.left, FileRead(P("b-Copy.txt"))) << c.mode;
        const std::string said = c.said + P("b-Copy.txt");
        EXPECT_EQ(said, Said().substr(Said().size() - std::min(Said().size(), said.size()))) << c.mode << ": " << Said();
    }
}

TEST_F(CopyDialog, RelativeAndParentTargets) {
    D("Work");
    D("Work\\src");
    D("Work\\Backup");
    W("Work\\src\\a.c", "a");
    W("Work\\b.c", "b");
    User("..\\Backup");  // the folder beside the one that holds From
    FileServCopy(s(), P("Work\\src\\a.c").c_str());
    EXPECT_EQ("a", FileRead(P("Work\\Backup\\a.c")));
    VarPut(s(), "ZCOPY.TODONE", "FALSE");
    User("..\\Other");  // no such folder: a file of that name
    FileServCopy(s(), P("Work\\src\\a.c").c_str());
    EXPECT_EQ("a", FileRead(P("Work\\Other")));
    User("sub");  // relative to the folder that holds From
    FileServCopy(s(), P("Work\\b.c").c_str());
    EXPECT_EQ("b", FileRead(P("Work\\sub")));
}

TEST_F(CopyDialog, InputErrorsShowTheDialogAgain) {
    W("a.txt", "a");
    D("d");
    W("file", "f");
    struct Case {
        const char* from;
        const char* to;
        const char* said;
    } cases[] = {
        {"a.txt", "", "COPY/MOVE: 'To' field must be specified."},
        {"a.txt", "o*t", "Not allowed to specify wildcard in  TO  file"},
        {"d", "file", "Not allowed to copy  DIR  to file."},
    };
    for (const Case& c : cases) {
        steps.clear(), at = 0;
        Ui().messages.clear();
        VarPut(s(), "ZCOPY.TODONE", "FALSE");
        User(c.to);
        User(nullptr);
        FileServCopy(s(), P(c.from).c_str());
        EXPECT_EQ(2u, at) << c.to;
        EXPECT_NE(std::string::npos, Said().find(c.said)) << Said();
        EXPECT_EQ(nullptr, TaskTop(s()));
    }
    EXPECT_EQ("f", FileRead(P("file")));
}

// What the user of this edition sees of each answer in the Copy dialog, in the order the answer
// is refused: the messages word for word (<R> the tree), whether the dialog comes again, and the
// file the copy left.
TEST_F(CopyDialog, EachAnswerAsTheUserSeesIt) {
    struct Case {
        bool move;
        const char* from;
        const char* to;  // <R> the tree
        const char* mode;
        std::vector<int> answers;
        bool again;  // the dialog is shown again
        const char* said;
        const char* file;  // a file the copy left ("" none), holding "new"
    } cases[] = {
        {false, "a.txt", "", "PROMPT", {}, true, "COPY/MOVE: 'To' field must be specified.", ""},
        // A drive without a separator, and "*", are refused as wildcards.
        {false, "a.txt", "D:x*", "PROMPT", {}, true,
         "Not allowed to specify wildcard in  TO  file, specify directory only.", ""},
        {false, "a.txt", "*", "PROMPT", {}, true, "Not allowed to specify wildcard in  TO  file, specify directory only.",
         ""},
        // The source itself: a copy gets the "-Copy" name, a move is refused.
        {false, "a.txt", "<R>\\a.txt", "PROMPT", {}, false,
         "FILESERV100: Copy to SELF created new file:\n<R>\\a-Copy.txt", "a-Copy.txt"},
        {true, "a.txt", "<R>\\a.txt", "PROMPT", {}, false, "Not allowed to move to SELF:\n\n<R>\\a.txt", ""},
        {false, "a.txt", "out", "PROMPT", {UI_ANSWER_NO}, false, "OK to overwrite:\n\n<R>\\out\\a.txt", ""},
        {false, "a.txt", "out", "PROMPT", {UI_ANSWER_YES}, false, "OK to overwrite:\n\n<R>\\out\\a.txt", "out\\a.txt"},
        {false, "a.txt", "missing\\b.txt", "PROMPT", {}, true, "File not copied:\n\n<R>\\a.txt", ""},
        // A directory's relative target lies beside it, and is made.
        {false, "d", "newdir", "PROMPT", {}, false, "FILESERV90: Created directory:\n<R>\\newdir\\d", "newdir\\d\\f.txt"},
        {false, "d", "<R>\\d", "PROMPT", {}, true, "Not allowed to copy a directory into itself:\n\n<R>\\d\n<R>\\d", ""},
        {false, "d", "out\\a.txt", "PROMPT", {}, true, "Not allowed to copy  DIR  to file.", ""},
    };
    const std::string root = P("tree");
    auto inTree = [&](std::string text) {
        for (size_t at; (at = text.find("<R>")) != std::string::npos;) text.replace(at, 3, root);
        return text;
    };
    for (const Case& c : cases) {
        DirRemoveTree(root);
        D("tree"), D("tree\\out"), D("tree\\d");
        W("tree\\a.txt", "new"), W("tree\\d\\f.txt", "new"), W("tree\\out\\a.txt", "old");
        steps.clear(), at = 0;
        Ui().messages.clear();
        Ui().answers = c.answers;
        VarPut(s(), "ZCOPY.TODONE", "FALSE");
        User(inTree(c.to).c_str(), c.mode);
        User(nullptr);
        const std::string from = root + "\\" + c.from;
        if (c.move) FileServMove(s(), from.c_str());
        else FileServCopy(s(), from.c_str());
        EXPECT_EQ(c.again ? 2u : 1u, at) << c.to;
        EXPECT_EQ(inTree(c.said), Said()) << c.to;
        if (*c.file) {
            EXPECT_EQ("new", FileRead(root + "\\" + c.file)) << c.to;
        }
        EXPECT_EQ("new", FileRead(root + "\\a.txt")) << c.to;  // a refused move keeps its source
        EXPECT_EQ(nullptr, TaskTop(s()));
    }
}

// A run of several files: one that is gone is told and skipped, the others go to the target
// the first one was given.
TEST_F(CopyDialog, RunWithOneBadName) {
    W("a.txt", "a"), W("c.txt", "c");
    D("out");
    User("out");
    for (const char* name : {"a.txt", "gone.txt", "c.txt"}) FileServCopy(s(), P(name).c_str());
    EXPECT_EQ(1u, at);
    EXPECT_EQ("File does not exist:\n" + P("gone.txt"), Said());
    EXPECT_EQ("a", FileRead(P("out\\a.txt")));
    EXPECT_EQ("c", FileRead(P("out\\c.txt")));
    EXPECT_FALSE(Exists("out\\gone.txt"));
}

TEST_F(CopyDialog, DirectoryCopyMakesTheSubDirectoryOrMerges) {
    D("Proj");
    D("Proj\\inc");
    W("Proj\\m.c", "main");
    W("Proj\\inc\\h.h", "head");
    D("Archive");
    User("Archive");
    EXPECT_EQ(0, FileServCopy(s(), P("Proj").c_str()));
    EXPECT_STREQ("Copy Directory", VarGet(s(), "ZCOPY.TITLE"));
    EXPECT_EQ("main", FileRead(P("Archive\\Proj\\m.c")));
    EXPECT_EQ("head", FileRead(P("Archive\\Proj\\inc\\h.h")));
    EXPECT_NE(std::string::npos, Said().find("FILESERV90: Created directory:\n" + P("Archive\\Proj")));
    // Again: the sub-directory exists, and the merge is asked; No copies nothing.
    W("Proj\\new.c", "n");
    VarPut(s(), "ZCOPY.TODONE", "FALSE");
    Ui().answers = {UI_ANSWER_NO};
    User("Archive");
    FileServCopy(s(), P("Proj").c_str());
    EXPECT_NE(std::string::npos, Said().find("Sub-dir of 'To' directory matches 'From' directory."));
    EXPECT_FALSE(Exists("Archive\\Proj\\new.c"));
    // A To whose last name is From's asks the first merge question.
    D("Other");
    D("Other\\proj");
    VarPut(s(), "ZCOPY.TODONE", "FALSE");
    Ui().answers = {UI_ANSWER_YES};
    User("Other\\proj");
    FileServCopy(s(), P("Proj").c_str());
    EXPECT_NE(std::string::npos, Said().find("'From' directory matches 'To' directory."));
    EXPECT_EQ("n", FileRead(P("Other\\proj\\new.c")));
    // A new To is made and the tree goes into it.
    VarPut(s(), "ZCOPY.TODONE", "FALSE");
    User("Fresh");
    FileServCopy(s(), P("Proj").c_str());
    EXPECT_EQ("head", FileRead(P("Fresh\\Proj\\inc\\h.h")));
}

TEST_F(CopyDialog, TargetInsideTheSourceIsRefused) {
    D("src");
    D("src\\deep");
    W("src\\a.txt", "a");
    for (const char* to : {"src\\new", "src", "src\\deep", ""}) {
        steps.clear(), at = 0;
        Ui().messages.clear();
        VarPut(s(), "ZCOPY.TODONE", "FALSE");
        // The last case: the parent of src, whose sub-directory src is the source itself.
        User(*to ? to : t.dir.c_str());
        User(nullptr);
        FileServMove(s(), P("src").c_str());
        EXPECT_NE(std::string::npos, Said().find("Not allowed to copy a directory into itself")) << to << Said();
        EXPECT_FALSE(Exists("src\\new"));
        EXPECT_FALSE(Exists("src\\src"));
        EXPECT_FALSE(Exists("src\\deep\\src"));
        EXPECT_EQ("a", FileRead(P("src\\a.txt")));
    }
}

TEST_F(CopyDialog, DirectoryMoveDeletesTheSourceOnlyAfterACompleteCopy) {
    auto tree = [&]() {
        D("m");
        D("m\\sub");
        W("m\\one.txt", "1");
        W("m\\sub\\two.txt", "2");
    };
    tree();
    D("dest");
    D("dest\\m");
    W("dest\\m\\one.txt", "kept");
    // NEVER stops at the existing file: the source stays.
    Ui().answers = {UI_ANSWER_YES, UI_ANSWER_YES};
    User("dest", "NEVER");
    FileServMove(s(), P("m").c_str());
    EXPECT_EQ("1", FileRead(P("m\\one.txt")));
    EXPECT_EQ("2", FileRead(P("m\\sub\\two.txt")));
    EXPECT_EQ("kept", FileRead(P("dest\\m\\one.txt")));
    EXPECT_NE(std::string::npos, Said().find("The source directory is kept."));
    // A name the tree copy leaves behind keeps the source too.
    W("m\\.keep", "dot");
    VarPut(s(), "ZCOPY.TODONE", "FALSE");
    Ui().answers = {UI_ANSWER_YES, UI_ANSWER_YES};
    User("dest", "ALWAYS");
    FileServMove(s(), P("m").c_str());
    EXPECT_EQ("dot", FileRead(P("m\\.keep")));
    EXPECT_EQ("2", FileRead(P("dest\\m\\sub\\two.txt")));
    // Complete: the source goes after the delete question.
    DeleteFileA(P("m\\.keep").c_str());
    Ui().messages.clear();
    VarPut(s(), "ZCOPY.TODONE", "FALSE");
    Ui().answers = {UI_ANSWER_YES, UI_ANSWER_YES};
    User("dest", "ALWAYS");
    EXPECT_EQ(0, FileServMove(s(), P("m").c_str()));
    EXPECT_FALSE(Exists("m"));
    EXPECT_EQ("1", FileRead(P("dest\\m\\one.txt")));
    EXPECT_NE(std::string::npos, Said().find("OK to delete DIRECTORY and ALL its files?"));
}

TEST_F(CopyDialog, DialogCommandCopiesTheNamedFile) {
    W("q.txt", "q");
    D("to");
    VarPut(s(), "ZCOPY.TITLE", "");
    VarPut(s(), "Copy.FromName", P("q.txt").c_str());
    User("to");
    DialogCommand(s(), "copy");
    EXPECT_EQ(1u, at);
    EXPECT_STREQ("Copy File", VarGet(s(), "ZCOPY.TITLE"));
    EXPECT_EQ("q", FileRead(P("to\\q.txt")));
    // Without a source there is nothing to copy, and the user is told so.
    VarPut(s(), "Copy.FromName", "");
    User("to");
    DialogCommand(s(), "COPY");
    EXPECT_NE(std::string::npos, Said().find("File does not exist:"));
    EXPECT_EQ(nullptr, TaskTop(s()));
}

TEST_F(CopyDialog, BrowseFillsTheTargetAndShowsTheDialogAgain) {
    W("a.txt", "a");
    D("picked");
    Ui().folderChosen = P("picked");
    steps.push_back({"Copy", {{"Copy.BtnPushed", "Browse"}}, 0});
    steps.push_back({"Copy", {{"Copy.BtnPushed", "OK"}}, 0});  // the browsed folder kept as typed
    FileServCopy(s(), P("a.txt").c_str());
    EXPECT_EQ(2u, at);
    EXPECT_EQ(1u, Ui().folderBrowses.size());
    EXPECT_EQ(P("picked"), VarGet(s(), "ZCOPY.TO.CHOICE.1"));
    EXPECT_EQ("a", FileRead(P("picked\\a.txt")));
    EXPECT_EQ(nullptr, TaskTop(s()));
}

// A cancelled chooser empties the target: the dialog comes again with no folder in it, and none
// joins the recent targets.
TEST_F(CopyDialog, BrowseCancelledEmptiesTheTargetAndShowsTheDialogAgain) {
    W("a.txt", "a");
    D("old");
    Ui().folderChosen = "";
    steps.push_back({"Copy", {{"ZCOPY.TO", P("old")}, {"Copy.BtnPushed", "Browse"}}, 0});
    steps.push_back({"Copy", {}, 3});
    FileServCopy(s(), P("a.txt").c_str());
    EXPECT_EQ(2u, at);
    EXPECT_EQ(1u, Ui().folderBrowses.size());
    EXPECT_STREQ("", VarGet(s(), "ZCOPY.TO"));
    EXPECT_STREQ("", VarGet(s(), "ZCOPY.TO.CHOICE.1"));
    EXPECT_FALSE(Exists("old\\a.txt"));
    EXPECT_EQ("", Said());
    EXPECT_EQ(nullptr, TaskTop(s()));
}

TEST_F(CopyDialog, TheRootOfDriveCIsNotCopied) {
    D("all");
    User(P("all").c_str());
    FileServCopy(s(), "C:\\");
    EXPECT_NE(std::string::npos, Said().find("Not allowed to copy all files from root directory:\n\nC:\\"));
    EXPECT_EQ(1u, at);
}

// Where one file's copy goes, in each edition's wording: into a folder under its own name, with
// the new extension where the edition takes one, and a copy onto itself under its "-Copy" name.
TEST_F(CopyDialog, FileTargetInEachEditionsForm) {
    W("b.txt", "bee");
    D("out");
    const CopyFileForm kalver = {{"FILESERV100", "Copy to SELF created new file:\n%s"}, 0, 1, nullptr};
    const CopyFileForm tobel = {{"COPY05", "Copy to SELF created new file:\n\n%s"}, 1, 0, nullptr};
    struct Case {
        const CopyFileForm& form;
        const char *to, *newExt;
        bool intoDir, move;
        int step;
        const char *target, *said;
    } cases[] = {
        {kalver, "out", "log", true, false, COPYFILE_GO, "out\\b.txt", ""},
        {tobel, "out", "log", true, false, COPYFILE_GO, "out\\b.log", ""},
        {tobel, "out", "*.bak", true, true, COPYFILE_GO, "out\\b.txt.bak", ""},
        {kalver, "b.txt", "", false, false, COPYFILE_SELF, "b-Copy.txt", "FILESERV100: Copy to SELF created new file:\n"},
        {tobel, ".", "", true, false, COPYFILE_SELF, "b-Copy.txt", "COPY05: Copy to SELF created new file:\n\n"},
        {kalver, ".", "", true, true, COPYFILE_STOPPED, "b.txt", "Not allowed to move to SELF:\n\n"},
        {tobel, "b.txt", "", false, true, COPYFILE_STOPPED, "b.txt", "Not allowed to move to SELF:\n\n"},
    };
    for (const Case& c : cases) {
        Ui().messages.clear();
        VarPut(s(), "ZCOPY.NEWEXT", c.newExt);
        char target[VYN_PATH_MAX];
        const std::string to = !strcmp(c.to, ".") ? t.Path("") : P(c.to);
        StrCopyField(target, VYN_PATH_MAX, to.c_str());
        if (!strcmp(c.to, ".") && target[strlen(target) - 1] == '\\') target[strlen(target) - 1] = 0;
        EXPECT_EQ(c.step, CopyFileTarget(s(), P("b.txt").c_str(), target, c.intoDir, c.move, "C", c.form)) << c.target;
        EXPECT_EQ(P(c.target), target);
        if (c.said[0]) {
            EXPECT_NE(std::string::npos, Said().find(c.said + P(c.target))) << Said();
        } else {
            EXPECT_EQ("", Said());
        }
    }
    // A "-Copy" name that does not fit is refused, never cut short onto another name.
    std::string longName = P("") + std::string(VYN_PATH_MAX - 4 - P("").size(), 'n');
    char target[VYN_PATH_MAX];
    StrCopyField(target, VYN_PATH_MAX, longName.c_str());
    EXPECT_EQ(COPYFILE_AGAIN, CopyFileTarget(s(), longName.c_str(), target, false, false, "C", tobel));
    EXPECT_EQ(longName, target);
}

// DIALOG COPY typed in an edit: the edit's window stays in sight under the dialog, and is placed
// again when the dialog has gone.
TEST(CopyDialogCommand, TheEditBelowStaysShown) {
    OpenEdit o({"x"});
    std::vector<DialogStep> steps{{"Copy", {}, 3}};
    size_t at = 0;
    DialogStepsInstall(&steps, &at);
    VarPut(o.t.s, "Copy.FromName", o.t.Path("a.txt").c_str());
    Ui().edit.clear();
    PcmdExecute(o.t.s, "DIALOG COPY");
    EXPECT_EQ(1u, at);
    ASSERT_NE(nullptr, TaskTop(o.t.s));
    EXPECT_EQ(o.e, TaskTop(o.t.s)->edit);
    ASSERT_FALSE(Ui().edit.empty());
    EXPECT_EQ(Ui().edit.end(), std::find(Ui().edit.begin(), Ui().edit.end(), "hide"));
    EXPECT_EQ("place", Ui().edit.back().substr(0, 5)) << Ui().edit.back();
}

TEST_F(CopyDialog, CancelledMoveDeletesNothing) {
    W("c.txt", "c");
    User(nullptr);
    EXPECT_EQ(0, FileServMove(s(), P("c.txt").c_str()));
    EXPECT_EQ("c", FileRead(P("c.txt")));
    EXPECT_EQ(nullptr, TaskTop(s()));
    EXPECT_EQ(-1, FileServMove(s(), P("none.txt").c_str()));
    EXPECT_NE(std::string::npos, Said().find("File does not exist:"));
}

}  // namespace
