// The benchmark driver: one user's wait in a process of its own. It starts as the program does
// (session, options directories, defaults and option files), opens the file in Edit as the
// program does (EditStart: the file profile is chosen by the file's type and read from the
// profile files), runs one command and exits. bench/run times it from outside, beside the
// native tools on the same file.
//
//   vynbench                          no work: the cost of starting a process
//   vynbench FILE FORMAT load         open and read every record
//   vynbench FILE FORMAT find STRING  open, then FIND STRING ALL as typed on the command line, then
//                                     RESET (its time: reset_s)
//   vynbench FILE FORMAT change OUT STRING1 STRING2 [UNDO]
//                                     open, CHANGE 'STRING1' 'STRING2' ALL as typed, SAVE into OUT;
//                                     UNDO (ON or OFF, ON when not given) is set first
//   vynbench FILE FORMAT sort OUT [PARMS...]
//                                     open, SORT PARMS as typed, SAVE into OUT
//   vynbench FILE FORMAT exclude OPERANDS
//                                     open, then EXCLUDE OPERANDS as typed: the markers made and
//                                     the bytes each costs (the allocator's count before and after)
//   vynbench FILE FORMAT step KIND STRING
//                                     open, go to the middle of the file, then time one small step
//                                     a user takes there, STEP_REPEATS times: KIND rfind (FIND
//                                     STRING once, then RFIND), changefirst (CHANGE STRING to its
//                                     upper case FIRST), undo (a CHANGE STRING NEXT, then the UNDO
//                                     of it, timed) or a line command (I, D, R or X) typed on the
//                                     cursor line and run as Enter runs it; prints the median
//                                     step_ms and the slowest max_ms
//   vynbench compare OLD NEW FIRST LAST DIR
//                                     no edit: the Full file compare of terminated records over
//                                     columns FIRST..LAST, as the Compare dialog's OK runs it,
//                                     its report VynCompare.txt written into DIR
//   vynbench convert MODE OLD NEW     no edit: the conversion MODE of OLD into NEW, as the
//                                     Convert dialog's OK runs it
//
// FORMAT is what the file's profile must give: V, F, R (record format, ASCII) or E (EBCDIC, any
// record format); another profile is refused, so a row never measures the wrong reader.
// At exit one line "vynbench key=value ..." gives the profile, the records read, the lines FIND
// found (CHANGE: the lines changed), the time of the work inside the process (and of the load, the
// command and the SAVE within it) and the process's peak working set
// (GetProcessMemoryInfo) with the allocator's own peak count (mem_peak). The shut-down saves of the program are left out: nothing is written.
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/session.h"
#include "core/startup.h"
#include "core/ui.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "edit/load.h"
#include "edit/profile.h"
#include "edit/save.h"
#include "filelist/compare.h"
#include "filelist/convert.h"
#include "shell/calls_install.h"
#include "shell/dispatch.h"

#include "benchsupport.h"

// The format letter of a profile: E for EBCDIC, else its record format.
static char FormatOf(const FileProfile* p) { return p->CharsetFile == CHARSET_EBCDIC ? 'E' : p->Recfm; }

// "CHANGE 'string' 'STRING' occurrence".
static void ChangeToUpper(char* cmd, size_t size, const char* string, const char* occurrence) {
    char upper[128];
    snprintf(upper, sizeof upper, "%s", string);
    for (char* c = upper; *c; ++c) *c = static_cast<char>(toupper(static_cast<unsigned char>(*c)));
    snprintf(cmd, size, "CHANGE '%s' '%s' %s", string, upper, occurrence);
}

// One step, as a user takes it in the middle of the file; its time in milliseconds, -1 when KIND
// names no step, -2 when it did nothing. A line command goes on the line on the view's first row
// and runs as Enter runs it.
static double StepRun(SessionContext* s, EditRecord* e, const char* kind, const char* string, int step) {
    char cmd[300];
    const int lcmd = strchr("IDRX", kind[0]) && kind[0] && !kind[1];
    if (lcmd) {
        // Each on a data line of its own, 50 records apart, on the view's first row.
        snprintf(cmd, sizeof cmd, "LOCATE %d", e->loadBuffer->recordsRead / 2 + 50 * step);
        PcmdExecute(s, cmd);
        e->cursorRow = 0;
    }
    if (strcmp(kind, "undo") == 0) {
        ChangeToUpper(cmd, sizeof cmd, string, "NEXT");
        PcmdExecute(s, cmd);
        snprintf(cmd, sizeof cmd, "UNDO");
    } else if (strcmp(kind, "rfind") == 0) {
        snprintf(cmd, sizeof cmd, "RFIND");
    } else if (strcmp(kind, "changefirst") == 0) {
        ChangeToUpper(cmd, sizeof cmd, string, "FIRST");
    } else if (!lcmd) {
        return -1;
    }
    const int journalled = e->undoHead != nullptr;
    const double t0 = BenchSeconds();
    if (lcmd) {
        PcmdLineCmdRun(s, e, kind);
    } else {
        PcmdExecute(s, cmd);
    }
    const double ms = (BenchSeconds() - t0) * 1000;
    // A step that did nothing would measure nothing.
    if (strcmp(kind, "undo") == 0 ? !journalled : !lcmd && e->hitCount < 1) return -2;
    return ms;
}

