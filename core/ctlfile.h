// Control files: one stored object of a kind as lines of keyword=value (print styles, user
// commands). The file is the kind, a dot, the object's name and .txt, found along a path variable.
#pragma once
#include <cstddef>
#include <cstdio>

#include "core/session.h"

const int CTL_KEYWORD_MAX = 31;  // characters of a keyword
const int CTL_VALUE_MAX = 199;   // characters of a value
const int CTL_LINE_MAX = 254;    // characters of a line with its line feed

// Reads one line of a text file into line (`size` bytes), cut at its line feed (a CR before it
// dropped too, for a file read as bytes); the rest of a line
// longer than size - 1 characters is dropped, so that it is never taken for a line of its own.
// 0 at the end of the file.
int CtlLineRead(FILE* f, char* line, size_t size);
// Reads the object: value slot i (CTL_VALUE_MAX + 1 bytes) receives the value of the line whose
// keyword is keywords[i], wherever that line stands; a keyword the file lacks leaves its slot
// empty, and lines of other keywords are passed over; a line holding a control character is
// reported by file and line and left out (the file is read as bytes, so no byte ends it early).
// 0, or -1 after a message. When found is given,
// found[i] becomes 1 when the file holds a line of keywords[i], else 0.
int PObjRead(SessionContext* s, const char* pathVar, const char* name, const char* kind, int n,
             const char* const* keywords, char* const* values, int* found = nullptr);
// The value of the first line that begins with the keyword and '=' (case-sensitive) into value
// (`size` bytes); empty when the file or the keyword is missing. No message.
void PObjReadKeyword(SessionContext* s, const char* pathVar, const char* name, const char* kind,
                     const char* keyword, char* value, size_t size);
// Writes n lines keyword=value into the first directory of the path variable. The earlier file
// is replaced only by a complete new one. 0, or -1 after a message.
int PObjWrite(SessionContext* s, const char* pathVar, const char* name, const char* kind, int n,
              const char* const* keywords, const char* const* values);
