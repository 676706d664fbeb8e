// The File List header bar: its choice boxes and the apply of each header control; and a header
// choice picked (a value not among its list's choices is the default after the message, a sort by
// path of one path is refused, and a sort choice sorts by both sort variables).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calls.h"
#include "core/ui.h"
#include "core/vars.h"
#include "filelist/flistbar.h"
#include "flist_fixture.h"
#include "support/ui_script.h"

namespace {

struct FListBar_ : FListFixture {
    FList* Tree() {
        Dir("sub");
        Write("a.txt");
        Write("b.log");
        FList* fl = Open();
        EXPECT_NE(fl, nullptr);
        Ui().messages.clear();
        return fl;
    }
    // The user picks a value in a header control and the apply runs with the command field's text.
    void Use(FList* fl, int control, const char* value, const char* command = "") {
        fl->headerUsed = control;
        VarPut(t.s, "ZFLIST.COMBO.CURRENT", value);
        FListBarApply(fl, command);
    }
    static std::vector<std::string> Items(int control) { return Ui().flistComboItems[control]; }
    static std::string Selected(int control) {
        const std::vector<std::string>& v = Ui().flistComboItems[control];
        int at = Ui().flistComboSelected[control];
        return at >= 0 && at < static_cast<int>(v.size()) ? v[static_cast<size_t>(at)] : "";
    }
};

TEST_F(FListBar_, ChoiceBoxesAreFilledFromTheirLists) {
    VarPut(t.s, "ZFLIST.TYPE.1", "*.txt");
    VarPut(t.s, "ZFLIST.TYPE.2", "\"*.c,*.h\"");
    VarPut(t.s, "ZFLIST.TYPE.3", "");
    VarPut(t.s, "ZFLIST.TYPE.4", "*.never");
    VarPut(t.s, "ZFLIST.MODE", "edit");
    FList* fl = Tree();
    EXPECT_EQ((std::vector<std::string>{"DirOnly", "FileOnly", "Dir+File"}), Items(FLC_SHOW));
    EXPECT_EQ("Dir+File", Selected(FLC_SHOW));
    EXPECT_EQ("Edit", Selected(FLC_MODE));
    EXPECT_EQ((std::vector<std::string>{"Name", "Ext", "Size", "Date", "Attr", "Action", "Path"}), Items(FLC_SORT));
    EXPECT_EQ("[Auto]", Items(FLC_PROF).at(0));
    EXPECT_EQ("[Auto]", Selected(FLC_PROF));
    // Remembered types up to the first empty one; a quoted item keeps its comma.
    EXPECT_EQ((std::vector<std::string>{"*.txt", "*.c,*.h"}), Items(FLC_TYPE));
    EXPECT_STREQ("*.txt,\"*.c,*.h\"", VarGet(t.s, "ZTYPECHOICES"));
    EXPECT_EQ(0, Ui().flistRecurs);
    EXPECT_EQ("*", Ui().dirMask);
    // SORT shows its key and direction in the boxes.
    PcmdExecute(t.s, "SORT SIZE D");
    EXPECT_EQ("Size", Selected(FLC_SORT));
    EXPECT_EQ("D", Selected(FLC_SORTAD));
    EXPECT_EQ(FLC_NONE, fl->headerUsed);
}

TEST_F(FListBar_, EachControlAppliesOrRefuses) {
    FList* fl = Tree();
    Use(fl, FLC_SHOW, "FileOnly");
    EXPECT_EQ((std::vector<std::string>{"a.txt", "b.log"}), Shown(fl));
    EXPECT_STREQ("FileOnly", VarGet(t.s, "ZFLIST.SHOW"));
    EXPECT_STREQ("", VarGet(t.s, "ZFLIST.COMBO.CURRENT"));
    EXPECT_EQ(FLC_NONE, fl->headerUsed);
    // A command in the command field runs instead of the header value.
    Use(fl, FLC_SHOW, "DirOnly", "SORT EXT");
    EXPECT_EQ((std::vector<std::string>{"b.log", "a.txt"}), Shown(fl));
    EXPECT_STREQ("FileOnly", VarGet(t.s, "ZFLIST.SHOW"));
    Use(fl, FLC_MODE, "View");
    EXPECT_STREQ("View", VarGet(t.s, "ZFLIST.MODE"));
    EXPECT_STREQ("View", fl->mode);
    Use(fl, FLC_SORT, "Size");
    EXPECT_STREQ("Size", fl->sort);
    Use(fl, FLC_PROF, "[Auto]");
    EXPECT_STREQ("", VarGet(t.s, "ZFLIST.PROF"));
    EXPECT_EQ("", Said());
    Use(fl, FLC_SORT, "Path");
    EXPECT_EQ("Can not sort  'Path'  when File List has only one path, ignored.", Said());
    EXPECT_EQ("Size", Selected(FLC_SORT));
    Ui().messages.clear();
    Use(fl, FLC_PROF, "A_VERY_LONG_PROFILE_NAME");
    EXPECT_NE(std::string::npos, Said().find("A_VERY_LONG_PROFILE_NAME"));
    EXPECT_STREQ("", fl->prof);
    // A locked result list keeps its Show, Recurs and type.
    fl->locked = 1;
    const struct {
        int control;
        const char* value;
        const char* said;
    } refusals[] = {
        {FLC_SHOW, "Dir+File", "Not allowed to change  'Show'  choice in locked File List."},
        {FLC_RECURS, "", "Not allowed to change  'Recurs'  choice when File List is locked."},
        {FLC_TYPE, "*.c", "Not allowed to change file type when File List is locked."},
        {FLC_NEWPATH, "", "Not allowed to change path when File List is locked."},
    };
    for (const auto& r : refusals) {
        Ui().messages.clear();
        Use(fl, r.control, r.value);
        EXPECT_EQ(r.said, Said());
    }
    EXPECT_EQ("FileOnly", Selected(FLC_SHOW));
    EXPECT_EQ(0, Ui().flistRecurs);
    EXPECT_STREQ("*.*", fl->type);
    fl->locked = 0;
    // The back button asks for PARENT after the current message.
    Use(fl, FLC_BACK, "");
    ASSERT_FALSE(Ui().posted.empty());
    EXPECT_EQ("PCMDFILELIST PARENT", Ui().posted.back());
}

// A path typed into the path field lists that directory in place of this list; the same path runs
// the pending line commands; a path that is no directory, or any path in a locked list, is refused
// and the field shows the list's own path again.
TEST_F(FListBar_, PathTypedIntoThePathField) {
    Dir("sub");
    Write("sub\\s.txt");
    FList* fl = Tree();
    EXPECT_EQ(root, Ui().flistPath);
    const struct {
        const char* name;
        std::string typed;
        int locked;
        const char* said;
        std::vector<std::string> shown;  // what the File List on top then shows
    } cases[] = {
        {"no directory", root + "\\none", 0, "Directory does not exist:\n\n", {"/sub", "a.txt", "b.log"}},
        {"locked", root + "\\sub", 1, "Not allowed to change path when File List is locked.", {"/sub", "a.txt", "b.log"}},
        {"the same path", " " + root + "\\ ", 0, "", {"/sub", "a.txt", "b.log"}},
        {"a directory", root + "\\sub", 0, "", {"s.txt"}},
    };
    for (const auto& c : cases) {
        fl = FListCurrent(t.s);
        ASSERT_NE(nullptr, fl) << c.name;
        fl->locked = c.locked;
        Ui().messages.clear();
        Ui().flistPath = c.typed;
        fl->headerUsed = FLC_PATH;
        FListBarApply(fl, "");
        EXPECT_EQ(Said().substr(0, strlen(c.said)), c.said) << c.name;
        ASSERT_NE(nullptr, FListCurrent(t.s)) << c.name;
        EXPECT_EQ(c.shown, Shown(FListCurrent(t.s))) << c.name;
        if (*c.said) EXPECT_EQ(root, Ui().flistPath) << c.name;
        fl->locked = 0;
    }
    EXPECT_EQ(root + "\\sub", Ui().flistPath);
    EXPECT_EQ(root + "\\sub", std::string(VarGet(t.s, "ZFLIST.PATH")));
}

// LISTFILE names the directory to list, relative to the one shown; a name that is no directory
// opens nothing and says so.
TEST_F(FListBar_, ListfileTakesADirectory) {
    Dir("sub");
    Write("sub\\s.txt");
    Tree();
    const int lists = TaskCount(t.s);
    PcmdExecute(t.s, "LISTFILE nowhere");
    EXPECT_EQ("LISTFILE: directory does not exist:\n\nnowhere", Said());
    EXPECT_EQ(lists, TaskCount(t.s));
    PcmdExecute(t.s, "LISTFILE sub");
    ASSERT_EQ(lists + 1, TaskCount(t.s));
    EXPECT_EQ((std::vector<std::string>{"s.txt"}), Shown(FListCurrent(t.s)));
    PcmdExecute(t.s, ("LISTFILE \"" + root + "\"").c_str());
    EXPECT_EQ((std::vector<std::string>{"/sub", "a.txt", "b.log"}), Shown(FListCurrent(t.s)));
    // Ending the last list brings back the one before, titled after its own folder.
    PcmdExecute(t.s, "END");
    EXPECT_EQ((std::vector<std::string>{"s.txt"}), Shown(FListCurrent(t.s)));
    EXPECT_NE(std::string::npos, Ui().title.find(root + "\\sub")) << Ui().title;
}

TEST_F(FListBar_, DirectoryMaskAndRecurs) {
    Dir("sub2");
    FList* fl = Tree();
    Ui().dirMaskField = true;
    Ui().dirMask = "sub2";
    FListBarApply(fl, "");
    EXPECT_EQ("DIRMASK must have wildcard character.", Said());
    EXPECT_EQ("*", Ui().dirMask);
    Ui().dirMask = "sub2*";
    FListBarApply(fl, "");
    EXPECT_EQ((std::vector<std::string>{"/sub2", "a.txt", "b.log"}), Shown(fl));
    EXPECT_STREQ("sub2*", VarGet(t.s, "ZFLIST.DIRMASK"));
    // Recurs replaces the File List with a recursive one, whose mask is coerced to "*".
    VarPut(t.s, "ZFLIST.CHECKBOX.CURRENT", "TRUE");
    Ui().messages.clear();
    Use(fl, FLC_RECURS, "");
    FList* again = FListCurrent(t.s);
    ASSERT_NE(nullptr, again);
    EXPECT_STREQ("TRUE", again->recurs);
    EXPECT_STREQ("*", again->dirMask);
    EXPECT_EQ("Recurs = ON, field 'DirMask' coerced to '*'.", Said());
    Ui().messages.clear();
    Ui().dirMask = "*.log";
    FListBarApply(again, "");
    EXPECT_EQ("Recurs = ON, field 'DirMask' coerced to '*'.", Said());
    EXPECT_EQ("*", Ui().dirMask);
    Ui().messages.clear();
    Use(again, FLC_SHOW, "DirOnly");
    EXPECT_EQ("Not allowed to change  'Show'  choice in recursive File List.", Said());
}

std::vector<std::string> g_run;

TEST(FListHeaderPick, TheValueTakenAndWhatFollows) {
    const struct {
        const char* what;
        const FListHeaderPick* pick;
        const char* item;
        bool several;
        int then;
        const char* value;    // of the choice's variable afterwards
        const char* message;  // "" none
        const char* run;      // the command run ("" none)
    } cases[] = {
        {"a mode of the list", &kFListModePick, "View", false, FLPICK_FIELD_SHOWN, "View", "", ""},
        {"a mode not in the list", &kFListModePick, "?", false, FLPICK_FIELD_SHOWN, "Edit",
         "Invalid MODE value, set to default  'Edit'.", ""},
        {"a show", &kFListShowPick, "DirOnly", false, FLPICK_RELAUNCH, "DirOnly", "", ""},
        {"any profile", &kFListProfilePick, "NOSUCH", false, FLPICK_FIELD_SHOWN, "NOSUCH", "", ""},
        {"a sort", &kFListSortPick, "Size", false, FLPICK_SORT, "Size", "", "SORT Size D"},
        {"a sort by path of one path", &kFListSortPick, "Path", false, FLPICK_REFUSED, "Name",
         "Can not sort  'Path'  when File List has only one path, ignored.", ""},
        {"a sort by path of several", &kFListSortPick, "Path", true, FLPICK_SORT, "Path", "", "SORT Path D"},
        {"a direction not in the list", &kFListDirectionPick, "X", false, FLPICK_SORT, "A",
         "Invalid SORT direction value, set to default  'A'.", "SORT Name A"},
    };
    for (const auto& c : cases) {
        TestSession t;
        SessionCalls saved = g_calls;
        g_run.clear();
        g_calls.pcmdExecute = [](SessionContext*, const char* line) {
            g_run.push_back(line);
            return 0;
        };
        VarPut(t.s, "ZFLIST.LASTSORT.FIELD", "Name");
        VarPut(t.s, "ZFLIST.LASTSORT.DIRECTION", "D");
        const char* value = FListHeaderPickValue(t.s, *c.pick, c.item, nullptr);
        EXPECT_EQ(FListHeaderPickTake(t.s, *c.pick, value, c.several, nullptr), c.then) << c.what;
        g_calls = saved;
        EXPECT_STREQ(VarGet(t.s, c.pick->var), c.value) << c.what;
        EXPECT_EQ(UiMessagesJoined(), c.message) << c.what;
        EXPECT_EQ(g_run.empty() ? std::string() : g_run[0], c.run) << c.what;
    }
}

}  // namespace
