// The file clipboard: files marked for cutting or copying in one File List and pasted into a
// folder later, kept as lines of "VynClipboard.txt" in the user options directory.
#pragma once

struct SessionContext;

// Appends "CUT <path>" or "COPY <path>": 0, or -1 after a message (a folder is refused).
int FileClipAdd(SessionContext* s, const char* verb, const char* path);
// Pastes every marked file into the folder (a cut file's source is deleted after its copy). The
// lines that failed or were declined stay on the clipboard; the others leave it. 0 when all were
// pasted, else -1.
int FileClipPaste(SessionContext* s, const char* folder);
