// SWAPFLIST brings an older File List back on top: its panel entry, its record as the edition's
// current File List and its task as the task on top.
#include "filelist/flist.h"
#include "flist_fixture.h"
#include "tobel/core/sessionsvc_te.h"

namespace {

using SwapFlist = FListTeTest;

TEST_F(SwapFlist, AnOlderFileListComesBackOnTop) {
    ChromePanel();
    Dir("one");
    Dir("two");
    Write("one\\a.txt");
    Write("two\\b.txt");
    FListTe* one = Open("one");
    FListTe* two = Open("two");
    ASSERT_TRUE(one && two && one != two) << UiMessagesJoined();
    ASSERT_EQ(FListTeCurrent(), two);
    PanelStackPush(s, "dialog", "tasklist");
    TaskSwapFlist(s, FListPathTe(one));
    ASSERT_STREQ(PanelTopKind(), "filelist");
    EXPECT_EQ(PanelStackTop()->flist, one->fl);
    EXPECT_EQ(FListTeCurrent(), one);
    EXPECT_EQ(FListCurrent(s), one->fl);
    // And back to the other one, quoted as a task list row may give it.
    TaskSwapFlist(s, ("\"" + std::string(FListPathTe(two)) + "\"").c_str());
    EXPECT_EQ(PanelStackTop()->flist, two->fl);
    EXPECT_EQ(FListTeCurrent(), two);
    EXPECT_EQ(FListCurrent(s), two->fl);
    EXPECT_EQ(Te()->panelStack.count, 2u);
}

}  // namespace
