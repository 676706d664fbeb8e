// File load and record reader: record formats, terminators, character sets, long records, bad input.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/vars.h"
#include "load_fixture.h"

namespace {

// Takes the length from the array type, so embedded NULs survive: B("\0\x03" "abc") is 5 bytes,
// while a std::string built from the bare literal would stop at the first NUL and be empty. N - 1
// drops the NUL the compiler appends.
template <size_t N> std::string B(const char (&s)[N]) { return std::string(s, N - 1); }

// Pairs a test session with one edit record. The destructor body runs before the members are
// destroyed, so EditFree still finds the session that e points to. Profile settings have to be
// changed before Open to have an effect on the load.
struct Loader {
    TestSession t;
    EditRecord* e = nullptr;
    int rc = 0;
    // Set by Open, and used to build the expected message texts. Tests that call EditFileOpen
    // themselves keep their own path and leave this one empty.
    std::string path;
    explicit Loader(char recfm, char mode = 'E') { e = TestEditNew(t.s, recfm, mode); }
    ~Loader() { EditFree(e); }
    FileProfile* p() { return e->profile; }
    // Writes the fixture byte-exact, opens it and checks that the load left the file as it was.
    int Open(const std::string& bytes, const char* name = "f.dat") {
        path = t.Path(name);
        FileWrite(path, bytes);
        StrCopyField(e->fullName, path.c_str());
        rc = EditFileOpen(e);
        // Closing comes before the file is read back. The load buffer outlives the close, so tests
        // can still look at its recordTerminator, recordsRead and bom after Open returns.
        FileLoadClose(e);
        // An EXPECT and not an ASSERT, because ASSERT macros return without a value and do not
        // compile in a function that returns int.
        EXPECT_EQ(FileRead(path), bytes) << "the load changed the file on disk";
        return rc;
    }
    // After a load that ran to its end or was aborted this is the Bottom of File line; in a lazy
    // load that has more to read it is still a data line.
    LineRecord* last() { return LineLast(&e->lines); }
};

// ---------------------------------------------------------------------------------------------
// RECFM V, ASCII: terminators, end of file, trailing blanks, TABs.

struct VCase {
    const char* name;
    std::string bytes;
    // Runs on the profile that TestProfileNew made and before the file is opened, so it overrides
    // the defaults.
    void (*setup)(FileProfile*);
    std::vector<std::string> lines;
    // Empty when the load met no terminator, as for an empty file.
    const char* terminator;  // record terminator found
};

// Leaves the defaults in force, under which the cases below expect trailing blanks to be stripped
// and x'1A' to be data.
void NoSetup(FileProfile*) {}
// Once the first terminator is known, other terminators become data: after CR+LF a lone LF stays
// in the record, and in an LF file so does a CR.
void Strict(FileProfile* p) { p->BOOLreadeorstrict = 1; }
void EofRead(FileProfile* p) { p->BOOLeofread = 1; }
void Leave(FileProfile* p) { StrCopyField(p->TrailingBlanksOption, "LeaveBlanksAsIs"); }
// Despite the option's name the padding already shows in the loaded line: "ab" comes back as 8
// characters, 2 of text and 6 blanks. The right bound is set to the same 8 as the record length.
void PadTo8(FileProfile* p) {
    StrCopyField(p->TrailingBlanksOption, "PadBlanksOnWrite");
    p->MaxRecLen = 8;
    p->boundsRight = 8;
}
void Tabs8(FileProfile* p) { p->TabsIn = 8; }
// With 4, "ab\tc\td" gets 2 blanks after "ab" and 3 after "c", so "c" begins at column 5 and "d"
// at column 9. A record of one TAB becomes 4 blanks, which stripping then reduces to an empty
// line.
void Tabs4(FileProfile* p) { p->TabsIn = 4; }
void NoTabs(FileProfile* p) { p->TabsIn = 0; }

// A terminator closes a record and does not open another: "a\n\nb\n" is three records, "\r\n" is
// one empty record, and an empty file has none. Without strict reading, LF, CR+LF and CR may be
// mixed and the first that fixes the format is reported. Literals are split after some hex escapes
// because a following hex digit would join them: "\x1ac" would be one escape, not x'1A' and 'c'.
const VCase kVCases[] = {
    {"crlf", B("one\r\ntwo\r\n"), NoSetup, {"one", "two"}, "CR+LF"},
    {"lf", B("one\ntwo\n"), NoSetup, {"one", "two"}, "LF"},
    {"lone cr", B("one\rtwo\r"), NoSetup, {"one", "two"}, "CR"},
    {"last record without terminator", B("one\r\ntwo"), NoSetup, {"one", "two"}, "CR+LF"},
    {"empty file", B(""), NoSetup, {}, ""},
    {"only a terminator", B("\r\n"), NoSetup, {""}, "CR+LF"},
    {"empty records kept, empty end dropped", B("a\n\nb\n"), NoSetup, {"a", "", "b"}, "LF"},
    {"mixed terminators, first one fixes", B("a\nb\r\nc\rd"), NoSetup, {"a", "b", "c", "d"}, "LF"},
    {"strict: lone LF after CR+LF is data", B("a\r\nb\nc\r\n"), Strict, {"a", "b\nc"}, "CR+LF"},
    {"strict: CR not before LF is data", B("a\r\nb\rc\r\n"), Strict, {"a", "b\rc"}, "CR+LF"},
    {"strict: LF file keeps CR as data", B("a\nb\rc\n"), Strict, {"a", "b\rc"}, "LF"},
    {"CR before form feed does not fix", B("a\r\x0c" "b\nc"), NoSetup, {"a", "\x0c" "b", "c"}, "LF"},
    {"x'1A' ends the file", B("a\r\nb\x1a" "c\r\nd\r\n"), EofRead, {"a", "b"}, "CR+LF"},
    {"x'1A' is data without BOOLeofread", B("a\r\nb\x1a" "c\r\n"), NoSetup, {"a", "b\x1a" "c"}, "CR+LF"},
    {"x'1A' alone at the start", B("\x1a" "abc"), EofRead, {}, ""},
    {"trailing blanks stripped", B("ab  \r\n  \r\n"), NoSetup, {"ab", ""}, "CR+LF"},
    {"trailing blanks left", B("ab  \r\n"), Leave, {"ab  "}, "CR+LF"},
    {"trailing blanks padded", B("ab\r\n"), PadTo8, {"ab      "}, "CR+LF"},
    {"TAB at column 1 moves to 9", B("\tX\n"), Tabs8, {"        X"}, "LF"},
    {"TABs to multiples of TabsIn", B("ab\tc\td\n\t\n"), Tabs4, {"ab  c   d", ""}, "LF"},
    {"TabsIn 0 keeps TABs", B("a\tb\n"), NoTabs, {"a\tb"}, "LF"},
    {"binary bytes", B("a\0b\xff\x80\r\n\x01\x02"), NoSetup, {B("a\0b\xff\x80"), B("\x01\x02")}, "CR+LF"},
};

class LoadV : public ::testing::TestWithParam<VCase> {};

// Loads one case and checks the lines, the terminator found, the closing Bottom of File line and
// the bookkeeping of the data lines.
TEST_P(LoadV, RecordsAndTerminator) {
    const VCase& c = GetParam();
    Loader l('V');
    c.setup(l.p());
    ASSERT_EQ(l.Open(c.bytes), 0);
    EXPECT_EQ(DataLines(l.e), c.lines);
    EXPECT_STREQ(l.e->loadBuffer->recordTerminator, c.terminator);
    // Must stop the test here, since the next checks dereference the last line.
    ASSERT_NE(l.last(), nullptr);
    EXPECT_EQ(l.last()->type, LINE_BOTTOM);
    EXPECT_EQ(LineText(l.last()), "*** Bottom of File ***");
    // Counts data records without the Bottom of File line, so a file that begins with x'1A' under
    // BOOLeofread gives 0.
    EXPECT_EQ(l.e->loadBuffer->recordsRead, static_cast<int>(c.lines.size()));
    EXPECT_EQ(l.e->mode, 'E');
    int n = 0;
    for (LineRecord* line = LineFirst(&l.e->lines); line; line = line->next) {
        if (line->type != LINE_DATA) continue;
        // Data lines are numbered from 1 without gaps; lines of other types take no number from
        // the count.
        EXPECT_EQ(line->lineNumber, ++n);
        // A loaded line is one block, its text behind its record, with no more room than the
        // block's rounding gives.
        EXPECT_EQ(line->textOutside, 0);
        // Short lines still get room for LINE_BODY_MIN bytes, so the slack is measured from the
        // larger of that and the text length. Rounding may add up to 7 bytes.
        EXPECT_LT(line->TextCapacity() - std::max<int>(line->textLength, LINE_BODY_MIN), 8);
    }
}

// Tests are named by index because the case names hold blanks, quotes and '+', which gtest does
// not accept in a test name.
INSTANTIATE_TEST_SUITE_P(Load, LoadV, ::testing::ValuesIn(kVCases),
                         [](const ::testing::TestParamInfo<VCase>& i) { return "case" + std::to_string(i.index); });

// With TABs at 8, "cd" would begin at column 9 and "x" at column 17, beyond the limit of 10. The
// record is then kept with its TABs, 7 bytes long, instead of being expanded in part.
TEST(Load, TabExpansionBeyondMaxRecLenKeepsTabsAndTellsOnce) {
    Loader l('V');
    l.p()->TabsIn = 8;
    l.p()->MaxRecLen = 10;
    l.p()->boundsRight = 10;
    ASSERT_EQ(l.Open(B("ab\tcd\tx\nab\tcd\tx\nok\n")), 0);
    EXPECT_EQ(DataLines(l.e), (std::vector<std::string>{"ab\tcd\tx", "ab\tcd\tx", "ok"}));
    // Two records could not be expanded, yet there is one message for the whole load.
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0], "File:  " + l.path +
                                    "\n\nTAB expansion would exceed  MaxRecordLength(10)  in File Profile(TXT)\n\nTABs "
                                    "retained.");
}

