// The scripted user interface of the tests and the fresh session each test starts from.
#include "support/ui_script.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/memory.h"
#include "core/optgroups.h"
#include "core/startup.h"
#include "core/ui.h"
#include "edit/clrspec.h"
#include "edit/line.h"
#include "edit/profile.h"
#include "edit/save.h"
#include "shell/dispatch.h"

static UiScript g_script;

// Names the seed of each shuffled run of the cases (the brief output leaves it out), so that an
// order that failed can be run again with --gtest_shuffle --gtest_random_seed=N.
class ShuffleSeedReport : public ::testing::EmptyTestEventListener {
    void OnTestIterationStart(const ::testing::UnitTest& unit, int) override {
        if (GTEST_FLAG_GET(shuffle)) printf("Cases in shuffled order, --gtest_random_seed=%d\n", unit.random_seed());
    }
};
static const bool g_shuffleSeedReported =
    (::testing::UnitTest::GetInstance()->listeners().Append(new ShuffleSeedReport), true);

UiScript& Ui() { return g_script; }

static int ScriptMessageBox(HWND, const char* text, const char*, UINT type) {
    g_script.messages.push_back(text ? text : "");
    if (!g_script.answers.empty()) {
        int a = g_script.answers.front();
        g_script.answers.erase(g_script.answers.begin());
        return a;
    }
    UINT b = type & MB_TYPEMASK;
    return (b == MB_YESNO || b == MB_YESNOCANCEL) ? IDNO : IDOK;
}

static void ScriptProcessExit(int code) {
    g_script.exitCount++;
    g_script.lastExitCode = code;
    throw ProcessExitCalled{code};
}

static int ScriptDialogRun(SessionContext* s, const char* name) {
    g_script.dialogs.push_back(name ? name : "");
    if (g_script.onDialog) return g_script.onDialog(s, name);
    if (!g_script.dialogResults.empty()) {
        int r = g_script.dialogResults.front();
        g_script.dialogResults.erase(g_script.dialogResults.begin());
        return r;
    }
    return 3;
}

static int ScriptProcessStart(SessionContext*, const char* cmd, const char*, int, DWORD* exitCode) {
    g_script.processes.push_back(cmd ? cmd : "");
    if (exitCode) *exitCode = 0;
    return 0;
}

std::string TempDirMake() {
    char base[MAX_PATH];
    GetTempPathA(sizeof base, base);
    static int counter = 0;
    for (;;) {
        char dir[MAX_PATH];
        snprintf(dir, sizeof dir, "%svyntest-%lu-%d", base, GetCurrentProcessId(), ++counter);
        if (CreateDirectoryA(dir, nullptr)) return dir;
    }
}

void DirRemoveTree(const std::string& dir) {
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((dir + "\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            if (!strcmp(fd.cFileName, ".") || !strcmp(fd.cFileName, "..")) continue;
            std::string p = dir + "\\" + fd.cFileName;
            SetFileAttributesA(p.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) DirRemoveTree(p);
            else DeleteFileA(p.c_str());
        } while (FindNextFileA(h, &fd));
        FindClose(h);
    }
    RemoveDirectoryA(dir.c_str());
}

std::string FileRead(const std::string& path) {
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return "<missing>";
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    fclose(f);
    return out;
}

void FileWrite(const std::string& path, const std::string& text) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return;
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
}

// Puts back what lives for the whole process, so that no test sees what an earlier one left:
// the once-in-a-run messages, the backup-path list, the dispatcher's switches, the save test hook,
// and messages (commands posted to the main window) still in the thread's queue.
static void ProcessStateReset() {
    LineOnceMessagesReset();
    ClrSpecOnceMessagesReset();
    SeqNumOnceMessagesReset();
    FileProfOnceMessagesReset();
    OptBackupPathsReset();
    PcmdSwitchesReset();
    SaveFailInject(SAVE_FAIL_NONE, 0);
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
}

TestSession::TestSession() {
    ProcessStateReset();
    g_script = UiScript();
    g_ui = UiHooks();
    g_ui.messageBox = ScriptMessageBox;
    g_ui.processExit = ScriptProcessExit;
    g_ui.dialogRun = ScriptDialogRun;
    g_ui.processStart = ScriptProcessStart;
    g_session = nullptr;
    s = MemNew<SessionContext>();
    SessionInit(s);
    g_session = s;
    StrCopyField(s->pathSeparator, "\\");
    dir = TempDirMake();
    OptDirUserSet(s, dir.c_str());
    OptDirAllUsersSet(s, dir.c_str());
}

void TestSession::OptionDirsSplit(std::string* user, std::string* all, std::string* inst) {
    *user = Path("user");
    *all = Path("all");
    *inst = Path("inst");
    for (const std::string& d : {*user, *all, *inst, *inst + "\\Profiles"}) CreateDirectoryA(d.c_str(), nullptr);
    StrCopyField(s->userOptionsDir, user->c_str());
    StrCopyField(s->allUsersOptionsDir, all->c_str());
    StrCopyField(s->installDir, inst->c_str());
}

TestSession::~TestSession() {
    DirRemoveTree(dir);
    g_session = nullptr;
}
