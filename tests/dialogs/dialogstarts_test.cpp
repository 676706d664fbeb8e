// The starts of small dialogs in an edition's dialect: CopyL and XlateCode refused where they have
// nothing to work on, SORT's question before the sort, the dynamic lists of one folder, a new user
// command's fields and the rule MESSAGEEDIT shows. What the dialect says and opens is recorded.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "core/listrows.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/filecmddlg.h"
#include "dialogs/listwalk.h"
#include "dialogs/messageedit.h"
#include "dialogs/namedlist.h"
#include "dialogs/sortaction.h"
#include "dialogs/usercmddlg.h"
#include "dialogs/xlatedlg.h"
#include "editcmd/find_fixture.h"
#include "support/ui_script.h"

namespace {

// What the recorded dialect was asked to say ("<id>: <text>") and to open.
std::vector<std::string> g_said, g_opened;
void Say(SessionContext*, const char* id, const char* text) { g_said.push_back(std::string(id) + ": " + text); }
void Open(SessionContext*, const char* name) { g_opened.push_back(name); }
const DialogDialect kRecorded = {Say, nullptr, nullptr, Open};

struct Recorded {
    Recorded() {
        g_said.clear();
        g_opened.clear();
    }
};

// Without an edit on top CopyL is refused and its fields stay; over one they are made new.
TEST(DialogStarts, CopyLOnlyOverAnEditWithItsFieldsMadeNew) {
    Recorded r;
    TestSession t;
    VarPut(t.s, "CopyL.FromLineNumber", "4");
    VarPut(t.s, "CopyL.ToLineNumber", "9");
    VarPut(t.s, "CopyL.AsNotes", "TRUE");
    EXPECT_EQ(CopyLStart(t.s, kRecorded), -1);
    EXPECT_EQ(g_said, std::vector<std::string>{"DLGCOPYL5: No task active, can not launch COPYL dialog"});
    EXPECT_STREQ(VarGet(t.s, "CopyL.FromLineNumber"), "4");

    g_said.clear();
    TaskNode* edit = TaskNew(t.s, "task", "edit");  // an edit task on top (its record is not looked at)
    edit->edit = reinterpret_cast<EditRecord*>(edit);
    EXPECT_EQ(CopyLStart(t.s, kRecorded), 0);
    EXPECT_TRUE(g_said.empty());
    EXPECT_STREQ(VarGet(t.s, "CopyL.FromLineNumber"), "");
    EXPECT_STREQ(VarGet(t.s, "CopyL.ToLineNumber"), "");
    EXPECT_STREQ(VarGet(t.s, "CopyL.AsNotes"), "FALSE");
    edit->edit = nullptr;
    TaskPop(t.s);
}

// XLATECODE opens only over table 1 to 4 in editing, with that table's character sets.
TEST(DialogStarts, XlateCodeOnlyWhileATableIsEdited) {
    const char kNone[] = ": No translate table is being edited: open one with XLATETBLEDIT 1 to 4 and choose a code.";
    const struct {
        const char* table;
        const char* said;  // null: the dialog shows
    } cases[] = {{"", kNone}, {"0", kNone}, {"5", kNone}, {"1", nullptr}, {"4", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        Recorded r;
        TestSession t;
        VarPut(t.s, "ZXLATETBLEDIT", c.table);
        XlateCodeOpenInEditing(t.s, kRecorded);
        EXPECT_EQ(g_said, c.said ? std::vector<std::string>{c.said} : std::vector<std::string>{});
        EXPECT_EQ(Ui().dialogs, c.said ? std::vector<std::string>{} : std::vector<std::string>{"XlateCode"});
        if (!c.said) EXPECT_STREQ(VarGet(t.s, "XlateCode.CharsetOut"), c.table[0] == '1' ? "ASCII-ISO8859" : "EBCDIC");
    }
}

// Outside a macro SORT keeps its operands and asks first, sorting nothing; in a macro it sorts.
TEST(DialogStarts, SortAsksFirstExceptInAMacro) {
    Recorded r;
    FindEdit f({"c", "a", "b"});
    SortAskingFirst(f.e, "1 1", kRecorded);
    EXPECT_EQ(g_opened, std::vector<std::string>{"SORTACTION"});
    EXPECT_STREQ(VarGet(f.t.s, "ZSORTPARMS"), "1 1");
    EXPECT_EQ(LineText(f.data[0]), "c");

    g_opened.clear();
    VarPut(f.t.s, "ZINMACRO", "TRUE");
    SortAskingFirst(f.e, "1 1", kRecorded);
    EXPECT_TRUE(g_opened.empty());
    EXPECT_EQ(LineText(f.data[0]), "a");
    EXPECT_EQ(f.Messages(), "SORT100: Sort complete.");
}

// The lists of ZPATH.DYNLIST (blanks around it cut, slashes made backslashes) are listed again
// only once a change has marked the rows stale.
TEST(DialogStarts, DynamicListsOfOneFolderListedAgainAfterAChange) {
    TestSession t;
    const std::string dir = t.Path("lists");
    CreateDirectoryA(dir.c_str(), nullptr);
    std::string typed = "  " + dir + "  ";
    for (char& c : typed) c = c == '\\' ? '/' : c;
    VarPut(t.s, "ZPATH.DYNLIST", typed.c_str());
    EXPECT_EQ(DynListPathDir(t.s), dir);
    std::string rowDir;
    EXPECT_EQ(DynListPathRowDir(t.s, DialogAnswerRow{}, 'D', &rowDir), 0);
    EXPECT_EQ(rowDir, dir);

    FileWrite(dir + "\\VynNamedLst.ONE.txt", "Description=first\n");
    DynListPathRowsPut(t.s, kDynListFormShared, "BUILT");
    EXPECT_EQ(ListRowsGet(t.s, "DynListOpen.List").size(), 1u);
    EXPECT_STREQ(VarGet(t.s, "BUILT"), "TRUE");
    FileWrite(dir + "\\VynNamedLst.TWO.txt", "Description=second\n");
    DynListPathRowsPut(t.s, kDynListFormShared, "BUILT");
    EXPECT_EQ(ListRowsGet(t.s, "DynListOpen.List").size(), 1u) << "the rows stand until a change";
    VarPut(t.s, "BUILT", "FALSE");
    DynListPathRowsPut(t.s, kDynListFormShared, "BUILT");
    EXPECT_EQ(ListRowsGet(t.s, "DynListOpen.List").size(), 2u);
}

// A new user command is an interpreted External command, not in batch, stopping as asked.
TEST(DialogStarts, NewUserCommandFields) {
    for (int stop : {0, 1}) {
        TestSession t;
        VarPut(t.s, "UserCmd2.Name", "OLD");
        UserCmdFieldsNew(t.s, stop);
        std::string fields;
        for (const char* k : {"Name", "Description", "Command", "Mode", "Interpret", "Stop", "Batch"})
            fields += std::string(k) + "=" + VarGet(t.s, (std::string("UserCmd2.") + k).c_str()) + " ";
        EXPECT_EQ(fields, std::string("Name= Description= Command= Mode=External Interpret=TRUE Stop=") +
                              (stop ? "TRUE" : "FALSE") + " Batch=FALSE ");
    }
}

// MESSAGEEDIT with the list's flag shows the rule the list chose, the flag cleared; without the
// flag a new rule with the new action, whatever rule was chosen before.
TEST(DialogStarts, MessageEditShowsTheChosenRuleOnlyWhenTheListSaysSo) {
    const struct {
        const char* flag;
        const char* id;
        const char* action;
    } cases[] = {{"TRUE", "FIND10", "ShowShortMsg"}, {"FALSE", "", "ShowPopupMsg"}, {"", "", "ShowPopupMsg"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        TestSession t;
        t.s->msgRuleEditing = MsgRuleAdd(t.s, "FIND10", "ShowShortMsg");
        VarPut(t.s, "EDITING", c.flag);
        DlgMessageEditOpenWith(t.s, "ShowPopupMsg", "EDITING");
        EXPECT_EQ(Ui().dialogs, std::vector<std::string>{"MessageEdit"});
        EXPECT_STREQ(VarGet(t.s, "MessageEdit.MsgID"), c.id);
        EXPECT_STREQ(VarGet(t.s, "MessageEdit.MsgAction"), c.action);
        EXPECT_STRNE(VarGet(t.s, "EDITING"), "TRUE");
    }
}

}  // namespace
