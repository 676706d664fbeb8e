// The MENU and MenuNew dialogs on the scripted seam: the rows and header, Delete, Edit, Move and
// New with the menu's option file after each, the list shown again after every verb, and the
// restart advice once in a run.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/dialogcmd.h"
#include "shell/menus.h"
#include "support/ui_script.h"

namespace {

using Fields = std::map<std::string, std::string>;

// Compared with the joined text of all messages, so a case that expects it also proves that no
// other message came and that it came once.
const char kAdvice[] = "To see menu changes, terminate VYN, then re-launch.";

// The menu Mine (Open, Close all windows, Save) named in ZMENU.NAME, over a task named BELOW.
struct MenuFixture {
    TestSession t;
    std::vector<DialogStep> steps;
    // How many steps have been played. The script works on this vector and counter through the
    // pointers given to DialogStepsInstall, so a test can fill steps after construction, and reads
    // here how far the dialogs got.
    size_t at = 0;
    MenuFixture() {
        SessionMenuNew(t.s, "Mine");
        SessionMenuItemNew(t.s, "Mine", "Open", "OPEN");
        SessionMenuItemNew(t.s, "Mine", "Close all windows", "END");
        SessionMenuItemNew(t.s, "Mine", "Save", "SAVE");
        VarPut(t.s, "ZMENU.NAME", "Mine");
        TaskNew(t.s, "dialog", "BELOW");
        DialogStepsInstall(&steps, &at);
    }
    // The items as "text=command" with "|" between them, in list order. Mine must still exist, as
    // the result of the lookup is not checked.
    std::string Items() {
        std::string all;
        SessionMenu* m = SessionMenuFind(t.s, "Mine");
        for (SListNode* n = m->items.head; n; n = n->next) {
            // The cast relies on the list node being at the very start of SessionMenuItem.
            const SessionMenuItem* i = reinterpret_cast<SessionMenuItem*>(n);
            all += (all.empty() ? "" : "|") + std::string(i->text) + "=" + i->command;
        }
        return all;
    }
    std::string File() {
        std::string path = t.Path("VynOptions.Menu.Mine.txt");
        // A file never written gives "<missing>", which keeps it apart from an empty one.
        return GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES ? "<missing>" : FileRead(path);
    }
    // Task names from the top down. Plain "BELOW" after a command shows that each dialog's own
    // task was ended and nothing more.
    std::string Tasks() {
        std::string all;
        for (DListNode* n = t.s->taskList.head; n; n = n->next)
            all += (all.empty() ? "" : " ") + std::string(reinterpret_cast<TaskNode*>(n)->name);
        return all;
    }
};

DialogStep List(Fields f) { return {"MENU", f, 0}; }
// One chosen row: Reply.0 holds the count and Reply.1 the row's full text, so the item is named by
// its row and not by a number.
DialogStep Chosen(const char* verb, const char* row) {
    return List({{"Menu.BtnPushed", verb}, {"Menu.List.Reply.0", "1"}, {"Menu.List.Reply.1", row}});
}
// Result 3 is a cancelled dialog; the answered steps carry 0.
DialogStep Cancelled() { return {"MENU", {}, 3}; }
// The command starts after 20 columns: "Open" has 4 characters and takes 16 blanks, while "Close
// all windows" has 17 and takes 3.
const std::string kOpenRow = "Open" + std::string(16, ' ') + "OPEN";
const std::string kSaveRow = "Save" + std::string(16, ' ') + "SAVE";

TEST(MenuDialog, RowsTitleAndHeader) {
    MenuFixture f;
    // Left over from a longer list. With three items, row 5 must come out empty, or an old row
    // would trail the new ones.
    VarPut(f.t.s, "Menu.List.5", "stale");
    f.steps = {Cancelled()};
    DialogCommand(f.t.s, "MENU");
    EXPECT_EQ(f.at, 1u);
    EXPECT_STREQ(VarGet(f.t.s, "Menu.List.0"), "3");
    EXPECT_EQ(VarGet(f.t.s, "Menu.List.1"), kOpenRow);
    EXPECT_STREQ(VarGet(f.t.s, "Menu.List.2"), "Close all windows   END");
    EXPECT_STREQ(VarGet(f.t.s, "Menu.List.5"), "");
    EXPECT_STREQ(VarGet(f.t.s, "Menu.ListHeader"), "MenuItem            Commands");
    EXPECT_STREQ(VarGet(f.t.s, "ZMENU.DLG.TITLE"), "Menu Items for  'Mine'");
    EXPECT_EQ(f.Tasks(), "BELOW");
    EXPECT_EQ(UiMessagesJoined(), "");
}

TEST(MenuDialog, NoMenuNamedOrNotFound) {
    MenuFixture f;
    VarPut(f.t.s, "ZMENU.NAME", "");
    DialogCommand(f.t.s, "MENU");
    EXPECT_EQ(UiMessagesJoined(), "DialogMenu:  no active menu.");
    // The list was never shown, unlike the case below, where an unknown name still brings up a
    // list of 0 rows.
    EXPECT_EQ(f.at, 0u);
    Ui().messages.clear();
    VarPut(f.t.s, "ZMENU.NAME", "Nothing");
    f.steps = {Cancelled()};
    DialogCommand(f.t.s, "MENU");
    EXPECT_EQ(UiMessagesJoined(), "DialogMenu:  active menu not found:  Nothing");
    EXPECT_EQ(f.at, 1u);
    EXPECT_STREQ(VarGet(f.t.s, "Menu.List.0"), "0");
    EXPECT_EQ(f.Tasks(), "BELOW");
}

TEST(MenuDialog, VerbsChangeTheMenuAndItsFile) {
    // The move case sets both the pop-up reply "Move to top" and the button Delete; Save ends up
    // first instead of gone, so the pop-up reply wins over the button.
    struct Case {
        const char* what;
        std::vector<DialogStep> steps;  // each verb is followed by the list again, then cancelled
        const char* items;              // afterwards
        // An Item and a Cmds line for each item, or "<missing>" where the verb must not write the
        // file at all.
        const char* file;
        // Null where only a part of the message is checked.
        const char* messages;
    } cases[] = {
        {"delete", {Chosen("Delete", kOpenRow.c_str())}, "Close all windows=END|Save=SAVE",
         "Item Close all windows\r\nCmds END\r\nItem Save\r\nCmds SAVE\r\n", kAdvice},
        {"edit moves the item to the end",
         {Chosen("Edit", kOpenRow.c_str()), {"MenuNew", {{"MenuNew.Cmds", "OPEN X"}}, 0}},
         "Close all windows=END|Save=SAVE|Open=OPEN X",
         "Item Close all windows\r\nCmds END\r\nItem Save\r\nCmds SAVE\r\nItem Open\r\nCmds OPEN X\r\n", kAdvice},
        {"edit cancelled", {Chosen("Edit", kOpenRow.c_str()), {"MenuNew", {{"MenuNew.Cmds", "X"}}, 3}},
         "Open=OPEN|Close all windows=END|Save=SAVE", "<missing>", ""},
        {"move the last item to the top", {List({{"Menu.Popup.Reply", "Move to top"}, {"Menu.BtnPushed", "Delete"},
                                                 {"Menu.List.Reply.0", "1"}, {"Menu.List.Reply.1", kSaveRow.c_str()}})},
         "Save=SAVE|Open=OPEN|Close all windows=END",
         "Item Save\r\nCmds SAVE\r\nItem Open\r\nCmds OPEN\r\nItem Close all windows\r\nCmds END\r\n", kAdvice},
        {"new at the end",
         {List({{"Menu.BtnPushed", "New"}}), {"MenuNew", {{"MenuNew.Item", "-----"}, {"MenuNew.Cmds", "TOP"}}, 0}},
         "Open=OPEN|Close all windows=END|Save=SAVE|-----=TOP",
         "Item Open\r\nCmds OPEN\r\nItem Close all windows\r\nCmds END\r\nItem Save\r\nCmds SAVE\r\nItem -----\r\nCmds TOP\r\n", kAdvice},
        {"new without commands adds nothing", {List({{"Menu.BtnPushed", "New"}}), {"MenuNew", {{"MenuNew.Item", "Top"}}, 0}},
         "Open=OPEN|Close all windows=END|Save=SAVE", "<missing>",
         "Menu not changed:  a menu item needs both its text and its commands."},
        // A command too long for its field is refused whole, and the edited item stays.
        {"edit with a command too long",
         {Chosen("Edit", kOpenRow.c_str()), {"MenuNew", {{"MenuNew.Cmds", std::string(64, 'c')}}, 0}},
         "Open=OPEN|Close all windows=END|Save=SAVE", "<missing>",
         nullptr},
        {"delete with no row chosen", {List({{"Menu.BtnPushed", "Delete"}, {"Menu.List.Reply.0", "0"}})},
         "Open=OPEN|Close all windows=END|Save=SAVE", "<missing>", "Must select entry to apply operation."},
        {"a row naming no item", {Chosen("Move", "Gone   X")}, "Open=OPEN|Close all windows=END|Save=SAVE", "<missing>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new session for each case: the menu starts again with three items, and the restart
        // advice is due again.
        MenuFixture f;
        f.steps = c.steps;
        // The list returns after each verb, so without this last cancel the script would run out
        // of steps.
        f.steps.push_back(Cancelled());
        DialogCommand(f.t.s, "MENU");
        // Every step was used, so each expected dialog did come up.
        EXPECT_EQ(f.at, f.steps.size());
        EXPECT_EQ(f.Items(), c.items);
        EXPECT_EQ(f.File(), c.file);
        if (c.messages) {
            EXPECT_EQ(UiMessagesJoined(), c.messages);
        } else {
            EXPECT_NE(UiMessagesJoined().find("item not added"), std::string::npos) << UiMessagesJoined();
        }
        // The list came back after the verb; cancelling it leaves the task that was below.
        EXPECT_EQ(Ui().dialogs.back(), "MENU");
        EXPECT_EQ(f.Tasks(), "BELOW");
        // MenuNew puts its own title in the same variable, so this shows that the list set its
        // title again on return.
        EXPECT_STREQ(VarGet(f.t.s, "ZMENU.DLG.TITLE"), "Menu Items for  'Mine'");
    }
}

TEST(MenuDialog, EditDialogTitledAndFilledFromTheItem) {
    MenuFixture f;
    Fields seen;
    // No step for MenuNew, as the hook below answers it without the script.
    f.steps = {Chosen("Edit", kSaveRow.c_str()), Cancelled()};
    // Kept so that dialogs other than MenuNew still go to the script.
    auto runner = Ui().onDialog;
    Ui().onDialog = [&](SessionContext* s, const char* name) {
        if (!strcmp(name, "MenuNew")) {
            // Read while MenuNew is up, because the list writes its own title over ZMENU.DLG.TITLE
            // afterwards.
            for (const char* v : {"MenuNew.Item", "MenuNew.Cmds", "ZMENU.DLG.TITLE"}) seen[v] = VarGet(s, v);
            // A dialog that was shown leaves its task on top for the caller to end; the hook must
            // do the same, or the caller would have no MenuNew task to end.
            TaskNew(s, "dialog", name);
            return 3;
        }
        return runner(s, name);
    };
    DialogCommand(f.t.s, "MENU");
    EXPECT_EQ(seen, (Fields{{"MenuNew.Item", "Save"}, {"MenuNew.Cmds", "SAVE"},
                            {"ZMENU.DLG.TITLE", "Create Menu Item for  'Mine'"}}));
    EXPECT_EQ(f.Tasks(), "BELOW");
}

TEST(MenuDialog, RestartAdviceOnceInARun) {
    MenuFixture f;
    f.steps = {Chosen("Delete", kOpenRow.c_str()), Chosen("Delete", kSaveRow.c_str()), Cancelled()};
    DialogCommand(f.t.s, "MENU");
    f.steps = {Chosen("Move", "Close all windows   END"), Cancelled()};
    // The first run left the counter at 3, past the two new steps.
    f.at = 0;
    DialogCommand(f.t.s, "MENU");
    // Two deletions and a move over two MENU commands in one session, yet the advice appears a
    // single time.
    EXPECT_EQ(UiMessagesJoined(), kAdvice);
    EXPECT_EQ(f.Items(), "Close all windows=END");
    EXPECT_EQ(f.File(), "Item Close all windows\r\nCmds END\r\n");
}

// MenuNew that could not be shown pushed no task: the list's task below it stays, the menu too.
TEST(MenuDialog, MenuNewNotShownEndsNoOtherTask) {
    MenuFixture f;
    f.steps = {List({{"Menu.BtnPushed", "New"}}), Cancelled()};
    auto runner = Ui().onDialog;
    // Returns 4 for MenuNew and, unlike a dialog that was shown, adds no task. If the caller ended
    // the top task regardless, it would take one that isn't MenuNew's.
    Ui().onDialog = [&](SessionContext* s, const char* name) { return strcmp(name, "MenuNew") ? runner(s, name) : 4; };
    DialogCommand(f.t.s, "MENU");
    // Both list steps were used: the failed MenuNew leads back to the list, which is then
    // cancelled.
    EXPECT_EQ(f.at, 2u);
    EXPECT_EQ(f.Items(), "Open=OPEN|Close all windows=END|Save=SAVE");
    EXPECT_EQ(f.Tasks(), "BELOW");
    EXPECT_EQ(UiMessagesJoined(), "");
}

}  // namespace
