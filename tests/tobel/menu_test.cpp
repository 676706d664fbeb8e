// Text menus: the layout on the edit band, ENTER on a menu; the menu-bar menus: the search of an
// item by ID through sub-menus (a cycle among them), its pop-up lines and running it, MENUBAR; the
// primary option panel, its title and the menu style; and the menu files and menu-bar definitions
// shipped.
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "core/optgroups.h"
#include "core/tasks.h"
#include "tobel/core/chrome_te.h"
#include "tobel/dialogs/dialogdef_te.h"
#include "tobel/shell/gencmds_te.h"
#include "tobel/shell/jump_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/shell/menu_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/optgroups_te.h"
#include "tobel/shell/popup_te.h"
#include "tobel/core/primeopt_te.h"
#include "tobel/core/stack_te.h"
#include "router_recorded.h"
#include "tobel_fixture.h"

namespace {

class TextMenus : public TobelTest {
protected:
    std::string menus;
    TextPanel* p = nullptr;
    void SetUp() override {
        TobelTest::SetUp();
        Ui().answers.assign(50, UI_ANSWER_YES);  // messages with an id stay pop-ups
        menus = t.dir + "\\menus";
        CreateDirectoryA(menus.c_str(), nullptr);
        VarPut(s, "ZPATH.MENUS", menus.c_str());
        VarPut(s, "ZPCMDLBLCOMMAND", "COMMAND ===>");
        VarPut(s, "ZPCMDLBLOPTION", "OPTION  ===>");
        VarPut(s, "ZMSGROW", "2 Bottom of window");
        VarPut(s, "ZMENUSTYLE", "Legacy");
        PcmdLabelSetFor(s, 'C');
        p = Panel(30, 80);
        DLMChromeRedraw(p);
        RouterRecord();
    }
    void Menu(const std::string& name, const std::string& text) { FileWrite(menus + "\\vynmenu." + name + ".txt", text); }
    // "text@row:col" of the objects of one name, in row order.
    std::string Objects(const char* name) {
        std::string out;
        for (int r = 1; r <= p->rowCount; r++)
            for (DListNode* n = p->rows[r].head; n; n = n->next) {
                PanelObj* o = reinterpret_cast<PanelObj*>(n);
                if (strcmp(o->name, name) != 0) continue;
                std::string text(o->text, o->contentWidth);
                out += text + "@" + std::to_string(o->row) + ":" + std::to_string(o->col) + " ";
            }
        return out;
    }
    std::string Stack() { return PanelStackText(); }
    void Type(const char* text) {
        PcmdFieldSet(p, text);
        MenuEnter(s);
    }
    // A general command carried out at once (whatever the stub does with the lines it runs).
    void GeneralCmdRun(const std::string& line) {
        std::string word = line.substr(0, line.find(' '));
        std::string operand = line.size() > word.size() ? line.substr(line.find_first_not_of(' ', word.size())) : "";
        for (const PcmdTableEntry* r = GeneralCmdTableTe; r->word[0]; r++)
            if (word == r->word) return GeneralPcmdSwitchTe(s, word.c_str(), operand.c_str(), r->code);
        ADD_FAILURE() << word << " is not in the general table";
    }
};

// A letter menu: option buttons in column 2, verbs aligned, annotations after them; the panel is
// pushed once, the command label is the option label and the title the menu's.
TEST_F(TextMenus, LetterMenuLayout) {
    Menu("main", "TITLE=\"Main Menu\"\n1,Edit,Edit a file,EDIT\n2,Browse,NULL,BROWSE\nx,Exit,Leave,EXIT\n");
    ASSERT_EQ(MenuShowTe(s, "main"), 0);
    EXPECT_EQ(Objects("MENUOPTION"), " 1 @3:2  2 @4:2  X @5:2 ");
    EXPECT_EQ(Objects("MENUVERB"), "Edit  @3:6 Browse@4:6 Exit  @5:6 ");
    EXPECT_EQ(Objects("MENUANNOTATION"), "Edit a file@3:14 Leave@5:14 ");
    EXPECT_STREQ(DLMObjFind(p, "MENUOPTION")->extra, "1");
    EXPECT_EQ(Stack(), "menu:MAIN ");
    EXPECT_STREQ(VarGet(s, "ZPCMDLBLCURRENT"), "OPTION  ===>");
    EXPECT_NE(Ui().title.find("Main Menu"), std::string::npos) << Ui().title;
    EXPECT_EQ(p->caretRow, 1);
    // Shown again (going back onto it, or ENTER alone): no second entry.
    ASSERT_EQ(MenuShowTe(s, "MAIN"), 0);
    EXPECT_EQ(Stack(), "menu:MAIN ");
    // The message row under the command row: the menu starts on the first edit row.
    VarPut(s, "ZMSGROW", "1 Below Primary Command");
    DLMChromeRedraw(p);
    ASSERT_EQ(MenuShowTe(s, "main"), 0);
    EXPECT_EQ(Objects("MENUOPTION"), " 1 @3:2  2 @4:2  X @5:2 ");
}

// Menus that do not fit: a letter menu shows one column and the depth hint; a word menu goes on in
// further columns. The window titles of the primary option panel.
TEST_F(TextMenus, LongMenusAndTitles) {
    std::string letters = "TITLE=DynamicMenu001\n", words = "TITLE=DynamicMenu002\n";
    for (int i = 0; i < 30; i++) {
        letters += std::string(1, static_cast<char>('A' + i % 26)) + ",Verb,Annotation,CMD\n";
        words += "Word" + std::to_string(i + 1) + ",Annotation,CMD\n";
    }
    Menu("letters", letters);
    Menu("words", words);
    DLMPanelFree(p);
    p = Panel(24, 80);
    DLMChromeRedraw(p);  // edit band rows 2..23
    VarPut(s, "ZPRIMETITLE", "The primary title");
    ASSERT_EQ(MenuShowTe(s, "letters"), 0);
    const std::string hint = "*** Increase VYN window depth to see full menu ***@23:2 ";  // 50 cells
    EXPECT_EQ(Objects("MENUANNOTATION").substr(Objects("MENUANNOTATION").size() - hint.size()), hint);
    EXPECT_EQ(DLMObjAt(p, 22, 2)->text, std::string(" T "));  // rows 3..22 hold 20 options
    EXPECT_EQ(DLMObjAt(p, 23, 2), nullptr);  // the hint in place of the 21st option
    EXPECT_NE(Ui().title.find("The primary title"), std::string::npos) << Ui().title;
    ASSERT_EQ(MenuShowTe(s, "words"), 0);
    EXPECT_EQ(DLMObjFind(p, "MENUANNOTATION"), nullptr);
    EXPECT_STREQ(VarGet(s, "ZPCMDLBLCURRENT"), "COMMAND ===>");
    PanelObj* first = DLMObjAt(p, 3, 2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::string(first->text), " Word1  ");
    EXPECT_EQ(std::string(DLMObjAt(p, 23, 2)->text), " Word21 ");  // 21 rows from row 3
    EXPECT_EQ(std::string(DLMObjAt(p, 3, 11)->text), " Word22 ");  // next column one below the band's top
    EXPECT_EQ(std::string(DLMObjAt(p, 11, 11)->text), " Word30 ");
    EXPECT_EQ(DLMObjAt(p, 12, 11), nullptr);
    char banner[128];
    ProductBanner(s, banner, sizeof banner);
    EXPECT_NE(Ui().title.find(banner), std::string::npos) << Ui().title;
}

// A fault shows the panel before it again; a menu that fails while it is shown again does not
// come back over and over (its entry goes, the one below it shows).
TEST_F(TextMenus, FaultsShowThePanelBefore) {
    Menu("good", "TITLE=Good\n1,V,A,CMD\n");
    ASSERT_EQ(MenuShowTe(s, "good"), 0);
    EXPECT_EQ(MenuShowTe(s, "bad"), -1);
    EXPECT_NE(UiMessagesJoined().find("MENU50"), std::string::npos);
    EXPECT_EQ(Stack(), "menu:GOOD ");
    EXPECT_EQ(RoutedLines(), std::vector<std::string>{"MENU GOOD"});
    EXPECT_EQ(MenuShowTe(s, std::string(31, 'n').c_str()), -1);
    EXPECT_NE(UiMessagesJoined().find("MENU25: Menu name longer than 30 characters"), std::string::npos);
    // A name of blanks is no name; blanks round a name are cut.
    Ui().messages.clear();
    EXPECT_EQ(MenuShowTe(s, "   "), -1);
    EXPECT_EQ(UiMessagesJoined(), "MENU requires one parameter:\n\nP1 = menu-name");
    EXPECT_EQ(Stack(), "menu:GOOD ");
    ASSERT_EQ(MenuShowTe(s, "  good  "), 0);
    EXPECT_EQ(Stack(), "menu:GOOD ");
    // The good menu's file goes bad under a dialog shown over it; going back shows the panel below.
    PanelStackPush(s, "dialog", "x");
    Menu("good", "1,V,A,CMD\n");
    Ui().messages.clear();
    PanelStackPush(s, "task", "a.txt");
    PanelStackPush(s, "menu", "good");
    PanelStackPush(s, "dialog", "over");
    PanelBack(s);
    EXPECT_EQ(Stack(), "task:A.TXT dialog:X menu:GOOD ");
    EXPECT_NE(UiMessagesJoined().find("MENU5: Menu GOOD, first record"), std::string::npos) << UiMessagesJoined();
    EXPECT_EQ(Ui().closeRequests, 0);
}

// ENTER on a menu: an option (any case) runs its command, N.N jumps, other text runs as typed, a
// leading & keeps the field, an empty field shows the menu again.
TEST_F(TextMenus, EnterRunsTheOptionTyped) {
    Menu("main", "TITLE=Main\n1,One,A,SETNAME ONE\nE,Edit,A,VARSET ZPICKED edit\n");
    Menu("words", "TITLE=W\nBrowse,A,VARSET ZPICKED browse\n");
    ASSERT_EQ(MenuShowTe(s, "main"), 0);
    struct Case {
        const char* typed;
        const char* ran;      // the line run
        const char* field;    // the command field afterwards
    } cases[] = {
        {"e", "VARSET ZPICKED edit", ""},
        {"  1  ", "SETNAME ONE", ""},
        {"3.4", "=3.4", ""},
        {"setname typed", "setname typed", ""},
        {"&e", "VARSET ZPICKED edit", "&e"},
        {"", "menu MAIN", ""},  // its entry dropped: the menu shows itself again
    };
    for (const Case& c : cases) {
        RouterRecord(false);
        Type(c.typed);
        ASSERT_FALSE(RoutedLines().empty()) << c.typed;
        EXPECT_EQ(RoutedLines().back(), c.ran) << c.typed;
        char field[PANEL_MAX_COLS + 1];
        PcmdFieldTextGet(p, field);
        EXPECT_STREQ(field, c.field) << c.typed;
    }
    // Routed: the option's command runs, an empty field shows the menu again in its place.
    RouterRecord();
    ASSERT_EQ(MenuShowTe(s, "main"), 0);
    Type("E");
    EXPECT_STREQ(VarGet(s, "ZPICKED"), "edit");
    Type("");
    EXPECT_EQ(Stack(), "menu:MAIN ");
    // A word menu compares options without regard to case; a button click enters its option.
    ASSERT_EQ(MenuShowTe(s, "words"), 0);
    Type("BROWSE");
    EXPECT_STREQ(VarGet(s, "ZPICKED"), "browse");
    VarPut(s, "ZPICKED", "");
    PanelObj* b = DLMObjFind(p, "MENUOPTION");
    PanelButtonPress(p, b->row, b->col);
    EXPECT_STREQ(VarGet(s, "ZPICKED"), "browse");
    // MENU END goes back from the menu.
    GeneralCmdRun("MENU end");
    EXPECT_EQ(Stack(), "menu:MAIN ");
}

// ---- Menu-bar menus ----

class MenuBarMenus : public TextMenus {
protected:
    void Bar(const std::string& text) {
        FileWrite(t.dir + "\\vynoptions.menubar.txt", text);
        MenuBarOptRead(s);
    }
};

// A menu-bar menu shown as a pop-up: the lines past its 24 are left out, and it says so.
TEST_F(MenuBarMenus, PopupShowsItsFirstLines) {
    std::string text = "MENU NAME=Bar\nMENU NAME=P\n";
    for (int i = 1; i <= 26; i++)
        text += "MENUITEM LEGEND=\"Item " + std::to_string(i) + "\" " + (i == 2 ? "SUBMENU=Q" : "PCMD=X") + "\n";
    Bar(text);
    MenuBarMenu* pull = Te()->menuBarSet.menus->next;
    Ui().messages.clear();
    MenuPopupShow(s, pull, 1, 2);
    EXPECT_EQ(PopupMenuCurrent()->count, 24);
    EXPECT_STREQ(PopupMenuCurrent()->items[23], "O   Item 24");
    EXPECT_EQ(UiMessagesJoined(), "MENU60: Menu-bar menu P holds 26 items; only the first 24 are shown.");
}

// Running a chosen item: its command, or refusals; the bar's own buttons and MENUBAR.
TEST_F(MenuBarMenus, ItemsRunAndTheBarIsPressed) {
    Bar("MENU NAME=Bar MENUITEM LEGEND=Save PCMD=\"VARSET ZPICKED saved\" MENUITEM LEGEND=Edit SUBMENU=E "
        "MENUITEM LEGEND=Search SUBMENU=E MENUITEM LEGEND=Empty MENUEND\nMENU NAME=E MENUITEM LEGEND=Find PCMD=FIND\n");
    struct Case {
        const char* id;
        const char* message;
    } cases[] = {
        {"1", ""},
        {"2", "'Edit'  menu only available in Edit."},
        {"4", "Menu item has no primary command or sub-menu:  Empty"},
        {"9", "Internal error, MENUITEM ID=9, not found. | Menu item not found:  Empty"},
    };
    for (const Case& c : cases) {
        Ui().messages.clear();
        MenuItemRun(s, " Empty ", c.id, 1, 2);
        EXPECT_EQ(UiMessagesJoined(), c.message) << c.id;
    }
    EXPECT_STREQ(VarGet(s, "ZPICKED"), "saved");
    // Over an edit the sub-menu pops up under the cell: the pop-up's lines lead back to the items.
    PanelStackPush(s, "task", "a.txt");
    Ui().messages.clear();
    MenuItemRun(s, "Edit", "2", 1, 9);
    EXPECT_STREQ(VarGet(s, "ZPOPUP.COL"), "9");
    EXPECT_STREQ(VarGet(s, "ZMB.1FIND"), "5");
    TaskFreeTopTe(s);
    // MENUBAR presses the first bar button whose legend begins with the letter given.
    VarPut(s, "ZPICKED", "");
    PanelStackPush(s, "menu", "main");
    GeneralCmdRun("MENUBAR s");
    EXPECT_NE(UiMessagesJoined().find("menu style 'MenuBar' only"), std::string::npos);  // no bar shown
    Te()->menuBarStyle = 1;
    DLMChromeRedraw(p);
    EXPECT_EQ(DLMObjFind(p, "MENUBTN")->col, 2);
    EXPECT_STREQ(DLMObjFind(p, "MENUBTN")->extra, "MENUBARBTN1");
    GeneralCmdRun("MENUBAR s");
    EXPECT_STREQ(VarGet(s, "ZPICKED"), "saved");
    Ui().messages.clear();
    GeneralCmdRun("MENUBAR");
    EXPECT_EQ(UiMessagesJoined(), "MENUBAR requires one parameter:\n\nP1 = menu-name");
    Ui().messages.clear();
    GeneralCmdRun("MENUBAR xyz");
    EXPECT_EQ(UiMessagesJoined(), "MenuBar menu not found:  xyz");
    // A user dialog blocks the bar.
    Te()->userDialog = 1;
    Ui().messages.clear();
    VarPut(s, "ZPICKED", "");
    GeneralCmdRun("MENUBAR s");
    EXPECT_NE(UiMessagesJoined().find("Not allowed to use MenuBar when user dialog is active."), std::string::npos);
    EXPECT_STREQ(VarGet(s, "ZPICKED"), "");
}

// ---- The primary option panel and the menu style ----

TEST_F(TextMenus, PrimeTitleNamesStyleAndActionKeys) {
    char banner[128];
    ProductBanner(s, banner, sizeof banner);
    VarPut(s, "ZACTIONKEY.Enter", "CarriageReturn");
    VarPut(s, "ZACTIONKEY.RightCTRL", "3270Enter");
    VarPut(s, "ZACTIONKEY.CTRLEnter", "Tab");
    VarPut(s, "ZACTIONKEY.NumKeypadPlus", "3270Enter");
    PrimeTitleSet(s);
    EXPECT_EQ(std::string(VarGet(s, "ZPRIMETITLE")),
              std::string(banner) + "  Primary Option Panel   [Enter]=CarriageReturn   [RightCTRL]=3270Enter" +
                  "   [NumKeypadPlus]=3270Enter");
    VarPut(s, "ZMENUSTYLE", "MenuBar");
    VarPut(s, "ZACTIONKEY.Enter", "carriagereturn");
    PrimeTitleSet(s);
    EXPECT_EQ(std::string(VarGet(s, "ZPRIMETITLE")),
              std::string(banner) + "   [RightCTRL]=3270Enter   [NumKeypadPlus]=3270Enter");
}

// The panel of each style (the legacy menu through the router, the menu bar's dialog shown); an
// unknown style is set to Legacy.
TEST_F(TextMenus, PrimaryOptionPanelOfTheMenuStyle) {
    struct Case {
        const char* style;
        std::vector<std::string> ran;
        const char* shown;  // the panel on top afterwards ("" for the legacy menu, only routed here)
        const char* after;
        const char* message;
    } cases[] = {
        {"Legacy", {"menu PrimeOptLegacy"}, "", "Legacy", ""},
        {"MenuBar", {}, "dialog:PRIMEOPTMENUBAR", "MenuBar", ""},
        {"", {"menu PrimeOptLegacy"}, "", "Legacy",
         "Setting default menu style  Legacy\n\nSee OPTIONS, item DISPLAY, item PRESENTATION for other choices."},
        {"menubar", {"menu PrimeOptLegacy"}, "", "Legacy", "Setting default menu style  Legacy"},
    };
    VarPut(s, "ZPATH.DIALOGS", ShippedDialogsDir().c_str());
    for (const Case& c : cases) {
        RouterRecord(false);
        Ui().messages.clear();
        PanelStackClear();
        while (TaskTop(s)) TaskFreeTop(s);
        VarPut(s, "ZMENUSTYLE", c.style);
        EXPECT_EQ(PrimeOptShow(s), 0);
        EXPECT_EQ(RoutedLines(), c.ran) << c.style;
        EXPECT_EQ(PanelTopText(), c.shown) << c.style;
        EXPECT_STREQ(VarGet(s, "ZMENUSTYLE"), c.after) << c.style;
        EXPECT_EQ(UiMessagesJoined().rfind(c.message, 0), 0u) << c.style << ": " << UiMessagesJoined();
    }
    EXPECT_STREQ(VarGet(s, "ZLOGOROW01"), "4");
    EXPECT_STREQ(VarGet(s, "ZLOGOROW17"), "20");
}

// Going back onto the primary option panel makes its title afresh; a run kept alive shows it when
// its last panel goes.
TEST_F(TextMenus, BackOntoThePrimaryOptionPanel) {
    Menu("primeoptlegacy", "TITLE=DynamicMenu001\n1,V,A,C\n");
    PrimeTitleSet(s);
    ASSERT_EQ(PrimeOptShow(s), 0);
    EXPECT_EQ(Stack(), "menu:PRIMEOPTLEGACY ");
    VarPut(s, "ZACTIONKEY.Enter", "3270Enter");
    PanelStackPush(s, "dialog", "dummy");
    PanelBack(s);
    EXPECT_NE(Ui().title.find("[Enter]=3270Enter"), std::string::npos) << Ui().title;
    Te()->commandLine = 1;
    Te()->keepAlive = 1;
    TaskFreeTopTe(s);
    PanelStackPush(s, "filelist", "flist");
    PanelBack(s);
    EXPECT_EQ(Stack(), "menu:PRIMEOPTLEGACY ");
    EXPECT_EQ(Ui().closeRequests, 0);
}

// ---- Shipped menus ----

bool GeneralVerb(std::string word) {
    for (char& c : word) c = AsciiUpper(c);
    for (const PcmdTableEntry* r = GeneralCmdTableTe; r->word[0]; r++)
        if (word == r->word) return true;
    return false;
}

// Every shipped menu reads without a message; its commands are general commands, and a menu it
// opens is shipped too; the menu-bar definitions read, every pull-down they name is there.
TEST_F(TextMenus, ShippedMenusRead) {
    const std::string dir = TobelInstallDir("Menus", "vynmenu.primeoptlegacy.txt");
    ASSERT_FALSE(dir.empty()) << "TobelEdition's Menus folder is not in the build's install tree";
    VarPut(s, "ZPATH.MENUS", dir.c_str());
    std::set<std::string> names, opened;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((dir + "\\vynmenu.*.txt").c_str(), &fd);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    do {
        std::string name = fd.cFileName;
        name = name.substr(8, name.size() - 12);
        for (char& c : name) c = AsciiUpper(c);
        names.insert(name);
        Ui().messages.clear();
        MenuTe m = {};
        StrCopyField(m.name, name.c_str());
        EXPECT_EQ(TextMenuRead(s, &m, MsgShowTe), 0) << name << ": " << UiMessagesJoined();
        EXPECT_EQ(UiMessagesJoined(), "") << name;
        EXPECT_GT(m.count, 0) << name;
        for (int i = 0; i < m.count; i++) {
            std::string command = m.items[i].command;
            std::string verb = command.substr(0, command.find(' '));
            EXPECT_TRUE(GeneralVerb(verb)) << name << ": " << command;
            for (char& c : verb) c = AsciiUpper(c);
            if (verb == "MENU") {
                std::string target = command.substr(5);
                for (char& c : target) c = AsciiUpper(c);
                opened.insert(target);
            }
        }
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    for (const std::string& target : opened) EXPECT_EQ(names.count(target), 1u) << "menu " << target << " is not shipped";
    // The jumps' menus are shipped.
    for (const JumpRow* r = JumpTable; r->key[0]; r++) {
        std::string command = r->command;
        if (command.compare(0, 5, "menu ") && command.compare(0, 5, "MENU ")) continue;
        std::string target = command.substr(5);
        for (char& c : target) c = AsciiUpper(c);
        EXPECT_EQ(names.count(target), 1u) << "jump " << r->key << ": menu " << target << " is not shipped";
    }
    // The menu-bar definitions.
    const std::string profiles = TobelInstallDir("Profiles", "vynoptions.menubar.txt");
    ASSERT_FALSE(profiles.empty());
    StrCopyField(s->installDir, profiles.substr(0, profiles.rfind('\\')).c_str());
    Ui().messages.clear();
    MenuBarOptRead(s);
    EXPECT_EQ(UiMessagesJoined(), "");
    MenuBarMenu* bar = Te()->menuBarSet.bar;
    ASSERT_NE(bar, nullptr);
    int items = 0;
    for (MenuBarMenu* m = Te()->menuBarSet.menus; m; m = m->next)
        for (MenuBarItem* it = m->first; it; it = it->next, items++)
            EXPECT_TRUE(it->command[0] || MenuBarSetFind(Te()->menuBarSet, it->submenu)) << it->legend;
    EXPECT_GT(items, 40);
    int barItems = 0;
    for (MenuBarItem* i = bar->first; i; i = i->next) barItems++;
    EXPECT_EQ(barItems, 7);
}

// The words of a text, lower case, a plural's 's' dropped: "Key lines" and "Function-Key Line"
// hold the same words.
std::set<std::string> Words(const std::string& text) {
    std::set<std::string> words;
    std::string w;
    for (size_t i = 0; i <= text.size(); i++) {
        const char c = i < text.size() ? text[i] : ' ';
        if (isalnum(static_cast<unsigned char>(c))) {
            w += static_cast<char>(tolower(static_cast<unsigned char>(c)));
            continue;
        }
        if (w.size() > 1 && w.back() == 's') w.pop_back();
        if (!w.empty()) words.insert(w);
        w.clear();
    }
    return words;
}

// A command line's verb upper-cased and its first operand.
std::pair<std::string, std::string> VerbAndOperand(const std::string& command) {
    std::string verb = command.substr(0, command.find(' '));
    for (char& c : verb) c = AsciiUpper(c);
    const size_t at = command.find_first_not_of(' ', verb.size());
    std::string operand = at == std::string::npos ? "" : command.substr(at);
    return {verb, operand.substr(0, operand.find(' '))};
}

std::string Upper(std::string text) {
    for (char& c : text) c = AsciiUpper(c);
    return text;
}
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return text;
}

// A shipped text menu, read as the program reads it.
MenuTe ShippedMenu(SessionContext* s, const std::string& name) {
    MenuTe m = {};
    StrCopyField(m.name, name.c_str());
    for (char* c = m.name; *c; c++) *c = AsciiUpper(*c);
    EXPECT_EQ(TextMenuRead(s, &m, MsgShowTe), 0) << name;
    return m;
}

// The panels the jumps reach are the menus of the option numbers: the primary option panel holds
// the one-part keys, the menu a key opens the keys after it. Every option runs what its key's jump
// runs, every jump to an option of such a panel has its option there, and a label names no option
// number but the one it runs.
TEST_F(TextMenus, ShippedMenusRunTheJumpsOfTheirOptions) {
    const std::string dir = TobelInstallDir("Menus", "vynmenu.primeoptlegacy.txt");
    ASSERT_FALSE(dir.empty());
    VarPut(s, "ZPATH.MENUS", dir.c_str());
    std::map<std::string, std::string> jumps;  // key: command
    std::vector<std::pair<std::string, std::string>> panels = {{"", "PRIMEOPTLEGACY"}};  // key, menu
    for (const JumpRow* r = JumpTable; r->key[0]; r++) {
        jumps[r->key] = r->command;
        auto [verb, operand] = VerbAndOperand(r->command);
        if (verb == "MENU") panels.push_back({r->key, operand});
    }
    std::set<std::string> offered;
    for (const auto& [key, name] : panels) {
        SCOPED_TRACE(name);
        const MenuTe m = ShippedMenu(s, name);
        for (int i = 0; i < m.count; i++) {
            const TextMenuItem& item = m.items[i];
            const std::string option = key.empty() ? item.option : key + "." + item.option;
            offered.insert(option);
            auto jump = jumps.find(option);
            if (jump != jumps.end()) {
                EXPECT_EQ(Upper(item.command), Upper(jump->second)) << option;
            }
            // "option 3.4" in a label names the option it runs.
            const std::string label = std::string(item.verb) + " " + item.annotation;
            for (size_t at = label.find("option "); at != std::string::npos; at = label.find("option ", at + 1)) {
                const std::string named = label.substr(at + 7, label.find_first_of(" ),;", at + 7) - at - 7);
                EXPECT_EQ(named, option) << option << ": " << label;
            }
        }
    }
    for (const auto& [key, command] : jumps) {
        const size_t dot = key.rfind('.');
        const std::string panel = dot == std::string::npos ? "" : key.substr(0, dot);
        const bool panelShipped = std::any_of(panels.begin(), panels.end(), [&](auto& p) { return p.first == panel; });
        if (panelShipped && command != "not supported") {
            EXPECT_EQ(offered.count(key), 1u) << "jump " << key;
        }
    }
}

// An item that opens a dialog or a menu is labelled with words of the title it opens with: a
// letter menu's verb, a menu-bar item's legend.
TEST_F(TextMenus, ShippedLabelsAreWordsOfWhatTheyOpen) {
    const std::string menus = TobelInstallDir("Menus", "vynmenu.primeoptlegacy.txt");
    ASSERT_FALSE(menus.empty());
    VarPut(s, "ZPATH.MENUS", menus.c_str());
    VarPut(s, "ZPATH.DIALOGS", ShippedDialogsDir().c_str());
    // The title a command opens with; "" for a command that opens neither a dialog nor a menu.
    auto opens = [&](const std::string& command) -> std::string {
        auto [verb, operand] = VerbAndOperand(command);
        if (verb == "MENU") return ShippedMenu(s, operand).title;
        // A dialog drawn without a definition of its own has no title to compare.
        const std::string file = ShippedDialogsDir() + "\\vyndialog." + Lower(operand) + ".txt";
        if (verb != "DIALOG" || GetFileAttributesA(file.c_str()) == INVALID_FILE_ATTRIBUTES) return "";
        DialogDefTe* def = DialogDefReadTe(s, operand.c_str());
        if (!def) return "?";
        const std::string title = def->title;
        DialogDefFreeTe(s, def);
        return title;
    };
    auto check = [&](const std::string& where, const std::string& label, const std::string& command) {
        const std::string title = opens(command);
        if (title.empty()) return 0;
        const std::set<std::string> known = Words(title);
        std::string missing;
        for (const std::string& w : Words(label))
            if (!known.count(w)) missing += " " + w;
        EXPECT_EQ(missing, "") << where << ": '" << label << "' runs " << command << ", titled '" << title << "'";
        return 1;
    };
    int checked = 0;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((menus + "\\vynmenu.*.txt").c_str(), &fd);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    do {
        std::string name = fd.cFileName;
        const MenuTe m = ShippedMenu(s, name.substr(8, name.size() - 12));
        for (int i = 0; i < m.count; i++) checked += check(name, m.items[i].verb, m.items[i].command);
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    const std::string profiles = TobelInstallDir("Profiles", "vynoptions.menubar.txt");
    ASSERT_FALSE(profiles.empty());
    StrCopyField(s->installDir, profiles.substr(0, profiles.rfind('\\')).c_str());
    MenuBarOptRead(s);
    for (MenuBarMenu* bar = Te()->menuBarSet.menus; bar; bar = bar->next)
        for (MenuBarItem* it = bar->first; it; it = it->next) checked += check(bar->name, it->legend, it->command);
    EXPECT_GT(checked, 60);
    EXPECT_EQ(UiMessagesJoined(), "");
}

}  // namespace
