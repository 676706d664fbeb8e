// Menus: accelerator characters of long menus, MENU with names that are no menu or not available,
// a built-in menu opened by its name, items too long for their fields refused, and a chosen item
// running its command.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "edit/edit_open_fixture.h"
#include "shell/cmdline.h"
#include "shell/dispatch.h"
#include "shell/kalver/menubar.h"
#include "shell/menus.h"
#include "support/ui_script.h"

namespace {

// The pop-up texts of a menu of n items named name (item k's text is "t<k>").
std::vector<std::string> PopupTexts(SessionContext* s, const char* name, int n) {
    SessionMenuNew(s, name);
    for (int k = 1; k <= n; ++k) SessionMenuItemNew(s, name, ("t" + std::to_string(k)).c_str(), "END");
    HMENU popup = CreatePopupMenu();
    InitMenu(s, popup, name);
    std::vector<std::string> out;
    for (int i = 0; i < GetMenuItemCount(popup); ++i) {
        char text[128] = "";
        GetMenuStringA(popup, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        out.push_back(text);
    }
    DestroyMenu(popup);
    return out;
}

TEST(Menus, AcceleratorsOfALongMenu) {
    TestSession t;
    // A name whose first character is no accelerator: 35 characters, then the last again.
    std::vector<std::string> plain = PopupTexts(t.s, "menu", 40);
    ASSERT_EQ(40u, plain.size());
    EXPECT_EQ("1   t1", plain[0]);
    EXPECT_EQ("9   t9", plain[8]);
    EXPECT_EQ("A   t10", plain[9]);
    EXPECT_EQ("I    t18", plain[17]);
    EXPECT_EQ("M  t22", plain[21]);
    EXPECT_EQ("W  t32", plain[31]);
    EXPECT_EQ("Y   t34", plain[33]);
    for (int k = 35; k <= 40; ++k) EXPECT_EQ("Z   t" + std::to_string(k), plain[k - 1]);
    // Help never uses H: G, then I with four blanks; Z comes one item earlier.
    std::vector<std::string> help = PopupTexts(t.s, "Help2", 40);
    EXPECT_EQ("G   t16", help[15]);
    EXPECT_EQ("I    t17", help[16]);
    EXPECT_EQ("Y   t33", help[32]);
    for (int k = 34; k <= 40; ++k) EXPECT_EQ("Z   t" + std::to_string(k), help[k - 1]);
}

// A pop-up line as both editions draw it: the legends line up after narrow and wide mnemonics,
// and an item that opens a sub-menu ends in " >"; a line too long for its buffer is cut, not run
// past it.
TEST(Menus, PopupLineOfAnItem) {
    struct Case {
        char mnemonic;
        const char* legend;
        int opensMenu;
        size_t size;
        const char* line;
    } cases[] = {
        {'1', "Save", 0, 48, "1   Save"},       {'I', "Info", 0, 48, "I    Info"},
        {'W', "Window", 1, 48, "W  Window >"},  {' ', "Bar item", 0, 48, "    Bar item"},
        {'A', "Encrypt", 1, 8, "A   Enc"},
    };
    for (const Case& c : cases) {
        char line[48];
        MenuPopupLineText(c.mnemonic, c.legend, c.opensMenu, line, c.size);
        EXPECT_STREQ(c.line, line) << c.legend;
    }
}

TEST(Menus, MenuCommandNamesAndAvailability) {
    TestSession t;
    SessionMenusBuild(t.s);
    Ui().messages.clear();
    struct Case {
        const char* command;
        const char* message;  // "" for none
        const char* active;   // ZMENU.ACTIVE after
    } cases[] = {
        {"MENU File", "", "File"},
        {"MENU file", "MenuApply:  menu not found:  file", ""},
        {"MENU OptionsKeysPF", "", "OptionsKeysPF"},
        {"MENU Edit", "MenuApply:  menu not found:  Edit", ""},      // no edit on top
        {"MENU Search", "MenuApply:  menu not found:  Search", ""},
        {"MENU MyMenu", "MenuApply:  menu not found:  MyMenu", ""},  // still "undefined"
        {"MENU", "MENUAPPLY requires one parameter:\n\nP1 = menu-name", ""},
        {"MENU   ", "MENUAPPLY requires one parameter:\n\nP1 = menu-name", ""},
        {"MENU  Help  ", "", "Help"},
        {"MENU Help", "", "Help"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Ui().messages.clear();
        VarPut(t.s, "ZMENU.ACTIVE", "");
        PcmdExecute(t.s, c.command);
        EXPECT_EQ(*c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}, Ui().messages);
        EXPECT_STREQ(c.active, VarGet(t.s, "ZMENU.ACTIVE"));
    }
}

// MENU asks the screen for the built-in menu by its name alone; the menu of the menu bar it opens
// under is the one it belongs to.
TEST(Menus, MenuOpensABuiltInMenuByName) {
    TestSession t;
    SessionMenusBuild(t.s);
    static std::vector<std::string>* opened;
    std::vector<std::string> names;
    opened = &names;
    g_ui.menuOpen = [](SessionContext*, const char* name) {
        opened->push_back(name);
        return 0;
    };
    const struct {
        const char* name;
        const char* bar;  // null: no built-in menu
    } kCases[] = {
        {"File", "File"}, {"FileEncrypt", "File"}, {"EZList", "ZuzOV"}, {"OptionsKeysPF", "Options"},
        {"HelpCTAGS", "Help"}, {"Nowhere", nullptr},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        names.clear();
        Ui().messages.clear();
        PcmdExecute(t.s, (std::string("MENU ") + c.name).c_str());
        EXPECT_EQ(c.bar ? std::vector<std::string>{c.name} : std::vector<std::string>{}, names);
        EXPECT_EQ(c.bar ? 0u : 1u, Ui().messages.size());
        if (c.bar) EXPECT_STREQ(MenuBarMenuOf(c.name), c.bar);
        else EXPECT_EQ(MenuBarMenuOf(c.name), nullptr);
    }
}

// A text or command longer than its 63-character field is refused whole: never cut into another
// command line.
TEST(Menus, ItemsTooLongForTheirFieldsAreRefused) {
    TestSession t;
    SessionMenuNew(t.s, "Mine");
    const std::string text63(63, 't'), command63 = "MENU " + std::string(58, 'x');
    const std::string command64 = "VARSET ZFLIST.PATH C:\\a-very-long-path-name-that-goes-on;END   x";
    ASSERT_EQ(64u, command64.size());
    EXPECT_EQ(0, SessionMenuItemNew(t.s, "Mine", text63.c_str(), command63.c_str()));
    EXPECT_EQ(-1, SessionMenuItemNew(t.s, "Mine", "Go", command64.c_str()));
    EXPECT_EQ(-1, SessionMenuItemNew(t.s, "Mine", (text63 + "u").c_str(), "END"));
    EXPECT_EQ(-1, SessionMenuItemNew(t.s, "Nothing", "Go", "END"));
    SessionMenu* m = SessionMenuFind(t.s, "Mine");
    ASSERT_NE(nullptr, m);
    ASSERT_NE(nullptr, m->items.head);
    EXPECT_EQ(nullptr, m->items.head->next);
    ASSERT_EQ(3u, Ui().messages.size());
    EXPECT_NE(std::string::npos, Ui().messages[0].find("longer than 63 characters"));
    EXPECT_NE(std::string::npos, Ui().messages[0].find(command64));
    EXPECT_NE(std::string::npos, Ui().messages[1].find("its text"));
    EXPECT_EQ("SessionMenuItemNew: menu not found:  Nothing", Ui().messages[2]);
}

// A choice is looked up by position (separators counted) in the menu named by ZMENU.ACTIVE.
TEST(Menus, ChosenItemRunsItsCommand) {
    TestSession t;
    SessionMenuNew(t.s, "Mine");
    SessionMenuItemNew(t.s, "Mine", "-----", "");
    SessionMenuItemNew(t.s, "Mine", "Go", "MENU Nowhere");
    VarPut(t.s, "ZMENU.ACTIVE", "Mine");
    MenuItemChoose(t.s, 1);  // the separator runs nothing
    MenuItemChoose(t.s, 3);  // no third item
    EXPECT_TRUE(Ui().messages.empty());
    MenuItemChoose(t.s, 2);
    EXPECT_EQ(std::vector<std::string>{"MenuApply:  menu not found:  Nowhere"}, Ui().messages);
    Ui().messages.clear();
    VarPut(t.s, "ZMENU.ACTIVE", "Gone");
    MenuItemChoose(t.s, 2);
    EXPECT_TRUE(Ui().messages.empty());
}

}  // namespace

namespace {

// With an edit on top the Edit and Search menus are there; after it ends they are not.
TEST(Menus, EditAndSearchOnlyOverAnEdit) {
    OpenEdit o({"a"});
    SessionMenusBuild(o.t.s);
    MenuEnableByContext(o.t.s);
    Ui().messages.clear();
    PcmdExecute(o.t.s, "MENU Search");
    EXPECT_TRUE(Ui().messages.empty());
    EXPECT_STREQ("Search", VarGet(o.t.s, "ZMENU.ACTIVE"));
    EXPECT_EQ(1u, SessionMenuFind(o.t.s, "Edit")->available);
    o.e->modified = 0;
    EditEnd(o.e);
    EXPECT_EQ(0u, SessionMenuFind(o.t.s, "Edit")->available);
    EXPECT_EQ(0u, SessionMenuFind(o.t.s, "Search")->available);
}

// FileList from the File menu, and the File List opened by itself at start, start at the install
// root only when ZFLIST.OPTION.STARTROOT is TRUE.
TEST(Menus, FileListItemAndTheStartRoot) {
    struct Opener {
        const char* what;
        void (*open)(SessionContext* s);
    } openers[] = {
        {"the File menu's FileList",
         [](SessionContext* s) {
             VarPut(s, "ZMENU.ACTIVE", "File");
             MenuItemChoose(s, 3);  // Recent, Favorites, FileList
         }},
        {"the File List at start",
         [](SessionContext* s) {
             VarPut(s, "ZFLIST.OPTION.AUTOSTART", "TRUE");
             StartupCommandLineRun(s, "");
         }},
    };
    for (const Opener& o : openers) {
        for (const char* startRoot : {"TRUE", "FALSE"}) {
            SCOPED_TRACE(std::string(o.what) + ", STARTROOT " + startRoot);
            TestSession t;
            SessionMenusBuild(t.s);
            const std::string installRoot = t.Path("vyn"), work = t.Path("work");
            CreateDirectoryA(installRoot.c_str(), nullptr);
            CreateDirectoryA(work.c_str(), nullptr);
            StrCopyField(t.s->installRoot, installRoot.c_str());
            VarPut(t.s, "ZFLIST.OPTION.STARTROOT", startRoot);
            VarPut(t.s, "ZFLIST.PATH", work.c_str());
            VarPut(t.s, "ZFLIST.TYPE", "*.txt");
            o.open(t.s);
            const bool root = strcmp(startRoot, "TRUE") == 0;
            EXPECT_EQ(root ? installRoot : work, VarGet(t.s, "ZFLIST.PATH"));
            EXPECT_STREQ(root ? "*.*" : "*.txt", VarGet(t.s, "ZFLIST.TYPE"));
            // The File List of that folder is open.
            ASSERT_TRUE(TaskTop(t.s) && TaskTop(t.s)->kind == TASK_FLIST);
            PcmdExecute(t.s, "END");
            EXPECT_EQ(nullptr, TaskTop(t.s));
        }
    }
}

}  // namespace
