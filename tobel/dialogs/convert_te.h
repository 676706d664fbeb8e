// TobelEdition's file conversions: the open and commit steps of the five convert dialogs and the
// conversions they run on the shared convert passes, each reporting every outcome under its own
// message ids. The old file is never changed; the dialogs' fields are the ZCONVERT.* variables.
#pragma once
#include <cstdint>

#include "edit/profile.h"  // the character set codes

struct SessionContext;

// The longest record of these conversions: its buffer (the length and 3 bytes) is one block of
// the tracked allocator.
const int32_t CONVERT_TE_LRECL_MAX = 128093;

// DIALOG CONVERT1 / CONVERT5: the defaults of the terminator and charset fields that are empty,
// then the dialog.
void DlgConvert1Open(SessionContext* s);
void DlgConvert5Open(SessionContext* s);
// ENTER on CONVERT1 .. CONVERT5: the conversion of the dialog's fields (the dialog stays).
void DlgConvert1Commit(SessionContext* s);
void DlgConvert2Commit(SessionContext* s);
void DlgConvert3Commit(SessionContext* s);
void DlgConvert4Commit(SessionContext* s);
void DlgConvert5Commit(SessionContext* s);

// The conversions: 0 after the success message, -1 after the message of the refusal or failure.
// The old file must be a full path; a new name without a backslash is taken in its directory.
// Terminators are "\r\n" or "\n".
int FileConvertTerminators(SessionContext* s, const char* oldFile, const char* newFile, const char* oldEnd,
                           const char* newEnd);
int FileConvertVToF(SessionContext* s, const char* oldFile, const char* newFile, int32_t length);
int FileConvertFToV(SessionContext* s, const char* oldFile, const char* newFile, int32_t length);
int FileConvertReclen(SessionContext* s, const char* oldFile, const char* newFile, int32_t oldLength,
                      int32_t newLength);
int FileConvertCharset(SessionContext* s, const char* oldFile, const char* newFile, int oldCode, int newCode);
