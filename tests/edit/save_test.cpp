// File save: round trips by record format, terminator and character set, edits through the line
// primitives, backups and the safety copy, failed saves, sequence numbers.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "core/msg.h"
#include "core/optgroups.h"
#include "core/ossvc.h"
#include "core/vars.h"
#include "edit/save.h"
#include "edit/seqnum.h"
#include "load_fixture.h"

namespace {

// Takes the literal by array reference so that N counts each byte in it, embedded NULs included; N
// - 1 drops the terminating NUL. B("a\0b") is therefore three bytes, where a plain const char*
// conversion would stop after "a". Rows split literals such as "\xff\xfe" "a" because a hex escape
// runs on over any following hex digit.
template <size_t N> std::string B(const char (&s)[N]) { return std::string(s, N - 1); }

// Replaces a line's text.
void TextSet(EditRecord* e, LineRecord* l, const char* text, int size) {
    // The caller gives the size and nothing measures it here, so it must match the text:
    // SpacedLine passes 12 for "ab", six blanks, "X", two blanks and "Y".
    LineBufsFree(e, l);
    LineSetText(e, l, text, size);
}

// One session with one edit in it and the path of the file under test. Member order matters: the
// session t is built before the edit that needs it, and the destructor body frees the edit while t
// is still alive.
struct Saver {
    TestSession t;
    EditRecord* e = nullptr;
    std::string path;
    std::vector<std::string>* popups = PopupsRecord();
    explicit Saver(char recfm, char mode = 'E') {
        e = TestEditNew(t.s, recfm, mode);
        // Backups are off unless a test asks for them, so a leftover .bak counts as an error in
        // the tests that don't. A test that wants one puts another ZBACKUP value after
        // constructing the Saver.
        VarPut(t.s, "ZBACKUP", "NEVER");
    }
    ~Saver() {
        // The injected failure is not tied to an edit, so it would outlive this test. Clearing it
        // here also covers a test that left early through a failed ASSERT before its own reset.
        SaveFailInject(SAVE_FAIL_NONE, 0);
        EditFree(e);
    }
    FileProfile* p() { return e->profile; }
    // Writes the fixture byte-exact and loads it; the file is closed again as after an open.
    void Open(const std::string& bytes, const char* name = "f.dat") {
        // Profile settings must be made before this call, since the load already works by them:
        // record format, TabsIn, terminators and the rest. The name matters too in some tests,
        // because backups and checkpoint copies depend on it.
        path = t.Path(name);
        FileWrite(path, bytes);
        Load();
    }
    // Called directly, with path set by the test, it opens a name that has no file yet and so
    // gives an edit of a new file. The ASSERT returns from Load alone; the calling test runs on
    // after a failed open, with the failure recorded.
    void Load() {
        EditNameSplit(e, path.c_str());
        ASSERT_EQ(EditFileOpen(e), 0);
        FileLoadClose(e);
        Ui().messages.clear();  // what the load had to say
    }
    // Counts data lines from 1, so special lines such as the top and bottom lines don't shift the
    // number.
    LineRecord* Data(int n) { return EditNthDataLine(e, n); }
    // The 0 means the edit goes on after the save. Tests of a save that ends the edit call
    // FileSave with 1 themselves, because that changes whether the file stays held and what
    // happens to the ending flag.
    int Save() { return FileSave(e, 0); }
};

// ---------------------------------------------------------------------------------------------
// Round trips: load, save unchanged, the same bytes (a missing last terminator is added).

struct RoundTrip {
    const char* name;
    char recfm;
    // Runs on the profile before the file is opened, so load and save both see the same settings.
    void (*setup)(FileProfile*);
    std::string bytes;
    std::string saved;  // empty: the same bytes
};

// A real function instead of a null pointer lets each test call setup without a check.
// LargeFilesAndLongRecordsComeBackTheSame also compares against its address to pick out the UTF-16
// row.
void None(FileProfile*) {}
void Ebcdic(FileProfile* p) { p->CharsetFile = CHARSET_EBCDIC; }
void EbcdicLf(FileProfile* p) {
    Ebcdic(p);
    StrCopyField(p->EbcdicRecordTerminator, "EBCDIC_LF");
}
void EbcdicAsciiCrlf(FileProfile* p) {
    Ebcdic(p);
    StrCopyField(p->EbcdicRecordTerminator, "ASCII_CRLF");
}
void Fixed4(FileProfile* p) {
    p->MaxRecLen = 4;
    p->boundsRight = 4;
}
void FixedEbcdic4(FileProfile* p) {
    Fixed4(p);
    Ebcdic(p);
}
void Intel(FileProfile* p) { StrCopyField(p->RDPReclenByteOrder, "Intel"); }
// The static strings are hex text: "C001" stands for the bytes C0 01 before the length and "FF"
// for one byte after it. The add-on is counted in the length field only, so "ab" is stored as C0
// 01, 00 04 (2 + 2), FF, then the two data bytes.
void RdpStatics(FileProfile* p) {
    StrCopyField(p->RDPStaticBefore, "C001");
    StrCopyField(p->RDPStaticAfter, "FF");
    p->RDPAddToReclen = 2;
}
// Adds the byte x'1A' at the end of the saved file. UnchangedSaveGivesTheSameBytes compares
// against this function's address, because here the extra byte comes from the profile and is
// written without a question.
void EofWrite(FileProfile* p) { p->BOOLeofwrite = 1; }
void Leave(FileProfile* p) { StrCopyField(p->TrailingBlanksOption, "LeaveBlanksAsIs"); }
// Decides the line end of new files; a loaded file keeps the one it came with, as the CR+LF row
// under this profile shows.
void LfProfile(FileProfile* p) { StrCopyField(p->AsciiRecordTerminator, "LF"); }

// Where the fifth column is filled, the save is expected to complete the file: a missing last
// terminator is added, or a short last record is padded. Under Fixed4 "abcdefg" is one record of
// four and one of three, so a single blank is added. In the RDP rows the two length bytes come
// high byte first, and low byte first under Intel; the final 00 00 of the IBM row is an empty
// record.
const RoundTrip kRoundTrips[] = {
    {"V CR+LF", 'V', None, B("one\r\ntwo\r\n"), ""},
    {"V LF kept though the profile says CR+LF", 'V', None, B("one\ntwo\n"), ""},
    {"V CR", 'V', None, B("one\rtwo\r"), ""},
    {"V CR+LF kept though the profile says LF", 'V', LfProfile, B("a\r\nb\r\n"), ""},
    {"V last record without terminator", 'V', None, B("one\r\ntwo"), B("one\r\ntwo\r\n")},
    {"V empty records", 'V', None, B("a\n\nb\n"), ""},
    {"V empty file", 'V', None, B(""), ""},
    {"V binary bytes", 'V', None, B("a\0b\xff\x80\r\n\x01\x02\r\n"), ""},
    {"V trailing blanks left", 'V', Leave, B("ab  \r\n  \r\n"), ""},
    {"V end-of-file byte written", 'V', EofWrite, B("a\r\nb\r\n"), B("a\r\nb\r\n\x1a")},
    {"V EBCDIC NL", 'V', Ebcdic, B("\xc1\xc2\x15\xc3\x25\xc4\x15"), ""},
    {"V EBCDIC NL, last record without", 'V', Ebcdic, B("\xc1\x15\xc2"), B("\xc1\x15\xc2\x15")},
    {"V EBCDIC LF", 'V', EbcdicLf, B("\xc1\x25\xc2\x25"), ""},
    {"V EBCDIC with ASCII CR+LF", 'V', EbcdicAsciiCrlf, B("\xc1\x0d\x0a\xc2\x0d\x0a"), ""},
    {"V UTF-16 little-endian", 'V', None, B("\xff\xfe" "a\0\r\0\n\0b\0c\0\r\0\n\0"), ""},
    {"V UTF-16 big-endian", 'V', None, B("\xfe\xff\0a\0\n\0b\0\n"), ""},
    {"F", 'F', Fixed4, B("abcdefgh"), ""},
    {"F short last record padded", 'F', Fixed4, B("abcdefg"), B("abcdefg ")},
    {"F EBCDIC short last record padded with x'40'", 'F', FixedEbcdic4, B("\xc1\xc2\xc3\xc4\xc5"),
     B("\xc1\xc2\xc3\xc4\xc5\x40\x40\x40")},
    {"RDP IBM", 'R', None, B("\0\x03" "abc\0\x02" "de\0\0"), ""},
    {"RDP Intel", 'R', Intel, B("\x03\0" "abc\x02\0" "de"), ""},
    {"RDP statics and add-on", 'R', RdpStatics, B("\xc0\x01\0\x04\xff" "ab\xc0\x01\0\x03\xff" "c"), ""},
    {"RDP binary data", 'R', None, B("\0\x04\r\n\0\x1a"), ""},
};

class SaveRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// Nothing is edited, so modified is set by hand; the check further down that it is 0 again then
// proves that the save cleared it.
TEST_P(SaveRoundTrip, UnchangedSaveGivesTheSameBytes) {
    const RoundTrip& c = GetParam();
    Saver sv(c.recfm);
    c.setup(sv.p());
    sv.Open(c.bytes);
    sv.e->modified = 1;
    // A variable-length file whose bytes come back otherwise than the profile asks (the end-of-file
    // byte) had its last line end added: the save asks first.
    const bool asked = c.recfm == 'V' && !c.saved.empty() && c.setup != EofWrite;
    // Answers are queued before the save because the question is put and answered inside it. The
    // queue is filled only for rows that ask, so no answer is left over.
    if (asked) Ui().answers = {UI_ANSWER_YES};
    ASSERT_EQ(sv.Save(), 0);
    // Plain messages and messages with an id are recorded apart: the question lands in
    // Ui().messages, the "File saved" notice in popups. Both are counted, so an extra message of
    // either kind fails the test.
    EXPECT_EQ(Ui().messages.size(), asked ? 1u : 0u);
    EXPECT_EQ(FileRead(sv.path), c.saved.empty() ? c.bytes : c.saved);
    EXPECT_EQ(FileRead(sv.path + ".safe"), "<missing>");
    EXPECT_EQ(FileRead(sv.path + ".bak"), "<missing>");
    EXPECT_EQ(sv.e->modified, 0);
    ASSERT_EQ(sv.popups->size(), 1u);
    EXPECT_EQ((*sv.popups)[0], "FILE90: File saved");
    // The write time is noted again after the save. A later save compares against it to notice
    // that another program has changed the file, see AskedBeforeAnOutsideChangeIsReplaced.
    EXPECT_NE(sv.e->loadBuffer->modTime[0], 0);
    // Without writeLock the save leaves no open file behind; WriteLockHoldsTheFileAfterASave
    // covers the other case.
    EXPECT_EQ(sv.e->loadBuffer->file, nullptr);
}

// Test names may hold only letters, digits and underscores, so the row names with blanks and "+"
// can't serve and the index is used: case0 is the first row. Inserting a row renumbers those after
// it, which matters to anyone filtering by name.
INSTANTIATE_TEST_SUITE_P(Save, SaveRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const ::testing::TestParamInfo<RoundTrip>& i) { return "case" + std::to_string(i.index); });

