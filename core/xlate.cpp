/*
 * Maps bytes through 256-entry tables that the whole process shares and that are filled from text
 * files on demand. A translation call goes through XlateBuf to XlateReady, which has XlateTblRead
 * load a missing table before a byte is mapped, so callers need no set-up call. What is loaded is
 * kept for the process, but which failures were already shown is kept per session in
 * xlateFailShown. XlateTblLineFormat produces the form that XlateTblRead accepts. The EBCDIC and
 * hexadecimal helpers at the end do not use the tables.
 */
#include "core/xlate.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/msg.h"
#include "core/pathsearch.h"
#include "core/session.h"
#include "core/vars.h"

// The tables and whether each has been loaded: a table's bytes never tell (FF may stand in entry
// 0 of a real table).
static uint8_t g_xlateTables[XLATE_TABLES][XLATE_TABLE_SIZE];
// Indexed by n - 1 like the tables; set only by XlateTblRead after a complete read and cleared
// only by XlateTblsReset.
static uint8_t g_xlateLoaded[XLATE_TABLES];

// The sessions' xlateFailShown bits are not touched here, so a failure already shown in a session
// still counts as shown after a reset.
void XlateTblsReset() {
    memset(g_xlateTables, 0, sizeof g_xlateTables);
    memset(g_xlateLoaded, 0, sizeof g_xlateLoaded);
}

// The address comes back whether or not the table is loaded; a caller that needs its content
// checks XlateTblLoaded or goes through XlateReady first.
uint8_t* XlateTblGet(int n) {
    if (n < 1 || n > XLATE_TABLES) return nullptr;
    return g_xlateTables[n - 1];
}

int XlateTblLoaded(int n) { return n >= 1 && n <= XLATE_TABLES && g_xlateLoaded[n - 1]; }

// ---- Loading

