// FIND ALL and EXCLUDE ALL benchmark: a file of 1,000,000 records of 80 bytes in which one string
// stands in 1% of the lines and another never occurs. The file is loaded in full, then each string
// is searched with FIND ALL and EXCLUDE ALL. bench/find_bench.sh runs it beside grep -c of the same
// strings on the same file and prints the ratios.
//
//   find_bench [folder] [records]
// Prints "file <path>" and one line "<command> <string> <seconds> <hits> <lines>" per run.
#include <windows.h>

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
#include "edit/excluded.h"
#include "edit/line.h"
#include "edit/load.h"
#include "edit/profile.h"
#include "editcmd/find.h"
#include "shell/calls_install.h"

static const int RECORD_BYTES = BENCH_RECORD_BYTES;
static const char FREQUENT[] = "NEEDLE";       // in every 100th record
static const char ABSENT[] = "QQZZQQ";         // in none

static int FileMake(const std::string& path, int records) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return -1;
    char rec[RECORD_BYTES + 2];
    for (int i = 0; i < records; i++) {
        int n = snprintf(rec, sizeof rec, "%08d ", i + 1);
        for (int c = n; c < RECORD_BYTES; c++) rec[c] = static_cast<char>('a' + (i + c) % 26);
        if (i % 100 == 50) memcpy(rec + 40, FREQUENT, sizeof FREQUENT - 1);
        fwrite(rec, 1, RECORD_BYTES, f);
        fwrite("\r\n", 1, 2, f);
    }
    fclose(f);
    return 0;
}

static void ShowAll(EditRecord* e) {
    for (LineRecord* l = LineFirst(&e->lines); l;) {
        LineRecord* next = l->next;
        l->visible = 1;
        l = next;
    }
    ExcludedMarkersRebuild(e);
}

int main(int argc, char** argv) {
    std::string dir = argc > 1 ? argv[1] : ".";
    int records = argc > 2 ? atoi(argv[2]) : 1000000;
    SessionCallsInstall();
    g_ui.messageBox = BenchMessageBox;
    SessionContext* s = MemNew<SessionContext>();
    SessionInit(s);
    g_session = s;
    s->textRows = 40;
    s->textColumns = 80;

    std::string path = dir + "\\find_bench.dat";
    if (FileMake(path, records) != 0) {
        printf("cannot write %s\n", path.c_str());
        return 1;
    }
    printf("file %s\n", path.c_str());
    EditRecord* e = MemNew<EditRecord>();
    e->session = s;
    e->mode = 'E';
    e->profile = BenchProfileNew('V', 0);
    StrCopyField(e->fullName, path.c_str());
    int rc = EditFileOpen(e);
    FileLoadAll(e);
    e->frame[0] = LineFirst(&e->lines);
    EditFrameBuild(e);
    if (rc != 0) {
        printf("load failed (rc %d)\n", rc);
        return 1;
    }
    fflush(stdout);

    // The floor of any search: one pass over the line list touching each text.
    {
        double t0 = Seconds();
        unsigned sum = 0;
        for (LineRecord* l = LineFirst(&e->lines); l; l = l->next)
            if (l->textLength) sum += l->text[l->textLength - 1];
        printf("WALK - %.4f %u 0\n", Seconds() - t0, sum & 1);
    }
    const char* strings[] = {FREQUENT, ABSENT};
    for (const char* str : strings) {
        char operands[64];
        snprintf(operands, sizeof operands, "%s all", str);
        for (int round = 0; round < 2; round++) {
            e->cursorRow = 0;
            double t0 = Seconds();
            EditFindCmd(e, operands);
            double t = Seconds() - t0;
            if (round == 1) printf("FIND_ALL %s %.4f %d %d\n", str, t, e->hitCount, e->hitLines);
        }
        for (int round = 0; round < 2; round++) {
            ShowAll(e);
            e->cursorRow = 0;
            double t0 = Seconds();
            EditExcludeCmd(e, operands);
            double t = Seconds() - t0;
            if (round == 1) printf("EXCLUDE_ALL %s %.4f %d %d\n", str, t, e->hitCount, e->hitLines);
        }
        fflush(stdout);
    }
    EditFree(e);
    return 0;
}
