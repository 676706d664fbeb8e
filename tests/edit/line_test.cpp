// Line records and line primitives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/xlate.h"
#include "edit/excluded.h"
#include "edit/hits.h"
#include "load_fixture.h"

namespace {

// Drives the line record functions through a small edit session and checks the text, flags,
// extras, memory counts and messages they leave. The Lines fixture makes an edit, and data lines
// added through it join the edit's list; a record made by LineNew or LineClone is either freed by
// the test or linked with DListAppend. Shifts and joins are tables run as parameterized tests, the
// rest are plain tests that call one group of functions and read the records back. B makes a
// string from a literal by its array size, so a zero byte inside EBCDIC text does not end it.
template <size_t N> std::string B(const char (&s)[N]) { return std::string(s, N - 1); }

// One edit with its session. The destructor's body runs before the members are destroyed, so the
// edit is freed while its session still exists. The bounds are columns counted from 1 and both
// ends are included: 3 to 6 covers "cdef" of "abcdefgh".
struct Lines {
    TestSession t;
    EditRecord* e;
    explicit Lines(char recfm = 'V', int left = 1, int right = 80) {
        e = TestEditNew(t.s, recfm);
        // LinePadToMaxRecLen takes its target length from here, which is why the padded line in
        // that test ends at 80.
        e->profile->MaxRecLen = 80;
        e->profile->boundsLeft = left;
        e->profile->boundsRight = right;
    }
    ~Lines() { EditFree(e); }
    LineRecord* Add(const std::string& text) { return DataLineAdd(e, text); }
};

TEST(Line, NewSetTextAndFree) {
    Lines l;
    LineRecord* a = LineNew(l.e, "abc", 3);
    EXPECT_EQ(LineText(a), "abc");
    // The room may exceed the text, so only a lower limit is checked.
    EXPECT_GE(a->TextCapacity(), 3);
    EXPECT_EQ(a->type, 0);
    EXPECT_EQ(a->visible, 1);
    EXPECT_STREQ(a->LineCmd(), "         ");
    EXPECT_STREQ(a->Label(), "         ");
    EXPECT_EQ(LineHasLineCmd(l.e, a), 0);
    LineRecord* empty = LineNew(l.e, nullptr, 0);
    EXPECT_EQ(empty->textLength, 0);
    // A null text with a length asks for room only: the capacity reaches 40 while textLength stays
    // 0.
    LineSetText(l.e, empty, nullptr, 40);  // a buffer without text
    EXPECT_GE(empty->TextCapacity(), 40);
    EXPECT_EQ(empty->textLength, 0);
    LineSetText(l.e, empty, "longer than the room the record had", 35);
    EXPECT_EQ(LineText(empty), "longer than the room the record had");
    LineAnnotSet(l.e, a, "note");
    // This empties the record without freeing it. LineExtrasOf can still be read afterwards,
    // giving a null annotation and a capacity of 0, so a reader need not test hasExtras first.
    // LineFree is still owed for the record.
    LineBufsFree(l.e, a);
    EXPECT_EQ(a->textLength, 0);
    EXPECT_EQ(a->hasExtras, 0);
    EXPECT_EQ(LineExtrasOf(a)->annotation, nullptr);
    EXPECT_EQ(LineExtrasOf(a)->annotCapacity, 0);
    LineFree(l.e, a);
    LineFree(l.e, empty);
}

// A file holds a line per record: a line is one byte block, its record and its text behind it,
// until the text outgrows it; a longer text moves to a block of its own with its bytes, and
// everything goes back when the line is freed.
TEST(Line, ALineIsOneBlockUntilItsTextOutgrowsIt) {
    Lines l;
    // The expected charge for a line held in one block: its parts added up and rounded up to a
    // multiple of 8. With a body of 80 the result is 112 on a 64-bit build, which holds only while
    // LINE_BODY_OFFSET is between 21 and 28, so a field added to the record can raise the price of
    // each line.
    auto block = [](int body) { return static_cast<uint32_t>((4 + LINE_BODY_OFFSET + body + 7) & ~7); };
    if (sizeof(void*) == 8) {
        EXPECT_EQ(block(80), 112u) << "an 80-byte record's price";
    }
    // The last two sizes stand on either side of the limit: LINE_INLINE_MAX bytes still share the
    // record's block, one byte more takes a second block.
    for (int size : {1, 3, 12, 13, 80, 81, 255, LINE_INLINE_MAX, LINE_INLINE_MAX + 1}) {
        SCOPED_TRACE(size);
        std::string text(static_cast<size_t>(size), 'x');
        for (int i = 0; i < size; ++i) text[static_cast<size_t>(i)] = static_cast<char>('a' + i % 26);
        const size_t bytes = g_memAccounting.bytesInUse;
        const uint32_t blocks = g_memAccounting.blocksInUse;
        LineRecord* a = LineNew(l.e, text.data(), size);
        EXPECT_EQ(LineText(a), text);
        EXPECT_GE(a->TextCapacity(), size);
        if (size <= LINE_INLINE_MAX) {
            EXPECT_EQ(a->textOutside, 0);
            EXPECT_EQ(g_memAccounting.blocksInUse - blocks, 1u);
            // A text shorter than LINE_BODY_MIN is charged as if it had that length, so very short
            // lines all cost the same.
            EXPECT_EQ(g_memAccounting.bytesInUse - bytes, block(size > LINE_BODY_MIN ? size : LINE_BODY_MIN));
        } else {
            EXPECT_EQ(a->textOutside, 1);
            EXPECT_EQ(g_memAccounting.blocksInUse - blocks, 2u);
        }
        // Growing moves an inline text out to its own block, and the new capacity is exactly what
        // was asked for: 180 for a size of 80. A text that was outside already stays outside.
        LineIncreaseLength(l.e, a, size + 100);
        EXPECT_EQ(a->textOutside, 1);
        EXPECT_EQ(a->TextCapacity(), size + 100);
        EXPECT_EQ(LineText(a), text);
        LineFree(l.e, a);
        // Both counters must return to their starting values, so LineFree has to release the
        // outside text block as well as the record.
        EXPECT_EQ(g_memAccounting.bytesInUse, bytes);
        EXPECT_EQ(g_memAccounting.blocksInUse, blocks);
    }
}

// Colours, a display copy and an annotation live in a block of their own that a line holds only
// while it has one of them; a clone gets copies, and nothing is left behind once they are gone.
TEST(Line, ExtrasComeAndGoWithTheirBuffers) {
    Lines l;
    // The table of extras is made at its first use and kept: made before the count is taken, so
    // that the count does not hang on whether a test before this one used it.
    LineRecord* first = LineNew(l.e, "w", 1);
    LineAnnotSet(nullptr, first, "w");
    LineFree(l.e, first);
    const size_t bytes = g_memAccounting.bytesInUse;
    const uint32_t blocks = g_memAccounting.blocksInUse;
    LineRecord* a = LineNew(l.e, "abcdef", 6);
    EXPECT_EQ(a->hasExtras, 0);
    // With a null edit the annotation is still stored.
    LineAnnotSet(nullptr, a, "note");
    ASSERT_EQ(a->hasExtras, 1);
    // This pointer is read again after LineClone has given another line its extras, so the test
    // relies on a line's extras keeping their address meanwhile.
    LineExtras* x = LineExtrasMake(a);
    // The line owns these buffers and frees them later, so they must come from the counted
    // allocator or the totals at the end would not match. Each holds one byte per text byte; index
    // 5 is the last one, so a copy cut short would lose the 7.
    x->colour1 = static_cast<uint8_t*>(MemAllocBytes(6));
    x->colour2 = static_cast<uint8_t*>(MemAllocBytes(6));
    x->colour1[5] = 7;

    LineRecord* copy = LineClone(l.e, a);
    ASSERT_EQ(copy->hasExtras, 1);
    EXPECT_NE(LineExtrasOf(copy), LineExtrasOf(a));
    EXPECT_STREQ(LineExtrasOf(copy)->annotation, "note");
    // Separate buffers matter because each line frees its own: a shared pointer would be freed
    // twice.
    EXPECT_NE(LineExtrasOf(copy)->colour1, x->colour1);
    EXPECT_EQ(LineExtrasOf(copy)->colour1[5], 7);

    LineColorBufsFree(l.e, a);
    ASSERT_EQ(a->hasExtras, 1);  // the annotation keeps them
    EXPECT_EQ(LineExtrasOf(a)->colour1, nullptr);
    LineColorBufsFree(l.e, copy);
    EXPECT_EQ(copy->hasExtras, 1);
    LineRecord* b = LineNew(l.e, "xy", 2);
    LineExtrasMake(b)->displayCopy = static_cast<uint8_t*>(MemAllocBytes(2));
    LineDisplayCopyFree(b);
    EXPECT_EQ(b->hasExtras, 0);  // nothing left: the block went too
    LineCmdFieldSet(l.e, b, "D");
    LineSelSet(b, 1, 2);
    EXPECT_EQ(b->hasExtras, 1);
    // The command and the selection both live in the extras. Blanking the command leaves the
    // selection 1 to 2 there; setting that to zero takes away the last content, and the block goes
    // with it.
    LineCmdFieldSet(l.e, b, "");
    LineSelSet(b, 0, 0);
    EXPECT_EQ(b->hasExtras, 0);  // blank fields and zero numbers need none
    LineFree(l.e, b);

    LineBufsFree(l.e, copy);
    EXPECT_EQ(copy->hasExtras, 0);
    LineFree(l.e, a);
    LineFree(l.e, copy);
    EXPECT_EQ(g_memAccounting.bytesInUse, bytes);
    EXPECT_EQ(g_memAccounting.blocksInUse, blocks);
}

// The extras live in a table beside the lines: many lines with extras, taken away in an order
// unlike the one they came in, each keep finding their own until they go.
TEST(Line, EachLineFindsItsOwnExtrasAsTheTableGrowsAndShrinks) {
    Lines l;
    const size_t bytes = g_memAccounting.bytesInUse;
    const int n = 20000;
    std::vector<LineRecord*> lines;
    for (int i = 0; i < n; ++i) {
        lines.push_back(LineNew(l.e, "x", 1));
        // Two lines in three get extras. The numbers differ from line to line and are not zero, so
        // a lookup that lands on another line's entry, or misses, shows up as a wrong value.
        if (i % 3 != 2) LineSelSet(lines.back(), i + 1, i + 2);
    }
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        for (int i = round; i < n; i += 3) {
            LineRecord* a = lines[static_cast<size_t>(i)];
            const bool has = i % 3 != 2 && (round == 0 || i % 7 != 0);
            ASSERT_EQ(a->SelFrom(), has ? i + 1 : 0) << i;
            ASSERT_EQ(a->SelTo(), has ? i + 2 : 0) << i;
        }
        // Every seventh line loses its extras; the others must still be found.
        if (round == 0)
            for (int i = 0; i < n; i += 7) LineSelSet(lines[static_cast<size_t>(i)], 0, 0);
    }
    // 19999 is odd, so this frees the odd lines from the top down. The even ones then go from the
    // bottom up, each checked just before it is freed, while the table shrinks around them.
    for (int i = n - 1; i >= 0; i -= 2) LineFree(l.e, lines[static_cast<size_t>(i)]);
    for (int i = 0; i < n; i += 2) {
        const bool has = i % 3 != 2 && i % 7 != 0;
        ASSERT_EQ(lines[static_cast<size_t>(i)]->SelFrom(), has ? i + 1 : 0) << i;
        LineFree(l.e, lines[static_cast<size_t>(i)]);
    }
    // The table outlives its entries, so the count need not return to its start. Up to 524288
    // bytes may remain; the extras of the lines themselves must be gone.
    EXPECT_LE(g_memAccounting.bytesInUse, bytes + 8 * 65536u) << "only the table's own room is left";
}

