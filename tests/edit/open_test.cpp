// Opening files: the program's command line and the BROWSE, EDIT and VIEW commands.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "filelist/pathopen.h"
#include "shell/cmdline.h"
#include "shell/dispatch.h"
#include "support/ui_script.h"

namespace {

// Commands that reach the Edit switch and the general switch's OPEN, with the active task's name.
std::vector<std::string> g_run;

void EditStandIn(SessionContext* s, const char* verb, const char* params, uint32_t) {
    TaskNode* t = TaskTop(s);
    g_run.push_back(std::string(t ? t->name : "-") + ": " + verb + " " + params);
}

void GeneralStandIn(SessionContext* s, const char* verb, const char* params, uint32_t code) {
    if (std::string(verb) == "OPEN" || std::string(verb) == "FIND") {
        g_run.push_back(std::string(verb) + " " + params);
        return;
    }
    GeneralPcmdSwitch(s, verb, params, code);
}

struct OpenFixture : ::testing::Test {
    TestSession t;
    char savedDir[MAX_PATH];
    void SetUp() override {
        VarPut(t.s, "ZPATH.FILEPROFILES", t.dir.c_str());
        VarPut(t.s, "ZEDIT.NOMATCHONFILEPROF", "SYSTEM");
        VarPut(t.s, "ZEDIT.LCMDCOLS.EDIT", "6");
        VarPut(t.s, "ZEDIT.LCMDCOLS.BROWSE", "4");
        VarPut(t.s, "ZFLIST.PATH.SIZE", "10");
        VarPut(t.s, "ZFLIST.TYPE.SIZE", "10");
        t.s->textRows = 25;
        t.s->textColumns = 80;
        g_run.clear();
        g_pcmdSwitches.edit = EditStandIn;
        g_pcmdSwitches.general = GeneralStandIn;
        GetCurrentDirectoryA(sizeof savedDir, savedDir);
        SetCurrentDirectoryA(t.dir.c_str());
        SetEnvironmentVariableA("VYNCMDPREFIX", nullptr);
        for (const char* name : {"a.txt", "b.txt", "x.txt", "prog.cbl", "a;b.txt", "it's.txt"})
            FileWrite(t.Path(name), "1\n2\n3\n");
    }
    void TearDown() override {
        t.TasksEnd();
        SetCurrentDirectoryA(savedDir);
        SetEnvironmentVariableA("VYNCMDPREFIX", nullptr);
        PcmdSwitchesReset();
    }
    std::vector<std::string> Edits() {
        std::vector<std::string> out;
        for (DListNode* n = t.s->taskList.head; n; n = n->next) {
            EditRecord* e = static_cast<EditRecord*>(reinterpret_cast<TaskNode*>(n)->edit);
            if (e) out.push_back(std::string(1, e->mode) + " " + e->fileName);
        }
        return out;
    }
};

TEST_F(OpenFixture, FilesAndPositions) {
    EXPECT_EQ(0, CmdLineParse(t.s, "/L5 a.txt b.txt  "));
    EXPECT_EQ((std::vector<std::string>{"E b.txt", "E a.txt"}), Edits());
    EXPECT_EQ((std::vector<std::string>{"a.txt: LOCATE 5"}), g_run);
    EXPECT_STREQ("TRUE", VarGet(t.s, "ZEDITVIACMDLINE"));
    EditRecord* first = static_cast<EditRecord*>(reinterpret_cast<TaskNode*>(t.s->taskList.head->next)->edit);
    EXPECT_EQ(t.dir + "\\a.txt", first->fullName);
}

TEST_F(OpenFixture, LocateWithColumn) {
    EXPECT_EQ(0, CmdLineParse(t.s, "/L(120,8) prog.cbl"));
    EXPECT_EQ((std::vector<std::string>{"prog.cbl: LOCATE 120"}), g_run);
    EditRecord* e = EditOfTopTask(t.s);
    ASSERT_NE(nullptr, e);
    EXPECT_EQ(14, e->cursorCol);
    EXPECT_EQ(1, e->cursorRow);
    EXPECT_EQ(3, e->focusPlace);
}

TEST_F(OpenFixture, ModesAndOptions) {
    EXPECT_EQ(0, CmdLineParse(t.s, "/Bx.txt"));
    EXPECT_EQ((std::vector<std::string>{"B x.txt"}), Edits());
    EXPECT_STREQ("", VarGet(t.s, "ZFLIST.MODE"));
    g_pcmdSwitches.macro = [](SessionContext*, const char* text) {
        g_run.push_back(std::string("macro ") + text);
        return 0;
    };
    EXPECT_EQ(0, CmdLineParse(t.s, "/v a.txt /Pcbl /m200 /iMac1 /xmac2 /H /E /z"));
    EXPECT_EQ("V a.txt", Edits()[0]);
    EXPECT_STREQ("View", VarGet(t.s, "ZFLIST.MODE"));
    EXPECT_STREQ("CBL", VarGet(t.s, "ZFLIST.PROF"));
    EXPECT_STREQ("200", VarGet(t.s, "ZFLIST.OPTION.MAXRECLEN"));
    EXPECT_EQ((std::vector<std::string>{"macro MAC1"}), g_run);  // run once on the opened file
    EXPECT_STREQ("", VarGet(t.s, "ZCMDLINE.IMACRO"));
    EXPECT_STREQ("MAC2", VarGet(t.s, "ZFLIST.OPTION.XMACRO"));
    EXPECT_EQ(1u, t.s->keepOpen);
    VarPut(t.s, "ZFLIST.PROF", "");
    SetEnvironmentVariableA("VYNCMDPREFIX", "/v");
    EXPECT_EQ(0, CmdLineParse(t.s, "b.txt"));
    EXPECT_EQ("V b.txt", Edits()[0]);
}

TEST_F(OpenFixture, StartupCommandRunsAfterTheFiles) {
    EXPECT_EQ(0, CmdLineParse(t.s, "/s'find abc' x.txt"));
    ASSERT_EQ(1u, g_run.size());
    EXPECT_EQ("x.txt: FIND abc", g_run[0]);
    g_run.clear();
    EXPECT_EQ(0, CmdLineParse(t.s, "\"/Sfind two words\""));
    EXPECT_EQ((std::vector<std::string>{"x.txt: FIND two words"}), g_run);
}

TEST_F(OpenFixture, FailuresStopTheLine) {
    const struct {
        std::string line;
        std::string message;
    } cases[] = {
        {"/Q a.txt /s'find x'", "Invalid command option 'Q'."},
        {"a.txt /s'find x' /l5 /k", "Invalid command option 'K'."},
        {[] {
             std::string names = "/s'find x'";
             for (int i = 0; i < 33; ++i) names += " a.txt";
             return names;
         }(),
         "Max number of file names is limited to 32'"},
        {"a.txt " + std::string(256, 'n'), "Drive+Path+Filename too long '" + std::string(255, 'n') + "'"},
        // A start-up command or a message file name that would be cut is refused, not shortened.
        {"a.txt /s'" + std::string(256, 'c') + "'",
         "Start-up command too long (at most 255 characters) '" + std::string(256, 'c') + "'"},
        {"a.txt /R" + std::string(260, 'm'), "Drive+Path+Filename too long '" + std::string(260, 'm') + "'"},
    };
    for (const auto& c : cases) {
        Ui().messages.clear();
        EXPECT_EQ(-1, CmdLineParse(t.s, c.line.c_str()));
        ASSERT_EQ(1u, Ui().messages.size()) << c.line;
        EXPECT_EQ(c.message, Ui().messages[0]);
        EXPECT_TRUE(Edits().empty());
        EXPECT_TRUE(g_run.empty());
    }
    // A file that cannot be opened: the edits before it stay, the rest and the command are skipped.
    Ui().messages.clear();
    EXPECT_EQ(-1, CmdLineParse(t.s, "/b a.txt missing.txt b.txt /s'find x'"));
    EXPECT_EQ((std::vector<std::string>{"B a.txt"}), Edits());
    EXPECT_TRUE(g_run.empty());
}

TEST_F(OpenFixture, NamesTheCodePageCannotHoldAreRefusedNeverMasks) {
    // U+4E2D is in no single-byte code page: the system made it a '?', which opened a File List
    // filtered by the name as a mask, without a word.
    ASSERT_LE(GetACP(), 1258u) << "the test expects a single-byte ANSI code page";
    struct Case {
        const wchar_t* line;
        const char* shown;
    } cases[] = {
        {L"\"C:\\vyn\\KalverEdition.exe\" \"\u00fcn\u00ef\u4e2d.txt\" a.txt", "\xfcn\xef?.txt"},
        {L"KalverEdition.exe a.txt \u4e2d\u6587.txt", "??.txt"},
        {L"KalverEdition.exe a.txt /R\u4e2d.msg", "?.msg"},
    };
    for (const Case& c : cases) {
        const std::string line = CmdLineFromWide(c.line);
        ASSERT_NE(line.find(CMDLINE_UNHELD), std::string::npos);
        Ui().dialogs.clear();
        EXPECT_EQ(-1, CmdLineParse(t.s, line.c_str()));
        ASSERT_EQ(Ui().dialogs, std::vector<std::string>{"PopupMsg"}) << c.shown;
        EXPECT_STREQ(VarGet(t.s, "PopupMsg.MsgID"), "CMDLINE10");
        EXPECT_STREQ(VarGet(t.s, "PopupMsg.Msg2"), c.shown);
        EXPECT_TRUE(Edits().empty());
        EXPECT_TRUE(g_run.empty()) << g_run[0];  // no File List
    }
    // Names the code page holds, and the program's own name, come through as they are.
    EXPECT_EQ(CmdLineFromWide(L"\"C:\\a b\\KalverEdition.exe\"  /b \"a;b.txt\" it's.txt"), "/b \"a;b.txt\" it's.txt");
    EXPECT_EQ(CmdLineFromWide(L"KalverEdition.exe"), "");
}

TEST_F(OpenFixture, NamesInCommandsStayOneName) {
    // Quoted names with ';' or a quote open as one file and never run a second command.
    EXPECT_EQ(0, CmdLineParse(t.s, "\"a;b.txt\" \"/Rit's;x.txt\" it's.txt"));
    EXPECT_EQ((std::vector<std::string>{"E it's.txt", "E a;b.txt"}), Edits());
    // The /R name reaches MERGEMSG whole, quoted.
    EXPECT_EQ((std::vector<std::string>{"a;b.txt: MERGEMSG \"it's;x.txt\""}), g_run);

    // A directory or a wildcard name goes to a File List.
    g_run.clear();
    CreateDirectoryA(t.Path("sub;dir").c_str(), nullptr);
    EXPECT_EQ(0, CmdLineParse(t.s, "/b \"sub;dir\" src\\*.cbl"));
    EXPECT_EQ((std::vector<std::string>{"OPEN \"" + t.dir + "\\sub;dir\"", "OPEN \"" + t.dir + "\\src\\*.cbl\""}),
              g_run);
    EXPECT_STREQ("*.cbl", VarGet(t.s, "ZFLIST.TYPE"));
    EXPECT_STREQ("Browse", VarGet(t.s, "ZFLIST.MODE"));
    EXPECT_STREQ(t.dir.c_str(), VarGet(t.s, "ZFLIST.PATH"));
}

TEST_F(OpenFixture, LocateTakesOnlyDigits) {
    // /L reads the digits that follow it: a sign or a blank gives no line.
    const struct {
        const char* line;
        std::vector<std::string> run;
    } cases[] = {
        {"/L-3 a.txt", {}},
        {"/L(7) a.txt", {"a.txt: LOCATE 7"}},
        {"/l12,x a.txt", {"a.txt: LOCATE 12"}},
    };
    for (const auto& c : cases) {
        g_run.clear();
        EXPECT_EQ(0, CmdLineParse(t.s, c.line));
        EXPECT_EQ(c.run, g_run) << c.line;
    }
}

TEST_F(OpenFixture, LongCommandLinesAreReadWhole) {
    // Two dozen long names make a command line of over 4000 characters: each opens whole, none is
    // cut into the name of another file.
    const std::string name = std::string(180, 'L') + ".txt";
    FileWrite(t.Path(name), "1\n");
    std::string line;
    for (int i = 0; i < 24; ++i) line += name + " ";
    SetEnvironmentVariableA("VYNCMDPREFIX", ("/v /Pnone" + std::string(1200, ' ')).c_str());
    Ui().messages.clear();
    EXPECT_EQ(0, CmdLineParse(t.s, line.c_str()));
    const std::vector<std::string> edits = Edits();
    EXPECT_EQ(24u, edits.size());
    for (const std::string& e : edits) EXPECT_EQ("V " + name, e);
    EXPECT_STREQ("NONE", VarGet(t.s, "ZFLIST.PROF"));
    VarPut(t.s, "ZFLIST.PROF", "");
}

TEST_F(OpenFixture, EditViewBrowseCommands) {
    g_pcmdSwitches.general = GeneralPcmdSwitch;
    PcmdExecute(t.s, ("EDIT " + t.Path("a.txt")).c_str());
    EXPECT_EQ((std::vector<std::string>{"E a.txt"}), Edits());
    // Relative to the active edit's folder; the quoted name holds a ';'.
    SetCurrentDirectoryA("C:\\");
    PcmdExecute(t.s, "browse \"a;b.txt\"");
    PcmdExecute(t.s, "VIEW   x.txt  ");
    EXPECT_EQ((std::vector<std::string>{"V x.txt", "B a;b.txt", "E a.txt"}), Edits());
    EXPECT_TRUE(g_run.empty());

    // Masks and folders ask for a File List.
    Ui().messages.clear();
    PcmdExecute(t.s, "EDIT *.c");
    EXPECT_STREQ(t.dir.c_str(), VarGet(t.s, "ZFLIST.PATH"));
    EXPECT_STREQ("*.c", VarGet(t.s, "ZFLIST.TYPE"));
    EXPECT_STREQ("Edit", VarGet(t.s, "ZFLIST.MODE"));
    // Folder and mask are the latest entries of their histories.
    EXPECT_STREQ(t.dir.c_str(), VarGet(t.s, "ZFLIST.PATH.1"));
    EXPECT_STREQ("*.c", VarGet(t.s, "ZFLIST.TYPE.1"));
    EXPECT_EQ("", UiMessagesJoined());
    ASSERT_EQ(TASK_FLIST, TaskTop(t.s)->kind);
    PcmdExecute(t.s, "END");
    PcmdExecute(t.s, "VIEW C:\\*.c");
    EXPECT_STREQ("C:\\", VarGet(t.s, "ZFLIST.PATH"));
    EXPECT_STREQ("View", VarGet(t.s, "ZFLIST.MODE"));
    EXPECT_STREQ("C:\\", VarGet(t.s, "ZFLIST.PATH.1"));
    EXPECT_STREQ(t.dir.c_str(), VarGet(t.s, "ZFLIST.PATH.2"));
    EXPECT_STREQ("1", VarGet(t.s, "ZFLIST.TYPE.0"));  // the same mask is not pushed twice
    PcmdExecute(t.s, "END");
    PcmdExecute(t.s, "BROWSE");
    EXPECT_STREQ(t.dir.c_str(), VarGet(t.s, "ZFLIST.PATH"));
    EXPECT_STREQ("*.*", VarGet(t.s, "ZFLIST.TYPE"));
    ASSERT_EQ(TASK_FLIST, TaskTop(t.s)->kind);
    PcmdExecute(t.s, "END");
    EXPECT_EQ(3u, Edits().size());

    // A long name is refused.
    Ui().messages.clear();
    EXPECT_EQ(-1, FileOpenForEdit(t.s, (std::string(250, 'q') + ".txt").c_str(), 'E'));
    ASSERT_EQ(1u, Ui().messages.size());
    EXPECT_EQ(0u, Ui().messages[0].find("Drive+Path+Filename too long:\n"));
}

TEST_F(OpenFixture, InitialMacroRunsOnce) {
    VarPut(t.s, "ZCMDLINE.IMACRO", "MYMAC");
    g_pcmdSwitches.macro = [](SessionContext*, const char* text) {
        g_run.push_back(std::string("macro ") + text);
        return 0;
    };
    EXPECT_EQ(0, FileOpenForEdit(t.s, t.Path("a.txt").c_str(), 'E'));
    EXPECT_EQ(0, FileOpenForEdit(t.s, t.Path("b.txt").c_str(), 'E'));
    EXPECT_EQ((std::vector<std::string>{"macro MYMAC"}), g_run);
    EXPECT_STREQ("", VarGet(t.s, "ZCMDLINE.IMACRO"));
    VarPut(t.s, "ZFLIST.OPTION.IMACRO", "FLMAC");
    VarPut(t.s, "ZSUPPRESSIANDX", "TRUE");
    EXPECT_EQ(0, FileOpenForEdit(t.s, t.Path("x.txt").c_str(), 'E'));
    EXPECT_EQ(1u, g_run.size());
}

TEST_F(OpenFixture, NewInstanceForFilesOpenedFromAnEdit) {
    // The new instance is waited for until it is ready for input.
    static std::vector<int> waits;
    waits.clear();
    static auto scripted = g_ui.processStart;
    scripted = g_ui.processStart;
    g_ui.processStart = [](SessionContext* s, const char* cmd, const char* dir, int wait, DWORD* code) {
        waits.push_back(wait);
        return scripted(s, cmd, dir, wait, code);
    };
    StrCopyField(t.s->programFile, "C:\\Vyn\\Bin\\KalverEdition.exe");
    VarPut(t.s, "ZEDIT.NEWEDITS", "NewSessionSideBySide");
    // Without an edit at the head the file opens here.
    EXPECT_EQ(0, FileOpenForEdit(t.s, t.Path("a.txt").c_str(), 'E'));
    EXPECT_TRUE(Ui().processes.empty());
    VarPut(t.s, "ZFLIST.PROF", "CBL");
    VarPut(t.s, "ZFLIST.OPTION.MAXRECLEN", "200");
    EXPECT_EQ(0, FileOpenForEdit(t.s, t.Path("a;b.txt").c_str(), 'B'));
    ASSERT_EQ(1u, Ui().processes.size());
    EXPECT_EQ("\"C:\\Vyn\\Bin\\KalverEdition.exe\" /b\"" + t.dir +
                  "\\a;b.txt\" /S\"window hsize half hpos right\" /PCBL /M200",
              Ui().processes[0]);
    EXPECT_EQ((std::vector<std::string>{"E a.txt"}), Edits());
    EXPECT_NE("<missing>", FileRead(t.Path("VynPcmdHistory.txt")));
    EXPECT_NE("<missing>", FileRead(t.Path("VynFileHistory.txt")));

    VarPut(t.s, "ZEDIT.NEWEDITS", "NewSessionFullOverlay");
    VarPut(t.s, "ZFLIST.PROF", "");
    VarPut(t.s, "ZFLIST.OPTION.MAXRECLEN", "");
    EXPECT_EQ(0, FileOpenForEdit(t.s, t.Path("x.txt").c_str(), 'E'));
    EXPECT_EQ("\"C:\\Vyn\\Bin\\KalverEdition.exe\" \"" + t.dir + "\\x.txt\"", Ui().processes[1]);
    EXPECT_EQ((std::vector<int>{UI_WAIT_READY, UI_WAIT_READY}), waits);
    g_ui.processStart = scripted;

    // The command line the new instance gets opens the same file there.
    TearDown();
    SetUp();
    EXPECT_EQ(0, CmdLineParse(t.s, ("/b\"" + t.dir + "\\a;b.txt\" /S\"nop\"").c_str()));
    EXPECT_EQ((std::vector<std::string>{"B a;b.txt"}), Edits());
}

}  // namespace

