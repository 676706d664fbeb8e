// The general commands that decide something themselves, KEY, SPLIT through a recording process
// start, SYSTEM's batch file, PFSHOW, RETURN, and command lines with a key kept out of the history.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/alias.h"
#include "core/options.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "core/winpos.h"
#include "edit/editrec.h"
#include "shell/cmdarea.h"
#include "core/cmdsecret.h"
#include "shell/dispatch.h"
#include "shell/generalcmdcodes.h"
#include "core/history.h"
#include "shell/keycmd.h"
#include "shell/xcmd.h"
#include "support/ui_script.h"

namespace {

// The general switch with the commands that open files, move the window or end tasks recorded
// instead of run ("VERB|params"); END takes off the task on top unless it is named "stays".
std::vector<std::string> g_recorded;
// Installed by SetUp as the general switch. A code not listed here goes on to GeneralPcmdSwitch,
// so the command under test does its own work. A command it issues in turn comes back through this
// function and is recorded. SPLIT H, for example, leaves "WINDOW|hsize 50 hpos right" in the list.
void RecordingGeneral(SessionContext* s, const char* verb, const char* params, uint32_t code) {
    switch (code) {
    case PCMD_GEN_BROWSE:
    case PCMD_GEN_EDIT:
    case PCMD_GEN_VIEW:
        g_recorded.push_back(std::string(verb) + "|" + params);
        return;
    case PCMD_GEN_WINDOW:
        // As WINDOW does: the main window gets another place and size.
        g_recorded.push_back(std::string(verb) + "|" + params);
        // These two numbers differ from the 40 and 600 that FailedSplitLeavesThisWindowAsItWas
        // starts with. That test can therefore tell a window left moved from one at its old place.
        s->windowX = 500;
        s->windowWidth = 250;
        return;
    case PCMD_GEN_END: {
        g_recorded.push_back("END");
        TaskNode* t = TaskTop(s);
        // The test for null comes first because END may arrive with no task open. A task named
        // "stays" remains on top, which stands for a task that refuses to end.
        if (t && strcmp(t->name, "stays") != 0) TaskFreeTop(s);
        return;
    }
    default:
        GeneralPcmdSwitch(s, verb, params, code);
    }
}

// Shared setting of the TEST_F cases: one session, the recording switch, and the edit records that
// EditTask makes. The fixture owns those records and the tasks only point to them, so a test may
// free a task and still leave its record to TearDown.
struct GeneralCmds : ::testing::Test {
    TestSession t;
    std::vector<EditRecord*> edits;
    void SetUp() override {
        g_recorded.clear();
        // The switch pointer is global and outlives the test, so the change is paired with
        // PcmdSwitchesReset in TearDown. Without that, the plain TEST cases further down would run
        // with the recorder still in place.
        g_pcmdSwitches.general = RecordingGeneral;
    }
    void TearDown() override {
        while (TaskTop(t.s)) TaskFreeTop(t.s);
        // The records go after the tasks. While a task is being freed its edit pointer must still
        // lead to a live record.
        for (EditRecord* e : edits) delete e;
        PcmdSwitchesReset();
    }
    // An edit task with a record of its own whose focus marker is focusPlace.
    EditRecord* EditTask(const char* name, int focusPlace) {
        EditRecord* e = new EditRecord();
        e->focusPlace = focusPlace;
        edits.push_back(e);
        // The pointer that TaskNew returns is used at once, with no test for null. The new task
        // becomes the top one, which the KEY and RETURN tests rely on.
        TaskNew(t.s, "task", name)->edit = e;
        return e;
    }
    // Takes a name relative to the session's test folder. A file that does not exist reads as
    // "<missing>", so a search for expected text in it fails as a normal check.
    std::string File(const std::string& name) { return FileRead(t.Path(name)); }
};

// The rows run in order in one session, and what a row leaves behind stays for the next. BACKUP
// SOMETIMES expects ZBACKUP to be ALWAYS only because the row before it set that. Keep such rows
// together when adding or moving some.
TEST_F(GeneralCmds, MessagesAndEffects) {
    struct Case {
        const char* line;
        std::vector<std::string> messages;
        const char* var;    // checked afterwards when set
        const char* value;
    } cases[] = {
        {"BACKUP", {"BACKUP command requires one parameter:\n\nP1 = ALWAYS | NEVER | FILEPROF"}, nullptr, nullptr},
        {"BACKUP always", {}, "ZBACKUP", "ALWAYS"},
        {"BACKUP SOMETIMES", {"BACKUP mode must be one of:  ALWAYS, NEVER, FILEPROF"}, "ZBACKUP", "ALWAYS"},
        {"DIAGNOSE", {"DIAGNOSE:  diagnostic selector not found:  "}, nullptr, nullptr},
        {"DIAGNOSE nosuch now", {"DIAGNOSE:  diagnostic selector not found:  NOSUCH"}, nullptr, nullptr},
        {"DIAGNOSE encrypt", {}, nullptr, nullptr},
        // A message with an id shows in the message dialog.
        {"DIAGNOSE testmsg2", {}, "PopupMsg.Msg1", "This is a multi-line message."},
        {"DIAGNOSE TESTMSG1", {}, "PopupMsg.MsgID", "TESTMSG1"},
        {"DIALOG NOSUCH", {"Dialog unknown:  NOSUCH"}, nullptr, nullptr},
        {"DIALOG", {"Dialog unknown:  "}, nullptr, nullptr},
        {"DIALOG keyvynbase more words", {}, nullptr, nullptr},  // its dialog, cancelled
        {"DIALOG LOCATE", {}, nullptr, nullptr},                  // its dialog, cancelled
        {"DIALOG helptoc", {}, nullptr, nullptr},                 // the help contents, cancelled
        {"KEYS", {"KEYS command is obsolete.\n\nUse menu OPTIONS, item KEYS to access all key mappings."}, nullptr,
         nullptr},
        {"splith", {"SPLITH command is obsolete, use new command SPLIT"}, nullptr, nullptr},
        {"SPLITF x", {"SPLITF command is obsolete, use new command SPLIT"}, nullptr, nullptr},
        {"SETNAME A-B", {"Session name must be alphanumeric (from set:  A to Z,  0 to 9)"}, nullptr, nullptr},
        {"VARSET MYVAR two  words", {}, "MYVAR", "two  words"},
        {"VARSET", {}, nullptr, nullptr},
        {"WINDOWSAVE", {"WINDOWSAVE: requires one parameter:\n\nP1 = name"}, nullptr, nullptr},
        {"WINDOWSAVE MY POS",
         {"WINDOWSAVE: name may not have blanks and must be all alphanumeric:\n\n a-z,  A-Z,  0-9"}, nullptr,
         nullptr},
        {"REDIT",
         {"Recent Edits list is empty.\n\nThe next time you Browse/Edit/View a file, it will be added to the list."},
         nullptr, nullptr},
        {"TASKLIST", {}, nullptr, nullptr},  // fewer than two edits: its pop-up refusal
        {"ALIASCMD", {}, nullptr, nullptr},  // opens its list dialog
        {"LISTDRIVE", {}, "ZFLIST.SHOW", "Dir+File"},  // its dialog, cancelled
        {"SYSTEM", {}, nullptr, nullptr},  // its dialog, cancelled
        {"RESTORE editor", {}, nullptr, nullptr},
        {"RESTORE EDITOR NOW", {}, nullptr, nullptr},
        {"NOP anything", {}, nullptr, nullptr},
        {"FUNCTION", {}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // The script's logs grow with each command, and the message list is compared as a whole.
        // Text left by the row before would fail this one.
        Ui().messages.clear();
        Ui().dialogs.clear();
        PcmdExecute(t.s, c.line);
        EXPECT_EQ(Ui().messages, c.messages) << c.line;
        // Seven characters are compared, so the blank after DIALOG counts. The bare DIALOG row is
        // left out by that, and DIALOG NOSUCH by its expected message. The rows that remain must
        // have opened some dialog.
        if (!strncmp(c.line, "DIALOG ", 7) && c.messages.empty()) EXPECT_FALSE(Ui().dialogs.empty()) << c.line;
        if (c.var) EXPECT_STREQ(VarGet(t.s, c.var), c.value) << c.line;
    }
    // BACKUP writes the Misc options whatever its word.
    char misc[VYN_PATH_MAX];
    // Gives the name of the options file as File expects it, relative to the test folder. The text
    // looked for is the mode from the accepted BACKUP row, since the later BACKUP SOMETIMES left
    // the variable as it was.
    OptFileName("VynOptions", "Misc", misc, sizeof misc);
    EXPECT_NE(File(misc).find("ALWAYS"), std::string::npos);
}

// OPEN takes its verb from ZFLIST.MODE in any letter case, so "view" gives VIEW. PCMDEDIT and
// PCMDFILELIST run their operand as a command line instead, whatever the mode: "view y;browse z"
// becomes two records. A semicolon inside quotes does not split, so 'x;y.txt' stays one name.
TEST_F(GeneralCmds, OpenPcmdEditCursorAndPosSizeShow) {
    struct Case {
        const char* mode;
        const char* line;
        std::vector<std::string> recorded;
    } cases[] = {
        {"Browse", "OPEN C:\\a b.txt", {"BROWSE|C:\\a b.txt"}},
        {"Edit", "OPEN 'x;y.txt'", {"EDIT|'x;y.txt'"}},
        {"view", "OPEN x", {"VIEW|x"}},
        {"Edit", "PCMDEDIT view y;browse z", {"VIEW|y", "BROWSE|z"}},
        {"Edit", "PCMDFILELIST edit q", {"EDIT|q"}},
    };
    for (const Case& c : cases) {
        g_recorded.clear();
        VarPut(t.s, "ZFLIST.MODE", c.mode);
        PcmdExecute(t.s, c.line);
        EXPECT_EQ(g_recorded, c.recorded) << c.line;
    }
    // The loop does not clear the messages, so this one check covers the five rows together.
    EXPECT_TRUE(Ui().messages.empty());
    VarPut(t.s, "ZFLIST.MODE", "");
    // The last row left "EDIT|q" here. The list must be empty before the refused OPEN, to show
    // that no verb reached the switch.
    g_recorded.clear();
    PcmdExecute(t.s, "OPEN x");
    EXPECT_TRUE(g_recorded.empty());
    EXPECT_EQ(Ui().messages, std::vector<std::string>{"OPEN:  ZFLIST.MODE must be Browse, Edit or View, not:  ''"});

    Ui().focus.clear();
    PcmdExecute(t.s, "CURSOR");
    EXPECT_EQ(Ui().focus, std::vector<std::string>{"cmdfield"});

    Ui().messages.clear();
    t.s->windowX = 10, t.s->windowY = 20, t.s->windowWidth = 300, t.s->windowHeight = 400;
    // The menu bar is added to the height shown: 400 + 25 gives the Y_EXTENT of 425 expected
    // below. X_EXTENT stays at the plain width of 300.
    t.s->menuBarHeight = 25;
    PcmdExecute(t.s, "POSSIZESHOW");
    // Stops the test when there is no message, because the next line takes a reference to the
    // first one.
    ASSERT_EQ(Ui().messages.size(), 1u);
    const std::string& m = Ui().messages[0];
    // A find result of 0 means that the text begins with this label. The desktop's size depends on
    // the machine, so only the labels of those two lines are compared and not their numbers.
    EXPECT_EQ(m.find("DESKTOP_X_EXTENT  "), 0u);
    EXPECT_NE(m.find("\nDESKTOP_Y_EXTENT  "), std::string::npos);
    EXPECT_NE(m.find("\nX_POS  10\nY_POS  20\nX_EXTENT  300\nY_EXTENT  425"), std::string::npos) << m;
}

TEST_F(GeneralCmds, SetNameAndWindowSave) {
    PcmdExecute(t.s, "SETNAME Abc1");
    EXPECT_STREQ(t.s->sessionName, "Abc1");
    EXPECT_EQ(Ui().title.find(" Abc1  Kalver Edition"), 0u) << Ui().title;
    // A new name replaces the old one in the caption.
    PcmdExecute(t.s, "SETNAME Second");
    EXPECT_EQ(Ui().title.find(" Second  Kalver Edition"), 0u) << Ui().title;
    PcmdExecute(t.s, "SETNAME A-B");
    EXPECT_STREQ(t.s->sessionName, "Second");
    // The name given has 40 characters, 26 small letters and 14 capitals. It is cut to 31, the 26
    // small letters and A to E, and no refusal follows. A character outside the allowed set, as in
    // A-B, keeps the old name instead.
    PcmdExecute(t.s, "SETNAME abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN");
    EXPECT_STREQ(t.s->sessionName, "abcdefghijklmnopqrstuvwxyzABCDE");
    PcmdExecute(t.s, "SETNAME");
    EXPECT_STREQ(t.s->sessionName, "");
    EXPECT_EQ(Ui().title.find(" Kalver Edition"), 0u) << Ui().title;

    // The refused SETNAME A-B above left its message in the list, which would spoil the check for
    // an empty one below.
    Ui().messages.clear();
    t.s->windowX = 7;
    PcmdExecute(t.s, "WINDOWSAVE Pos1");
    EXPECT_TRUE(Ui().messages.empty());
    // The success message has an id, so it appears in the message dialog and not in Ui().messages.
    // Its text is read from the PopupMsg variables.
    EXPECT_STREQ(VarGet(t.s, "PopupMsg.MsgID"), "WINDOW05");
    EXPECT_STREQ(VarGet(t.s, "PopupMsg.Msg1"), "WINDOWSAVE: window position and size saved under name:");
    EXPECT_STREQ(VarGet(t.s, "PopupMsg.Msg2"), "Pos1");
    char path[VYN_PATH_MAX];
    WinPosFilePath(t.s, path, "Pos1");
    EXPECT_EQ(FileRead(path).find("X_POS=7\r\n"), 0u);
}

TEST_F(GeneralCmds, KeyGoesToTheWindowWithTheInput) {
    struct Case {
        // As the loop reads it, -1 leaves the task list empty, -2 puts a dialog on top, and 0 or
        // more opens an edit whose focusPlace is that number. In the rows, 3 sends the key to the
        // edit area, 2 to the command field and 0 to the main window.
        int task;  // -1 none, 0 dialog, else an edit with that focus marker
        const char* params;
        std::vector<std::string> keys, focus, messages;
    } cases[] = {
        {-1, "5", {"cmdfield char 5"}, {"cmdfield"}, {}},
        {-1, "X3B", {"cmdfield char ;"}, {"cmdfield"}, {}},
        {-1, "x3b", {"cmdfield char ;"}, {"cmdfield"}, {}},
        {-1, "FOO TAB", {"cmdfield key 9"}, {}, {}},
        {-1, "TAB 5", {"cmdfield key 9"}, {}, {}},
        {-1, "abcdefghijklmnopqrst \"", {"cmdfield char \""}, {"cmdfield"}, {}},
        {-1, "A", {}, {}, {"Unknown key."}},
        {-1, "", {}, {}, {"Unknown key."}},
        {3, "backspace", {"editarea key 8"}, {}, {}},
        {3, "delete", {"editarea key 46"}, {}, {}},
        {2, "insert", {"cmdfield key 45"}, {}, {}},
        {2, "%", {"cmdfield char %"}, {"cmdfield"}, {}},
        {0, "(", {"main char ("}, {"main"}, {}},
        {-2, "5", {}, {}, {"Virtual key not operative in current context."}},
        {-2, "Z", {}, {}, {"Unknown key."}},
    };
    // The rows fix how the words are read. X3B is a character given in hex, 3B being the
    // semicolon. In "TAB 5" the named key wins over the character. A character also moves the
    // focus to its window, a named key does not. Under a dialog "Z" is still an unknown key, so
    // the word is judged before the window.
    for (const Case& c : cases) {
        Ui().keys.clear(), Ui().focus.clear(), Ui().messages.clear();
        if (c.task >= 0) EditTask("e", c.task);
        if (c.task == -2) TaskNew(t.s, "dialog", "SOMEDIALOG");
        // Called directly and not through PcmdExecute, so characters such as the quote and the
        // percent sign arrive without any command line parsing before them.
        KeyCmd(t.s, c.params);
        EXPECT_EQ(Ui().keys, c.keys) << c.params;
        // A message box hands the focus back to the task ("task"): only KEY's own moves count.
        std::vector<std::string> focus;
        // A row such as "A" ends in a message box, which adds "task" to the focus log although KEY
        // moved nothing. Dropping it lets such rows expect an empty list.
        for (const std::string& f : Ui().focus)
            if (f != "task") focus.push_back(f);
        EXPECT_EQ(focus, c.focus) << c.params;
        EXPECT_EQ(Ui().messages, c.messages) << c.params;
        while (TaskTop(t.s)) TaskFreeTop(t.s);
    }
}

TEST_F(GeneralCmds, SplitStartsTheProgramAgain) {
    StrCopyField(t.s->programFile, "C:\\Vyn\\Bin\\KalverEdition.exe");
    const std::string prog = "\"C:\\Vyn\\Bin\\KalverEdition.exe\" ";
    struct Case {
        const char* params;
        const char* newEdits;
        int maximized;
        std::vector<std::string> processes, recorded;
        const char* name;
        std::vector<std::string> messages;
    } cases[] = {
        {"F", "", 1, {prog + "/h /s'setname SplitF2'"}, {}, "SplitF1", {}},
        {"c", "", 0, {prog + "/s'window cascade'"}, {}, "", {}},
        {"h", "", 0, {prog + "/h /s'window hpos left;setname SplitH2'"}, {"WINDOW|hsize 50 hpos right"}, "SplitH1", {}},
        {"V", "", 0, {prog + "/h /s'window vpos top;setname SplitV2'"}, {"WINDOW|vsize 50 vpos bottom"}, "SplitV1", {}},
        {"V", "", 1, {}, {}, "", {"SPLIT V command not allowed when Vyn is maximized."}},
        {"", "", 1, {}, {}, "", {"SPLIT  command not allowed when Vyn is maximized."}},
        {"", "KeepInCurrentSession", 0, {prog + "/h /s'window vpos top;setname SplitV2'"},
         {"WINDOW|vsize 50 vpos bottom"}, "SplitV1", {}},
        {"x", "NewSessionSideBySide", 0, {prog + "/h /s'window hpos left;setname SplitH2'"},
         {"WINDOW|hsize 50 hpos right"}, "SplitH1", {}},
        {"", "newsessioncascade", 0, {prog + "/s'window cascade'"}, {}, "", {}},
        {"", "Sometimes", 0, {}, {}, "",
         {"SPLIT needs a layout:  C, H, V or F  (ZEDIT.NEWEDITS chooses none:  'Sometimes')."}},
    };
    for (const Case& c : cases) {
        Ui().processes.clear(), Ui().messages.clear(), g_recorded.clear();
        // A split that succeeded in the row before may have set a name such as SplitF1. Rows that
        // expect no name would then fail.
        t.s->sessionName[0] = '\0';
        t.s->maximized = c.maximized;
        VarPut(t.s, "ZEDIT.NEWEDITS", c.newEdits);
        PcmdExecute(t.s, (std::string("SPLIT ") + c.params).c_str());
        EXPECT_EQ(Ui().processes, c.processes) << c.params << c.newEdits;
        EXPECT_EQ(g_recorded, c.recorded) << c.params << c.newEdits;
        EXPECT_STREQ(t.s->sessionName, c.name) << c.params << c.newEdits;
        EXPECT_EQ(Ui().messages, c.messages) << c.params << c.newEdits;
    }
}

TEST_F(GeneralCmds, FailedSplitLeavesThisWindowAsItWas) {
    StrCopyField(t.s->programFile, "C:\\Vyn\\Bin\\KalverEdition.exe");
    t.s->windowX = 40, t.s->windowY = 50, t.s->windowWidth = 600, t.s->windowHeight = 400;
    StrCopyField(t.s->sessionName, "Mine");
    // Makes the scripted process start report failure. The attempt is still logged, which is why
    // one process is expected below together with the error message.
    Ui().processStartResult = -1;
    PcmdExecute(t.s, "SPLIT H");
    ASSERT_EQ(Ui().processes.size(), 1u);
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0].find("Unable to create process for:"), 0u);
    EXPECT_STREQ(t.s->sessionName, "Mine");
    EXPECT_EQ(Ui().title.find(" Mine  "), 0u) << Ui().title;
    // The recorder's WINDOW sets 500 and 250, so either number here would mean its effect was left
    // in place. The caption, the name, the last bar action and the position file must agree with
    // the old state too.
    EXPECT_EQ(t.s->windowX, 40);
    EXPECT_EQ(t.s->windowWidth, 600);
    EXPECT_EQ(Ui().bars.back(), "move");
    char path[VYN_PATH_MAX];
    WinPosFilePath(t.s, path, "Current");
    EXPECT_EQ(FileRead(path).find("X_POS=40\r\nY_POS=50\r\nX_EXTENT=600\r\nY_EXTENT=400\r\n"), 0u);
    // Started: the new instance finds this window's changed place in the position file.
    Ui().processStartResult = 0;
    PcmdExecute(t.s, "SPLIT H");
    EXPECT_STREQ(t.s->sessionName, "SplitH1");
    EXPECT_NE(t.s->windowX, 40) << "WINDOW HPOS RIGHT moved nothing";
    // The file is compared with the session's outerX and not with a fixed number, so the check
    // holds for whatever place the session now has.
    EXPECT_EQ(FileRead(path).find("X_POS=" + std::to_string(t.s->outerX) + "\r\n"), 0u) << FileRead(path);
}

