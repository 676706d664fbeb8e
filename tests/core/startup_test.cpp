/*
 * Checks what a session works out and restores as it starts: the install and options directories,
 * the window's place, the macro to run, the font fields and the saved histories. Apart from the
 * font split, the tests work on a TestSession, whose own directory takes the files they write.
 * Settings come in through environment variables, session fields and Z variables; results come
 * back through session fields, files and the messages recorded in Ui(). That message list keeps
 * growing within a session, so a test clears it between steps or counts on from earlier entries,
 * while a new TestSession starts with it empty.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "core/histfile.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/startup.h"
#include "core/vars.h"
#include "core/winpos.h"
#include "core/history.h"
#include "support/env_scope.h"
#include "support/ui_script.h"

namespace {

TEST(StartupPaths, InstallDirRootAndProgramVariable) {
    // The install directory is the program path less its last two parts, so
    // C:\Tools\Vyn\Bin\KalverEdition.exe gives C:\Tools\Vyn. The root is the drive with its
    // backslash. In the network cases it is what stands before Program Files or, where that folder
    // does not occur, the install directory itself with a backslash added.
    struct Case {
        const char *program, *installDir, *root;
    } cases[] = {
        {"C:\\Tools\\Vyn\\Bin\\KalverEdition.exe", "C:\\Tools\\Vyn", "C:\\"},
        {"d:\\Vyn\\Bin\\KalverEdition.exe", "d:\\Vyn", "d:\\"},
        {"\\\\srv\\apps\\Program Files\\Vyn\\Bin\\K.exe", "\\\\srv\\apps\\Program Files\\Vyn", "\\\\srv\\apps\\"},
        {"\\\\srv\\apps\\Vyn\\Bin\\K.exe", "\\\\srv\\apps\\Vyn", "\\\\srv\\apps\\Vyn\\"},
    };
    for (const Case& c : cases) {
        TestSession t;
        EnvScope env;
        env.Set("USERNAME", "alice");
        StartupProgramPaths(t.s, c.program);
        EXPECT_STREQ(t.s->installDir, c.installDir) << c.program;
        EXPECT_STREQ(t.s->installRoot, c.root) << c.program;
        EXPECT_STREQ(VarGet(t.s, "ZVYNEXE"), c.program);
        EXPECT_STREQ(t.s->userName, "alice");
    }
}

TEST(OptionsDirs, OverrideVariableMustExistAndDifferFromTheInstallDir) {
    TestSession t;
    EnvScope env;
    char envName[32];
    OptDirEnvName(envName, sizeof envName);
    EXPECT_STREQ(envName, "VYNKEZELLRW");
    // The session's own directory serves as the install directory, so the value tried second below
    // exists and can be refused only for being the same directory.
    StrCopyField(t.s->installDir, t.dir.c_str());

    std::string missing = t.dir + "\\nope";
    env.Set(envName, missing.c_str());
    EXPECT_EQ(OptDirsResolve(t.s), -1);
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0], "Vyn options path from environment variable:\n\nVYNKEZELLRW  =  " + missing +
                                    "\n\nError, this path does not exist.  Can not continue.");

    Ui().messages.clear();
    // The same directory spelled in capitals must still be recognised, so the comparison has to
    // ignore case.
    std::string upper = t.dir;
    for (char& ch : upper) ch = (char)toupper((unsigned char)ch);
    env.Set(envName, upper.c_str());
    EXPECT_EQ(OptDirsResolve(t.s), -1);
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_NE(Ui().messages[0].find("not allowed to have Vyn options path same as Vyn install directory"),
              std::string::npos);

    // A value longer than any path is reported too; the profile directories are not used instead.
    Ui().messages.clear();
    std::string longValue = t.dir + "\\" + std::string(600, 'x');
    env.Set(envName, longValue.c_str());
    // Both profile variables name a usable directory, so a wrong fall back to them would succeed
    // and leave a Vyn-Options directory behind, which the last check of this step looks for.
    env.Set("USERPROFILE", t.dir.c_str());
    env.Set("ALLUSERSPROFILE", t.dir.c_str());
    EXPECT_EQ(OptDirsResolve(t.s), -1);
    ASSERT_EQ(Ui().messages.size(), 1u);
    // A find from the end limited to position 0 tests for a prefix. Only the start of the value is
    // compared, which leaves open how much of the 600 extra characters the message shows.
    EXPECT_EQ(Ui().messages[0].rfind("Vyn options path from environment variable:\n\nVYNKEZELLRW  =  " + t.dir, 0), 0u);
    EXPECT_NE(Ui().messages[0].find("\n\nError, this path does not exist.  Can not continue."), std::string::npos);
    EXPECT_FALSE(PathIsDirectory((t.dir + "\\Vyn-Options").c_str()));

    Ui().messages.clear();
    std::string opts = t.dir + "\\opts";
    // The override directory has to be there before the call, because a missing one is an error
    // and is not created.
    CreateDirectoryA(opts.c_str(), nullptr);
    env.Set(envName, opts.c_str());
    EXPECT_EQ(OptDirsResolve(t.s), 0);
    EXPECT_TRUE(Ui().messages.empty());
    // The override serves both the user and all users exactly as given, with no Vyn-Options\Kalver
    // added, and does not count as a first run.
    EXPECT_EQ(std::string(t.s->userOptionsDir), opts);
    EXPECT_EQ(std::string(t.s->allUsersOptionsDir), opts);
    EXPECT_EQ(t.s->firstRun, 0u);
}

TEST(OptionsDirs, ProfileDirectoriesAreMadeOnTheFirstRunOnly) {
    TestSession t;
    EnvScope env;
    // The override would take precedence, so it must be out of the way for the profile variables
    // to decide.
    env.Set("VYNKEZELLRW", nullptr);
    std::string user = t.dir + "\\profile", all = t.dir + "\\public";
    CreateDirectoryA(user.c_str(), nullptr);
    CreateDirectoryA(all.c_str(), nullptr);
    env.Set("USERPROFILE", user.c_str());
    env.Set("ALLUSERSPROFILE", all.c_str());
    StrCopyField(t.s->userName, "bob");
    StrCopyField(t.s->installDir, "C:\\Tools\\Vyn");

    EXPECT_EQ(OptDirsResolve(t.s), 0);
    // Two directories are made and reported, the user's first. The second message has the fixed
    // word AllUser where the first has the user name.
    ASSERT_EQ(Ui().messages.size(), 2u);
    EXPECT_EQ(Ui().messages[0],
              "Created Vyn options directory for user:  bob\n\n" + user + "\\Vyn-Options\\Kalver\n\n");
    EXPECT_EQ(Ui().messages[1],
              "Created Vyn options directory for user:  AllUser\n\n" + all + "\\Vyn-Options\\Kalver\n\n");
    EXPECT_EQ(std::string(t.s->userOptionsDir), user + "\\Vyn-Options\\Kalver");
    EXPECT_EQ(std::string(t.s->allUsersOptionsDir), all + "\\Vyn-Options\\Kalver");
    EXPECT_TRUE(PathIsDirectory(t.s->userOptionsDir));
    EXPECT_EQ(t.s->firstRun, 1u);
    // The earlier options directory ends in the user name set above, so that name must be in the
    // session before the directories are resolved.
    EXPECT_STREQ(t.s->earlierOptionsDir, "C:\\ProgramData\\VYNTE\\V70\\Kalver\\System\\bob");

    // The environment and the directories made above still stand, so this session finds them
    // ready. Its message list starts empty, which is why the two earlier messages do not count
    // here.
    TestSession second;
    StrCopyField(second.s->installDir, "C:\\Tools\\Vyn");
    EXPECT_EQ(OptDirsResolve(second.s), 0);
    EXPECT_TRUE(Ui().messages.empty()) << "a second start reports nothing";
    EXPECT_EQ(second.s->firstRun, 0u);
}

TEST(OptionsDirs, MissingProfileVariablesEndTheStart) {
    struct Case {
        const char* unset;
        const char* message;
    } cases[] = {
        {"USERPROFILE", "Unable to obtain Vyn options path for specific user from system variable:\n\nUSERPROFILE"},
        {"ALLUSERSPROFILE", "Unable to obtain Vyn options path for all users from system variable:\n\nALLUSERSPROFILE"},
    };
    for (const Case& c : cases) {
        TestSession t;
        EnvScope env;
        env.Set("VYNKEZELLRW", nullptr);
        env.Set("USERPROFILE", t.dir.c_str());
        env.Set("ALLUSERSPROFILE", t.dir.c_str());
        // Both variables are valid before this line empties one of them, so the failure comes from
        // that one alone. An empty value counts as a missing one.
        env.Set(c.unset, "");
        EXPECT_EQ(OptDirsResolve(t.s), -1);
        // The two expected messages are counted from the end, because other messages may come
        // before them, such as the one for a user directory already created when only
        // ALLUSERSPROFILE is empty.
        ASSERT_GE(Ui().messages.size(), 2u);
        EXPECT_EQ(Ui().messages[Ui().messages.size() - 2], c.message);
        EXPECT_EQ(Ui().messages.back(), "Unable to create Vyn options path:\n\n");
    }
}

TEST(OptionsDirs, UncreatableDirectoryIsReported) {
    TestSession t;
    EnvScope env;
    env.Set("VYNKEZELLRW", nullptr);
    std::string file = t.dir + "\\plainfile";
    FileWrite(file, "x");
    env.Set("USERPROFILE", file.c_str());  // a file where a directory must be made
    env.Set("ALLUSERSPROFILE", t.dir.c_str());
    EXPECT_EQ(OptDirsResolve(t.s), -1);
    ASSERT_EQ(Ui().messages.size(), 1u);
    // The message names the level that could not be made, Vyn-Options, and not the full path down
    // to Kalver. It is also the only message, so nothing was reported as created for all users
    // although that directory was usable.
    EXPECT_EQ(Ui().messages[0], "Unable to create Vyn options path:\n\n" + file + "\\Vyn-Options");
}

TEST(StartupNudge, AdjustValues) {
    // Values from -99 to 99 shift the position. A number beyond that shifts nothing, is reported
    // and has its variable set to 0. Text such as abc also shifts nothing but stays as it is
    // without a message, so the one message in that row comes from -100.
    struct Case {
        const char *xv, *yv;
        int dx, dy;
        const char *xAfter, *yAfter;
        size_t messages;
    } cases[] = {
        {"-5", "", -5, 0, "-5", "", 0},   {"7", "+3", 7, 3, "7", "+3", 0},
        {"150", "0", 0, 0, "0", "0", 1},  {"abc", "-100", 0, 0, "abc", "0", 1},
        {"99", "-99", 99, -99, "99", "-99", 0},
    };
    for (const Case& c : cases) {
        TestSession t;
        VarPut(t.s, "ZADJUSTXPOS", c.xv);
        VarPut(t.s, "ZADJUSTYPOS", c.yv);
        // Starting away from zero shows that the values are added to the position: 7 and +3 turn
        // 100, 200 into 107, 203.
        int x = 100, y = 200;
        StartupPositionAdjust(t.s, &x, &y);
        EXPECT_EQ(x, 100 + c.dx) << c.xv;
        EXPECT_EQ(y, 200 + c.dy) << c.yv;
        EXPECT_STREQ(VarGet(t.s, "ZADJUSTXPOS"), c.xAfter);
        EXPECT_STREQ(VarGet(t.s, "ZADJUSTYPOS"), c.yAfter);
        EXPECT_EQ(Ui().messages.size(), c.messages) << c.xv << " " << c.yv;
    }
    TestSession t;
    VarPut(t.s, "ZADJUSTXPOS", "150");
    int x = 0, y = 0;
    StartupPositionAdjust(t.s, &x, &y);
    EXPECT_EQ(Ui().messages[0], "Option DISPLAY, main window horizontal adjust value must be in range 1..99");
}

TEST(StartupMacro, AllUsersCopyWinsOverTheUsers) {
    TestSession t;
    std::string all = t.dir + "\\all";
    CreateDirectoryA(all.c_str(), nullptr);
    StrCopyField(t.s->allUsersOptionsDir, all.c_str());
    char found[VYN_PATH_MAX];
    // With no macro in either directory the result is an empty string, which callers must take as
    // none found.
    StartupMacroFind(t.s, found, sizeof found);
    EXPECT_STREQ(found, "");
    // This is the user's copy, found while the all-users directory has none. The file is empty, so
    // its presence alone decides.
    FileWrite(t.Path("VYNINIT.C"), "");
    StartupMacroFind(t.s, found, sizeof found);
    EXPECT_EQ(std::string(found), t.Path("VYNINIT.C"));
    // The user's copy is still in place, so this result shows the order of preference and not just
    // which file exists.
    FileWrite(all + "\\VYNINIT.C", "");
    StartupMacroFind(t.s, found, sizeof found);
    EXPECT_EQ(std::string(found), all + "\\VYNINIT.C");
}

TEST(FontSpec, SplitsFields) {
    char face[32], weight[16], charset[16];
    int size = 0;
    // Fields are parted by commas and the blank after a comma is dropped, while the blank inside
    // the face name stays.
    FontSpecSplit("Courier New, 12, Bold, OEM", face, sizeof face, &size, weight, sizeof weight, charset,
                  sizeof charset);
    EXPECT_STREQ(face, "Courier New");
    EXPECT_EQ(size, 12);
    EXPECT_STREQ(weight, "Bold");
    EXPECT_STREQ(charset, "OEM");
    // The same variables are passed again, still holding 12 and Bold, so the checks below prove
    // that fields absent from the text are reset to 0 and empty.
    FontSpecSplit("Fixedsys", face, sizeof face, &size, weight, sizeof weight, charset, sizeof charset);
    EXPECT_STREQ(face, "Fixedsys");
    EXPECT_EQ(size, 0);
    EXPECT_STREQ(weight, "");
}

TEST(WindowPosition, WriteReadAndRules) {
    TestSession t;
    t.s->windowX = 10;
    t.s->windowY = 20;
    t.s->windowWidth = 640;
    t.s->windowHeight = 400;
    t.s->maximized = 1;
    WinPosWrite(t.s, "Current");
    // Lines end in CR LF except the last, which has no line end.
    EXPECT_EQ(FileRead(t.Path("VynPosition.Current.txt")),
              "X_POS=10\r\nY_POS=20\r\nX_EXTENT=640\r\nY_EXTENT=400\r\nMAXIMIZED=TRUE");
    int x, y, w, h, m;
    WinPosRead(t.s, &x, &y, &w, &h, &m, "Current");
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 400);
    EXPECT_EQ(m, 1);

    // Off-screen positions follow ZOFFSCREEN; x and y below -9 are raised to -9.
    int dx, dy, dw, dh, dm;
    // The defaults are fetched from the code itself, so the checks below need no fixed numbers for
    // them.
    WinPosDefault(&dx, &dy, &dw, &dh, &dm);
    FileWrite(t.Path("VynPosition.far.txt"), "X_POS=-500\nY_POS=5\nX_EXTENT=100\nY_EXTENT=100\n");
    VarPut(t.s, "ZOFFSCREEN", "autorecovernotify");
    WinPosRead(t.s, &x, &y, &w, &h, &m, "far");
    // Recovery replaces the whole rectangle, the width of 100 included, and not only the
    // coordinate that was off screen.
    EXPECT_EQ(x, dx);
    EXPECT_EQ(w, dw);
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0].rfind("Vyn's last recorded position off screen, auto-recover applied.", 0), 0u);
    // The message names the file the position came from.
    EXPECT_NE(Ui().messages[0].find("File:  " + t.Path("VynPosition.far.txt")), std::string::npos) << Ui().messages[0];
    Ui().messages.clear();
    VarPut(t.s, "ZOFFSCREEN", "LeaveAsIsNotify");
    WinPosRead(t.s, &x, &y, &w, &h, &m, "far");
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0], "Last recorded screen position off screen, left 'as is'.\n\nTo change action, see "
                                "OPTIONS, item DISPLAY.\n\nFile:  " + t.Path("VynPosition.far.txt"));
    VarPut(t.s, "ZOFFSCREEN", "LeaveAsIsSilent");
    WinPosRead(t.s, &x, &y, &w, &h, &m, "far");
    EXPECT_EQ(x, -9);
    EXPECT_EQ(w, 100);
    // The count is still the one message from the step before, which was not cleared, so the
    // silent setting added none.
    EXPECT_EQ(Ui().messages.size(), 1u);

    Ui().messages.clear();
    // A name without a saved file is reported and the defaults are returned, so the caller still
    // gets a usable position.
    WinPosRead(t.s, &x, &y, &w, &h, &m, "nosuch");
    EXPECT_EQ(Ui().messages.at(0), "No Vyn window saved under name:  nosuch");
    EXPECT_EQ(x, dx);
    WinPosWrite(t.s, "");
    EXPECT_EQ(Ui().messages.at(1), "name must be specified");
}

TEST(Histories, BufsWriteSkipsEmptiesAndBufsReadRefills) {
    TestSession t;
    StrCopyField(t.s->commandHistory[0], 256, "find abc");
    // Slot 1 is left empty on purpose. The file has no line for it, so on reading back this entry
    // moves up from slot 2 to slot 1.
    StrCopyField(t.s->commandHistory[2], 256, "change a b all");
    ASSERT_EQ(BufsWrite(t.s, t.s->commandHistory, "VynPcmdHistory.txt"), 0);
    EXPECT_EQ(FileRead(t.Path("VynPcmdHistory.txt")), "find abc\r\nchange a b all\r\n");
    TestSession u;
    // A x'1A' in a line does not end the read: the entries after it stay.
    FileWrite(u.Path("VynPcmdHistory.txt"),
              "find abc\r\nchange a b all\r\n" + std::string(300, 'x') + "\r\nfind \x1A\r\nlast\r\n");
    ASSERT_EQ(PcmdHistoryLoad(u.s, "VynPcmdHistory.txt"), 0);
    EXPECT_STREQ(u.s->commandHistory[0], "find abc");
    EXPECT_STREQ(u.s->commandHistory[1], "change a b all");
    // A slot holds 255 characters and the terminator. The other 45 of the 300 are dropped and do
    // not spill into the next slot, which holds the next line.
    EXPECT_EQ(std::string(u.s->commandHistory[2]), std::string(255, 'x'));
    EXPECT_STREQ(u.s->commandHistory[3], "find \x1A");
    EXPECT_STREQ(u.s->commandHistory[4], "last");
    EXPECT_EQ(BufsRead(u.s, u.s->fileHistory, "missing.txt"), -1);
    // The parent directory does not exist either, so the output file cannot be opened.
    StrCopyField(u.s->userOptionsDir, (u.dir + "\\no\\such").c_str());
    EXPECT_EQ(BufsWrite(u.s, u.s->fileHistory, "VynFileHistory.txt"), -1);
    // This is the first message of the session, so the failed read of missing.txt above returned
    // -1 without showing one.
    EXPECT_EQ(Ui().messages.at(0).rfind("BufsWrite:  unable to open output file:\n\n", 0), 0u);
}

}  // namespace