namespace {

// After the options were recovered at the first start the program ends: neither the start-up
// macro nor the command line runs; otherwise both do.
TEST_F(OpenFixture, NothingMoreRunsAfterTheOptionsWereRecovered) {
    FileWrite(std::string(t.s->userOptionsDir) + "\\VYNINIT.C", "int main() { return 0; }\r\n");
    g_pcmdSwitches.macro = [](SessionContext*, const char* text) {
        g_run.push_back(std::string("macro ") + text);
        return 0;
    };
    t.s->optionsRecovered = 1;
    StartupMacroRun(t.s);
    StartupCommandLineRun(t.s, "a.txt");
    EXPECT_TRUE(g_run.empty());
    EXPECT_TRUE(Edits().empty());
    EXPECT_EQ(0u, t.s->startedWithFiles);

    t.s->optionsRecovered = 0;
    StartupMacroRun(t.s);
    StartupCommandLineRun(t.s, "a.txt");
    ASSERT_EQ(1u, g_run.size());
    EXPECT_NE(std::string::npos, g_run[0].find("VYNINIT.C")) << g_run[0];
    EXPECT_EQ((std::vector<std::string>{"E a.txt"}), Edits());
    EXPECT_EQ(1u, t.s->startedWithFiles);
}

}  // namespace