// ---------------------------------------------------------------------------------------------
// Records longer than MaxRecLen under each LongRecordOption.

TEST(Load, LongRecordAutoIncreaseRaisesMaxRecLen) {
    Loader l('V');
    StrCopyField(l.p()->LongRecordOption, "AutoIncrease");
    l.p()->MaxRecLen = 8;
    l.p()->boundsRight = 8;
    // A raised record length is written to the profile of the file type, so the profile folder is
    // pointed at the test's own directory.
    VarPut(l.t.s, "ZPATH.FILEPROFILES", l.t.dir.c_str());
    ASSERT_EQ(l.Open(B("123456789AB\r\nx\r\n")), 0);
    EXPECT_EQ(DataLines(l.e), (std::vector<std::string>{"123456789AB", "x"}));
    EXPECT_EQ(l.p()->MaxRecLen, 11);
    // The right bound stood at the old maximum and moves with it from 8 to 11.
    EXPECT_EQ(l.p()->boundsRight, 11);
    EXPECT_TRUE(Ui().messages.empty());
}

// The first record, 11 bytes, folds into 8 + 3, and the second, 19 bytes, into 8 + 8 + 3.
TEST(Load, LongRecordFoldSplitsAndReports) {
    Loader l('V');
    StrCopyField(l.p()->LongRecordOption, "Fold");
    l.p()->MaxRecLen = 8;
    l.p()->boundsRight = 8;
    ASSERT_EQ(l.Open(B("123456789AB\r\n1234567890123456789\r\nx")), 0);
    EXPECT_EQ(DataLines(l.e),
              (std::vector<std::string>{"12345678", "9AB", "12345678", "90123456", "789", "x"}));
    ASSERT_EQ(Ui().messages.size(), 1u);
    // The 3 counts the cuts and not the long records: one cut in the first record and two in the
    // second.
    EXPECT_EQ(Ui().messages[0], l.path +
                                    "\n\nOn load  3  records were folded at File Profile MaxRexLength  8\n\nWARNING:  "
                                    "If you SAVE a file with folded records, they become permanently folded.");
}

TEST(Load, FoldReportSilentUnderQuietLoad) {
    Loader l('V');
    StrCopyField(l.p()->LongRecordOption, "Fold");
    l.p()->MaxRecLen = 8;
    // Silences the report but not the folding: the 9 bytes still become two lines of 8 and 1.
    l.t.s->quietLoad = 1;
    ASSERT_EQ(l.Open(B("123456789\n")), 0);
    EXPECT_EQ(DataLines(l.e).size(), 2u);
    EXPECT_TRUE(Ui().messages.empty());
}

TEST(Load, LongRecordIgnoreExcessBlanksCutsBlanks) {
    Loader l('V');
    StrCopyField(l.p()->LongRecordOption, "IgnoreExcessBlanks");
    // Needed to make the cut visible. With stripping on, the first record would come back as
    // "1234567" however many blanks the load had cut.
    StrCopyField(l.p()->TrailingBlanksOption, "LeaveBlanksAsIs");
    l.p()->MaxRecLen = 8;
    ASSERT_EQ(l.Open(B("1234567     \r\n12345678    \r\nx\r\n")), 0);
    // The first record has 7 characters and 5 blanks; the cut at 8 leaves one blank. The second
    // loses its 4 excess blanks and ends exactly at the limit.
    EXPECT_EQ(DataLines(l.e), (std::vector<std::string>{"1234567 ", "12345678", "x"}));
    EXPECT_TRUE(Ui().messages.empty());
}