// Option words are taken only from the front. "Stop" is none of them and stays part of the
// command, and "nostop" with nothing after it is itself the command. A percent sign from a
// variable is doubled for the batch file, x%y becoming x%%y. Outside quotes the echo line gets
// carets before & and >, while the command line below it keeps them active.
TEST_F(GeneralCmds, SystemWritesTheBatchFile) {
    VarPut(t.s, "ZPATH.TEMP", t.dir.c_str());
    VarPut(t.s, "ZDSN", "C:\\a&b\\x%y.txt");
    VarPut(t.s, "ZUSERTAG", "v|w>z");
    const std::string bat = t.Path("vyntemp.bat");
    struct Case {
        const char* params;
        const char* flistPath;
        const char* batch;  // null: no batch file
        const char* process;
    } cases[] = {
        {"dir", "", "@echo off\r\necho dir\r\ndir\r\npause\r\n", "batch"},
        {"nostop dir", "", "@echo off\r\necho dir\r\ndir\r\n", "batch"},
        {"NOSTOP BATCH x.bat a", "", "@echo off\r\necho x.bat a\r\ncall x.bat a\r\n", "batch"},
        {"nostop  interp  nobatch dir", "", "@echo off\r\necho dir\r\ndir\r\n", "batch"},
        {"Stop dir", "", "@echo off\r\necho Stop dir\r\nStop dir\r\npause\r\n", "batch"},
        {"nostop", "", "@echo off\r\necho nostop\r\nnostop\r\npause\r\n", "batch"},
        {"nostop dir", "C:\\w 1", "@echo off\r\necho dir\r\nCD \"C:\\w 1\"\r\ndir\r\n", "batch"},
        {"nostop type &ZDSN", "",
         "@echo off\r\necho type \"C:\\a&b\\x%%y.txt\"\r\ntype \"C:\\a&b\\x%%y.txt\"\r\n", "batch"},
        {"nostop type \"&zdsn\" &ZUSERTAG", "",
         "@echo off\r\necho type \"C:\\a&b\\x%%y.txt\" \"v|w>z\"\r\ntype \"C:\\a&b\\x%%y.txt\" \"v|w>z\"\r\n", "batch"},
        {"nostop dir & echo x >> log.txt", "",
         "@echo off\r\necho dir ^& echo x ^>^> log.txt\r\ndir & echo x >> log.txt\r\n", "batch"},
        {"nostop nointerp nobatch notepad &ZDSN", "", nullptr, "notepad \"C:\\a&b\\x%y.txt\""},
        {"nointerp dir", "", nullptr, "dir"},
        {"nointerp batch x", "", "@echo off\r\necho x\r\ncall x\r\npause\r\n", "batch"},
    };
    for (const Case& c : cases) {
        Ui().processes.clear(), Ui().messages.clear();
        // Removes the file of the row before. Otherwise a row that must write no batch file would
        // find the old one instead of "<missing>".
        DeleteFileA(bat.c_str());
        VarPut(t.s, "ZFLISTPATH", c.flistPath);
        PcmdExecute(t.s, (std::string("SYSTEM ") + c.params).c_str());
        EXPECT_TRUE(Ui().messages.empty()) << c.params;
        EXPECT_EQ(FileRead(bat), c.batch ? c.batch : "<missing>") << c.params;
        ASSERT_EQ(Ui().processes.size(), 1u) << c.params;
        if (!strcmp(c.process, "batch")) {
            const std::string& p = Ui().processes[0];
            // The path of the command interpreter depends on the machine. Only the opening quote
            // and this ending, with the batch file as the quoted operand of /c, are compared.
            const std::string tail = "\" /c \"" + bat + "\"";
            EXPECT_EQ(p.substr(0, 1), "\"") << p;
            EXPECT_EQ(p.substr(p.size() - tail.size()), tail) << p;
        } else {
            EXPECT_EQ(Ui().processes[0], c.process) << c.params;
        }
    }
}

