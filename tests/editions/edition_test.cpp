// A program on the shared libraries alone (no kalver/ library), with the recording seam, under
// TobelEdition's record: the options directories, the EDITION answer, and an edit's FIND and SAVE
// road run as in KalverEdition; both install trees hold what each edition reads.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/optgroups.h"
#include "core/edition.h"
#include "core/session.h"
#include "core/startup.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "macro/service.h"
#include "shell/dispatch.h"
#include "support/env_scope.h"
#include "support/ui_script.h"

namespace {

bool IsDir(const std::string& path) {
    DWORD a = GetFileAttributesA(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

// A test session under TobelEdition's record.
struct TobelSession {
    TestSession t;
    TobelSession() {
        EditionInstall(&kTestEditionTobel);
        StrCopyField(t.s->userName, "tester");
        StrCopyField(t.s->installDir, "C:\\Vyn\\");
    }
};

// VYNTEZELLRW names the one options directory; KalverEdition's variable is not read, whatever it
// holds. Without VYNTEZELLRW, Vyn-Options\Tobel is made under both profile folders.
TEST(TobelOptionsDirs, TheEditionsVariableAndFolders) {
    struct Case {
        const char* name;
        bool tobelVar;     // VYNTEZELLRW set to an existing directory
        bool kalverVar;    // VYNKEZELLRW set to an existing directory
    };
    const Case cases[] = {
        {"Tobel variable set", true, false},
        {"both variables set", true, true},
        {"only Kalver's variable set", false, true},
        {"no variable set", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TobelSession ts;
        TestSession& t = ts.t;
        EnvScope env;
        const std::string tobelDir = t.Path("tobelopts"), kalverDir = t.Path("kalveropts");
        const std::string user = t.Path("profile"), all = t.Path("allprofile");
        for (const std::string& d : {tobelDir, kalverDir, user, all}) CreateDirectoryA(d.c_str(), nullptr);
        env.Set("VYNTEZELLRW", c.tobelVar ? tobelDir.c_str() : nullptr);
        env.Set("VYNKEZELLRW", c.kalverVar ? kalverDir.c_str() : nullptr);
        env.Set("USERPROFILE", user.c_str());
        env.Set("ALLUSERSPROFILE", all.c_str());
        t.s->userOptionsDir[0] = t.s->allUsersOptionsDir[0] = '\0';

        char envName[32];
        OptDirEnvName(envName, sizeof envName);
        EXPECT_STREQ(envName, "VYNTEZELLRW");
        ASSERT_EQ(OptDirsResolve(t.s), 0) << UiMessagesJoined();
        if (c.tobelVar) {
            EXPECT_EQ(tobelDir, t.s->userOptionsDir);
            EXPECT_EQ(tobelDir, t.s->allUsersOptionsDir);
            EXPECT_EQ("", UiMessagesJoined());
        } else {
            EXPECT_EQ(user + "\\Vyn-Options\\Tobel", t.s->userOptionsDir);
            EXPECT_EQ(all + "\\Vyn-Options\\Tobel", t.s->allUsersOptionsDir);
            EXPECT_TRUE(IsDir(user + "\\Vyn-Options\\Tobel"));
            EXPECT_TRUE(IsDir(all + "\\Vyn-Options\\Tobel"));
            EXPECT_FALSE(IsDir(user + "\\Vyn-Options\\Kalver"));
            EXPECT_FALSE(IsDir(all + "\\Vyn-Options\\Kalver"));
            EXPECT_EQ(1, t.s->firstRun);
            EXPECT_STREQ("C:\\ProgramData\\VYNTE\\V70\\Tobel\\System\\tester", t.s->earlierOptionsDir);
            ASSERT_EQ(2u, Ui().messages.size()) << UiMessagesJoined();
            EXPECT_NE(std::string::npos, Ui().messages[0].find(user + "\\Vyn-Options\\Tobel"));
        }
    }
}

// An override naming no directory is refused naming TobelEdition's variable.
TEST(TobelOptionsDirs, AMissingOverrideNamesTheEditionsVariable) {
    TobelSession ts;
    EnvScope env;
    const std::string missing = ts.t.Path("nope");
    env.Set("VYNTEZELLRW", missing.c_str());
    EXPECT_EQ(-1, OptDirsResolve(ts.t.s));
    EXPECT_EQ("Vyn options path from environment variable:\n\nVYNTEZELLRW  =  " + missing +
                  "\n\nError, this path does not exist.  Can not continue.",
              UiMessagesJoined());
}

// What shared code says of the running edition comes from its record.
TEST(TobelEditionRecord, EditionAnswerBannerAndIdleCaption) {
    TobelSession ts;
    EXPECT_EQ("Tobel", VynServiceQuery(ts.t.s, "EDITION", nullptr));
    char banner[64];
    ProductBanner(ts.t.s, banner, sizeof banner);
    EXPECT_EQ(0u, std::string(banner).rfind("Vyn TobelEdition ", 0)) << banner;
    PcmdExecute(ts.t.s, "SETNAME work");
    EXPECT_NE(std::string::npos, Ui().title.find("Tobel Edition")) << Ui().title;
    EXPECT_EQ(std::string::npos, Ui().title.find("Kalver")) << Ui().title;
}

// Open, FIND, CHANGE and SAVE: the bytes on disk are the changed text.
TEST(TobelEditRoad, FindChangeSaveWritesTheFile) {
    TobelSession ts;
    SessionContext* s = ts.t.s;
    // Messages with an id come as pop-ups: each is recorded as "<id>: <first line>".
    Ui().onDialog = [](SessionContext* s, const char* dialog) {
        if (dialog && strcmp(dialog, "PopupMsg") == 0)
            Ui().messages.push_back(std::string(VarGet(s, "PopupMsg.MsgID")) + ": " + VarGet(s, "PopupMsg.Msg1"));
        return 3;
    };
    VarPut(s, "ZPATH.FILEPROFILES", ts.t.dir.c_str());
    VarPut(s, "ZEDIT.NOMATCHONFILEPROF", "SYSTEM");
    s->textRows = 20;
    s->textColumns = 80;
    const std::string path = ts.t.Path("road.txt");
    FileWrite(path, "alpha one\r\nbeta two\r\ngamma beta\r\n");
    EditRecord* e = EditStart(s, path.c_str(), 'E');
    ASSERT_NE(nullptr, e);
    ASSERT_EQ(e, EditOfTopTask(s));
    Ui().messages.clear();

    PcmdExecute(s, "FIND beta ALL");
    EXPECT_EQ("FIND35: Found target data 2 times, in 2 lines.", UiMessagesJoined());
    EXPECT_STREQ("2", VarGet(s, "ZFIND.LAST.STRINGCOUNT"));
    Ui().messages.clear();
    PcmdExecute(s, "CHANGE beta delta ALL");
    EXPECT_EQ(1, e->modified);
    PcmdExecute(s, "SAVE");
    EXPECT_EQ(0, e->modified) << UiMessagesJoined();
    EXPECT_EQ("alpha one\r\ndelta two\r\ngamma delta\r\n", FileRead(path));
    ts.t.TasksEnd();
}

// The files of a folder, by name (folders left out).
std::set<std::string> FilesIn(const std::string& dir) {
    std::set<std::string> names;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((dir + "\\*").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return names;
    do {
        if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.insert(fd.cFileName);
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    return names;
}

// Each edition's install tree in the build: Bin holds the edition's program and client.exe (with
// their debug information) and nothing else, beside its own Dialogs and the same shared folders.
TEST(InstallTrees, EachEditionHasItsFolders) {
    const std::string kalver = InstallTreeDir("KalverEdition");
    ASSERT_FALSE(kalver.empty()) << "no install tree of KalverEdition above the test program";
    for (const char* edition : {"KalverEdition", "TobelEdition"}) {
        SCOPED_TRACE(edition);
        const std::string home = InstallTreeDir(edition);
        ASSERT_FALSE(home.empty());
        for (const char* d : {"Bin", "Dialogs", "Macros", "Profiles", "HELP"}) EXPECT_TRUE(IsDir(home + "\\" + d)) << d;
        const std::string program = std::string(edition) + ".exe";
        const std::set<std::string> shipped = {program, "client.exe"};
        std::set<std::string> programs;
        for (const std::string& f : FilesIn(home + "\\Bin")) {
            const std::string base = f.size() > 6 && f.compare(f.size() - 6, 6, ".debug") == 0 ? f.substr(0, f.size() - 6) : f;
            EXPECT_EQ(shipped.count(base), 1u) << f << " does not ship";
            if (base == f) programs.insert(f);
        }
        EXPECT_EQ(programs, shipped);
        for (const char* shared : {"Profiles\\VynXlateTbl2.txt"})
            EXPECT_EQ(FileRead(kalver + "\\" + shared), FileRead(home + "\\" + shared)) << shared;
    }
    // KalverEdition's dialect is not TobelEdition's: its definitions stay in its own tree.
    const std::string tobel = InstallTreeDir("TobelEdition");
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((kalver + "\\Dialogs\\vyndialog.popupmsg.txt").c_str()));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((tobel + "\\Dialogs\\vyndialog.popupmsg.txt").c_str()));
}

}  // namespace