// The yes/no flags of a line are one bit each: setting one leaves every other field as it was.
TEST(Line, FlagsAreIndependent) {
    Lines l;
    struct Flag {
        const char* name;
        void (*set)(LineRecord*);
    } flags[] = {
        {"hexRowHigh", [](LineRecord* a) { a->hexRowHigh = 1; }},
        {"hexRowLow", [](LineRecord* a) { a->hexRowLow = 1; }},
        {"ebcdicText", [](LineRecord* a) { a->ebcdicText = 1; }},
        {"error", [](LineRecord* a) { a->error = 1; }},
        {"findHit", [](LineRecord* a) { a->findHit = 1; }},
        {"insertedUntyped", [](LineRecord* a) { a->insertedUntyped = 1; }},
        {"destinationHeld", [](LineRecord* a) { a->destinationHeld = 1; }},
        {"changed", [](LineRecord* a) { a->changed = 1; }},
        {"numberChecked", [](LineRecord* a) { a->numberChecked = 1; }},
        {"journalled", [](LineRecord* a) { a->journalled = 1; }},
        {"visible", [](LineRecord* a) { a->visible = 1; }},
        {"wasCols", [](LineRecord* a) { a->wasCols = 1; }},
        {"wasNote", [](LineRecord* a) { a->wasNote = 1; }},
    };
    // The characters stand in the same order as the flags table, since the expected string has its
    // '1' at the table's index. A new flag has to be added at the same position in both.
    auto bits = [](const LineRecord* a) {
        return std::string() + char('0' + a->hexRowHigh) + char('0' + a->hexRowLow) + char('0' + a->ebcdicText) +
               char('0' + a->error) + char('0' + a->findHit) + char('0' + a->insertedUntyped) +
               char('0' + a->destinationHeld) + char('0' + a->changed) + char('0' + a->numberChecked) +
               char('0' + a->journalled) + char('0' + a->visible) + char('0' + a->wasCols) + char('0' + a->wasNote);
    };
    const int count = static_cast<int>(sizeof flags / sizeof flags[0]);
    for (int i = 0; i < count; i++) {
        SCOPED_TRACE(flags[i].name);
        LineRecord* a = LineNew(l.e, "abc", 3);
        // LineNew makes a line visible, which would put a second '1' into the pattern of each
        // other flag.
        a->visible = 0;
        a->type = LINE_DATA;
        LineExtrasMake(a)->annotCapacity = 256;
        // 128001 does not fit in 16 bits, so a saved length that is stored too narrow, or shares
        // bits with a flag, comes back changed.
        LineFindSavedLengthSet(a, 128001);
        flags[i].set(a);
        std::string expected(static_cast<size_t>(count), '0');
        expected[static_cast<size_t>(i)] = '1';
        EXPECT_EQ(bits(a), expected);
        EXPECT_EQ(a->type, LINE_DATA);
        EXPECT_EQ(LineExtrasOf(a)->annotCapacity, 256);
        EXPECT_EQ(a->FindSavedLength(), 128001);
        EXPECT_STREQ(a->LineCmd(), "         ");
        // findHit was set by hand here, with no run of columns behind it. The buffers and the
        // record are released separately instead of through LineFree.
        LineBufsFree(l.e, a);
        MemFree(a);
    }
}

