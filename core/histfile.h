// History files: a history's entries (count buffers of size bytes, VYN_HISTORY_ENTRIES of 256
// unless said) kept one a line in a file of the user's options directory.
#pragma once
#include "core/session.h"

// Fills the buffers from the file's lines (a longer line is cut): 0, or -1 when it cannot be read.
int BufsRead(SessionContext* s, char** buffers, const char* fileName, int count = VYN_HISTORY_ENTRIES,
             int size = 256);
// Writes the non-empty buffers: 0, or -1 after a message naming the file.
int BufsWrite(SessionContext* s, char** buffers, const char* fileName, int count = VYN_HISTORY_ENTRIES);