// ---------------------------------------------------------------------------------------------
// Edits through the line primitives, then the exact bytes saved.

struct EditCase {
    const char* name;
    char recfm;
    // Runs before the open, while change runs after it on the loaded lines. Both are plain
    // function pointers, so a row can carry no data of its own and each variation needs its own
    // small function.
    void (*setup)(FileProfile*);
    std::string bytes;
    void (*change)(EditRecord*);
    std::string saved;
};

// The join puts one blank between the texts, "one" and "two" giving "one two", and leaves a single
// line behind, so the saved file has one record fewer.
void Join12(EditRecord* e) { LineJoin(e, EditNthDataLine(e, 1), EditNthDataLine(e, 2)); }
void ShiftRight2(EditRecord* e) { LineColShiftRight(e, EditNthDataLine(e, 1), 2); }
void ShiftLeft1(EditRecord* e) { LineColShiftLeft(e, EditNthDataLine(e, 2), 1); }
// The blanks added to reach column 8 survive the save only if the profile leaves trailing blanks
// alone; the two rows that use this function differ in just that setting.
void PadLine1To8(EditRecord* e) { LinePad(e, EditNthDataLine(e, 1), 8); }
void Upper1(EditRecord* e) { LineCaseBounds(e, EditNthDataLine(e, 1), 1); }
void NewLast(EditRecord* e) {
    // The new line goes in before the list's last node, the bottom line, and so becomes the last
    // data line. That node must exist, so call this after a load. The type is set by hand since
    // the save writes data lines and not special ones.
    LineRecord* l = LineNew(e, "new", 3);
    l->type = LINE_DATA;
    DListInsertBefore(&e->lines, LineNode(LineLast(&e->lines)), LineNode(l));
}
// Sets the output interval alone; how TABs are read (TabsIn) stays as the profile has it.
void Tabs8(FileProfile* p) { p->TabsOut = 8; }
void Tabs8Ebcdic(FileProfile* p) {
    Tabs8(p);
    Ebcdic(p);
}
void PadTo6(FileProfile* p) {
    StrCopyField(p->TrailingBlanksOption, "PadBlanksOnWrite");
    p->MaxRecLen = 6;
    p->boundsRight = 6;
}
// The six blanks after "ab" end at column 8, the stop, and become one TAB. The two between "X" and
// "Y" stand in columns 10 and 11, short of the stop at 16, and stay blanks.
void SpacedLine(EditRecord* e) { TextSet(e, EditNthDataLine(e, 1), "ab      X  Y", 12); }
// Two letters, six EBCDIC blanks x'40' and a letter make nine bytes. The blanks must be x'40' for
// the compression to find them, and the TAB written is x'05', not x'09'.
void SpacedEbcdic(EditRecord* e) { TextSet(e, EditNthDataLine(e, 1), "\xc1\xc2\x40\x40\x40\x40\x40\x40\xc3", 9); }

const EditCase kEditCases[] = {
    {"join, CR+LF", 'V', None, B("one\r\ntwo\r\nend\r\n"), Join12, B("one two\r\nend\r\n")},
    {"shift right, LF", 'V', None, B("one\ntwo\n"), ShiftRight2, B("  one\ntwo\n")},
    {"shift left in RECFM F", 'F', Fixed4, B("abcd1234"), ShiftLeft1, B("abcd234 ")},
    {"pad stripped on write", 'V', None, B("ab\r\n"), PadLine1To8, B("ab\r\n")},
    {"pad kept when left as is", 'V', Leave, B("ab\r\n"), PadLine1To8, B("ab      \r\n")},
    {"padded on write", 'V', PadTo6, B("ab\r\nc\r\n"), Upper1, B("AB    \r\nc     \r\n")},
    {"new line, CR", 'V', None, B("a\r"), NewLast, B("a\rnew\r")},
    {"new record in RDP", 'R', Intel, B("\x01\0" "a"), NewLast, B("\x01\0" "a\x03\0" "new")},
    {"new record in RECFM F padded", 'F', Fixed4, B("abcd"), NewLast, B("abcdnew ")},
    {"TABs out every 8", 'V', Tabs8, B("x\n"), SpacedLine, B("ab\tX  Y\n")},
    {"EBCDIC TABs out are x'05'", 'V', Tabs8Ebcdic, B("\xc1\x15"), SpacedEbcdic, B("\xc1\xc2\x05\xc3\x15")},
};

class SaveAfterEdit : public ::testing::TestWithParam<EditCase> {};

// Compares whole files, not lines, so terminators, length fields and padding are checked along
// with the text. The second save would show a writer that left padding, TABs or terminators behind
// in the lines in memory, since they would then be applied twice.
TEST_P(SaveAfterEdit, SavedBytesAreExactlyTheExpectedFile) {
    const EditCase& c = GetParam();
    Saver sv(c.recfm);
    c.setup(sv.p());
    sv.Open(c.bytes);
    c.change(sv.e);
    ASSERT_EQ(sv.Save(), 0);
    EXPECT_EQ(FileRead(sv.path), c.saved);
    // Saved again unchanged: the same bytes.
    ASSERT_EQ(sv.Save(), 0);
    EXPECT_EQ(FileRead(sv.path), c.saved);
}

INSTANTIATE_TEST_SUITE_P(Save, SaveAfterEdit, ::testing::ValuesIn(kEditCases),
                         [](const ::testing::TestParamInfo<EditCase>& i) { return "case" + std::to_string(i.index); });

// ---------------------------------------------------------------------------------------------
// Record writer pieces.

TEST(SaveWriter, TabsCompressTable) {
    // Traces of the less obvious rows: 18 blanks at interval 8 are two full stops (16) plus 2, so
    // two TABs and two blanks. In "a   b   c" at interval 4 each letter with its three blanks
    // fills one stop, so each run of blanks becomes a TAB.
    struct Case {
        const char* in;
        int interval;
        const char* out;
    } cases[] = {
        {"ab      X", 8, "ab\tX"},             // blanks in columns 3 to 8, text in column 9
        {"abcdefg X", 8, "abcdefg X"},        // a single blank before the stop stays
        {"abcdef  X", 8, "abcdef\tX"},        // two blanks reaching the stop
        {"                  X", 8, "\t\t  X"},  // whole stops, then blanks short of the next
        {"a   b   c", 4, "a\tb\tc"},
        {"a b", 4, "a b"},
        {"ab  ", 4, "ab\t"},
        {"", 8, ""},
    };
    TestSession t;
    EditRecord* e = TestEditNew(t.s, 'V');
    for (const Case& c : cases) {
        uint8_t out[64];
        // The function returns the length, which the check uses to build the string; it doesn't
        // count on a terminating NUL in the output.
        int n = TabsCompress(e, out, reinterpret_cast<const uint8_t*>(c.in), sizeof out, static_cast<int>(strlen(c.in)),
                             c.interval);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(out), n), c.out) << c.in;
    }
    EditFree(e);
}

