/*
 * Checks the rows drawn around a panel's edit area: command row, menu bar, message row and
 * function-key lines. The tests put settings into session variables, make a panel of a chosen
 * size, run the whole redraw or one row builder, and read the resulting objects back by name, row,
 * column and width. Settings go in before the build call, and rows and columns count from 1. The
 * last test changes the panel stack instead and watches the command row follow.
 */
#include <cstring>
#include <utility>
#include <vector>

#include "tobel/core/chrome_te.h"
#include "tobel/core/stack_te.h"
#include "tobel_fixture.h"

namespace {

class ChromeRows : public TobelTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the variables below are put on its session.
        TobelTest::SetUp();
        VarPut(s, "ZPCMDLBLCURRENT", "COMMAND ===>");
        VarPut(s, "ZHISTORYBTN", "TRUE");
        VarPut(s, "ZCLOSEBTN", "TRUE");
        VarPut(s, "Z3270ENTERBTN", "FALSE");
        VarPut(s, "ZMSGROW", "2 Bottom of window");
        VarPut(s, "ZPFSHOW.GLOBAL", "FALSE");
    }
    // "name:row:col:width" of every object, in row order.
    std::string Layout(TextPanel* p) {
        std::string out;
        for (int r = 1; r <= p->rowCount; r++)
            for (DListNode* n = p->rows[r].head; n; n = n->next) {
                // The cast holds only while the list node is the first thing in a PanelObj.
                PanelObj* o = reinterpret_cast<PanelObj*>(n);
                out += std::string(o->name) + ":" + std::to_string(o->row) + ":" + std::to_string(o->col) + ":" +
                       std::to_string(o->displayWidth) + " ";
            }
        return out;
    }
};

TEST_F(ChromeRows, CommandRowLaysOutLabelFieldAndButtons) {
    TextPanel* p = Panel(30, 120);
    DLMChromeRedraw(p);
    // With 120 columns the label fills 2-13, the field 15-110, the history button 112-115 and the
    // close button 117-119, one free cell between neighbours. The field takes what the buttons
    // leave.
    EXPECT_EQ(Layout(p),
              "PCMDLABEL:1:2:12 PCMDINFIELD:1:15:96 PCMDHISTBTN:1:112:4 CLOSEBTN:1:117:3 MSGROW:30:2:118 ");
    EXPECT_STREQ(DLMObjFind(p, "PCMDHISTBTN")->extra, "RPCMD");
    EXPECT_STREQ(DLMObjFind(p, "CLOSEBTN")->extra, "END");
    // The field holds far more text than the 96 cells it shows.
    EXPECT_EQ(DLMObjFind(p, "PCMDINFIELD")->contentWidth, 399);
    // substr counts from 0, so 110 is column 111, the gap before the history button.
    EXPECT_EQ(Row(p, 1).substr(110), "  <-   X ");
    // Every button: the scroll button is asked for by the caller.
    VarPut(s, "Z3270ENTERBTN", "TRUE");
    // Only row 1 is emptied before it is built again, so MSGROW is still in the layout expected
    // below. The two added buttons take 11 and 13 cells plus a gap each, 26 in all, and the field
    // shrinks from 96 to 70.
    DLMRowClear(p, 1);
    PcmdRowBuild(p, true);
    EXPECT_EQ(Layout(p),
              "PCMDLABEL:1:2:12 PCMDINFIELD:1:15:70 PCMDHISTBTN:1:86:4 3270ENTERBTN:1:91:11 SCROLLBTN:1:103:13 "
              "CLOSEBTN:1:117:3 MSGROW:30:2:118 ");
}