TEST(Line, CloneCopiesTextTypeAnnotationAndSomeFlags) {
    Lines l;
    LineRecord* a = l.Add("hello");
    // Gives the original far more room than its five characters need. The clone promises room for
    // the text only, so its capacity is checked against 5, not 40.
    LineIncreaseLength(l.e, a, 40);
    a->ebcdicText = 1;
    // Column 2 with length 3 marks columns 2, 3 and 4, so the clone must answer yes at 4 and no at
    // 5.
    LineHitAdd(l.e, a, 2, 3);
    a->lineNumber = 12;
    a->error = 1;
    a->changed = 1;
    LineSelSet(a, 2, 0);
    LineCmdFieldSet(l.e, a, "CC");
    LineAnnotSet(l.e, a, "remark");
    LineRecord* c = LineClone(l.e, a);
    EXPECT_EQ(LineText(c), "hello");
    EXPECT_GE(c->TextCapacity(), 5);
    EXPECT_EQ(c->type, LINE_DATA);
    EXPECT_EQ(c->ebcdicText, 1);
    EXPECT_EQ(c->findHit, 1);
    EXPECT_TRUE(LineHitAt(l.e, c, 4) && !LineHitAt(l.e, c, 5));  // the hit's columns come along
    EXPECT_STREQ(LineExtrasOf(c)->annotation, "remark");
    EXPECT_NE(LineExtrasOf(c)->annotation, LineExtrasOf(a)->annotation);
    // The buffer for "remark" is 256 bytes although the text is much shorter, and the clone takes
    // over that capacity, not the text's length.
    EXPECT_EQ(LineExtrasOf(c)->annotCapacity, 256);
    // The line number, the error and changed flags, the selection and the pending command stay
    // with the original; the copy starts without them.
    EXPECT_EQ(c->lineNumber, 0);
    EXPECT_EQ(c->error, 0);
    EXPECT_EQ(c->changed, 0);
    EXPECT_EQ(c->SelFrom(), 0);
    EXPECT_STREQ(c->LineCmd(), "         ");
    LineBufsFree(l.e, c);
    MemFree(c);
    // A marker's copy stands for as many lines.
    LineRecord* m = LineNew(l.e, nullptr, 0);
    m->type = LINE_EXCLUDED;
    // The marker has no text to copy, so its count of 7 has to reach the clone by another way than
    // the text.
    LineExcludeMarkerText(l.e, m, 30, 7);
    LineRecord* mc = LineClone(l.e, m);
    EXPECT_EQ(mc->ExcludedCount(), 7);
    LineFree(l.e, mc);
    LineFree(l.e, m);
}

