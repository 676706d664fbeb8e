// The command and file histories of the session.
#pragma once

struct SessionContext;

// Reads the command history from the file: 0, or -1 when it cannot be read.
int PcmdHistoryLoad(SessionContext* s, const char* fileName);
// Reads the file history from VynFileHistory.txt.
void FileHistoryLoad(SessionContext* s);
// Records a command line that was run in the command history.
void PcmdHistoryRecord(SessionContext* s, const char* commandLine);