// A program started directly gets a file name as one argument: a blank or a character that the
// command interpreter acts on is quoted, so a `cmd /c` started this way runs nothing of the name.
TEST(SystemCmd, DirectStartKeepsTheFileNameOneArgument) {
    TestSession t;
    const struct {
        const char* name;
        const char* params;
        const char* process;
    } cases[] = {
        {"C:\\My Files\\a b.txt", "nointerp nobatch notepad &ZDSN", "notepad \"C:\\My Files\\a b.txt\""},
        {"C:\\My Files\\a b.txt", "nointerp nobatch notepad \"&ZDSN\"", "notepad \"C:\\My Files\\a b.txt\""},
        {"C:\\d\\y&notepad&.txt", "nointerp cmd /c copy &ZDSN C:\\out\\",
         "cmd /c copy \"C:\\d\\y&notepad&.txt\" C:\\out\\"},
        {"C:\\d\\a|b^c.txt", "nointerp cmd /c type &ZDSN", "cmd /c type \"C:\\d\\a|b^c.txt\""},
        {"C:\\d\\100%PATH%.txt", "nointerp cmd /c type &ZDSN", "cmd /c type \"C:\\d\\100%PATH%.txt\""},
        {"C:\\d\\plain.txt", "nointerp notepad &ZDSN", "notepad C:\\d\\plain.txt"},
    };
    // The rows differ from the batch file in one point: the percent sign in 100%PATH%.txt stays
    // single, as no batch file reads the line. Quotes already typed around &ZDSN are not doubled,
    // and a name without special characters gets none.
    for (const auto& c : cases) {
        Ui().processes.clear();
        VarPut(t.s, "ZDSN", c.name);
        PcmdExecute(t.s, (std::string("SYSTEM ") + c.params).c_str());
        ASSERT_EQ(Ui().processes.size(), 1u) << c.params << UiMessagesJoined();
        EXPECT_EQ(Ui().processes[0], c.process) << c.params;
    }
}

