// The file conversions of the CONVERT1 to CONVERT5 dialogs (record terminators, record format V to
// F and back, fixed record length, character set): the defaults of their fields, the checks of
// what was typed, the shared convert passes, and every outcome told under the conversion's own
// message ids through the dialect's display. The old file is never changed; the dialogs' fields
// are the ZCONVERT.* variables.
#pragma once
#include <cstdint>

struct DialogDialect;
struct SessionContext;

// The longest record of these conversions: its buffer (the length and 3 bytes) is one block of
// the tracked allocator.
const int32_t CONVERT_DLG_LRECL_MAX = 128093;

// The five dialogs, numbered as their names are.
enum ConvertDialogKind {
    CONVERT_DLG_TERMINATORS = 1,  // CONVERT1: ZCONVERT.TERMINATOR.OLD and .NEW ("CR/LF" or "LF")
    CONVERT_DLG_VTOF,             // CONVERT2: ZCONVERT.LRECL
    CONVERT_DLG_FTOV,             // CONVERT3: ZCONVERT.LRECL
    CONVERT_DLG_RECLEN,           // CONVERT4: ZCONVERT.LRECL.OLD and .NEW
    CONVERT_DLG_CHARSET,          // CONVERT5: ZCONVERT.CHARSET.OLD and .NEW
};

// Before the dialog of that kind is shown: its terminator or charset fields that are empty get
// their defaults (CR/LF to LF, EBCDIC to ASCII-ISO8859); the other kinds have none.
void ConvertDialogDefaults(SessionContext* s, int kind);
// ENTER on the dialog of that kind: its fields read (ZCONVERT.FILE.OLD and .NEW, and the kind's
// own), a record length or charset name that is none refused by name, then the conversion. The
// dialog stays, whatever the outcome.
void ConvertDialogAnswer(SessionContext* s, const DialogDialect& d, int kind);

// The conversions: 0 after the success message, -1 after the message of the refusal or failure.
// The old file must be a full path; a new name without a backslash is taken in its directory.
// Terminators are "\r\n" or "\n"; character sets are CHARSET_* codes (edit/profile.h).
int FileConvertTerminators(SessionContext* s, const DialogDialect& d, const char* oldFile, const char* newFile,
                           const char* oldEnd, const char* newEnd);
int FileConvertVToF(SessionContext* s, const DialogDialect& d, const char* oldFile, const char* newFile,
                    int32_t length);
int FileConvertFToV(SessionContext* s, const DialogDialect& d, const char* oldFile, const char* newFile,
                    int32_t length);
int FileConvertReclen(SessionContext* s, const DialogDialect& d, const char* oldFile, const char* newFile,
                      int32_t oldLength, int32_t newLength);
int FileConvertCharset(SessionContext* s, const DialogDialect& d, const char* oldFile, const char* newFile,
                       int oldCode, int newCode);
