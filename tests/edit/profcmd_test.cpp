// CHANGEFP and CHARSET: the file is ended and opened again under the new profile or charset.
#include <gtest/gtest.h>

#include <string>

#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "edit/profcmd.h"
#include "edit/profile.h"
#include "shell/dispatch.h"
#include "support/ui_script.h"

namespace {

std::vector<std::string> g_editCmds;

// The Edit switch as far as these commands need it: END ends the edit, the rest is recorded.
void EditSwitchStandIn(SessionContext* s, const char* verb, const char* params, uint32_t) {
    // The blank goes in only when there are parameters, so a plain END is recorded without one.
    // params must not be null, because its first character is read.
    g_editCmds.push_back(std::string(verb) + (params[0] ? " " : "") + params);
    // END acts on the edit of the top task, so the edit a command means to close has to be on top
    // when the verb arrives here.
    if (std::string(verb) == "END") EditEnd(EditOfTopTask(s));
}

// Each test gets a session whose profile directory is its own test directory, with a variable TXT
// profile, a fixed CBL profile and one small data file.
struct ProfCmdFixture : ::testing::Test {
    TestSession t;
    std::string file;
    void SetUp() override {
        VarPut(t.s, "ZPATH.FILEPROFILES", t.dir.c_str());
        VarPut(t.s, "ZEDIT.NOMATCHONFILEPROF", "SYSTEM");
        t.s->textRows = 20;
        g_editCmds.clear();
        g_pcmdSwitches.edit = EditSwitchStandIn;
        FileWrite(t.Path("VynFileProf.TXT.txt"), "Recfm=VARIABLE\nMaxRecLen=80\nCharsetFile=ASCII-IBMPC\n");
        FileWrite(t.Path("VynFileProf.CBL.txt"), "Recfm=FIXED\nMaxRecLen=8\n");
        // The semicolon makes the full-name check after reopening also show that the path came
        // through whole.
        file = t.Path("a;b.txt");
        FileWrite(file, "abcd\nefgh\n");
    }
    void TearDown() override {
        // Edits end before other tasks are freed, from the top down. The loop relies on EditEnd
        // taking the edit off the top task.
        while (EditRecord* e = EditOfTopTask(t.s)) {
            e->modified = 0;
            EditEnd(e);
        }
        while (TaskTop(t.s)) TaskFreeTop(t.s);
        PcmdSwitchesReset();
    }
};

TEST_F(ProfCmdFixture, ChangeFpReopensUnderTheNamedProfile) {
    EditRecord* e = EditStart(t.s, file.c_str(), 'B');
    ASSERT_NE(nullptr, e);
    EXPECT_STREQ("TXT", e->profile->profileName);

    // A name longer than profile names may be is none, even when its first 63 characters are one.
    const std::string name63(63, 'P'), tooLong = name63 + "Q";
    FileWrite(t.Path("VynFileProf." + name63 + ".txt"), "Recfm=FIXED\nMaxRecLen=8\n");
    const std::string tooLongMessage = "File Profile '" + tooLong + "' does not exist.";
    const struct {
        const char* parm;
        const char* message;
    } refusals[] = {
        {nullptr, "Command requires one parameter:\n\nP1 = file-profile-name"},
        {"   ", "Command requires one parameter:\n\nP1 = file-profile-name"},
        {"nosuch", "File Profile 'nosuch' does not exist."},
        {tooLong.c_str(), tooLongMessage.c_str()},
    };
    // A refusal gives exactly one message and leaves the same edit on top, so e stays valid for
    // the next row.
    for (const auto& r : refusals) {
        Ui().messages.clear();
        ChangeFpCmd(e, r.parm);
        ASSERT_EQ(1u, Ui().messages.size());
        EXPECT_EQ(r.message, Ui().messages[0]);
        EXPECT_EQ(e, EditOfTopTask(t.s));
    }
    e->modified = 1;
    Ui().messages.clear();
    ChangeFpCmd(e, "cbl");
    EXPECT_EQ("File modified, can not change File Profile:\n" + file, Ui().messages.at(0));
    e->modified = 0;

    // Set before the command, so the checks at the end show that ending the one open edit and
    // opening it again leaves the flag as it was.
    t.s->startedWithFiles = 1;
    Ui().messages.clear();
    ChangeFpCmd(e, "cbl");
    EXPECT_TRUE(Ui().messages.empty()) << Ui().messages[0];
    // The command ended the old edit, so the record is fetched again; e must not be used from here
    // on.
    EditRecord* again = EditOfTopTask(t.s);
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(1, TaskCount(t.s));
    EXPECT_EQ('B', again->mode);
    EXPECT_STREQ("CBL", again->profile->profileName);
    EXPECT_EQ('F', again->profile->Recfm);
    EXPECT_STREQ(file.c_str(), again->fullName);
    // ZFLIST.PROF carries an explicit profile choice. Left filled, it would decide the profile of
    // files opened later too.
    EXPECT_STREQ("", VarGet(t.s, "ZFLIST.PROF"));
    EXPECT_EQ(1u, t.s->startedWithFiles);
    EXPECT_EQ(0u, t.s->keepOpen);
}

TEST_F(ProfCmdFixture, CharsetRewritesTheProfileAndReopens) {
    EditRecord* e = EditStart(t.s, file.c_str(), 'E');
    ASSERT_NE(nullptr, e);
    const struct {
        const char* parm;
        const char* message;
    } refusals[] = {
        {nullptr, "Command requires one parameter:\n\nP1 = ebcdic | ascii"},
        {"ascii", "File already loaded as ASCII, command ignored:\n"},
        {"unicode", "parameter must be one of:  ebcdic | ascii"},
    };
    // "ascii" is refused although the profile says ASCII-IBMPC, so the IBMPC set counts as ASCII
    // here. Messages are compared as prefixes, which leaves open what follows the text in the
    // table.
    for (const auto& r : refusals) {
        Ui().messages.clear();
        CharsetCmd(e, r.parm);
        ASSERT_EQ(1u, Ui().messages.size());
        EXPECT_EQ(0u, Ui().messages[0].find(r.message)) << Ui().messages[0];
    }
    e->modified = 1;
    Ui().messages.clear();
    CharsetCmd(e, "EBCDIC");
    EXPECT_EQ("File modified, can not change charset.\n\nInvoke CANCEL, then reload:\n" + file, Ui().messages.at(0));
    e->modified = 0;

    // A second task is put in and the edit is brought back to the top, so the command runs with a
    // dialog beneath the edit.
    TaskNode* top = TaskTop(t.s);
    TaskNew(t.s, "dialog", "COD");
    TaskMakeTop(t.s, top);
    CharsetCmd(e, "ebcdic");
    EditRecord* again = EditOfTopTask(t.s);
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(3u, again->profile->CharsetFile);
    EXPECT_EQ(1, TaskCount(t.s));
    EXPECT_EQ(nullptr, TaskTop(t.s)->link.next);  // the open-file dialog is gone
    EXPECT_NE(std::string::npos, FileRead(t.Path("VynFileProf.TXT.txt")).find("CharsetFile=EBCDIC"));
    EXPECT_STREQ("CHARSET22", VarGet(t.s, "PopupMsg.MsgID"));
    EXPECT_STREQ("Character set for all files of type TXT is now EBCDIC.", VarGet(t.s, "PopupMsg.Msg1"));

    // Back to ASCII: the display character set of the profile.
    CharsetCmd(again, "Ascii");
    // The file began as ASCII-IBMPC, code 2, yet comes back as 1: the profile has no
    // CharsetDisplay line, and that field's default is 1.
    EXPECT_EQ(1u, EditOfTopTask(t.s)->profile->CharsetFile);
}

TEST_F(ProfCmdFixture, LockedProfileKeepsTheStoredCharset) {
    // This text replaces the one from SetUp and has to be there before EditStart reads the
    // profile. It has no CharsetFile line, so the code starts at the default 1.
    FileWrite(t.Path("VynFileProf.TXT.txt"), "Recfm=VARIABLE\nMaxRecLen=80\nBOOLlock=TRUE\n");
    EditRecord* e = EditStart(t.s, file.c_str(), 'V');
    ASSERT_NE(nullptr, e);
    CharsetCmd(e, "ebcdic");
    EditRecord* again = EditOfTopTask(t.s);
    ASSERT_NE(nullptr, again);
    // The lock kept EBCDIC out of the profile file, so the reopened edit reads code 1 again. The
    // message about the change is left all the same.
    EXPECT_EQ(1u, again->profile->CharsetFile);
    EXPECT_EQ('V', again->mode);
    EXPECT_STREQ("Character set for all files of type TXT is now EBCDIC.", VarGet(t.s, "PopupMsg.Msg1"));
}

}  // namespace
