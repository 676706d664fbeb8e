// File convert: a converted copy of a whole file (record terminators, character set, record
// length, variable to fixed records and back), written beside the output name and put in place
// only when complete.
#pragma once
#include <cstdint>

#include "core/msg.h"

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

// The passes the engines make, which report nothing: each edition says what a pass ended with in
// its own words. A pass reads and writes raw bytes; its output goes to a file beside the output
// name that replaces the output only when the pass is done (nothing refused, failed or stopped),
// so a failed pass leaves no part of a file and an earlier output as it was.
enum { CONVERT_SAME_FILE = 1, CONVERT_OPEN_READ, CONVERT_OPEN_WRITE };
struct ConvertPass {
    int refused;          // CONVERT_SAME_FILE, CONVERT_OPEN_READ, CONVERT_OPEN_WRITE; 0 when both opened
    int readFailed;       // a read failed (the pass stopped there)
    int writeFailed;      // a write failed, or the output could not be put in place
    int recordLong;       // V to F without folding: a record longer than the length stopped it
    int64_t terminators;  // terminators replaced (terminator pass)
    int64_t folds;        // records folded (V to F with folding)
};
inline bool ConvertPassDone(const ConvertPass& p) {
    return !p.refused && !p.readFailed && !p.writeFailed && !p.recordLong;
}
// How an edition tells what a pass ended with: its message display by id, and each message (%s the
// old file for the read messages, the new file for the write ones).
struct ConvertTellForm {
    void (*say)(SessionContext* s, const char* msgId, const char* text);
    MsgForm sameFile, openRead, openWrite, readFailed, writeFailed;
};
// The pass's refusal, or its failures (a read's before a write's), told in the form's words: 0 when
// the pass is done, else -1 after them.
int ConvertPassTell(SessionContext* s, const ConvertTellForm& f, const ConvertPass& p, const char* input,
                    const char* output);
// Line ends of a character-set pass: none (byte for byte through the table), EBCDIC 0x25 to CR LF,
// or CR LF, a lone CR and a lone LF to 0x25.
enum { CONVERT_LINES_NONE = 0, CONVERT_LINES_FROM_EBCDIC, CONVERT_LINES_TO_EBCDIC };
// Every occurrence of from becomes to; lastCrEnds: with from CR LF, a CR that is the file's last
// byte counts as a terminator too.
void ConvertEorPass(ConvertPass* pass, const char* input, const char* output, const char* from, const char* to,
                    int lastCrEnds);
// Each byte through the 256-byte table.
void ConvertCharsetPass(ConvertPass* pass, const char* input, const char* output, const uint8_t* table,
                        int lineEnds);
// Records of oldLength bytes written as newLength bytes (cut, or filled with fill); a short last
// record is filled first. Lengths 1 to CONVERT_LRECL_MAX.
void ConvertLreclPass(ConvertPass* pass, const char* input, const char* output, uint8_t fill, int32_t oldLength,
                      int32_t newLength);
// What ends a record that a V to F pass reads: 0x25 (EBCDIC); CR, LF or CR LF; or LF and CR LF
// only, a CR not followed by LF being data (the input read as a text file).
enum { CONVERT_ENDS_EBCDIC = 1, CONVERT_ENDS_CR_LF, CONVERT_ENDS_LF };
// Terminated records (ends: CONVERT_ENDS_*) written as records of length bytes filled with blanks
// (0x40 for EBCDIC); a longer record is folded, or without fold stops the pass.
void ConvertVToFPass(ConvertPass* pass, const char* input, const char* output, int ends, int32_t length, int fold);
// Records of length bytes (1 to CONVERT_LRECL_MAX - 2) without their trailing blanks (unless
// kept), each followed by 0x25 for EBCDIC, else CR LF.
void ConvertFToVPass(ConvertPass* pass, const char* input, const char* output, int ebcdic, int32_t length,
                     int keepTrailing);
// The display translate table (core/xlate.h) of a character-set pass from one set to another
// (CHARSET_*), and in *lineEnds how its records end (CONVERT_LINES_*); 0 for the same set twice or
// one that is none of the three.
int ConvertCharsetTable(int from, int to, int* lineEnds);