// Files of several writes of the writer (a write gathers a megabyte of records), with records that
// straddle its writes and one of the longest length: the same bytes come back.
TEST(SaveWriter, LargeFilesAndLongRecordsComeBackTheSame) {
    struct Case {
        const char* name;
        char recfm;
        void (*setup)(FileProfile*);
    } cases[] = {{"V LF", 'V', LfProfile}, {"V UTF-16", 'V', None}, {"RDP Intel", 'R', Intel}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text;
        // The UTF-16 row is recognised by its setup function, so another row with None in this
        // table would be built as UTF-16 text too.
        const int utf16 = c.setup == None;
        if (utf16) text = B("\xff\xfe");
        for (int i = 0; i < 24000; ++i) {
            // The RDP length field is two bytes and ends at 65535, so the longest record there is
            // 65000; the other formats go near the load's own limit.
            const int longest = c.recfm == 'R' ? 65000 : LOAD_MAX_RECLEN - 3000;  // RDP: its length field
            // 211 is prime and 37 is no multiple of it, so the lengths run through all values from
            // 0 to 210 in a scattered order: 0, 37, 74 and so on. Each 211th record is empty. With
            // an average near 105 the text comes to more than two megabytes, enough for several
            // writes.
            const int length = i == 1500 ? longest : (i * 37) % 211;
            std::string record(static_cast<size_t>(length), static_cast<char>('a' + i % 26));
            // The letter repeats after 26 records and the leading digit after 10, so the pair
            // repeats only after 130. Records swapped, lost or doubled at the edge of a write
            // therefore show up in the comparison.
            if (!record.empty()) record[0] = static_cast<char>('0' + i % 10);
            if (c.recfm == 'R') {
                // Low byte first, as the Intel setting asks: 65000 is x'FDE8' and goes out as E8
                // FD.
                text += static_cast<char>(length & 0xFF);
                text += static_cast<char>(length >> 8);
                text += record;
            } else if (utf16) {
                // Each character is followed by a zero byte, which makes little-endian UTF-16 of
                // plain ASCII. The CR+LF goes through the same loop, so it takes four bytes.
                for (char ch : record + "\r\n") {
                    text += ch;
                    text += '\0';
                }
            } else {
                text += record + "\n";
            }
        }
        Saver sv(c.recfm);
        c.setup(sv.p());
        // Raised after setup so that the one very long record is not over the profile's record
        // length.
        sv.p()->MaxRecLen = LOAD_MAX_RECLEN;
        sv.Open(text);
        // Checked before the save: a record split or dropped by the load would otherwise look like
        // an error of the writer.
        ASSERT_EQ(sv.e->loadBuffer->recordsRead, 24000);
        sv.e->modified = 1;
        ASSERT_EQ(sv.Save(), 0);
        // Compared with == inside EXPECT_TRUE because EXPECT_EQ would print megabytes of text on a
        // failure; the two sizes are reported instead.
        EXPECT_TRUE(FileRead(sv.path) == text) << FileRead(sv.path).size() << " bytes, not " << text.size();
    }
}

TEST(SaveWriter, RdpLengthBytesWithAddOnIntel) {
    Saver sv('R');
    sv.p()->RDPAddToReclen = 2;
    Intel(sv.p());
    sv.path = sv.t.Path("new.rdp");
    sv.Load();
    // The line is made as "new" and then given the text "abc". Its length field must read 3 + 2 =
    // 5, stored low byte first as 05 00, while only three data bytes follow.
    NewLast(sv.e);
    TextSet(sv.e, sv.Data(1), "abc", 3);
    ASSERT_EQ(sv.Save(), 0);
    EXPECT_EQ(FileRead(sv.path), B("\x05\0" "abc"));
}

TEST(SaveWriter, NewFileGetsTheProfileTerminatorAndUtf16MarkOnce) {
    Saver sv('V');
    LfProfile(sv.p());
    sv.p()->BOOLnewfileUTF16 = 1;
    sv.path = sv.t.Path("new.txt");
    sv.Load();
    EXPECT_EQ(sv.e->newFile, 1);
    // Two records are needed to show that the mark FF FE stands at the start of the file and is
    // not repeated for each record. The line end is two bytes as well, 0A 00.
    NewLast(sv.e);
    NewLast(sv.e);
    ASSERT_EQ(sv.Save(), 0);
    EXPECT_EQ(FileRead(sv.path), B("\xff\xfen\0e\0w\0\n\0n\0e\0w\0\n\0"));
    EXPECT_EQ(sv.e->newFileSaved, 1);
}

TEST(SaveWriter, RdpRecordTooLongForItsLengthFieldIsRefused) {
    // The length field holds at most 65535 and the add-on of 2 is counted in it, so 65533 data
    // bytes are the limit. 65534 + 2 = 65536 is refused with the file left as it was; 65533 + 2 =
    // 65535 gives FF FF, checked at the end.
    Saver sv('R');
    sv.p()->RDPAddToReclen = 2;
    sv.Open(B("\0\x03" "a"));
    std::string big(65534, 'x');
    TextSet(sv.e, sv.Data(1), big.data(), static_cast<int>(big.size()));
    sv.e->modified = 1;
    EXPECT_NE(sv.Save(), 0);
    EXPECT_EQ(FileRead(sv.path), B("\0\x03" "a"));
    EXPECT_EQ(sv.e->modified, 1);
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0], "Record 1, length 65534 with RDPAddToReclen 2 does not fit the 2-byte Record Length "
                                "field (0 to 65535).\n\nFile not written to disk:\n\n" + sv.path);
    // One byte less fits.
    TextSet(sv.e, sv.Data(1), big.data(), 65533);
    ASSERT_EQ(sv.Save(), 0);
    EXPECT_EQ(FileRead(sv.path).substr(0, 2), B("\xff\xff"));
}

TEST(SaveWriter, SaveInViewOrBrowseIsRefusedAndStaysModified) {
    // View and browse behave alike here: the refusal comes as a plain message, the file keeps its
    // bytes, and modified stays 1 so that the change is not taken for saved.
    for (char mode : {'V', 'B'}) {
        Saver sv('V', mode);
        sv.Open("a\r\n");
        sv.e->modified = 1;
        TextSet(sv.e, sv.Data(1), "b", 1);
        EXPECT_NE(sv.Save(), 0);
        EXPECT_EQ(sv.e->modified, 1);
        EXPECT_EQ(FileRead(sv.path), "a\r\n");
        EXPECT_EQ(Ui().messages, (std::vector<std::string>{"SAVE is disabled, file not written"}));
    }
}

TEST(SaveWriter, QuietSaveAndCheckpointCopiesSayNothing) {
    Saver sv('V');
    sv.Open("a\r\n");
    sv.e->quietSave = 1;
    ASSERT_EQ(sv.Save(), 0);
    EXPECT_TRUE(sv.popups->empty());
    // A second session of its own. The name with "-VynCheckpoint" marks the file as a checkpoint
    // copy, and ZBACKUP ALWAYS is set on purpose to show that the name outweighs it.
    Saver cp('V');
    cp.Open("a\r\n", "f-VynCheckpoint.txt");
    VarPut(cp.t.s, "ZBACKUP", "ALWAYS");
    ASSERT_EQ(cp.Save(), 0);
    EXPECT_TRUE(cp.popups->empty());
    EXPECT_EQ(FileRead(cp.path + ".bak"), "<missing>");  // never backed up
}