// Builds the text expected when a record is longer than MaxRecLen; record counts from 1. The
// result points into a static string that the next call overwrites, so compare it before calling
// again.
const char* NotifyText(const std::string& path, int record, int maxRecLen) {
    static std::string text;
    text = "File:  " + path + "\n\nRecord(" + std::to_string(record) + ")  length exceeds  MaxRecordLength(" +
           std::to_string(maxRecLen) +
           ")  in FileProfile(TXT). File load terminated.\n\nTo remedy, invoke OPTIONS, item FILE PROFILES, item "
           "GENERAL, double-click on FileProfile(TXT)\n\nReview choices for field  'LongRecordOption', or set field  "
           "'MaxRecordLength'  to a value greater than  " +
           std::to_string(maxRecLen) + ".";
    return text.c_str();
}

// The excess "  X" of record 2 is not all blank, so cutting it would lose text. The load stops
// with the same message as under Notify, and record 3 is not read.
TEST(Load, LongRecordIgnoreExcessBlanksTurnsToNotifyOnText) {
    Loader l('V');
    StrCopyField(l.p()->LongRecordOption, "IgnoreExcessBlanks");
    l.p()->MaxRecLen = 8;
    EXPECT_EQ(l.Open(B("ok\r\n12345678  X\r\nnever\r\n")), -1);
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0], NotifyText(l.path, 2, 8));
    // The switch is made in the profile of this edit and is still there after the load.
    EXPECT_STREQ(l.p()->LongRecordOption, "Notify");
}

// Sets no LongRecordOption, so it also pins Notify as the way the default profile behaves.
TEST(Load, LongRecordNotifyAbortsKeepingWhatWasRead) {
    Loader l('V');
    l.p()->MaxRecLen = 8;
    EXPECT_EQ(l.Open(B("ok\r\n123456789\r\nnever\r\n")), -1);
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0], NotifyText(l.path, 2, 8));
    // The record that was too long is dropped whole: no first 8 bytes of it appear as a line.
    EXPECT_EQ(DataLines(l.e), (std::vector<std::string>{"ok"}));
    EXPECT_EQ(l.last()->type, LINE_BOTTOM);
    EXPECT_EQ(l.e->mode, 'V');  // an aborted Edit cannot be saved over the file
    EXPECT_EQ(l.e->modified, 0);
    EXPECT_EQ(l.e->loadBuffer->file, nullptr);
}

TEST(Load, RecordBeyondAbsoluteMaximum) {
    // One byte more than the absolute maximum of 128000.
    std::string big(128001, 'a');
    {
        Loader l('V');
        l.p()->MaxRecLen = 128000;
        // At the absolute maximum MaxRecordOption decides, not LongRecordOption. With Fold the
        // record becomes a line of 128000 bytes and one of 1 byte, and the load succeeds.
        StrCopyField(l.p()->MaxRecordOption, "Fold");
        ASSERT_EQ(l.Open(big + "\r\nz"), 0);
        std::vector<std::string> lines = DataLines(l.e);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0].size(), 128000u);
        EXPECT_EQ(lines[1], "a");
        EXPECT_EQ(lines[2], "z");
        ASSERT_EQ(Ui().messages.size(), 1u);
        EXPECT_EQ(Ui().messages[0], "File:  " + l.path +
                                        "\n\n1  records exceeded the absolute max record length of  128000.\n\nThese "
                                        "records were folded during file load.\n\nWARNING:  If you SAVE a file with "
                                        "folded records, they become permanently folded.");
    }
    {
        // The same record with MaxRecordOption left at its default: the load is aborted at record
        // 1. The file has no terminator, so the length alone triggers it.
        Loader l('V');
        l.p()->MaxRecLen = 128000;
        EXPECT_EQ(l.Open(big), -1);
        ASSERT_EQ(Ui().messages.size(), 1u);
        EXPECT_EQ(Ui().messages[0], "File:  " + l.path +
                                        "\n\nRecord(1)  length exceeds absolute max of  128000. File load "
                                        "terminated.\n\nTo remedy, invoke OPTIONS, item FILE PROFILES, item GENERAL, "
                                        "double-click on FileProfile(TXT)\n\nSet field  'MaxRecordOption'  to  'Fold'");
    }
}

// ---------------------------------------------------------------------------------------------
// UTF-16 text.

TEST(Load, Utf16LittleEndianNarrowsAndAsksInEdit) {
    Loader l('V');
    // Queues the reply to the question the load asks about replaced characters; Yes means switch
    // to View.
    Ui().answers = {UI_ANSWER_YES};
    // After the mark x'FFFE' each pair has its low byte first: 'a', CR, LF, then x'00' x'01',
    // which is U+0100 and does not fit in one byte, then 'b' and 'c'.
    ASSERT_EQ(l.Open(B("\xff\xfe" "a\0\r\0\n\0\x00\x01" "b\0c\0")), 0);
    EXPECT_EQ(DataLines(l.e), (std::vector<std::string>{"a", "?bc"}));
    EXPECT_STREQ(l.e->loadBuffer->recordTerminator, "CR+LF");
    EXPECT_EQ(l.e->loadBuffer->utf16, 1);
    // UTF-16 text is marked for loading in one go, although the session asked for nothing of the
    // kind.
    EXPECT_EQ(l.e->loadBuffer->loadCompletely, 1);
    EXPECT_EQ(l.e->loadBuffer->replacedChars, 1);
    EXPECT_EQ(l.e->loadBuffer->bom[0], 0xFF);
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0], "File is in Unicode format (UTF-16).\n1  characters with value greater than  x'FF'  "
                                "were replaced with  '?'.\n\n" +
                                    l.path +
                                    "\n\nIf you SAVE this file on exit from Edit, characters replaced with  '?'  "
                                    "will remain  '?'.\n\nTo switch to View mode, click on 'Yes'.\n\nTo continue in "
                                    "Edit mode, click on 'No'.");
    EXPECT_EQ(l.e->mode, 'V');
    // The '?' in the text does not count as a change, because the edit has moved to View.
    EXPECT_EQ(l.e->modified, 0);
}

TEST(Load, Utf16BigEndianStaysInEditOnNo) {
    Loader l('V');
    Ui().answers = {UI_ANSWER_NO};
    // With the mark x'FEFF' the high byte comes first, so x'20AC' is U+20AC and becomes '?', while
    // x'0061' is 'a'.
    ASSERT_EQ(l.Open(B("\xfe\xff\0a\0\n\x20\xac\0b")), 0);
    EXPECT_EQ(DataLines(l.e), (std::vector<std::string>{"a", "?b"}));
    EXPECT_STREQ(l.e->loadBuffer->recordTerminator, "LF");
    EXPECT_EQ(l.e->mode, 'E');
    EXPECT_EQ(l.e->modified, 1);  // a save would keep the '?'
}

