// Registered extensions: the program the user chose for a file type (ZREGEXT.* variables) opens
// files of that type.
#pragma once

struct SessionContext;

// The text after the last '.' of the file's name, upper-cased, into out (64 bytes); empty when
// the name (after the last backslash) has no '.' or the text would not fit.
void FileExtOf(const char* path, char* out);
// The first row n (1..ZREGEXT.0) whose ZREGEXT.EXTENSION.n equals ext in any case, or 0.
int RegExtFind(SessionContext* s, const char* ext);
// Starts the registered program of the file's extension with the file's path as its one quoted
// argument: 0 when handed to the external-command runner, -1 after a message.
int RegExtOpen(SessionContext* s, const char* path);
