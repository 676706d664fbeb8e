// File convert: a converted copy of a whole file (record terminators, character set, record
// length, variable to fixed records and back), written beside the output name and put in place
// only when complete.
#pragma once
#include <cstdint>

struct SessionContext;

const int32_t CONVERT_LRECL_MAX = 128096;  // the largest block the allocator gives

// CONVERT <mode>: the mode's dialog, then its engine. With file operands after the mode
// ("old new", then the record lengths the mode needs: FIXED_LRECL old new, VTOF new, FTOV old)
// the values are taken as the dialog's and tested the same way, without the dialog.
void FileConvertCmd(SessionContext* s, const char* operands);
// Stores the mode in ZCONVERT.MODE, runs its dialog and engine. The engine's result, or -1 when
// the dialog was left or its values refused.
int FileConvertRun(SessionContext* s, const char* mode);

// Engines: 0 on success, -1 after a failure message. Terminators are texts of one or two bytes
// ("\r", "\n", "\r\n"); charsets are "EBCDIC" or anything else for ASCII.
int ConvertEorFile(SessionContext* s, const char* input, const char* output, const char* from, const char* to);
int ConvertCharsetFile(SessionContext* s, const char* input, const char* output, const char* mode);
int ConvertLreclFile(SessionContext* s, const char* input, const char* charset, const char* output, int32_t oldLength,
                     int32_t newLength);
int ConvertVToFFile(SessionContext* s, const char* input, const char* charset, const char* output, int32_t length);
int ConvertFToVFile(SessionContext* s, const char* input, const char* charset, int32_t length, const char* output);