// A load that is already in View has nothing to ask: the message ends after the path, and no
// answer is queued. U+0101 and U+0202 are both replaced.
TEST(Load, Utf16InViewOnlyTells) {
    Loader l('V', 'V');
    ASSERT_EQ(l.Open(B("\xff\xfe\x01\x01\x02\x02" "a\0")), 0);
    EXPECT_EQ(DataLines(l.e), (std::vector<std::string>{"??a"}));
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0], "File is in Unicode format (UTF-16).\n2  characters with value greater than  x'FF'  "
                                "were replaced with  '?'.\n\n" +
                                    l.path + "\n\n");
}

// A UTF-16 file of odd length ends in half a character, which no line can hold: an Edit opens in
// Browse so that no SAVE can drop that byte, and every mode says why the byte is not shown.
TEST(Load, Utf16OddLengthOpensInBrowseAndTells) {
    const std::string text = "File is in Unicode format (UTF-16), but its length is an odd number of bytes: the last "
                             "byte is no whole character and is not shown.\n\n";
    // An Edit moves to Browse and its message gets a last sentence saying so; View and Browse keep
    // their mode and add nothing to the text.
    const struct {
        char mode, after;
        const char* tail;
    } cases[] = {
        {'E', 'B', "\n\nSo that a SAVE can not lose it, the file is opened in BROWSE mode."},
        {'V', 'V', ""},
        {'B', 'B', ""},
    };
    for (const auto& c : cases) {
        Loader l('V', c.mode);
        // 9 bytes: the mark, three whole characters ('a', LF, 'b') and a single 'c', which must
        // not turn up in a line.
        ASSERT_EQ(l.Open(B("\xff\xfe" "a\0\n\0" "b\0" "c")), 0);
        EXPECT_EQ(DataLines(l.e), (std::vector<std::string>{"a", "b"})) << c.mode;
        EXPECT_EQ(l.e->mode, c.after);
        EXPECT_EQ(l.e->modified, 0);
        // Compares the whole list, so a second message would fail as well as a wrong text.
        EXPECT_EQ(Ui().messages, (std::vector<std::string>{text + l.path + c.tail})) << c.mode;
    }
    // With characters replaced as well, an Edit asks no question about View: it is a Browse.
    Loader l('V');
    // 7 bytes: the mark, U+0100, 'a' and a lone x'00', so both a replacement and an odd length
    // have to be reported. No answer is queued.
    ASSERT_EQ(l.Open(B("\xfe\xff\x01\x00\0a\0")), 0);
    EXPECT_EQ(DataLines(l.e), (std::vector<std::string>{"?a"}));
    EXPECT_EQ(l.e->mode, 'B');
    EXPECT_EQ(l.e->modified, 0);
    // Order matters: the odd length is told first, with the move to Browse, and the replacements
    // after it without the question about View.
    ASSERT_EQ(Ui().messages.size(), 2u);
    EXPECT_EQ(Ui().messages[0], text + l.path + cases[0].tail);
    EXPECT_EQ(Ui().messages[1], "File is in Unicode format (UTF-16).\n1  characters with value greater than  x'FF'  "
                                "were replaced with  '?'.\n\n" +
                                    l.path + "\n\n");
}

TEST(Load, TwoByteFileIsNeverTakenForAMark) {
    Loader l('V');
    // The whole file is the two bytes of a little-endian mark. They come back as one ordinary
    // record, not as an empty UTF-16 file.
    ASSERT_EQ(l.Open(B("\xff\xfe")), 0);
    EXPECT_EQ(DataLines(l.e), (std::vector<std::string>{B("\xff\xfe")}));
    EXPECT_EQ(l.e->loadBuffer->utf16, 0);
}

// ---------------------------------------------------------------------------------------------
// EBCDIC.

struct EbcdicCase {
    // Both the profile setting and the terminator the load must report: in EBCDIC the profile
    // decides, not the first terminator found.
    const char* terminator;
    std::string bytes;
    std::vector<std::string> lines;
};

// The other line end stays in the text: under EBCDIC_NL x'25' is data, under EBCDIC_LF x'15' is.
// Under ASCII_LF the bytes C2 0D 0A give a record of C2 0D, because the CR is no part of that
// terminator.
const EbcdicCase kEbcdicCases[] = {
    {"EBCDIC_NL", B("\xc1\xc2\x15\xc3\x25\xc4\x15\xc5"), {B("\xc1\xc2"), B("\xc3\x25\xc4"), B("\xc5")}},
    {"EBCDIC_LF", B("\xc1\xc2\x25\xc3\x15\xc4\x25"), {B("\xc1\xc2"), B("\xc3\x15\xc4")}},
    {"ASCII_LF", B("\xc1\x0a\xc2\x0d\x0a"), {B("\xc1"), B("\xc2\x0d")}},
    {"ASCII_CRLF", B("\xc1\x0d\x0a\xc2\x0a\xc3\x0d\x0a"), {B("\xc1"), B("\xc2\x0a\xc3")}},
    // Trailing EBCDIC blanks (x'40') are stripped; an ASCII blank is data.
    {"EBCDIC_NL", B("\xc1\x40\x40\x15\xc2\x20\x15"), {B("\xc1"), B("\xc2\x20")}},
};

class LoadEbcdic : public ::testing::TestWithParam<EbcdicCase> {};

TEST_P(LoadEbcdic, OnlyTheProfileTerminatorEndsRecords) {
    const EbcdicCase& c = GetParam();
    Loader l('V');
    l.p()->CharsetFile = CHARSET_EBCDIC;
    StrCopyField(l.p()->EbcdicRecordTerminator, c.terminator);
    ASSERT_EQ(l.Open(c.bytes), 0);
    EXPECT_EQ(DataLines(l.e), c.lines);
    EXPECT_STREQ(l.e->loadBuffer->recordTerminator, c.terminator);
    // The test does not set this; loading an EBCDIC file turns strict reading on in the profile in
    // memory.
    EXPECT_EQ(l.p()->BOOLreadeorstrict, 1u);
    // Data lines carry the character set themselves, so the mark is checked line by line.
    for (LineRecord* line = LineFirst(&l.e->lines); line; line = line->next)
        if (line->type == LINE_DATA) EXPECT_EQ(line->ebcdicText, 1);
}

INSTANTIATE_TEST_SUITE_P(Load, LoadEbcdic, ::testing::ValuesIn(kEbcdicCases));