TEST(SystemCmd, RefusesWhatItCannotRunSafely) {
    // Used twice in one command, this value gives over 6000 characters while the typed line stays
    // short, so the length must be judged after replacement. It is static and outlives the table,
    // which keeps only a pointer to its text.
    static const std::string big(3000, 'a');
    struct Case {
        const char* var;
        const char* value;
        const char* params;
        std::string message;
    } cases[] = {
        {"ZUSERX", "a\"&calc", "type &ZUSERX",
         "External command not run:  the value of variable  ZUSERX  holds a double quote or a line end, which "
         "cannot be passed to the command interpreter safely."},
        {"ZDSNNAME", "a\nb", "type \"&ZDSNNAME\"",
         "External command not run:  the value of variable  ZDSNNAME  holds a double quote or a line end, which "
         "cannot be passed to the command interpreter safely."},
        {"ZFLISTPATH", "C:\\\"&calc", "dir",
         "External command not run:  the value of variable  ZFLISTPATH  holds a double quote or a line end, which "
         "cannot be passed to the command interpreter safely."},
        {"ZUSERBIG", big.c_str(), "echo &ZUSERBIG &ZUSERBIG",
         "External command not run:  the command is too long after its variables are replaced."},
        {"ZUSERBIG", big.c_str(), "nointerp prog &ZUSERBIG &ZUSERBIG",
         "External command not run:  the command is too long after its variables are replaced."},
        {"ZUSERX", "a\"b", "nointerp prog &ZUSERX",
         "External command not run:  the value of variable  ZUSERX  holds a double quote or a line end, which "
         "cannot be passed to the program as one argument."},
    };
    for (const Case& c : cases) {
        // A new session for each row keeps a refused value from reaching the next. ZFLISTPATH
        // matters most, as it goes into the CD line even when the command names no variable, which
        // is what the "dir" row shows. The loop clears no logs itself and relies on the session
        // starting with empty ones.
        TestSession fresh;
        VarPut(fresh.s, "ZPATH.TEMP", fresh.dir.c_str());
        VarPut(fresh.s, c.var, c.value);
        PcmdExecute(fresh.s, (std::string("SYSTEM ") + c.params).c_str());
        EXPECT_EQ(Ui().messages, std::vector<std::string>{c.message}) << c.params;
        EXPECT_TRUE(Ui().processes.empty()) << c.params;
        // The refusal must come before any output: no process was started, and no half-written
        // batch file is left.
        EXPECT_EQ(FileRead(fresh.Path("vyntemp.bat")), "<missing>") << c.params;
    }
}