TEST(Line, GrowingALineKeepsItsAnnotation) {
    Lines l;
    // An empty line and one with text both grow here: moving the text to a new block must leave
    // the extras alone in either case.
    LineRecord* a = l.Add("");
    LineAnnotSet(l.e, a, "empty line's note");
    LineIncreaseLength(l.e, a, 50);
    EXPECT_STREQ(LineExtrasOf(a)->annotation, "empty line's note");
    EXPECT_EQ(a->TextCapacity(), 50);
    LineRecord* b = l.Add("keep");
    LineAnnotSet(l.e, b, "stays");
    LineIncreaseLength(l.e, b, 50);
    EXPECT_STREQ(LineExtrasOf(b)->annotation, "stays");
    EXPECT_EQ(LineText(b), "keep");
    LineIncreaseLength(l.e, b, 10);  // never shrinks
    EXPECT_EQ(b->TextCapacity(), 50);
}

// Every way a line's text grows stops at the longest text: past it the growth is refused with
// TextBufAlloc's message and the line keeps its text and its room; the longest text itself fits.
TEST(Line, GrowthPastTheLongestTextIsRefusedAndTheLineStaysAsItWas) {
    struct Growth {
        const char* name;
        // std::function rather than a plain function pointer, because two of the entries capture
        // the long string by reference. That string therefore has to be declared before the table
        // and outlive it.
        std::function<int(EditRecord*, LineRecord*, int)> grow;  // 0 granted, -1 refused
    };
    // One character longer than the limit, so that even the refused length has real bytes behind
    // it.
    const std::string longest(static_cast<size_t>(TEXTBUF_MAX + 1), 'z');
    const Growth growths[] = {
        {"LineIncreaseLength", [](EditRecord* e, LineRecord* l, int n) { return LineIncreaseLength(e, l, n); }},
        {"LinePad", [](EditRecord* e, LineRecord* l, int n) { return LinePad(e, l, n); }},
        {"LineSetText", [&](EditRecord* e, LineRecord* l, int n) { return LineSetText(e, l, longest.data(), n); }},
        {"LineNew", [&](EditRecord* e, LineRecord*, int n) {
             // LineNew reports a refusal with a null record, turned into -1 here to match the
             // other entries. A granted record is not on the edit's list and is freed at once.
             LineRecord* made = LineNew(e, longest.data(), n);
             if (!made) return -1;
             LineFree(e, made);
             return 0;
         }},
    };
    for (const Growth& g : growths) {
        SCOPED_TRACE(g.name);
        Lines l;
        LineRecord* a = l.Add("kept");
        const int room = a->TextCapacity();
        // The joined messages are compared as a whole, so the list is emptied before each attempt.
        Ui().messages.clear();
        EXPECT_EQ(g.grow(l.e, a, TEXTBUF_MAX + 1), -1);
        EXPECT_EQ(UiMessagesJoined(),
                  "TextBufAlloc: length requested 128001, must be between 1 and 128000, can not continue.");
        EXPECT_EQ(LineText(a), "kept");
        EXPECT_EQ(a->TextCapacity(), room);
        Ui().messages.clear();
        // The longest text comes after the refusal on the same line, which shows that a refusal
        // leaves the line able to grow.
        EXPECT_EQ(g.grow(l.e, a, TEXTBUF_MAX), 0);
        EXPECT_EQ(UiMessagesJoined(), "");
    }
    Lines l;
    std::vector<std::string>* popups = PopupsRecord();
    // A null line is answered with -1 and a popup, which is recorded apart from the ordinary
    // messages.
    EXPECT_EQ(LineIncreaseLength(l.e, nullptr, 10), -1);
    EXPECT_EQ(*popups, std::vector<std::string>{"LINE70: LineIncreaseLength(), NULL line pointer"});
}

struct TrimCase {
    char recfm;
    uint32_t charset;
    std::string text;
    std::string after;
};

// Only format V loses trailing blanks, and a line of nothing else becomes empty; F and R keep
// theirs. The file's charset decides what a blank is: in EBCDIC it is 0x40, so a final 0x20 counts
// as text and stays.
TEST(Line, TrimPadByRecordFormatAndCharset) {
    const TrimCase cases[] = {
        {'V', CHARSET_ISO8859, "ab   ", "ab"},
        {'V', CHARSET_ISO8859, "   ", ""},
        {'F', CHARSET_ISO8859, "ab   ", "ab   "},
        {'R', CHARSET_ISO8859, "ab   ", "ab   "},
        {'V', CHARSET_EBCDIC, B("\xc1\x40\x40"), B("\xc1")},
        {'V', CHARSET_EBCDIC, B("\xc1\x20"), B("\xc1\x20")},
    };
    for (const TrimCase& c : cases) {
        Lines l(c.recfm);
        l.e->profile->CharsetFile = c.charset;
        LineRecord* a = l.Add(c.text);
        LineTrimPad(l.e, a);
        EXPECT_EQ(LineText(a), c.after) << c.recfm << c.text;
    }
}

