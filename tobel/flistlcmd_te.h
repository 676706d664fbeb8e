// The Enter action of a File List panel: the command field, the changed header fields and the
// line commands typed beside the entries, collected per kind, checked as a whole and run in a
// fixed order.
#pragma once

struct SessionContext;
struct FListTe;
struct DirEntry;

// The Enter action of a File List panel.
void FListPanelInput(SessionContext* s);
// Reads the line-command fields of the list rows into their entries and blanks the fields.
void FListLcmdParse(SessionContext* s, FListTe* ft);
// The line-command pass: the pending commands of the entries queued and run.
void FListLcmdPass(SessionContext* s, FListTe* ft);
// Checks and queues the pending command of an entry (and of the block it opens); the entry to go
// on from, or null after an error (the error flag set).
DirEntry* FListLcmdPair(SessionContext* s, FListTe* ft, DirEntry* e);
void FListLcmdQueueAdd(FListTe* ft, DirEntry* e, const char* command);
// Empties one queue (LQ_*), or every queue for -1.
void FListLcmdQueueFree(FListTe* ft, int queue);
// C or M queue: 0, or -1 after a refusal.
int FListCopyMoveLcmds(SessionContext* s, FListTe* ft, char letter);
// Runs a batch queue ("BEV", "DELETE", "OPEN", "PRINT", "RESTORE", "SHRED", "TOUCH", "XCLUDE"):
// 0, or non-zero when it stopped.
int FListLcmdBatchRun(SessionContext* s, FListTe* ft, const char* queue);
// Runs the next waiting entry of the I, R or U queue ("I", "R" or "U").
void FListLcmdRunNext(SessionContext* s, const char* letter);
// One entry's command: 0, or -1 when refused.
int FListLcmdEntryRun(SessionContext* s, FListTe* ft, DirEntry* e, const char* command);
// The user line command A<letter> on a file: 0, or -1 when it is not defined or not run.
int FListUserLcmdRun(SessionContext* s, const char* path, char letter);
// Forms one variable value for a command line: unquoted values are put in double quotes so that a
// name from disk stays one operand; a value holding a double quote or a line end is refused.
int FListCmdValueQuoted(const char* value, int quoted, char* out, int outSize);
// The entry's full path (directory and name) into out (size bytes).
void DirEntryFullPath(const DirEntry* e, char* out, int size);
// The entry's line index in the shown list (the Top marker is line 0).
int FListEntryLineTe(FListTe* ft, DirEntry* e);
