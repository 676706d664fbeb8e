// The screen print of a menu or dialog panel: the rows as text, the work file, and what is printed.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "filelist/printdevice.h"
#include "tobel/shell/screenprint_te.h"
#include "tobel/core/stack_te.h"
#include "tobel_fixture.h"

namespace {

struct ScreenPrint : TobelTest {
    TextPanel* p = nullptr;
    void SetUp() override {
        TobelTest::SetUp();
        p = Panel(24, 80);
        // Printed under a style of defaults, on the recording device.
        FileWrite(t.Path("VynPrntStyle.T.txt"), "");
        VarPut(s, "ZPATH.PRINTSTYLES", t.dir.c_str());
        VarPut(s, "ZPRNSTYLE", "T");
        VarPut(s, "ZFONT.PRINT", "Courier New,12,Bold,OEM");
        PrintRecorderInstall(nullptr);
    }
    void TearDown() override {
        PanelStackClear();
        TobelTest::TearDown();
    }
    void Add(const char* name, const char* text, uint32_t type, int row, int col, int width) {
        ASSERT_EQ(DLMAddObj(p, name, text, nullptr, type, row, col, width, static_cast<int>(strlen(text)), 0, 3), 0)
            << UiMessagesJoined();
    }
    std::string RowText(int r) {
        char line[PANEL_MAX_COLS + 2];
        PanelRowTextGet(p, line, r);
        return line;
    }
};

// Each object at its column as the panel shows it, a later one over an earlier one; bracketed
// buttons, choices and check boxes; an empty input field as underscores; nothing past the panel's
// last column, also of a check box at the right edge.
TEST_F(ScreenPrint, RowsAsThePanelShowsThem) {
    Add("L", "Name:", POBJ_STATIC, 3, 2, 5);
    Add("NAME", "        ", POBJ_INPUT, 3, 20, 8);
    Add("BTN", " Cancel ", POBJ_BUTTON, 4, 2, 8);
    Add("B1", "X", POBJ_BUTTON, 4, 14, 1);
    Add("CHO", "Edit  ", POBJ_CHOICE, 4, 20, 6);
    Add("CHK", "ON ", POBJ_INPUT_CHECKBOX, 5, 2, 3);
    Add("VAL", "abcdefgh", POBJ_INPUT, 5, 10, 4);
    Add("EDGE", "OFF", POBJ_INPUT_CHECKBOX, 6, 78, 3);
    Add("OVER1", "aaaaaa", POBJ_STATIC, 7, 2, 6);
    Add("OVER2", "bb", POBJ_STATIC, 7, 4, 2);
    EXPECT_EQ(RowText(3), " Name:" + std::string(13, ' ') + "________");
    EXPECT_EQ(RowText(4), " [Cancel]    []    [Edit]");
    EXPECT_EQ(RowText(5), " [ON ]   abcd");
    EXPECT_EQ(RowText(6), std::string(77, ' ') + "[OF");
    EXPECT_EQ(RowText(7), " aabbaa");
    EXPECT_EQ(RowText(8), "");
    // An input scrolled shows from its text offset; a password never shows.
    PanelObj* v = DLMObjFind(p, "VAL");
    v->textOffset = 3;
    EXPECT_EQ(RowText(5), " [ON ]   defg");
    v->masked = 1;
    EXPECT_EQ(RowText(5), " [ON ]   ****");
}

// The work file holds the title and the rows below the primary-command row (and the menu bar);
// it is printed under the panel's name.
TEST_F(ScreenPrint, WorkFileAndPrint) {
    Add("L", "First", POBJ_STATIC, 2, 2, 5);
    Add("M", "Second", POBJ_STATIC, 3, 2, 6);
    Add("F", "    ", POBJ_INPUT, 4, 3, 4);
    struct Case {
        const char* temp;
        const char* style;
        const char* firstRow;
    } cases[] = {
        {"", "Legacy", " First"},
        {"\\", "MenuBar", " Second"},
        {"", "", " Second"},
    };
    for (const Case& c : cases) {
        VarPut(s, "ZPATH.TEMP", (t.dir + c.temp).c_str());
        VarPut(s, "ZMENUSTYLE", c.style);
        PanelStackClear();
        PanelStackPush(s, "menu", "prime");
        StrCopyField(s->titleText, "   Tobel Edition  Menu");  // (a print sets the title again)
        PrintRecorderInstall(nullptr);
        PanelScreenPrint(p);
        std::string text = FileRead(t.Path("VynPrintScreen.txt"));
        EXPECT_EQ(text.find("Title = Tobel Edition  Menu\r\n" + std::string(c.firstRow) + "\r\n"), 0u) << c.style << text;
        EXPECT_NE(text.find("\r\n  ____\r\n"), std::string::npos);
        const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        EXPECT_EQ(lines, 1 + 24 - (strcmp(c.style, "Legacy") ? 2 : 1)) << c.style;
        ASSERT_FALSE(PrintRecorderGet().pages.empty()) << UiMessagesJoined();
        std::string page;
        for (const std::string& row : PrintPageText(PrintRecorderGet().pages[0])) page += row + "\n";
        EXPECT_NE(page.find("Title = Tobel Edition  Menu"), std::string::npos) << page;
        EXPECT_NE(page.find(c.firstRow), std::string::npos) << page;
    }
    // Print titles by the panel on top.
    auto printTitle = [&] {
        auto saved = g_calls.filePrintByName;
        g_calls.filePrintByName = [](SessionContext*, const char* path, const char* name) {
            Ui().messages.push_back(std::string(name) + " | " + path);
            return 0;
        };
        PanelScreenPrint(p);
        g_calls.filePrintByName = saved;
        return LastMessage();
    };
    const std::string file = t.dir + "\\VynPrintScreen.txt";
    EXPECT_EQ(printTitle(), "Menu 'PRIME' | " + file);
    PanelStackPush(s, "dialog", "find");
    EXPECT_EQ(printTitle(), "Dialog 'FIND' | " + file);
    PanelStackPush(s, "dummy", "dummy");
    EXPECT_EQ(printTitle(), "CurrentDisplayFrame | " + file);
    // A work file that cannot be made (a folder stands in its place): reported, nothing printed.
    VarPut(s, "ZPATH.TEMP", (t.dir + "\\no").c_str());
    CreateDirectoryA((t.dir + "\\no").c_str(), nullptr);
    CreateDirectoryA((t.dir + "\\no\\VynPrintScreen.txt").c_str(), nullptr);
    PrintRecorderInstall(nullptr);
    PanelScreenPrint(p);
    EXPECT_NE(LastMessage().find("ID:  DLM145\n\nUnable to open '" + t.dir + "\\no\\VynPrintScreen.txt' temporary "
                                 "work file for screen print."),
              std::string::npos)
        << LastMessage();
    EXPECT_TRUE(PrintRecorderGet().pages.empty());
}

}  // namespace