// A digit of a table file: 0-9 or upper-case A-F.
static int TblDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// Holds only for characters TblDigit accepts: the letters come after '9' in the character set, so
// one comparison separates them ('C' gives 12).
static int TblDigitValue(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

// Reads the table file into table; with quiet set nothing is reported. The table changes only when
// exactly 256 values were read.
static int XlateTblRead(SessionContext* s, uint8_t* table, int n, int quiet) {
    char name[32];
    snprintf(name, sizeof name, "VynXlateTbl%d.txt", n);
    FILE* f = FileOpenByPath(s, "ZPATH.XLATETBLS", name, "r");
    if (!f) {
        if (!quiet) MsgShowF(s, "", "Unable to open Translate Table Definition:\n\n%s", name);
        return -1;
    }
    // Values are collected here because only the end of the file tells whether there were too few
    // or too many.
    uint8_t values[XLATE_TABLE_SIZE];
    int count = 0;
    int record = 0;
    char buf[256];  // a longer line is read as several records
    while (fgets(buf, sizeof buf, f)) {
        record++;
        int i = 0;
        for (;;) {
            while (buf[i] == ' ') i++;
            // A carriage return counts as the line's end only in last place; elsewhere it falls
            // through to the syntax check.
            if (buf[i] == '\0' || buf[i] == '\n' || (buf[i] == '\r' && (buf[i + 1] == '\n' || !buf[i + 1]))) break;
            // Two slashes begin a remark that runs to the end of the record, also after values.
            if (buf[i] == '/' && buf[i + 1] == '/') break;
            // Two digits and a comma; the offset reported is that of the first character amiss.
            int bad = !TblDigit(buf[i]) ? i : !TblDigit(buf[i + 1]) ? i + 1 : buf[i + 2] != ',' ? i + 2 : -1;
            // The tests go left to right and stop at the first mismatch, so nothing behind the
            // terminator is read. For "4G," at the start of a record bad is 1, as offsets count
            // from 0.
            if (bad >= 0) {
                if (!quiet)
                    MsgShowF(s, "",
                             "Display character Translate Table definition, syntax error, Record %d, Offset %d",
                             record, bad);
                // Only this record is given up; reading goes on with the next, so one file can
                // report several bad records.
                break;
            }
            // "4A," gives 4 * 16 + 10 = 74. Values past the 256th are counted but not stored, so
            // an overlong file fails the count check without overrunning the array.
            if (count < XLATE_TABLE_SIZE) values[count] = (uint8_t)(TblDigitValue(buf[i]) * 16 + TblDigitValue(buf[i + 1]));
            count++;
            i += 3;
        }
    }
    fclose(f);
    if (count != XLATE_TABLE_SIZE) return -1;
    memcpy(table, values, sizeof values);
    // A caller's own buffer leaves the flag alone. As table is not null here, equality also proves
    // that n is in range for the index.
    if (table == XlateTblGet(n)) g_xlateLoaded[n - 1] = 1;
    return 0;
}

// Reads the file even when the table is already loaded, and reports each failure without looking
// at or setting xlateFailShown.
int XlateTblLoad(SessionContext* s, uint8_t* table, int n) {
    if (!table) return -1;
    return XlateTblRead(s, table, n, 0);
}

// Table n ready for use: 0, or -1 when it cannot be loaded. Only the first failure of a table in a
// session is reported in full; later uses try the load again without a word, unless everyTime asks
// for the failure to be named again.
static int XlateReady(SessionContext* s, int n, int everyTime) {
    uint8_t* table = XlateTblGet(n);
    if (XlateTblLoaded(n)) return 0;
    // Table n has bit n, so table 3 uses the value 8 and bit 0 stays unused.
    uint32_t bit = 1u << n;
    int quiet = (s->xlateFailShown & bit) ? 1 : 0;
    if (XlateTblRead(s, table, n, quiet) == 0) {
        s->xlateFailShown &= ~bit;
        return 0;
    }
    // With everyTime set, a repeated failure names the table again, but the details from
    // XlateTblRead stay suppressed.
    if (!quiet || everyTime) {
        MsgShowF(s, "", "Error on initialization of display character Translate Table:  %d", n);
        s->xlateFailShown |= bit;
    }
    return -1;
}

int XlateTblRequire(SessionContext* s, int n) {
    if (!XlateTblGet(n)) return -1;
    return XlateReady(s, n, 1);
}

// The table is made ready before the buffers are looked at, so even a call with nothing to
// translate loads it and can return -1.
static int XlateBuf(SessionContext* s, int n, const uint8_t* input, uint8_t* output, int32_t count,
                    int everyTime = 0) {
    if (XlateReady(s, n, everyTime) != 0) return -1;
    if (!input || !output || count < 1) return 0;
    const uint8_t* table = XlateTblGet(n);
    // Each byte is read before its place is written, which is what lets input and output be the
    // same buffer.
    for (int32_t i = 0; i < count; i++) output[i] = table[input[i]];
    return 0;
}

int XlateBuf1(SessionContext* s, const uint8_t* input, uint8_t* output, int32_t count) {
    return XlateBuf(s, 1, input, output, count);
}
int XlateBuf2(SessionContext* s, const uint8_t* input, uint8_t* output, int32_t count) {
    return XlateBuf(s, 2, input, output, count);
}
int XlateBuf3(SessionContext* s, const uint8_t* input, uint8_t* output, int32_t count) {
    return XlateBuf(s, 3, input, output, count);
}
int XlateBuf4(SessionContext* s, const uint8_t* input, uint8_t* output, int32_t count) {
    return XlateBuf(s, 4, input, output, count);
}

int XlateBuf5(SessionContext* s, const uint8_t* input, uint8_t* output, int32_t count) {
    return XlateBuf(s, 5, input, output, count, 1);
}
int XlateBuf6(SessionContext* s, const uint8_t* input, uint8_t* output, int32_t count) {
    return XlateBuf(s, 6, input, output, count, 1);
}

// Unlike in XlateBuf, a null pointer returns 0 here before any load is tried.
int XlateChar6(SessionContext* s, const char* input, char* output) {
    if (!input || !output) return 0;
    return XlateBuf(s, 6, reinterpret_cast<const uint8_t*>(input), reinterpret_cast<uint8_t*>(output), 1);
}

int XlateTypedChar(SessionContext* s, int ch) {
    if (ch < 128 || ch > 255 || !s || !s->keyTranslation) return ch;
    // The output starts as the typed character, so it comes back unchanged when table 6 cannot be
    // loaded.
    char in = static_cast<char>(ch), out = in;
    XlateChar6(s, &in, &out);
    // Without the cast a signed char would turn code 228 into -28.
    return static_cast<uint8_t>(out);
}

// ---- Writing

void XlateByteToHex(uint8_t value, char* output) {
    ByteToHex(output, value);
    output[2] = '\0';
}

void XlateTblLineFormat(const uint8_t* bytes, char* output) {
    for (int i = 0; i < 16; i++) {
        ByteToHex(output + 3 * i, bytes[i]);
        // The comma also follows the sixteenth value, since the reader demands one after each; it
        // lands at offset 47 and the terminator at 48.
        output[3 * i + 2] = ',';
    }
    output[XLATE_LINE_SIZE - 1] = '\0';
}

int XlateTblFileWrite(SessionContext* s, const uint8_t* table, const char* path) {
    PathWriteFile wf;
    if (PathWriteOpenAt(path, &wf) != 0) return -1;
    // Lines end with a line feed alone, as the file is defined, not with the text mode's CR LF.
    _setmode(_fileno(wf.stream), _O_BINARY);
    char line[XLATE_LINE_SIZE];
    for (int k = 0; k < XLATE_TABLE_SIZE / 16; k++) {
        XlateTblLineFormat(table + 16 * k, line);
        fputs(line, wf.stream);
        fputc('\n', wf.stream);
    }
    return PathWriteClose(s, &wf) == 0 ? 0 : -2;
}

void XlateTblEditCmd(SessionContext* s, int n) {
    uint8_t* table = XlateTblGet(n);
    if (!table) {
        MsgShowF(s, "", "Unknown Translate Table:  %d", n);
        return;
    }
    if (!XlateTblLoaded(n) && XlateTblLoad(s, table, n) != 0) {
        MsgShowF(s, "", "Unable to Edit Translate Table:  %d", n);
        return;
    }
    // The dialog command carries no table number; it is passed in this variable, which must
    // therefore be set before the command runs.
    VarPutInt(s, "ZXLATETBLEDIT", n);
    CallPcmdExecute(s, "DIALOG XLATETBLEDIT");
}

// ---- EBCDIC helpers

// Pairs of small letter and capital: first small letter, first capital, number of pairs.
struct EbcdicCasePair {
    uint8_t lower, upper, count;
};

// Letters lie in separate runs, so no single offset converts them all. No code is in two runs, so
// the first match decides and no code is both small and capital.
static const EbcdicCasePair kEbcdicCase[] = {
    {0x42, 0x62, 8}, {0x51, 0x71, 8}, {0x81, 0xC1, 9}, {0x8D, 0xBA, 1}, {0x8E, 0xAE, 1},
    {0x91, 0xD1, 9}, {0x9C, 0x9E, 1}, {0xA2, 0xE2, 8}, {0xCB, 0xEB, 5}, {0xDB, 0xFB, 4},
};

// 0x93 lies in the run from 0x91 and becomes 0x93 - 0x91 + 0xD1 = 0xD3; a code outside the runs
// comes back unchanged.
uint32_t EbcdicCharUpper(uint32_t code) {
    for (const EbcdicCasePair& p : kEbcdicCase)
        if (code >= p.lower && code < (uint32_t)p.lower + p.count) return code - p.lower + p.upper;
    return code;
}

uint32_t EbcdicCharLower(uint32_t code) {
    for (const EbcdicCasePair& p : kEbcdicCase)
        if (code >= p.upper && code < (uint32_t)p.upper + p.count) return code - p.upper + p.lower;
    return code;
}

char* EbcdicStrUpper(char* text) {
    if (!text) return text;
    // The cast keeps codes from 0x80 up positive; sign-extended, they would match no run.
    for (char* p = text; *p; p++) *p = (char)EbcdicCharUpper((uint8_t)*p);
    return text;
}

int EbcdicIsLower(uint32_t code) { return EbcdicCharUpper(code) != code ? 1 : 0; }

int EbcdicIsAlpha(uint32_t code) { return (EbcdicIsLower(code) || EbcdicCharLower(code) != code) ? 1 : 0; }

// At most 15 digits get through, which an int64_t holds without overflow; the result is then
// capped at INT32_MAX. Reading stops at the first other byte, so F1 F2 40 gives 12.
int32_t EbcdicZonedToNum(const char* text) {
    if (!text || strlen(text) >= 16) return 0;
    int64_t value = 0;
    for (const uint8_t* p = reinterpret_cast<const uint8_t*>(text); *p >= 0xF0 && *p <= 0xF9; p++)
        value = value * 10 + (*p - 0xF0);
    return value > INT32_MAX ? INT32_MAX : (int32_t)value;
}

// ---- Hexadecimal helpers

int HexIsDigit(int c) {
    return ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')) ? 1 : 0;
}

static int HexDigitValue(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// A character that is no digit counts as 0, so callers check with HexIsDigit first, as HexToBytes
// does.
uint8_t HexPairToByte(int high, int low) { return (uint8_t)(HexDigitValue(high) * 16 + HexDigitValue(low)); }

int HexToBytes(const char* text, uint8_t* output, int32_t* count) {
    *count = 0;
    if (!text) return 0;
    for (const char* p = text; *p; p += 2) {
        // In a text of odd length the last pair contains the terminator and is refused, so p never
        // steps past the end. "4AB" stores 4A and returns -1 with a count of 1.
        if (!HexIsDigit((uint8_t)p[0]) || !HexIsDigit((uint8_t)p[1])) return -1;
        output[(*count)++] = HexPairToByte(p[0], p[1]);
    }
    return 0;
}

void ByteToHex(char* output, uint8_t value) {
    static const char kDigits[] = "0123456789ABCDEF";
    output[0] = kDigits[value >> 4];
    output[1] = kDigits[value & 15];
}

void WordToHex(char* output, uint32_t value) {
    // The highest byte goes first, with shifts of 24, 16, 8 and 0: 0x1A2B becomes "00001A2B".
    for (int i = 0; i < 4; i++) ByteToHex(output + 2 * i, (uint8_t)(value >> (24 - 8 * i)));
    output[8] = '\0';
}
