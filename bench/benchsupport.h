// What the benchmark drivers share: the program's start without windows, messages printed instead
// of shown, a clock and the peak working set of the process.
#pragma once
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstring>

#include "core/defaults.h"
#include "core/edition.h"
#include "core/session.h"
#include "core/startup.h"
#include "core/ui.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "edit/save.h"
#include "shell/calls_install.h"
#include "support/install_tree.h"

// Messages are printed, never asked: the run goes on as a user pressing OK (or Yes) would.
inline int BenchMessageBox(SessionContext*, const char* text, const char*, int style) {
    printf("message: %s\n", text);
    const int buttons = style & UI_BOX_BUTTONS;
    return buttons == UI_BOX_YESNO || buttons == UI_BOX_YESNOCANCEL ? UI_ANSWER_YES : UI_ANSWER_OK;
}

// Messages with an id come as plain boxes (no pop-up is installed); other dialogs are cancelled.
inline int BenchDialogRun(SessionContext*, const char* name) {
    printf("dialog not shown: %s\n", name ? name : "");
    return 3;
}

inline double BenchSeconds() {
    LARGE_INTEGER freq, now;
    QueryPerformanceFrequency(&freq);
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(freq.QuadPart);
}

inline unsigned long long BenchPeakWorkingSet() {
    PROCESS_MEMORY_COUNTERS pmc = {};
    pmc.cb = sizeof pmc;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof pmc)) return 0;
    return pmc.PeakWorkingSetSize;
}

// The benchmarks run KalverEdition's shared code: its options variable and folders.
inline const EditionRecord kBenchEdition = {
    "VYNKEZELLRW", "Kalver", "KalverEdition", "Kalver", "Kalver Edition", "\\VYNTE\\V70\\Kalver\\System\\",
};

// Starts as the program does (edition record, session, options directories, defaults and option
// files), with messages printed; null when the options directories cannot be had.
inline SessionContext* BenchSessionStart() {
    EditionInstall(&kBenchEdition);
    SessionCallsInstall();
    g_ui.messageBox = BenchMessageBox;
    g_ui.dialogRun = BenchDialogRun;
    SessionContext* s = SessionCreate(GetModuleHandleA(nullptr), nullptr);
    // The session's install directory is KalverEdition's tree of the build, as the program's is.
    StartupProgramPaths(s, InstallTreeProgram().c_str());
    if (OptDirsResolve(s) != 0) return nullptr;
    SessionDefaults(s);
    // Messages are printed, so they are not sounded either: under Wine the first message sound loads
    // the sound system, a wait of its own that has nothing to do with the command measured.
    VarPut(s, "ZMSGSOUND", "None");
    return s;
}

// Saves the edit under another file's name, so that the input stays as it was for the next run:
// 0, 1 when the save failed, 2 when the name cannot be made full. *seconds: the save's time.
inline int BenchSaveAs(EditRecord* e, const char* name, double* seconds) {
    char out[VYN_PATH_MAX];
    if (!GetFullPathNameA(name, sizeof out, out, nullptr)) return 2;
    EditNameSplit(e, out);
    e->quietSave = 1;
    e->modified = 1;
    const double s0 = BenchSeconds();
    const int rc = FileSave(e, 0) != 0 ? 1 : 0;
    *seconds = BenchSeconds() - s0;
    return rc;
}