TEST_F(ChromeRows, EditBandFollowsMenuBarMessageRowAndKeyLines) {
    struct Case {
        bool menuBar;
        const char* msgRow;
        bool base, shift;
        int first, last, count, pfLines;
        const char* msgRowAt;  // "row" of MSGROW, "" for none
    } cases[] = {
        {true, "1 Below Primary Command", false, false, 4, 40, 37, 0, "3"},
        {false, "2 Bottom of window", true, true, 2, 37, 36, 2, "38"},
        {false, "2 Bottom of window", false, false, 2, 39, 38, 0, "40"},
        {true, "2 Bottom of window", true, false, 3, 38, 36, 1, "39"},
        {false, "x", false, false, 2, 39, 38, 0, ""},
    };
    for (const Case& c : cases) {
        TeReset(s);
        Te()->menuBarStyle = c.menuBar;
        VarPut(s, "ZMSGROW", c.msgRow);
        VarPut(s, "ZPFSHOW.GLOBAL", "TRUE");
        VarPut(s, "ZPFSHOW.STYLE", "Numbers");
        VarPut(s, "ZPFSHOW.BASE", c.base ? "TRUE" : "FALSE");
        VarPut(s, "ZPFSHOW.SHIFT", c.shift ? "TRUE" : "FALSE");
        TextPanel* p = Panel(40, 120);
        DLMChromeRedraw(p);
        EXPECT_EQ(p->firstEditRow, c.first) << c.msgRow;
        EXPECT_EQ(p->lastEditRow, c.last) << c.msgRow;
        EXPECT_EQ(p->editRowCount, c.count) << c.msgRow;
        EXPECT_EQ(p->pfLineCount, c.pfLines);
        EXPECT_EQ(p->chromeLayout, c.menuBar ? 2 : 1);
        EXPECT_EQ(DLMObjFind(p, "PCMDINFIELD")->row, c.menuBar ? 2 : 1);
        PanelObj* m = DLMObjFind(p, "MSGROW");
        // A missing message row becomes an empty text, so one comparison covers both outcomes.
        EXPECT_EQ(m ? std::to_string(m->row) : std::string(), c.msgRowAt);
        if (c.base) {
            // The base keys move up a row when the shifted keys take the bottom one.
            EXPECT_EQ(DLMObjFind(p, "F1")->row, c.shift ? 39 : 40);
        }
        if (c.shift) {
            EXPECT_EQ(DLMObjFind(p, "F13")->row, 40);
        }
    }
}

// Menu-bar items linked in order, with their ids and legends (the links survive the vector's move).
static std::vector<MenuBarItem> BarItems(std::vector<std::pair<uint32_t, const char*>> given) {
    // Given its full size before linking: growing the vector afterwards would move the items and
    // leave the next pointers dangling.
    std::vector<MenuBarItem> items(given.size());
    for (size_t i = 0; i < given.size(); i++) {
        items[i].id = given[i].first;
        StrCopyField(items[i].legend, given[i].second);
    }
    // Written as i + 1 < size because size() - 1 would wrap around for an empty list.
    for (size_t i = 0; i + 1 < items.size(); i++) items[i].next = &items[i + 1];
    return items;
}

TEST_F(ChromeRows, MenuBarButtonsAreCentredOnTheLongestLegend) {
    TextPanel* p = Panel(30, 120);
    std::vector<MenuBarItem> items = BarItems({{1, "File"}, {2, "Edit"}, {6, "Options"}});
    MenuBarRowBuild(p, &items[0]);
    // Each legend gets half the difference to the longest, rounded down, plus one blank on both
    // sides. File against Options: (7 - 4) / 2 = 1, so 2 + 4 + 2 = 8 cells from column 2, a gap at
    // 10, and Edit starts at 11.
    EXPECT_EQ(items[0].col, 2u);
    EXPECT_EQ(items[1].col, 11u);
    EXPECT_EQ(items[2].col, 20u);
    EXPECT_EQ(Row(p, 1), "   File     Edit    Options ");
    PanelObj* o = DLMObjAt(p, 1, 2);
    EXPECT_STREQ(o->extra, "MENUBARBTN1");
    EXPECT_EQ(o->displayWidth, 8);
    // A legend longer than a label holds is cut to 13 characters, the others centred on that.
    DLMRowClear(p, 1);
    std::vector<MenuBarItem> longer = BarItems({{1, "File"}, {9, "A-very-long-legend"}});
    MenuBarRowBuild(p, &longer[0]);
    EXPECT_EQ(Row(p, 1), std::string(6, ' ') + "File" + std::string(6, ' ') + " A-very-long-l ");
    // Against 13 characters File gets 4 + 1 blanks a side, 14 cells in columns 2 to 15, so the
    // next button starts at 17.
    EXPECT_EQ(longer[1].col, 17u);
}

