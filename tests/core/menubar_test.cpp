// The MenuBar group read into a set of menus: menus and items in file order, the keys of a
// pull-down's items, an error that ends the reading with its id, and the set found and freed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/menubar.h"
#include "core/session.h"
#include "shown.h"
#include "support/ui_script.h"

namespace {

// The menus of the set, one "name:" per menu ('*' before the bar) and "legend|command|submenu|key|id"
// per item.
std::string MenusOf(const MenuBarSet& set) {
    std::string out;
    for (const MenuBarMenu* m = set.menus; m; m = m->next) {
        out += std::string(m == set.bar ? "*" : "") + m->name + ":";
        for (const MenuBarItem* i = m->first; i; i = i->next)
            out += std::string(" ") + i->legend + "|" + i->command + "|" + i->submenu + "|" +
                   (i->key ? std::string(1, i->key) : "") + "|" + std::to_string(i->id);
        out += "\n";
    }
    return out;
}

TEST(MenuBarSet, DefinitionsBuildTheMenusAndAnErrorEndsTheReading) {
    struct Case {
        const char* file;
        const char* menus;
        std::vector<std::string> shown;
    } cases[] = {
        {"MENU NAME=Bar MENUITEM LEGEND=File SUBMENU=File\nMENU NAME=File\nMENUITEM LEGEND=\"Open it\" PCMD=OPEN\n"
         "MENUITEM LEGEND=Save PCMD=\"SAVE NOW\"\n",
         "*Bar: File||File||1\nFile: Open it|OPEN||1|2 Save|SAVE NOW||2|3\n", {}},
        {"MENU NAME=A MENUITEM LEGEND=One PCMD=ONE\nPCMD=TWO\nMENU NAME=B\n", "*A: One|ONE|||1\n",
         {"OPTMENUREAD30: PCMD found, no MENUITEM active:\n\nPCMD=TWO"}},
        {"MENU NAME=A FRAME\n", "*A:\n", {"OPTMENUREAD40: Menu definition, unknown keyword:\n\nFRAME"}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        TestSession t;
        std::string user, all, inst;
        t.OptionDirsSplit(&user, &all, &inst);
        FileWrite(user + "\\vynoptions.menubar.txt", c.file);
        g_shown.clear();
        MenuBarSet set{};
        MenuBarSetRead(t.s, &set, Shown);
        EXPECT_EQ(MenusOf(set), c.menus) << c.file;
        EXPECT_EQ(g_shown, c.shown) << c.file;
        EXPECT_EQ(MenuBarSetFind(set, "File") != nullptr, strstr(c.menus, "\nFile:") != nullptr) << c.file;
        EXPECT_EQ(MenuBarSetFind(set, "file"), nullptr);
        MenuBarSetFree(&set);
        EXPECT_EQ(set.menus, nullptr);
        EXPECT_EQ(set.bar, nullptr);
    }
}

}  // namespace
