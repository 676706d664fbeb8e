// File convert: a converted copy of a whole file (record terminators, character set, record
// length, variable to fixed records and back), written beside the output name and put in place
// only when complete.
#pragma once
#include <cstdint>

struct SessionContext;

const int32_t CONVERT_LRECL_MAX = 128096;  // the largest block the allocator gives

// CONVERT <mode>: the mode word is the only operand; its dialog, then its engine.
void FileConvertCmd(SessionContext* s, const char* operands);
// Stores the mode in ZCONVERT.MODE, runs its dialog and engine. The engine's result, or -1 when
// the dialog was left, is not installed, or its values were refused.
int FileConvertRun(SessionContext* s, const char* mode);
// The answer of a conversion dialog (its mode in ZCONVERT.MODE): "..." picks the input file and
// shows the dialog again; a button checks the values and converts. 0, or -1 when nothing was
// converted.
int FileConvertAnswer(SessionContext* s, const char* name, int result);
// What the mode's dialog does on OK: the file names and lengths in ZCONVERT.* are tested, then
// the engine runs. The engine's result, or -1 after a message.
int FileConvertValuesRun(SessionContext* s, const char* mode);

// Engines: 0 on success, -1 after a failure message. Terminators are texts of one or two bytes
// ("\r", "\n", "\r\n"); charsets are "EBCDIC" or anything else for ASCII.
int ConvertEorFile(SessionContext* s, const char* input, const char* output, const char* from, const char* to);
int ConvertCharsetFile(SessionContext* s, const char* input, const char* output, const char* mode);
int ConvertLreclFile(SessionContext* s, const char* input, const char* charset, const char* output, int32_t oldLength,
                     int32_t newLength);
int ConvertVToFFile(SessionContext* s, const char* input, const char* charset, const char* output, int32_t length);
int ConvertFToVFile(SessionContext* s, const char* input, const char* charset, int32_t length, const char* output,
                    int keepTrailing = 0);
