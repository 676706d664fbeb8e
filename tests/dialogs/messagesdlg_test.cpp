// The Messages and MessageEdit dialogs on the scripted seam: the rows and header, Delete, Edit and
// New with the Messages group's bytes after each, the returns after a cancel, one rule per id, and
// the rule being edited never reached once it has left the list.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/dialogcmd.h"
#include "dialogs/messageedit.h"
#include "support/ui_script.h"

namespace {

using Fields = std::map<std::string, std::string>;

// Rules FIND10 (short) and BROWSE05 (short) over a task named BELOW.
struct MessagesFixture {
    TestSession t;
    std::vector<DialogStep> steps;
    size_t at = 0;
    MessagesFixture() {
        MsgRuleAdd(t.s, "FIND10", "ShowShortMsg");
        MsgRuleAdd(t.s, "BROWSE05", "ShowShortMsg");
        TaskNew(t.s, "dialog", "BELOW");
        DialogStepsInstall(&steps, &at);
    }
    std::string Rules() {
        std::string all;
        for (SListNode* n = t.s->msgRuleList.head; n; n = n->next) {
            const MsgIdAction* r = reinterpret_cast<MsgIdAction*>(n);
            all += (all.empty() ? "" : " ") + std::string(r->msgId) + "=" + r->action;
        }
        return all;
    }
    std::string Group() {
        std::string path = t.Path("VynOptions.Messages.txt");
        return GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES ? "<missing>" : FileRead(path);
    }
    std::string Tasks() {
        std::string all;
        for (DListNode* n = t.s->taskList.head; n; n = n->next)
            all += (all.empty() ? "" : " ") + std::string(reinterpret_cast<TaskNode*>(n)->name);
        return all;
    }
};

DialogStep List(Fields f) { return {"Messages", f, 0}; }
DialogStep Chosen(const char* verb, const char* row) {
    return List({{"Messages.BtnPushed", verb}, {"Messages.List.Reply.0", "1"}, {"Messages.List.Reply.1", row}});
}
const char kFindRow[] = "FIND10     ShowShortMsg";

TEST(MessagesDialog, RowsPaddedToTheLongestIdAndCancelEndsIt) {
    MessagesFixture f;
    f.steps = {{"Messages", {}, 3}};
    DialogCommand(f.t.s, "MESSAGES");
    EXPECT_EQ(f.at, 1u);
    EXPECT_STREQ(VarGet(f.t.s, "Messages.List.0"), "2");
    EXPECT_STREQ(VarGet(f.t.s, "Messages.List.1"), "FIND10     ShowShortMsg");
    EXPECT_STREQ(VarGet(f.t.s, "Messages.List.2"), "BROWSE05   ShowShortMsg");
    EXPECT_STREQ(VarGet(f.t.s, "Messages.FieldHeader"), "ID          Action");
    EXPECT_EQ(f.Tasks(), "BELOW");
    EXPECT_EQ(f.Group(), "<missing>");
}

TEST(MessagesDialog, VerbsChangeTheRulesAndTheGroup) {
    struct Case {
        const char* what;
        std::vector<DialogStep> steps;
        const char* rules;    // afterwards
        const char* group;    // the Messages group afterwards
        const char* message;  // shown
        const char* tasks;    // left, from the top
        std::vector<std::string> posted;
    } cases[] = {
        {"delete", {Chosen("Delete", kFindRow)}, "BROWSE05=ShowShortMsg", "MsgID=BROWSE05  Action=ShowShortMsg\r\n", "",
         "BELOW", {"DIALOG MESSAGES"}},
        {"delete with no row chosen", {List({{"Messages.Popup.Reply", "Delete"}, {"Messages.List.Reply.0", "0"}})},
         "FIND10=ShowShortMsg BROWSE05=ShowShortMsg", "<missing>", "Select entry in list then apply verb.", "BELOW",
         {"DIALOG MESSAGES"}},
        {"edit to the default removes the rule",
         {Chosen("Edit", kFindRow), {"MessageEdit", {{"MessageEdit.MsgAction", "ShowPopupMsg"}}, 0}},
         "BROWSE05=ShowShortMsg", "MsgID=BROWSE05  Action=ShowShortMsg\r\n", "", "Messages BELOW",
         {"DIALOG Messages"}},
        {"edit the id in place",
         {Chosen("Edit", kFindRow), {"MessageEdit", {{"MessageEdit.MsgID", "find11"}}, 0}},
         "FIND11=ShowShortMsg BROWSE05=ShowShortMsg",
         "MsgID=FIND11    Action=ShowShortMsg\r\nMsgID=BROWSE05  Action=ShowShortMsg\r\n", "", "Messages BELOW",
         {"DIALOG Messages"}},
        {"edit cancelled: the list again", {Chosen("Edit", kFindRow), {"MessageEdit", {{"MessageEdit.MsgID", "X"}}, 3}},
         "FIND10=ShowShortMsg BROWSE05=ShowShortMsg", "<missing>", "", "Messages BELOW", {"DIALOG Messages"}},
        {"new, its id upper-cased, at the end",
         {List({{"Messages.BtnPushed", "New"}}),
          {"MessageEdit", {{"MessageEdit.MsgID", "task105"}, {"MessageEdit.MsgAction", "ShowShortMsg"}}, 0}},
         "FIND10=ShowShortMsg BROWSE05=ShowShortMsg TASK105=ShowShortMsg",
         "MsgID=FIND10    Action=ShowShortMsg\r\nMsgID=BROWSE05  Action=ShowShortMsg\r\n"
         "MsgID=TASK105   Action=ShowShortMsg\r\n",
         "", "BELOW", {"DIALOG BELOW"}},
        // One rule per id: a new rule for an id that has one replaces it.
        {"new for an id that has a rule",
         {List({{"Messages.BtnPushed", "New"}}),
          {"MessageEdit", {{"MessageEdit.MsgID", "find10"}, {"MessageEdit.MsgAction", "Odd"}}, 0}},
         "BROWSE05=ShowShortMsg FIND10=Odd", "MsgID=BROWSE05  Action=ShowShortMsg\r\nMsgID=FIND10    Action=Odd\r\n", "",
         "BELOW", {"DIALOG BELOW"}},
        {"edit onto the id of another rule",
         {Chosen("Edit", kFindRow), {"MessageEdit", {{"MessageEdit.MsgID", "BROWSE05"}}, 0}}, "BROWSE05=ShowShortMsg",
         "MsgID=BROWSE05  Action=ShowShortMsg\r\n", "", "Messages BELOW", {"DIALOG Messages"}},
        {"new cancelled: back to the task before the list", {List({{"Messages.BtnPushed", "New"}}), {"MessageEdit", {}, 3}},
         "FIND10=ShowShortMsg BROWSE05=ShowShortMsg", "<missing>", "", "BELOW", {"DIALOG BELOW"}},
        {"another verb does nothing", {List({{"Messages.BtnPushed", "Other"}})},
         "FIND10=ShowShortMsg BROWSE05=ShowShortMsg", "<missing>", "", "Messages BELOW", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessagesFixture f;
        f.steps = c.steps;
        DialogCommand(f.t.s, "messages");
        EXPECT_EQ(f.at, f.steps.size());
        EXPECT_EQ(f.Rules(), c.rules);
        EXPECT_EQ(f.Group(), c.group);
        EXPECT_EQ(UiMessagesJoined(), c.message);
        EXPECT_EQ(f.Tasks(), c.tasks);
        EXPECT_EQ(Ui().posted, c.posted);
    }
}

// The edit dialog shows the chosen rule; a rule that has left the list is never shown or changed.
TEST(MessagesDialog, RuleBeingEditedForgottenOnceRemoved) {
    MessagesFixture f;
    f.steps = {Chosen("Edit", kFindRow), {"MessageEdit", {}, 3}};
    DialogCommand(f.t.s, "MESSAGES");
    EXPECT_STREQ(VarGet(f.t.s, "MessageEdit.MsgID"), "FIND10");
    EXPECT_STREQ(VarGet(f.t.s, "MessageEdit.MsgAction"), "ShowShortMsg");
    // The same rule deleted from the list: a later edit dialog starts a new rule.
    f.steps = {Chosen("Delete", kFindRow), {"MessageEdit", {{"MessageEdit.MsgID", "LOAD1"}, {"MessageEdit.MsgAction", "ShowShortMsg"}}, 0}};
    f.at = 0;
    DialogCommand(f.t.s, "MESSAGES");
    DialogCommand(f.t.s, "MESSAGEEDIT");
    EXPECT_EQ(f.at, 2u);
    EXPECT_EQ(f.Rules(), "BROWSE05=ShowShortMsg LOAD1=ShowShortMsg");
    EXPECT_EQ(f.Group(), "MsgID=BROWSE05  Action=ShowShortMsg\r\nMsgID=LOAD1     Action=ShowShortMsg\r\n");
}

// Switching a pop-up to short display from the pop-up adds a rule of its own at the end, even after
// a rule was chosen for editing in the list.
TEST(MessagesDialog, PopupSwitchAddsItsOwnRule) {
    MessagesFixture f;
    f.steps = {Chosen("Edit", kFindRow), {"MessageEdit", {}, 3}};
    DialogCommand(f.t.s, "MESSAGES");
    Ui().onDialog = [](SessionContext* s, const char* name) {
        EXPECT_STREQ(name, "PopupMsg");
        TaskNew(s, "dialog", name);
        VarPut(s, "PopupMsg.MsgMode", "ShowShortMsg");
        return 0;
    };
    MsgShow(f.t.s, "SORT3", "Sorted.");
    EXPECT_EQ(f.Rules(), "FIND10=ShowShortMsg BROWSE05=ShowShortMsg SORT3=ShowShortMsg");
    EXPECT_EQ(f.Group(),
              "MsgID=FIND10    Action=ShowShortMsg\r\nMsgID=BROWSE05  Action=ShowShortMsg\r\n"
              "MsgID=SORT3     Action=ShowShortMsg\r\n");
    EXPECT_EQ(f.Tasks(), "Messages BELOW");
}

// A dialog that could not be shown pushed no task: the opener ends none.
TEST(MessagesDialog, DialogNotShownEndsNoTask) {
    for (const char* name : {"MESSAGES", "MESSAGEEDIT"}) {
        SCOPED_TRACE(name);
        MessagesFixture f;
        Ui().onDialog = [](SessionContext*, const char*) { return 4; };
        DialogCommand(f.t.s, name);
        EXPECT_EQ(f.Tasks(), "BELOW");
        EXPECT_EQ(f.Group(), "<missing>");
        EXPECT_TRUE(Ui().posted.empty());
    }
}

}  // namespace
