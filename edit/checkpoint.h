// CHECKPOINT and RESTART: every modified edit is saved to a checkpoint copy beside its file, all
// open edits are listed in a log in the user's options directory and the program ends; RESTART
// opens again what the log lists.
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
// RESTART.
void RestartCmd(SessionContext* s);
