// Files read ahead by helper threads for a run over many files (multi-file FIND): the threads
// open, read and close the files in the run's order, a bounded number ahead of it, so that the
// run finds each file's bytes in memory when it comes to it.
#pragma once
#include <cstdint>

struct ReadAhead;

// Starts threads readers over the count paths (copied); null when no thread could be started
// (the run then reads every file itself).
ReadAhead* ReadAheadStart(const char* const* paths, int count, int threads);
// The bytes of file index (taken in order, each once), waiting for them; null when the readers
// did not read it (missing, unreadable, too large for reading ahead): the run reads it itself.
// The bytes stay valid until the next take or the end.
const uint8_t* ReadAheadTake(ReadAhead* ra, int index, uint32_t* size);
// Stops the readers (a run cancelled early leaves files unread) and frees everything.
void ReadAheadEnd(ReadAhead* ra);
// The number of reader threads a run uses on this machine.
int ReadAheadThreads();
