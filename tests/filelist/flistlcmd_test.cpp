// The line-command run of a File List on real folders: files opened en masse stay in this session,
// drilling down from a recursive list asks first, KEEPVISIBLE and the help list open files
// elsewhere, the cursor comes back to the entry acted on, XCLUDE moves the top row; and line
// commands typed beside entries as the user sees them taken (each entry's pending command afterwards,
// S written as the list's mode letter, and what was said, once per reading).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui.h"
#include "core/vars.h"
#include "filelist/dirlist.h"
#include "filelist/flistcmds.h"
#include "filelist/flistlcmd.h"
#include "flist_fixture.h"
#include "fileutil_fixture.h"
#include "support/ui_script.h"

namespace {

struct FListLcmd_ : FListFixture {
    FList* Files(std::initializer_list<const char*> names) {
        for (const char* n : names) Write(n);
        FList* fl = Open();
        EXPECT_NE(fl, nullptr);
        Ui().messages.clear();
        return fl;
    }
    DirEntry* Entry(FList* fl, const char* name) {
        for (int i = 0;; ++i) {
            DirEntry* e = FListShownAt(fl, i);
            if (!e || !strcmp(e->name, name)) return e;
        }
    }
    void Type(FList* fl, const char* name, const char* text) {
        DirEntry* e = Entry(fl, name);
        ASSERT_NE(e, nullptr) << name;
        strcpy(e->pending, text);
        FListLcmdPendingSet(fl, e);
    }
    int EditTasks() {
        int n = 0;
        for (DListNode* l = t.s->taskList.head; l; l = l->next) n += reinterpret_cast<TaskNode*>(l)->kind == TASK_EDIT;
        return n;
    }
    int FListTasks() {
        int n = 0;
        for (DListNode* l = t.s->taskList.head; l; l = l->next) n += reinterpret_cast<TaskNode*>(l)->kind == TASK_FLIST;
        return n;
    }
};

const char kMassOpen[] = "When edits are launched en masse via File List,\nedit option 'NewEdits' is coerced to:\n\n"
                         "        KeepInCurrentSession\n\nWhen edits are launched one by one,\ncurrent setting for edit "
                         "option 'NewEdits' is followed:\n\n        NewSessionCascade";

// Several files opened by one run open in this session, as told once in the program run; the
// setting comes back afterwards. One file alone follows the setting.
TEST_F(FListLcmd_, FilesOpenedEnMasseStayInThisSession) {
    FList* fl = Files({"a.txt", "b.txt", "c.txt"});
    VarPut(t.s, "ZEDIT.NEWEDITS", "NewSessionCascade");
    Type(fl, "a.txt", "EE");
    Type(fl, "b.txt", "EE");
    PcmdExecute(t.s, "FILELIST OPEN");
    EXPECT_EQ(2, EditTasks());
    EXPECT_TRUE(Ui().processes.empty());
    EXPECT_EQ(kMassOpen, Said());
    EXPECT_STREQ("NewSessionCascade", VarGet(t.s, "ZEDIT.NEWEDITS"));
    // Back to the File List: a second mass open says nothing more.
    while (TaskTop(t.s) && TaskTop(t.s)->kind == TASK_EDIT) PcmdExecute(t.s, "END");
    ASSERT_EQ(fl, FListCurrent(t.s));
    Ui().messages.clear();
    Type(fl, "b.txt", "E");
    Type(fl, "c.txt", "E");
    PcmdExecute(t.s, "FILELIST OPEN");
    EXPECT_EQ(2, EditTasks());
    EXPECT_EQ("", Said());
    EXPECT_STREQ("NewSessionCascade", VarGet(t.s, "ZEDIT.NEWEDITS"));
}

// One run opens one directory: the other is refused, said at the end of the run (after the note on
// opening en masse, when that comes), and the last of the list opens.
TEST_F(FListLcmd_, ARunOpensOneDirectoryOnly) {
    const char kOneDir[] = "Only allowed to open one directory at a time.";
    Dir("one");
    Dir("two");
    Write("two\\inner.txt");
    FList* fl = Open();
    ASSERT_NE(fl, nullptr);
    Ui().messages.clear();
    Type(fl, "one", "S");
    Type(fl, "two", "S");
    PcmdExecute(t.s, "FILELIST OPEN");
    const std::string said = Said();
    EXPECT_EQ(said.size() - strlen(kOneDir), said.rfind(kOneDir)) << said;
    FList* now = FListCurrent(t.s);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(std::vector<std::string>{"inner.txt"}, Shown(now));
}

// A directory opened from a recursive list: the question first; No keeps everything, Yes replaces
// the File List by one of the directory, not recursive.
TEST_F(FListLcmd_, DrillingDownFromARecursiveListAsksFirst) {
    Dir("sub");
    Write("sub\\inner.txt");
    Write("top.txt");
    VarPut(t.s, "ZFLIST.RECURS", "TRUE");
    FList* fl = Open();
    ASSERT_NE(fl, nullptr);
    Ui().messages.clear();
    Type(fl, "sub", "S");
    Ui().answers = {UI_ANSWER_NO};
    PcmdExecute(t.s, "FILELIST OPEN");
    const std::string asked = "After drill down in recursive list, if you use  [<]  button to return to parent, "
                              "original recursive entries will no longer be present.";
    EXPECT_EQ(0u, Said().find(asked)) << Said();
    EXPECT_EQ(fl, FListCurrent(t.s));
    EXPECT_STREQ("TRUE", VarGet(t.s, "ZFLIST.RECURS"));

    Ui().messages.clear();
    Type(fl, "sub", "S");
    Ui().answers = {UI_ANSWER_YES};
    PcmdExecute(t.s, "FILELIST OPEN");
    FList* now = FListCurrent(t.s);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(std::vector<std::string>{"inner.txt"}, Shown(now));
    EXPECT_STREQ("FALSE", VarGet(t.s, "ZFLIST.RECURS"));
    EXPECT_STREQ("FALSE", now->recurs);
    EXPECT_EQ(1, FListTasks());
}

// From a File List over two paths the question names the multi-path list; Yes lists the directory
// alone in place of the list, on ZFLIST.PATH.
TEST_F(FListLcmd_, DrillingDownFromAMultiPathListAsksFirst) {
    Dir("one");
    Dir("two");
    Dir("one\\sub");
    Write("one\\sub\\inner.txt");
    Write("two\\b.txt");
    FList* fl = OpenMulti({"one", "two"});
    ASSERT_NE(fl, nullptr);
    Ui().messages.clear();
    Type(fl, "sub", "E");
    Ui().answers = {UI_ANSWER_YES};
    PcmdExecute(t.s, "FILELIST OPEN");
    EXPECT_EQ(0u, Said().find("After drill down in multipath list, if you use  [<]  button to return to parent, "
                              "original multipath entries will no longer be present."))
        << Said();
    FList* now = FListCurrent(t.s);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(std::vector<std::string>{"inner.txt"}, Shown(now));
    EXPECT_STREQ((root + "\\one\\sub").c_str(), VarGet(t.s, "ZFLIST.PATH"));
    EXPECT_EQ(1, FListTasks());
}

// KEEPVISIBLE opens a file in another instance of the program and keeps the File List in front; a
// help list opens its files in Notepad when ZHELPUSENOTEPAD says so.
TEST_F(FListLcmd_, FilesOpenElsewhereWhenTheOptionsSaySo) {
    FList* fl = Files({"a.txt", "b.txt"});
    VarPut(t.s, "ZFLIST.OPTION.KEEPVISIBLE", "TRUE");
    VarPut(t.s, "ZEDIT.NEWEDITS", "KeepInCurrentSession");
    Type(fl, "a.txt", "B");
    PcmdExecute(t.s, "FILELIST OPEN");
    ASSERT_EQ(1u, Ui().processes.size());
    EXPECT_NE(std::string::npos, Ui().processes[0].find("/b\"" + root + "\\a.txt\"")) << Ui().processes[0];
    // The new instance cascades; the user's own NewEdits setting is kept.
    EXPECT_NE(std::string::npos, Ui().processes[0].find("/S\"window cascade\"")) << Ui().processes[0];
    EXPECT_STREQ("KeepInCurrentSession", VarGet(t.s, "ZEDIT.NEWEDITS"));
    EXPECT_EQ(fl, FListCurrent(t.s));
    EXPECT_EQ(0, EditTasks());

    VarPut(t.s, "ZFLIST.OPTION.KEEPVISIBLE", "FALSE");
    VarPut(t.s, "ZHELPUSENOTEPAD", "TRUE");
    fl->helpList = 1;
    Ui().processes.clear();
    Type(fl, "b.txt", "S");
    PcmdExecute(t.s, "FILELIST OPEN");
    ASSERT_EQ(1u, Ui().processes.size());
    EXPECT_NE(std::string::npos, Ui().processes[0].find("\"" + root + "\\b.txt\"")) << Ui().processes[0];
    EXPECT_NE(std::string::npos, Ui().processes[0].find("notepad.exe \"")) << Ui().processes[0];
    EXPECT_EQ(fl, FListCurrent(t.s));
    EXPECT_EQ(0, EditTasks());
}

// After the run the cursor is back on the entry acted on (without the reposition option); XCLUDE makes the entry after it (or the
// nearest one before, at the end) the top row.
TEST_F(FListLcmd_, TheCursorAndTheTopRowFollowTheEntries) {
    Ui().focus.clear();
    VarPut(t.s, "ZFLIST.OPTION.REPOSLIST", "FALSE");
    FList* fl = Files({"a.txt", "b.txt", "c.txt", "d.txt"});
    Type(fl, "c.txt", "I");
    PcmdExecute(t.s, "FILELIST OPEN");
    EXPECT_EQ(fl, FListCurrent(t.s));
    EXPECT_EQ(3, fl->cursorRow);
    EXPECT_EQ(1, fl->cursorCol);
    ASSERT_FALSE(Ui().focus.empty());
    EXPECT_EQ("task", Ui().focus.back());

    Type(fl, "b.txt", "X");
    PcmdExecute(t.s, "FILELIST OPEN");
    EXPECT_STREQ("c.txt", FListShownAt(fl, fl->topIndex)->name);
    Type(fl, "d.txt", "X");
    PcmdExecute(t.s, "FILELIST OPEN");
    EXPECT_STREQ("c.txt", FListShownAt(fl, fl->topIndex)->name);
    EXPECT_EQ((std::vector<std::string>{"a.txt", "c.txt"}), Shown(fl));
}

// With the reposition option the entry acted on becomes the top row, and the command field gets
// the focus when the run is over.
TEST_F(FListLcmd_, WithTheRepositionOptionTheEntryActedOnIsTheTopRow) {
    VarPut(t.s, "ZFLIST.OPTION.REPOSLIST", "TRUE");
    FList* fl = Files({"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"});
    ASSERT_EQ(1, fl->reposList);
    Type(fl, "d.txt", "I");
    Ui().focus.clear();
    // The frame is out of sight while the run changes the entries, and back once it is over.
    static std::vector<int>* s_frame;
    std::vector<int> frame;
    s_frame = &frame;
    g_ui.flistPaneShow = [](FList*, int shown) { s_frame->push_back(shown); };
    PcmdExecute(t.s, "FILELIST OPEN");
    g_ui.flistPaneShow = nullptr;
    ASSERT_EQ(fl, FListCurrent(t.s));
    EXPECT_STREQ("d.txt", FListShownAt(fl, fl->topIndex)->name);
    ASSERT_FALSE(Ui().focus.empty());
    EXPECT_EQ("cmdfield", Ui().focus.back());
    EXPECT_EQ((std::vector<int>{0, 1}), frame);
}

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