TEST(Load, EbcdicTabExpandsWithEbcdicBlanks) {
    Loader l('V');
    l.p()->CharsetFile = CHARSET_EBCDIC;
    l.p()->TabsIn = 4;
    // x'05' is the EBCDIC TAB: after x'C1' it becomes three x'40', which puts x'C2' at column 5.
    // x'09' is a TAB in ASCII and stays as data here.
    ASSERT_EQ(l.Open(B("\xc1\x05\xc2\x15\x09\x15")), 0);
    EXPECT_EQ(DataLines(l.e), (std::vector<std::string>{B("\xc1\x40\x40\x40\xc2"), B("\x09")}));
}

// ---------------------------------------------------------------------------------------------
// RECFM F.

TEST(Load, FixedRecordsWithShortLastRecord) {
    std::string bytes;
    for (int i = 0; i < 250; i++) bytes += static_cast<char>('a' + i % 26);
    // An LF and a CR inside the first record, which must not end it: fixed records are cut by
    // length alone.
    bytes[5] = '\n';
    bytes[6] = '\r';
    Loader l('F');
    l.p()->MaxRecLen = 100;
    ASSERT_EQ(l.Open(bytes), 0);
    std::vector<std::string> lines = DataLines(l.e);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], bytes.substr(0, 100));
    EXPECT_EQ(lines[1], bytes.substr(100, 100));
    // 250 bytes at length 100 leave 50 for the last record, which is filled up to 100 with blanks.
    // This padding is not stripped again.
    EXPECT_EQ(lines[2], bytes.substr(200) + std::string(50, ' '));
    EXPECT_STREQ(l.e->loadBuffer->recordTerminator, "");
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0],
              "RecordFormat=Fixed,  RecordLength=100,  Last record is short.\n\nActual record length does not match "
              "File Profile.\n\nSee OPTIONS, item FILE PROFILES, edit File Profile  TXT,  set field 'RecordLength' to "
              "evenly divide file size.\n\n" +
                  l.path);
}

// The fifth byte makes a short second record. Browse says nothing about it, and the three missing
// bytes are filled with x'40' because the file is EBCDIC.
TEST(Load, FixedShortRecordSilentInBrowseAndPaddedWithEbcdicBlanks) {
    Loader l('F', 'B');
    l.p()->MaxRecLen = 4;
    l.p()->CharsetFile = CHARSET_EBCDIC;
    ASSERT_EQ(l.Open(B("\xc1\xc2\xc3\xc4\xc5")), 0);
    EXPECT_EQ(DataLines(l.e), (std::vector<std::string>{B("\xc1\xc2\xc3\xc4"), B("\xc5\x40\x40\x40")}));
    EXPECT_TRUE(Ui().messages.empty());
}

TEST(Load, FixedBinaryRecordsAcrossChunks) {
    // 300 records of 256 bytes holding every byte value: more than one chunk, nothing interpreted.
    std::string record;
    for (int i = 0; i < 256; i++) record += static_cast<char>(i);
    std::string bytes;
    for (int i = 0; i < 300; i++) bytes += record;
    Loader l('F');
    l.p()->MaxRecLen = 256;
    ASSERT_EQ(l.Open(bytes), 0);
    std::vector<std::string> lines = DataLines(l.e);
    ASSERT_EQ(lines.size(), 300u);
    for (const std::string& s : lines) EXPECT_EQ(s, record);
    // 76800 bytes divide evenly by 256, so there is no short record to report.
    EXPECT_TRUE(Ui().messages.empty());
}

// ---------------------------------------------------------------------------------------------
// RDP.

struct RdpCase {
    const char* name;
    std::string bytes;
    const char* order;
    // The amount the length field holds beyond the data; the load subtracts it. A field of 5 with
    // 2 gives 3 bytes of data, and so does a field of 1 with -2.
    int addToReclen;
    // Static bytes around the length field, written as hex digits in either case: "C001" stands
    // for the two bytes x'C0' x'01'. Empty, "N" and "NONE" mean there are none.
    const char* before;
    const char* after;
    int rc;
    std::vector<std::string> lines;
    const char* message;  // the one message shown, or null for none
};

// A file that ends early is no error: a field of 5 with 2 bytes left gives a 2-byte record, and a
// lone byte of a length field is passed over. Missing static data or a length below the add-on
// aborts the load with -1, keeping the records before it. A length of 0 is an empty record.
const RdpCase kRdpCases[] = {
    {"ibm order", B("\0\x03" "abc\0\x02" "de\0\0"), "IBM", 0, "", "", 0, {"abc", "de", ""}, nullptr},
    {"intel order", B("\x03\0" "abc\x02\0" "de"), "Intel", 0, "", "", 0, {"abc", "de"}, nullptr},
    {"length holds the add-on", B("\0\x05" "abc"), "IBM", 2, "", "", 0, {"abc"}, nullptr},
    {"negative add-on", B("\0\x01" "abc"), "IBM", -2, "", "", 0, {"abc"}, nullptr},
    {"static data", B("\xc0\x01\0\x02\xff" "ab\xc0\x01\0\x01\xff" "c"), "IBM", 0, "C001", "ff", 0, {"ab", "c"},
     nullptr},
    {"static 'N' means none", B("\0\x01" "a"), "IBM", 0, "NONE", "N", 0, {"a"}, nullptr},
    {"binary data", B("\0\x04\r\n\0\x1a"), "IBM", 0, "", "", 0, {B("\r\n\0\x1a")}, nullptr},
    {"truncated data", B("\0\x05" "ab"), "IBM", 0, "", "", 0, {"ab"}, nullptr},
    {"truncated length field", B("\0\x02" "ab\0"), "IBM", 0, "", "", 0, {"ab"}, nullptr},
    {"static before missing", B("\xc0\0\x01" "a\xc1\0\x01" "b"), "IBM", 0, "C0", "", -1, {"a"},
     "Record 2, static data expected before Record Length field was not found.\n\nFile load aborted."},
    {"static after missing", B("\0\x01\xee" "a"), "IBM", 0, "", "EF", -1, {},
     "Record 1, static data expected after Record Length field was not found.\n\nFile load aborted."},
    {"length below the add-on", B("\0\x01" "a\0\x01" "b"), "IBM", 2, "", "", -1, {},
     "Record 1, Record Length field (1) is smaller than RDPAddToReclen (2).\n\nFile load aborted."},
};

class LoadRdp : public ::testing::TestWithParam<RdpCase> {};

