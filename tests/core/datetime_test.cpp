#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/datetime.h"
#include "core/vars.h"
#include "support/ui_script.h"

namespace {

std::string Transposed(std::string text, int32_t length) {
    BufTranspose(&text[0], length);
    return text;
}

std::string Integrated(std::string text, int32_t length) {
    BufIntegrate(&text[0], length);
    return text;
}

std::string Bytes(size_t n) {
    std::string b(n, '\0');
    for (size_t i = 0; i < n; i++) b[i] = (char)(i * 7 + i / 256);
    return b;
}

// The date and time options with the General group's defaults.
void DateDefaults(SessionContext* s) {
    const char* defaults[][2] = {
        {"ZDATE.1", "MM"},           {"ZDATE.2", "DD"},           {"ZDATE.3", "YYYY"},
        {"ZDATE.SEPARATOR.1", "/"},  {"ZDATE.SEPARATOR.2", "/"},  {"ZTIME.SEPARATOR.1", ":"},
        {"ZTIME.SEPARATOR.2", ":"},  {"ZTIME.SUFFIX", "12am/pm"},
    };
    for (auto& d : defaults) VarPut(s, d[0], d[1]);
}

std::string Formatted(SessionContext* s, int y, int mo, int d, int h, int mi, int sec) {
    char out[128];
    DateTimeFormat(s, out, sizeof out, y, mo, d, h, mi, sec);
    return out;
}

}  // namespace

TEST(Transpose, SmallBuffers) {
    struct Case {
        const char *plain, *transposed;
    } cases[] = {
        {"ABCDEF", "DAEBFC"}, {"ABCDE", "CADBE"}, {"AB", "BA"}, {"ABC", "BAC"}, {"A", "A"},
    };
    for (const Case& c : cases) {
        int32_t n = (int32_t)strlen(c.plain);
        EXPECT_EQ(Transposed(c.plain, n), c.transposed) << c.plain;
        EXPECT_EQ(Integrated(c.transposed, n), c.plain) << c.plain;
    }
    // A length of 0 or less leaves the buffer alone.
    EXPECT_EQ(Transposed("ABCD", 0), "ABCD");
    EXPECT_EQ(Transposed("ABCD", -3), "ABCD");
    EXPECT_EQ(Integrated("ABCD", -1), "ABCD");
    // Only the given length is touched.
    EXPECT_EQ(Transposed("ABCDxyz", 4), "CADBxyz");
}

TEST(Transpose, BlocksOf1024) {
    // Each block of 1024 bytes (and the shorter last one) is transposed on its own: place 2k takes
    // the byte k places into the block's second half, place 2k+1 the byte k places into its first
    // half; an odd block's last byte stays.
    struct Case {
        int32_t length;
        int32_t place, from;  // the byte at place comes from place from
    } cases[] = {
        {1025, 0, 512},     {1025, 1, 0},       {1025, 2, 513},     {1025, 1022, 1023}, {1025, 1023, 511},
        {1025, 1024, 1024},                                                              // a last block of 1
        {1030, 1023, 511},  {1030, 1024, 1027}, {1030, 1025, 1024}, {1030, 1028, 1029}, {1030, 1029, 1026},
        {2048, 1024, 1536}, {2048, 1025, 1024}, {2048, 2047, 1535},
        {2049, 2046, 2047}, {2049, 2047, 1535}, {2049, 2048, 2048},
        {3000, 2048, 2524}, {3000, 2049, 2048}, {3000, 2998, 2999}, {3000, 2999, 2523},  // a last block of 952
        {3001, 2048, 2524}, {3001, 2997, 2522}, {3001, 2998, 2999}, {3001, 2999, 2523}, {3001, 3000, 3000},
    };
    for (const Case& c : cases) {
        // One marked byte among blanks: where it lands is where that place's byte comes from.
        std::string plain((size_t)c.length, ' ');
        plain[(size_t)c.from] = '*';
        EXPECT_EQ(Transposed(plain, c.length).find('*'), (size_t)c.place) << "length " << c.length << ", from " << c.from;
    }
}

TEST(Transpose, IntegrateUndoesTranspose) {
    for (int32_t n : {0, 1, 2, 3, 511, 1023, 1024, 1025, 1026, 2047, 2049, 5000}) {
        std::string plain = Bytes((size_t)n);
        EXPECT_EQ(Integrated(Transposed(plain, n), n), plain) << n;
        if (n > 3) {
            EXPECT_NE(Transposed(plain, n), plain) << n;
        }
    }
}

TEST(DateTimeFormat, Forms) {
    TestSession t;
    struct Case {
        const char* var;    // option changed from the defaults ("" for none)
        const char* value;
        int hour, minute, second;
        const char* expected;
    } cases[] = {
        {"", "", 9, 5, 0, "03/07/2024  09:05:00am"},
        {"", "", 13, 30, 15, "03/07/2024  01:30:15pm"},
        {"", "", 0, 10, 0, "03/07/2024  12:10:00am"},
        {"", "", 12, 0, 0, "03/07/2024  12:00:00pm"},
        {"", "", 23, 59, 59, "03/07/2024  11:59:59pm"},
        {"ZTIME.SUFFIX", "24", 13, 30, 15, "03/07/2024  13:30:15"},
        {"ZTIME.SUFFIX", "24", 0, 10, 0, "03/07/2024  00:10:00"},
        {"ZTIME.SUFFIX", "12AM/PM", 13, 30, 15, "03/07/2024  01:30:15PM"},
        {"ZTIME.SUFFIX", "12AM/PM", 9, 5, 0, "03/07/2024  09:05:00AM"},
        // Compared exactly: any other value is 12-hour time without a suffix.
        {"ZTIME.SUFFIX", "12am/PM", 13, 30, 15, "03/07/2024  01:30:15"},
        {"ZTIME.SUFFIX", "", 0, 0, 0, "03/07/2024  12:00:00"},
        {"ZDATE.2", "mm", 9, 5, 0, "03//2024  09:05:00am"},
        {"ZDATE.1", "", 9, 5, 0, "/07/2024  09:05:00am"},
        {"ZTIME.SEPARATOR.1", "h ", 9, 5, 0, "03/07/2024  09h 05:00am"},
        {"ZTIME.SEPARATOR.2", "", 9, 5, 0, "03/07/2024  09:0500am"},
    };
    for (const Case& c : cases) {
        DateDefaults(t.s);
        if (*c.var) VarPut(t.s, c.var, c.value);
        EXPECT_EQ(Formatted(t.s, 2024, 3, 7, c.hour, c.minute, c.second), c.expected) << c.var << "=" << c.value;
    }
}

