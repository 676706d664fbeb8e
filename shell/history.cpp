// The command and file histories of the session.
#include "shell/history.h"

#include "core/histfile.h"
#include "core/session.h"
#include "shell/cmdsecret.h"

int PcmdHistoryLoad(SessionContext* s, const char* fileName) { return BufsRead(s, s->commandHistory, fileName); }

void FileHistoryLoad(SessionContext* s) { BufsRead(s, s->fileHistory, "VynFileHistory.txt"); }

void PcmdHistoryRecord(SessionContext* s, const char* commandLine) {
    if (PcmdLineHoldsKey(s, commandLine)) return;  // a key is never kept in the clear
    // The command history is kept by its own part of the shell.
}