TEST(Line, PadAndPadToMaxRecLen) {
    Lines l;
    l.e->profile->CharsetFile = CHARSET_EBCDIC;
    LineRecord* a = l.Add(B("\xc1"));
    // The number is the length to reach, not the count of blanks to add: one byte becomes four,
    // with three of 0x40.
    LinePad(l.e, a, 4);
    EXPECT_EQ(LineText(a), B("\xc1\x40\x40\x40"));
    LinePadToMaxRecLen(l.e, a);
    EXPECT_EQ(a->textLength, 80);
    LineRecord* note = LineNew(l.e, "x", 1);
    note->type = LINE_NOTE;
    // Once linked, the note is freed together with the edit.
    DListAppend(&l.e->lines, LineNode(note));
    std::vector<std::string>* popups = PopupsRecord();
    // Only data lines are padded to the record length. The note keeps its single character and the
    // call is reported in a popup.
    LinePadToMaxRecLen(l.e, note);
    EXPECT_EQ(LineText(note), "x");
    ASSERT_EQ(popups->size(), 1u);
    EXPECT_EQ((*popups)[0].substr(0, 24), "LINE72: ERROR: function ");
    LinePad(l.e, note, 3);  // not a data line: ASCII blank even in an EBCDIC file
    EXPECT_EQ(LineText(note), "x  ");
}

// Column and data shifts: {bounds, text, shift, result, incomplete}.
struct ShiftCase {
    const char* name;
    // The four shift functions share this signature, so one table and one test body serve them
    // all.
    int (*shift)(EditRecord*, LineRecord*, int);
    int left, right;
    const char* text;
    int n;
    const char* result;
    // Set where a data shift runs out of blanks. "   ABC" shifted left by 3 has to keep one blank,
    // so it moves only 2 and is flagged. "A B" shifted right by 10 within bounds 1 to 10 stops
    // with B in column 9, as the last column stays blank.
    bool incomplete;
};

// A column shift drops what leaves the bounds and never touches what lies outside: with bounds 3
// to 6, "abcdefgh" shifted left by 1 becomes "abdef gh". A data shift uses up blanks instead. In
// "AB  CD    EF" shifted left by 4, the first gap can give one column; CD moves by 1, which widens
// the next gap to five, and EF then moves by the remaining 3, giving "AB CD  EF". In "AB    CD EF
// G" shifted left by 2, G keeps its column because the gap before it grows.
const ShiftCase kShifts[] = {
    {"col left", LineColShiftLeft, 1, 80, "abcdef", 2, "cdef", false},
    {"col left past width blanks range", LineColShiftLeft, 3, 6, "abcdefgh", 10, "ab    gh", false},
    {"col left keeps outside bounds", LineColShiftLeft, 3, 6, "abcdefgh", 1, "abdef gh", false},
    {"col left short of left bound", LineColShiftLeft, 5, 10, "abc", 1, "abc", false},
    {"col right", LineColShiftRight, 1, 10, "abcdef", 2, "  abcdef", false},
    {"col right loses past right bound", LineColShiftRight, 1, 6, "abcdefgh", 2, "  abcdgh", false},
    {"data left leaves one blank", LineDataShiftLeft, 1, 80, "   ABC", 3, " ABC", true},
    {"data left moves segment", LineDataShiftLeft, 1, 80, "AB    CD EF  G", 2, "AB  CD EF    G", false},
    {"data left next segment", LineDataShiftLeft, 1, 80, "AB  CD    EF", 4, "AB CD  EF", false},
    {"data left nothing to move", LineDataShiftLeft, 1, 80, "ABC", 1, "ABC", true},
    {"data left short line complete", LineDataShiftLeft, 10, 80, "ABC", 5, "ABC", false},
    {"data right moves second word", LineDataShiftRight, 1, 80, "ABC DEF", 2, "ABC   DEF", false},
    {"data right keeps one pad at bound", LineDataShiftRight, 1, 10, "A B", 10, "A       B", true},
    {"data right after leading blanks", LineDataShiftRight, 1, 80, "  AB", 2, "    AB", false},
};

class LineShift : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(LineShift, Result) {
    const ShiftCase& c = GetParam();
    Lines l('V', c.left, c.right);
    LineRecord* a = l.Add(c.text);
    // The return value is not looked at; the text, the error flag and the message decide.
    c.shift(l.e, a, c.n);
    EXPECT_EQ(LineText(a), c.result);
    EXPECT_EQ(a->error, c.incomplete ? 1 : 0);
    if (c.incomplete) {
        ASSERT_EQ(Ui().messages.size(), 1u);
        EXPECT_EQ(Ui().messages[0], "Data shift incomplete.");
    } else {
        EXPECT_TRUE(Ui().messages.empty());
    }
}

// Test names may hold only letters, digits and underscores, and the row names contain blanks, so
// the index is used. Inserting a row renumbers the cases after it.
INSTANTIATE_TEST_SUITE_P(Line, LineShift, ::testing::ValuesIn(kShifts),
                         [](const ::testing::TestParamInfo<ShiftCase>& i) { return "case" + std::to_string(i.index); });

