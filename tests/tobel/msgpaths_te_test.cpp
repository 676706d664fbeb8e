// TobelEdition's Messages, MessageEdit, path association and Paths dialogs: opened by DIALOG
// from their shipped definitions, their line commands and fields committed by ENTER, and the
// option files they write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/msg.h"
#include "core/session.h"
#include "shipped_dialogs_fixture.h"
#include "tobel/dialogs/msgpaths_te.h"

namespace {

class MsgPathsDialogs : public ShippedDialogs {
protected:
    void Run(const std::string& line) { CallPcmdExecute(s, line.c_str()); }
    // The message ids of the session's display rules, in order, each with its action.
    std::vector<std::string> Rules() {
        std::vector<std::string> out;
        for (SListNode* n = s->msgRuleList.head; n; n = n->next) {
            const MsgIdAction* r = reinterpret_cast<MsgIdAction*>(n);
            out.push_back(std::string(r->msgId) + " " + r->action);
        }
        return out;
    }
    // A command posted to the main window, run as the message loop would.
    void PostedRun() {
        std::vector<std::string> posted;
        posted.swap(Ui().posted);
        for (const std::string& c : posted) Run(c);
    }
};

// D deletes the rule of its row and rewrites the Messages group; the list comes back without it.
// Deleting the last rule leaves an empty list.
TEST_F(MsgPathsDialogs, MessagesDeleteRewritesTheGroup) {
    MsgRuleAdd(s, "FILE90", "ShowShortMsg");
    MsgRuleAdd(s, "DLG100", "ShowShortMsg");
    Run("DIALOG MESSAGES");
    ASSERT_EQ(Top(), "dialog:MESSAGES") << LastSaid();
    EXPECT_STREQ(VarGet(s, "Messages.List.0"), "2");
    LineCommand(1, "d");
    Enter();
    PostedRun();
    EXPECT_EQ(Rules(), std::vector<std::string>{"DLG100 ShowShortMsg"});
    EXPECT_EQ(FileRead(Path("vynoptions.messages.txt")), "MsgID=DLG100  Action=ShowShortMsg\r\n");
    ASSERT_EQ(Top(), "dialog:MESSAGES");
    EXPECT_STREQ(VarGet(s, "Messages.List.0"), "1");
    LineCommand(1, "D");
    Enter();
    PostedRun();
    EXPECT_EQ(Rules(), std::vector<std::string>{});
    EXPECT_EQ(s->msgRuleList.head, nullptr);
    EXPECT_EQ(s->msgRuleList.tail, nullptr);
    EXPECT_EQ(FileRead(Path("vynoptions.messages.txt")), "");
}

// E (and S) edits the rule of its row in MESSAGEEDIT over the list; OK changes it, writes the
// group and goes back onto the list, shown anew. New starts an empty rule as a pop-up.
TEST_F(MsgPathsDialogs, MessageEditChangesTheRuleChosen) {
    MsgRuleAdd(s, "FILE90", "ShowShortMsg");
    Run("DIALOG MESSAGES");
    LineCommand(1, "s");
    Enter();
    ASSERT_EQ(Top(), "dialog:MESSAGEEDIT") << LastSaid();
    EXPECT_STREQ(VarGet(s, "ZMSGEDIT"), "FALSE");
    EXPECT_EQ(Field(1), "FILE90");
    EXPECT_EQ(Field(2), "ShowShortMsg");
    Type(1, "FILE91");
    Enter();
    EXPECT_EQ(Rules(), std::vector<std::string>{"FILE91 ShowShortMsg"});
    EXPECT_EQ(FileRead(Path("vynoptions.messages.txt")), "MsgID=FILE91  Action=ShowShortMsg\r\n");
    ASSERT_EQ(Top(), "dialog:MESSAGES") << "the list beneath the edit";
    EXPECT_EQ(std::string(VarGet(s, "Messages.List.1")).substr(0, 6), "FILE91");
    Enter("New");
    ASSERT_EQ(Top(), "dialog:MESSAGEEDIT");
    EXPECT_EQ(Field(1), "");
    EXPECT_EQ(Field(2), "ShowPopupMsg");
    Type(1, "DLG100");
    Type(2, "ShowShortMsg");
    Enter();
    EXPECT_EQ(Rules(), (std::vector<std::string>{"FILE91 ShowShortMsg", "DLG100 ShowShortMsg"}));
}

// A command other than D, E or S is refused and the list comes back; ENTER without one says so.
TEST_F(MsgPathsDialogs, MessagesRefusals) {
    MsgRuleAdd(s, "FILE90", "ShowShortMsg");
    Run("DIALOG MESSAGES");
    LineCommand(1, "q");
    Enter();
    EXPECT_EQ(LastSaid(), "DLGMESSAGES20: Unknown line command");
    EXPECT_EQ(Top(), "dialog:MESSAGES");
    Enter();
    EXPECT_EQ(LastSaid(), "DLGMESSAGES15: Specify line command before commiting dialog.");
    EXPECT_EQ(Rules(), std::vector<std::string>{"FILE90 ShowShortMsg"});
}

// D deletes the association of its row (the PathAssociate group is rewritten) and the list comes
// back; another command is refused by name.
TEST_F(MsgPathsDialogs, PathAssociateDeleteByLineCommand) {
    VarPut(s, "ZPATH.ASSOCIATE.PATH1", "SRC");
    VarPut(s, "ZPATH.ASSOCIATE.PROF1", "CBL");
    VarPut(s, "ZPATH.ASSOCIATE.PATH2", "DOC");
    VarPut(s, "ZPATH.ASSOCIATE.PROF2", "TXT");
    Run("DIALOG PATHASSOCIATE");
    ASSERT_EQ(Top(), "dialog:PATHASSOCIATE") << LastSaid();
    EXPECT_STREQ(VarGet(s, "PathAssociate.List.1"), "SRC                CBL");
    LineCommand(2, "x");
    Enter();
    EXPECT_EQ(LastSaid(), "'X' line command not supported in this list");
    EXPECT_STREQ(VarGet(s, "ZPATH.ASSOCIATE.PATH2"), "DOC");
    Enter();
    EXPECT_EQ(LastSaid(), "Specify line command before commiting dialog.");
    LineCommand(1, "d");
    Enter();
    EXPECT_STREQ(VarGet(s, "ZPATH.ASSOCIATE.PATH1"), "DOC");
    EXPECT_STREQ(VarGet(s, "ZPATH.ASSOCIATE.PROF1"), "TXT");
    EXPECT_STREQ(VarGet(s, "ZPATH.ASSOCIATE.PATH2"), "");
    EXPECT_EQ(FileRead(Path("vynoptions.pathassociate.txt")), "PATH DOC\r\nPROF TXT\r\n");
    ASSERT_EQ(Top(), "dialog:PATHASSOCIATE");
    EXPECT_STREQ(VarGet(s, "PathAssociate.List.0"), "1");
}

// PATHS shows the four search paths; a list naming something missing (an empty element among
// them) is refused by name, the good ones are stored and the dialog comes back; four good lists
// write the Misc group and go back.
TEST_F(MsgPathsDialogs, PathsStoresEachListThatExists) {
    CreateDirectoryA(Path("d1").c_str(), nullptr);
    CreateDirectoryA(Path("d2").c_str(), nullptr);
    VarPut(s, "ZPATH.MENUS", Path("d1").c_str());
    VarPut(s, "ZPATH.TEMPLATES", "old");
    Run("DIALOG PATHS");
    ASSERT_EQ(Top(), "dialog:PATHS") << LastSaid();
    EXPECT_EQ(Field(3), Path("d1"));
    EXPECT_EQ(Field(4), "old");
    const std::string dialogs = ShippedDialogsDir() + ";" + Path("d1") + ";";
    Type(1, dialogs);
    Type(2, Path("d2"));
    Type(3, Path("d1") + ";;" + Path("d2"));
    Type(4, Path("d2"));
    Enter();
    EXPECT_EQ(LastSaid(), "DLGPATHS5: '' is not a valid path.");
    EXPECT_EQ(Top(), "dialog:PATHS");
    EXPECT_EQ(std::string(VarGet(s, "ZPATH.DIALOGS")), dialogs);
    EXPECT_EQ(std::string(VarGet(s, "ZPATH.MACROS")), Path("d2"));
    EXPECT_EQ(std::string(VarGet(s, "ZPATH.MENUS")), Path("d1")) << "the refused list keeps its value";
    EXPECT_EQ(std::string(VarGet(s, "ZPATH.TEMPLATES")), Path("d2"));
    EXPECT_EQ(Field(3), Path("d1") + ";;" + Path("d2")) << "shown again as typed";
    Type(3, Path("nowhere"));
    Enter();
    EXPECT_EQ(LastSaid(), "DLGPATHS5: '" + Path("nowhere") + "' is not a valid path.");
    // The primary option panel below comes back from the new menu path.
    FileWrite(Path("d2") + "\\vynmenu.primeoptlegacy.txt", "TITLE=DynamicMenu001\n1,Edit,Edit a file,EDIT\n");
    Type(3, Path("d2"));
    Enter();
    EXPECT_EQ(Top(), "menu:PRIMEOPTLEGACY") << LastSaid();
    EXPECT_EQ(std::string(VarGet(s, "ZPATH.MENUS")), Path("d2"));
    const std::string misc = FileRead(Path("vynoptions.misc.txt"));
    EXPECT_NE(misc.find("PATHMACROS " + Path("d2")), std::string::npos) << misc;
}

}  // namespace