TEST_P(LoadRdp, Records) {
    const RdpCase& c = GetParam();
    Loader l('R');
    StrCopyField(l.p()->RDPReclenByteOrder, c.order);
    l.p()->RDPAddToReclen = c.addToReclen;
    StrCopyField(l.p()->RDPStaticBefore, c.before);
    StrCopyField(l.p()->RDPStaticAfter, c.after);
    // An EXPECT, so the lines kept and the message are still checked in the cases where the load
    // is meant to fail.
    EXPECT_EQ(l.Open(c.bytes), c.rc);
    EXPECT_EQ(DataLines(l.e), c.lines);
    EXPECT_EQ(l.last()->type, LINE_BOTTOM);
    if (c.message) {
        ASSERT_EQ(Ui().messages.size(), 1u);
        EXPECT_EQ(Ui().messages[0], c.message);
        EXPECT_EQ(l.e->mode, 'V');
    } else {
        // The text after << is evaluated when the check fails, and then the list is not empty, so
        // taking its first element is valid.
        EXPECT_TRUE(Ui().messages.empty()) << Ui().messages[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Load, LoadRdp, ::testing::ValuesIn(kRdpCases),
                         [](const ::testing::TestParamInfo<RdpCase>& i) { return "case" + std::to_string(i.index); });

// LongRecordOption stays at its default, under which a long RECFM V record aborts the load. With
// RDP the length field states the size, and the maximum is raised instead.
TEST(Load, RdpLongRecordRaisesMaxRecLen) {
    Loader l('R');
    l.p()->MaxRecLen = 8;
    l.p()->boundsRight = 8;
    VarPut(l.t.s, "ZPATH.FILEPROFILES", l.t.dir.c_str());
    std::string data(300, 'x');
    // x'012C' is 300, the length of the data that follows.
    ASSERT_EQ(l.Open(B("\x01\x2c") + data + B("\0\x01" "y")), 0);
    EXPECT_EQ(DataLines(l.e), (std::vector<std::string>{data, "y"}));
    EXPECT_EQ(l.p()->MaxRecLen, 300);
    EXPECT_EQ(l.p()->boundsRight, 300);
}

// A MaxRecLen that the records raised is written to the profile of the file type once the load has
// read the whole file, with the right bound that followed it and nothing else the load changed.
// A damaged record (cut short by the end of the file, or in a load that was aborted) raises it for
// the edit only.
TEST(Load, RaisedMaxRecLenIsWrittenToTheProfileUnlessDamaged) {
    // 400 bytes serve as the data of a record that claims x'0200', that is 512, and so is cut
    // short by the end of the file.
    const std::string x300(300, 'x'), y400(400, 'y');
    const struct {
        const char* name;
        char recfm;
        uint32_t charset;
        const char* staticBefore;
        std::string bytes;
        int rc;
        int inMemory;   // MaxRecLen of the edit afterwards
        int written;    // MaxRecLen in the profile file, 0 when none is written
    } cases[] = {
        {"V AutoIncrease", 'V', CHARSET_ISO8859, "", B("123456789AB\r\nx\r\n"), 0, 11, 11},
        {"V AutoIncrease, EBCDIC", 'V', CHARSET_EBCDIC, "", B("\xc1\xc2\xc3\xc4\xc5\xc6\xc7\xc8\xc9\xd1\x15"), 0,
         10, 10},
        {"V, no record longer", 'V', CHARSET_ISO8859, "", B("12345678\r\n"), 0, 8, 0},
        {"RDP whole record", 'R', CHARSET_ISO8859, "", B("\x01\x2c") + x300, 0, 300, 300},
        {"RDP whole, then cut short", 'R', CHARSET_ISO8859, "", B("\x01\x2c") + x300 + B("\x02\x00") + y400, 0, 400,
         300},
        {"RDP cut short only", 'R', CHARSET_ISO8859, "", B("\x02\x00") + y400, 0, 400, 0},
        {"RDP aborted after a long record", 'R', CHARSET_ISO8859, "C0", B("\xc0\x01\x2c") + x300 + B("\xc1\0\x01" "z"),
         -1, 300, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Loader l(c.recfm);
        StrCopyField(l.p()->LongRecordOption, "AutoIncrease");
        StrCopyField(l.p()->RDPStaticBefore, c.staticBefore);
        l.p()->CharsetFile = c.charset;
        l.p()->MaxRecLen = 8;
        l.p()->boundsRight = 8;
        VarPut(l.t.s, "ZPATH.FILEPROFILES", l.t.dir.c_str());
        EXPECT_EQ(l.Open(c.bytes), c.rc);
        EXPECT_EQ(l.p()->MaxRecLen, c.inMemory);
        EXPECT_EQ(l.p()->boundsRight, c.inMemory);
        // FileRead gives "<missing>" for a file that does not exist, which is how the cases with
        // nothing to write are told apart.
        std::string file = FileRead(l.t.Path("VynFileProf.TXT.txt"));
        // Without the CRs the searches below can use a plain "\n" on both sides of a setting.
        file.erase(std::remove(file.begin(), file.end(), '\r'), file.end());
        if (!c.written) {
            EXPECT_EQ(file, "<missing>");
            continue;
        }
        const std::string length = std::to_string(c.written);
        // The line ends on both sides pin the whole setting, so a length of 11 is not found in 110
        // or in another key that ends the same way.
        EXPECT_NE(file.find("\nMaxRecLen=" + length + "\n"), std::string::npos) << file;
        EXPECT_NE(file.find("\nBounds=1," + length + "\n"), std::string::npos) << file;
        if (c.recfm == 'V') {
            EXPECT_NE(file.find("\nLongRecordOption=AutoIncrease\n"), std::string::npos) << file;
            // The EBCDIC load switches strict reading on in memory; this shows that the switch did
            // not get into the file along with the new length.
            EXPECT_NE(file.find("\nBOOLreadeorstrict=FALSE\n"), std::string::npos) << file;
        }
    }
    // A locked profile is left as it is.
    Loader l('R');
    l.p()->MaxRecLen = 8;
    l.p()->BOOLlock = 1;
    VarPut(l.t.s, "ZPATH.FILEPROFILES", l.t.dir.c_str());
    // The lock stops the write, not the load: the edit itself still gets the raised maximum of
    // 300.
    EXPECT_EQ(l.Open(B("\x01\x2c") + x300), 0);
    EXPECT_EQ(l.p()->MaxRecLen, 300);
    EXPECT_EQ(FileRead(l.t.Path("VynFileProf.TXT.txt")), "<missing>");
}

// ---------------------------------------------------------------------------------------------
// Opening: modes, missing and locked files, lazy load, sequence numbers, caps.

TEST(Load, MissingFileInBrowseAndView) {
    // Uses no Loader::Open, since that would create the file first.
    for (char mode : {'B', 'V'}) {
        TestSession t;
        EditRecord* e = TestEditNew(t.s, 'V', mode);
        std::string path = t.Path("none.txt");
        StrCopyField(e->fullName, path.c_str());
        EXPECT_EQ(EditFileOpen(e), -1);
        ASSERT_EQ(Ui().messages.size(), 1u);
        EXPECT_EQ(Ui().messages[0], "File does not exist or has length 0:\n\n" + path);
        // The failed open must not have created an empty file.
        EXPECT_EQ(FileRead(path), "<missing>");
        EditFree(e);
    }
}

TEST(Load, NewFileInEdit) {
    Loader l('V');
    std::string path = l.t.Path("new.txt");
    StrCopyField(l.e->fullName, path.c_str());
    // Gives the new file the little-endian mark x'FFFE' in the load buffer, although there was
    // nothing to read.
    l.p()->BOOLnewfileUTF16 = 1;
    ASSERT_EQ(EditFileOpen(l.e), 0);
    EXPECT_EQ(l.e->newFile, 1);
    EXPECT_EQ(l.e->loadBuffer->endOfFile, 1);
    EXPECT_EQ(l.e->loadBuffer->utf16, 1);
    EXPECT_EQ(l.e->loadBuffer->bom[0], 0xFF);
    EXPECT_EQ(l.e->loadBuffer->bom[1], 0xFE);
    EXPECT_TRUE(DataLines(l.e).empty());
    EXPECT_EQ(l.last()->type, LINE_BOTTOM);
    // No FileLoadClose was called here: the open of a new file leaves no handle behind.
    EXPECT_EQ(l.e->loadBuffer->file, nullptr);
    // An empty result, not "<missing>": the Edit has created the file on disk, with no mark
    // written yet.
    EXPECT_EQ(FileRead(path), "");
}

TEST(Load, FileThatCannotBeOpened) {
    Loader l('V');
    // The folder in the path does not exist, so the new file cannot be created.
    std::string path = l.t.Path("no-such-dir\\new.txt");
    StrCopyField(l.e->fullName, path.c_str());
    EXPECT_EQ(EditFileOpen(l.e), -1);
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0], "Unable to open new file:\n" + path);
}

TEST(Load, DirectoryCannotBeOpenedForBrowse) {
    Loader l('V', 'B');
    // The name is the test folder itself: it exists, but it cannot be opened as a file.
    StrCopyField(l.e->fullName, l.t.dir.c_str());
    EXPECT_EQ(EditFileOpen(l.e), -1);
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0], "File exists but unable to open for BROWSE:\n" + l.t.dir);
}