const int STEP_REPEATS = 21;

// Goes to the middle of the file and times STEP_REPEATS steps: the median and the slowest.
static int StepsRun(SessionContext* s, EditRecord* e, const char* kind, const char* string, double* median,
                    double* slowest) {
    char cmd[300];
    snprintf(cmd, sizeof cmd, "LOCATE %d", e->loadBuffer->recordsRead / 2);
    PcmdExecute(s, cmd);
    if (strcmp(kind, "rfind") == 0) {
        snprintf(cmd, sizeof cmd, "FIND '%s'", string);
        PcmdExecute(s, cmd);
    }
    if (strcmp(kind, "undo") == 0) VarPut(s, "ZEDIT.UNDO", "TRUE");
    double times[STEP_REPEATS];
    for (int i = 0; i < STEP_REPEATS; ++i) {
        times[i] = StepRun(s, e, kind, string, i);
        if (times[i] == -2) {
            printf("vynbench: step %s did nothing (no hit, or nothing to take back)\n", kind);
            return 2;
        }
        if (times[i] < 0) return 1;
    }
    std::sort(times, times + STEP_REPEATS);
    *median = times[STEP_REPEATS / 2];
    *slowest = times[STEP_REPEATS - 1];
    return 0;
}

static int Usage() {
    fprintf(stderr,
            "usage: vynbench                          (no work)\n"
            "       vynbench FILE FORMAT load\n"
            "       vynbench FILE FORMAT find STRING\n"
            "       vynbench FILE FORMAT change OUT STRING1 STRING2 [ON|OFF]\n"
            "       vynbench FILE FORMAT sort OUT [PARMS...]\n"
            "       vynbench FILE FORMAT exclude OPERANDS\n"
            "       vynbench FILE FORMAT step rfind|changefirst|undo|I|D|R|X STRING\n"
            "       vynbench compare OLD NEW FIRST LAST DIR\n"
            "       vynbench convert MODE OLD NEW\n"
            "FORMAT: V, F, R or E (EBCDIC)\n");
    return 2;
}

