/*
 * Tests the translate tables 1 to 6, from text file to loaded table to translated bytes, and the
 * small EBCDIC and hexadecimal helpers. The shipped tables are compared with tables computed here
 * from the characters of each code page, while the loader and translator tests write their own
 * files with a simple formula for the values. Loaded tables belong to the process and outlive a
 * session, so XlateSession resets them on entry and exit and points the session at the folder to
 * read. Failures are followed through the return value, the messages in Ui() and buffers that must
 * stay untouched.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/vars.h"
#include "core/xlate.h"
#include "support/ui_script.h"

namespace {

// The character of every byte of the two code pages other than ISO 8859-1 (whose bytes are their
// own characters), as iconv gives them: IBM-1047 (EBCDIC) and IBM PC code page 437.
const uint16_t kIbm1047[256] = {
    0x0000, 0x0001, 0x0002, 0x0003, 0x009C, 0x0009, 0x0086, 0x007F,
    0x0097, 0x008D, 0x008E, 0x000B, 0x000C, 0x000D, 0x000E, 0x000F,
    0x0010, 0x0011, 0x0012, 0x0013, 0x009D, 0x0085, 0x0008, 0x0087,
    0x0018, 0x0019, 0x0092, 0x008F, 0x001C, 0x001D, 0x001E, 0x001F,
    0x0080, 0x0081, 0x0082, 0x0083, 0x0084, 0x000A, 0x0017, 0x001B,
    0x0088, 0x0089, 0x008A, 0x008B, 0x008C, 0x0005, 0x0006, 0x0007,
    0x0090, 0x0091, 0x0016, 0x0093, 0x0094, 0x0095, 0x0096, 0x0004,
    0x0098, 0x0099, 0x009A, 0x009B, 0x0014, 0x0015, 0x009E, 0x001A,
    0x0020, 0x00A0, 0x00E2, 0x00E4, 0x00E0, 0x00E1, 0x00E3, 0x00E5,
    0x00E7, 0x00F1, 0x00A2, 0x002E, 0x003C, 0x0028, 0x002B, 0x007C,
    0x0026, 0x00E9, 0x00EA, 0x00EB, 0x00E8, 0x00ED, 0x00EE, 0x00EF,
    0x00EC, 0x00DF, 0x0021, 0x0024, 0x002A, 0x0029, 0x003B, 0x005E,
    0x002D, 0x002F, 0x00C2, 0x00C4, 0x00C0, 0x00C1, 0x00C3, 0x00C5,
    0x00C7, 0x00D1, 0x00A6, 0x002C, 0x0025, 0x005F, 0x003E, 0x003F,
    0x00F8, 0x00C9, 0x00CA, 0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF,
    0x00CC, 0x0060, 0x003A, 0x0023, 0x0040, 0x0027, 0x003D, 0x0022,
    0x00D8, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x00AB, 0x00BB, 0x00F0, 0x00FD, 0x00FE, 0x00B1,
    0x00B0, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F, 0x0070,
    0x0071, 0x0072, 0x00AA, 0x00BA, 0x00E6, 0x00B8, 0x00C6, 0x00A4,
    0x00B5, 0x007E, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077, 0x0078,
    0x0079, 0x007A, 0x00A1, 0x00BF, 0x00D0, 0x005B, 0x00DE, 0x00AE,
    0x00AC, 0x00A3, 0x00A5, 0x00B7, 0x00A9, 0x00A7, 0x00B6, 0x00BC,
    0x00BD, 0x00BE, 0x00DD, 0x00A8, 0x00AF, 0x005D, 0x00B4, 0x00D7,
    0x007B, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x00AD, 0x00F4, 0x00F6, 0x00F2, 0x00F3, 0x00F5,
    0x007D, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F, 0x0050,
    0x0051, 0x0052, 0x00B9, 0x00FB, 0x00FC, 0x00F9, 0x00FA, 0x00FF,
    0x005C, 0x00F7, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057, 0x0058,
    0x0059, 0x005A, 0x00B2, 0x00D4, 0x00D6, 0x00D2, 0x00D3, 0x00D5,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x00B3, 0x00DB, 0x00DC, 0x00D9, 0x00DA, 0x009F,
};
// Some characters here lie above 0x00FF, such as 0x20A7, which is why the elements have 16 bits.
// No ISO byte holds them, so Expected gives them leftover places.
const uint16_t kCp437[256] = {
    0x0000, 0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007,
    0x0008, 0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x000E, 0x000F,
    0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015, 0x0016, 0x0017,
    0x0018, 0x0019, 0x001A, 0x001B, 0x001C, 0x001D, 0x001E, 0x001F,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x007F,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// ISO needs no array, since its bytes are their own characters.
enum CodePage { EBCDIC, ISO, PC };

// The byte serves directly as an index and must lie in 0..255. For example, EBCDIC 0xC1 gives
// 0x41, the letter A.
uint32_t CharOf(CodePage cp, int byte) { return cp == EBCDIC ? kIbm1047[byte] : cp == PC ? kCp437[byte] : byte; }

// The table from one code page to another: a byte goes to the byte that holds the same character;
// the bytes whose character the target lacks go, in ascending order, to the target bytes that no
// character reached, in ascending order.
std::vector<int> Expected(CodePage from, CodePage to) {
    // -1 marks a source byte whose character has not been found in the target; the second pass
    // fills exactly those.
    std::vector<int> table(256, -1);
    std::vector<bool> reached(256, false);
    for (int b = 0; b < 256; b++)
        for (int t = 0; t < 256; t++)
            if (CharOf(from, b) == CharOf(to, t)) {
                // From PC to ISO, byte 0x81 holds character 0xFC, which ISO keeps at 0xFC, so
                // table[0x81] becomes 0xFC.
                table[b] = t;
                reached[t] = true;
            }
    // This index never moves back, which is what hands out the free places in ascending order. As
    // both sides have 256 bytes and matches are one to one, there are as many free places as bytes
    // still waiting, and it stays inside the array.
    int next = 0;
    for (int b = 0; b < 256; b++) {
        if (table[b] >= 0) continue;
        while (reached[next]) next++;
        // From PC to ISO the first byte without a match is 0x9E and the first free target is 0x80,
        // so 0x9E goes to 0x80 and 0x9F to 0x81. Stepping past the place reserves it, without
        // marking it in reached.
        table[b] = next++;
    }
    return table;
}

// Ties a table number to its direction. An odd number and the next even one are opposite
// directions of the same pair, which RoundTrips relies on.
struct TableKind {
    int n;
    CodePage from, to;
} const kTables[] = {{1, EBCDIC, ISO}, {2, ISO, EBCDIC}, {3, EBCDIC, PC}, {4, PC, EBCDIC}, {5, PC, ISO}, {6, ISO, PC}};

// The shipped tables: the install's Profiles folder, beside the folder of the test program.
std::string ProfilesDir() { return ShippedProfilesDir(); }

// A session whose tables are all "not loaded" and read from dir.
struct XlateSession {
    // Constructed before the constructor body, which stores a variable in it, and destroyed after
    // the destructor body has run.
    TestSession t;
    // Without a folder the tables are read from the test's own folder, where Write puts them.
    explicit XlateSession(const std::string& dir = "") {
        // A table loaded by an earlier test would otherwise be used again and the file of this
        // test never opened.
        XlateTblsReset();
        // The loader takes the folder of the table files from this variable.
        VarPut(t.s, "ZPATH.XLATETBLS", (dir.empty() ? t.dir : dir).c_str());
    }
    ~XlateSession() {
        // Leaves no test table behind for whatever runs next in the process.
        XlateTblsReset();
    }
    // Writes to the test's own folder even when the session reads from another one, so it has an
    // effect only for sessions built without a folder. Number 4 gives VynXlateTbl4.txt.
    void Write(int n, const std::string& text) { FileWrite(t.Path("VynXlateTbl" + std::to_string(n) + ".txt"), text); }
};

// count values v(i) = (i * 7 + 3) & 255, perLine to a line, each "XX,".
std::string Values(int count, int perLine, const std::string& indent = "") {
    std::string text;
    // As 7 is odd, the 256 values are all different, so a value stored at the wrong entry cannot
    // pass unnoticed. The sequence starts 03, 0A, 11 and wraps after entry 36, which is FF, to 06.
    for (int i = 0; i < count; i++) {
        // Two digits, the comma and the closing 0 fill the four bytes exactly.
        char v[4];
        snprintf(v, sizeof v, "%02X,", (i * 7 + 3) & 255);
        // The indent goes in once at the start of a line, not before every value.
        if (i % perLine == 0) text += indent;
        text += v;
        // A last line that is not full gets its line end too, so a count of 255 still closes its
        // final record.
        if (i % perLine == perLine - 1 || i == count - 1) text += "\n";
    }
    return text;
}

// Must keep the same formula as Values, since the tests compare a loaded entry with it.
uint8_t ValueAt(int i) { return (uint8_t)((i * 7 + 3) & 255); }

}  // namespace

// ---- The shipped tables

TEST(XlateShipped, EveryEntryFromTheCodePages) {
    // This session reads the installed files, not ones written by the test.
    XlateSession x(ProfilesDir());
    for (const TableKind& k : kTables) {
        uint8_t table[256];
        // The table goes into a local buffer. A failed load stops the test, because the buffer
        // would then hold nothing worth comparing.
        ASSERT_EQ(XlateTblLoad(x.t.s, table, k.n), 0) << "table " << k.n << " in " << ProfilesDir();
        std::vector<int> expected = Expected(k.from, k.to);
        for (int i = 0; i < 256; i++) EXPECT_EQ(table[i], expected[i]) << "table " << k.n << " entry " << i;
    }
    EXPECT_TRUE(Ui().messages.empty());
}

// Going through a table and its partner must give back all 256 bytes, in both orders. That can
// hold only if neither table sends two bytes to the same place.
TEST(XlateShipped, RoundTrips) {
    XlateSession x(ProfilesDir());
    for (int pair : {1, 3, 5}) {
        uint8_t all[256], there[256], back[256];
        for (int i = 0; i < 256; i++) all[i] = (uint8_t)i;
        // For pair 5 both pointers receive the functions of tables 3 and 4, but the branch below
        // leaves the loop pass before they are called.
        int (*forth)(SessionContext*, const uint8_t*, uint8_t*, int32_t) = pair == 1 ? XlateBuf1 : XlateBuf3;
        int (*home)(SessionContext*, const uint8_t*, uint8_t*, int32_t) = pair == 1 ? XlateBuf2 : XlateBuf4;
        if (pair == 5) {
            // Tables 5 and 6 have no buffer translator: through the tables themselves.
            ASSERT_EQ(XlateTblLoad(x.t.s, XlateTblGet(5), 5), 0);
            // Both tables have to be in place before the nested lookups below read them.
            ASSERT_EQ(XlateTblLoad(x.t.s, XlateTblGet(6), 6), 0);
            for (int i = 0; i < 256; i++) {
                // The inner lookup translates with table 5 and the outer one returns with table 6;
                // the next line takes the opposite way round.
                EXPECT_EQ(XlateTblGet(6)[XlateTblGet(5)[i]], i);
                EXPECT_EQ(XlateTblGet(5)[XlateTblGet(6)[i]], i);
            }
            continue;
        }
        // No explicit load is needed here: the first call of a translator loads its table.
        ASSERT_EQ(forth(x.t.s, all, there, 256), 0);
        ASSERT_EQ(home(x.t.s, there, back, 256), 0);
        EXPECT_EQ(memcmp(all, back, 256), 0) << "tables " << pair << " and " << pair + 1;
        // The same check starting from the other side, with the even table first.
        ASSERT_EQ(home(x.t.s, all, there, 256), 0);
        ASSERT_EQ(forth(x.t.s, there, back, 256), 0);
        EXPECT_EQ(memcmp(all, back, 256), 0) << "tables " << pair + 1 << " and " << pair;
    }
}

// Fixed pairs written out by hand, independent of the computation in Expected. Several appear in
// both directions, such as 0x25 to 0x0A in table 1 and 0x0A to 0x25 in table 2.
TEST(XlateShipped, ByteConversions) {
    XlateSession x(ProfilesDir());
    struct Case {
        int table;
        uint8_t in, out;
    } cases[] = {
        {1, 0xC1, 'A'}, {1, 0x81, 'a'}, {1, 0x40, ' '}, {1, 0x4B, '.'}, {1, 0xF0, '0'}, {1, 0xF9, '9'},
        {1, 0x25, 0x0A}, {1, 0x15, 0x85}, {1, 0x8D, 0xFD}, {1, 0xBA, 0xDD}, {1, 0x5B, '$'}, {1, 0xAD, '['},
        {2, 'A', 0xC1}, {2, 'z', 0xA9}, {2, ' ', 0x40}, {2, '0', 0xF0}, {2, 0x0A, 0x25}, {2, 0xE9, 0x51},
        {3, 0xC1, 'A'}, {3, 0x42, 0x83}, {3, 0x51, 0x82}, {3, 0x40, ' '}, {3, 0x25, 0x0A},
        {4, 0x83, 0x42}, {4, 0x82, 0x51}, {4, 'a', 0x81}, {4, 0xE1, 0x59},
        {5, 0x81, 0xFC}, {5, 0x82, 0xE9}, {5, 'A', 'A'},
        {6, 0xFC, 0x81}, {6, 0xE9, 0x82}, {6, 0xDF, 0xE1}, {6, 'z', 'z'},
    };
    for (const Case& c : cases) {
        uint8_t* table = XlateTblGet(c.table);
        // Several cases share a table, so it is read at the first case that finds it not loaded.
        if (!XlateTblLoaded(c.table)) {
            ASSERT_EQ(XlateTblLoad(x.t.s, table, c.table), 0);
        }
        EXPECT_EQ(table[c.in], c.out) << "table " << c.table << " byte " << (int)c.in;
    }
}

// The letters the EBCDIC helpers know are the letters of tables 1 and 2, in the same pairs.
TEST(XlateShipped, EbcdicLettersMatchTheTables) {
    XlateSession x(ProfilesDir());
    uint8_t all[256], latin[256];
    for (int i = 0; i < 256; i++) all[i] = (uint8_t)i;
    ASSERT_EQ(XlateBuf1(x.t.s, all, latin, 256), 0);
    // Counted so that the loop cannot pass merely because EbcdicIsAlpha recognised too few
    // letters.
    int letters = 0;
    for (int e = 0; e < 256; e++) {
        uint8_t l = latin[e];
        // Only codes the helper calls letters are checked; missing ones come to light in the
        // total.
        if (!EbcdicIsAlpha(e)) continue;
        letters++;
        // The helpers work on EBCDIC codes, so their results are taken through table 1 before
        // capital and small letter can be compared in ISO 8859-1.
        uint8_t u = latin[EbcdicCharUpper(e)];
        uint8_t lo = latin[EbcdicCharLower(e)];
        // In ISO 8859-1 a small letter's capital lies 32 below it.
        EXPECT_EQ(lo, u + 32) << "EBCDIC " << e;
        // Each letter must be one half of its own pair: the small half if EbcdicIsLower says so,
        // otherwise the capital.
        EXPECT_EQ(l, EbcdicIsLower(e) ? lo : u) << "EBCDIC " << e;
    }
    // The groups add up to 54 pairs, hence 108 letters.
    EXPECT_EQ(letters, 2 * (8 + 8 + 9 + 1 + 1 + 9 + 1 + 8 + 5 + 4));
    // The digits run without a gap from 0xF0 to 0xF9 and must land on '0' to '9'.
    for (int d = 0; d <= 9; d++) EXPECT_EQ(latin[0xF0 + d], '0' + d);
}

// ---- Loading

TEST(XlateLoad, FileLayouts) {
    // All layouts carry the same 256 values. Each value takes three characters, so the offsets
    // count 3 per value plus the line ends: 128 * 3 + 8 skips the first eight lines, 6 skips
    // "03,0A,", and 256 * 3 + 15 cuts off just the last line end.
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"16 lines of 16", Values(256, 16)},
        {"256 lines", Values(256, 1)},
        {"4 lines of 64", Values(256, 64)},
        {"blanks before values", Values(256, 16, "   ")},
        {"comments", "// table\n  // indented comment\n" + Values(128, 16) + "// half way\n" + Values(256, 16).substr(128 * 3 + 8)},
        {"values then a comment", "03,0A, // two values\n" + Values(256, 16).substr(6)},
        {"no line end at the end", Values(256, 16).substr(0, 256 * 3 + 15)},
        {"CR LF line ends", [] {
             std::string t;
             // Puts a CR before each LF and copies every other character.
             for (char c : Values(256, 16)) t += c == '\n' ? std::string("\r\n") : std::string(1, c);
             return t;
         }()},
    };
    for (const Case& c : cases) {
        // A new session for each case keeps its messages and its file apart from the others.
        XlateSession x;
        x.Write(4, c.text);
        uint8_t table[256] = {};
        EXPECT_EQ(XlateTblLoad(x.t.s, table, 4), 0) << c.what;
        for (int i = 0; i < 256; i++) ASSERT_EQ(table[i], ValueAt(i)) << c.what << " entry " << i;
        EXPECT_TRUE(Ui().messages.empty()) << c.what << ": " << (Ui().messages.empty() ? "" : Ui().messages[0]);
    }
}

// A load succeeds only with exactly 256 values. A wrong count alone returns -1 without a message
// from the loader; a message appears for a record that breaks the syntax.
TEST(XlateLoad, WrongFiles) {
    struct Case {
        const char* what;
        std::string text;
        // The complete list in order. Records count from 1 and offsets from 0: in "  4B 4C," the
        // blank where a comma belongs is at offset 4, and after two full lines the small a of
        // "0a," is in record 3 at offset 1.
        std::vector<std::string> messages;
    } cases[] = {
        {"255 values", Values(255, 16), {}},
        {"257 values", Values(257, 16), {}},
        {"empty", "", {}},
        {"value without comma ends its line", "4B\n" + Values(255, 16),
         {"Display character Translate Table definition, syntax error, Record 1, Offset 2"}},
        {"blank for a comma", Values(16, 16) + "  4B 4C,\n" + Values(239, 16),
         {"Display character Translate Table definition, syntax error, Record 2, Offset 4"}},
        {"small hex letter", Values(32, 16) + "0a,\n" + Values(223, 16),
         {"Display character Translate Table definition, syntax error, Record 3, Offset 1"}},
        {"two faulty records", "4B\n4B.\n" + Values(254, 16),
         {"Display character Translate Table definition, syntax error, Record 1, Offset 2",
          "Display character Translate Table definition, syntax error, Record 2, Offset 2"}},
    };
    for (const Case& c : cases) {
        XlateSession x;
        x.Write(2, c.text);
        uint8_t table[256];
        // A fill value known in advance lets the loop below see whether a failed load wrote even
        // one entry.
        memset(table, 0x5A, sizeof table);
        // In the syntax cases the faulty value is not counted, so 255 or fewer values remain and
        // the load fails on the count.
        EXPECT_EQ(XlateTblLoad(x.t.s, table, 2), -1) << c.what;
        EXPECT_EQ(Ui().messages, c.messages) << c.what;
        // The table is left as it was.
        for (int i = 0; i < 256; i++) ASSERT_EQ(table[i], 0x5A) << c.what;
    }
    // A syntax error loses only the values after it in that record.
    XlateSession x;
    // The first record yields 03 and 0A and loses the 11. The 254 values that follow make up 256,
    // so the load succeeds: a syntax error does not fail it by itself.
    x.Write(2, "03,0A,11 // the third value lacks its comma\n" + Values(256, 16).substr(6));
    uint8_t table[256];
    EXPECT_EQ(XlateTblLoad(x.t.s, table, 2), 0);
    EXPECT_EQ(table[1], 0x0A);
}

TEST(XlateLoad, MissingFile) {
    XlateSession x;
    uint8_t table[256];
    memset(table, 0x11, sizeof table);
    EXPECT_EQ(XlateTblLoad(x.t.s, table, 5), -1);
    // The message gives the bare file name, without the folder that was searched.
    EXPECT_EQ(Ui().messages, std::vector<std::string>{"Unable to open Translate Table Definition:\n\nVynXlateTbl5.txt"});
    EXPECT_EQ(table[0], 0x11);
}

// ---- Translating

TEST(XlateBuf, TranslatesThroughTheLoadedTable) {
    XlateSession x;
    x.Write(1, Values(256, 16));
    // Takes in both ends of the table; entry 255 holds 0xFC.
    uint8_t in[4] = {0, 1, 2, 255}, out[4] = {};
    EXPECT_EQ(XlateBuf1(x.t.s, in, out, 4), 0);
    for (int i = 0; i < 4; i++) EXPECT_EQ(out[i], ValueAt(in[i]));
    // In place.
    EXPECT_EQ(XlateBuf1(x.t.s, in, in, 4), 0);
    // The input was overwritten with the same result the separate buffer received, so source and
    // target may be the same memory.
    EXPECT_EQ(memcmp(in, out, 4), 0);
    // Loaded once: a changed file is not read again.
    x.Write(1, Values(255, 16));
    // The file now has 255 values and could not be loaded, so a result of 0 shows that the table
    // in memory was used.
    EXPECT_EQ(XlateBuf1(x.t.s, out, out, 1), 0);
    EXPECT_TRUE(Ui().messages.empty());
}

// A length of zero or less and a null buffer are accepted as nothing to do, and return 0 as long
// as the table loads.
TEST(XlateBuf, NothingToTranslateStillLoads) {
    XlateSession x;
    x.Write(2, Values(256, 16));
    uint8_t in[2] = {1, 2}, out[2] = {9, 9};
    EXPECT_EQ(XlateBuf2(x.t.s, in, out, 0), 0);
    // The call with length 0 has filled the table: entry 0 holds 3.
    EXPECT_EQ(XlateTblGet(2)[0], ValueAt(0));
    EXPECT_EQ(XlateBuf2(x.t.s, in, nullptr, 2), 0);
    EXPECT_EQ(XlateBuf2(x.t.s, nullptr, out, 2), 0);
    EXPECT_EQ(XlateBuf2(x.t.s, in, out, -5), 0);
    // None of the calls wrote to the buffer, which still has its initial 9.
    EXPECT_EQ(out[0], 9);
}

TEST(XlateBuf, TableThatFailsIsRefusedAndReportedOnce) {
    XlateSession x;
    // The output spells "kep", so a write by a refused call would be visible.
    uint8_t in[3] = {0xC1, 0x81, 0x40}, out[3] = {'k', 'e', 'p'};
    EXPECT_EQ(XlateBuf3(x.t.s, in, out, 3), -1);
    // Two messages in this order: first the loader names the file, then the translator names the
    // table number.
    std::vector<std::string> reported = {"Unable to open Translate Table Definition:\n\nVynXlateTbl3.txt",
                                         "Error on initialization of display character Translate Table:  3"};
    EXPECT_EQ(Ui().messages, reported);
    EXPECT_EQ(std::string((const char*)out, 3), "kep");
    // Every later use tries again, quietly, and still refuses.
    EXPECT_EQ(XlateBuf3(x.t.s, in, out, 3), -1);
    // The file exists now but is one value short, a second way to fail, which must stay just as
    // quiet.
    x.Write(3, Values(255, 16));
    EXPECT_EQ(XlateBuf3(x.t.s, in, out, 3), -1);
    EXPECT_EQ(Ui().messages, reported);
    EXPECT_EQ(std::string((const char*)out, 3), "kep");
    EXPECT_FALSE(XlateTblLoaded(3));
    // Once the file is right the table loads.
    x.Write(3, Values(256, 16));
    // The failure is not remembered against the table: a corrected file is picked up at the next
    // call, without a reset.
    EXPECT_EQ(XlateBuf3(x.t.s, in, out, 3), 0);
    EXPECT_EQ(out[0], ValueAt(0xC1));
    // Each table is reported on its own.
    EXPECT_EQ(XlateBuf4(x.t.s, in, out, 3), -1);
    // The earlier messages for table 3 are still in the list, so the last one is examined.
    EXPECT_EQ(Ui().messages.back(), "Error on initialization of display character Translate Table:  4");
}

// Whether a table is loaded is its own flag: a table whose entry 0 translates to FF is as loaded
// as any other (it is not read again, and the table editor takes it), and a table read into a
// caller's buffer leaves the process's table unloaded.
TEST(XlateBuf, LoadedIsAFlagNotAByte) {
    XlateSession x;
    // Entry 0 becomes FF and every other entry its own number, which makes the one changed byte
    // easy to tell from the rest.
    std::string text = "FF,";
    for (int i = 1; i < 256; i++) {
        char v[4];
        snprintf(v, sizeof v, "%02X,", i);
        text += v;
        // Counting starts at 1 because FF is already there, so the first line closes after 0F with
        // 16 values.
        if (i % 16 == 15) text += "\n";
    }
    x.Write(1, text);
    uint8_t own[256];
    // The target is a local buffer, so the load succeeds while the flag for table 1 stays off.
    EXPECT_EQ(XlateTblLoad(x.t.s, own, 1), 0);
    EXPECT_FALSE(XlateTblLoaded(1));
    uint8_t in[2] = {0, 7}, out[2] = {};
    EXPECT_EQ(XlateBuf1(x.t.s, in, out, 2), 0);
    EXPECT_TRUE(XlateTblLoaded(1));
    EXPECT_EQ(out[0], 0xFF);
    EXPECT_EQ(out[1], 7);
    // Loaded once: a file spoilt afterwards is never read again.
    x.Write(1, "garbage\n");
    // The spoilt file could not be loaded, so success here means that it was not opened again.
    EXPECT_EQ(XlateBuf1(x.t.s, in, out, 2), 0);
    EXPECT_EQ(out[0], 0xFF);
    // The text after << is evaluated only when the check fails, and then the list has a first
    // element.
    EXPECT_TRUE(Ui().messages.empty()) << Ui().messages.front();
    XlateTblsReset();
    EXPECT_FALSE(XlateTblLoaded(1));
    // 0 and 7 lie just outside the table numbers 1 to 6 and are answered as not loaded.
    EXPECT_FALSE(XlateTblLoaded(0));
    EXPECT_FALSE(XlateTblLoaded(7));
}

// Tables 5 and 6 translate like the others, and a table that cannot be loaded translates nothing
// and is named, with its number, at every call while it stays unloaded.
TEST(XlateBuf, Tables5And6NameEveryFailure) {
    XlateSession x;
    for (int n : {5, 6}) {
        int (*buf)(SessionContext*, const uint8_t*, uint8_t*, int32_t) = n == 5 ? XlateBuf5 : XlateBuf6;
        // The count further down is for one table, so messages from the previous pass must go.
        Ui().messages.clear();
        uint8_t in[2] = {0x81, 0xE9}, out[2] = {'a', 'b'};
        const std::string named = "Error on initialization of display character Translate Table:  " + std::to_string(n);
        EXPECT_EQ(buf(x.t.s, in, out, 2), -1);
        // The table is needed before length or buffers are looked at, so even a call with nothing
        // to translate fails and reports.
        EXPECT_EQ(buf(x.t.s, in, out, 0), -1);
        EXPECT_EQ(buf(x.t.s, in, nullptr, 2), -1);
        EXPECT_EQ(std::string((const char*)out, 2), "ab");
        // Three calls give three reports, unlike table 3, which is reported once. The loader may
        // add messages of its own, so just this text is counted.
        EXPECT_EQ(std::count(Ui().messages.begin(), Ui().messages.end(), named), 3) << n;
        EXPECT_FALSE(XlateTblLoaded(n));
        x.Write(n, Values(256, 16));
        EXPECT_EQ(buf(x.t.s, in, nullptr, 2), 0);  // loads, translates nothing
        EXPECT_TRUE(XlateTblLoaded(n));
        // Translates in place: 0x81 is 129, and 129 * 7 + 3 = 906, which leaves 0x8A.
        EXPECT_EQ(buf(x.t.s, in, in, 2), 0);
        EXPECT_EQ(in[0], ValueAt(0x81));
        EXPECT_EQ(in[1], ValueAt(0xE9));
    }
}

TEST(XlateBuf, TypedCharacterThroughTable6) {
    XlateSession x;
    x.Write(6, Values(256, 16));
    // Where char is signed this value is negative, so the translator must treat it as an unsigned
    // byte to reach entry 0xE9.
    char in = (char)0xE9, out = 0;
    EXPECT_EQ(XlateChar6(x.t.s, &in, &out), 0);
    EXPECT_EQ((uint8_t)out, ValueAt(0xE9));
    // A null input or output is not an error; the call returns 0 as if there were nothing to
    // translate.
    EXPECT_EQ(XlateChar6(x.t.s, nullptr, &out), 0);
    EXPECT_EQ(XlateChar6(x.t.s, &in, nullptr), 0);
}

// A typed or pasted character reaches an ASCII-IBMPC file (key translation on) in table 6's code;
// below 128, or with the translation off, it stays as typed.
TEST(XlateBuf, TypedCharactersTakeTheFileCode) {
    XlateSession x;
    x.Write(6, Values(256, 16));
    // 0x80 is the first code that is translated and 0x7F the last that is left alone. Table entry
    // 0x7F holds 0x7C, so a wrong translation there would show.
    const struct {
        int typed, translation, expected;
    } cases[] = {{0xE9, 1, ValueAt(0xE9)}, {0x80, 1, ValueAt(0x80)}, {0xFF, 1, ValueAt(0xFF)},
                 {'X', 1, 'X'},            {0x7F, 1, 0x7F},           {0xE9, 0, 0xE9}};
    for (const auto& c : cases) {
        x.t.s->keyTranslation = static_cast<uint32_t>(c.translation);
        EXPECT_EQ(XlateTypedChar(x.t.s, c.typed), c.expected) << c.typed << " translation " << c.translation;
    }
}

TEST(XlateTblEdit, Numbers) {
    XlateSession x;
    x.Write(2, Values(256, 16));
    // 0 and 7 are the nearest numbers outside the range. They are refused before any file is
    // looked for, with a single message that repeats the number.
    for (int n : {0, 7, -1, 100}) {
        Ui().messages.clear();
        XlateTblEditCmd(x.t.s, n);
        EXPECT_EQ(Ui().messages, std::vector<std::string>{"Unknown Translate Table:  " + std::to_string(n)});
    }
    EXPECT_STREQ(VarGet(x.t.s, "ZXLATETBLEDIT"), "");

    Ui().messages.clear();
    // No file was written for table 3, so the loader reports first and the command adds its own
    // refusal.
    XlateTblEditCmd(x.t.s, 3);
    std::vector<std::string> refused = {"Unable to open Translate Table Definition:\n\nVynXlateTbl3.txt",
                                        "Unable to Edit Translate Table:  3"};
    EXPECT_EQ(Ui().messages, refused);
    // The variable is set only for a table that could be loaded, and stays empty after a refusal.
    EXPECT_STREQ(VarGet(x.t.s, "ZXLATETBLEDIT"), "");

    Ui().messages.clear();
    XlateTblEditCmd(x.t.s, 2);
    EXPECT_STREQ(VarGet(x.t.s, "ZXLATETBLEDIT"), "2");
    // The command has loaded the table into the process as well: entry 1 holds 0x0A.
    EXPECT_EQ(XlateTblGet(2)[1], ValueAt(1));
}

// ---- EBCDIC and hexadecimal helpers

TEST(Ebcdic, Letters) {
    // A letter gives its capital and its small form whichever of the two comes in. Codes that are
    // no letters, among them neighbours of letters such as 0x8A and 0xCA, come back unchanged from
    // both functions.
    struct Case {
        uint32_t code, upper, lower;
        int alpha, isLower;
    } cases[] = {
        {0x81, 0xC1, 0x81, 1, 1}, {0xC1, 0xC1, 0x81, 1, 0}, {0x8D, 0xBA, 0x8D, 1, 1}, {0xBA, 0xBA, 0x8D, 1, 0},
        {0x8E, 0xAE, 0x8E, 1, 1}, {0x9C, 0x9E, 0x9C, 1, 1}, {0x49, 0x69, 0x49, 1, 1}, {0x58, 0x78, 0x58, 1, 1},
        {0xA9, 0xE9, 0xA9, 1, 1}, {0xCF, 0xEF, 0xCF, 1, 1}, {0xDE, 0xFE, 0xDE, 1, 1}, {0xFE, 0xFE, 0xDE, 1, 0},
        {0xF1, 0xF1, 0xF1, 0, 0}, {0x40, 0x40, 0x40, 0, 0}, {0x8A, 0x8A, 0x8A, 0, 0}, {0xA1, 0xA1, 0xA1, 0, 0},
        {0x4A, 0x4A, 0x4A, 0, 0}, {0xDF, 0xDF, 0xDF, 0, 0}, {0xCA, 0xCA, 0xCA, 0, 0}, {0x00, 0x00, 0x00, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EbcdicCharUpper(c.code), c.upper) << c.code;
        EXPECT_EQ(EbcdicCharLower(c.code), c.lower) << c.code;
        EXPECT_EQ(EbcdicIsAlpha(c.code), c.alpha) << c.code;
        EXPECT_EQ(EbcdicIsLower(c.code), c.isLower) << c.code;
    }
    // An array and not a pointer to the literal, because the text is changed in place.
    char text[] = "\x81\x82\xC3\x40\x8D\xF1";
    // The function returns the pointer it was given, so the result can be passed straight on.
    EXPECT_EQ(EbcdicStrUpper(text), text);
    // Small letters change, 0x8D to 0xBA among them, while the capital 0xC3, the blank 0x40 and
    // the digit 0xF1 stay.
    EXPECT_STREQ(text, "\xC1\xC2\xC3\x40\xBA\xF1");
    char empty[] = "";
    EXPECT_STREQ(EbcdicStrUpper(empty), "");
}

TEST(Ebcdic, ZonedNumbers) {
    // Reading stops at the first byte that is no digit: F1 F2 C3 gives 12, and a leading blank
    // gives 0. Twelve nines are held at INT32_MAX, but sixteen digits give 0.
    struct Case {
        const char* text;
        int32_t value;
    } cases[] = {
        {"\xF1\xF2\xF3", 123}, {"\xF1\xF2\xC3", 12}, {"\x40\xF1", 0}, {"", 0}, {"\xF0\xF0\xF4\xF2", 42},
        {"\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xF0\xF1\xF2\xF3\xF4\xF5\xF6", 0},  // 16 digits
        {"\xF9\xF9\xF9\xF9\xF9\xF9\xF9\xF9", 99999999},
        {"\xF9\xF9\xF9\xF9\xF9\xF9\xF9\xF9\xF9\xF9\xF9\xF9", INT32_MAX},  // more than 32 bits hold
    };
    for (const Case& c : cases) EXPECT_EQ(EbcdicZonedToNum(c.text), c.value) << c.text;
}

// HexToBytes keeps what it converted before an error: "ABC" fails for want of a partner to C, yet
// delivers 0xAB with a count of 1.
TEST(Hex, Conversions) {
    struct Case {
        const char* text;
        int result;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"0aFF", 0, {0x0A, 0xFF}}, {"ABC", -1, {0xAB}}, {"G1", -1, {}}, {"", 0, {}}, {"00", 0, {0x00}},
        {"1g", -1, {}}, {"12 34", -1, {0x12}},
    };
    for (const Case& c : cases) {
        uint8_t out[8];
        // Starts at a value no case expects, so a call that left the count unset would be noticed.
        int32_t count = 99;
        EXPECT_EQ(HexToBytes(c.text, out, &count), c.result) << c.text;
        EXPECT_EQ(std::vector<uint8_t>(out, out + count), c.bytes) << c.text;
    }
    for (int c = 0; c < 256; c++)
        EXPECT_EQ(HexIsDigit(c), (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')) << c;
    // Capitals and small letters may be mixed within a pair; the first character gives the high
    // four bits.
    EXPECT_EQ(HexPairToByte('a', 'B'), 0xAB);
    EXPECT_EQ(HexPairToByte('0', '9'), 0x09);
    // Two places for the digits and one for the closing 0, which the string comparisons below
    // need.
    char two[3] = "..";
    ByteToHex(two, 10);
    EXPECT_STREQ(two, "0A");
    ByteToHex(two, 0xF7);
    EXPECT_STREQ(two, "F7");
    char word[10];
    // The fill makes a write past the ninth byte visible.
    memset(word, '#', sizeof word);
    WordToHex(word, 255);
    // Leading zeros are kept: the result has eight digits whatever the value, and with the closing
    // 0 it needs nine bytes.
    EXPECT_STREQ(word, "000000FF");
    EXPECT_EQ(word[9], '#');
    WordToHex(word, 0xDEADBEEF);
    EXPECT_STREQ(word, "DEADBEEF");
}