// The batch file goes to a folder that exists: an unusable ZPATH.TEMP is named once, and the
// system's temporary folder is used.
TEST(SystemCmd, AnUnusableTempFolderIsNamedOnceAndTheSystemsIsUsed) {
    TestSession t;
    char system[MAX_PATH];
    ASSERT_GT(GetTempPathA(sizeof system, system), 0u);
    // GetTempPathA returns a path that ends in a backslash, so the file name is added without one.
    const std::string bat = std::string(system) + "vyntemp.bat";
    VarPut(t.s, "ZPATH.TEMP", "C:\\no\\such\\dir");
    // The first run reports the unusable folder and the second must stay silent, yet both must
    // write and start the batch file. Deleting it before each run shows that the second wrote its
    // own.
    for (int run = 0; run < 2; run++) {
        Ui().messages.clear(), Ui().processes.clear();
        DeleteFileA(bat.c_str());
        PcmdExecute(t.s, "SYSTEM nostop dir");
        std::vector<std::string> said;
        if (run == 0)
            said.push_back("The folder for temporary work files (ZPATH.TEMP) is not usable:\n'C:\\no\\such\\dir'\n\nThe "
                           "system's temporary folder is used instead.");
        EXPECT_EQ(Ui().messages, said) << run;
        EXPECT_EQ(FileRead(bat), "@echo off\r\necho dir\r\ndir\r\n") << run;
        ASSERT_EQ(Ui().processes.size(), 1u);
        EXPECT_NE(Ui().processes[0].find(bat), std::string::npos) << Ui().processes[0];
    }
    // This file lies in the system's temporary folder, outside the session's test folder, so the
    // test removes it itself.
    DeleteFileA(bat.c_str());
}