// Bytes the load changed (TABs expanded, trailing blanks stripped, line ends made one kind): the
// title says so, and the first save asks before it writes them so, naming each change and the
// keyword that keeps it. No writes nothing and leaves the edit open; Yes writes, and no later save
// asks again. A file the load did not change is saved without the question.
TEST(SaveWriter, TheFirstSaveAsksBeforeItWritesWhatTheLoadChanged) {
    struct Case {
        const char* name;
        void (*setup)(FileProfile*);
        std::string bytes;
        std::string saved;              // the file after Yes
        const char* shortText;          // for the title; empty: nothing changed, nothing is asked
        std::vector<const char*> told;  // lines of the question
        // Has a default so that rows without such lines can leave it out.
        std::vector<const char*> untold = {};  // lines it must not hold
    };
    const char* tabs = "TABs were expanded to blanks.  TabsIn=0 keeps TABs.";
    const char* blanks = "Trailing blanks were removed.  TrailingBlanksOption=LeaveBlanksAsIs keeps them.";
    const char* lineEnd = "The last record has no line end; one would be written.";
    const char* lineEnds = "The file has mixed line ends; each would be made CR+LF.  BOOLreadeorstrict=TRUE keeps them.";
    const char* eofByte = "Reading stopped at x'1A'; the rest would be dropped.  BOOLeofread=FALSE keeps it.";
    const char* control = "Control bytes are kept.";
    const char* nul = "The file holds NUL bytes: it is probably not a text file.";
    // A lambda without captures converts to the plain function pointer that setup holds, and
    // naming it keeps the row that uses it readable.
    auto eofRead = [](FileProfile* p) { p->BOOLeofread = 1; };
    // Control bytes alone raise no question, but the line about them is added once something else
    // does, so those rows also leave out the last line end. The "far into" rows put the byte at
    // offset 31 (NUL) and 20 (x'1F') of a record, where a look at just its first bytes would miss
    // it.
    const Case cases[] = {
        {"unchanged", None, B("a b\r\n"), B("a b\r\n"), "", {}},
        {"TABs", None, B("a\tb\r\n"), B("a b\r\n"), "TABs expanded", {tabs}},
        {"TABs kept", [](FileProfile* p) { p->TabsIn = 0; }, B("a\tb\r\n"), B("a\tb\r\n"), "", {}},
        {"blanks", None, B("ab  \r\n"), B("ab\r\n"), "blanks stripped", {blanks}},
        {"blanks left", Leave, B("ab  \r\n"), B("ab  \r\n"), "", {}},
        {"all three", None, B("a\tb  \r\nc"), B("a b\r\nc\r\n"), "TABs expanded, blanks stripped, line end added",
         {tabs, blanks, lineEnd}},
        {"line end", None, B("a\r\nc"), B("a\r\nc\r\n"), "line end added", {lineEnd}},
        {"mixed line ends", None, B("a\r\nb\nc\rd\r\n"), B("a\r\nb\r\nc\r\nd\r\n"), "mixed line ends", {lineEnds}},
        {"mixed line ends kept as data", [](FileProfile* p) { p->BOOLreadeorstrict = 1; }, B("a\r\nb\nc\rd\r\n"),
         B("a\r\nb\nc\rd\r\n"), "", {}},
        {"one kind throughout", None, B("a\nb\n"), B("a\nb\n"), "", {}},
        {"an end-of-file byte with bytes after it", eofRead, B("a\r\n\x1a" "b\r\n"), B("a\r\n"), "read up to x'1A'",
         {eofByte}},
        {"an end-of-file byte written back", [](FileProfile* p) { p->BOOLeofread = p->BOOLeofwrite = 1; },
         B("a\r\n\x1a"), B("a\r\n\x1a"), "", {}},
        {"control bytes alone change nothing", None, B("a\0b\x01\r\n"), B("a\0b\x01\r\n"), "", {}},
        {"NUL bytes beside a change", None, B("a\0b\r\nc"), B("a\0b\r\nc\r\n"), "NUL bytes, line end added",
         {nul, lineEnd, control}},
        {"a NUL far into a later record", None, B("ab\r\n0123456789abcdefghijklmnopqrstu\0v\r\nc"),
         B("ab\r\n0123456789abcdefghijklmnopqrstu\0v\r\nc\r\n"), "NUL bytes, line end added", {nul, lineEnd, control}},
        {"a control byte far into a record", None, B("0123456789abcdefghij\x1fk\r\nc"),
         B("0123456789abcdefghij\x1fk\r\nc\r\n"), "line end added", {lineEnd, control}, {nul}},
        {"TABs and form feeds are no control bytes", [](FileProfile* p) { p->TabsIn = 0; },
         B("0123456789abcdef\tghij\x0cklmnopqrstuvwxyz0123456789\t\r\nc"),
         B("0123456789abcdef\tghij\x0cklmnopqrstuvwxyz0123456789\t\r\nc\r\n"), "line end added", {lineEnd},
         {control, nul}},
    };
    for (const Case& c : cases) {
        // A fresh edit for each answer, since a Yes changes both the file and what the edit
        // remembers of the load.
        for (const int answer : {UI_ANSWER_NO, UI_ANSWER_YES}) {
            SCOPED_TRACE(std::string(c.name) + (answer == UI_ANSWER_YES ? ", Yes" : ", No"));
            Saver sv('V');
            c.setup(sv.p());
            sv.Open(c.bytes);
            char shortText[96];
            LoadChangesShort(sv.e, shortText, sizeof shortText);
            EXPECT_STREQ(c.shortText, shortText);
            sv.e->modified = 1;
            Ui().messages.clear();
            Ui().answers = {answer};
            // Whether a question is expected follows from the row itself: no told lines, no
            // question.
            const bool asks = !c.told.empty();
            const int rc = sv.Save();
            if (!asks) {
                EXPECT_EQ(rc, 0);
                EXPECT_TRUE(Ui().messages.empty()) << UiMessagesJoined();
                EXPECT_EQ(FileRead(sv.path), c.saved);
                // The queued answer was not used; left in place it could answer a question in a
                // later case.
                Ui().answers.clear();
                continue;
            }
            ASSERT_EQ(Ui().messages.size(), 1u);
            const std::string& asked = Ui().messages[0];
            // Position 0 is required, so the question must open with the file's name. The other
            // lines are looked for anywhere in it, since their order is not part of the test.
            EXPECT_EQ(asked.find("File:  " + sv.path + "\n\nThe load changed bytes that this save would write so"), 0u)
                << asked;
            for (const char* line : c.told) EXPECT_NE(asked.find(line), std::string::npos) << asked;
            for (const char* line : c.untold) EXPECT_EQ(asked.find(line), std::string::npos) << asked;
            EXPECT_NE(asked.find("Write the file with these changes?"), std::string::npos) << asked;
            if (answer == UI_ANSWER_NO) {
                // Nothing written, the edit still open and modified, and the next save asks again.
                EXPECT_EQ(rc, -1);
                EXPECT_EQ(FileRead(sv.path), c.bytes);
                EXPECT_EQ(sv.e->modified, 1);
                EXPECT_TRUE(sv.popups->empty());
                Ui().messages.clear();
                Ui().answers = {UI_ANSWER_NO};
                EXPECT_EQ(sv.Save(), -1);
                EXPECT_EQ(Ui().messages.size(), 1u);
                continue;
            }
            EXPECT_EQ(rc, 0);
            EXPECT_EQ(FileRead(sv.path), c.saved);
            EXPECT_EQ(*sv.popups, std::vector<std::string>{"FILE90: File saved"});
            // After the Yes the file on disk holds what the edit holds, so there is no difference
            // left for the title to report.
            LoadChangesShort(sv.e, shortText, sizeof shortText);
            EXPECT_STREQ("", shortText);
            // Asked once: the next save writes without a question.
            Ui().messages.clear();
            sv.e->modified = 1;
            EXPECT_EQ(sv.Save(), 0);
            EXPECT_TRUE(Ui().messages.empty()) << UiMessagesJoined();
        }
    }
}

// A binary file under the built-in profile, with TABs and no last line end, or with neither TABs
// nor blanks and a last line end (only its mixed line ends change): the first save, which writes
// other bytes than the file held, asks first and names the file as holding NUL bytes; with the
// keywords it names, the bytes come back as they
// were but for a line end after the last record.
TEST(SaveWriter, ABinaryFileChangedBySaveAsksFirst) {
    // Four seeds, each with and without TABs, and each of those under the built-in profile and
    // under the keywords that keep the bytes: 16 saves in all.
    for (unsigned seed = 1; seed <= 4; ++seed)
        for (int tabs = 0; tabs < 2; ++tabs) {
            SCOPED_TRACE("seed " + std::to_string(seed) + (tabs ? " with TABs" : " without TABs"));
            std::string bytes(10240, '\0');
            // The bytes must be the same on each run, so they come from a fixed arithmetic
            // sequence instead of a random source. Unsigned arithmetic wraps by definition, so the
            // overflow here is intended.
            unsigned x = seed * 2654435761u;
            for (char& b : bytes) {
                x = x * 1103515245u + 12345u;
                // Takes bits 16 to 23, because the lowest bits of such a sequence repeat after
                // very few steps.
                b = static_cast<char>(x >> 16);
                if (!tabs && (b == '\t' || b == ' ')) b = 'x';
            }
            if (tabs) {
                // The TABs go in at fixed distances, shifted by the seed. The last one lands at 39
                // * 251 + 4 = 9793 at most, inside the 10240 bytes.
                for (int i = 0; i < 40; ++i) bytes[static_cast<size_t>(i) * 251 + seed] = '\t';
                // The last byte must not be a line end here, so that this half also covers the
                // missing last terminator.
                if (bytes.back() == '\n' || bytes.back() == '\r') bytes.back() = 'z';
            } else {
                bytes.replace(bytes.size() - 2, 2, "\r\n");
            }
            for (int keep = 0; keep < 2; ++keep) {
                Saver sv('V');
                // Larger than the whole file, so that no record is cut for its length, however few
                // line ends the bytes happen to hold.
                sv.p()->MaxRecLen = 32000;
                if (keep) {
                    sv.p()->TabsIn = 0;
                    StrCopyField(sv.p()->TrailingBlanksOption, "LeaveBlanksAsIs");
                    sv.p()->BOOLreadeorstrict = 1;
                }
                sv.Open(bytes);
                sv.e->modified = 1;
                Ui().messages.clear();
                Ui().answers = {UI_ANSWER_YES};
                ASSERT_EQ(sv.Save(), 0);
                const std::string saved = FileRead(sv.path);
                ASSERT_EQ(sv.popups->size(), 1u);
                // Worked out from the messages and not asserted at once, because with the keeping
                // keywords a question may or may not be due.
                const bool told = Ui().messages.size() == 1 && Ui().messages[0].find("The load changed bytes") != std::string::npos;
                if (!told) Ui().answers.clear();
                if (!keep) {
                    EXPECT_NE(saved, bytes);
                    EXPECT_TRUE(told);
                    EXPECT_NE(Ui().messages[0].find("The file holds NUL bytes"), std::string::npos);
                } else {
                    // Only the leading part is compared, since a line end may follow the last
                    // record. The next check ties the two together: a question must have been put
                    // exactly when the bytes differ.
                    EXPECT_EQ(saved.substr(0, bytes.size()), bytes);
                    EXPECT_EQ(told, saved != bytes);
                }
            }
        }
}

TEST(SaveWriter, WriteLockHoldsTheFileAfterASave) {
    Saver sv('V');
    sv.Open("a\r\n");
    sv.e->writeLock = 1;
    ASSERT_EQ(sv.Save(), 0);
    ASSERT_NE(sv.e->loadBuffer->file, nullptr);
    // This open allows others to read and write, so a refusal can come only from the handle that
    // the save kept, which does not share write access.
    HANDLE h = CreateFileA(sv.path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                           nullptr);
    EXPECT_EQ(h, INVALID_HANDLE_VALUE) << "another writer got in";
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    // Ending: not held.
    ASSERT_EQ(FileSave(sv.e, 1), 0);
    EXPECT_EQ(sv.e->loadBuffer->file, nullptr);
}

TEST(SaveWriter, StoredSpellingOfTheNameIsKept) {
    Saver sv('V');
    // Windows finds a file whatever the case of its name, so "data.txt" opens "Data.TXT". A save
    // that puts a new file in its place could easily leave the typed spelling behind; the
    // directory entry is read afterwards to see which one is stored.
    FileWrite(sv.t.Path("Data.TXT"), "a\r\n");
    sv.path = sv.t.Path("data.txt");
    sv.Load();
    TextSet(sv.e, sv.Data(1), "b", 1);
    ASSERT_EQ(sv.Save(), 0);
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA(sv.t.Path("*.txt").c_str(), &fd);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    FindClose(h);
    EXPECT_STREQ(fd.cFileName, "Data.TXT");
    EXPECT_EQ(FileRead(sv.t.Path("Data.TXT")), "b\r\n");
}

