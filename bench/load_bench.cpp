// Load and save benchmark: a file of 1,000,000 records of 80 bytes in each record format, loaded in
// full beside a plain read of the same bytes through the C runtime, then saved beside a write of
// the same records through the C runtime. Prints time and memory of each.
//
// Each format is loaded three times. The first load of the process takes all its memory fresh
// from the system and pays for the first touch of every new page (under Wine here, more than the
// load's own work for a file this size): it is shown, with the memory it took, as "first load".
// The next two find the pages the previous load released in the allocator's pool, as does any
// load once a file of that size was closed; the better of them is compared with the better of
// two raw reads. Every format is measured the same way, whichever runs first.
//
//   load_bench [folder] [records] [formats, default VFR]
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/bench_common.h"
#include "core/memory.h"
#include "core/session.h"
#include "core/startup.h"
#include "core/ui.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "edit/load.h"
#include "edit/profile.h"
#include "edit/save.h"
#include "shell/calls_install.h"

static const int RECORD_BYTES = BENCH_RECORD_BYTES;

static size_t PrivateBytes() {
    PROCESS_MEMORY_COUNTERS pmc = {};
    pmc.cb = sizeof pmc;
    GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof pmc);
    return pmc.PagefileUsage;
}

static int FileMake(const std::string& path, char recfm, int records) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return -1;
    char rec[RECORD_BYTES + 2];
    for (int i = 0; i < records; i++) {
        int n = snprintf(rec, sizeof rec, "%08d ", i + 1);
        for (int c = n; c < RECORD_BYTES; c++) rec[c] = static_cast<char>('A' + (i + c) % 26);
        if (recfm == 'R') {
            unsigned char len[2] = {0, RECORD_BYTES};
            fwrite(len, 1, 2, f);
        }
        fwrite(rec, 1, RECORD_BYTES, f);
        if (recfm == 'V') fwrite("\r\n", 1, 2, f);
    }
    fclose(f);
    return 0;
}

// Reads the whole file through the C runtime in 4096-byte pieces; returns the bytes read.
static size_t RawRead(const std::string& path) {
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return 0;
    static char buf[4096];
    size_t total = 0, n;
    unsigned sum = 0;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) {
        total += n;
        sum += static_cast<unsigned char>(buf[0]);
    }
    fclose(f);
    return total + (sum & 0);
}

// Writes the edit's data lines as records through the C runtime, one fwrite per piece, as a
// program of its own would; returns the bytes written.
static size_t CrtWrite(EditRecord* e, const std::string& path, char recfm) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return 0;
    size_t total = 0;
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next) {
        if (l->type != LINE_DATA) continue;
        if (recfm == 'R') {
            unsigned char len[2] = {static_cast<unsigned char>(l->textLength >> 8),
                                    static_cast<unsigned char>(l->textLength & 0xFF)};
            total += fwrite(len, 1, 2, f);
        }
        total += fwrite(l->text, 1, static_cast<size_t>(l->textLength), f);
        if (recfm == 'V') total += fwrite("\r\n", 1, 2, f);
    }
    fclose(f);
    return total;
}

static int FilesEqual(const std::string& a, const std::string& b) {
    FILE* fa = fopen(a.c_str(), "rb");
    FILE* fb = fopen(b.c_str(), "rb");
    int same = fa && fb;
    static char ba[65536], bb[65536];
    while (same) {
        size_t na = fread(ba, 1, sizeof ba, fa), nb = fread(bb, 1, sizeof bb, fb);
        if (na != nb || memcmp(ba, bb, na) != 0) same = 0;
        if (na == 0) break;
    }
    if (fa) fclose(fa);
    if (fb) fclose(fb);
    return same;
}

