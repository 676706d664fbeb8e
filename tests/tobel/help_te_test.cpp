// TobelEdition's help panels: FIND and RFIND in the table of contents, ENTER on the contents and
// on a member list by line command, and help documents browsed in a new instance.
#include <windows.h>

#include <string>

#include "core/edition.h"
#include "core/tasks.h"
#include "shell/help.h"
#include "tobel/core/chrome_te.h"
#include "tobel/shell/edition_te.h"
#include "tobel/dialogs/help_te.h"
#include "tobel/core/stack_te.h"
#include "tobel_fixture.h"

namespace {

struct HelpTe : TobelTest {
    void SetUp() override {
        TobelTest::SetUp();
        DLMChromeRedraw(Panel(30, 90));
        VarPut(s, "ZPATH.HELP", t.dir.c_str());
        VarPut(s, "ZPATH.TEMP", t.dir.c_str());
        StrCopyField(s->programFile, "C:\\Vyn\\Bin\\TobelEdition.exe");
    }
    void TearDown() override {
        PanelStackClear();
        while (TaskTop(s)) TaskFreeTop(s);
        TobelTest::TearDown();
    }
    // FIND (text given, from its dialog over the contents) or RFIND (text null, on the contents);
    // the contents shown again, and the first row they show.
    std::string Find(const char* text) {
        CommandsRecorded run;
        Ui().answers.assign(1, UI_ANSWER_YES);  // a pop-up with an id stays a pop-up
        VarPut(s, "ZPATH.DIALOGS", ShippedDialogsDir().c_str());
        PanelStackClear();
        while (TaskTop(s)) TaskFreeTop(s);
        PanelStackPush(s, "dialog", "HELPTOC");
        if (text) {
            PanelStackPush(s, "dialog", "TOCFIND");
            VarPut(s, "TocFind.Find", text);
            HelpTocFind(s);
            EXPECT_EQ(run.Last(), "DIALOG HELPTOC");  // going back shows the contents again
        } else {
            HelpTocFind(s, 1);
            EXPECT_EQ(PanelTopText(), "dialog:HELPTOC");
        }
        return VarGet(s, "HelpTOC.List.Top");
    }
};

// FIND key finds Keyboard, RFIND Special Keys, then the end of the contents, then Keyboard again;
// FIND intro finds Introduction and then only the end. An empty FIND and an RFIND before any FIND
// are refused.
TEST_F(HelpTe, FindAndRfindInTheContents) {
    VarPut(s, "HelpTOC.List.Top", "9");
    EXPECT_EQ(Find(nullptr), "9");
    EXPECT_TRUE(Said("HELP30", "Table of Contents, RFIND requires previous FIND.")) << LastMessage();
    EXPECT_EQ(Find(""), "9");
    EXPECT_TRUE(Said("HELP35", "Table of Contents, FIND command requires string.")) << LastMessage();
    Ui().messages.clear();
    EXPECT_EQ(Find("key"), "5");
    EXPECT_EQ(Find(nullptr), "15");
    EXPECT_TRUE(Ui().messages.empty()) << UiMessagesJoined();
    EXPECT_EQ(Find(nullptr), "15");
    EXPECT_TRUE(Said("HELP20", "RFIND at end of Table of Contents, press RFIND again to resume search at top."));
    EXPECT_EQ(Find(nullptr), "5");
    EXPECT_EQ(Find("intro"), "0");
    Ui().messages.clear();
    Find(nullptr);
    EXPECT_TRUE(Said("HELP20", "RFIND at end"));
    EXPECT_EQ(Find(nullptr), "0");
    EXPECT_EQ(Find("Nothing Like It"), "0");
    EXPECT_TRUE(Said("HELP25", "Table of Contents, string 'NOTHING LIKE IT' not found.")) << LastMessage();
    EXPECT_EQ(Find("calling"), "25");  // the last title
    // TOCFIND's opening starts the search over.
    HelpTocFindOpen(s);
    EXPECT_EQ(Te()->tocFindNext, 0);
}

// ENTER on a member list: the first row with a line command is shown, its line command cleared,
// and the list comes again; other rows keep theirs.
TEST_F(HelpTe, MemberListShowsTheFirstRowWithALineCommand) {
    FileWrite(t.Path("VynHelp.PCMDGEN.txt"),
              "<member name=\"BACKUP\">\nbackup help\n</member>\n<member name=\"BROWSE\">\nbrowse help\n</member>\n");
    VarPut(s, "ZHELP.SELECTOR", "PCMDGEN");
    VarPut(s, "HelpMemberList.List.0", "5");
    const char* rows[] = {"Introduction", "BACKUP", "BOTTOM", "BROWSE", "CANCEL"};
    for (int i = 0; i < 5; i++) VarPut(s, ("HelpMemberList.List." + std::to_string(i + 1)).c_str(), rows[i]);
    VarPut(s, "ZLISTLCMD.2", "S");
    VarPut(s, "ZLISTLCMD.4", "s");
    HelpMemberListSelect(s);
    EXPECT_STREQ(VarGet(s, "ZLISTLCMD.2"), "");
    EXPECT_STREQ(VarGet(s, "ZLISTLCMD.4"), "s");
    ASSERT_FALSE(Ui().processes.empty());
    EXPECT_NE(Ui().processes.back().find("/B \"" + t.dir + "\\VynTempHelp.txt\""), std::string::npos)
        << Ui().processes.back();
    EXPECT_NE(FileRead(t.Path("VynTempHelp.txt")).find("backup help"), std::string::npos);
    ASSERT_FALSE(Ui().dialogs.empty());
    EXPECT_EQ(Ui().dialogs.back(), "HelpMemberList");
    EXPECT_STREQ(VarGet(s, "ZHELP.SELECTOR"), "PCMDGEN");
    // No line command: nothing happens.
    for (int i = 1; i <= 5; i++) VarPut(s, ("ZLISTLCMD." + std::to_string(i)).c_str(), "");
    const size_t started = Ui().processes.size();
    HelpMemberListSelect(s);
    EXPECT_EQ(Ui().processes.size(), started);
}

// ENTER on the contents: S shows the title's help; another line command is refused; the contents
// come again from the row they were shown from.
TEST_F(HelpTe, ContentsByLineCommand) {
    FileWrite(t.Path("VynHelp.general.txt"), "<member name=\"Keyboard\">\nkeys\n</member>\n");
    CommandsRecorded run;
    PanelStackPush(s, "dialog", "HELPTOC");
    VarPut(s, "HelpTOC.List.0", "26");
    VarPut(s, "HelpTOC.List.6", "Keyboard");
    VarPut(s, "HelpTOC.List.7", "No Such Title");
    VarPut(s, "HelpTOC.List.Top", "4");
    VarPut(s, "ZLISTLCMD.6", "s");
    HelpTocSelectTe(s);
    EXPECT_NE(FileRead(t.Path("VynTempHelp.txt")).find("keys"), std::string::npos);
    EXPECT_EQ(run.Last(), "DIALOG HELPTOC");
    EXPECT_EQ(Te()->tocKeepTop, 1);
    VarPut(s, "ZLISTLCMD.6", "D");
    HelpTocSelectTe(s);
    EXPECT_TRUE(Said("HELP15", "'D' line command not supported in this list")) << LastMessage();
    VarPut(s, "ZLISTLCMD.7", "S");
    HelpTocSelectTe(s);
    EXPECT_TRUE(Said("HELP12", "TOC entry not found.")) << LastMessage();
    EXPECT_STREQ(VarGet(s, "ZLISTLCMD.7"), "");
}

// The contents of this edition leave out the title about native windows; a fresh showing starts at
// the first title, one after a find at the row it found.
TEST_F(HelpTe, ContentsTitlesAndFirstRow) {
    VarPut(s, "ZPATH.DIALOGS", t.dir.c_str());
    FileWrite(t.Path("vyndialog.helptoc.txt"), "DIALOG { TITLE=T }\nOBJ { TYPE=LIST ROW=1 VAR=&List }\n");
    VarPut(s, "HelpTOC.List.Top", "7");
    HelpTocShowTe(s);
    EXPECT_STREQ(VarGet(s, "HelpTOC.List.0"), "26");
    EXPECT_STREQ(VarGet(s, "HelpTOC.List.Top"), "0");
    EXPECT_STREQ(VarGet(s, "HelpTOC.List.1"), "Introduction");
    EXPECT_STREQ(VarGet(s, "HelpTOC.List.8"), "Process Model");
    EXPECT_STREQ(VarGet(s, "HelpTOC.List.26"), "Calling External Programs");
    EXPECT_STREQ(PanelStackTop()->name, "HELPTOC");
    VarPut(s, "HelpTOC.List.Top", "15");
    Te()->tocKeepTop = 1;
    HelpTocShowTe(s);
    EXPECT_STREQ(VarGet(s, "HelpTOC.List.Top"), "15");
    EXPECT_EQ(Te()->tocKeepTop, 0);
}

// HELP README <topic> browses the topic's document of the help directory in a new instance, which
// starts with this one's persistent variables; an instance that cannot start says so in this
// edition's words.
TEST_F(HelpTe, ReadmeDocumentInANewInstance) {
    VarPut(s, "ZMYSETTING", "kept");
    VarSetPersistent(s, "ZMYSETTING", 1);
    HelpCmd(s, "README Encryption");
    ASSERT_FALSE(Ui().processes.empty());
    EXPECT_EQ(Ui().processes.back(),
              "\"C:\\Vyn\\Bin\\TobelEdition.exe\" /B \"" + t.dir + "\\VynHelp.Readme.encryption.txt\"");
    EXPECT_NE(FileRead(t.Path("VynGlobalProfile.txt")).find("ZMYSETTING=kept"), std::string::npos);
    EditionInstall(TobelEditionRecord());
    Ui().processStartResult = -1;
    std::string said;
    Ui().onDialog = [&said](SessionContext* x, const char* dialog) {
        if (dialog && !strcmp(dialog, "PopupMsg"))
            said = std::string(VarGet(x, "PopupMsg.MsgID")) + ": " + VarGet(x, "PopupMsg.Msg1");
        return 3;
    };
    HelpCmd(s, "CTAGS Usage");
    EXPECT_EQ(said, "HELP65: Unable to start new VYN process to browse HELP document.");
}

}  // namespace