TEST(Load, FileLockedByAnotherWriterOpensInView) {
    Loader l('V');
    std::string path = l.t.Path("locked.txt");
    FileWrite(path, "a\r\nb\r\n");
    // The handle shares reading but not writing, so an open for Edit is refused while one for
    // reading can succeed.
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    StrCopyField(l.e->fullName, path.c_str());
    // Has to be installed before the open, since it catches the pop-up. The list is static and is
    // emptied by the call.
    std::vector<std::string>* popups = PopupsRecord();
    EXPECT_EQ(EditFileOpen(l.e), 0);
    // Released before the checks, so a failing ASSERT cannot leave the file locked, and the file
    // can be read back at the end.
    CloseHandle(h);
    EXPECT_EQ(l.e->mode, 'V');
    EXPECT_EQ(DataLines(l.e), (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(popups->size(), 1u);
    EXPECT_EQ((*popups)[0], "FILE20: Access denied:");
    EXPECT_EQ(FileRead(path), "a\r\nb\r\n");
}

TEST(Load, LazyLoadReadsChunksOf200Records) {
    std::string bytes;
    for (int i = 1; i <= 450; i++) bytes += std::to_string(i) + "\r\n";
    Loader m('V');
    // Makes the open stop after its first chunk; without it the other tests find the whole file
    // loaded.
    VarPut(m.t.s, "ZEDIT.VIRTUALLOAD", "TRUE");
    std::string path = m.t.Path("lazy.txt");
    FileWrite(path, bytes);
    StrCopyField(m.e->fullName, path.c_str());
    // Called directly because Loader::Open would close the file, which has to stay open for the
    // later chunks.
    ASSERT_EQ(EditFileOpen(m.e), 0);
    EXPECT_EQ(DataLines(m.e).size(), 200u);
    EXPECT_NE(m.e->loadBuffer->file, nullptr);
    EXPECT_NE(m.last()->type, LINE_BOTTOM);
    // Returns 1 because 50 of the 450 records are still to come after this second chunk.
    EXPECT_EQ(FileLoadChunk(m.e), 1);
    EXPECT_EQ(DataLines(m.e).size(), 400u);
    EXPECT_EQ(FileLoadAll(m.e), 0);
    std::vector<std::string> lines = DataLines(m.e);
    ASSERT_EQ(lines.size(), 450u);
    EXPECT_EQ(lines[449], "450");
    EXPECT_EQ(m.last()->type, LINE_BOTTOM);
    EXPECT_EQ(FileLoadAll(m.e), 0);  // nothing more: no second Bottom of File line
    EXPECT_EQ(m.last()->prev->type, LINE_DATA);
    FileLoadClose(m.e);
    EXPECT_EQ(FileRead(path), bytes);
}

TEST(Load, MaxRecLenOptionForThisEdit) {
    Loader l('V');
    // More than the absolute maximum, so it is cut to 128000. It replaces the profile's 80 for
    // this edit, and the right bound follows.
    VarPut(l.t.s, "ZFLIST.OPTION.MAXRECLEN", "200000");
    l.p()->MaxRecLen = 80;
    l.p()->boundsRight = 80;
    l.p()->Offset = 3;
    ASSERT_EQ(l.Open("x\n"), 0);
    EXPECT_EQ(l.p()->MaxRecLen, 128000);
    EXPECT_EQ(l.p()->boundsRight, 128000);
    EXPECT_EQ(l.e->horizOffset, 3);
}

struct SeqCase {
    std::string bytes;
    bool valid;
};

// Columns 1 to 3 hold the number. Gaps are accepted (002, then 010), but a repeated number, 000, a
// character that is no digit, and a record too short to hold all three columns are not.
TEST(Load, SequenceNumbersChecked) {
    const SeqCase cases[] = {
        {"001a\n002b\n010c\n", true},
        {"001a\n001b\n", false},
        {"000a\n", false},
        {"001a\n0x2b\n", false},
        {"001a\n02\n", false},
    };
    for (const SeqCase& c : cases) {
        Loader l('V');
        l.p()->NumberType = NUMTYPE_OTHER;
        l.p()->NumberAuto = NUMAUTO_FULL;
        l.p()->NumberColStart = 1;
        l.p()->NumberColEnd = 3;
        // Bad numbers do not fail the load: it returns 0 with the lines in place and adds a
        // message.
        ASSERT_EQ(l.Open(c.bytes), 0);
        if (c.valid) {
            EXPECT_TRUE(Ui().messages.empty()) << c.bytes;
        } else {
            ASSERT_EQ(Ui().messages.size(), 1u) << c.bytes;
            EXPECT_EQ(Ui().messages[0],
                      "Line numbers not valid, total lines = " + std::to_string(DataLines(l.e).size()) +
                          ", check File Profile 'TXT',\nfields 'NumberType', 'NumberAuto', 'NumberStart', and "
                          "'NumberIncrement'.\n\nRecommend full renumber.");
        }
    }
}

// CAPS goes on when the text has letters and none is lower case. The 'c' in "ABc" is enough to
// keep it off, and so is a text with no letters at all.
TEST(Load, CapsAuto) {
    const struct {
        std::string bytes;
        uint32_t caps;
    } cases[] = {{"ABC\n123\n", 1}, {"ABc\n", 0}, {"123\n", 0}};
    for (const auto& c : cases) {
        Loader l('V');
        l.p()->CapsMode = CAPS_AUTO;
        ASSERT_EQ(l.Open(c.bytes), 0);
        EXPECT_EQ(l.p()->capsInEffect, c.caps) << c.bytes;
        EXPECT_EQ(Ui().messages.size(), c.caps ? 1u : 0u);
        if (c.caps) EXPECT_EQ(Ui().messages[0], "All alpha characters are upcase, CAPS set ON.");
    }
}

TEST(Load, OutOfRamAbortsAfterTheRecordInHand) {
    for (char recfm : {'V', 'F', 'R'}) {
        Loader l(recfm);
        // Lets the fixed format cut "abcdef" into three records, so each format has a record after
        // the first that must not be loaded.
        l.p()->MaxRecLen = 2;
        // Set before the load begins, so the condition is met at the first record. That record is
        // kept, and the load then stops as an aborted one, in View with a Bottom of File line.
        l.t.s->outOfRam = 1;
        std::string bytes = recfm == 'V' ? "ab\ncd\nef\n" : recfm == 'F' ? "abcdef" : B("\0\x02" "ab\0\x02" "cd");
        EXPECT_EQ(l.Open(bytes), -1) << recfm;
        EXPECT_EQ(DataLines(l.e), (std::vector<std::string>{"ab"})) << recfm;
        ASSERT_EQ(Ui().messages.size(), 1u);
        EXPECT_EQ(Ui().messages[0], "File load aborted due to  'Out of RAM'  condition:\n\n" + l.path);
        EXPECT_EQ(l.e->mode, 'V');
        EXPECT_EQ(l.last()->type, LINE_BOTTOM);
    }
}

TEST(Load, UnknownRecfm) {
    Loader l('X');
    // The load returns 0 even so: the user gets a message and an edit with no data lines, closed
    // by the Bottom of File line.
    ASSERT_EQ(l.Open("abc\n"), 0);
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0], "RECFM=X unknown.");
    EXPECT_TRUE(DataLines(l.e).empty());
    EXPECT_EQ(l.last()->type, LINE_BOTTOM);
}