int main(int argc, char** argv) {
    std::string dir = argc > 1 ? argv[1] : ".";
    int records = argc > 2 ? atoi(argv[2]) : 1000000;
    SessionCallsInstall();
    g_ui.messageBox = BenchMessageBox;
    SessionContext* s = MemNew<SessionContext>();
    SessionInit(s);
    g_session = s;

    printf("%-5s %12s %10s %10s %7s %14s %7s %14s %7s\n", "recfm", "file bytes", "raw read s", "load s", "ratio",
           "tracked peak", "x file", "private bytes", "x file");
    const char* formats = argc > 3 ? argv[3] : "VFR";
    for (const char* f = formats; *f; f++) {
        char recfm = *f;
        std::string path = dir + "\\load_bench_" + recfm + ".dat";
        if (FileMake(path, recfm, records) != 0) {
            printf("cannot write %s\n", path.c_str());
            return 1;
        }
        RawRead(path);  // both runs start from the same cache state
        double raw = 1e9, t0;
        size_t bytes = 0;
        for (int round = 0; round < 2; round++) {
            t0 = Seconds();
            bytes = RawRead(path);
            double t = Seconds() - t0;
            if (t < raw) raw = t;
        }

        EditRecord* e = nullptr;
        double first = 0, load = 1e9;
        uint32_t tracked = 0;
        size_t privateUsed = 0;
        int rc = 0;
        for (int round = 0; round < 3; round++) {
            if (e) EditFree(e);
            e = MemNew<EditRecord>();
            e->session = s;
            e->mode = 'E';
            e->profile = BenchProfileNew(recfm, 2);
            StrCopyField(e->fullName, path.c_str());
            size_t privateBefore = PrivateBytes();
            g_memAccounting.peakBytes = g_memAccounting.bytesInUse;
            uint32_t trackedBefore = g_memAccounting.bytesInUse;
            t0 = Seconds();
            rc |= EditFileOpen(e);
            double t = Seconds() - t0;
            if (round == 0) {
                first = t;
                tracked = g_memAccounting.peakBytes - trackedBefore;
                privateUsed = PrivateBytes() - privateBefore;
            } else if (t < load) {
                load = t;
            }
        }
        int lines = 0;
        for (LineRecord* l = LineFirst(&e->lines); l; l = l->next)
            if (l->type == LINE_DATA) lines++;
        printf("%-5c %12zu %10.3f %10.3f %7.2f %14u %7.2f %14zu %7.2f  (rc %d, %d lines)\n", recfm, bytes, raw, load,
               load / raw, tracked, static_cast<double>(tracked) / static_cast<double>(bytes), privateUsed,
               static_cast<double>(privateUsed) / static_cast<double>(bytes), rc, lines);
        printf("      first load %.3f s, ratio %.2f\n", first, first / raw);
        fflush(stdout);
        // Save beside the same records written through the C runtime, in the same run.
        std::string copy = dir + "\\save_bench_" + recfm + ".dat";
        double crt = 1e9;
        size_t written = 0;
        for (int round = 0; round < 2; round++) {
            t0 = Seconds();
            written = CrtWrite(e, copy, recfm);
            double t = Seconds() - t0;
            if (t < crt) crt = t;
        }
        double save = 1e9;
        int saveRc = 0;
        e->quietSave = 1;
        for (int round = 0; round < 2; round++) {
            e->modified = 1;
            t0 = Seconds();
            saveRc |= FileSave(e, 1);
            double t = Seconds() - t0;
            if (t < save) save = t;
        }
        printf("      save %.3f s, C runtime write %.3f s, ratio %.2f  (rc %d, %zu bytes, same bytes: %s)\n", save,
               crt, save / crt, saveRc, written, FilesEqual(path, copy) ? "yes" : "NO");
        fflush(stdout);
        DeleteFileA(copy.c_str());
        EditFree(e);
        // The floor set by the tracked allocator: a line record and a text buffer per record.
        t0 = Seconds();
        LineRecord** recs = static_cast<LineRecord**>(malloc(sizeof(LineRecord*) * static_cast<size_t>(lines)));
        for (int i = 0; i < lines; i++) {
            recs[i] = MemNew<LineRecord>();
            recs[i]->text = static_cast<uint8_t*>(MemAllocBytes(RECORD_BYTES));
        }
        double floor = Seconds() - t0;
        for (int i = 0; i < lines; i++) {
            MemFree(recs[i]->text);
            MemFree(recs[i]);
        }
        free(recs);
        printf("      allocation alone (%d line records and text blocks): %.3f s\n", lines, floor);
        DeleteFileA(path.c_str());
    }
    return 0;
}
