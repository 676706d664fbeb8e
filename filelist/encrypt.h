// Encrypted files: the request text (FILE=, KEY=, DELETE=, MSG=), format 4 written and read,
// formats 1 to 3 read, shredding, and the small services of the encryption dialogs. The ciphers
// are scrambling, not cryptography: they keep a casual reader out, nothing more.
#pragma once
#include <cstddef>
#include <cstdint>
#include <windows.h>
// The system's headers name a function of their own EncryptFile (a macro for EncryptFileA):
// here the name is this file's routine.
#undef EncryptFile

struct SessionContext;

const int ENCRYPT_KEY_MIN = 8;
const int ENCRYPT_KEY_MAX = 48;
const int ENCRYPT_CHUNK = 4096;
const int32_t ENCRYPT_MAX_BYTES = 984000;  // largest clear file format 4 takes
const int ENCRYPT_SUGGEST_LEN = 16;

// The parsed request; one per process, filled by EncryptRequestParse and read by the format
// routines. Wiped (EncryptRequestWipe) at the end of every operation: it holds the key.
struct EncryptRequest {
    char file[256];   // full path of the input file
    char key[52];     // the key as typed, 8 to 48 characters of the format's alphabet
    char del[8];      // "Y..." or "N...", upper case; default "NO"
    char msg[8];      // likewise; default "YES"
};
extern EncryptRequest g_encryptRequest;
void EncryptRequestWipe();

// Key alphabets, as their sets (the order of each is a table of its cipher).
extern const char* const kEncryptAlphabet62;  // format 4: the 62 letters and digits
extern const char* const kEncryptAlphabet3;   // format 3: the 62 letters and digits
extern const char* const kEncryptAlphabet2;   // format 2: 52 letters, 10 digits, 28 punctuation
extern const char* const kEncryptAlphabet1;   // format 1: 52 letters, 10 digits, 21 punctuation

// 0 and EncryptRequest filled, or -1 after its messages with FILE and KEY emptied.
int EncryptRequestParse(const char* request, const char* alphabet);

// Format routines: 0 success (also for an empty input, which writes nothing), -1 failure after
// their message box. Nothing is replaced or deleted until the new file is complete.
int EncryptFile(const char* request);
int DecryptFmt1(const char* request);
int DecryptFmt2(const char* request);
int DecryptFmt3(const char* request);
int DecryptFmt4(const char* request);
// The decryptor of a format 1..4, or null.
typedef int (*DecryptFn)(const char* request);
DecryptFn DecryptorOfFormat(int format);

// 1..4 when the name's extension (after its last '.', not past the last backslash) is VYNENC,
// VYNENC2, VYNENC3 or VYNENC4 in any case, else 0.
int EncryptFormatOfName(const char* name);
// The extension of a format, without the point ("vynenc4"); "" for another number.
const char* EncryptExtOfFormat(int format);

// Overwrites the file with 0xFF bytes in place, then deletes it: 0, or -1 after a message box.
int FileShred(const char* path);
// The same without any message (clear text left by a failed step): 0 when the file is gone.
int FileShredQuiet(const char* path);

// The weak-key question, or "" when the key is strong (a process-wide buffer).
const char* EncryptKeyStrengthCheck(const char* key);
// 16 different characters of the 62 letters and digits from the system's random source; out
// holds at least 17 bytes. 0, or -1 (out "") when the source failed.
int EncryptKeySuggest(char* out);
// 0 when the notice was shown before; else shows it, marks it shown for good and returns -1.
int EncryptNoticeOnce();
// "Action: ..." result of an operation.
void EncryptResultMsg(const char* outPath, const char* action, const char* extra);
// A box with OK titled "Encrypt/Decrypt Message", owned by the main window; the focus goes back
// to the main window.
void EncryptMsgBox(const char* text);

// Block transposition with block size b and its inverse; buffers shorter than 2b are unchanged.
void BlockTranspose(uint8_t* buffer, int length, int b);
void BlockIntegrate(uint8_t* buffer, int length, int b);

// Cipher steps, apart for the tests and the registry of encrypted paths.
struct Fmt4Key {
    uint8_t sched[62];
    int block;
};
void Fmt4KeySetup(const char* key, Fmt4Key* k);
void Fmt4ChunkEncrypt(const Fmt4Key* k, uint8_t* chunk, int n);
void Fmt4ChunkDecrypt(const Fmt4Key* k, uint8_t* chunk, int n);
struct Fmt3State {
    uint8_t sched[62];
    int32_t steps;  // schedule steps taken
};
void Fmt3KeySetup(const char* key, Fmt3State* st);
void Fmt3ChunkDecrypt(Fmt3State* st, uint8_t* chunk, int n);

// The table of format-4 words (exposed for the size of the tests' checks only).
extern const uint8_t kFmt4Words[62];

// Hook for tests: the next write of an output chunk fails (0 off).
void EncryptWriteFailInject(int on);
#include "filelist/encryptpath.h"