// ---------------------------------------------------------------------------------------------
// Backups.

// The names of the files in dir that match the pattern.
std::vector<std::string> FilesLike(const std::string& dir, const char* pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((dir + "\\" + pattern).c_str(), &fd);
    // No match is a normal result and gives an empty list, which several tests expect for "*.tmp".
    // The names come without the folder and in the order the file system returns them, so a test
    // expecting several names would have to sort them.
    if (h == INVALID_HANDLE_VALUE) return names;
    do names.push_back(fd.cFileName);
    while (FindNextFileA(h, &fd));
    FindClose(h);
    return names;
}

// An edit of f.txt ("old" changed to "new") under ZBACKUP ALWAYS, beside an older backup: its name.
std::string OlderBackupBeside(Saver& sv) {
    VarPut(sv.t.s, "ZBACKUP", "ALWAYS");
    sv.Open("old\r\n", "f.txt");
    const std::string bak = sv.path + ".bak";
    // Written after the load, as it stands for the backup of an earlier save. Three texts are in
    // play: "older" in the .bak, "old" in the file and "new" in the edit, so each check can tell
    // which one ended up where.
    FileWrite(bak, "older\r\n");
    TextSet(sv.e, sv.Data(1), "new", 3);
    return bak;
}

TEST(SaveBackup, BakBesideTheFileReplacesAnOlderOne) {
    Saver sv('V');
    OlderBackupBeside(sv);
    ASSERT_EQ(sv.Save(), 0);
    EXPECT_EQ(FileRead(sv.path), "new\r\n");
    // The backup is the file as it was on disk just before this save, not the edited text and not
    // the older backup.
    EXPECT_EQ(FileRead(sv.path + ".bak"), "old\r\n");
    EXPECT_EQ(FileRead(sv.path + ".safe"), "<missing>");
    // The older backup is gone, also from the name it waited under while the file was written.
    EXPECT_EQ(FilesLike(sv.t.dir, "*.tmp"), std::vector<std::string>{});
    EXPECT_TRUE(Ui().messages.empty());
}

TEST(SaveBackup, OlderBackupStaysWhenNothingIsSaved) {
    Saver sv('V');
    OlderBackupBeside(sv);
    // The save stops because its target can't be created. By then the backup step has had its
    // turn, so the test shows that the older backup is back under its name with its own text.
    SaveFailInject(SAVE_FAIL_CREATE, 0);
    EXPECT_NE(sv.Save(), 0);
    EXPECT_EQ(FileRead(sv.path), "old\r\n");
    EXPECT_EQ(FileRead(sv.path + ".bak"), "older\r\n");
    EXPECT_EQ(FilesLike(sv.t.dir, "*.tmp"), std::vector<std::string>{});
}

TEST(SaveBackup, ReadOnlyOlderBackupRefusesTheSave) {
    Saver sv('V');
    const std::string bak = OlderBackupBeside(sv);
    // Windows refuses to delete a read-only file. The save must then stop before it touches the
    // file itself, because going on would leave it without the backup that was asked for.
    SetFileAttributesA(bak.c_str(), FILE_ATTRIBUTE_READONLY);
    sv.e->modified = 1;
    EXPECT_NE(sv.Save(), 0);
    EXPECT_EQ(Ui().messages,
              (std::vector<std::string>{"Unable to delete old backup file:\n\n" + sv.path +
                                            ".bak\n\nUse SAVEAS to save under a different name.",
                                        "File not written to disk:\n\n" + sv.path}));
    EXPECT_EQ(FileRead(sv.path), "old\r\n");
    EXPECT_EQ(FileRead(bak), "older\r\n");
    EXPECT_EQ(FilesLike(sv.t.dir, "*.tmp"), std::vector<std::string>{});
    EXPECT_EQ(sv.e->modified, 1);
}

TEST(SaveBackup, ProfileDecidesUnderFileprof) {
    for (int flag : {0, 1}) {
        Saver sv('V');
        // Under FILEPROF the decision passes to the profile's BOOLbackup, so the same save gives a
        // .bak for 1 and none for 0.
        VarPut(sv.t.s, "ZBACKUP", "FILEPROF");
        sv.p()->BOOLbackup = static_cast<uint32_t>(flag);
        sv.Open("old\r\n", "f.txt");
        ASSERT_EQ(sv.Save(), 0);
        EXPECT_EQ(FileRead(sv.path + ".bak"), flag ? "old\r\n" : "<missing>");
    }
}

TEST(SaveBackup, EmptyFileIsNotBackedUp) {
    Saver sv('V');
    VarPut(sv.t.s, "ZBACKUP", "ALWAYS");
    // There is no text to keep in a file of no bytes, so even ZBACKUP ALWAYS makes no .bak here.
    sv.Open("", "f.txt");
    NewLast(sv.e);
    ASSERT_EQ(sv.Save(), 0);
    EXPECT_EQ(FileRead(sv.path), "new\r\n");
    EXPECT_EQ(FileRead(sv.path + ".bak"), "<missing>");
}

TEST(SaveBackup, BackupPathsCopyIntoTheFolderOrRefuse) {
    // The pair list is loaded once per run: this test alone gives it, with pairs for its folders.
    Saver sv('V');
    VarPut(sv.t.s, "ZBACKUP", "ALWAYS");
    std::string dirA = sv.t.Path("a"), dirB = sv.t.Path("b"), dirC = sv.t.Path("c"), store = sv.t.Path("store");
    for (const std::string& d : {dirA, dirB, dirC}) CreateDirectoryA(d.c_str(), nullptr);
    // "blocker" is a plain file, so the folder "blocker\sub" can't be made below it. That gives
    // the third pair a backup path that can't exist, whatever the save tries.
    FileWrite(sv.t.Path("blocker"), "x");
    // Each line pairs a file's folder with the folder for its backups, both in quotes. The second
    // pair writes its first path with a closing backslash and the other without, and must still be
    // seen as the same folder. The folder "store" is not made here, yet the first case expects the
    // copy in it.
    FileWrite(sv.t.Path("vynoptions.backuppaths.txt"), "\"" + dirA + "\" \"" + store + "\"\n\"" + dirB + "\\\" \"" +
                                                          dirB + "\"\n\"" + dirC + "\" \"" + sv.t.Path("blocker") +
                                                          "\\sub\"\n");
    ASSERT_NE(OptBackupPathsRead(), nullptr);

    struct Case {
        std::string dir;
        int rc;
        const char* message;
    } cases[] = {
        {dirA, 0, nullptr},
        {dirB, -1, "Can not backup modified file.\n\nBackup path is same as current path.\n\nUse SAVEAS to save "
                   "under a different name."},
        {dirC, -1, "Specified backup path does not exist:"},
    };
    for (const Case& c : cases) {
        Ui().messages.clear();
        std::string file = c.dir + "\\f.txt";
        FileWrite(file, "old\r\n");
        EditRecord* e = TestEditNew(sv.t.s, 'V');
        EditNameSplit(e, file.c_str());
        ASSERT_EQ(EditFileOpen(e), 0);
        TextSet(e, EditNthDataLine(e, 1), "new", 3);
        e->modified = 1;
        e->ending = 1;
        // The test asks only whether the save failed, so any value but 0 is turned into -1 before
        // the comparison.
        EXPECT_EQ(FileSave(e, 1) == 0 ? 0 : -1, c.rc) << c.dir;
        if (c.rc == 0) {
            EXPECT_EQ(FileRead(file), "new\r\n");
            EXPECT_EQ(FileRead(store + "\\f.txt"), "old\r\n");
            EXPECT_EQ(FileRead(file + ".bak"), "<missing>");
        } else {
            EXPECT_EQ(FileRead(file), "old\r\n");
            EXPECT_EQ(e->modified, 1);
            // A save that was to end the edit and failed must take the ending back; otherwise the
            // edit would close with the changed text unsaved.
            EXPECT_EQ(e->ending, 0);
            ASSERT_EQ(Ui().messages.size(), 2u);
            EXPECT_EQ(Ui().messages[0].rfind(c.message, 0), 0u) << Ui().messages[0];
            EXPECT_EQ(Ui().messages[1], "File not written to disk:\n\n" + file);
        }
        EditFree(e);
    }
}

// ---------------------------------------------------------------------------------------------
// Failed saves lose nothing: the original stays under its name, and the message says so.

struct FailCase {
    const char* name;
    const char* backup;   // ZBACKUP
    int step;
    // For the write steps, the number of bytes let through before the failure: 5 breaks off inside
    // the first record, 0 stops before anything is out. It is 0 in the rows of the other steps.
    uint32_t afterBytes;
    std::vector<std::string> messages;  // with <path> for the file's name
    std::vector<std::string> popups;    // messages with an id: "<id>: <first line>"
};

