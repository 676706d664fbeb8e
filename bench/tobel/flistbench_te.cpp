// The File List benchmark through TobelEdition: the same recursive File List of a directory as
// flistbench, started as TobelEdition starts one (its panel built on a text panel of 40 rows and
// 120 columns), so that bench/run compares the two editions on one engine.
//
//   flistbench_te DIR
//
// At exit one line "flistbench_te key=value ..." gives the directories and files listed, the time
// of the work inside the process, the time of the File List alone and the peak working set.
#include <windows.h>

#include <cstdio>

#include "core/session.h"
#include "core/vars.h"
#include "filelist/flist.h"
#include "tobel/core/chrome_te.h"
#include "tobel/filelist/flist_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/core/panel_te.h"
#include "tobel/core/startup_te.h"
#include "tobel/core/session_te.h"

#include "../benchsupport.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: flistbench_te DIR\n");
        return 2;
    }
    const double t0 = BenchSeconds();
    SessionContext* s = BenchSessionStart();
    if (!s) return 1;
    s->charWidth = 8;
    s->textHeight = 15;
    TeReset(s);
    TeDisplayDefaults(s);
    PcmdLabelSetFor(s, 'C');
    Te()->panel = DLMPanelNew(s, 40, 120);
    DLMChromeRedraw(Te()->panel);
    char full[VYN_PATH_MAX];
    if (!GetFullPathNameA(argv[1], sizeof full, full, nullptr)) return 2;
    VarPut(s, "ZFLIST.OPTION.MAXENTRIES", "1000000");
    VarPut(s, "ZFLIST.RECURS", "TRUE");
    VarPut(s, "ZFLIST.SHOW", "Dir+File");
    VarPut(s, "ZFLIST.DIRMASK", "*");
    VarPut(s, "ZFLIST.OPTION.FIELD.SIZE", "TRUE");
    VarPut(s, "ZFLIST.OPTION.FIELD.DATE", "TRUE");
    VarPut(s, "ZFLIST.OPTION.FIELD.ATTR", "TRUE");
    const double l0 = BenchSeconds();
    FListStartTe(s, full, "*.*");
    const double listSeconds = BenchSeconds() - l0;
    FListTe* ft = FListTeCurrent();
    if (!ft || !ft->fl->dirList) {
        printf("flistbench_te: no File List of %s\n", full);
        return 1;
    }
    const double work = BenchSeconds() - t0;
    printf("flistbench_te dirs=%d files=%d work_s=%.3f list_s=%.3f peak_ws=%llu\n", ft->fl->shownDirs,
           ft->fl->shownFiles, work, listSeconds, BenchPeakWorkingSet());
    fflush(stdout);
    return 0;
}
