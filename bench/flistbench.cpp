// The File List benchmark driver: starts as the program does, opens a recursive File List of a
// directory (every file of every sub-directory, with its size, date and attributes) and exits.
// bench/run times it from outside beside find on the same tree.
//
//   flistbench DIR     a recursive File List of DIR, type *.*
//
// At exit one line "flistbench key=value ..." gives the directories and files listed, the time of
// the work inside the process, the time of the File List alone and the process's peak working set.
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstring>

#include "core/defaults.h"
#include "core/session.h"
#include "core/startup.h"
#include "core/ui.h"
#include "core/vars.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"
#include "shell/calls_install.h"

static int PrintMessageBox(HWND, const char* text, const char*, UINT) {
    printf("message: %s\n", text);
    return IDOK;
}

static int PrintDialogRun(SessionContext* s, const char* name) {
    if (name && strcmp(name, "PopupMsg") == 0)
        printf("message: %s: %s\n", VarGet(s, "PopupMsg.MsgID"), VarGet(s, "PopupMsg.Msg1"));
    return 3;
}

static double Seconds() {
    LARGE_INTEGER freq, now;
    QueryPerformanceFrequency(&freq);
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(freq.QuadPart);
}

static unsigned long long PeakWorkingSet() {
    PROCESS_MEMORY_COUNTERS pmc = {};
    pmc.cb = sizeof pmc;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof pmc)) return 0;
    return pmc.PeakWorkingSetSize;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: flistbench DIR\n");
        return 2;
    }
    SessionCallsInstall();
    g_ui.messageBox = PrintMessageBox;
    g_ui.dialogRun = PrintDialogRun;
    const double t0 = Seconds();
    SessionContext* s = SessionCreate(GetModuleHandleA(nullptr), nullptr);
    char exe[VYN_PATH_MAX];
    DWORD n = GetModuleFileNameA(nullptr, exe, sizeof exe);
    if (n == 0 || n >= sizeof exe) exe[0] = '\0';
    StartupProgramPaths(s, exe);
    if (OptDirsResolve(s) != 0) return 1;
    SessionDefaults(s);
    s->charWidth = 8;
    s->textHeight = 15;
    char full[VYN_PATH_MAX];
    if (!GetFullPathNameA(argv[1], sizeof full, full, nullptr)) return 2;
    VarPut(s, "ZFLIST.OPTION.MAXENTRIES", "1000000");
    VarPut(s, "ZFLIST.RECURS", "TRUE");
    VarPut(s, "ZFLIST.OPTION.STYLE", "SingleCol");
    VarPut(s, "ZFLIST.SHOW", "Dir+File");
    VarPut(s, "ZFLIST.DIRMASK", "*");
    VarPut(s, "ZFLIST.PATH", full);
    VarPut(s, "ZFLIST.TYPE", "*.*");
    const double l0 = Seconds();
    FListLaunch(s);
    const double listSeconds = Seconds() - l0;
    FList* fl = FListCurrent(s);
    if (!fl || !fl->dirList) {
        printf("flistbench: no File List of %s\n", full);
        return 1;
    }
    const double work = Seconds() - t0;
    printf("flistbench dirs=%d files=%d work_s=%.3f list_s=%.3f peak_ws=%llu\n", fl->shownDirs, fl->shownFiles, work,
           listSeconds, PeakWorkingSet());
    fflush(stdout);
    return 0;
}