const FailCase kFailCases[] = {
    {"new file cannot take the name", "NEVER", SAVE_FAIL_PLACE, 0, {}, {"FILE95: Unable to replace the file by its new text:"}},
    {"new file cannot take the name after a backup", "ALWAYS", SAVE_FAIL_PLACE, 0, {},
     {"FILE95: Unable to replace the file by its new text:"}},
    {"target cannot be created", "NEVER", SAVE_FAIL_CREATE, 0,
     {"Unable to re-open for write:\n\n<path>\n\nUse SAVEAS to save under a different name.",
      "File not written, your original file is unchanged:\n\n<path>"},
     {}},
    {"write fails midway", "NEVER", SAVE_FAIL_WRITE, 5,
     {"Write error on file:\n<path>", "File not written, your original file is unchanged:\n\n<path>"}, {}},
    {"write fails at once", "NEVER", SAVE_FAIL_WRITE, 0,
     {"Write error on file:\n<path>", "File not written, your original file is unchanged:\n\n<path>"}, {}},
    {"write fails after a backup", "ALWAYS", SAVE_FAIL_WRITE, 5,
     {"Write error on file:\n<path>", "File not written, your original file is unchanged:\n\n<path>"}, {}},
    {"create fails after a backup", "ALWAYS", SAVE_FAIL_CREATE, 0,
     {"Unable to re-open for write:\n\n<path>\n\nUse SAVEAS to save under a different name.",
      "File not written, your original file is unchanged:\n\n<path>"},
     {}},
};

std::vector<std::string> WithPath(const std::vector<std::string>& texts, const std::string& path) {
    std::vector<std::string> out;
    for (std::string t : texts) {
        // 6 is the length of "<path>". The loop ends because a Windows path can't contain "<", so
        // the text put in never holds the placeholder again.
        for (size_t at; (at = t.find("<path>")) != std::string::npos;) t.replace(at, 6, path);
        out.push_back(t);
    }
    return out;
}

class SaveFailure : public ::testing::TestWithParam<FailCase> {};

TEST_P(SaveFailure, OriginalStaysUnderItsName) {
    const FailCase& c = GetParam();
    Saver sv('V');
    VarPut(sv.t.s, "ZBACKUP", c.backup);
    const std::string original = "first line\r\nsecond line\r\n";
    sv.Open(original, "f.txt");
    TextSet(sv.e, sv.Data(1), "changed", 7);
    sv.e->modified = 1;
    SaveFailInject(c.step, c.afterBytes);
    EXPECT_NE(sv.Save(), 0);
    // Switched off at once, because the second save at the end of this test has to go through.
    SaveFailInject(SAVE_FAIL_NONE, 0);
    EXPECT_EQ(Ui().messages, WithPath(c.messages, sv.path));
    EXPECT_EQ(sv.e->modified, 1);
    EXPECT_EQ(*sv.popups, c.popups);
    // Nothing but the original is left: no new file under a passing name, no backup of this save.
    EXPECT_EQ(FileRead(sv.path), original);
    // The pattern also takes in f.txt with a further ending, so one check covers a leftover .bak,
    // .safe or passing name.
    EXPECT_EQ(FilesLike(sv.t.dir, "f.txt*"), std::vector<std::string>{"f.txt"});
    EXPECT_EQ(FilesLike(sv.t.dir, "*.tmp"), std::vector<std::string>{});
    // The next save goes through.
    Ui().messages.clear();
    ASSERT_EQ(sv.Save(), 0);
    EXPECT_EQ(FileRead(sv.path), "changed\r\nsecond line\r\n");
}

INSTANTIATE_TEST_SUITE_P(Save, SaveFailure, ::testing::ValuesIn(kFailCases),
                         [](const ::testing::TestParamInfo<FailCase>& i) { return "case" + std::to_string(i.index); });

TEST(SaveFailures, FileOverTwelveMegabytesIsKeptToo) {
    Saver sv('V');
    std::string record(98, 'r');
    std::string original;
    // 98 characters plus CR+LF are 100 bytes, times 130000 records. The write fails at 6,000,000
    // bytes, well after the first blocks have gone out, so much of the new text is already on disk
    // when the save gives up.
    for (int i = 0; i < 130000; i++) original += record + "\r\n";  // 13,000,000 bytes
    sv.Open(original, "big.txt");
    TextSet(sv.e, sv.Data(1), "changed", 7);
    SaveFailInject(SAVE_FAIL_WRITE, 6000000);
    EXPECT_NE(sv.Save(), 0);
    SaveFailInject(SAVE_FAIL_NONE, 0);
    EXPECT_TRUE(FileRead(sv.path) == original) << "the original is not under its name";
    EXPECT_EQ(FileRead(sv.path + ".safe"), "<missing>");
}