TEST_F(ChromeRows, FunctionKeyLabelsByStyle) {
    VarPut(s, "ZPFSHOW.GLOBAL", "TRUE");
    VarPut(s, "ZPFSHOW.BASE", "TRUE");
    VarPut(s, "ZPF01.MAP", "HELP");
    VarPut(s, "ZPF01.LABEL", "Retrieve");
    VarPut(s, "ZPF02.MAP", "SPLITH");
    struct Case {
        const char* style;
        int cols;
        const char* f1;     // the first key's label
        const char* f2;
    } cases[] = {
        {"Numbers", 120, "  F1   ", "  F2   "},
        {"numbers", 60, "F1 ", "F2 "},
        {"Labels", 97, "Retrie>", "   ?   "},
        {"MapValues", 120, " HELP ", " SPLITH "},
        {"", 120, "   ?    ", "   ?    "},
    };
    for (const Case& c : cases) {
        TeReset(s);
        VarPut(s, "ZPFSHOW.STYLE", c.style);
        TextPanel* p = Panel(30, c.cols);
        PfShowLinesBuild(p);
        ASSERT_EQ(p->pfLineCount, 1);
        PanelObj* f1 = DLMObjFind(p, "F1");
        PanelObj* f2 = DLMObjFind(p, "F2");
        ASSERT_NE(f1, nullptr) << c.style;
        EXPECT_STREQ(f1->text, c.f1) << c.style;
        EXPECT_STREQ(f2->text, c.f2) << c.style;
        EXPECT_EQ(f1->col, 2);
        // For MapValues, HELP with its blanks is 6 cells, so F2 starts at 2 + 6 + 1 = 9.
        EXPECT_EQ(f2->col, 2 + f1->displayWidth + 1);  // one gutter between keys
        EXPECT_STREQ(f1->extra, "HELP");
        EXPECT_EQ(f1->row, 30);
    }
}

TEST_F(ChromeRows, MapValuesRunningPastTheLastColumnShowArrows) {
    VarPut(s, "ZPFSHOW.GLOBAL", "TRUE");
    VarPut(s, "ZPFSHOW.BASE", "TRUE");
    VarPut(s, "ZPFSHOW.STYLE", "MapValues");
    // Key numbers in the variable names have two digits, hence the added zero below 10.
    for (int n = 1; n <= 12; n++) VarPut(s, ("ZPF" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".MAP").c_str(), "ABCDEF");
    TextPanel* p = Panel(30, 70);
    PfShowLinesBuild(p);
    // Keys of 8 cells and a gutter: the eighth would end past column 70 and is cut to arrows.
    EXPECT_STREQ(DLMObjFind(p, "F7")->text, " ABCDEF ");
    PanelObj* f8 = DLMObjFind(p, "F8");
    ASSERT_NE(f8, nullptr);
    // F8 starts at 2 + 7 * 9 = 65 and would run to 72; it is cut to 5 cells, 65 to 69.
    EXPECT_EQ(f8->col + f8->displayWidth, 70);
    EXPECT_EQ(std::string(f8->text).find_first_not_of(" >"), std::string::npos) << f8->text;
    EXPECT_EQ(DLMObjFind(p, "PCMDINFIELD"), nullptr);  // the key line alone was built
}

TEST_F(ChromeRows, NoKeyLinesUnlessShownAtAll) {
    // The global switch wins over the base line's own, which is on here.
    VarPut(s, "ZPFSHOW.GLOBAL", "FALSE");
    VarPut(s, "ZPFSHOW.BASE", "TRUE");
    TextPanel* p = Panel(30, 120);
    PfShowLinesBuild(p);
    EXPECT_EQ(p->pfLineCount, 0);
    EXPECT_EQ(DLMObjFind(p, "F1"), nullptr);
}

}  // namespace

namespace {

// The command row carries the scroll button while a File List or an edit is on top; the typed
// command stays when the row is rebuilt.
TEST_F(ChromeRows, ScrollButtonFollowsTheTopPanel) {
    VarPut(s, "ZSCROLLBTN", "TRUE");
    TextPanel* p = Panel(30, 120);
    DLMChromeRedraw(p);
    // Typed before the panels change, so each step below can check that the text outlived the
    // rebuild.
    DLMObjSetText(DLMObjFind(p, "PCMDINFIELD"), "typed");
    struct Step {
        const char* kind;  // pushed, or "" for going back
        // Going back uncovers the panel beneath: after the dialog, and again after the file list,
        // that is the task, so the button is expected.
        bool button;
    } steps[] = {{"menu", false}, {"task", true}, {"dialog", false}, {"", true}, {"filelist", true}, {"", true}};
    for (const Step& st : steps) {
        if (*st.kind) PanelStackPush(s, st.kind, "X");
        else PanelBack(s);
        EXPECT_EQ(DLMObjFind(p, "SCROLLBTN") != nullptr, st.button) << st.kind << " on " << PanelTopKind();
        char text[PANEL_MAX_COLS + 1];
        PcmdFieldTextGet(p, text);
        EXPECT_STREQ(text, "typed");
    }
    // With the setting off, going back from the menu lands on a task, a kind that showed the
    // button above, and it must still be absent.
    VarPut(s, "ZSCROLLBTN", "FALSE");
    PanelStackPush(s, "task", "Y");
    PanelStackPush(s, "menu", "Z");
    PanelBack(s);
    EXPECT_EQ(DLMObjFind(p, "SCROLLBTN"), nullptr);
}

}  // namespace
