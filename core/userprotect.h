// Secrets kept for the user who runs the program: bytes from the system's random source, and small
// files protected with the system's data protection, so that only that user can read them back.
#pragma once
#include <cstddef>
#include <string>

// Fills `out` with `n` bytes from the system's random source. 0, or -1 when it cannot.
int SysRandomBytes(void* out, size_t n);

// Protects `clear` for the user and writes the result to `path` through a work file beside it, so
// that an existing file is replaced only by a complete one. The clear text never reaches a file.
// 0, or -1 when it could not be protected or written (the file at `path` is then unchanged).
int UserProtectedWrite(const char* path, const std::string& clear);

// Reads `path` and unprotects it into `clear` (the caller wipes it after use). 0; 1 when there is
// no such file; -1 when it cannot be read or unprotected (written for another user, or damaged).
int UserProtectedRead(const char* path, std::string* clear);