TEST(Line, DataShiftMessageOncePerCommand) {
    Lines l;
    LineRecord* a = l.Add("ABC");
    LineRecord* b = l.Add("DEF");
    LineDataShiftLeft(l.e, a, 1);
    // The message is held back the second time, but the line is still flagged, so each incomplete
    // line can be found.
    LineDataShiftLeft(l.e, b, 1);
    EXPECT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(b->error, 1);
    // The flag in the edit is what silences the message. It has to be cleared for a new command to
    // report again.
    l.e->dataShiftMsgShown = 0;
    LineDataShiftLeft(l.e, b, 1);
    EXPECT_EQ(Ui().messages.size(), 2u);
}

TEST(Line, ColumnShiftInFixedFileKeepsLength) {
    Lines l('F', 1, 10);
    LineRecord* a = l.Add("abcdefghijkl");
    // Columns 1 to 10 lose "abc" and are refilled with three blanks at the right bound, so "kl"
    // stays in columns 11 and 12.
    LineColShiftLeft(l.e, a, 3);
    EXPECT_EQ(LineText(a), "defghij   kl");
}

struct JoinCase {
    int left, right;
    const char* first;
    const char* second;
    // A pending line command on the second line blocks the join, since that line might be deleted.
    const char* secondCmd;
    int rc;
    const char* joined;       // first line afterwards
    const char* secondAfter;  // null: the second line was deleted
    const char* message;
};

// A join drops the blanks that end the first text and start the second, then puts one between
// them: "abc  " and "  def" give "abc def". "abc" and "defgh" need 3 + 1 + 5 = 9 columns, which
// fit a right bound of 10 but not 8. With bounds 1 to 6, "XY" stays in columns 7 and 8 of the
// first line. The second line is deleted only if nothing is left outside the bounds; "cd    ZZ"
// leaves ZZ in its columns behind six blanks.
const JoinCase kJoins[] = {
    {1, 80, "abc  ", "  def", "", 0, "abc def", nullptr, nullptr},
    {1, 80, "  abc", "x", "", 0, "  abc x", nullptr, nullptr},
    {1, 10, "abc", "defgh", "", 0, "abc defgh", nullptr, nullptr},
    {1, 8, "abc", "defgh", "", -1, "abc", "defgh", "Joined text would be beyond right bound, can't join."},
    {1, 80, "abc", "def", "D", -1, "abc", "def", "Second line has pending line command, can't join."},
    {5, 80, "abc", "defghi", "", -1, "abc", "defghi", "First or second line has no text within bounds, can't join."},
    {1, 80, "   ", "def", "", -1, "   ", "def", "First line has no text within bounds, can't join."},
    {1, 80, "abc", "    ", "", -1, "abc", "    ", "Second line has no text within bounds, can't join."},
    // Text beyond the right bound stays at its columns; the second line keeps what lies outside.
    {1, 6, "ab    XY", "cd", "", 0, "ab cd XY", nullptr, nullptr},
    {1, 6, "ab", "cd    ZZ", "", 0, "ab cd", "      ZZ", nullptr},
    {3, 20, "..ab", "..cd", "", 0, "..ab cd", "..", nullptr},
};

class LineJoinTest : public ::testing::TestWithParam<JoinCase> {};

TEST_P(LineJoinTest, Result) {
    const JoinCase& c = GetParam();
    Lines l('V', c.left, c.right);
    LineRecord* first = l.Add(c.first);
    LineRecord* second = l.Add(c.second);
    // A third line shows that a join removes the second line and nothing after it.
    l.Add("after");
    if (*c.secondCmd) LineCmdFieldSet(l.e, second, c.secondCmd);
    EXPECT_EQ(LineJoin(l.e, first, second), c.rc);
    EXPECT_EQ(LineText(first), c.joined);
    std::vector<std::string> lines = DataLines(l.e);
    if (c.secondAfter) {
        ASSERT_EQ(lines.size(), 3u);
        // For a refused join this is the second line's original text, so a refusal must not alter
        // either line.
        EXPECT_EQ(lines[1], c.secondAfter);
    } else {
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1], "after");
    }
    if (c.message) {
        ASSERT_EQ(Ui().messages.size(), 1u);
        EXPECT_EQ(Ui().messages[0], c.message);
    } else {
        EXPECT_TRUE(Ui().messages.empty());
    }
    // The scratch buffer went back sound.
    ScratchRecBuf* buf = reinterpret_cast<ScratchRecBuf*>(l.e->scratchBufs.head);
    if (buf) EXPECT_EQ(buf->inUse, 0);
}

INSTANTIATE_TEST_SUITE_P(Line, LineJoinTest, ::testing::ValuesIn(kJoins),
                         [](const ::testing::TestParamInfo<JoinCase>& i) { return "case" + std::to_string(i.index); });

TEST(Line, JoinWithNumberedFileDeletesSecondLine) {
    // Bounds from 7 leave the numbers in columns 1 to 6 outside. In an unnumbered file such a
    // remainder would keep the second line alive, as ".." does in the last join row. With COBOL
    // numbers from column 1, "000200" does not count as text to keep, so the line is deleted.
    Lines l('V', 7, 72);
    l.e->profile->NumberType = NUMTYPE_COBOL;
    l.e->profile->NumberColStart = 1;
    LineRecord* first = l.Add("000100abc");
    LineRecord* second = l.Add("000200def");
    ASSERT_EQ(LineJoin(l.e, first, second), 0);
    EXPECT_EQ(LineText(first), "000100abc def");
    EXPECT_EQ(DataLines(l.e).size(), 1u);
}

