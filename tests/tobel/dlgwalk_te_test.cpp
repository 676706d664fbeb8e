// Every name of TobelEdition's dialog table opened by DIALOG over an open edit, with the shipped
// definitions: each shows its dialog (its definition found and read) or says by name why not;
// none stays silent and none misses its definition.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "edit_dialogs_fixture.h"
#include "tobel/filelist/fileserv_te.h"

namespace {

class DialogWalk : public EditDialogs, public ::testing::WithParamInterface<const char*> {
protected:
    // What the user sees: the pop-ups said and the message row's text.
    std::string Said() {
        std::string all = UiMessagesJoined();
        if (PanelObj* row = DLMObjFind(p, "MSGROW")) {
            char text[PANEL_MAX_COLS + 260];
            DLMObjTextGet(row, text);
            std::string v = text;
            v.erase(v.find_last_not_of(' ') + 1);
            if (!v.empty()) all += " | " + v;
        }
        return all;
    }
};

std::string UpperOf(std::string text) {
    for (char& c : text) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    return text;
}

TEST_P(DialogWalk, OpensItsDialogOrSaysWhyNot) {
    const char* name = GetParam();
    ASSERT_NE(Open({"first line", "second line"}), nullptr);
    const std::string before = Top();
    EXPECT_EQ(DialogLaunch(s, name), 0);
    // Commands the opener posted run as the message loop would run them.
    std::vector<std::string> posted;
    posted.swap(Ui().posted);
    for (const std::string& c : posted) CallPcmdExecute(s, c.c_str());
    const std::string said = Said();
    EXPECT_EQ(said.find("Dialog definition"), std::string::npos) << said;
    EXPECT_EQ(said.find("Dialog unknown"), std::string::npos) << said;
    EXPECT_EQ(said.find(std::string("Dialog ") + name + ":"), std::string::npos) << "a faulty definition: " << said;
    EXPECT_EQ(said.find("not available"), std::string::npos) << said;
    // A button panel's buttons open dialogs of this table.
    if (!strncmp(name, "MOD", 3)) {
        std::string file = name;
        for (char& c : file) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
        const std::string text = FileRead(ShippedDialogsDir() + "\\vyndialog." + file + ".txt");
        const std::vector<const char*> all = DialogNamesTe();
        for (size_t at = text.find("COMMAND=\"DIALOG "); at != std::string::npos; at = text.find("COMMAND=\"DIALOG ", at + 1)) {
            const size_t from = at + 16;
            const std::string target = text.substr(from, text.find('"', from) - from);
            bool known = false;
            for (const char* n : all) known = known || target == n;
            EXPECT_TRUE(known) << name << " has a button for " << target;
        }
    }
    // A dialog of the panel's own, the Windows printer chooser, or a command handed to the router
    // (whose outcome is that command's).
    bool handedOn = false;
    for (const std::string& l : HandlerLines()) handedOn = handedOn || l.compare(0, 7, "DIALOG ") != 0;
    const bool shown = Top() != before || !Ui().printerPresets.empty() || handedOn;
    EXPECT_TRUE(shown || !said.empty()) << "nothing shown and nothing said; top " << Top();
}

// What the two panels of the session's own state show: the menu bar's buttons, and the last file
// service request with its outcome (before any, a line that says none has run).
TEST_F(EditDialogs, MenuBarButtonsAndFileServiceResultAreShown) {
    ASSERT_EQ(DialogLaunch(s, "MENUBTNLIST"), 0);
    ASSERT_EQ(UpperOf(Top()), "DIALOG:MENUBTNLIST") << LastSaid();
    int buttons = 0;
    for (MenuBarItem* i = MenuBarItems(); i; i = i->next) buttons++;
    EXPECT_EQ(VarGetInt(s, "MenuBtnList.List.0"), buttons);
    EXPECT_EQ(std::string(VarGet(s, "MenuBtnList.List.1")).find(MenuBarItems()->legend), 2u);

    ASSERT_EQ(DialogLaunch(s, "FSRESULT"), 0);
    EXPECT_STREQ(VarGet(s, "FsResult.Result"), "No file service request has run in this session.");
    FileWrite(Path("b.txt"), "x\r\n");
    EXPECT_EQ(FileServTe(s, Path("b.txt").c_str(), "T"), 0);
    EXPECT_EQ(FileServTe(s, Path("b.txt").c_str(), "XCLUDE"), -1);
    ASSERT_EQ(DialogLaunch(s, "FSRESULT"), 0);
    ASSERT_EQ(UpperOf(Top()), "DIALOG:FSRESULT") << LastSaid();
    EXPECT_STREQ(VarGet(s, "FsResult.Verb"), "XCLUDE");
    EXPECT_EQ(VarGet(s, "FsResult.Path"), Path("b.txt"));
    EXPECT_STREQ(VarGet(s, "FsResult.Result"), "failed (result -1)");
}

INSTANTIATE_TEST_SUITE_P(EveryName, DialogWalk, ::testing::ValuesIn(DialogNamesTe()),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
