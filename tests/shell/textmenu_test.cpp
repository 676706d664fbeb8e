// Text menu files as read: a letter and a word menu, quoted fields, a title from a variable, each
// fault of a record with its message, a file of more records than a menu holds; the name MENU is
// given and the option typed.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "core/session.h"
#include "core/vars.h"
#include "shell/textmenu.h"
#include "support/ui_script.h"

namespace {

// What the steps said, as "<id>: <text>" (the text alone without an id), " | " between them.
std::string g_said;
void Say(SessionContext*, const char* id, const char* text) {
    g_said += (g_said.empty() ? "" : " | ") + (id[0] ? std::string(id) + ": " : std::string()) + text;
}

// Menu files as read: the menu's kind, its items' fields and the first message of a fault.
TEST(TextMenuFiles, TheirRecordsAndFaults) {
    TestSession t;
    SessionContext* s = t.s;
    const std::string menus = t.Path("menus");
    CreateDirectoryA(menus.c_str(), nullptr);
    VarPut(s, "ZPATH.MENUS", menus.c_str());
    auto Menu = [&](const std::string& name, const std::string& text) {
        FileWrite(menus + "\\vynmenu." + name + ".txt", text);
    };
    std::string many = "TITLE=Many\n";
    for (int i = 1; i <= 40; i++) many += "Item" + std::to_string(i) + ",Annotation,CMD" + std::to_string(i) + "\n";
    struct Case {
        const char* what;
        std::string text;  // "-" for no file
        int result;
        int count;
        const char* message;  // part of the message ("" none)
        const char* items;    // option|verb|annotation|command; ... of the items read
        const char* title;
    } cases[] = {
        {"missing", "-", -1, 0, "MENU50: Unable to open menu definition file  vynmenu.m.txt", "", ""},
        {"empty", "", 0, 0, "MENU55: Menu M, menu definition file  vynmenu.m.txt  is empty.", "", ""},
        {"no title", "1,A,B,C\n", -1, 0, "MENU5: Menu M, first record must be 'Title=...title...'", "", ""},
        {"letter menu", "title=Main Menu\r\n1,Edit,Edit a file,EDIT\r\n\r\n   e,Exit,NULL,EXIT\r\n", 0, 2, "",
         "1|Edit|Edit a file|EDIT;E|Exit||EXIT;", "Main"},
        {"quoted", "TITLE=\"Main Menu\"\nA,\"Ver,b\",\"Ann, with comma\",\"FIND 'a,b'\"\n", 0, 1, "",
         "A|Ver,b|Ann, with comma|FIND 'a,b';", "Main Menu"},
        {"word menu", "TITLE=W\nBrowse,Browse a file,BROWSE\ne,Edit a file,EDIT\n", 0, 2, "",
         "Browse||Browse a file|BROWSE;e||Edit a file|EDIT;", "W"},
        {"letter record short", "TITLE=L\n1,Edit a file,EDIT\n", -1, 0,
         "MENU35: Menu M, record 1, annotation too long or missing comma.", "", "L"},
        {"empty annotation", "TITLE=L\n1,V,A,C\n2,V,,C\n", -1, 1, "MENU30: Menu M, record 2, annotation required.",
         "1|V|A|C;", "L"},
        {"no annotation", "TITLE=L\n1,V\n", -1, 0, "MENU30: Menu M, record 1, annotation required.", "", "L"},
        {"long annotation", "TITLE=L\n1,V," + std::string(128, 'a') + ",C\n", -1, 0,
         "MENU35: Menu M, record 1, annotation too long or missing comma.", "", "L"},
        {"no command", "TITLE=L\n1,V,A,   \n", -1, 0, "MENU45: Menu M, record 1, primary command required.", "", "L"},
        {"long command", "TITLE=L\n1,V,A," + std::string(128, 'c') + "\n", -1, 0,
         "MENU40: Menu M, record 1, primary command too long or missing comma.", "", "L"},
        {"long option", "TITLE=L\n" + std::string(32, 'o') + ",A,C\n", -1, 0,
         "MENU15: Menu M, record 1, option or verb longer than 31 characters.", "", "L"},
        {"no option", "TITLE=L\n,V,A,C\n", -1, 0, "MENU10: Menu M, record 1, option required.", "", "L"},
        {"past 32 records", many, 0, 32, "MENU20: Menu M holds more than 32 records; only the first 32 are shown.", nullptr,
         "Many"},
    };
    for (const Case& c : cases) {
        DeleteFileA((menus + "\\vynmenu.m.txt").c_str());
        if (c.text != "-") Menu("m", c.text);
        g_said.clear();
        TextMenu m = {};
        StrCopyField(m.name, "M");
        EXPECT_EQ(TextMenuRead(s, &m, Say), c.result) << c.what;
        EXPECT_EQ(m.count, c.count) << c.what;
        const std::string said = g_said;
        if (*c.message) EXPECT_EQ(said.rfind(c.message, 0), 0u) << c.what << ": " << said;
        else EXPECT_EQ(said, "") << c.what;
        if (c.items) {
            std::string items;
            for (int i = 0; i < m.count; i++)
                items += std::string(m.items[i].option) + "|" + m.items[i].verb + "|" + m.items[i].annotation + "|" +
                         m.items[i].command + ";";
            EXPECT_EQ(items, c.items) << c.what;
        }
        EXPECT_STREQ(m.title, c.title) << c.what;
    }
    // The 32 read are the first ones; a title from a variable, "?" when it is empty.
    Menu("m", "TITLE=&ZMYTITLE,rest\n");
    TextMenu m = {};
    StrCopyField(m.name, "M");
    EXPECT_EQ(TextMenuRead(s, &m, Say), 0);
    EXPECT_STREQ(m.title, "?");
    VarPut(s, "ZMYTITLE", "From a variable");
    EXPECT_EQ(TextMenuRead(s, &m, Say), 0);
    EXPECT_STREQ(m.title, "From a variable");
    Menu("m", many);
    TextMenuRead(s, &m, Say);
    EXPECT_STREQ(m.items[31].command, "CMD32");
    // A name that could lead outside the menu folders opens nothing.
    StrCopyField(m.name, "..\\M");
    Menu("m", "TITLE=x\n");
    EXPECT_EQ(TextMenuRead(s, &m, Say), -1);
}

// The name MENU is given: blanks cut and upper-cased; missing or longer than a menu name holds, it
// is refused with its message.
TEST(TextMenuFiles, TheNameGiven) {
    TestSession t;
    const struct {
        const char* given;
        int taken;
        const char* upper;
        const char* message;
    } cases[] = {
        {"  main  ", 1, "MAIN", ""},
        {"mmmmmmmmmmmmmmmmmmmmmmmmmmmmmm", 1, "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMM", ""},
        {"", 0, "", "MENU requires one parameter:\n\nP1 = menu-name"},
        {"   ", 0, "", "MENU requires one parameter:\n\nP1 = menu-name"},
    };
    for (const auto& c : cases) {
        g_said.clear();
        char upper[256];
        EXPECT_EQ(TextMenuNameTake(t.s, c.given, upper, sizeof upper, Say), c.taken) << c.given;
        EXPECT_STREQ(upper, c.upper) << c.given;
        EXPECT_EQ(g_said, c.message) << c.given;
    }
    const std::string longName(31, 'n');
    g_said.clear();
    char upper[256];
    EXPECT_EQ(TextMenuNameTake(t.s, longName.c_str(), upper, sizeof upper, Say), 0);
    EXPECT_EQ(g_said, "MENU25: Menu name longer than 30 characters:  " + longName);
}

// The option typed is found whatever its case, the first of two alike; none is no item.
TEST(TextMenuFiles, TheOptionTyped) {
    TextMenu m = {};
    const char* const options[] = {"1", "Browse", "browse"};
    for (const char* o : options) StrCopyField(m.items[m.count++].option, o);
    EXPECT_EQ(TextMenuOptionFind(&m, "BROWSE"), &m.items[1]);
    EXPECT_EQ(TextMenuOptionFind(&m, "1"), &m.items[0]);
    EXPECT_EQ(TextMenuOptionFind(&m, "2"), nullptr);
    EXPECT_EQ(TextMenuOptionFind(nullptr, "1"), nullptr);
}

}  // namespace
