// Colorizations (reading, writing, the consistency check) and the line colorizer,
// down to the cells the painter fills.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/vars.h"
#include "edit/clrspec.h"
#include "edit/colorize.h"
#include "edit/lineprim.h"
#include "edit/load.h"
#include "edit/paint.h"
#include "edit_open_fixture.h"
#include "load_fixture.h"

namespace {

// Columns that no rule colours keep this pair, so a 7 in an expected colour string means plain
// text, and the rules in these tests that set a colour use another number.
const int TEXT_FG = 7, TEXT_BG = 0;  // the Edit mode's text colours in these tests

// An edit without windows whose Edit mode takes its colorization from a file the test writes.
struct Clr {
    // Declared first, so the session exists before the constructor uses it and is destroyed after
    // the destructor's body has freed the edit.
    TestSession t;
    EditRecord* e;
    std::vector<std::string>* popups = PopupsRecord();
    Clr() {
        VarPut(t.s, "ZPATH.COLORIZATION", t.dir.c_str());
        // Gives each of the 16 colour numbers its own value, 0x010101 for colour 0 up to 0x101010
        // for colour 15, so that no two palette entries are equal.
        for (int i = 0; i < 16; ++i) t.s->palette[i] = 0x010101u * static_cast<uint32_t>(i + 1);
        t.s->colorSelectors[CLR_EDIT][0] = TEXT_FG;
        t.s->colorSelectors[CLR_EDIT][1] = TEXT_BG;
        e = TestEditNew(t.s, 'V');
        // The list starts with a top line, which is not data. Painter tests therefore find it in
        // frame[0] and the first data line in frame[1].
        LineRecord* top = LineNew(e, LINE_TEXT_TOP, static_cast<int>(strlen(LINE_TEXT_TOP)));
        top->type = LINE_TOP;
        DListAppend(&e->lines, LineNode(top));
    }
    ~Clr() { EditFree(e); }
    // Writes VynClrSource.<type>.txt and reads it as the Edit mode's colorization.
    ClrSpec* Use(const std::string& text, const char* type = "T") {
        FileWrite(t.Path(std::string("VynClrSource.") + type + ".txt"), text);
        // Frees the colorization of the call before, so a pointer that an earlier Use returned
        // must not be used after the next one. The new one belongs to the profile, and a test must
        // not free it.
        ClrSpecFree(e->profile->clrEdit);
        e->profile->clrEdit = ClrSpecRead(t.s, type);
        return e->profile->clrEdit;
    }
    LineRecord* Add(const std::string& text) {
        LineRecord* l = DataLineAdd(e, text);
        // The count is taken after the line was added, so the first data line gets number 1.
        l->lineNumber = static_cast<int32_t>(DataLines(e).size());
        return l;
    }
    // Lines are coloured in the order of these calls, and a begin/end comment left open by one
    // line carries over to the next through the edit's clrCommentOpen.
    LineRecord* Colorize(const std::string& text) {
        LineRecord* l = Add(text);
        LineColorize(e, l);
        return l;
    }
};

// One hexadecimal digit per column of the text: the foreground (or background) colour.
std::string Colours(LineRecord* l, bool background = false) {
    const uint8_t* c = background ? LineExtrasOf(l)->colour2 : LineExtrasOf(l)->colour1;
    // A line without colour buffers is told apart from one whose columns all have the text colour.
    // The loop below stops at textLength, so colours kept beyond the text do not show here.
    if (!c) return "none";
    std::string out;
    for (int i = 0; i < l->textLength; ++i) out += "0123456789ABCDEF"[c[i] & 15];
    return out;
}

// Makes every byte outside 33 to 126 visible as two hexadecimal digits, the blank included: A,
// blank, B becomes A<20>B. The cast to unsigned keeps a byte above 127 from being widened to a
// negative number, which would print more digits than the buffer holds.
std::string Printable(const char* text, size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 33 || c > 126) {
            char hex[8];
            snprintf(hex, sizeof hex, "<%02X>", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// A colorization in a few words: delimiters, the three flags, the colour pairs and texts that
// are set, the fields and the words of each set in bucket order.
std::string Summary(const ClrSpec* spec) {
    // A refused colorization gets a text of its own, so a case can expect it in the same way as
    // any other summary.
    if (!spec) return "null";
    std::string out = "d=" + Printable(spec->delimiters, strlen(spec->delimiters));
    out += " b" + std::to_string(spec->blankIsDelimiter) + " c" + std::to_string(spec->caseSense) + " l" +
           std::to_string(spec->oneLetterWords);
    auto pair = [](int f, int b) { return std::to_string(f) + "," + std::to_string(b); };
    // A pair of equal colours counts as not set and is left out: 3,0 gives " lit3,0", while 0,0
    // gives nothing.
    if (spec->literalsFg != spec->literalsBg) out += " lit" + pair(spec->literalsFg, spec->literalsBg);
    if (spec->integersFg != spec->integersBg) out += " int" + pair(spec->integersFg, spec->integersBg);
    // For the comment kinds the length of the text decides, not the colours, so a comment with two
    // equal colours would still show.
    if (spec->beginLength)
        out += " be" + pair(spec->begEndFg, spec->begEndBg) + ":" + spec->beginText + ":" + spec->endText;
    if (spec->toEndLength) out += " te" + pair(spec->toEndFg, spec->toEndBg) + ":" + spec->toEndText;
    if (spec->colToEndLength)
        out += " ce" + pair(spec->colToEndFg, spec->colToEndBg) + ":" + spec->colToEndText + "@" +
               std::to_string(spec->colToEndColumn);
    for (int i = 0; i < spec->fieldCount; ++i) {
        const ClrField& f = spec->fields[i];
        // The order differs from the file's: COLOR_FIELD 1,2,3,3,F3 has the colours first and
        // shows as f3-3:1,2:F3, columns first.
        out += " f" + std::to_string(f.from) + "-" + std::to_string(f.to) + ":" + pair(f.fg, f.bg) + ":" + f.name;
    }
    for (int i = 0; i < CLR_WORD_SETS; ++i) {
        const ClrWordSet& set = spec->wordSets[i];
        // Sets without words are skipped, but the number shown stays that of the slot, so a gap
        // would be seen in the summary.
        if (!set.hasWords) continue;
        out += " s" + std::to_string(i + 1) + "(" + pair(set.fg, set.bg) + "):";
        std::string words;
        for (const DList& bucket : set.buckets)
            for (const DListNode* n = bucket.head; n; n = n->next) {
                // The cast holds only as long as the list node is the first member of ClrWord.
                const ClrWord* w = reinterpret_cast<const ClrWord*>(n);
                // One comma list runs over all buckets of a set, so an expected summary depends on
                // which bucket a word falls into, not on its place in the file: "COLOR_WORD TO
                // MOVE" shows as MOVE,TO.
                words += (words.empty() ? "" : ",") + Printable(w->text, w->length);
            }
        out += words;
    }
    return out;
}

// An empty list gives an empty string, which is how a case says that no message may appear.
std::string Joined(const std::vector<std::string>& list) {
    std::string all;
    for (const std::string& m : list) all += (all.empty() ? "" : " | ") + m;
    return all;
}

// ---------------------------------------------------------------------------------------------
// Reading

struct ReadCase {
    const char* name;
    std::string file;
    std::string summary;
    // The expected messages in the form Joined gives them, in the order they were issued.
    std::string messages;
};

TEST(ClrSpecRead, FileLinesMakeTheColorization) {
    // Nine sets and nine fields are one more than there are slots. The two overflow differently:
    // the ninth set's word W9 lands in set 8 with colours 8,0, while the ninth field is dropped
    // with a message.
    std::string ninthSet, ninthField;
    for (int i = 1; i <= 9; ++i) {
        ninthSet += "COLOR_WORD_SET " + std::to_string(i) + ",0\nCOLOR_WORD W" + std::to_string(i) + "\n";
        ninthField += "COLOR_FIELD 1,2," + std::to_string(i) + "," + std::to_string(i) + ",F" + std::to_string(i) + "\n";
    }
    // Some rows depend on exact numbers. In the escapes row \d59 becomes a semicolon and \D041 a
    // closing parenthesis, while \d0 and \x stay as typed. In the long line row two slashes and
    // 253 letters make exactly 255 characters, so what follows is the cut-off rest; read as a line
    // of its own, its COLOR_ALIAS would drop the whole colorization. Rows that end in "null" show
    // that one such error rejects the file, while other messages cost just the line or word
    // concerned.
    const ReadCase cases[] = {
        {"defaults", "// nothing but a comment\n\n", "d= b1 c0 l0", ""},
        {"keywords in capitals or lower case, mixed case ignored; a word in two sets stays in the first",
         "color_word_set 1,2\ncolor_word move to\nColor_Word skip\nCOLOR_WORD_SET 3,4\n   COLOR_WORD MOVE GIVE\n",
         "d= b1 c0 l0 s1(1,2):MOVE,TO s2(3,4):GIVE", ""},
        {"a bucket orders its words by length, equal lengths as added; one-letter word flag",
         "COLOR_WORD_SET 1,0\nCOLOR_WORD ABC A AB ABD\n", "d= b1 c0 l1 s1(1,0):A,AB,ABC,ABD", ""},
        {"case sense keeps the words as written", "COLOR_CASE_SENSE YES\nCOLOR_WORD_SET 1,0\nCOLOR_WORD Move move\n",
         "d= b1 c1 l0 s1(1,0):Move,move", ""},
        {"YES and NO are taken from the value's beginning",
         "COLOR_BLANK_IS_DELIMITER no thanks\nCOLOR_CASE_SENSE yes please\n", "d= b0 c1 l0", ""},
        {"a ninth word set adds to the eighth with the eighth's colours", ninthSet,
         "d= b1 c0 l0 s1(1,0):W1 s2(2,0):W2 s3(3,0):W3 s4(4,0):W4 s5(5,0):W5 s6(6,0):W6 s7(7,0):W7 s8(8,0):W8,W9",
         ""},
        {"long words are cut to 31 characters, all-digit words refused",
         "COLOR_WORD_SET 1,0\nCOLOR_WORD " + std::string(40, 'K') + " 123 A1\n",
         "d= b1 c0 l0 s1(1,0):A1," + std::string(31, 'K'),
         "Colorization word consisting of all digits is not allowed."},
        {"escapes in delimiters and words; a backslash without one stands for itself",
         "COLOR_DELIMITERS ( \\d59 \\d0 \\x , \\D041\nCOLOR_WORD_SET 1,0\nCOLOR_WORD A\\d32B C\\\n",
         "d=(;\\d0\\x,) b1 c0 l0 s1(1,0):A<20>B,C\\", ""},
        {"at most 30 delimiters", "COLOR_DELIMITERS " + std::string(40, '#') + "\n", "d=" + std::string(30, '#') + " b1 c0 l0",
         ""},
        {"colour pairs and comment texts",
         "COLOR_LITERALS 3,0\nCOLOR_INTEGERS 4,1\nCOLOR_BEGEND 5,6,/*,*/\nCOLOR_TO_END 7,8,-- x\n"
         "COLOR_COL_TO_END 9,10,*,7\n",
         "d= b1 c0 l0 lit3,0 int4,1 be5,6:/*:*/ te7,8:-- x ce9,10:*@7", ""},
        {"a comment text longer than 15 characters is ignored with its line",
         "COLOR_TO_END 7,8,0123456789ABCDEF\nCOLOR_BEGEND 5,6,/*,0123456789ABCDEF\n", "d= b1 c0 l0",
         "Colorization file vynclrsource.t.txt, COLOR_TO_END, comment text longer than 15 characters is ignored. | "
         "Colorization file vynclrsource.t.txt, COLOR_BEGEND, comment text longer than 15 characters is ignored."},
        {"fields; a ninth has no slot", ninthField,
         "d= b1 c0 l0 f1-1:1,2:F1 f2-2:1,2:F2 f3-3:1,2:F3 f4-4:1,2:F4 f5-5:1,2:F5 f6-6:1,2:F6 f7-7:1,2:F7 "
         "f8-8:1,2:F8",
         "Colorization file vynclrsource.t.txt, COLOR_FIELD, more than 8 fields; the field is ignored."},
        {"the rest of a line longer than 255 characters is not read as a line",
         "//" + std::string(253, 'x') + "COLOR_ALIAS x\nCOLOR_WORD_SET 1,0\nCOLOR_WORD A\n", "d= b1 c0 l1 s1(1,0):A", ""},
        {"COLOR_ALIAS drops the colorization", "COLOR_WORD_SET 1,0\nCOLOR_WORD A\nCOLOR_ALIAS C\n", "null",
         "COLOR_ALIAS no longer supported."},
        {"a YES/NO value that is neither", "COLOR_BLANK_IS_DELIMITER maybe\n", "null",
         "Colorization file vynclrsource.t.txt, COLOR_BLANK_IS_DELIMITER, must be YES or NO."},
        {"YES/NO after the first word", "COLOR_WORD_SET 1,0\nCOLOR_WORD A\nCOLOR_CASE_SENSE YES\n", "null",
         "Colorization file vynclrsource.t.txt, COLOR_CASE_SENSE, must precede words."},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        Clr x;
        EXPECT_EQ(c.summary, Summary(x.Use(c.file)));
        // The whole list is compared, so a message too many fails a case just as a missing one
        // does.
        EXPECT_EQ(c.messages, Joined(Ui().messages));
    }
}

TEST(ClrSpecRead, AControlByteIsReportedByLineAndTheRestIsRead) {
    // x'1A' ended a read in text mode: the words after it were lost without a word.
    Clr x;
    // The word of the third line is dropped, but B on the line after it is still read into the
    // same set.
    EXPECT_EQ("d= b1 c0 l1 s1(1,0):A,B",
              Summary(x.Use("COLOR_WORD_SET 1,0\r\nCOLOR_WORD A\r\nCOLOR_WORD \x1A\r\nCOLOR_WORD B\r\n")));
    EXPECT_EQ(*x.popups, std::vector<std::string>{"OPTIONS96: vynclrsource.t.txt, line 3:"});
}

TEST(ClrSpecRead, NamesThatFindNoFile) {
    Clr x;
    FileWrite(x.t.Path("VynClrSource.T.txt"), "COLOR_WORD_SET 1,0\nCOLOR_WORD A\n");
    // A directory that a type name with a path in it would reach.
    CreateDirectoryA(x.t.Path("VynClrSource").c_str(), nullptr);
    FileWrite(x.t.Path("VynClrSource\\a.txt"), "COLOR_WORD_SET 1,0\nCOLOR_WORD A\n");
    // This file exists, so the null expected for its type comes from the eight-character name
    // itself and not from a missing file.
    FileWrite(x.t.Path("VynClrSource.TOOLONGX.txt"), "COLOR_WORD_SET 1,0\nCOLOR_WORD A\n");
    EXPECT_NE(nullptr, x.Use("COLOR_WORD_SET 1,0\n", "t"));  // the file name is not case-sensitive
    for (const char* name : {"", "NOSUCH", "..\\a", "../a", "C:x", "TOOLONGX"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(nullptr, ClrSpecRead(x.t.s, name));
    }
    // Names that cannot be used and names without a file are both answered by null alone, with no
    // message to the user.
    EXPECT_TRUE(Ui().messages.empty()) << Joined(Ui().messages);
}

TEST(ClrSpecRead, WordBeforeAnyWordSetIsReportedOnceInARun) {
    Clr x;
    EXPECT_EQ("d= b1 c0 l1 s1(1,0):B", Summary(x.Use("COLOR_WORD A\nCOLOR_WORD Z\nCOLOR_WORD_SET 1,0\nCOLOR_WORD B\n")));
    EXPECT_EQ("COLOR_WORD_SET must be specified before COLOR_WORD.", Joined(Ui().messages));
    // The second read has the same mistake but must stay silent. The note that the message was
    // given therefore outlives the colorization, which Use frees and reads anew.
    Ui().messages.clear();
    x.Use("COLOR_WORD A\n");
    EXPECT_TRUE(Ui().messages.empty());
}

// ---------------------------------------------------------------------------------------------
// Writing

TEST(ClrSpecWrite, WritesWhatReadsBack) {
    // The spec goes through a full round: read from text, written under another type name,
    // compared as text, then read again and compared as a summary.
    Clr x;
    ClrSpec* spec = x.Use(
        "COLOR_DELIMITERS ( ) , \\d32 \\ ;\nCOLOR_CASE_SENSE NO\nCOLOR_LITERALS 3,0\nCOLOR_INTEGERS 4,0\n"
        "COLOR_BEGEND 5,0,/*,*/\nCOLOR_TO_END 6,0,--\nCOLOR_COL_TO_END 8,0,*,7\n"
        "COLOR_WORD_SET 1,0\nCOLOR_WORD TO MOVE\nCOLOR_WORD_SET 2,2\nCOLOR_WORD GONE\n"
        "COLOR_WORD_SET 9,1\nCOLOR_WORD A\\d32B\n");
    ASSERT_NE(nullptr, spec);
    // The new type name sends the output to a file of its own instead of over the one just read.
    StrCopyField(spec->typeName, "W");
    ASSERT_EQ(0, ClrSpecWrite(x.t.s, spec));
    std::string text;
    // Carriage returns are dropped so that the expected text can be written with plain newlines.
    for (char c : FileRead(x.t.Path("vynclrsource.w.txt")))
        if (c != '\r') text += c;
    // The blank has to be written as \d032, because the reader skips blanks between delimiters, as
    // "( ) ," becoming "()," shows. The backslash goes out as \d092. Words come out one to a line
    // in bucket order, MOVE before TO.
    EXPECT_EQ(
        "COLOR_DELIMITERS (),\\d032\\d092;\nCOLOR_BLANK_IS_DELIMITER YES\nCOLOR_CASE_SENSE NO\nCOLOR_LITERALS 3,0\n"
        "COLOR_BEGEND 5,0,/*,*/\nCOLOR_TO_END 6,0,--\nCOLOR_COL_TO_END 8,0,*,7\nCOLOR_INTEGERS 4,0\n"
        "\n//**** WORD SET ****\nCOLOR_WORD_SET 1,0\nCOLOR_WORD MOVE\nCOLOR_WORD TO\n"
        "\n//**** WORD SET ****\nCOLOR_WORD_SET 9,1\nCOLOR_WORD A\\d032B\n",
        text);
    // The set of equal colours is left out; the third set becomes the second.
    ClrSpec* back = ClrSpecRead(x.t.s, "W");
    EXPECT_EQ("d=(),<20>\\; b1 c0 l0 lit3,0 int4,0 be5,0:/*:*/ te6,0:-- ce8,0:*@7 s1(1,0):MOVE,TO s2(9,1):A<20>B",
              Summary(back));
    // A colorization read directly belongs to the caller, unlike the one from Use, which the
    // profile holds.
    ClrSpecFree(back);
    EXPECT_TRUE(Ui().messages.empty()) << Joined(Ui().messages);
}

TEST(ClrSpecWrite, FieldsEmptyColorizationsAndFailures) {
    Clr x;
    ClrSpec* fields = x.Use("COLOR_DELIMITERS ,\nCOLOR_FIELD 1,2,1,6,Sequence\nCOLOR_FIELD 3,4,73,80,Ident name\n");
    ASSERT_EQ(0, ClrSpecWrite(x.t.s, fields));
    std::string text;
    for (char c : FileRead(x.t.Path("vynclrsource.t.txt")))
        if (c != '\r') text += c;
    // With fields present just the fields are written; the delimiter line that was read with them
    // is gone.
    EXPECT_EQ("COLOR_FIELD 1,2,1,6,Sequence\nCOLOR_FIELD 3,4,73,80,Ident name\n", text);

    // A colorization with neither fields nor words is reported, but the file is still written and
    // the result is 0. Its unset pairs then appear as 0,0.
    ClrSpec* empty = ClrSpecNew("e");
    EXPECT_EQ(0, ClrSpecWrite(x.t.s, empty));
    EXPECT_EQ("Colorspec  E  has no fields and no words.", Joined(Ui().messages));
    EXPECT_NE(std::string::npos, FileRead(x.t.Path("vynclrsource.e.txt")).find("COLOR_LITERALS 0,0"));

    Ui().messages.clear();
    // The path now names a directory that was not created, so opening the file for writing fails
    // and the result is -1.
    VarPut(x.t.s, "ZPATH.COLORIZATION", x.t.Path("missing").c_str());
    EXPECT_EQ(-1, ClrSpecWrite(x.t.s, empty));
    StrCopyField(empty->typeName, "..\\E");
    EXPECT_EQ(-1, ClrSpecWrite(x.t.s, empty));
    // The name in the message is put together from the prefix, the type and .txt and shown in
    // lower case, which turns the type ..\E into vynclrsource...\e.txt.
    EXPECT_EQ("Unable to open 'vynclrsource.e.txt' for write. | Unable to open 'vynclrsource...\\e.txt' for write.",
              Joined(Ui().messages));
    ClrSpecFree(empty);
}

// ---------------------------------------------------------------------------------------------
// Consistency check

TEST(ClrWordDelimCheck, WordsAndCommentsThatClashWithDelimiters) {
    struct Case {
        const char* name;
        std::string file;
        // -1 stands for a clash of any number, 0 for none; it is not a count.
        int result;
        std::string messages;
    };
    const Case cases[] = {
        {"nothing clashes", "COLOR_DELIMITERS ,\nCOLOR_BEGEND 5,0,/*,*/\nCOLOR_WORD_SET 1,0\nCOLOR_WORD ( A\n", 0, ""},
        {"a one-character word that is a delimiter",
         "COLOR_DELIMITERS ,(\nCOLOR_WORD_SET 1,0\nCOLOR_WORD A\nCOLOR_WORD_SET 2,0\nCOLOR_WORD (\n", -1,
         "Wordset  2\nWord  (\nIs duplicate of delimiter  (\n\nFor correct colorization, delete word or delimiter."},
        {"a delimiter inside the begin and end texts", "COLOR_DELIMITERS *\nCOLOR_BEGEND 5,0,/*,*/\n", -1,
         "Comment specification  '/*'  conflicts with Delimiter  '*'\n\nFor correct colorization, change or delete "
         "Comment specification or Delimiter. | Comment specification  '*/'  conflicts with Delimiter  '*'\n\nFor "
         "correct colorization, change or delete Comment specification or Delimiter."},
        {"a delimiter in the column comment", "COLOR_DELIMITERS ,*\nCOLOR_COL_TO_END 8,0,*,7\n", -1,
         "Comment specification  '*'  conflicts with Delimiter  '*'\n\nFor correct colorization, change or delete "
         "Comment specification or Delimiter."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clr x;
        ClrSpec* spec = x.Use(c.file);
        ASSERT_NE(nullptr, spec);
        EXPECT_EQ(c.result, ClrWordDelimCheck(x.t.s, spec));
        EXPECT_EQ(c.messages, Joined(Ui().messages));
    }
}

// ---------------------------------------------------------------------------------------------
// Colorizing lines

// Words, literals and comments; the same with integers (A to F alone then count as integers).
#define WORDS_SPEC                                                                    \
    "COLOR_DELIMITERS ( ) , . ;\nCOLOR_LITERALS 3,0\nCOLOR_TO_END 6,0,--\n" \
    "COLOR_WORD_SET 1,0\nCOLOR_WORD MOVE TO\n"
const char kWords[] = WORDS_SPEC;
// Built from the macro because adjacent string literals join at compile time, which an array such
// as kWords could not do.
const char kCobolLike[] = WORDS_SPEC "COLOR_INTEGERS 4,0\n";

struct ColourCase {
    const char* name;
    const char* spec;
    std::string text;
    // One digit for each column of the text, as Colours returns them, so it must be as long as the
    // text.
    std::string fg;
};

TEST(LineColorize, TokensOfAWordColorization) {
    const char* caseSense = "COLOR_DELIMITERS ,\nCOLOR_CASE_SENSE YES\nCOLOR_WORD_SET 1,0\nCOLOR_WORD MOVE\n";
    const char* oneChar = "COLOR_DELIMITERS , . )\nCOLOR_CASE_SENSE YES\nCOLOR_WORD_SET 1,0\nCOLOR_WORD ( I\n";
    // With the blank no longer a delimiter, "A B,A" splits at the comma alone: "A B" is one token
    // that matches no word, and only the last A gets colour 1.
    const char* noBlank = "COLOR_DELIMITERS ,\nCOLOR_BLANK_IS_DELIMITER NO\nCOLOR_WORD_SET 1,0\nCOLOR_WORD A B\n";
    // The "*" opens a comment only in column 7: "ABCDEF* X" has it there and turns 8 from that
    // column on, while in "AB* X" it stands in column 3 and stays text.
    const char* columnComment = "COLOR_COL_TO_END 8,0,*,7\nCOLOR_TO_END 6,0,REM\n";
    // Traced example for integers and literals: in X'0F3A' the X stays 7 and the quoted part with
    // its quotes becomes 4. In X'0G' the G is no hexadecimal digit, so the quoted part falls back
    // to the literal colour 3. An unclosed literal runs to the end of the line.
    const ColourCase cases[] = {
        {"words of a set, delimiters and other tokens", kWords, "MOVE A TO B.", "111177711777"},
        {"without case sense the text is matched upper-cased", kWords, "move a to b.", "111177711777"},
        {"with integer colours a token of A to F alone is an integer", kCobolLike, "MOVE A TO B.", "111174711747"},
        {"with case sense only the word as written", caseSense, "move MOVE", "777771111"},
        {"integers; 0x alone is not one", kCobolLike, "123 0x1F 0XFF beef 0x", "444744447444474444777"},
        {"hexadecimal literal, literal, unclosed literal", kCobolLike, "X'0F3A' X'0G' 'open", "7444444773333733333"},
        {"a hexadecimal literal needs a digit", kCobolLike, "X''", "733"},
        {"comment to the end of the line, also touching a token", kWords, "A--B MOVE", "766666666"},
        {"a one-character word colours wherever it stands, a one-letter word only as a token", oneChar,
         "CALL(I) II I X(Y", "7777117777717717"},
        {"a blank that is no delimiter belongs to the token", noBlank, "A B,A", "77771"},
        {"a column comment at its column", columnComment, "ABCDEF* X", "777777888"},
        {"a column comment text elsewhere is text", columnComment, "AB* X", "77777"},
        {"comment texts are matched without case when the words are", columnComment, "X rem Y", "7766666"},
        {"a token longer than 31 characters is text", kCobolLike, std::string(32, '1'), std::string(32, '7')},
        {"a begin/end comment closed on its own line", "COLOR_BEGEND 5,0,/*,*/\nCOLOR_WORD_SET 1,0\nCOLOR_WORD A\n",
         "A /* A */ A", "17555555571"},
        {"comment texts are matched without case for a colorization without it",
         "COLOR_BEGEND 5,0,rem(,)\nCOLOR_WORD_SET 1,0\nCOLOR_WORD A\n", "A REM( x ) A", "175555555571"},
        {"a begin text inside a literal opens nothing", "COLOR_LITERALS 3,0\nCOLOR_BEGEND 5,0,/*,*/\n", "'/*' X",
         "333377"},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.name);
        Clr x;
        ASSERT_NE(nullptr, x.Use(c.spec));
        LineRecord* l = x.Colorize(c.text);
        EXPECT_EQ(c.fg, Colours(l));
        // Each colorization in the table has 0 as its background, as the text has, so the
        // background must be 0 in every column.
        EXPECT_EQ(std::string(c.text.size(), '0'), Colours(l, true));
        EXPECT_EQ(c.text, LineText(l));
    }
}

// The open comment is kept in the edit, not in the lines, so the result for a line depends on
// which lines were coloured before it. The test first goes top to bottom and then out of order.
TEST(LineColorize, BeginEndCommentSpansLinesInTheOrderColorized) {
    Clr x;
    ASSERT_NE(nullptr, x.Use("COLOR_BEGEND 5,2,/*,*/\nCOLOR_WORD_SET 1,0\nCOLOR_WORD A\n"));
    LineRecord* first = x.Colorize("A /* A");
    LineRecord* middle = x.Colorize("A A");
    LineRecord* last = x.Colorize("A */ A /* x */ A");
    EXPECT_EQ("175555", Colours(first));
    EXPECT_EQ("555", Colours(middle));
    EXPECT_EQ("5555717555555571", Colours(last));
    EXPECT_EQ("002222", Colours(first, true));
    EXPECT_EQ(0, x.e->clrCommentOpen);
    // The line on which a comment began is judged afresh: it opens the comment again.
    x.e->clrCommentOpen = 0;
    LineColorize(x.e, middle);
    EXPECT_EQ("171", Colours(middle));
    LineColorize(x.e, first);
    EXPECT_EQ(1, x.e->clrCommentOpen);
    // The comment is open at this point, and this is the line that opened it. Without the check
    // for that, its leading A would turn 5 instead of staying 1.
    LineColorize(x.e, first);
    EXPECT_EQ("175555", Colours(first));
    LineColorize(x.e, middle);
    EXPECT_EQ("555", Colours(middle));
}

TEST(LineColorize, AGoneOpeningLineLeavesNoCommentOpen) {
    Clr x;
    ASSERT_NE(nullptr, x.Use("COLOR_BEGEND 5,0,/*,*/\nCOLOR_WORD_SET 1,0\nCOLOR_WORD A\n"));
    // Keeps a data line ahead of the opening one. Otherwise the line added after the deletion
    // would be the first of the file, where no comment is open anyway, and the test would prove
    // nothing.
    x.Add("A");
    LineRecord* opening = x.Colorize("A /* open");
    ASSERT_EQ(1, x.e->clrCommentOpen);
    LineDelete(x.e, opening, 1, 1);
    EXPECT_EQ(0, x.e->clrCommentOpen);
    // Would be "555" if the comment of the deleted line still counted as open.
    EXPECT_EQ("171", Colours(x.Colorize("A A")));
}

TEST(LineColorize, RecolorJudgesTheWholeFileAfresh) {
    OpenEdit o({"A /* B", "C */ A", "A"}, "a.cbl");
    VarPut(o.t.s, "ZPATH.COLORIZATION", o.t.dir.c_str());
    FileWrite(o.t.Path("VynClrSource.BE.txt"), "COLOR_BEGEND 5,0,/*,*/\nCOLOR_WORD_SET 1,0\nCOLOR_WORD A\n");
    o.Cmd("COLORMAP EDIT BE");
    // This edit does not use TEXT_FG, so the digit for plain text is taken from its session's own
    // colour selectors.
    const char text = "0123456789ABCDEF"[o.t.s->colorSelectors[CLR_EDIT][0] & 15];
    const std::string t(1, text);
    // A comment left open by a line colorized out of order is forgotten by RECOLOR.
    o.e->clrCommentOpen = 1;
    o.e->clrCommentLine = o.Data(2);
    o.e->clrCommentFg = 9;
    o.Cmd("RECOLOR");
    EXPECT_EQ("1" + t + "5555", Colours(o.Data(1)));
    EXPECT_EQ("5555" + t + "1", Colours(o.Data(2)));
    EXPECT_EQ("1", Colours(o.Data(3)));
    EXPECT_EQ(0, o.e->clrCommentOpen);
}

TEST(LineColorize, ACommentSpanningLinesLoadsAnEditCompletely) {
    TestSession t;
    VarPut(t.s, "ZPATH.COLORIZATION", t.dir.c_str());
    VarPut(t.s, "ZPATH.FILEPROFILES", t.dir.c_str());
    VarPut(t.s, "ZEDIT.NOMATCHONFILEPROF", "SYSTEM");
    VarPut(t.s, "ZEDIT.VIRTUALLOAD", "TRUE");
    t.s->textRows = 20;
    t.s->textColumns = 80;
    FileWrite(t.Path("VynClrSource.BE.txt"), "COLOR_BEGEND 5,0,/*,*/\n");
    FileWrite(t.Path("VynClrSource.TE.txt"), "COLOR_TO_END 5,0,--\n");
    std::string text = "/* open\r\n";
    // The count starts at 2 because the opening line is already there, so the file has exactly
    // three load chunks of records.
    for (int i = 2; i <= 3 * LOAD_CHUNK_RECORDS; ++i) text += "X\r\n";
    FileWrite(t.Path("big.txt"), text);
    // Only a comment that spans lines needs every line read in order; other colorizations load lazily.
    const struct {
        const char* type;
        bool complete;
    } cases[] = {{"BE", true}, {"TE", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Rewritten for each case, so that the edit started next takes its colorization from this
        // type.
        FileWrite(t.Path("VynFileProf.TXT.txt"), std::string("ColorEdit=") + c.type + "\n");
        EditRecord* e = EditStart(t.s, t.Path("big.txt").c_str(), 'E');
        ASSERT_NE(nullptr, e);
        int n = 0;
        for (LineRecord* l = LineFirst(&e->lines); l; l = l->next) n += l->type == LINE_DATA;
        EXPECT_EQ(c.complete, n == 3 * LOAD_CHUNK_RECORDS) << n;
        if (c.complete) EXPECT_EQ("5", Colours(EditNthDataLine(e, n)));
        e->modified = 0;
        ASSERT_EQ(1, EditEnd(e));
    }
}

TEST(LineColorize, NoCommentIsOpenOnTheFirstLineOfAFile) {
    Clr x;
    ASSERT_NE(nullptr, x.Use("COLOR_BEGEND 5,0,/*,*/\n"));
    LineRecord* first = x.Add("X");
    LineRecord* last = x.Add("Y /* left open");
    // The second pass matters: the first leaves the comment of the last line open, and colouring
    // the file's first line again must not take it over.
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        LineColorize(x.e, first);
        LineColorize(x.e, last);
        EXPECT_EQ("7", Colours(first));
        EXPECT_EQ("77555555555555", Colours(last));
    }
}

TEST(LineColorize, FieldColorizationLeavesAShortLineAsItIs) {
    struct Case {
        const char* name;
        std::string fields;
        std::string fg;
    };
    // The text has 20 columns. A field beyond them, 73 to 80, leaves no trace, and one across the
    // end, 18 to 30, colours only 18 to 20. A field named Undefined is skipped. Where fields
    // overlap the later one wins: 1 to 10 in colour 2, then 5 to 6 in colour 3, gives 2222332222.
    const Case cases[] = {
        {"a field within the text, one beyond it, an Undefined slot",
         "COLOR_FIELD 2,0,1,6,Seq\nCOLOR_FIELD 3,0,8,11,Undefined\nCOLOR_FIELD 4,0,73,80,Id\n", "22222277777777777777"},
        {"fields out of order each colour what the line holds",
         "COLOR_FIELD 4,0,73,80,Id\nCOLOR_FIELD 2,0,1,6,Seq\nCOLOR_FIELD 9,0,18,30,Tail\n", "22222277777777777999"},
        {"a later field over an earlier one", "COLOR_FIELD 2,0,1,10,A\nCOLOR_FIELD 3,0,5,6,B\n", "22223322227777777777"},
    };
    const std::string text = "ABCDEFGHIJKLMNOPQRST";  // 20 columns
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clr x;
        ASSERT_NE(nullptr, x.Use(c.fields));
        LineRecord* l = x.Add(text);
        // Compared after colouring, to show that a field ending in column 80 neither pads the text
        // nor enlarges its buffer.
        const int capacity = l->TextCapacity();
        LineColorize(x.e, l);
        EXPECT_EQ(text, LineText(l));
        EXPECT_EQ(20, l->textLength);
        EXPECT_EQ(capacity, l->TextCapacity());
        EXPECT_EQ(0, x.e->modified);
        EXPECT_EQ(c.fg, Colours(l));
    }
}

TEST(LineColorize, NulBytesKeepTextColoursWithOneMessagePerEdit) {
    Clr x;
    ASSERT_NE(nullptr, x.Use(kCobolLike));
    // The length is given explicitly, because a string made from the literal alone would end at
    // the zero byte.
    LineRecord* a = x.Colorize(std::string("MOVE\0A", 6));
    LineRecord* b = x.Colorize(std::string("TO\0", 3));
    // MOVE stands before the zero byte and would match a word, yet the whole line stays in the
    // text colour.
    EXPECT_EQ("777777", Colours(a));
    EXPECT_EQ("777", Colours(b));
    EXPECT_EQ("LINECLR5: Lines with x'00' character will not be colorized.", Joined(*x.popups));
    // A field colorization still applies its fields.
    ASSERT_NE(nullptr, x.Use("COLOR_FIELD 2,0,1,2,A\n"));
    LineColorize(x.e, a);
    EXPECT_EQ("227777", Colours(a));
    // Still the one popup from before: field colours go by column, so the zero byte does not
    // matter to them.
    EXPECT_EQ(1u, x.popups->size());
}

TEST(LineColorize, BuffersGoWhenColorizingDoesNotApply) {
    struct Case {
        const char* name;
        // The lambdas below capture nothing, which is what lets them convert to this plain
        // function pointer.
        void (*setup)(Clr&, LineRecord*);
    };
    const Case cases[] = {
        {"no colorization for the mode", [](Clr& x, LineRecord*) { x.e->mode = 'B'; }},
        {"quiet load", [](Clr& x, LineRecord*) { x.t.s->quietLoad = 1; }},
        {"empty line", [](Clr& x, LineRecord* l) { l->textLength = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clr x;
        ASSERT_NE(nullptr, x.Use(kCobolLike));
        LineRecord* l = x.Colorize("MOVE");
        // Without buffers at this point, the null checks at the end would pass without anything
        // having been released.
        ASSERT_NE(nullptr, LineExtrasOf(l)->colour1);
        c.setup(x, l);
        LineColorize(x.e, l);
        EXPECT_EQ(nullptr, LineExtrasOf(l)->colour1);
        EXPECT_EQ(nullptr, LineExtrasOf(l)->colour2);
    }
}

TEST(LineColorize, ColourBuffersHoldTheLinesCapacity) {
    Clr x;
    ASSERT_NE(nullptr, x.Use(kWords));
    LineRecord* l = x.Add("MOVE A TO B");
    // One byte each is too small for an eleven-column line, so LineColorize has to replace them
    // before it writes any colours.
    LineExtrasMake(l)->colour1 = static_cast<uint8_t*>(MemAlloc(1));  // buffers made for a shorter text
    LineExtrasMake(l)->colour2 = static_cast<uint8_t*>(MemAlloc(1));
    LineColorize(x.e, l);
    for (uint8_t* buf : {LineExtrasOf(l)->colour1, LineExtrasOf(l)->colour2}) {
        // The header lies directly in front of the block and blockSize counts it in, so its size
        // is taken off before comparing. The bound is the capacity of the text, not its present
        // length.
        const MemBlockHeader* h = reinterpret_cast<const MemBlockHeader*>(buf) - 1;
        EXPECT_GE(h->blockSize - sizeof(MemBlockHeader), static_cast<uint32_t>(l->TextCapacity()));
    }
    EXPECT_EQ("11117771177", Colours(l));
    uint8_t* kept = LineExtrasOf(l)->colour1;
    LineColorize(x.e, l);
    EXPECT_EQ(kept, LineExtrasOf(l)->colour1);  // made once, then reused
}

// ---------------------------------------------------------------------------------------------
// The painter's cells

TEST(LineColorize, PainterShowsTheColoursAndShortLinesFields) {
    Clr x;
    SessionContext* s = x.t.s;
    s->textColumns = 100;
    s->textRows = 5;
    x.e->profile->MaxRecLen = 80;
    x.e->prefixWidth = 9;
    ASSERT_NE(nullptr, x.Use(kCobolLike));
    LineRecord* words = x.Colorize("MOVE 12 TO");
    // The top line takes the first frame slot, so the first data line is in frame[1], which
    // EditPaintRow knows as row 2.
    x.e->frame[0] = LineFirst(&x.e->lines);
    EditFrameBuild(x.e);
    PaintRow r;
    EditPaintRow(x.e, 2, &r);
    ASSERT_EQ(words, x.e->frame[1]);
    // Equal to prefixWidth: the prefix fills cells 0 to 8, and column 1 of the text is in cell 9.
    const int p = 9;
    const std::string fg = "1111744711";
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(fg[i] - '0', r.fg[p + i]) << "column " << i + 1;
        EXPECT_EQ(0, r.bg[p + i]) << "column " << i + 1;
    }

    // A field colorization over a 20-character line: the fields show to their ends, the text
    // stays 20 characters long.
    ASSERT_NE(nullptr, x.Use("COLOR_FIELD 2,5,1,6,Seq\nCOLOR_FIELD 4,6,73,80,Id\n"));
    LineRecord* shortLine = x.Colorize("ABCDEFGHIJKLMNOPQRST");
    // The frame is built again so that the line added since then gets its slot, frame[2], painted
    // as row 3.
    EditFrameBuild(x.e);
    EditPaintRow(x.e, 3, &r);
    ASSERT_EQ(shortLine, x.e->frame[2]);
    EXPECT_EQ(20, shortLine->textLength);
    uint8_t lineFg, lineBg;
    // Fetches the colours expected in cells that neither the text nor a field covers, here columns
    // 21 to 72.
    LineColorsByType(x.e, shortLine, 0, 0, &lineFg, &lineBg);
    for (int col = 1; col <= 80; ++col) {
        SCOPED_TRACE(col);
        const int cell = p + col - 1;
        if (col <= 6) {
            EXPECT_EQ(2, r.fg[cell]);
            EXPECT_EQ(5, r.bg[cell]);
        } else if (col >= 73) {
            // Beyond the 20 characters of text the painter fills in blanks, and the field's
            // colours are laid over them up to column 80.
            EXPECT_EQ(' ', r.text[cell]);
            EXPECT_EQ(4, r.fg[cell]);
            EXPECT_EQ(6, r.bg[cell]);
        } else if (col > 20) {
            EXPECT_EQ(lineFg, r.fg[cell]);
            EXPECT_EQ(lineBg, r.bg[cell]);
        } else {
            EXPECT_EQ(TEXT_FG, r.fg[cell]);
        }
    }
    // Scrolled right by 70 columns, the field's cells move with the text.
    x.e->horizOffset = 70;
    // Only the row is painted again, as a sideways move leaves the lines in the frame where they
    // are. With 70 columns off to the left, cell p shows column 71, so the field's first column,
    // 73, is at p + 2.
    EditPaintRow(x.e, 3, &r);
    EXPECT_EQ(lineFg, r.fg[p + 1]);         // column 72
    EXPECT_EQ(4, r.fg[p + 2]);  // column 73
}

// ---------------------------------------------------------------------------------------------
// An open edit

TEST(LineColorize, ColormapAndLoadColourWithoutChangingTheFile) {
    OpenEdit o({"MOVE A TO B.", "short", ""}, "a.cbl");
    VarPut(o.t.s, "ZPATH.COLORIZATION", o.t.dir.c_str());
    FileWrite(o.t.Path("VynClrSource.FLD.txt"), "COLOR_FIELD 2,0,1,6,Seq\nCOLOR_FIELD 4,0,73,80,Id\n");
    o.Cmd("COLORMAP EDIT FLD");
    ASSERT_NE(nullptr, o.e->profile->clrEdit);
    EXPECT_EQ("", o.Messages());
    // The lengths must stay 12 and 5 although the second field starts at column 73; the lines are
    // not padded to reach it.
    EXPECT_EQ(12, o.Data(1)->textLength);
    EXPECT_EQ(5, o.Data(2)->textLength);
    EXPECT_EQ(nullptr, LineExtrasOf(o.Data(3))->colour1);  // an empty line has no colours
    const char text = "0123456789ABCDEF"[o.t.s->colorSelectors[CLR_EDIT][0] & 15];
    EXPECT_EQ("222222" + std::string(6, text), Colours(o.Data(1)));
    // A change of colours alone must not mark the edit as modified.
    EXPECT_EQ(0, o.e->modified);

    // A file loaded with a profile that names the colorization is coloured as it is read.
    FileWrite(o.t.Path("VynFileProf.TXT.txt"), "ColorEdit=FLD\n");
    FileWrite(o.t.Path("b.cbl"), "IDENT\r\n");
    EditRecord* b = EditStart(o.t.s, o.t.Path("b.cbl").c_str(), 'E');
    ASSERT_NE(nullptr, b);
    LineRecord* l = EditNthDataLine(b, 1);
    EXPECT_EQ(5, l->textLength);
    // The field covers six columns but the line has five, so its colour ends with the text.
    EXPECT_EQ("22222", Colours(l));
    EXPECT_EQ(0, b->modified);
}

}  // namespace
