// Menu-bar items chosen: found by their ID through sub-menus (a cycle ends the search), listed as
// pop-up lines whose variables lead back to them, and run through a screen's form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/menubar.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/vars.h"
#include "shell/menubaritem.h"
#include "shell/textmenu.h"
#include "support/ui_script.h"

namespace {

// The menus of the MenuBar group read from the text; freed at the end.
class MenuBarItems : public ::testing::Test {
protected:
    TestSession t;
    SessionContext* s = t.s;
    MenuBarSet set{};
    void Bar(const std::string& text) {
        FileWrite(t.Path("vynoptions.menubar.txt"), text);
        MenuBarSetRead(s, &set, MsgShowF);
    }
    void TearDown() override { MenuBarSetFree(&set); }
};

// An item is found by its ID in every menu and in the menus its items open; a chain of sub-menus
// that leads back to itself is searched once and the search ends.
TEST_F(MenuBarItems, FindByIdThroughSubMenusAndCycles) {
    Bar("MENU NAME=Bar MENUITEM LEGEND=File SUBMENU=A\n"
        "MENU NAME=A MENUITEM LEGEND=ToB SUBMENU=B MENUITEM LEGEND=Gone SUBMENU=Nowhere\n"
        "MENU NAME=B MENUITEM LEGEND=BackToA SUBMENU=A MENUITEM LEGEND=Self SUBMENU=B MENUITEM LEGEND=Deep PCMD=DEEP\n");
    MenuBarItem* deep = MenuBarItemFind(s, set, "6", MsgShowF);  // from the bar through A and B
    ASSERT_NE(deep, nullptr);
    EXPECT_STREQ(deep->legend, "Deep");
    Ui().messages.clear();
    EXPECT_EQ(MenuBarItemFind(s, set, "99", MsgShowF), nullptr);  // through A, B and back: ends
    EXPECT_EQ(UiMessagesJoined(), "Internal error, MENUITEM ID=99, not found.");
    Ui().messages.clear();
    EXPECT_EQ(MenuBarItemFind(s, set, "x", MsgShowF), nullptr);
    EXPECT_EQ(UiMessagesJoined(), "Internal error, MENUITEM ID=x, not found.");
}

// Pop-up lines: mnemonic, padding by mnemonic, legend and " >" for a sub-menu; each line's ZMB
// variable leads back to its item.
TEST_F(MenuBarItems, PopupLinesLeadBackToTheirItems) {
    std::string text = "MENU NAME=Bar\nMENU NAME=P\n";
    for (int i = 1; i <= 26; i++)
        text += "MENUITEM LEGEND=\"Item " + std::to_string(i) + "\" " + (i == 2 ? "SUBMENU=Q" : "PCMD=X") + "\n";
    Bar(text);
    MenuBarMenu* pull = set.menus->next;
    char lines[MENU_ITEMS_MAX][48];
    ASSERT_EQ(MenuBarPopupLines(s, pull, lines, MENU_ITEMS_MAX), 26);
    EXPECT_STREQ(lines[0], "1   Item 1");
    EXPECT_STREQ(lines[1], "2   Item 2 >");
    EXPECT_STREQ(lines[18], "J    Item 19");
    EXPECT_STREQ(lines[21], "M  Item 22");
    EXPECT_STREQ(VarGet(s, "ZMB.2ITEM2"), "2");
    EXPECT_STREQ(VarGet(s, "ZMB.MITEM22"), "22");
    // Lines past max are counted but not made.
    char few[2][48];
    EXPECT_EQ(MenuBarPopupLines(s, pull, few, 2), 26);
    EXPECT_STREQ(few[1], "2   Item 2 >");
}

// What the screen's form was asked: the sub-menus shown and where.
MenuBarSet* g_set = nullptr;
int g_editShown = 0;
std::vector<std::string> g_subMenus;
MenuBarSet* SetOf() { return g_set; }
int EditShown(SessionContext*) { return g_editShown; }
void SubMenuShow(SessionContext*, MenuBarMenu* menu, int row, int col) {
    g_subMenus.push_back(std::string(menu->name) + "@" + std::to_string(row) + "," + std::to_string(col));
}

// A chosen item runs its command or shows its sub-menu through the form; every other item is
// refused, naming it.
TEST_F(MenuBarItems, ItemsRunTheirCommandOrShowTheirSubMenu) {
    Bar("MENU NAME=Bar MENUITEM LEGEND=Save PCMD=\"VARSET ZPICKED saved\" MENUITEM LEGEND=Edit SUBMENU=E "
        "MENUITEM LEGEND=Tools SUBMENU=T MENUITEM LEGEND=Empty MENUITEM LEGEND=Other SUBMENU=None MENUEND\n"
        "MENU NAME=E MENUITEM LEGEND=Find PCMD=FIND\nMENU NAME=T MENUITEM LEGEND=Sort PCMD=SORT\n");
    g_set = &set;
    const MenuBarItemForm form = {SetOf, MsgShowF, EditShown, SubMenuShow};
    struct Case {
        const char* id;
        int editShown;
        const char* message;
        const char* subMenu;
    } cases[] = {
        {"2", 0, "'Edit'  menu only available in Edit.", ""},
        {"2", 1, "", "E@3,9"},
        {"3", 0, "", "T@3,9"},
        {"4", 1, "Menu item has no primary command or sub-menu:  Empty", ""},
        {"5", 1, "MenuBar menu not found:  None", ""},
        {"99", 1, "Internal error, MENUITEM ID=99, not found. | Menu item not found:  Empty", ""},
    };
    for (const Case& c : cases) {
        Ui().messages.clear();
        g_subMenus.clear();
        g_editShown = c.editShown;
        MenuBarItemRun(s, form, " Empty ", c.id, 3, 9);
        EXPECT_EQ(UiMessagesJoined(), c.message) << c.id;
        EXPECT_EQ(g_subMenus.empty() ? "" : g_subMenus[0], c.subMenu) << c.id;
    }
}

}  // namespace