TEST(SaveFailures, ReadOnlyFileIsLeftAlone) {
    Saver sv('V');
    sv.Open("keep\r\n", "ro.txt");
    SetFileAttributesA(sv.path.c_str(), FILE_ATTRIBUTE_READONLY);
    TextSet(sv.e, sv.Data(1), "lost?", 5);
    sv.e->modified = 1;
    sv.e->ending = 1;
    // Saved as the end of the edit, to check that ending goes back to 0 and modified stays 1, so
    // the change can still be saved elsewhere. The single message differs from an injected create
    // failure, where a second one follows.
    EXPECT_NE(FileSave(sv.e, 1), 0);
    EXPECT_EQ(FileRead(sv.path), "keep\r\n");
    EXPECT_EQ(FileRead(sv.path + ".safe"), "<missing>");
    EXPECT_EQ(sv.e->modified, 1);
    EXPECT_EQ(sv.e->ending, 0);
    EXPECT_EQ(Ui().messages, (std::vector<std::string>{"Unable to re-open for write:\n\n" + sv.path +
                                                        "\n\nUse SAVEAS to save under a different name."}));
    // Taken off again because Windows will not delete a read-only file, which would get in the way
    // of clearing the test's folder.
    SetFileAttributesA(sv.path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(SaveFailures, MissingDirectoryWritesNothing) {
    Saver sv('V');
    sv.path = sv.t.Path("gone");
    CreateDirectoryA(sv.path.c_str(), nullptr);
    sv.path += "\\new.txt";
    sv.Load();
    DeleteFileA(sv.path.c_str());  // the load made the new file empty
    // Windows removes only an empty folder, so the file had to be deleted first. The ASSERT makes
    // sure the folder is really gone; otherwise the save below would simply succeed.
    ASSERT_TRUE(RemoveDirectoryA(sv.t.Path("gone").c_str()));
    NewLast(sv.e);
    sv.e->modified = 1;
    EXPECT_NE(sv.Save(), 0);
    EXPECT_EQ(sv.e->modified, 1);
    EXPECT_EQ(Ui().messages, (std::vector<std::string>{"Unable to re-open for write:\n\n" + sv.path +
                                                        "\n\nUse SAVEAS to save under a different name."}));
    // The save must not make the missing folder again on its own.
    EXPECT_EQ(PathIsDirectory(sv.t.Path("gone").c_str()), 0);
}

// ---------------------------------------------------------------------------------------------
// A save cut off (the program ended in the middle of it) leaves the file whole under its name; the
// next open says so, and the next save replaces what the cut save left only after a yes.

struct CutCase {
    const char* name;
    const char* backup;  // ZBACKUP
    int step;
    uint32_t afterBytes;
    const char* passing;  // what the cut save left under the passing name
};

// "changed" with its CR+LF is 9 bytes, so a cut after 10 leaves one byte of the second record,
// "s". A cut at the rename comes after all the text is out, so the passing name then holds the
// complete new file.
const CutCase kCutCases[] = {
    {"mid-record", "NEVER", SAVE_CUT_WRITE, 10, "changed\r\ns"},
    {"mid-record after the backup", "ALWAYS", SAVE_CUT_WRITE, 10, "changed\r\ns"},
    {"before a byte is out", "ALWAYS", SAVE_CUT_WRITE, 0, ""},
    {"before the rename", "NEVER", SAVE_CUT_PLACE, 0, "changed\r\nsecond line\r\n"},
    {"before the rename after the backup", "ALWAYS", SAVE_CUT_PLACE, 0, "changed\r\nsecond line\r\n"},
};

class SaveCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(SaveCut, FileStaysWholeAndTheLeftoverIsReplacedOnlyAfterAYes) {
    const CutCase& c = GetParam();
    const std::string original = "first line\r\nsecond line\r\n";
    // The backup is made before the new text is written, so under ALWAYS a cut save already leaves
    // a complete .bak with the text from before.
    const char* const backupWanted = strcmp(c.backup, "ALWAYS") == 0 ? "first line\r\nsecond line\r\n" : "<missing>";
    std::string path, passing;
    {
        Saver sv('V');
        VarPut(sv.t.s, "ZBACKUP", c.backup);
        sv.Open(original, "f.txt");
        path = sv.path;
        // The new text is written under this name beside the file and takes the real name only
        // when complete, which is why the file itself stays whole through a cut.
        passing = path + ".vynsave";
        TextSet(sv.e, sv.Data(1), "changed", 7);
        sv.e->modified = 1;
        SaveFailInject(c.step, c.afterBytes);
        EXPECT_NE(sv.Save(), 0);
        SaveFailInject(SAVE_FAIL_NONE, 0);
        EXPECT_EQ(FileRead(path), original);
        EXPECT_EQ(FileRead(passing), c.passing);
        EXPECT_EQ(FileRead(path + ".bak"), backupWanted);

        // Started again: the open names both files.
        EditRecord* again = TestEditNew(sv.t.s, 'V');
        // The failed save and the open share one record of popups; emptied here, it shows only
        // what the open reports.
        sv.popups->clear();
        EditNameSplit(again, path.c_str());
        ASSERT_EQ(EditFileOpen(again), 0);
        FileLoadClose(again);
        EXPECT_EQ(*sv.popups, (std::vector<std::string>{"FILE92: A save of this file did not finish. The file is as it "
                                                        "was before that save:"}));
        EXPECT_EQ(DataLines(again), (std::vector<std::string>{"first line", "second line"}));
        TextSet(again, EditNthDataLine(again, 2), "other", 5);
        again->modified = 1;

        // No: nothing on disk changes.
        Ui().messages.clear();
        Ui().answers = {UI_ANSWER_NO};
        // A refusal gives two messages, the question naming the leftover and the notice that
        // nothing was written. The file, the leftover and the backup are each compared again to
        // show that No has no side effects.
        EXPECT_NE(FileSave(again, 0), 0);
        ASSERT_EQ(Ui().messages.size(), 2u);
        EXPECT_NE(Ui().messages[0].find(passing), std::string::npos) << Ui().messages[0];
        EXPECT_EQ(Ui().messages[1], "File not written to disk:\n\n" + path);
        EXPECT_EQ(FileRead(path), original);
        EXPECT_EQ(FileRead(passing), c.passing);
        EXPECT_EQ(FileRead(path + ".bak"), backupWanted);
        EXPECT_EQ(again->modified, 1);

        // Yes: the save goes through and the leftover is gone; a backup still holds the original.
        Ui().answers = {UI_ANSWER_YES};
        ASSERT_EQ(FileSave(again, 0), 0);
        EXPECT_EQ(FileRead(path), "first line\r\nother\r\n");
        EXPECT_EQ(FileRead(passing), "<missing>");
        // The backup has the same text as before: the file on disk was still the first one when
        // this save backed it up.
        EXPECT_EQ(FileRead(path + ".bak"), backupWanted);
        EXPECT_EQ(FilesLike(sv.t.dir, "*.tmp"), std::vector<std::string>{});
        EditFree(again);
    }
}

INSTANTIATE_TEST_SUITE_P(Save, SaveCut, ::testing::ValuesIn(kCutCases),
                         [](const ::testing::TestParamInfo<CutCase>& i) { return "case" + std::to_string(i.index); });

TEST(SaveCut, SafetyCopyOfAnEarlierVersionIsReportedAndKept) {
    Saver sv('V');
    // Here the file itself is the doubtful one and the copy is whole, the reverse of a .vynsave
    // leftover, so another message appears (FILE93). The copy must survive the save, because it
    // may be the one complete text left.
    FileWrite(sv.t.Path("f.txt.safe"), "whole original\r\n");
    sv.Open("partial", "f.txt");
    EXPECT_EQ(*sv.popups, (std::vector<std::string>{"FILE93: A save of this file did not finish. The file may be "
                                                    "incomplete:"}));
    sv.e->modified = 1;
    Ui().answers = {UI_ANSWER_YES};  // to the line end written after the last record
    ASSERT_EQ(sv.Save(), 0);
    EXPECT_EQ(FileRead(sv.path), "partial\r\n");
    EXPECT_EQ(FileRead(sv.path + ".safe"), "whole original\r\n");
}

// ---------------------------------------------------------------------------------------------
// A file another program changed after the load or the last save is replaced only after a yes.

// Writes the file as another program would; the write time moves on, whatever the clock's grain.
void OutsideWrite(const std::string& path, const std::string& text) {
    FileWrite(path, text);
    // The right to write attributes is all that SetFileTime needs; the contents are not opened.
    HANDLE h = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    FILETIME t;
    GetSystemTimeAsFileTime(&t);
    ULARGE_INTEGER u{{t.dwLowDateTime, t.dwHighDateTime}};
    // File times count units of 100 nanoseconds, 10,000,000 to the second, so this moves the write
    // time one hour ahead. The two halves go through a 64-bit integer so that a carry out of the
    // low half isn't lost.
    u.QuadPart += 3600ull * 10000000ull;
    t.dwLowDateTime = u.LowPart;
    t.dwHighDateTime = u.HighPart;
    SetFileTime(h, nullptr, nullptr, &t);
    CloseHandle(h);
}

// The row that writes "base" again leaves size and contents as they were, so only the write time
// can give the change away. After a No the other program's text stays on disk and the edit remains
// modified.
TEST(SaveDiskChange, AskedBeforeAnOutsideChangeIsReplaced) {
    struct Case {
        const char* outside;  // what the other program writes (same size or not)
        int answer;
        int rc;
        const char* onDisk;
    } cases[] = {
        {"theirs\r\n", UI_ANSWER_YES, 0, "mine\r\n"},
        {"theirs\r\n", UI_ANSWER_NO, -1, "theirs\r\n"},
        {"base\r\n", UI_ANSWER_NO, -1, "base\r\n"},  // same size, later time
        {"a longer change\r\n", UI_ANSWER_NO, -1, "a longer change\r\n"},
    };
    for (const Case& c : cases) {
        Saver sv('V');
        sv.Open("base\r\n", "f.txt");
        TextSet(sv.e, sv.Data(1), "mine", 4);
        sv.e->modified = 1;
        OutsideWrite(sv.path, c.outside);
        Ui().answers = {c.answer};
        EXPECT_EQ(sv.Save() == 0 ? 0 : -1, c.rc) << c.outside << c.answer;
        ASSERT_FALSE(Ui().messages.empty());
        EXPECT_EQ(Ui().messages[0].rfind("The file was changed on disk by another program", 0), 0u);
        EXPECT_EQ(FileRead(sv.path), c.onDisk);
        EXPECT_EQ(sv.e->modified, c.rc == 0 ? 0 : 1);
        EXPECT_EQ(FilesLike(sv.t.dir, "f.txt*"), std::vector<std::string>{"f.txt"});
        // Once saved, the file is the edit's own again: the next save does not ask.
        if (c.rc == 0) {
            Ui().messages.clear();
            sv.e->modified = 1;
            ASSERT_EQ(sv.Save(), 0);
            EXPECT_TRUE(Ui().messages.empty());
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Sequence numbers.

struct NumberCase {
    const char* name;
    uint32_t type;
    // The columns count from 1 and include both ends: 1 to 6 is a field of six digits.
    int colStart, colEnd, start, increment;
    uint32_t charset;
    std::vector<std::string> lines, numbered;
};

// The number overwrites its columns, so the line "C" loses its only letter and becomes "000300",
// while "short" is filled with 67 blanks up to column 72 first. EBCDIC digits are F0 to F9, so 10
// in four columns is F0 F0 F1 F0. With a width of 3 no digits are written, yet a short line is
// still filled up to the last number column.
const NumberCase kNumberCases[] = {
    {"COBOL columns 1-6", NUMTYPE_COBOL, 1, 6, 100, 100, CHARSET_ISO8859, {"      A", "      B", "C"},
     {"000100A", "000200B", "000300"}},
    {"standard columns 73-80", NUMTYPE_STANDARD, 73, 80, 10, 10, CHARSET_ISO8859,
     {std::string(72, 'x') + "99999999", "short"},
     {std::string(72, 'x') + "00000010", "short" + std::string(67, ' ') + "00000020"}},
    {"other columns 3-6", NUMTYPE_OTHER, 3, 6, 1, 1, CHARSET_ISO8859, {"ab....cd", "ef"}, {"ab0001cd", "ef0002"}},
    {"EBCDIC zoned digits", NUMTYPE_COBOL, 1, 4, 5, 5, CHARSET_EBCDIC, {B("\x40\x40\x40\x40\xc1"), ""},
     {B("\xf0\xf0\xf0\xf5\xc1"), B("\xf0\xf0\xf1\xf0")}},
    {"field width outside 4 to 8 left alone", NUMTYPE_OTHER, 1, 3, 1, 1, CHARSET_ISO8859, {"abcd", "a"},
     {"abcd", "a  "}},
};

class SaveNumbers : public ::testing::TestWithParam<NumberCase> {};

void NumberSetup(FileProfile* p, const NumberCase& c) {
    p->NumberType = c.type;
    p->NumberColStart = c.colStart;
    p->NumberColEnd = c.colEnd;
    p->NumberStart = c.start;
    p->NumberIncrement = c.increment;
    p->CharsetFile = c.charset;
}

// Each row goes two ways, through EditRenumber in memory and through a save with NumberAuto Full,
// and both must give the same lines.
TEST_P(SaveNumbers, RenumberAndFullAutoSave) {
    const NumberCase& c = GetParam();
    Saver sv('V');
    NumberSetup(sv.p(), c);
    sv.path = sv.t.Path("n.txt");
    sv.Load();
    for (const std::string& l : c.lines) DataLineAdd(sv.e, l);
    ASSERT_EQ(EditRenumber(sv.e), 0);
    EXPECT_EQ(DataLines(sv.e), c.numbered);
    EXPECT_EQ(sv.e->modified, 1);

    // NumberAuto Full numbers on save.
    Saver full('V');
    NumberSetup(full.p(), c);
    full.p()->NumberAuto = NUMAUTO_FULL;
    // Otherwise the save would strip trailing blanks, and the row that expects "a" followed by two
    // blanks couldn't match in the file.
    StrCopyField(full.p()->TrailingBlanksOption, "LeaveBlanksAsIs");
    full.path = full.t.Path("n.txt");
    full.Load();
    for (const std::string& l : c.lines) DataLineAdd(full.e, l);
    ASSERT_EQ(full.Save(), 0);
    std::string expected;
    // The new file takes its line end from the profile: x'15' for EBCDIC, CR+LF otherwise.
    const char* term = c.charset == CHARSET_EBCDIC ? "\x15" : "\r\n";
    for (const std::string& l : c.numbered) expected += l + term;
    EXPECT_EQ(FileRead(full.path), expected);
}

INSTANTIATE_TEST_SUITE_P(Save, SaveNumbers, ::testing::ValuesIn(kNumberCases),
                         [](const ::testing::TestParamInfo<NumberCase>& i) { return "case" + std::to_string(i.index); });

TEST(SaveNumbering, OverflowMakesTheNumbersFinerAndWritesTheProfile) {
    Saver sv('V');
    // The changed settings are written to the file profile, so the profile folder is set to the
    // test's own.
    VarPut(sv.t.s, "ZPATH.FILEPROFILES", sv.t.dir.c_str());
    NumberCase c = {"", NUMTYPE_OTHER, 1, 4, 9000, 1000, CHARSET_ISO8859, {}, {}};
    NumberSetup(sv.p(), c);
    sv.path = sv.t.Path("n.txt");
    sv.Load();
    for (int i = 0; i < 3; i++) DataLineAdd(sv.e, "    x");
    // Four columns end at 9999: the first line would get 9000 and the second 10000, which doesn't
    // fit. The numbering starts over with start and increment 100, so three lines end at 0300.
    ASSERT_EQ(EditRenumber(sv.e), 0);
    EXPECT_EQ(DataLines(sv.e), (std::vector<std::string>{"0100x", "0200x", "0300x"}));
    EXPECT_EQ(sv.p()->NumberStart, 100);
    EXPECT_EQ(sv.p()->NumberIncrement, 100);
    EXPECT_EQ(Ui().messages,
              (std::vector<std::string>{"Number of records in file exceeds line numbers available under current number "
                                        "settings.\n\nNew settings:  NumberStart=100,  NumberIncrement=100,  File "
                                        "Profile 'TXT'."}));
    std::string prof = FileRead(sv.t.Path("VynFileProf.TXT.txt"));
    EXPECT_NE(prof.find("NumberStart=100"), std::string::npos) << prof;
    EXPECT_NE(prof.find("NumberIncrement=100"), std::string::npos) << prof;
}

TEST(SaveNumbering, OverflowEvenAtIncrementOneStops) {
    Saver sv('V');
    VarPut(sv.t.s, "ZPATH.FILEPROFILES", sv.t.dir.c_str());
    NumberCase c = {"", NUMTYPE_OTHER, 1, 4, 50, 7, CHARSET_ISO8859, {}, {}};
    NumberSetup(sv.p(), c);
    sv.path = sv.t.Path("n.txt");
    sv.Load();
    for (int i = 0; i < 10000; i++) DataLineAdd(sv.e, "    ");
    EXPECT_EQ(EditRenumber(sv.e), -1);
    EXPECT_EQ(sv.p()->NumberStart, 1);
    EXPECT_EQ(sv.p()->NumberIncrement, 1);
    EXPECT_EQ(LineText(EditNthDataLine(sv.e, 9999)), "9999");
    EXPECT_EQ(LineText(EditNthDataLine(sv.e, 10000)), "    ");
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0].rfind("Number of records in file exceeds line numbers available even with "
                                     "NumberStart=1 and NumberIncrement=1.", 0),
              0u);
    EXPECT_EQ(sv.e->modified, 1);
}

TEST(SaveNumbering, NumberChoiceTable) {
    struct Case {
        const char* above;  // null: none
        // Null at the end of the file. The new number should fall between the two; when there is
        // no room, as between 100 and 101, the number below is taken and the caller has to move
        // the lines after it, which LineNumberAssign does.
        const char* below;
        int start, increment, stepdown;
        const char* number;
    } cases[] = {
        {"00000100", "00000200", 100, 100, 0, "00000110"},  // gap 100 gives a step of 10
        {"00000100", "00000250", 100, 100, 0, "00000200"},  // gap above 100: step 100
        {"00000100", "00000105", 100, 100, 0, "00000101"},
        {"00000100", "00000101", 100, 100, 0, "00000101"},  // gap 1: the number below, which moves on
        {"00000100", "00000200", 100, 100, 5, "00000105"},  // the step-down increment
        {"00000100", nullptr, 100, 100, 0, "00000200"},
        {"00000100", "00000050", 100, 30, 0, "00000130"},   // below not greater: the increment
        {nullptr, "00000200", 700, 100, 0, "00000700"},
        {"ABCDEFGH", nullptr, 700, 100, 0, "00000700"},     // not digits: no number above
        {"99999990", nullptr, 1, 100, 0, "99999992"},       // near the end: step 2
    };
    Saver sv('V');
    sv.p()->NumberType = NUMTYPE_STANDARD;
    sv.p()->NumberColStart = 1;
    sv.p()->NumberColEnd = 8;
    for (const Case& c : cases) {
        sv.p()->NumberStart = c.start;
        sv.p()->NumberIncrement = c.increment;
        sv.p()->NumberStepdownIncrement = c.stepdown;
        LineRecord* above = c.above ? LineNew(sv.e, c.above, 8) : nullptr;
        LineRecord* below = c.below ? LineNew(sv.e, c.below, 8) : nullptr;
        char out[16];
        // The field is given as offset 0 and length 8, matching columns 1 to 8 of the profile. The
        // texts of both lines are exactly eight characters, so the number is the whole line.
        LineNumberChoose(sv.e, above, below, out, 0, 8);
        EXPECT_STREQ(out, c.number) << (c.above ? c.above : "-") << " " << (c.below ? c.below : "-");
        for (LineRecord* l : {above, below})
            if (l) {
                // These lines were never put into the edit's list, so EditFree can't reach them;
                // the test frees the buffers first and then the record that points to them.
                LineBufsFree(sv.e, l);
                MemFree(l);
            }
    }
}

TEST(SaveNumbering, AssignCascadesUntilANumberIsGreater) {
    Saver sv('V');
    sv.p()->NumberType = NUMTYPE_OTHER;
    sv.p()->NumberColStart = 1;
    sv.p()->NumberColEnd = 4;
    sv.p()->NumberStart = 100;
    sv.p()->NumberIncrement = 100;
    sv.path = sv.t.Path("n.txt");
    sv.Load();
    for (const char* l : {"0100a", "x", "0101b", "0102c", "0500d"}) DataLineAdd(sv.e, l);
    LineNumberAssign(sv.e, EditNthDataLine(sv.e, 2));
    EXPECT_EQ(DataLines(sv.e), (std::vector<std::string>{"0100a", "0101", "0102b", "0202c", "0500d"}));
}

TEST(SaveNumbering, UnnumberClearsTheColumns) {
    Saver sv('V');
    sv.p()->NumberColStart = 1;
    sv.p()->NumberColEnd = 4;
    sv.path = sv.t.Path("n.txt");
    sv.Load();
    for (const char* l : {"0100a", "01"}) DataLineAdd(sv.e, l);
    // With no number type in the profile and none given, the command refuses and leaves the lines
    // alone. Naming the type, as below, lets it run; "quiet" also drops the closing message about
    // the columns.
    UnnumberCmd(sv.e, "");
    ASSERT_FALSE(Ui().messages.empty());
    EXPECT_EQ(Ui().messages[0], "Line numbering currently off, specify line number type or set line numbering on in "
                                "File Profile TXT");
    EXPECT_EQ(DataLines(sv.e), (std::vector<std::string>{"0100a", "01"}));
    Ui().messages.clear();
    UnnumberCmd(sv.e, "other quiet");
    // The line "01" is shorter than the four-column field and is left as it is; only "0100a" is
    // cleared.
    EXPECT_EQ(DataLines(sv.e), (std::vector<std::string>{"    a", "01"}));
    EXPECT_EQ(sv.e->modified, 1);
    for (const std::string& m : Ui().messages) EXPECT_EQ(m.find("Columns"), std::string::npos) << m;
    sv.p()->NumberType = NUMTYPE_OTHER;
    Ui().messages.clear();
    UnnumberCmd(sv.e, "");
    ASSERT_FALSE(Ui().messages.empty());
    EXPECT_EQ(Ui().messages[0], "Columns 1 to 4 cleared, line numbers now OFF for file type TXT.");
}

// ---------------------------------------------------------------------------------------------
// TOP and BOTTOM.

TEST(SaveTopBottom, BottomShowsTheLastScreenfulAndTopTheFirst) {
    Saver sv('V');
    sv.t.s->textRows = 5;
    sv.path = sv.t.Path("n.txt");
    LineRecord* top = LineNew(sv.e, "*** Top of File ***", 19);
    top->type = LINE_TOP;
    // Put into the list before the load so that it stands first; the load adds its lines behind
    // it.
    DListAppend(&sv.e->lines, LineNode(top));
    sv.Load();
    for (int i = 1; i <= 10; i++) {
        LineRecord* l = LineNew(sv.e, "x", 1);
        l->type = LINE_DATA;
        DListInsertBefore(&sv.e->lines, LineNode(LineLast(&sv.e->lines)), LineNode(l));
    }
    EditNthDataLine(sv.e, 8)->visible = 0;  // hidden lines take no row
    sv.e->frame[0] = top;
    EditBottomCmd(sv.e);
    EXPECT_EQ(sv.e->frame[0], EditNthDataLine(sv.e, 6));
    EXPECT_EQ(sv.e->frame[4]->type, LINE_BOTTOM);  // the last of five rows
    EXPECT_EQ(sv.e->cursorRow, 1);
    EXPECT_EQ(sv.e->focusPlace, 2);
    EditTopCmd(sv.e);
    EXPECT_EQ(sv.e->frame[0], top);
}

}  // namespace