TEST(Line, Overlay) {
    Lines l('V', 1, 80);
    // The source fills only blanks: b goes into column 2 and X into column 5, while e extends the
    // line to 6.
    LineRecord* target = l.Add("a c  ");
    LineRecord* source = l.Add(" b  Xe");
    EXPECT_EQ(LineOverlay(l.e, target, source), 0);
    EXPECT_EQ(LineText(target), "abc Xe");  // padded to the source's length
    // Z meets the a in column 1. One clash refuses the whole overlay, so the target is left
    // exactly as it was.
    LineRecord* clash = l.Add("Z");
    EXPECT_EQ(LineOverlay(l.e, target, clash), -1);
    EXPECT_EQ(LineText(target), "abc Xe");
    // Bounds from column 10 lie beyond both three-character texts, so there is nothing to overlay.
    Lines m('V', 10, 80);
    LineRecord* t2 = m.Add("abc");
    LineRecord* s2 = m.Add("xyz");
    EXPECT_EQ(LineOverlay(m.e, t2, s2), -1);
    EXPECT_EQ(LineOverlay(m.e, t2, s2), -1);
    ASSERT_EQ(Ui().messages.size(), 1u);  // once in a program run
    EXPECT_EQ(Ui().messages[0], "Overlay text is not within current bounds, command ignored.");
}

TEST(Line, CaseConversion) {
    Lines l('V', 2, 4);
    LineRecord* a = l.Add("abcdef");
    LineCaseBounds(l.e, a, 1);
    EXPECT_EQ(LineText(a), "aBCDef");
    LineLowerBounds(l.e, a);
    EXPECT_EQ(LineText(a), "abcdef");
    // The end column 99 is cut to the text's length of 6, so only e and f change.
    LineCaseCols(l.e, a, 5, 99, 1);
    EXPECT_EQ(LineText(a), "abcdEF");
    LineLowerCols(l.e, a, 1, 6);
    EXPECT_EQ(LineText(a), "abcdef");
    LineCaseCols(l.e, a, 9, 12, 1);  // cut to the length: only the last column
    EXPECT_EQ(LineText(a), "abcdeF");
    // The digit and the byte 0xe4 have to come through unchanged; only a and z are raised.
    LineRecord* digits = l.Add("a1\xe4z");
    LineCaseCols(l.e, digits, 1, 4, 1);
    EXPECT_EQ(LineText(digits), "A1\xe4Z");
    Lines e('V', 1, 80);
    e.e->profile->CharsetFile = CHARSET_EBCDIC;
    // In an EBCDIC file, bytes besides the plain letters change too: 0x42 becomes 0x62 and 0x8d
    // becomes 0xba. Mode 1 raises and mode 2 lowers. The second byte was a capital from the start,
    // so it ends as 0x81 and the two calls do not restore the original text.
    LineRecord* eb = e.Add(B("\x81\xc1\x42\x8d\x40"));
    LineCaseBounds(e.e, eb, 1);
    EXPECT_EQ(LineText(eb), B("\xc1\xc1\x62\xba\x40"));
    LineCaseBounds(e.e, eb, 2);
    EXPECT_EQ(LineText(eb), B("\x81\x81\x42\x8d\x40"));
}

TEST(Line, CommandFieldCutToPrefixWidth) {
    Lines l;
    LineRecord* a = l.Add("x");
    l.e->prefixWidth = 6;
    std::vector<std::string>* popups = PopupsRecord();
    // Eight characters are cut to the prefix width of 6 and reported in a popup, then filled with
    // blanks to the field's nine.
    LineCmdFieldSet(l.e, a, "ABCDEFGH");
    EXPECT_STREQ(a->LineCmd(), "ABCDEF   ");
    ASSERT_EQ(popups->size(), 1u);
    EXPECT_EQ((*popups)[0].substr(0, 31), "LINE135: Line command 'ABCDEFGH");
    l.e->prefixWidth = 0;  // 7 when unset
    LineCmdFieldSet(l.e, a, "CC");
    EXPECT_STREQ(a->LineCmd(), "CC       ");
    EXPECT_EQ(LineHasLineCmd(l.e, a), 1);
    LineCmdFieldSet(l.e, a, "");
    EXPECT_EQ(LineHasLineCmd(l.e, a), 0);
    EXPECT_EQ(popups->size(), 1u);
    // Two bytes are written over the blanks without a terminator; the field's own blanks and end
    // stay behind them.
    memcpy(LineExtrasMake(a)->label, ".A", 2);
    LineLabelClear(l.e, a);
    EXPECT_STREQ(a->Label(), "         ");
}

// A marker shows its count centred in dashes over its width; it holds no text, so that a run of
// excluded lines costs its marker's record alone.
TEST(Line, ExcludedMarkerText) {
    Lines l;
    LineRecord* m = LineNew(l.e, nullptr, 0);
    m->type = LINE_EXCLUDED;
    DListAppend(&l.e->lines, LineNode(m));
    LineSetText(l.e, m, std::string(300, 'x').data(), 300);  // a text it had goes
    // The phrase with its blanks takes 19 columns for a count of 12. Width 30 leaves 11 dashes, 5
    // before and 6 after. Width 20 leaves one, too few for both sides, so none is drawn and the
    // result is 19 long. Width 400 is cut to 256: 119 + 18 + 119.
    const struct {
        int width, count;
        std::string text;
    } cases[] = {
        {30, 12, "----- 12 lines excluded ------"},
        {20, 12, " 12 lines excluded "},
        {21, 12, "- 12 lines excluded -"},
        {400, 1, std::string(119, '-') + " 1 lines excluded " + std::string(119, '-')},
    };
    for (const auto& c : cases) {
        LineExcludeMarkerText(l.e, m, c.width, c.count);
        uint8_t shown[LINE_EXCLUDE_MAX_WIDTH];
        // The wording is built into the caller's buffer at each call, and the returned length
        // marks its end.
        const int n = ExcludedMarkerShown(l.e, m, shown);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(shown), static_cast<size_t>(n)), c.text) << c.width;
        EXPECT_EQ(m->ExcludedCount(), c.count);
        EXPECT_EQ(0, m->textLength);
        EXPECT_FALSE(m->textOutside || m->hasExtras);
        EXPECT_LE(MemBlockCapacity(m) + sizeof(uint64_t), 64u);  // the record and its block's header
    }
}

