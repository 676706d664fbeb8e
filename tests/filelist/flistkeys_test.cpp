// The File List's keys, clicks, wheel and scroll bars, as the window procedures hand them over.
#include "flist_fixture.h"

#include "edit/editrec.h"
#include "filelist/flistkeys.h"
#include "filelist/flistpopup.h"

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

// The pop-up's items as each edition shows them: the recycle directory's Restore only in its
// list, and an edition's File Lists without encryption and the clipboard's file verbs offer the
// rest with no separator left over.
TEST_F(FListKeys, ThePopUpOffersTheListsAndTheEditionsItems) {
    static const char* const kNoClipboard[] = {"Encrypt", "CutX", "CopyX", "PasteX", nullptr};
    const std::string common = "Edit|Browse|View|Copy...|Move...|Delete|Shred|Rename|Print|Info|Xclude|-";
    struct Case {
        const char* const* absent;
        int recycle;
        std::string items;
    } cases[] = {
        {nullptr, 0, common + "|Encrypt|Open|Touch|UserCmd|-|CutX|CopyX|PasteX"},
        {nullptr, 1, common + "|Encrypt|Open|Touch|UserCmd|-|CutX|CopyX|PasteX|-|Restore"},
        {kNoClipboard, 0, common + "|Open|Touch|UserCmd"},
        {kNoClipboard, 1, common + "|Open|Touch|UserCmd|-|Restore"},
    };
    auto joined = [](const FList* fl, const char* const* absent) {
        std::string items;
        for (const FListPopupItem* it : FListPopupOffered(fl, absent))
            items += (items.empty() ? "" : "|") + std::string(it->text ? it->text : "-");
        return items;
    };
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    for (const Case& c : cases) {
        fl->recycleView = c.recycle;
        EXPECT_EQ(c.items, joined(fl, c.absent)) << c.recycle;
        // Without a list the recycle directory's items are not offered.
        if (!c.recycle) EXPECT_EQ(c.items, joined(nullptr, c.absent));
    }
}

// Selected entries as their names, in display order.
std::vector<std::string> Selected(FList* fl) {
    std::vector<std::string> out;
    for (int i = 0;; ++i) {
        DirEntry* e = FListShownAt(fl, i);
        if (!e) break;
        if (e->selected) out.push_back(e->name);
    }
    return out;
}

const char kOneDir[] = "Not allowed to select more than one directory.";

// A drag over the rows selects the files it passes and, turning back, gives them up one by one; a
// directory is never added to a selection, by Ctrl, by Shift or by a drag.
TEST_F(FListKeys, DragSelectionAndTheOneDirectoryRefusal) {
    for (const char* n : {"a.txt", "b.txt", "c.txt", "d.txt"}) Write(n);
    Dir("sub");
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    const int rowH = 15 + 2, x = 10 * 8;
    auto y = [&](int row) { return (row - 1) * rowH + 2; };  // rows: 1 /sub, 2 a.txt .. 5 d.txt
    FListPaneClick(t.s, x, y(5), 0, 0);
    for (int row : {4, 3, 2}) FListPaneDrag(t.s, x, y(row));
    EXPECT_EQ((std::vector<std::string>{"a.txt", "b.txt", "c.txt", "d.txt"}), Selected(fl));
    EXPECT_EQ(2, fl->cursorRow);
    FListPaneDrag(t.s, x, y(3));
    EXPECT_EQ((std::vector<std::string>{"b.txt", "c.txt", "d.txt"}), Selected(fl));
    FListPaneDrag(t.s, x, y(4));
    EXPECT_EQ((std::vector<std::string>{"c.txt", "d.txt"}), Selected(fl));
    Ui().messages.clear();
    FListPaneDrag(t.s, x, y(1));  // onto the directory
    EXPECT_EQ((std::vector<std::string>{"c.txt", "d.txt"}), Selected(fl));
    EXPECT_EQ(std::vector<std::string>{kOneDir}, Ui().messages);
    fl->dragging = 0;
    FListPaneDrag(t.s, x, y(2));  // the button is up: nothing
    EXPECT_EQ((std::vector<std::string>{"c.txt", "d.txt"}), Selected(fl));

    // Shift extends to a range; Ctrl adds one file; a directory is refused either way.
    FListPaneClick(t.s, x, y(2), 0, 0);
    FListPaneClick(t.s, x, y(4), 1, 0);
    EXPECT_EQ((std::vector<std::string>{"a.txt", "b.txt", "c.txt"}), Selected(fl));
    FListPaneClick(t.s, x, y(5), 0, 1);
    EXPECT_EQ((std::vector<std::string>{"a.txt", "b.txt", "c.txt", "d.txt"}), Selected(fl));
    Ui().messages.clear();
    FListPaneClick(t.s, x, y(1), 0, 1);
    FListPaneClick(t.s, x, y(1), 1, 0);
    EXPECT_EQ((std::vector<std::string>{kOneDir, kOneDir}), Ui().messages);
    EXPECT_EQ(0, FListShownAt(fl, 0)->selected);
}

// In multi-column style the arrow keys move the selection across cells and columns (Shift
// extends it), and paging and the wheel point to F10 and F11.
TEST_F(FListKeys, MultiColumnMovesAndTheirRefusals) {
    for (int i = 0; i < 100; ++i) Write("f" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    VarPut(t.s, "ZFLIST.OPTION.STYLE", "MultiCol");
    FList* fl = Open();
    ASSERT_NE(nullptr, fl);
    ASSERT_EQ('M', fl->style[0]);
    const int page = fl->rowsPerPage;
    ASSERT_GT(page, 2);
    ASSERT_LT(2 * page + 2, 100) << "three columns of files";
    FListPaneClick(t.s, 8, 2, 0, 0);  // the first cell
    EXPECT_EQ(std::vector<std::string>{"f00"}, Selected(fl));
    FListKeyDown(t.s, FLIST_FROM_PANE, VK_RIGHT, 0, 0);  // one column right
    EXPECT_EQ(std::vector<std::string>{FListShownAt(fl, page)->name}, Selected(fl));
    FListKeyDown(t.s, FLIST_FROM_PANE, VK_DOWN, 0, 0);
    EXPECT_EQ(std::vector<std::string>{FListShownAt(fl, page + 1)->name}, Selected(fl));
    FListKeyDown(t.s, FLIST_FROM_PANE, VK_DOWN, 1, 0);  // Shift: the selection grows
    EXPECT_EQ((std::vector<std::string>{FListShownAt(fl, page + 1)->name, FListShownAt(fl, page + 2)->name}),
              Selected(fl));
    FListKeyDown(t.s, FLIST_FROM_PANE, VK_LEFT, 0, 0);  // back one column
    EXPECT_EQ(std::vector<std::string>{FListShownAt(fl, 2)->name}, Selected(fl));

    Ui().messages.clear();
    FListKeyDown(t.s, FLIST_FROM_PANE, VK_NEXT, 0, 0);
    FListKeyDown(t.s, FLIST_FROM_PANE, VK_PRIOR, 0, 0);
    FListWheel(t.s, -1, 0);
    FListWheel(t.s, 1, 1);
    const std::string keys = "Use  F10(Left) / F11(Right)  keys or horizontal scroll bar in multicol File List.";
    const std::string wheel = "Use  F10(Left) / F11(Right)  or horizontal scroll buttons in multicol File List.";
    EXPECT_EQ((std::vector<std::string>{keys, keys, wheel, wheel}), Ui().messages);
    EXPECT_EQ(0, fl->topIndex);
}

}  // namespace