TEST_F(GeneralCmds, PfShowTurnsTheBarOnAndOff) {
    VarPut(t.s, "ZPFSHOW.GLOBAL", "FALSE");
    // With the four rows off, turning the bar on would show nothing. PFSHOW then switches the BASE
    // row on as well, which gives the one row counted below.
    for (const char* row : {"ZPFSHOW.BASE", "ZPFSHOW.SHIFT", "ZPFSHOW.CTRL", "ZPFSHOW.ALT"}) VarPut(t.s, row, "FALSE");
    PcmdExecute(t.s, "PFSHOW");
    EXPECT_STREQ(VarGet(t.s, "ZPFSHOW.GLOBAL"), "TRUE");
    EXPECT_STREQ(VarGet(t.s, "ZPFSHOW.BASE"), "TRUE");
    EXPECT_EQ(t.s->pfRowCount, 1u);
    EXPECT_EQ(TaskTop(t.s), nullptr);
    EXPECT_EQ(Ui().bars.back(), "pfbar");
    char misc[VYN_PATH_MAX];
    OptFileName("VynOptions", "Misc", misc, sizeof misc);
    EXPECT_NE(File(misc).find("TRUE"), std::string::npos);
    PcmdExecute(t.s, "PFSHOW");
    EXPECT_STREQ(VarGet(t.s, "ZPFSHOW.GLOBAL"), "FALSE");
    EXPECT_EQ(t.s->pfRowCount, 0u);
    EXPECT_TRUE(Ui().messages.empty());
    // Refused while an edit is open, even below a dialog.
    EditTask("e", 2);
    // The dialog now hides the edit, so a look at the top task alone would not find it. The
    // refusal needs a search through the task list.
    TaskNew(t.s, "dialog", "SOMEDIALOG");
    PcmdExecute(t.s, "PFSHOW");
    EXPECT_EQ(Ui().messages, std::vector<std::string>{"Not allowed to change PFSHOW mode when Edit is active."});
    EXPECT_STREQ(VarGet(t.s, "ZPFSHOW.GLOBAL"), "FALSE");
}

