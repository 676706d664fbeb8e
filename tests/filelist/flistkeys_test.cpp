// The File List's keys, clicks, wheel and scroll bars, as the window procedures hand them over.
#include "flist_fixture.h"

#include "edit/editrec.h"
#include "filelist/flistkeys.h"

namespace {

using FListKeys = FListFixture;

TEST_F(FListKeys, CursorKeysMoveTheCursorAndScrollAtTheEdges) {
    for (int i = 0; i < 40; ++i) Write("f" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    Ui().clientHeight = 20 * 17 + 3 * 23 + 7 + 17 + 70;
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    const int page = fl->rowsPerPage;
    FListCursorDown(t.s, FLIST_FROM_HEADER);
    EXPECT_EQ(1, fl->cursorRow);
    for (int i = 1; i < page; ++i) FListKeyDown(t.s, FLIST_FROM_PANE, VK_DOWN, 0, 0);
    EXPECT_EQ(page, fl->cursorRow);
    EXPECT_EQ(0, fl->topIndex);
    FListKeyDown(t.s, FLIST_FROM_PANE, VK_DOWN, 0, 0);  // on the last row: the list scrolls
    EXPECT_EQ(page, fl->cursorRow);
    EXPECT_EQ(1, fl->topIndex);
    EXPECT_EQ(" AtFile " + std::to_string(page + 1) + "  Files(40)  Bytes(40)  ID(1)  ", Ui().status);
    FListKeyDown(t.s, FLIST_FROM_PANE, VK_RIGHT, 0, 0);
    FListKeyDown(t.s, FLIST_FROM_PANE, VK_RIGHT, 0, 0);
    EXPECT_EQ(3, fl->cursorCol);
    Ui().messages.clear();
    FListKeyDown(t.s, FLIST_FROM_PANE, VK_RIGHT, 0, 0);  // beyond the prefix cells: a beep only
    EXPECT_EQ(3, fl->cursorCol);
    fl->cursorRow = 1;
    FListKeyDown(t.s, FLIST_FROM_PANE, VK_UP, 0, 0);  // row 1 with rows above: scrolls back
    EXPECT_EQ(0, fl->topIndex);
    EXPECT_EQ(1, fl->cursorRow);
    FListKeyDown(t.s, FLIST_FROM_PANE, VK_UP, 0, 0);  // at the top: to the command field
    EXPECT_EQ(0, fl->cursorRow);
    EXPECT_EQ("cmdfield", Ui().focus.back());
    // PgDn takes the command field's text as its amount and empties the field.
    Ui().cmdField = "5";
    FListKeyDown(t.s, FLIST_FROM_PANE, VK_NEXT, 0, 0);
    EXPECT_EQ(5, fl->topIndex);
    EXPECT_EQ("", Ui().cmdField);
    FListKeyDown(t.s, FLIST_FROM_PANE, VK_PRIOR, 0, 1);  // Ctrl+PgUp: TOP
    EXPECT_EQ(0, fl->topIndex);
    FListWheel(t.s, -2, 0);  // two notches back, one row each
    EXPECT_EQ(2, fl->topIndex);
    FListVScrollBar(t.s, SB_THUMBTRACK, 50);
    EXPECT_EQ(19, fl->topIndex);
    FListHScrollBar(t.s, SB_LINERIGHT, 0);
    EXPECT_EQ(1, fl->hOffset);
    FListKeyDown(t.s, FLIST_FROM_PANE, VK_INSERT, 0, 0);
    EXPECT_EQ("Not allowed to change INSERT mode in current context.", UiMessagesJoined());
}

TEST_F(FListKeys, ClicksSelectAndThePopUpMenuOpensTheSelection) {
    Write("a.txt", "alpha\n");
    Write("b.txt", "beta\n");
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    const int rowH = 15 + 2;
    FListPaneClick(t.s, 10 * 8, rowH + 2, 0, 0);  // row 2: b.txt
    EXPECT_EQ(2, fl->cursorRow);
    EXPECT_EQ(1, FListShownAt(fl, 1)->selected);
    EXPECT_EQ(0, FListShownAt(fl, 0)->selected);
    FListPaneClick(t.s, 1 * 8, rowH + 2, 0, 0);  // in the prefix area: the selection goes
    EXPECT_EQ(0, FListShownAt(fl, 1)->selected);
    FListPaneClick(t.s, 10 * 8, 2, 0, 0);
    Ui().messages.clear();
    VarPut(t.s, "ZFLIST.OPTION.CONFIRMDELETE", "Confirm individual files");
    FListPopupCommand(t.s, 6);  // Delete, declined at its question
    EXPECT_NE(std::string::npos, UiMessagesJoined().find("OK to delete file?"));
    EXPECT_STREQ("", fl->popupWord);
    EXPECT_EQ("alpha\n", FileRead(root + "\\a.txt"));
    FListPaneClick(t.s, 10 * 8, 2, 0, 0);
    FListPopupCommand(t.s, 3);  // View
    ASSERT_NE(nullptr, TaskTop(t.s)->edit);
    EXPECT_EQ('V', TaskTop(t.s)->edit->mode);
    EXPECT_EQ(DIRACT_VIEW, FListShownAt(fl, 0)->action);
}

}  // namespace