TEST(DateTimeFormat, OrderAndSeparators) {
    TestSession t;
    DateDefaults(t.s);
    VarPut(t.s, "ZDATE.1", "YYYY");
    VarPut(t.s, "ZDATE.2", "MM");
    VarPut(t.s, "ZDATE.3", "DD");
    VarPut(t.s, "ZDATE.SEPARATOR.1", "-");
    VarPut(t.s, "ZDATE.SEPARATOR.2", "-");
    EXPECT_EQ(Formatted(t.s, 2024, 3, 7, 9, 5, 0), "2024-03-07  09:05:00am");
    VarPut(t.s, "ZDATE.1", "DD");
    VarPut(t.s, "ZDATE.3", "YYYY");
    VarPut(t.s, "ZDATE.SEPARATOR.1", ".");
    VarPut(t.s, "ZDATE.SEPARATOR.2", ".");
    EXPECT_EQ(Formatted(t.s, 987, 12, 31, 9, 5, 0), "31.12.0987  09:05:00am");
}

TEST(DateTimeFormat, LongSeparatorsStayInTheBuffer) {
    TestSession t;
    DateDefaults(t.s);
    std::string sep(200, '-');
    VarPut(t.s, "ZDATE.SEPARATOR.1", sep.c_str());
    VarPut(t.s, "ZTIME.SEPARATOR.2", sep.c_str());
    std::string full = "03" + sep + "07/2024  09:05" + sep + "00am";
    char big[512];
    DateTimeFormat(t.s, big, sizeof big, 2024, 3, 7, 9, 5, 0);
    EXPECT_EQ(std::string(big), full);
    for (size_t size : {1u, 2u, 32u, 205u}) {
        char buf[300];
        memset(buf, '#', sizeof buf);
        DateTimeFormat(t.s, buf, size, 2024, 3, 7, 9, 5, 0);
        EXPECT_EQ(std::string(buf), full.substr(0, size - 1)) << size;
        EXPECT_EQ(buf[size], '#') << size;
    }
}

TEST(Palette, EntryLoad) {
    TestSession t;
    const uint32_t white = 0xFFFFFF;
    PaletteEntryLoad(t.s, white, 3);
    EXPECT_STREQ(VarGet(t.s, "ZCOLOR.PALETTE.03"), "16777215");
    EXPECT_EQ(VarFindOrCreate(t.s, "ZCOLOR.PALETTE.03")->persistent, 1u);
    EXPECT_EQ(t.s->palette[3], white);

    struct Case {
        const char* value;
        uint32_t entry;
        const char* kept;  // the variable afterwards: a value that is no colour gives way to the default
    } cases[] = {{"255", 255, "255"},
                 {"65280", 0xFF00, "65280"},
                 {"abc", white, "16777215"},
                 {"0", 0, "0"},
                 {"16777216", white, "16777215"},
                 {"99999999999999999999", white, "16777215"}};
    for (const Case& c : cases) {
        Ui().messages.clear();
        VarPut(t.s, "ZCOLOR.PALETTE.15", c.value);
        PaletteEntryLoad(t.s, white, 15);
        EXPECT_STREQ(VarGet(t.s, "ZCOLOR.PALETTE.15"), c.kept);
        EXPECT_EQ(t.s->palette[15], c.entry) << c.value;
        EXPECT_EQ(Ui().messages.size(), strcmp(c.value, c.kept) ? 1u : 0u) << c.value;
    }
    // Numbers outside 0 to 15 name no entry.
    uint32_t before[16];
    memcpy(before, t.s->palette, sizeof before);
    PaletteEntryLoad(t.s, white, 16);
    PaletteEntryLoad(t.s, white, -1);
    EXPECT_EQ(memcmp(before, t.s->palette, sizeof before), 0);
    EXPECT_STREQ(VarGet(t.s, "ZCOLOR.PALETTE.16"), "");
}

// The File List date form of a short-date pattern: the order of month, day and year decides.
TEST(DateFormatOfPattern, OrderOfTheShortDate) {
    struct Case {
        const char* pattern;
        const char* form;
    } cases[] = {
        {"M/d/yyyy", "USA"}, {"MM-dd-yy", "USA"}, {"dd.MM.yyyy", "EUR"}, {"d/M/yy", "EUR"},
        {"yyyy-MM-dd", "ISO"}, {"yyyy/MM/dd", "ISO"}, {"ddd dd MMM", "ISO"}, {"", "ISO"},
    };
    for (const Case& c : cases) EXPECT_STREQ(DateFormatOfPattern(c.pattern), c.form) << c.pattern;
    const std::string system = DateFormatOfSystem();
    EXPECT_TRUE(system == "USA" || system == "EUR" || system == "ISO") << system;
}
