// The benchmark driver: one user's wait in a process of its own. It starts as the program does
// (session, options directories, defaults and option files), opens the file in Edit as the
// program does (EditStart: the file profile is chosen by the file's type and read from the
// profile files), runs one command and exits. bench/run times it from outside, beside the
// native tools on the same file.
//
//   vynbench                          no work: the cost of starting a process
//   vynbench FILE FORMAT load         open and read every record
//   vynbench FILE FORMAT find STRING  open, then FIND STRING ALL as typed on the command line
//   vynbench FILE FORMAT change OUT STRING1 STRING2
//                                     open, CHANGE 'STRING1' 'STRING2' ALL as typed, SAVE into OUT
//   vynbench FILE FORMAT sort OUT [PARMS...]
//                                     open, SORT PARMS as typed, SAVE into OUT
//   vynbench cmd COMMANDS             no file: the command line COMMANDS (';' between commands)
//                                     as typed, for the commands that work on whole files
//
// FORMAT is what the file's profile must give: V, F, R (record format, ASCII) or E (EBCDIC, any
// record format); another profile is refused, so a row never measures the wrong reader.
// At exit one line "vynbench key=value ..." gives the profile, the records read, the lines FIND
// found (CHANGE: the lines changed), the time of the work inside the process and the process's peak working set
// (GetProcessMemoryInfo). The shut-down saves of the program are left out: nothing is written.
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/defaults.h"
#include "core/session.h"
#include "core/startup.h"
#include "core/ui.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "edit/load.h"
#include "edit/profile.h"
#include "edit/save.h"
#include "shell/calls_install.h"
#include "shell/dispatch.h"

// Messages are printed, never asked: the run goes on as a user pressing OK (or Yes) would.
static int PrintMessageBox(HWND, const char* text, const char*, UINT type) {
    printf("message: %s\n", text);
    return (type & MB_TYPEMASK) == MB_YESNO || (type & MB_TYPEMASK) == MB_YESNOCANCEL ? IDYES : IDOK;
}

static int PrintDialogRun(SessionContext* s, const char* name) {
    if (name && strcmp(name, "PopupMsg") == 0)
        printf("message: %s: %s\n", VarGet(s, "PopupMsg.MsgID"), VarGet(s, "PopupMsg.Msg1"));
    else
        printf("dialog not shown: %s\n", name ? name : "");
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

// The format letter of a profile: E for EBCDIC, else its record format.
static char FormatOf(const FileProfile* p) { return p->CharsetFile == CHARSET_EBCDIC ? 'E' : p->Recfm; }

static int Usage() {
    fprintf(stderr,
            "usage: vynbench                          (no work)\n"
            "       vynbench FILE FORMAT load\n"
            "       vynbench FILE FORMAT find STRING\n"
            "       vynbench FILE FORMAT change OUT STRING1 STRING2\n"
            "       vynbench FILE FORMAT sort OUT [PARMS...]\n"
            "       vynbench cmd COMMANDS\n"
            "FORMAT: V, F, R or E (EBCDIC)\n");
    return 2;
}

int main(int argc, char** argv) {
    if (argc == 1) {
        printf("vynbench peak_ws=%llu\n", PeakWorkingSet());
        return 0;
    }
    const int command = argc == 3 && strcmp(argv[1], "cmd") == 0;
    const int find = argc == 5 && strcmp(argv[3], "find") == 0;
    const int change = argc == 7 && strcmp(argv[3], "change") == 0;
    const int sort = argc >= 5 && strcmp(argv[3], "sort") == 0;
    if (!command && !find && !change && !sort && !(argc == 4 && strcmp(argv[3], "load") == 0)) return Usage();
    const char* file = argv[1];
    const char format = command ? 'V' : argv[2][0];
    if (!strchr("VFRE", format) || !format || (!command && argv[2][1])) return Usage();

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
    s->textRows = 40;
    s->textColumns = 80;

    if (command) {
        PcmdExecute(s, argv[2]);
        printf("vynbench rc=0 work_s=%.3f peak_ws=%llu\n", Seconds() - t0, PeakWorkingSet());
        fflush(stdout);
        return 0;
    }
    char full[VYN_PATH_MAX];
    DWORD attrs = GetFullPathNameA(file, sizeof full, full, nullptr) ? GetFileAttributesA(full) : INVALID_FILE_ATTRIBUTES;
    if (attrs == INVALID_FILE_ATTRIBUTES || (attrs & FILE_ATTRIBUTE_DIRECTORY)) {
        // Edit would make a new file of a missing name: a benchmark reads an existing one only.
        printf("vynbench: no such file: %s\n", file);
        return 1;
    }
    EditRecord* e = EditStart(s, full, 'E');
    if (!e) {
        printf("vynbench: %s was not opened\n", full);
        return 1;
    }
    if (FormatOf(e->profile) != format) {
        printf("vynbench: profile %s gives format %c, not %c: %s\n", e->profile->profileName, FormatOf(e->profile),
               format, full);
        return 1;
    }
    int rc = FileLoadAll(e);
    int lines = -1;
    double commandSeconds = 0, saveSeconds = 0;
    if (find) {
        char cmd[300];
        snprintf(cmd, sizeof cmd, "FIND %s ALL", argv[4]);
        PcmdExecute(s, cmd);
        lines = e->hitLines;
    }
    if (change || sort) {
        char cmd[1024];
        if (change) {
            snprintf(cmd, sizeof cmd, "CHANGE '%s' '%s' ALL", argv[5], argv[6]);
        } else {
            int n = snprintf(cmd, sizeof cmd, "SORT");
            for (int i = 5; i < argc && n < static_cast<int>(sizeof cmd); ++i)
                n += snprintf(cmd + n, sizeof cmd - static_cast<size_t>(n), " %s", argv[i]);
        }
        const double c0 = Seconds();
        PcmdExecute(s, cmd);
        commandSeconds = Seconds() - c0;
        lines = change ? e->hitLines : -1;
        // The edit is saved under the output name: the input stays as it was for the next run.
        char out[VYN_PATH_MAX];
        if (!GetFullPathNameA(argv[4], sizeof out, out, nullptr)) return Usage();
        EditNameSplit(e, out);
        e->quietSave = 1;
        e->modified = 1;
        const double s0 = Seconds();
        if (FileSave(e, 0) != 0) rc = 1;
        saveSeconds = Seconds() - s0;
    }
    const double work = Seconds() - t0;
    printf("vynbench profile=%s format=%c rc=%d records=%d found_lines=%d work_s=%.3f command_s=%.3f save_s=%.3f "
           "peak_ws=%llu\n",
           e->profile->profileName[0] ? e->profile->profileName : "-", format, rc, e->loadBuffer->recordsRead,
           lines, work, commandSeconds, saveSeconds, PeakWorkingSet());
    fflush(stdout);
    return rc == 0 ? 0 : 1;
}
