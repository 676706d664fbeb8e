// Encrypted files: the request text, format 4 written and read, the drivers of formats 1 to 3,
// shredding and the small services of the encryption dialogs. Every output goes first to a file
// of a unique name beside it and replaces the target only once it is complete.
#define _CRT_RAND_S
#include "filelist/encrypt.h"

#include <cassert>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/datetime.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"
#include "filelist/encryptold.h"

// One request at a time lives here. EncryptRequestParse fills it, the drivers and EncryptResultMsg
// read it, and because it holds the key in clear, EncryptFile and DecryptRun wipe it on each way
// out. Copy what you need before the wipe.
EncryptRequest g_encryptRequest;

// The orders of the key alphabets are tables of their ciphers: never change them, or files
// written before stop decrypting.
const char* const kEncryptAlphabet62 = "dpTGBxfho8WHO43vXwgUkLJN0RPE6Zenu7VzMlt1ibImAF9qjSDQCsYc5rK2ay";
// DecryptRun also hands each alphabet to the parser as the set of characters a key of that format
// may hold, so a key good for one format can be refused for another.
const char* const kEncryptAlphabet3 = "f1Bc6FrQnT9jV3HmI8uhzsbolJwyAtR4p0C2vDdK7xiaXeEYPqULOkSWZg5NMG";
const char* const kEncryptAlphabet2 =
    "A9#nWfcTZ7?]hstUKmqQ=b{<NC/[e:p65w+Sd^Iy>Ek2r*P&V$v);xu41}iFgGX@z0(BRJj,lM-aO~Do.Y%8|HL!3_";
const char* const kEncryptAlphabet1 =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!#$%()*+,-./:=?@[]_{}";

// Indexed by the schedule values 0 to 61, so it needs exactly 62 entries. Encryption adds these
// bytes and decryption subtracts them: changing one makes existing format 4 files unreadable.
const uint8_t kFmt4Words[62] = {
    176, 206, 8,   42,  106, 211, 195, 36,  29,  71,  45,  201, 169, 241, 130, 40,  221, 209, 116, 155, 57,
    105, 50,  62,  174, 151, 239, 236, 223, 87,  60,  157, 78,  27,  8,   48,  236, 34,  232, 232, 111, 231,
    145, 63,  111, 116, 225, 254, 201, 208, 32,  204, 203, 69,  17,  80,  143, 181, 55,  193, 140, 20,
};

static const char* const kCaption = "Encrypt/Decrypt Message";
static const char* const kUsage =
    "ENCRYPT/DECRYPT accepts up to four parameters in any order:\n\nRequired:  FILE=...filespec...\n"
    "Required:  KEY=...alphanum-key...\nOptional:  DELETE=YES|NO  (default NO)\nOptional:  MSG=YES|NO  "
    "(default YES)\n\nOK to use blank in place of equal sign =";

// One-shot switch: the next ChunkWrite, or the next block of ShredOverwrite, reports a failed
// write and clears it again, so a single run can be made to take its error path.
static int s_writeFail = 0;
void EncryptWriteFailInject(int on) { s_writeFail = on; }

// SecureZeroMemory rather than memset, because a compiler may drop a memset whose result is not
// read again, and the key would stay in memory.
void EncryptRequestWipe() { SecureZeroMemory(&g_encryptRequest, sizeof g_encryptRequest); }

// ---------------------------------------------------------------------------------------------
// Messages

void EncryptMsgBox(const char* text) {
    SessionContext* s = g_session;
    UiMessageBox(s, text ? text : "", kCaption, UI_BOX_OK);
    // Focus goes back to the main window after the box; without a session there is nothing to
    // focus.
    if (s) UiFocus(s, nullptr, UI_FOCUS_MAIN);
}

// The attribute lets the compiler check the arguments against the format, which matters as the
// callers pass paths and sizes straight through.
static void EncryptMsgF(const char* format, ...) __attribute__((format(printf, 1, 2)));
static void EncryptMsgF(const char* format, ...) {
    char text[MSG_TEXT_MAX + 1];
    va_list ap;
    va_start(ap, format);
    // A text longer than MSG_TEXT_MAX is cut, still terminated; long paths can therefore lose the
    // end of a message but not overrun the buffer.
    vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    EncryptMsgBox(text);
}

// Takes the input name from g_encryptRequest, so it must run before the wipe. extra has to bring
// its own blank line at the end, since the refresh sentence follows it directly.
void EncryptResultMsg(const char* outPath, const char* action, const char* extra) {
    EncryptMsgF("Action:\n%s\n\nFile in:\n%s\n\nFile out:\n%s\n\n%sRefresh active File Lists.", action,
                g_encryptRequest.file, outPath, extra ? extra : "");
}

// A Yes/No question of these routines (its answer left for macros as every question's is).
static int EncryptAskF(const char* format, ...) __attribute__((format(printf, 1, 2)));
static int EncryptAskF(const char* format, ...) {
    char text[MSG_TEXT_MAX + 1];
    va_list ap;
    va_start(ap, format);
    vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    // Whatever is not a Yes counts as No, so a question closed without an answer leaves the files
    // as they are.
    return MsgAskYesNo(g_session, text) == UI_ANSWER_YES;
}