// From the top the tasks are top2, top1, stays and bottom. Two ENDs remove the first two, the
// third leaves "stays" where it was, and RETURN stops there. That makes three ENDs and 4 - 2 = 2
// tasks, with "bottom" not reached.
TEST_F(GeneralCmds, ReturnEndsTasksUntilOneStays) {
    StrCopyField(t.s->baseTitle, "BASE TITLE");
    EditTask("bottom", 2);
    EditTask("stays", 2);
    EditTask("top1", 2);
    EditTask("top2", 2);
    // Set to something other than the expected Dir+File, so the check below shows that RETURN put
    // the value back.
    VarPut(t.s, "ZFLIST.SHOW", "Dir");
    PcmdExecute(t.s, "RETURN");
    EXPECT_EQ(g_recorded, (std::vector<std::string>{"END", "END", "END"}));
    ASSERT_NE(TaskTop(t.s), nullptr);
    EXPECT_STREQ(TaskTop(t.s)->name, "stays");
    EXPECT_EQ(t.s->taskList.count, 2u);
    EXPECT_EQ(Ui().title.find(" BASE TITLE"), 0u) << Ui().title;
    EXPECT_STREQ(VarGet(t.s, "ZFLIST.SHOW"), "Dir+File");
    EXPECT_STREQ(VarGet(t.s, "ZFLIST.RECURS"), "FALSE");
    EXPECT_EQ(t.s->taskBarRefresh, 1u);
    EXPECT_EQ(Ui().bars.back(), "taskbar on");
}

