#include <cstring>
#include <string>
#include <vector>

#include "core/tasks.h"
#include "shell/dispatch.h"
#include "shell/generalcmdcodes.h"
#include "tobel/core/stack_te.h"
#include "tobel/shell/wndproc_te.h"
#include "tobel_fixture.h"

namespace {

// END as the tasks answer it: a task named "refuse" stays (its save question was cancelled),
// every other task ends.
int g_endCalls = 0;
void ScriptedEnd(SessionContext* s, const char* verb, const char* params, uint32_t code) {
    if (code != PCMD_GEN_END) return;
    g_endCalls++;
    TaskNode* top = TaskTop(s);
    if (!top || top->kind == TASK_DIALOG || strcmp(top->name, "refuse") == 0) return;
    TaskPop(s);
}

class Closing : public TobelTest {
protected:
    void SetUp() override {
        TobelTest::SetUp();
        g_endCalls = 0;
        g_pcmdSwitches.general = ScriptedEnd;
        PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
    }
    void TearDown() override {
        while (TaskTop(s)) TaskFreeTop(s);
        PcmdSwitchesReset();
        TobelTest::TearDown();
    }
};

// Every task is asked, however many there are, and the panels go with them.
TEST_F(Closing, EveryTaskEndsPastSixtyFour) {
    for (int i = 0; i < 70; i++) TaskNew(s, "task", ("edit" + std::to_string(i)).c_str());
    EXPECT_EQ(TeCloseTasks(s), 0);
    EXPECT_EQ(g_endCalls, 70);
    EXPECT_EQ(TaskTop(s), nullptr);
    EXPECT_EQ(Te()->panelStack.head, nullptr);
    EXPECT_EQ(Te()->closing, 1);
}

// A modified edit that refuses, below more than 64 others, keeps the program and its panel.
TEST_F(Closing, AnEditThatRefusesKeepsTheProgramOpen) {
    TaskNew(s, "task", "kept");
    TaskNew(s, "task", "refuse");
    for (int i = 0; i < 66; i++) TaskNew(s, "task", ("clean" + std::to_string(i)).c_str());
    EXPECT_EQ(TeCloseTasks(s), -1);
    EXPECT_EQ(g_endCalls, 67);
    ASSERT_NE(TaskTop(s), nullptr);
    EXPECT_STREQ(TaskTop(s)->name, "refuse");
    EXPECT_EQ(Te()->closing, 0);
    EXPECT_EQ(s->noTaskActivation, 0u);
    EXPECT_STREQ(PanelTopKind(), "menu");
    EXPECT_EQ(Te()->panelStack.count, 1u);
}

}  // namespace