// ---------------------------------------------------------------------------------------------
// Names

int EncryptFormatOfName(const char* name) {
    if (!name) return 0;
    const char* dot = strrchr(name, '.');
    const char* slash = strrchr(name, '\\');
    // A dot before the last backslash belongs to a folder: "C:\a.vynenc4\b" gives 0, while
    // "C:\a\b.txt.vynenc4" gives 4.
    if (!dot || (slash && slash > dot)) return 0;
    for (int f = 1; f <= 4; ++f)
        if (_stricmp(dot + 1, EncryptExtOfFormat(f)) == 0) return f;
    return 0;
}

const char* EncryptExtOfFormat(int format) {
    static const char* const kExt[] = {"vynenc", "vynenc2", "vynenc3", "vynenc4"};
    // A number outside 1 to 4 gives an empty string, not null, so the result can be printed or
    // compared without a check.
    return format >= 1 && format <= 4 ? kExt[format - 1] : "";
}

// Null for a number that is no format, which includes the 0 of EncryptFormatOfName: test the
// pointer before calling it.
DecryptFn DecryptorOfFormat(int format) {
    switch (format) {
    case 1: return DecryptFmt1;
    case 2: return DecryptFmt2;
    case 3: return DecryptFmt3;
    case 4: return DecryptFmt4;
    default: return nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// The request

int EncryptRequestParse(const char* request, const char* alphabet) {
    // Works in two stages: the loop splits the text into keyword and value pairs, then the checks
    // run in a fixed order and stop at the first refusal. File and key stay in local buffers until
    // all checks have passed, so a refused request leaves nothing behind in g_encryptRequest.
    EncryptRequest& r = g_encryptRequest;
    EncryptRequestWipe();
    // The defaults must follow the wipe, which would clear them; the keywords DELETE and MSG
    // overwrite them below.
    strcpy(r.del, "NO");
    strcpy(r.msg, "YES");
    const char* p = request ? request : "";
    // The key as typed may be longer than any key; it is checked, never cut.
    char key[300] = "";
    char file[300] = "";
    int stop = 0;
    while (*p == ' ') p++;
    if (!*p) {
        EncryptMsgBox(kUsage);
        EncryptRequestWipe();
        return -1;
    }
    while (*p && !stop) {
        while (*p == ' ') p++;
        if (!*p) break;
        char word[16];
        // The keyword ends at '=' or a blank, and any mix of the two is skipped before the value,
        // so "KEY=x", "KEY x" and "KEY = x" read alike. A stray '=' in front gives an empty word,
        // which is refused as unknown, so the loop cannot stand still.
        size_t n = strcspn(p, "= ");
        StrCopyFieldN(word, sizeof word, p, n);
        StrUpper(word);
        // Moves on by the full length found, not by what fitted into word, so the rest of a long
        // word is not read as a value.
        p += n;
        if (strcmp(word, "FILE") && strcmp(word, "KEY") && strcmp(word, "DELETE") && strcmp(word, "MSG")) {
            EncryptMsgF("Unknown keyword:  %s", word);
            stop = 1;
            break;
        }
        while (*p == '=' || *p == ' ') p++;
        const char* v = p;
        size_t vn;
        // A quoted value may hold blanks and runs to the next quote of the same kind; with no
        // closing quote it takes the rest of the request.
        if (*p == '\'' || *p == '"') {
            const char* close = strchr(p + 1, *p);
            v = p + 1;
            vn = close ? (size_t)(close - v) : strlen(v);
            p = close ? close + 1 : v + vn;
        } else {
            vn = strcspn(p, " ");
            p += vn;
        }
        // Reached by a keyword at the end of the text and by empty quotes alike.
        if (vn == 0) {
            EncryptMsgF("Keyword present, no value specified:  %s", word);
            stop = 1;
            break;
        }
        // A keyword given twice is not refused: the later value replaces the earlier one.
        if (!strcmp(word, "FILE")) {
            StrCopyFieldN(file, sizeof file, v, vn);
        } else if (!strcmp(word, "KEY")) {
            StrCopyFieldN(key, sizeof key, v, vn);
        } else {
            char* dst = !strcmp(word, "DELETE") ? r.del : r.msg;
            // The size of r.del bounds the copy for both fields, so r.msg must not be made smaller
            // than r.del.
            StrCopyFieldN(dst, sizeof r.del, v, vn);
            StrUpper(dst);
        }
    }
    int rc = 0;
    // After a keyword error the usage follows as a second message; a missing FILE or KEY shows the
    // usage alone.
    if (stop || !file[0] || !key[0]) {
        EncryptMsgBox(kUsage);
        rc = -1;
    } else if (r.del[0] != 'Y' && r.del[0] != 'N') {
        EncryptMsgBox("DELETE keyword, value must be Y or N");
        rc = -1;
    } else if (r.msg[0] != 'Y' && r.msg[0] != 'N') {
        EncryptMsgBox("MSG keyword, value must be Y or N");
        rc = -1;
    } else {
        // rc ends the loop at the first character outside the set, so one message appears however
        // many are wrong.
        for (const char* k = key; *k && rc == 0; ++k)
            if (!strchr(alphabet, *k)) {
                EncryptMsgF("Key characters must come from set:\n\n%s", alphabet);
                rc = -1;
            }
        const size_t kn = strlen(key);
        // The local key buffer has to stay larger than the longest allowed key and its terminator,
        // or an overlong key could not be told from one of the greatest length.
        if (rc == 0 && (kn < (size_t)ENCRYPT_KEY_MIN || kn > (size_t)ENCRYPT_KEY_MAX)) {
            EncryptMsgF("ENCRYPT/DECRYPT\nMinimum KEY length is %d.\nMaximum KEY length is %d.", ENCRYPT_KEY_MIN,
                        ENCRYPT_KEY_MAX);
            rc = -1;
        }
        // Later steps rely on a backslash in the name: WorkFileMake finds the output folder by it
        // and fails without one.
        if (rc == 0 && !strchr(file, '\\')) {
            EncryptMsgBox("ENCRYPT/DECRYPT\nFile name must be fully qualified.");
            rc = -1;
        }
        if (rc == 0 && strlen(file) >= sizeof r.file) {
            EncryptMsgF("Drive+Path+Filename too long:\n%s", file);
            rc = -1;
        }
    }
    if (rc == 0) {
        StrCopyField(r.file, file);
        StrCopyField(r.key, key);
    } else {
        EncryptRequestWipe();
    }
    // The local copy of the key is cleared whether the request was accepted or not.
    SecureZeroMemory(key, sizeof key);
    return rc;
}

// ---------------------------------------------------------------------------------------------
// Block transposition

static uint8_t s_blockScratch[ENCRYPT_CHUNK];

// Cuts the buffer into q blocks of b bytes and interleaves the second half with the first. With 20
// bytes and b = 3 there are six blocks and two bytes over: the blocks 0 1 2 3 4 5 come out as 3 0
// 4 1 5 2, and the two bytes stay at the end. Fewer than two blocks are left as they are.
void BlockTranspose(uint8_t* buffer, int length, int b) {
    if (b < 1 || length < 2 * b) return;
    // Up to ENCRYPT_CHUNK bytes use one shared static buffer, so two threads must not be in these
    // routines at once; longer input gets its own memory.
    uint8_t* out = length <= ENCRYPT_CHUNK ? s_blockScratch : static_cast<uint8_t*>(malloc((size_t)length));
    if (!out) return;
    const int q = length / b, h = q / 2;
    int at = 0;
    for (int i = 0; i < h; ++i) {
        memcpy(out + at, buffer + (size_t)(h + i) * b, (size_t)b);
        at += b;
        memcpy(out + at, buffer + (size_t)i * b, (size_t)b);
        at += b;
    }
    // For 17 bytes and b = 3, q is 5 and h is 2: the loop has written 12 bytes, and this copies
    // block 4 with the two bytes after it, unmoved.
    memcpy(out + at, buffer + at, (size_t)(length - at));  // B2h when q is odd, then the tail
    memcpy(buffer, out, (size_t)length);
    if (out != s_blockScratch) free(out);
}

// Undoes BlockTranspose for b of 2 or more: the blocks at even places go back to the second half
// and those at odd places to the first, so 3 0 4 1 5 2 becomes 0 1 2 3 4 5 again.
void BlockIntegrate(uint8_t* buffer, int length, int b) {
    if (b < 2 || length < 2 * b) return;
    uint8_t* out = length <= ENCRYPT_CHUNK ? s_blockScratch : static_cast<uint8_t*>(malloc((size_t)length));
    if (!out) return;
    const int q = length / b, h = q / 2;
    for (int i = 0; i < h; ++i) {
        memcpy(out + (size_t)(h + i) * b, buffer + (size_t)(2 * i) * b, (size_t)b);
        memcpy(out + (size_t)i * b, buffer + (size_t)(2 * i + 1) * b, (size_t)b);
    }
    // The same split point as in BlockTranspose; the two must agree, or an odd block and the tail
    // would come back in the wrong place.
    const int at = 2 * h * b;
    memcpy(out + at, buffer + at, (size_t)(length - at));
    memcpy(buffer, out, (size_t)length);
    if (out != s_blockScratch) free(out);
}

// ---------------------------------------------------------------------------------------------
// Format 4

// The key's characters in key order, each once, then the rest of the alphabet in its order.
static void ScheduleText(const char* key, const char* alphabet, int size, char* out) {
    // n is both the fill count and the range searched for repeats, since out is not terminated. A
    // key "abca" gives a, b, c and then the alphabet without those three. With size equal to the
    // alphabet's length the result is a rearrangement of the whole alphabet.
    int n = 0;
    for (const char* k = key; *k && n < size; ++k)
        if (strchr(alphabet, *k) && !memchr(out, *k, (size_t)n)) out[n++] = *k;
    for (const char* a = alphabet; *a && n < size; ++a)
        if (!memchr(out, *a, (size_t)n)) out[n++] = *a;
}

// Derives both parts of the key from one scrambled alphabet: the 62 schedule values, which are
// positions in kEncryptAlphabet62, and the block size. Encryption and decryption both call it, so
// any change here cuts off files already written.
void Fmt4KeySetup(const char* key, Fmt4Key* k) {
    char text[62];
    ScheduleText(key, kEncryptAlphabet62, 62, text);
    BufTranspose(text, 62);
    int sum = 0;
    for (int i = 0; i < 62; ++i) {
        k->sched[i] = (uint8_t)(strchr(kEncryptAlphabet62, text[i]) - kEncryptAlphabet62);
        if (i < 32) sum += k->sched[i];
    }
    // The last digit of the sum of the first 32 values, raised to at least 3, so block lies in 3
    // to 9: a sum of 1237 gives 7, and 1231 gives 1 and so 3.
    k->block = sum % 10;
    if (k->block < 3) k->block = 3;
    SecureZeroMemory(text, sizeof text);
}

// Three steps in a fixed order: blocks swapped, bytes transposed, then a key byte added to each.
// Positions start at 0 in every chunk, so a chunk depends on the key and its own bytes alone, and
// the reader must cut the file at the same ENCRYPT_CHUNK boundaries as the writer.
void Fmt4ChunkEncrypt(const Fmt4Key* k, uint8_t* chunk, int n) {
    // With block 7 a chunk of 70 bytes is block-swapped and one of 69 is not. Fmt4ChunkDecrypt
    // must use the same limit, which works because n is the same on both sides.
    if (n >= 10 * k->block) BlockTranspose(chunk, n, k->block);
    BufTranspose(reinterpret_cast<char*>(chunk), n);
    // Byte 130 gets the word of sched[6] plus 2, as 130 = 2 * 62 + 6. The cast keeps the sum
    // modulo 256, so the length does not change and the subtraction restores the byte: 250 + 10
    // gives 4, and 4 - 10 gives 250.
    for (int i = 0; i < n; ++i) chunk[i] = (uint8_t)(chunk[i] + kFmt4Words[k->sched[i % 62]] + i / 62);
}

// The steps of Fmt4ChunkEncrypt undone in reverse order; the subtraction has to come first because
// it depends on the positions after both transpositions.
void Fmt4ChunkDecrypt(const Fmt4Key* k, uint8_t* chunk, int n) {
    for (int i = 0; i < n; ++i) chunk[i] = (uint8_t)(chunk[i] - kFmt4Words[k->sched[i % 62]] - i / 62);
    BufIntegrate(reinterpret_cast<char*>(chunk), n);
    if (n >= 10 * k->block) BlockIntegrate(chunk, n, k->block);
}

// ---------------------------------------------------------------------------------------------
// Output files: a unique name beside the target, put in place when complete

// Creates the unique work file in the target's folder; 0, or -1.
static int WorkFileMake(const char* target, char* work, size_t size) {
    // The work file goes into the target's own folder so that the final MoveFileExA is a rename on
    // one volume; without the copy flag that call fails across volumes.
    char dir[VYN_PATH_MAX];
    StrCopyField(dir, target);
    char* slash = strrchr(dir, '\\');
    if (!slash) return -1;
    slash[1] = '\0';
    char made[MAX_PATH + 1];
    // With 0 as the number, GetTempFileNameA picks an unused name and also creates the empty file,
    // so from here on each failure path has to delete it.
    if (!GetTempFileNameA(dir, "vyn", 0, made)) return -1;
    if (strlen(made) >= size) {
        DeleteFileA(made);
        return -1;
    }
    strcpy(work, made);
    return 0;
}

// A short write counts as a failure. Buffered data may still fail later, which is why the callers
// also check fclose.
static int ChunkWrite(FILE* f, const uint8_t* bytes, size_t n) {
    if (s_writeFail) {
        s_writeFail = 0;
        return -1;
    }
    return fwrite(bytes, 1, n, f) == n ? 0 : -1;
}

static int FileSizeOf(const char* path, int64_t* size) {
    WIN32_FILE_ATTRIBUTE_DATA fa;
    if (!GetFileAttributesExA(path, GetFileExInfoStandard, &fa)) return -1;
    // A directory is refused like a missing path, so callers get a size for files alone.
    if (fa.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return -1;
    *size = ((int64_t)fa.nFileSizeHigh << 32) | fa.nFileSizeLow;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Encryption driver

int EncryptFile(const char* request) {
    // The parser has shown its message and wiped the request itself when it refuses.
    if (EncryptRequestParse(request, kEncryptAlphabet62) != 0) return -1;
    EncryptRequest& r = g_encryptRequest;
    // The message comes at once but the return waits until after the existence check, so a missing
    // file with an encrypted extension gets both messages.
    const int already = EncryptFormatOfName(r.file) > 0;
    if (already) EncryptMsgF("File is already encrypted:\n\n%s", r.file);
    if (!FileExists(r.file) || PathIsDirectory(r.file)) {
        EncryptMsgF("File does not exist:\n\n%s", r.file);
        EncryptRequestWipe();
        return -1;
    }
    if (already) {
        EncryptRequestWipe();
        return -1;
    }
    char out[VYN_PATH_MAX + 16];
    // The extension is appended, not exchanged: "C:\a\b.txt" becomes "C:\a\b.txt.vynenc4", and
    // decryption gets the old name back by cutting at the last dot.
    snprintf(out, sizeof out, "%s.%s", r.file, EncryptExtOfFormat(4));
    FILE* in = fopen(r.file, "rb");
    if (!in) {
        EncryptMsgF("Unable to open for READ:\n\n%s", r.file);
        EncryptRequestWipe();
        return -1;
    }
    char work[VYN_PATH_MAX + 16] = "";
    FILE* o = nullptr;
    // The 16 spare bytes in out let an overlong name be seen by this length test instead of being
    // cut. The order matters: the work file is made before it is opened, so work[0] tells whether
    // there is one to delete.
    if (strlen(out) >= (size_t)VYN_PATH_MAX || WorkFileMake(out, work, sizeof work) != 0 ||
        !(o = fopen(work, "wb"))) {
        if (!o && work[0]) DeleteFileA(work);
        fclose(in);
        EncryptMsgF("Unable to open for WRITE:\n\n%s", out);
        EncryptRequestWipe();
        return -1;
    }
    Fmt4Key k;
    Fmt4KeySetup(r.key, &k);
    uint8_t chunk[ENCRYPT_CHUNK];
    int64_t total = 0;
    int failed = 0;
    size_t n;
    while (!failed && (n = fread(chunk, 1, sizeof chunk, in)) > 0) {
        total += (int64_t)n;
        // The limit is checked on the bytes read so far, so an oversized file fails part way; the
        // target is untouched because the output is still in the work file.
        if (total > ENCRYPT_MAX_BYTES) {
            EncryptMsgF("File exceeds max encrypt size allowed %d:\n\n%s", (int)ENCRYPT_MAX_BYTES, out);
            failed = 1;
            break;
        }
        Fmt4ChunkEncrypt(&k, chunk, (int)n);
        if (ChunkWrite(o, chunk, n) != 0) {
            EncryptMsgF("Write error:\n\n%s", out);
            failed = 1;
        }
    }
    // fread returns 0 at the end and on an error alike. Without this test a half-read file would
    // be put in place, and with DELETE=YES its source shredded.
    if (!failed && ferror(in)) {
        EncryptMsgF("Unable to open for READ:\n\n%s", r.file);
        failed = 1;
    }
    SecureZeroMemory(chunk, sizeof chunk);
    SecureZeroMemory(&k, sizeof k);
    fclose(in);
    // Closing flushes the last buffered bytes, so a full disk may show up only here. It must
    // happen before the move and before the source is touched.
    if (fclose(o) != 0 && !failed) {
        EncryptMsgF("Write error:\n\n%s", out);
        failed = 1;
    }
    // An empty input counts as success with no output and no message, and the source stays even
    // with DELETE=YES.
    if (failed || total == 0) {
        DeleteFileA(work);
        EncryptRequestWipe();
        return failed ? -1 : 0;
    }
    if (!MoveFileExA(work, out, MOVEFILE_REPLACE_EXISTING)) {
        DeleteFileA(work);
        EncryptMsgF("Unable to open for WRITE:\n\n%s", out);
        EncryptRequestWipe();
        return -1;
    }
    char extra[VYN_PATH_MAX + 32] = "";
    // Runs only after the encrypted file is in place under its final name. A failed shred shows
    // its own message and leaves extra empty, but the encryption still returns 0.
    if (r.del[0] == 'Y' && FileShred(r.file) == 0) snprintf(extra, sizeof extra, "Shredded:\n%s\n\n", r.file);
    if (r.msg[0] == 'Y') EncryptResultMsg(out, "Encrypt", extra);
    EncryptRequestWipe();
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Decryption drivers

// Bytes that text does not hold: controls other than tab, line and page ends, the EBCDIC tab and
// new line, and the end-of-file mark.
static size_t OddControls(const uint8_t* bytes, size_t n) {
    // 25 of the 256 byte values count as odd, the 32 below 0x20 less the seven listed, which is
    // where the one in ten for noise comes from. Bytes from 0x20 up are not counted, so accented
    // letters do no harm.
    size_t odd = 0;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t c = bytes[i];
        if (c < 0x20 && c != 0x05 && c != 0x09 && c != 0x0A && c != 0x0C && c != 0x0D && c != 0x15 && c != 0x1A) odd++;
    }
    return odd;
}

// Text holds at most one odd control in 50 bytes; a wrong key's noise holds about one in ten.
static int PlausibleCount(size_t odd, size_t total) { return odd * 50 <= total; }

// The chunk steps of one format.
struct DecryptCipher {
    // Selects which of the states below is in use; the others stay zero.
    int format;
    Fmt4Key k4;
    Fmt3State st3;
    Fmt2State st2;
    // Comes from Fmt1Begin and must be given back with Fmt1End; the other states lie inside the
    // struct and need no release.
    Fmt1State* st1;
};

// Decrypts n bytes in place. Chunks must be passed in file order from the start, as the older
// formats get a state they may change.
static void CipherChunk(DecryptCipher* c, uint8_t* chunk, int n) {
    switch (c->format) {
    case 4: Fmt4ChunkDecrypt(&c->k4, chunk, n); break;
    case 3: Fmt3ChunkDecrypt(&c->st3, chunk, n); break;
    case 2: Fmt2ChunkDecrypt(&c->st2, chunk, n); break;
    case 1: Fmt1ChunkDecrypt(c->st1, chunk, n); break;
    }
}

// The one driver behind all four formats: parse, name the output, ask before replacing, decrypt
// into a work file, judge the result, then move it into place. The old target stays intact until
// that move, so a failure or a No loses nothing.
static int DecryptRun(int format, const char* request) {
    const char* alphabet = format == 1 ? kEncryptAlphabet1 : format == 2 ? kEncryptAlphabet2
                           : format == 3 ? kEncryptAlphabet3 : kEncryptAlphabet62;
    if (EncryptRequestParse(request, alphabet) != 0) return -1;
    EncryptRequest& r = g_encryptRequest;
    const char* dot = strrchr(r.file, '.');
    const char* slash = strrchr(r.file, '\\');
    // Format 1 takes a file of any name; the others insist on their own extension, since it is the
    // sole sign of the format that is checked.
    if (format >= 2 && (!dot || strcmp(dot + 1, EncryptExtOfFormat(format)) != 0)) {
        EncryptMsgF("Nothing to do, input file is not encrypted:\n\n%s", r.file);
        EncryptRequestWipe();
        return -1;
    }
    // The output: FILE cut at its last '.' (format 1: at its last backslash when that comes later).
    char out[VYN_PATH_MAX];
    StrCopyField(out, r.file);
    const char* cut = (dot && (!slash || dot > slash)) ? dot : slash;
    // cut points into r.file, so its offset is applied to the copy in out.
    if (cut) out[cut - r.file] = '\0';
    const char* tooRead = format == 1 ? "DECRYPT unable to open for read:\n\n%s" : "Unable to open for READ:\n\n%s";
    const char* tooWrite = format == 1 ? "DECRYPT unable to open for write:\n\n%s" : "Unable to open for WRITE:\n\n%s";
    const char* writeErr = format == 1 ? "DECRYPT write error:\n\n%s" : "Write error:\n\n%s";
    FILE* in = fopen(r.file, "rb");
    if (!in) {
        EncryptMsgF(tooRead, r.file);
        EncryptRequestWipe();
        return -1;
    }
    int version = 0;
    // Format 1 files start with 64 bytes that are not part of the data; reading them here leaves
    // the file positioned at the first chunk.
    if (format == 1) {
        uint8_t header[64];
        size_t got = fread(header, 1, sizeof header, in);
        if (got == 0) {
            fclose(in);
            EncryptRequestWipe();
            return 0;
        }
        if (got < sizeof header) {
            fclose(in);
            EncryptMsgF("Not an encrypted file: it is shorter than the 64-byte header of its format:\n\n%s", r.file);
            EncryptRequestWipe();
            return -1;
        }
        // Digits after a 'V' give the version, so "V12" followed by a blank is 12, and no 'V'
        // gives 0. The bound stops the loop once six digits are reached, keeping the int from
        // overflowing.
        if (header[0] == 'V')
            for (int i = 1; i < 64 && header[i] >= '0' && header[i] <= '9' && version < 100000; ++i)
                version = version * 10 + (header[i] - '0');
    }
    // An existing clear file is replaced only when the user says so.
    if (FileExists(out) && !EncryptAskF("Clear file exists:\n\n%s\n\nReplace it with the decrypted file?", out)) {
        fclose(in);
        EncryptRequestWipe();
        return -1;
    }
    char work[VYN_PATH_MAX + 16] = "";
    FILE* o = nullptr;
    if (WorkFileMake(out, work, sizeof work) != 0 || !(o = fopen(work, "wb"))) {
        // The work file exists already when only the opening failed, so it is removed here.
        if (work[0]) DeleteFileA(work);
        fclose(in);
        EncryptMsgF(tooWrite, out);
        EncryptRequestWipe();
        return -1;
    }
    DecryptCipher c;
    // Leaves st1 null for formats 2 to 4, which the release after the loop depends on.
    memset(&c, 0, sizeof c);
    c.format = format;
    if (format == 4) Fmt4KeySetup(r.key, &c.k4);
    else if (format == 3) Fmt3KeySetup(r.key, &c.st3);
    else if (format == 2) Fmt2KeySetup(r.key, &c.st2);
    else c.st1 = Fmt1Begin(r.key, version);
    uint8_t chunk[ENCRYPT_CHUNK];
    // Counted over the whole output for PlausibleCount: 4096 bytes may hold 81 odd controls (81 *
    // 50 = 4050), while 82 give 4100 and bring up the question.
    size_t odd = 0, total = 0;
    int failed = 0;
    size_t n;
    while (!failed && (n = fread(chunk, 1, sizeof chunk, in)) > 0) {
        // Must come before the count, which is to judge the decrypted bytes.
        CipherChunk(&c, chunk, (int)n);
        odd += OddControls(chunk, n);
        total += n;
        if (ChunkWrite(o, chunk, n) != 0) {
            EncryptMsgF(writeErr, out);
            failed = 1;
        }
    }
    if (!failed && ferror(in)) {
        EncryptMsgF(tooRead, r.file);
        failed = 1;
    }
    SecureZeroMemory(chunk, sizeof chunk);
    // Before the struct is cleared, or the pointer to be released would be lost.
    if (c.st1) Fmt1End(c.st1);
    SecureZeroMemory(&c, sizeof c);
    fclose(in);
    if (fclose(o) != 0 && !failed) {
        EncryptMsgF(writeErr, out);
        failed = 1;
    }
    // A wrong key gives noise: the result is kept only when the user says so.
    if (!failed && total > 0 && !PlausibleCount(odd, total) &&
        !EncryptAskF("The decrypted file does not look like text: the key is probably wrong.\n\n%s\n\n"
                     "Keep the decrypted file anyway?",
                     r.file))
        failed = 2;
    // The work file holds clear text by now, so it is overwritten before it is deleted. failed is
    // 2 when the user declined the result, which returns -1 like an error; an input without data
    // returns 0.
    if (failed || total == 0) {
        FileShredQuiet(work);
        EncryptRequestWipe();
        return failed ? -1 : 0;
    }
    if (!MoveFileExA(work, out, MOVEFILE_REPLACE_EXISTING)) {
        FileShredQuiet(work);
        EncryptMsgF(tooWrite, out);
        EncryptRequestWipe();
        return -1;
    }
    char extra[VYN_PATH_MAX + 32] = "";
    if (r.del[0] == 'Y') {
        // A plain delete is enough for the input, which holds encrypted bytes. If it fails the
        // user is told, but the result stays 0 because the clear file is in place.
        if (DeleteFileA(r.file)) snprintf(extra, sizeof extra, "Deleted:\n%s\n\n", r.file);
        else EncryptMsgF("File delete failed:\n\n%s", r.file);
    }
    if (r.msg[0] == 'Y') EncryptResultMsg(out, "Decrypt", extra);
    EncryptRequestWipe();
    return 0;
}

int DecryptFmt1(const char* request) { return DecryptRun(1, request); }
int DecryptFmt2(const char* request) { return DecryptRun(2, request); }
int DecryptFmt3(const char* request) { return DecryptRun(3, request); }
int DecryptFmt4(const char* request) { return DecryptRun(4, request); }

// ---------------------------------------------------------------------------------------------
// Shredding

// The bytes of the file overwritten with 0xFF where they are; 0 when all were, else the count
// written (negative: the file could not be opened).
static int64_t ShredOverwrite(const char* path, int64_t size) {
    FILE* f = fopen(path, "r+b");  // never truncates: the old bytes are overwritten, not released
    if (!f) return -1;
    uint8_t ones[1024];
    memset(ones, 0xFF, sizeof ones);
    int64_t done = 0;
    while (done < size) {
        // The last piece is cut to what remains, so the file does not grow: 2500 bytes are written
        // as 1024, 1024 and 452.
        size_t n = size - done < (int64_t)sizeof ones ? (size_t)(size - done) : sizeof ones;
        if (s_writeFail) {
            s_writeFail = 0;
            break;
        }
        if (fwrite(ones, 1, n, f) != n) break;
        done += (int64_t)n;
    }
    // When the flush fails the count is held below size, so FileShred sees an incomplete pass and
    // keeps the file.
    if (fflush(f) != 0) done = done < size ? done : size - 1;
    fclose(f);
    // Equals size after a full pass; FileShred compares the two to decide whether it may delete.
    return done;
}

int FileShred(const char* path) {
    char p[VYN_PATH_MAX + 2];
    StrCopyField(p, path ? path : "");
    size_t n = strlen(p);
    // "D:\x\" is looked up as "D:\x", but "C:\" keeps its backslash because "C:" alone means the
    // current folder of that drive.
    if (n > 1 && p[n - 1] == '\\' && p[n - 2] != ':') p[--n] = '\0';
    DWORD attr = GetFileAttributesA(p);
    if (attr == INVALID_FILE_ATTRIBUTES && p[0] == '\\' && p[1] == '\\') {
        // A bare network share answers only with its backslash.
        char share[VYN_PATH_MAX + 2];
        snprintf(share, sizeof share, "%s\\", p);
        attr = GetFileAttributesA(share);
    }
    if (attr == INVALID_FILE_ATTRIBUTES) {
        EncryptMsgF("File does not exist, nothing to shred:\n\n%s", path);
        return -1;
    }
    if (attr & FILE_ATTRIBUTE_DIRECTORY) {
        EncryptMsgF("Not allowed to shred directory:\n\n%s", path);
        return -1;
    }
    int64_t size = 0;
    // A size that cannot be read is answered like an empty file, and neither is deleted.
    if (FileSizeOf(p, &size) != 0 || size == 0) {
        EncryptMsgF("File size 0, nothing to shred:\n\n%s", path);
        return -1;
    }
    int64_t done = ShredOverwrite(p, size);
    if (done < 0) {
        EncryptMsgF("Unable to open for shred operation:\n\n%s", path);
        return -1;
    }
    // An incomplete overwrite keeps the file, so the user can see that it still exists and try
    // again.
    if (done < size) {
        EncryptMsgF("Write error on shred.\n\nFile size:  %d\n\nBytes shreded:  %d\n\nFile NOT deleted:\n\n%s", (int)size,
                    (int)done, path);
        return -1;
    }
    if (!DeleteFileA(p)) {
        EncryptMsgF("File delete failed:\n\n%s", path);
        return -1;
    }
    return 0;
}

// For work files: shows no messages and deletes even when the overwrite failed or the file is
// empty. The result tells whether the file is gone, so a path that never existed gives 0.
int FileShredQuiet(const char* path) {
    int64_t size = 0;
    if (FileSizeOf(path, &size) == 0 && size > 0) ShredOverwrite(path, size);
    DeleteFileA(path);
    return FileExists(path) ? -1 : 0;
}

// ---------------------------------------------------------------------------------------------
// Keys and the notice

const char* EncryptKeyStrengthCheck(const char* key) {
    // Static, so the returned text is valid until the next call. An empty text means the key is
    // strong enough; otherwise it is the question to put to the user.
    static char text[512];
    int lower = 0, upper = 0, digit = 0;
    const char* k = key ? key : "";
    for (const char* c = k; *c; ++c) {
        // Each different character counts once, so "aaaa" adds 1 to lower, not 4. Characters other
        // than letters and digits are not counted.
        if (strchr(c + 1, *c)) continue;  // counted at its last place
        if (*c >= 'a' && *c <= 'z') lower++;
        else if (*c >= 'A' && *c <= 'Z') upper++;
        else if (*c >= '0' && *c <= '9') digit++;
    }
    if (lower >= 4 && upper >= 4 && digit >= 2) {
        text[0] = '\0';
        return text;
    }
    snprintf(text, sizeof text,
             "The KEY you specified is not very strong.\n\nUniqueLower = %d\nUniqueUpper = %d\nUniqueNumber = %d\n\n"
             "For stronger KEY:\nMake UniqueLower at least 4.\nMake UniqueUpper at least 4.\nMake UniqueNumber at "
             "least 2.\n\nDo you want to change to a stronger key?",
             lower, upper, digit);
    return text;
}

// Draws different characters from the format 4 alphabet, so they pass the character check of
// EncryptFile. out needs room for ENCRYPT_SUGGEST_LEN characters and the terminator, and that
// length cannot exceed 62, as no character is used twice.
int EncryptKeySuggest(char* out) {
    int n = 0;
    out[0] = '\0';
    for (int guard = 0; n < ENCRYPT_SUGGEST_LEN && guard < 100000; ++guard) {
        unsigned int v = 0;
        // rand_s is declared only when _CRT_RAND_S is defined before the first include of
        // stdlib.h, so that define must stay at the top.
        if (rand_s(&v) != 0) {
            out[0] = '\0';
            return -1;
        }
        v &= 0xFF;
        // Without this the values 248 to 255 would wrap to 0 to 7 and favour the first eight
        // characters.
        if (v >= 248) continue;  // 4 x 62: keeps every character equally likely
        char c = kEncryptAlphabet62[v % 62];
        if (memchr(out, c, (size_t)n)) continue;
        out[n++] = c;
        out[n] = '\0';
    }
    // When the guard runs out, out holds a partial key, so use it only after a 0.
    return n == ENCRYPT_SUGGEST_LEN ? 0 : -1;
}

int EncryptNoticeOnce() {
    SessionContext* s = g_session;
    // Any non-empty value counts as shown. Returns 0 when nothing was displayed and -1 when the
    // notice has just come up, so a caller can tell the two apart.
    if (!s || *VarGet(s, "ZENCHELPMSGDONE")) return 0;
    // Recorded before the box opens, so a second call while it is on the screen does not show it
    // again.
    VarPut(s, "ZENCHELPMSGDONE", "TRUE");
    VarSetPersistent(s, "ZENCHELPMSGDONE", 1);
    EncryptMsgBox(
        "Understand how file encryption works BEFORE you use it.\n\nFor info on this subject, see HELP, item "
        "README, item ENCRYPTION.\n\nThis message will not repeat.");
    return -1;
}
