// Saving an edit's lines back to its file: the record writer, backups, the passing name the new
// file is written under, TAB compression.
#pragma once
#include <cstdint>

struct EditRecord;
struct LoadBuffer;
struct SessionContext;

// Writes the edit's file; ending is 1 when the edit ends after the save. 0 saved, non-zero failed.
int FileSave(EditRecord* edit, int ending);
// Makes the backup of the file, which keeps its name until the new file takes it: 0 done, -1 when
// there is nothing to back up or it failed (message shown, ending cleared).
int FileBackup(EditRecord* edit, const char* fileName);
// Writes one record by the file's record format: 0, or -1 on a write error.
int RecordWrite(EditRecord* edit, LoadBuffer* lb, const uint8_t* bytes, int length);
// Static bytes of an RDP record from their hexadecimal text into out (at least half its length);
// returns how many. None when the text is empty or starts with 'N'.
int RdpStatic(const char* hex, uint8_t* out);
// Writes n bytes to the load buffer's file: 0 when all were written, else -1.
int LoadBufWrite(LoadBuffer* lb, const uint8_t* bytes, int n);
// Replaces runs of pad characters that reach a tab stop (every interval columns) by one TAB;
// returns the output length (never more than inputLength; output holds outputLength bytes).
int TabsCompress(EditRecord* edit, uint8_t* output, const uint8_t* input, int outputLength, int inputLength,
                 int interval);
// Each byte becomes two in the byte order of the load buffer's byte-order mark.
void Utf16Widen(LoadBuffer* lb, const uint8_t* input, uint8_t* output, int length);

// Says, when a file is opened, what a save that did not finish left beside it: the new text under
// the passing name, or the old file in a ".safe" copy (made by earlier versions).
void UnfinishedSaveReport(SessionContext* s, const char* target);

// Test hook: makes one step of the following saves fail, to show that a failed save keeps the
// original file. SAVE_FAIL_WRITE fails once afterBytes bytes of the new file are out;
// SAVE_FAIL_PLACE fails the rename that puts the new file in place. The SAVE_CUT steps stop the
// save there as the end of the program would (after afterBytes bytes, or just before the rename),
// tidying nothing.
enum { SAVE_FAIL_NONE = 0, SAVE_FAIL_CREATE, SAVE_FAIL_WRITE, SAVE_FAIL_PLACE, SAVE_CUT_WRITE, SAVE_CUT_PLACE };
void SaveFailInject(int step, uint32_t afterBytes);