int main(int argc, char** argv) {
    if (argc == 1) {
        printf("vynbench peak_ws=%llu\n", BenchPeakWorkingSet());
        return 0;
    }
    const int compare = argc == 7 && strcmp(argv[1], "compare") == 0;
    const int convert = argc == 5 && strcmp(argv[1], "convert") == 0;
    const int command = compare || convert;
    const int find = argc == 5 && strcmp(argv[3], "find") == 0;
    const int change = (argc == 7 || argc == 8) && strcmp(argv[3], "change") == 0;
    if (change && argc == 8 && strcmp(argv[7], "ON") != 0 && strcmp(argv[7], "OFF") != 0) {
        fprintf(stderr, "vynbench: UNDO is ON or OFF, not %s\n", argv[7]);
        return 2;
    }
    const int sort = argc >= 5 && strcmp(argv[3], "sort") == 0;
    const int step = argc == 6 && strcmp(argv[3], "step") == 0;
    const int exclude = argc == 5 && strcmp(argv[3], "exclude") == 0;
    if (!command && !find && !change && !sort && !step && !exclude && !(argc == 4 && strcmp(argv[3], "load") == 0)) return Usage();
    const char* file = argv[1];
    const char format = command ? 'V' : argv[2][0];
    if (!strchr("VFRE", format) || !format || (!command && argv[2][1])) return Usage();

    const double t0 = BenchSeconds();
    SessionContext* s = BenchSessionStart();
    if (!s) return 1;
    s->textRows = 40;
    s->textColumns = 80;

    if (command) {
        int rc;
        if (compare) {
            VarPut(s, "ZPATH.TEMP", argv[6]);
            VarPut(s, "ZCOMP.MODE", "Full");
            VarPut(s, "ZCOMP.TERMINATORS", "TRUE");
            rc = FileCompareRun(s, argv[2], argv[3], atoi(argv[4]), atoi(argv[5]));
        } else {
            VarPut(s, "ZCONVERT.FILE.OLD", argv[3]);
            VarPut(s, "ZCONVERT.FILE.NEW", argv[4]);
            rc = FileConvertValuesRun(s, argv[2]);
        }
        printf("vynbench rc=%d work_s=%.3f peak_ws=%llu\n", rc, BenchSeconds() - t0, BenchPeakWorkingSet());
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
    if (change && argc == 8) VarPut(s, "ZEDIT.UNDO", strcmp(argv[7], "ON") == 0 ? "TRUE" : "FALSE");
    const double l0 = BenchSeconds();
    int rc = FileLoadAll(e);
    const double loadSeconds = BenchSeconds() - l0;
    int lines = -1;
    double commandSeconds = 0, saveSeconds = 0, resetSeconds = 0;
    int hits = -1;
    size_t commandPeak = 0;  // the allocator's peak count when the command ended (before the SAVE)
    if (find) {
        char cmd[300];
        snprintf(cmd, sizeof cmd, "FIND %s ALL", argv[4]);
        const double f0 = BenchSeconds();
        PcmdExecute(s, cmd);
        commandSeconds = BenchSeconds() - f0;
        lines = e->hitLines;
        hits = e->hitCount;
        // The highlights go again, as a RESET typed after the FIND takes them.
        const double r0 = BenchSeconds();
        PcmdExecute(s, "RESET");
        resetSeconds = BenchSeconds() - r0;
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
        const double c0 = BenchSeconds();
        PcmdExecute(s, cmd);
        commandSeconds = BenchSeconds() - c0;
        commandPeak = g_memAccounting.peakBytes;
        lines = change ? e->hitLines : -1;
        const int saved = BenchSaveAs(e, argv[4], &saveSeconds);
        if (saved == 2) return Usage();
        if (saved != 0) rc = 1;
    }
    if (exclude) {
        char cmd[300];
        snprintf(cmd, sizeof cmd, "EXCLUDE %s", argv[4]);
        const size_t before = g_memAccounting.bytesInUse;
        const double x0 = BenchSeconds();
        PcmdExecute(s, cmd);
        const double seconds = BenchSeconds() - x0;
        const size_t after = g_memAccounting.bytesInUse;
        long long markers = 0;
        for (LineRecord* l = LineFirst(&e->lines); l; l = l->next) markers += l->type == LINE_EXCLUDED;
        printf("vynbench records=%d excluded_lines=%d markers=%lld bytes_a_marker=%.1f command_s=%.3f peak_ws=%llu "
               "mem_peak=%llu\n",
               e->loadBuffer->recordsRead, e->hitLines, markers,
               markers ? static_cast<double>(after - before) / static_cast<double>(markers) : 0.0, seconds,
               BenchPeakWorkingSet(), static_cast<unsigned long long>(g_memAccounting.peakBytes));
        fflush(stdout);
        return 0;
    }
    if (step) {
        double median = 0, slowest = 0;
        const int rc = StepsRun(s, e, argv[4], argv[5], &median, &slowest);
        if (rc == 1) return Usage();
        if (rc != 0) return 1;
        printf("vynbench step=%s records=%d step_ms=%.3f max_ms=%.3f peak_ws=%llu\n", argv[4],
               e->loadBuffer->recordsRead, median, slowest, BenchPeakWorkingSet());
        fflush(stdout);
        return 0;
    }
    const double work = BenchSeconds() - t0;
    printf("vynbench profile=%s format=%c rc=%d records=%d found_lines=%d hits=%d work_s=%.3f load_s=%.3f "
           "command_s=%.3f save_s=%.3f reset_s=%.3f peak_ws=%llu mem_peak=%llu command_peak=%llu\n",
           e->profile->profileName[0] ? e->profile->profileName : "-", format, rc, e->loadBuffer->recordsRead,
           lines, hits, work, loadSeconds, commandSeconds, saveSeconds, resetSeconds, BenchPeakWorkingSet(),
           static_cast<unsigned long long>(g_memAccounting.peakBytes), static_cast<unsigned long long>(commandPeak));
    fflush(stdout);
    return rc == 0 ? 0 : 1;
}
