// The RECFM V reader takes runs of ordinary bytes many at a time, and a record that lies whole in
// the read buffer in place: a terminator, TAB or x'1A' must end the run wherever it falls in a
// word or in the read buffer, no ordinary byte, even one a bit away from a special one, may be
// taken for one, and a record or terminator cut by the end of the read buffer must come back as
// if it were not. RDP records cut by the end of the read buffer likewise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "load_fixture.h"

namespace {

// Ordinary bytes under every profile below, chosen next to the special ones (x'09', x'0A', x'0D',
// x'1A', x'05', x'15', x'25') in value or one bit away from them, and the word-scan edge values.
const unsigned char kOrdinary[] = {0x00, 0xFF, 0x80, 0x8A, 0x8D, 0x89, 0x9A, 0x95, 0xA5, 0x85, 0x0B, 0x0E,
                                   0x08, 0x19, 0x1B, 0x01, 0x7F, 0x16, 0x14, 0x24, 0x26, 0x04, 0x06, 0xC1,
                                   'A',  'z',  '0',  0x2D, 0x3A, 0x11, 0x1D, 0x0F};
const int kOrdinaryCount = sizeof kOrdinary;

std::string Ordinary(int seed, int length) {
    std::string s;
    for (int k = 0; k < length; k++) s += static_cast<char>(kOrdinary[(seed * 7 + k) % kOrdinaryCount]);
    return s;
}

struct RunLoader {
    TestSession t;
    EditRecord* e = nullptr;
    explicit RunLoader() { e = TestEditNew(t.s, 'V'); }
    ~RunLoader() { EditFree(e); }
    int Open(const std::string& bytes) {
        std::string path = t.Path("runs.dat");
        FileWrite(path, bytes);
        StrCopyField(e->fullName, path.c_str());
        int rc = EditFileOpen(e);
        FileLoadClose(e);
        return rc;
    }
};

void Ascii(FileProfile*) {}
void AsciiStrict(FileProfile* p) { p->BOOLreadeorstrict = 1; }
void AsciiEofRead(FileProfile* p) { p->BOOLeofread = 1; }
void EbcdicNl(FileProfile* p) { p->CharsetFile = CHARSET_EBCDIC; }
void EbcdicLf(FileProfile* p) {
    p->CharsetFile = CHARSET_EBCDIC;
    StrCopyField(p->EbcdicRecordTerminator, "EBCDIC_LF");
}

struct RunCase {
    const char* name;
    void (*setup)(FileProfile*);
    std::string terminator;
    const char* found;  // record terminator the load keeps
};

const RunCase kRunCases[] = {
    {"LF", Ascii, "\n", "LF"},
    {"CR+LF", Ascii, "\r\n", "CR+LF"},
    {"CR", Ascii, "\r", "CR"},
    {"CR+LF strict", AsciiStrict, "\r\n", "CR+LF"},
    {"LF strict", AsciiStrict, "\n", "LF"},
    {"LF with x'1A' read as the end", AsciiEofRead, "\n", "LF"},
    {"EBCDIC NL", EbcdicNl, "\x15", "EBCDIC_NL"},
    {"EBCDIC LF", EbcdicLf, "\x25", "EBCDIC_LF"},
};

// Records of every length from 0 to 100 in a file of several read buffers: each record comes back
// whole, with the terminator at every place in a word and records across buffer ends.
TEST(LoadRuns, RecordsOfEveryLengthAcrossBuffers) {
    for (const RunCase& c : kRunCases) {
        SCOPED_TRACE(c.name);
        RunLoader l;
        c.setup(l.e->profile);
        const int count = 4500;
        std::string bytes;
        std::vector<std::string> records;
        for (int i = 0; i < count; i++) {
            records.push_back(Ordinary(i, (i * 37) % 101));
            bytes += records.back() + c.terminator;
        }
        ASSERT_GT(bytes.size(), 3u * LOAD_READ_BUF_SIZE);
        ASSERT_EQ(l.Open(bytes), 0);
        EXPECT_EQ(DataLines(l.e), records);
        EXPECT_STREQ(l.e->loadBuffer->recordTerminator, c.found);
        EXPECT_EQ(l.e->loadBuffer->recordsRead, count);
    }
}

// One special byte at each place of the first three words of a record.
TEST(LoadRuns, SpecialByteAtEveryPlaceInAWord) {
    for (int at = 0; at < 24; at++) {
        SCOPED_TRACE(at);
        std::string before = Ordinary(at, at);
        {
            RunLoader l;  // LF ends the record
            ASSERT_EQ(l.Open(before + "\n" + Ordinary(1, 30) + "\n"), 0);
            EXPECT_EQ(DataLines(l.e), (std::vector<std::string>{before, Ordinary(1, 30)}));
        }
        {
            RunLoader l;  // CR ends it, LF after it is part of the terminator
            ASSERT_EQ(l.Open(before + "\r\n" + Ordinary(2, 30)), 0);
            EXPECT_EQ(DataLines(l.e), (std::vector<std::string>{before, Ordinary(2, 30)}));
            EXPECT_STREQ(l.e->loadBuffer->recordTerminator, "CR+LF");
        }
        {
            RunLoader l;  // strict CR+LF: a CR without LF is data
            l.e->profile->BOOLreadeorstrict = 1;
            std::string second = before + "\r" + Ordinary(3, 20);
            ASSERT_EQ(l.Open("x\r\n" + second + "\r\n"), 0);
            EXPECT_EQ(DataLines(l.e), (std::vector<std::string>{"x", second}));
        }
        {
            RunLoader l;  // TAB expands to the next multiple of TabsIn
            l.e->profile->TabsIn = 4;
            std::string expanded = before + std::string(static_cast<size_t>(4 - at % 4), ' ') + "Z";
            ASSERT_EQ(l.Open(before + "\tZ\n" + Ordinary(4, 30) + "\n"), 0);
            EXPECT_EQ(DataLines(l.e), (std::vector<std::string>{expanded, Ordinary(4, 30)}));
        }
        {
            RunLoader l;  // x'1A' ends the file
            l.e->profile->BOOLeofread = 1;
            ASSERT_EQ(l.Open("first\n" + before + "\x1a" + Ordinary(5, 30) + "\n"), 0);
            std::vector<std::string> expected = {"first"};
            if (at > 0) expected.push_back(before);
            EXPECT_EQ(DataLines(l.e), expected);
        }
        {
            RunLoader l;  // x'1A' is data without BOOLeofread
            std::string record = before + "\x1a" + Ordinary(6, 30);
            ASSERT_EQ(l.Open(record + "\n"), 0);
            EXPECT_EQ(DataLines(l.e), (std::vector<std::string>{record}));
        }
    }
}

// Records whose terminator begins a few bytes before, at, or just after the end of the first read
// buffer, under every terminator: the record, its terminator and the next record are all whole.
TEST(LoadRuns, TerminatorAtTheEndOfTheReadBuffer) {
    for (const RunCase& c : kRunCases) {
        for (int d = -3; d <= 2; d++) {
            SCOPED_TRACE(std::string(c.name) + ", terminator at " + std::to_string(d));
            RunLoader l;
            c.setup(l.e->profile);
            const int at = LOAD_READ_BUF_SIZE + d;  // where the cut record's terminator begins
            const int filler = 99;
            const int each = filler + static_cast<int>(c.terminator.size());
            std::string bytes;
            std::vector<std::string> records;
            for (int k = 0; k < at / each - 1; k++) {
                records.push_back(Ordinary(k, filler));
                bytes += records.back() + c.terminator;
            }
            records.push_back(Ordinary(7, at - static_cast<int>(bytes.size())));
            bytes += records.back() + c.terminator;
            for (int k = 0; k < 3; k++) {
                records.push_back(Ordinary(k + 11, 5 + k));
                bytes += records.back() + c.terminator;
            }
            ASSERT_EQ(bytes.substr(static_cast<size_t>(at), c.terminator.size()), c.terminator);
            ASSERT_EQ(l.Open(bytes), 0);
            EXPECT_EQ(DataLines(l.e), records);
            EXPECT_STREQ(l.e->loadBuffer->recordTerminator, c.found);
        }
    }
}

// The first terminator of the file is a CR that ends the read buffer: what follows it, in the next
// read, decides whether it was CR+LF, CR, or a CR that fixes nothing (before a form feed).
TEST(LoadRuns, FirstTerminatorCrAtTheEndOfTheReadBuffer) {
    const struct {
        std::string after;
        std::vector<std::string> rest;
        const char* found;
    } cases[] = {
        {"\nb\r\nc", {"b", "c"}, "CR+LF"},
        {"b\nc", {"b", "c"}, "CR"},
        {"\x0c" "b\nc", {"\x0c" "b", "c"}, "LF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.found);
        RunLoader l;
        l.e->profile->MaxRecLen = LOAD_MAX_RECLEN;
        std::string first = Ordinary(3, LOAD_READ_BUF_SIZE - 1);
        ASSERT_EQ(l.Open(first + "\r" + c.after), 0);
        std::vector<std::string> expected = {first};
        expected.insert(expected.end(), c.rest.begin(), c.rest.end());
        EXPECT_EQ(DataLines(l.e), expected);
        EXPECT_STREQ(l.e->loadBuffer->recordTerminator, c.found);
    }
}

// A record exactly MaxRecLen long is whole under every LongRecordOption, and nothing is said.
TEST(LoadRuns, RecordOfExactlyMaxRecLen) {
    for (const char* option : {"Notify", "Fold", "AutoIncrease", "IgnoreExcessBlanks"}) {
        for (const std::string terminator : {"\r\n", "\n", "\r"}) {
            SCOPED_TRACE(std::string(option) + ", " + std::to_string(terminator.size()) + "-byte terminator");
            RunLoader l;
            StrCopyField(l.e->profile->LongRecordOption, option);
            l.e->profile->MaxRecLen = 8;
            l.e->profile->boundsRight = 8;
            ASSERT_EQ(l.Open("12345678" + terminator + "abcdefgh" + terminator + "x"), 0);
            EXPECT_EQ(DataLines(l.e), (std::vector<std::string>{"12345678", "abcdefgh", "x"}));
            EXPECT_EQ(l.e->profile->MaxRecLen, 8);
            EXPECT_TRUE(Ui().messages.empty());
        }
    }
}

// RDP records whose length field or data is cut by the end of the read buffer, at each place.
TEST(LoadRuns, RdpRecordsAcrossTheEndOfTheReadBuffer) {
    for (int d = -6; d <= 2; d++) {
        SCOPED_TRACE(d);
        TestSession t;
        EditRecord* e = TestEditNew(t.s, 'R');
        const int at = LOAD_READ_BUF_SIZE + d;  // where the cut record's length field begins
        std::string bytes;
        std::vector<std::string> records;
        auto add = [&](const std::string& data) {
            records.push_back(data);
            bytes += static_cast<char>(data.size() >> 8);
            bytes += static_cast<char>(data.size() & 0xFF);
            bytes += data;
        };
        for (int k = 0; static_cast<int>(bytes.size()) + 2 * 302 < at; k++) add(Ordinary(k, 300));
        add(Ordinary(5, at - static_cast<int>(bytes.size()) - 2));
        ASSERT_EQ(static_cast<int>(bytes.size()), at);
        add(Ordinary(6, 4));
        add(Ordinary(7, 0));
        add(Ordinary(8, 9));
        std::string path = t.Path("rdp.dat");
        FileWrite(path, bytes);
        StrCopyField(e->fullName, path.c_str());
        ASSERT_EQ(EditFileOpen(e), 0);
        FileLoadClose(e);
        EXPECT_EQ(DataLines(e), records);
        EditFree(e);
    }
}

// A run cut by the maximum record length in the middle of a word: records fold at exactly MaxRecLen.
TEST(LoadRuns, FoldAtMaxRecLenInsideAWord) {
    for (int max : {1, 7, 8, 9, 20}) {
        SCOPED_TRACE(max);
        RunLoader l;
        StrCopyField(l.e->profile->LongRecordOption, "Fold");
        l.e->profile->MaxRecLen = max;
        l.e->profile->boundsRight = max;
        l.t.s->quietLoad = 1;
        std::string bytes;
        std::vector<std::string> pieces;
        for (int len = 0; len <= 50; len++) {
            std::string record = Ordinary(len, len);
            bytes += record + "\r\n";
            if (record.empty()) pieces.push_back("");
            for (size_t from = 0; from < record.size(); from += static_cast<size_t>(max))
                pieces.push_back(record.substr(from, static_cast<size_t>(max)));
        }
        ASSERT_EQ(l.Open(bytes), 0);
        EXPECT_EQ(DataLines(l.e), pieces);
    }
}

}  // namespace
