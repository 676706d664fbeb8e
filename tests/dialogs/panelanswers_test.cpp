// The answers of the File List panel's history and user line command dialogs, of FILEOPEN and of
// the SORT question, taken by the shared steps through a recording dialect and an edition that
// keeps its histories in files: what is said, how the dialog comes again, the commands run and
// what is stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calls.h"
#include "core/edition.h"
#include "core/history.h"
#include "core/options.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/fileopen.h"
#include "dialogs/flistdlgs.h"
#include "dialogs/listwalk.h"
#include "dialogs/recentdlg.h"
#include "dialogs/sortaction.h"
#include "support/edition_scope.h"
#include "support/ui_script.h"

namespace {

// What the steps did, in order: "say <id>:<text>", "again <way> <name>", "open <name>", "run
// <command line>" and "launch".
std::vector<std::string> g_done;

void Say(SessionContext*, const char* id, const char* text) { g_done.push_back(std::string("say ") + id + ":" + text); }
std::string Way(int way, const char* name) { return "again " + std::to_string(way) + " " + name; }
void Again(SessionContext*, int way, const ListForm& f, int) { g_done.push_back(Way(way, f.name)); }
void Open(SessionContext*, const char* name) { g_done.push_back(std::string("open ") + name); }
const DialogDialect kRecorded = {Say, Again, nullptr, Open};
int CommandRun(SessionContext*, const char* line) {
    g_done.push_back(std::string("run ") + line);
    return 0;
}
void Launch(SessionContext*) { g_done.push_back("launch"); }

// An edition whose histories are files of eight entries, and whose Flist group has a bound row and
// two user line commands.
const OptKeyword kFlistRows[] = {
    {"BOUNDS", "ZFLIST.OPTION.BOUNDS", "", nullptr},
    {"LCMD.AA", "ZFLIST.OPTION.LCMD.AA", "", nullptr},
    {"LCMD.AB", "ZFLIST.OPTION.LCMD.AB", "", nullptr},
};

class PanelAnswers : public ::testing::Test {
protected:
    TestSession t;
    SessionContext* s = t.s;
    EditionScope scope;
    void SetUp() override {
        scope.edition.historyForms = kHistoriesInFiles;
        scope.edition.flistRows = kFlistRows;
        scope.edition.flistRowCount = 3;
        scope.Install();
        g_calls.pcmdExecute = CommandRun;
        g_done.clear();
    }
    void Slots(int store, const std::vector<const char*>& entries) {
        int count = 0;
        char* const* slots = HistorySlots(s, store, &count);
        ASSERT_NE(slots, nullptr);
        for (int i = 0; i < count; i++) StrCopyField(slots[i], 256, i < static_cast<int>(entries.size()) ? entries[i] : "");
    }
    static DialogAnswer Lcmd(const char* lcmd, const char* row) { return {"", {{1, row, lcmd}}}; }
    std::string Var(const char* name) { return VarGet(s, name); }
};

// An empty history says so and puts no rows; the rows end at the first empty slot; S on a path
// ends the File List for one of that path, S on a type launches one with the multi-open choice;
// another letter is refused and the dialog asks for a choice.
TEST_F(PanelAnswers, HistoriesListAndChoose) {
    const FlistHistoryForm path = {&kRecorded, "FlistHistoryPath", "Path", HISTORY_PATHS, "ZFLISTPXBPATH", 0,
                                   "end;filelist newstandard", nullptr};
    const FlistHistoryForm type = {&kRecorded, "FlistHistoryExt", "Ext", HISTORY_TYPES, "ZFLISTPXBEXT", 1, "end", Launch};
    Slots(HISTORY_PATHS, {});
    EXPECT_EQ(FlistHistoryRowsPut(s, path), -1);
    EXPECT_EQ(g_done, (std::vector<std::string>{"say :No history yet for Path."}));
    EXPECT_EQ(Var("FlistHistoryPath.List.0"), "");
    Slots(HISTORY_PATHS, {"C:\\one", "D:\\two", "", "E:\\after the gap"});
    EXPECT_EQ(FlistHistoryRowsPut(s, path), 0);
    EXPECT_EQ(Var("FlistHistoryPath.List.0"), "2");
    EXPECT_EQ(Var("FlistHistoryPath.List.2"), "D:\\two");

    struct Case {
        const FlistHistoryForm* form;
        DialogAnswer answer;
        const char* multOpen;
        std::vector<std::string> done;
        const char* field;  // the panel field afterwards
    } cases[] = {
        {&path, Lcmd("S", "D:\\two"), "", {Way(DLG_AGAIN_BACK, "FlistHistoryPath"), "run end;filelist newstandard"}, "D:\\two"},
        {&type, Lcmd("S", "*.cbl"), "TRUE", {Way(DLG_AGAIN_BACK, "FlistHistoryExt"), "run end", "launch"}, "*.cbl"},
        {&path, Lcmd("X", "C:\\one"), "",
         {"say :Unknown line command.", "say :Double click on desired entry.", Way(DLG_AGAIN_PANEL, "FlistHistoryPath")}, ""},
        {&type, {}, "", {"say :Double click on desired entry.", Way(DLG_AGAIN_PANEL, "FlistHistoryExt")}, ""},
    };
    for (const Case& c : cases) {
        g_done.clear();
        VarPut(s, c.form->var, "");
        VarPut(s, "ZMULTILIST", "");
        VarPut(s, "ZMULTOPEN", c.multOpen);
        FlistHistoryAnswer(s, c.answer, *c.form);
        EXPECT_EQ(g_done, c.done) << c.form->name;
        EXPECT_EQ(Var(c.form->var), c.field) << c.form->name;
        EXPECT_EQ(Var("ZMULTILIST"), c.form == &type && *c.field ? "TRUE" : "") << c.form->name;
    }
}

// The user line commands are the edition's LCMD rows; S opens the edit on the row's name and
// command; another letter is refused by its letter; the edit's answer stores the command under
// its name and writes the Flist group.
TEST_F(PanelAnswers, UserLineCommandsListedAndStored) {
    VarPut(s, "ZFLIST.OPTION.LCMD.AB", "edit &ZDSN");
    FlistUserLcmdRowsPut(s);
    EXPECT_EQ(Var("FlistLcmdList.List.0"), "2");
    EXPECT_EQ(Var("FlistLcmdList.List.1"), "AA   ");
    EXPECT_EQ(Var("FlistLcmdList.List.2"), "AB   edit &ZDSN");
    FlistUserLcmdListAnswer(s, Lcmd("S", "AB   edit &ZDSN"), kRecorded);
    EXPECT_EQ(g_done, (std::vector<std::string>{"open FLISTLCMDEDIT"}));
    EXPECT_EQ(Var("FlistLcmdEdit.Name"), "AB");
    EXPECT_EQ(Var("FlistLcmdEdit.Command"), "edit &ZDSN");
    g_done.clear();
    FlistUserLcmdListAnswer(s, Lcmd("QX", "AA   "), kRecorded);
    EXPECT_EQ(g_done, (std::vector<std::string>{"say :'Q'  line command not supported in this list",
                                                Way(DLG_AGAIN_REOPEN, "FLISTLCMDLIST")}));
    g_done.clear();
    VarPut(s, "FlistLcmdEdit.Name", "AA");
    VarPut(s, "FlistLcmdEdit.Command", "browse &ZDSN");
    FlistUserLcmdEditAnswer(s, kRecorded);
    EXPECT_EQ(g_done, (std::vector<std::string>{Way(DLG_AGAIN_BACK, "FLISTLCMDEDIT")}));
    EXPECT_EQ(Var("ZFLIST.OPTION.LCMD.AA"), "browse &ZDSN");
    const std::string file = FileRead(t.Path("vynoptions.flist.txt"));
    EXPECT_NE(file.find("LCMD.AA browse &ZDSN\r\n"), std::string::npos) << file;
}

// FILEOPEN: the command run for a name and a choice, or the refusal and the dialog again.
std::string g_beneath;
std::string Beneath(SessionContext*) { return g_beneath; }

TEST_F(PanelAnswers, FileOpenOpensOrRefuses) {
    const FileOpenForm form = {&kRecorded, Beneath};
    const std::string again = Way(DLG_AGAIN_REOPEN, "FILEOPEN");
    const std::string tooLong = "C:\\" + std::string(VYN_PATH_MAX, 'x');
    struct Case {
        const char* name;
        const char* with;
        const char* beneath;
        std::vector<std::string> done;
    } cases[] = {
        {"C:\\d\\a b.txt", "browse", "", {"run BROWSE \"C:\\d\\a b.txt\""}},
        {"a.txt", "View", "C:\\my files", {"run VIEW \"C:\\my files\\a.txt\""}},
        {"a.txt", "Edit", "C:\\", {"run EDIT \"C:\\a.txt\""}},
        {"", "Edit", "C:\\", {"say DLGFILEOPEN10:Fully qualified file name must be specified.", again}},
        {"a.txt", "Edit", "",
         {"say :File name must be fully qualified.\n\nUse  [...]  browse button to get fully qualified name.", again}},
        {"*.txt", "Edit", "C:\\d",
         {"say DLGFILEOPEN5:File name may not have wildcard characters, use option FILE LIST", again}},
        {"C:\\d\\a.txt", "Print", "", {"say :Open with 'Print' is none of Edit, View, Browse.", again}},
        {tooLong.c_str(), "Edit", "", {"say :File name too long:\n\n" + tooLong, again}},
    };
    for (const Case& c : cases) {
        g_done.clear();
        g_beneath = c.beneath;
        VarPut(s, "FileOpen.Filespec", c.name);
        VarPut(s, "FileOpen.OpenWith", c.with);
        FileOpenAnswer(s, form);
        EXPECT_EQ(g_done, c.done) << c.name << " " << c.with;
    }
}

// The SORT question: the first time its field starts from the saving answer;
// with an answer remembered and the box ticked it is not asked; with no edit nothing is sorted.
TEST_F(PanelAnswers, SortQuestionAskedOrTakenAtOnce) {
    EXPECT_EQ(SortActionAsk(s), 0);
    EXPECT_EQ(Var("SortAction.Action"), "SAVE file - then SORT");
    EXPECT_EQ(Var("SortAction.NoShow"), "FALSE");
    EXPECT_EQ(SortActionAsk(s), 0) << "the box not ticked";
    VarPut(s, "ZSORTNOSHOW", "TRUE");
    VarPut(s, "ZSORTACTION", "Do not SAVE file - then SORT");
    VarPut(s, "SortAction.NoShow", "TRUE");
    EXPECT_EQ(SortActionAsk(s), 1);
    EXPECT_EQ(Var("SortAction.Action"), "Do not SAVE file - then SORT");
    EXPECT_EQ(Var("SortAction.NoShow"), "TRUE");
    SortActionTake(s, kRecorded, nullptr);
    EXPECT_EQ(g_done, (std::vector<std::string>{"say :SORT not run: no edit is shown."}));
}

// X on a recent file: the name without its trailing dots goes from the history file; the list
// comes again while a file is left, and the last one gone ends the dialog and says so.
TEST_F(PanelAnswers, RecentFileRemovedByItsName) {
    for (int i = 0; i < VYN_HISTORY_ENTRIES; i++) s->fileHistory[i][0] = '\0';
    StrCopyField(s->fileHistory[0], 256, "C:\\d\\one.txt");
    StrCopyField(s->fileHistory[1], 256, "C:\\d\\two.txt");
    ListForm f = {};
    f.dialect = &kRecorded;
    f.name = "RECENT";
    EXPECT_EQ(RecentRemoveNamed(s, f, "C:\\d\\one.txt.."), LIST_AGAIN);
    EXPECT_EQ(FileRead(t.Path("VynFileHistory.txt")), "C:\\d\\two.txt\r\n");
    EXPECT_TRUE(g_done.empty());
    EXPECT_EQ(RecentRemoveNamed(s, f, "C:\\d\\two.txt"), LIST_DONE);
    EXPECT_EQ(FileRead(t.Path("VynFileHistory.txt")), "");
    EXPECT_EQ(g_done, (std::vector<std::string>{Way(DLG_AGAIN_BACK, "RECENT"), std::string("say :") + kRecentEmpty}));
}

// X on a favourite: the name without its trailing dots goes from the store's file, and the list
// is to come again, the last one gone too.
TEST_F(PanelAnswers, FavoriteRemovedByItsNameAndTheListAgain) {
    Slots(HISTORY_FAVORITES, {"C:\\d\\one.txt", "C:\\d\\two.txt"});
    ListForm f = {};
    f.dialect = &kRecorded;
    f.name = "FAVORITES";
    EXPECT_EQ(FavoriteListRemove(s, f, "C:\\d\\one.txt.."), LIST_AGAIN);
    EXPECT_EQ(FileRead(t.Path("Fav.txt")), "C:\\d\\two.txt\r\n");
    EXPECT_EQ(FavoriteListRemove(s, f, "C:\\d\\two.txt"), LIST_AGAIN);
    EXPECT_EQ(FileRead(t.Path("Fav.txt")), "");
    EXPECT_TRUE(g_done.empty());
}

}  // namespace
