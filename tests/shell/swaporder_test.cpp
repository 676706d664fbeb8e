// The next edit by the order of opening: forward and back from each edit, round past either end,
// whatever order the task list holds them in, and the edit alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/memory.h"
#include "core/session.h"
#include "core/tasks.h"
#include "edit/editrec.h"
#include "shell/swaporder.h"
#include "support/ui_script.h"

namespace {

struct Edits {
    TestSession t;
    std::vector<EditRecord*> edits;
    ~Edits() {
        while (TaskTop(t.s)) TaskFreeTop(t.s);
        for (EditRecord* e : edits) MemFree(e);
    }
    // An edit task opened as the number-th; it becomes the top task.
    EditRecord* Edit(int number) {
        EditRecord* e = MemNew<EditRecord>();
        e->taskNumber = number;
        edits.push_back(e);
        TaskNew(t.s, "task", std::to_string(number).c_str())->edit = e;
        return e;
    }
};

TEST(EditNextOpened, RoundTheEditsInTheOrderTheyWereOpened) {
    Edits x;
    // The task list holds them in another order than they were opened, a File List among them.
    EditRecord* third = x.Edit(30);
    EditRecord* first = x.Edit(10);
    TaskNew(x.t.s, "flist", "list");
    EditRecord* second = x.Edit(20);
    const struct {
        EditRecord* here;
        int forward;
        EditRecord* next;
    } cases[] = {
        {first, 1, second}, {second, 1, third}, {third, 1, first},
        {first, 0, third},  {second, 0, first}, {third, 0, second},
    };
    for (const auto& c : cases) {
        int edits = 0;
        EXPECT_EQ(EditNextOpened(x.t.s, c.here, c.forward, &edits), c.next) << c.here->taskNumber << " " << c.forward;
        EXPECT_EQ(edits, 3);
    }
}

TEST(EditNextOpened, AnEditAloneIsItsOwnNext) {
    Edits x;
    EditRecord* only = x.Edit(5);
    int edits = 0;
    EXPECT_EQ(EditNextOpened(x.t.s, only, 1, &edits), only);
    EXPECT_EQ(edits, 1);
}

}  // namespace
