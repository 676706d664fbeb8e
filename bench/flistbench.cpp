// The File List benchmark driver: starts as the program does, opens a recursive File List of a
// directory (every file of every sub-directory, with its size, date and attributes) and exits.
// bench/run times it from outside beside find on the same tree, and the multi-file FIND beside
// grep -r -c.
//
//   flistbench DIR              a recursive File List of DIR, type *.*
//   flistbench DIR find TEXT    the same, then FIND TEXT over every file of the list
//
// At exit one line "flistbench key=value ..." gives the directories and files listed, the time of
// the work inside the process, the time of the File List alone and the process's peak working set;
// with find also the files found, the hits counted in them and the time of the FIND alone.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/defaults.h"
#include "core/session.h"
#include "core/startup.h"
#include "core/ui.h"
#include "core/vars.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"
#include "filelist/flistfind.h"
#include "shell/calls_install.h"

#include "benchsupport.h"

int main(int argc, char** argv) {
    const bool find = argc == 4 && strcmp(argv[2], "find") == 0;
    if (argc != 2 && !find) {
        fprintf(stderr, "usage: flistbench DIR [find TEXT]\n");
        return 2;
    }
    const double t0 = BenchSeconds();
    SessionContext* s = BenchSessionStart();
    if (!s) return 1;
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
    const double l0 = BenchSeconds();
    FListLaunch(s);
    const double listSeconds = BenchSeconds() - l0;
    FList* fl = FListCurrent(s);
    if (!fl || !fl->dirList) {
        printf("flistbench: no File List of %s\n", full);
        return 1;
    }
    const int dirs = fl->shownDirs, files = fl->shownFiles;
    char findPart[160] = "";
    if (find) {
        const double f0 = BenchSeconds();
        const int found = FListFind(s, argv[3]);
        const double findSeconds = BenchSeconds() - f0;
        long long hits = 0;
        for (DListNode* n = fl->dirList->files.head; n; n = n->next) {
            const DirEntry* e = reinterpret_cast<const DirEntry*>(n);
            if (!e->excluded) hits += e->hits;
        }
        snprintf(findPart, sizeof findPart, " found=%d hits=%lld find_s=%.3f", found, hits, findSeconds);
    }
    const double work = BenchSeconds() - t0;
    printf("flistbench dirs=%d files=%d work_s=%.3f list_s=%.3f%s peak_ws=%llu\n", dirs, files, work, listSeconds,
           findPart, BenchPeakWorkingSet());
    fflush(stdout);
    return 0;
}