TEST(Line, LastNonPad) {
    Lines l;
    LineRecord* a = l.Add("ab   cd  ");
    // Columns count from 1, with words in 1 to 2 and 6 to 7. Inside a word the answer is its last
    // column; from that column, or from the gap, it is the start of the next word, so 2 and 3 both
    // give 6. With no further word it is the last character, 7. Column 9, the text's length, and
    // anything beyond give 0.
    const int cases[][2] = {{9, 0}, {20, 0}, {1, 2}, {2, 6}, {3, 6}, {6, 7}, {7, 7}, {8, 7}};
    for (const auto& c : cases) EXPECT_EQ(LineLastNonPad(l.e, a, c[0]), c[1]) << c[0];
    LineRecord* blanks = l.Add("    ");
    EXPECT_EQ(LineLastNonPad(l.e, blanks, 1), 0);
}

TEST(Line, DisplayTextOnlyForEbcdicDataAndMask) {
    Lines l;
    LineRecord* a = l.Add("abc");
    // Without EBCDIC the line's own bytes are returned, so showing it needs no second buffer.
    EXPECT_EQ(LineDisplayText(l.e, a), a->Text());
    l.e->profile->CharsetFile = CHARSET_EBCDIC;
    const uint8_t* shown = LineDisplayText(l.e, a);
    EXPECT_NE(shown, a->Text());
    // The translated text is kept in the line's extras and belongs to the line, so a caller must
    // not free it.
    EXPECT_EQ(shown, LineExtrasOf(a)->displayCopy);
    LineRecord* note = LineNew(l.e, "n", 1);
    note->type = LINE_NOTE;
    DListAppend(&l.e->lines, LineNode(note));
    // A note returns its own bytes even though the file is EBCDIC.
    EXPECT_EQ(LineDisplayText(l.e, note), note->Text());
}

// An EBCDIC line whose display table cannot be loaded is shown as one '.' a byte, never as the
// untranslated bytes; the table is named once, not at every repaint.
TEST(Line, DisplayTextWithoutItsTranslateTableShowsDots) {
    const struct {
        uint32_t display;
        int table;
    } cases[] = {{CHARSET_ISO8859, 1}, {CHARSET_IBMPC, 3}};
    for (const auto& c : cases) {
        Lines l;
        // Tables are forgotten first, so that none loaded earlier can serve; the path then points
        // to a folder without any.
        XlateTblsReset();
        VarPut(l.t.s, "ZPATH.XLATETBLS", l.t.dir.c_str());  // holds no tables
        l.e->profile->CharsetFile = CHARSET_EBCDIC;
        l.e->profile->CharsetDisplay = c.display;
        LineRecord* a = l.Add(B("\xc1\x00\x81"));
        // The line is painted twice, yet the messages below are expected once. Its middle byte is
        // zero, so the length of 3 is given explicitly and that byte must show as a dot too.
        for (int paint = 0; paint < 2; paint++)
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(LineDisplayText(l.e, a)), 3), "...") << c.table;
        EXPECT_EQ(LineText(a), B("\xc1\x00\x81"));
        const std::string table = std::to_string(c.table);
        EXPECT_EQ(Ui().messages, (std::vector<std::string>{
                                     "Unable to open Translate Table Definition:\n\nVynXlateTbl" + table + ".txt",
                                     "Error on initialization of display character Translate Table:  " + table}));
    }
}

TEST(Line, IsShown) {
    Lines l;
    LineRecord* a = l.Add("x");
    EXPECT_EQ(LineIsShown(l.e, a), 1);
    a->visible = 0;
    EXPECT_EQ(LineIsShown(l.e, a), 0);
}

TEST(Line, AnnotationHintOncePerFile) {
    Lines l;
    StrCopyField(l.e->fullName, "C:\\d\\a.txt");
    l.e->mode = 'V';
    LineRecord* a = l.Add("x");
    // An empty annotation marks the file as annotated but gives no hint, as there is no text to
    // see.
    LineAnnotSet(l.e, a, "");
    EXPECT_TRUE(Ui().messages.empty());
    EXPECT_EQ(l.e->hasAnnotations, 1);
    LineAnnotSet(l.e, a, "first");
    LineAnnotSet(l.e, a, "second");
    EXPECT_STREQ(LineExtrasOf(a)->annotation, "second");
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0],
              "To see annotation text for file\n\nC:\\d\\a.txt\n\nexit View on this file,\n\ninvoke menu OPTIONS, item "
              "FILE PROFILES, item GENERAL,\n\ndouble click on list entry  'TXT',\n\nset field  'AnnotationWidth'  to "
              "a value greater than 0,\n\nre-launch View on this file.");
    // A new file name could bring the hint again, but with a width above 0 annotations are
    // displayed already, so the count stays at 1.
    l.e->profile->AnnotationWidth = 20;
    StrCopyField(l.e->fullName, "C:\\d\\b.txt");
    LineAnnotSet(l.e, a, "shown");
    EXPECT_EQ(Ui().messages.size(), 1u);
}

}  // namespace
