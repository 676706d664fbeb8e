// The task bar: tabs in task-list order, at most 16, texts shortened to fit the window, hidden
// without edits or File Lists, and a click on a tab bringing its task to the top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/memory.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "shell/taskbar.h"
#include "support/ui_script.h"

namespace {

struct TabSession {
    TestSession t;
    std::vector<EditRecord*> edits;
    ~TabSession() {
        while (TaskTop(t.s)) TaskFreeTop(t.s);
        for (EditRecord* e : edits) MemFree(e);
    }
    // An edit task for the file name; it becomes the top task.
    TaskNode* Edit(const std::string& name) {
        EditRecord* e = MemNew<EditRecord>();
        StrCopyField(e->fileName, name.c_str());
        e->taskNumber = static_cast<int32_t>(edits.size()) + 1;
        edits.push_back(e);
        TaskNode* task = TaskNew(t.s, "task", name.c_str());
        task->edit = e;
        return task;
    }
    std::vector<std::string> Tabs() {
        std::vector<std::string> out;
        for (SListNode* n = t.s->taskTabList.head; n; n = n->next) {
            TaskTabSlot* tab = reinterpret_cast<TaskTabSlot*>(n);
            if (tab->kind != TASKTAB_NONE) out.push_back(tab->text);
        }
        return out;
    }
};

TEST(TaskBar, CaptionsShortenedToTheRoomLeft) {
    struct Case {
        int room;
        std::vector<std::string> tabs;
        int clipped;
    } cases[] = {
        // Needs: 12 + 2, 10 + 2, 6 + 2 = 34.
        {34, {"toplevel.txt", "second.txt", "abc.cc"}, 0},
        {33, {"toplevel.txt", "second...", "abc.cc"}, 1},
        // The first tab and the 6-character one keep their texts; the other stops at 6.
        {10, {"toplevel.txt", "sec...", "abc.cc"}, 1},
    };
    for (const Case& c : cases) {
        TabSession ts;
        ts.Edit("abc.cc");
        ts.Edit("second.txt");
        ts.Edit("toplevel.txt");
        TaskNew(ts.t.s, "dialog", "PopupMsg");  // dialogs get no tab
        int clipped = -1;
        EXPECT_EQ(TaskTabsBuild(ts.t.s, c.room, &clipped), 3) << c.room;
        EXPECT_EQ(ts.Tabs(), c.tabs) << c.room;
        EXPECT_EQ(clipped, c.clipped) << c.room;
    }
    TabSession ts;
    for (int i = 1; i <= 17; i++) ts.Edit("f" + std::to_string(i));
    int clipped = 0;
    EXPECT_EQ(TaskTabsBuild(ts.t.s, 1000, &clipped), 16);
    EXPECT_EQ(ts.Tabs().front(), "f17");
    EXPECT_EQ(ts.Tabs().back(), "f2");  // the oldest task has no tab
}

TEST(TaskBar, ShownWhileAnEditIsOpenAndClipMessageOnce) {
    TabSession ts;
    ts.t.s->charWidth = 8;
    Ui().clientWidth = 8 * 20 + 2;  // room for 19 characters
    TaskNew(ts.t.s, "dialog", "Only");
    TaskBarUpdate(ts.t.s);
    EXPECT_EQ(Ui().bars.back(), "taskbar off");
    ts.Edit("a-rather-long-name.txt");
    ts.Edit("top.txt");
    TaskBarUpdate(ts.t.s);
    EXPECT_EQ(Ui().bars.back(), "taskbar on");
    EXPECT_EQ(ts.Tabs(), (std::vector<std::string>{"top.txt", "a-rat..."}));
    EXPECT_EQ(std::string(VarGet(ts.t.s, "PopupMsg.MsgID")), "TASKBAR10");
    VarPut(ts.t.s, "PopupMsg.MsgID", "");
    TaskBarUpdate(ts.t.s);
    EXPECT_EQ(std::string(VarGet(ts.t.s, "PopupMsg.MsgID")), "");  // not repeated
    ts.t.s->taskBarRefresh = 0;  // RETURN ending every task
    TaskBarUpdate(ts.t.s);
    EXPECT_EQ(Ui().bars.back(), "taskbar off");
}

// An edition without a task bar clips no names, and says nothing of them.
TEST(TaskBar, NoClipMessageWithoutATaskBar) {
    TabSession ts;
    ts.t.s->charWidth = 8;
    Ui().clientWidth = 8 * 20 + 2;
    g_ui.layoutParts &= ~UI_PART_TASKS;
    ts.Edit("a-rather-long-name.txt");
    ts.Edit("top.txt");
    TaskBarUpdate(ts.t.s);
    EXPECT_EQ(std::string(VarGet(ts.t.s, "PopupMsg.MsgID")), "");
    EXPECT_TRUE(Ui().messages.empty()) << Ui().messages.front();
}

TEST(TaskBar, ClickBringsTheTabsTaskToTheTop) {
    TabSession ts;
    TaskNode* first = ts.Edit("one.txt");
    TaskNode* second = ts.Edit("two.txt");
    ts.t.s->charWidth = 8;
    Ui().clientWidth = 800;
    int clipped = 0;
    TaskTabsBuild(ts.t.s, 100, &clipped);
    TaskTabSlot* tab1 = reinterpret_cast<TaskTabSlot*>(ts.t.s->taskTabList.head);
    TaskTabSlot* tab2 = reinterpret_cast<TaskTabSlot*>(ts.t.s->taskTabList.head->next);
    ASSERT_STREQ(tab2->text, "one.txt");
    TaskTabClick(ts.t.s, tab2);
    EXPECT_EQ(TaskTop(ts.t.s), first);
    EXPECT_EQ(ts.Tabs(), (std::vector<std::string>{"one.txt", "two.txt"}));  // rebuilt by the move
    TaskTabClick(ts.t.s, tab1);  // now the tab of the top task
    EXPECT_EQ(TaskTop(ts.t.s), first);
    EXPECT_EQ(std::string(VarGet(ts.t.s, "PopupMsg.MsgID")), "TASKBAR05");
    EXPECT_EQ(std::string(VarGet(ts.t.s, "PopupMsg.Msg2")), "one.txt");
    EXPECT_EQ(Ui().focus.back(), "cmdfield");
    (void)second;
}

}  // namespace