TEST(Load, NetDriveMap) {
    TestSession t;
    VarPut(t.s, "ZMAPNETWORKDRIVE.G", "\\\\server\\share");
    VarPut(t.s, "ZMAPNETWORKDRIVE.H", "H:\\local");
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"g:\\dir\\a.txt", "\\\\server\\share\\dir\\a.txt"},
        {"\"'G:\\a.txt", "\\\\server\\share\\a.txt"},
        {"H:\\a.txt", "H:\\a.txt"},
        {"C:\\a.txt", "C:\\a.txt"},
        {"\"K:\\a.txt\"", "\"K:\\a.txt\""},
        {"G:a.txt", "G:a.txt"},
    };
    for (const auto& c : cases) {
        char out[VYN_PATH_MAX];
        NetDriveMap(t.s, c.in, out, sizeof out);
        EXPECT_STREQ(out, c.out) << c.in;
    }
}

// ---------------------------------------------------------------------------------------------
// Memory: a load that would pass the line commands keep clear of stops in View; bytes read ahead
// are loaded as the file itself would be.

TEST(Load, PastTheMemoryLineTheLoadStopsInView) {
    for (char recfm : {'V', 'F'}) {
        SCOPED_TRACE(recfm);
        Loader l(recfm);
        l.p()->MaxRecLen = 10;
        std::string bytes;
        for (int i = 0; i < 20000; ++i) bytes += recfm == 'V' ? "record  " + std::to_string(i % 10) + "\n" : "recordxyz" + std::to_string(i % 10);
        // Allows 100000 bytes more than are in use now. The 20000 records hold at least 180000
        // bytes of text, so the load cannot finish below the line.
        MemCommandLineSet(g_memAccounting.bytesInUse + 100000);
        EXPECT_EQ(l.Open(bytes), -1);
        // The limit is global, so it is lifted before the checks; otherwise it would hold for the
        // tests that follow.
        MemCommandLineSet(0);
        EXPECT_EQ(l.e->mode, 'V');
        EXPECT_EQ(l.e->modified, 0);
        EXPECT_LT(l.e->loadBuffer->recordsRead, 20000);
        ASSERT_FALSE(Ui().messages.empty());
        EXPECT_EQ(Ui().messages[0], "File load aborted due to  'Out of RAM'  condition:\n\n" + l.path);
    }
}

TEST(Load, BytesReadAheadLoadAsTheFile) {
    // Mixes trailing blanks, an empty record, a TAB and a last record without terminator, so bytes
    // from memory have to go through the same treatment as bytes from disk.
    const std::string bytes = B("one\r\ntwo  \r\n\r\nthree\tx\r\nlast");
    std::vector<std::string> fromDisk;
    {
        Loader l('V', 'B');
        l.t.s->quietLoad = 1;
        ASSERT_EQ(l.Open(bytes), 0);
        fromDisk = DataLines(l.e);
    }
    struct Case {
        const char* offered;  // the path offered, relative to the test folder; "" = the file itself
        int taken;
    } cases[] = {{"", 1}, {"other.dat", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offered);
        Loader l('V', 'B');
        l.t.s->quietLoad = 1;
        const std::string ahead = B("not what the disk holds\r\n");
        // Must be the name that Open uses by default, or the offer would not match the file being
        // loaded.
        const std::string path = l.t.Path("f.dat");
        LoadPrereadOffer(c.offered[0] ? l.t.Path(c.offered).c_str() : path.c_str(),
                         reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<uint32_t>(bytes.size()));
        // When the offer is taken the disk holds other text, so equal lines prove that the memory
        // was used. When the offered path differs, the disk holds the real bytes and the same
        // lines have to come from there.
        ASSERT_EQ(l.Open(c.taken ? ahead : bytes), 0);  // taken: the disk is not read at all
        EXPECT_EQ(DataLines(l.e), fromDisk);
        // Withdraws the offer, so one that was not taken does not stay behind for a later load.
        LoadPrereadOffer(nullptr, nullptr, 0);
    }
}

}  // namespace