TEST(CommandHistory, LinesWithAKeyAreNeverKept) {
    TestSession t;
    // Makes ES stand for ENCRYPTSTRING. The row "es 4711 text" holds a key only after the alias is
    // resolved, so the check must look past the typed word.
    AliasAdd(t.s, &t.s->cmdAliases, "ES ENCRYPTSTRING", 1);
    struct Case {
        const char* line;
        int holdsKey;
    } cases[] = {
        {"ENCRYPTSTRING 12345 secret", 1},
        {"decryptstring 12345 x1y2", 1},
        {"nop; DecryptString 1 a", 1},
        {"&encryptstring 1 a", 1},
        {"es 4711 text", 1},
        {"ENCRYPT FILE='a.txt' KEY='k' DELETE=YES MSG=YES", 1},
        {"encrypt4 file=a.txt key = k", 1},
        {"encrypt file c:\\a.txt key Secret12ab", 1},
        {"nop;DECRYPT4 FILE x KEY y", 1},
        {"decrypt file c:\\a.txt.vynenc4 key Secret12ab", 1},
        {"DECRYPT2 c:\\a.vynenc2 k", 1},
        {"decrypt3 c:\\a.vynenc3 k", 1},
        {"x;usercmd run key=1", 1},
        {"KEY 5", 0},
        {"find monkey=1", 0},
        {"find 'a;encryptstring'", 0},
        {"ENCRYPTSTRINGS 1 a", 0},
        {"edit c:\\keys\\a.txt", 0},
    };
    // Rows with 0 mark the limits. The command must match as a whole word, so ENCRYPTSTRINGS does
    // not count, nor does a name inside quotes. "monkey=1" is not the operand key=, while "key=1"
    // counts even after a command that is no cipher command, as in usercmd.
    for (const Case& c : cases) EXPECT_EQ(PcmdLineHoldsKey(t.s, c.line), c.holdsKey) << c.line;
    // Through the command field: run, but kept nowhere in the history.
    PcmdCarriageReturn(t.s, "ENCRYPTSTRING 98765 secret", 1, 0);
    // Calls the recording routine directly, so the line must be turned away there too and not only
    // on the way from the command field. Both lines share the digits 98765, and the loop looks for
    // them in each history entry.
    PcmdHistoryRecord(t.s, "encrypt file='a' key='98765'");
    for (int i = 0; i < VYN_HISTORY_ENTRIES; i++)
        EXPECT_EQ(std::string(t.s->commandHistory[i]).find("98765"), std::string::npos) << i;
}

// The cipher commands of the general table reach their routines: a file encrypted and decrypted
// back, a text scrambled and unscrambled.
TEST(GeneralSwitch, CipherCommandsReachTheirRoutines) {
    TestSession t;
    const std::string clear = "a line of clear text\r\n";
    FileWrite(t.Path("c.txt"), clear);
    // DELETE=YES removes the clear file, as checked below. The text found after DECRYPT4 can then
    // only come from decryption. The two commands also cover both ways of writing operands,
    // KEY=value and KEY value.
    PcmdExecute(t.s, ("ENCRYPT4 FILE='" + t.Path("c.txt") + "' KEY=CmdKey12abcD DELETE=YES MSG=NO").c_str());
    EXPECT_NE(FileRead(t.Path("c.txt.vynenc4")), clear);
    EXPECT_EQ(GetFileAttributesA(t.Path("c.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    PcmdExecute(t.s, ("DECRYPT4 FILE '" + t.Path("c.txt.vynenc4") + "' KEY CmdKey12abcD MSG NO").c_str());
    EXPECT_EQ(FileRead(t.Path("c.txt")), clear);
    PcmdExecute(t.s, "ENCRYPTSTRING 31415 Plain9");
    // Copied into a string of its own, because the next command is built from it and sets
    // variables again. The scrambled text is as long as the clear one, 6 characters for Plain9.
    std::string scrambled = VarGet(t.s, "ZENCSTR");
    EXPECT_EQ(scrambled.size(), 6u);
    PcmdExecute(t.s, ("DECRYPTSTRING 31415 " + scrambled).c_str());
    EXPECT_STREQ(VarGet(t.s, "ZCLRSTR"), "Plain9");
    EXPECT_TRUE(Ui().messages.empty()) << UiMessagesJoined();
}

}  // namespace
