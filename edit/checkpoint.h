// CHECKPOINT and RESTART: every modified edit is saved to a checkpoint copy beside its file, all
// open edits are listed in a log in the user's options directory and the program ends; RESTART
// opens again what the log lists. The sticky edits use the same log: the edits open when the
// program closes are listed, and the next start opens them again.
#pragma once
#include <cstddef>

struct SessionContext;

const char CHECKPOINT_LOG_NAME[] = "VynEditCheckpoint.txt";
const char CHECKPOINT_MARK[] = "-VynCheckpoint";
const int CHECKPOINT_LOG_LINE_MAX = 300;  // characters of a log line

// The checkpoint log: the user options directory, '\' and VynEditCheckpoint.txt (empty when too long).
void CheckpointLogPath(SessionContext* s, char* out, size_t size);
// The checkpoint copy of a file: its side-file folder, the name without its last '.' part,
// "-VynCheckpoint", and '.' with the extension (the text after the name's first '.') when there is
// one. 0, or -1 (empty) for a name without '\' or a path too long.
int CheckpointCopyPath(const char* fileName, char* out, size_t size);
// CHECKPOINT.
void CheckpointCmd(SessionContext* s);
// RESTART: opens each edit the log lists, in its mode, with its line at the top; the log is then
// deleted. Returns the number of edits opened. Without a log, "No files to restart." unless quiet.
int RestartCmd(SessionContext* s, int quiet = 0);
// The sticky edits' checkpoint, when the main window closes: under ZEDIT.STICKY.EDITS "TRUE" the
// log is written anew with one line per open edit, in the order the edits were opened. Best
// effort: a log that cannot be written is skipped without a word. The result of closing the log,
// or 0 when nothing was written.
int StickyEditsCheckpointWrite(SessionContext* s);
