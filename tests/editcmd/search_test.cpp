// The search engine over a small fixture: each kind of string, case rules, constraints, column
// windows, labels, expressions, X/NX, wrap at the end, the counts of ALL and an EBCDIC file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "editcmd/find.h"
#include "editcmd/find_fixture.h"
#include "editcmd/search.h"

namespace {

const std::vector<std::string> kFixture = {
    /* 1 */ "abc def ghi",
    /* 2 */ "xABCx, abc,",
    /* 3 */ "   abcdef",
    /* 4 */ "",
    /* 5 */ "123 12a 4567",
    /* 6 */ "aB Ab xyz",
    /* 7 */ "end abc   ",
    /* 8 */ "Abc Def both",
    /* 9 */ "zzz \x01 $",
};

// Every hit of a forward scan from the top, as FIND ALL steps through them: "line:col ...".
std::string Hits(FindEdit& f, int most = 100) {
    FindParms* fp = f.fp();
    if (fp->Error) return "ERROR";
    std::string out;
    LineRecord* line = f.Top();
    int col = 1;
    for (int guard = 0; guard < most && line; ++guard) {
        int hc = 0;
        LineRecord* h = FindLineScan(f.e, fp, line, col, &hc);
        if (!h) break;
        out += (out.empty() ? "" : " ") + std::to_string(f.Num(h)) + ":" + std::to_string(hc);
        if (fp->Expression || fp->EmptyLine) {
            line = h->next;
            col = 1;
        } else {
            line = h;
            col = hc + fp->Str1Len;
        }
    }
    return out;
}

struct SearchCase {
    const char* operands;
    const char* hits;
};

const SearchCase kSearches[] = {
    // Plain strings ignore case, C'' is exact, X'' is the bytes it spells.
    {"abc", "1:1 2:2 2:8 3:4 7:5 8:1"},
    {"ABC", "1:1 2:2 2:8 3:4 7:5 8:1"},
    {"C'abc'", "1:1 2:8 3:4 7:5"},
    {"C'ABC'", "2:2"},
    {"X'414243'", "2:2"},
    {"X'01'", "9:5"},
    {"'c d'", "1:3 8:3"},
    {"nothing", ""},
    // Pictures.
    {"P'###'", "5:1 5:9"},
    {"P'##@'", "5:5"},
    {"P'<>'", "2:1 6:1"},
    {"P'><'", "2:4 6:4 8:1 8:5"},
    {"P'.'", "9:5"},
    {"P'$'", "2:6 2:11 9:5 9:7"},
    {"P'x^'", "2:1 2:5 6:7"},
    {"P'\\#'", ""},
    // Constraints. The punctuation list is empty here: only blanks delimit words.
    {"abc word", "1:1 7:5 8:1"},
    {"abc prefix", "2:8 3:4"},
    {"def suffix", "3:7"},
    {"abc suffix", ""},
    {"abc eol", "7:5"},
    {"xyz eol", "6:7"},
    // Column windows: a single column is where the string must begin.
    {"abc 4", "3:4"},
    {"abc 2 4", "2:2"},
    {"abc 2 10", "2:2 2:8 3:4 7:5"},
    {"abc 5 7", "7:5"},
    {"abc 6 8", ""},
    // Line filters and empty lines.
    {"emptyline", "4:1"},
    {"abc x", ""},
    // Expressions.
    {"EXP(ANY(C'Abc' C'ABC'))", "2:12 8:13"},
    {"EXP(ALL(abc def))", "1:5 3:7 8:5"},
    {"EXP(ALL(def abc))", "1:1 3:4 8:1"},
    {"EXP(ANY(X'01' zzz))", "9:8"},
    {"EXP(ANY(C'x' ABC))", "1:12 2:12 3:10 6:10 7:11 8:13"},
    {"EXP(ANY(P'##@'))", "5:13"},
};

TEST(FindLineScan, Table) {
    for (const SearchCase& c : kSearches) {
        FindEdit f(kFixture);
        FindParmsParse(f.e, c.operands, 1, 1, 1);
        EXPECT_EQ(Hits(f), c.hits) << c.operands << " " << f.Messages();
    }
}

// Lines long enough to be scanned many columns at a time, the string at every place in them: every
// hit of a forward scan is the one a column-by-column comparison finds.
TEST(FindLineScan, LongLinesAgainstAColumnByColumnScan) {
    std::vector<std::string> lines;
    unsigned seed = 12345;
    const char alphabet[] = "abcABC x";
    for (int length = 0; length <= 90; ++length)
        for (int copy = 0; copy < 3; ++copy) {
            std::string l;
            for (int i = 0; i < length; ++i) {
                seed = seed * 1103515245u + 12345u;
                l += alphabet[(seed >> 16) % 8];
            }
            lines.push_back(l);
        }
    struct Case {
        const char* operands;
        const char* lower;  // both cases the string matches, or the exact bytes twice
        const char* upper;
    } cases[] = {
        {"abc", "abc", "ABC"},
        {"C'aBc'", "aBc", "aBc"},
        {"a", "a", "A"},
        {"' c'", " c", " C"},
        {"'abcab'", "abcab", "ABCAB"},
        {"X'2043'", " C", " C"},
        {"bca 5 40", "bca", "BCA"},
        {"'x a' 17 64", "x a", "X A"},
        {"cab 33", "cab", "CAB"},
    };
    for (const Case& c : cases) {
        FindEdit f(lines);
        FindParmsParse(f.e, c.operands, 1, 1, 1);
        ASSERT_FALSE(f.fp()->Error) << c.operands;
        int n = static_cast<int>(strlen(c.lower));
        int from = f.fp()->ColStart, to = f.fp()->ColEnd;
        std::string expected;
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string& l = lines[i];
            int end = to < static_cast<int>(l.size()) ? to : static_cast<int>(l.size());
            for (int pos = from; pos + n - 1 <= end;) {
                int k = 0;
                while (k < n && (l[pos - 1 + k] == c.lower[k] || l[pos - 1 + k] == c.upper[k])) ++k;
                if (k < n) {
                    ++pos;
                    continue;
                }
                expected += (expected.empty() ? "" : " ") + std::to_string(i + 1) + ":" + std::to_string(pos);
                pos += n;
            }
        }
        EXPECT_EQ(Hits(f, 100000), expected) << c.operands;
    }
}

TEST(FindLineScan, Punctuation) {
    FindEdit f(kFixture);
    VarPut(f.t.s, "ZEDIT.FIND.PUNCTUATION", ",.;");
    FindParmsParse(f.e, "abc word", 1, 1, 1);
    EXPECT_EQ(Hits(f), "1:1 2:8 7:5 8:1");
    FindParmsParse(f.e, "'x' suffix", 1, 1, 1);
    EXPECT_EQ(Hits(f), "2:5");
    EXPECT_EQ(FindPunctuationHas(f.t.s, f.e->profile, ','), 1);
    EXPECT_EQ(FindPunctuationHas(f.t.s, f.e->profile, 'a'), 0);
}

TEST(FindLineScan, ExcludedAndShownLines) {
    FindEdit f(kFixture);
    f.data[1]->visible = 0;
    f.data[6]->visible = 0;
    FindParmsParse(f.e, "abc x", 1, 1, 1);
    EXPECT_EQ(Hits(f), "2:2 2:8 7:5");
    FindParmsParse(f.e, "abc nx", 1, 1, 1);
    EXPECT_EQ(Hits(f), "1:1 3:4 8:1");
}

TEST(FindLineScan, Backward) {
    FindEdit f(kFixture);
    FindParmsParse(f.e, "abc prev", 1, 1, 1);
    int hc = 0;
    // From column 7 of line 2 back: abc at 2.
    EXPECT_EQ(f.Num(FindLineScan(f.e, f.fp(), f.data[1], 7, &hc)), 2);
    EXPECT_EQ(hc, 2);
    // From column 1 of line 3 back: the first column is the start, then line 2 from its end.
    EXPECT_EQ(f.Num(FindLineScan(f.e, f.fp(), f.data[2], 3, &hc)), 2);
    EXPECT_EQ(hc, 8);
    EXPECT_EQ(FindLineScan(f.e, f.fp(), f.data[0], 0, &hc), nullptr);
    EXPECT_EQ(hc, 0);
    EXPECT_EQ(f.e->foundFlag, 0);
    EXPECT_EQ(f.e->lastFindHit, nullptr);
}

TEST(FindLineScan, LabelsBoundTheScan) {
    FindEdit f(kFixture);
    memcpy(LineExtrasMake(f.data[2])->label, ".A", 2);
    memcpy(LineExtrasMake(f.data[6])->label, ".B", 2);
    FindParmsParse(f.e, "abc .a .b", 1, 1, 1);
    int hc = 0;
    EXPECT_EQ(f.Num(FindLineScan(f.e, f.fp(), f.data[2], 1, &hc)), 3);
    // The label's own line is scanned, then the scan stops.
    EXPECT_EQ(f.Num(FindLineScan(f.e, f.fp(), f.data[6], 1, &hc)), 7);
    EXPECT_EQ(FindLineScan(f.e, f.fp(), f.data[6], 6, &hc), nullptr);
    EXPECT_EQ(LineIsLabel(f.e, f.data[2], ".A"), 1);
    EXPECT_EQ(LineIsLabel(f.e, f.Top(), ".ZFIRST"), 1);
    EXPECT_EQ(LineIsLabel(f.e, LineLast(&f.e->lines), ".ZL"), 1);
    EXPECT_EQ(LineIsLabel(f.e, f.data[3], ".A"), 0);
    // The cursor range test.
    f.e->cursorRow = 0;
    EXPECT_EQ(CursorInLabelRange(f.e, ".A", ".B"), 0);
    f.e->cursorRow = EditLineRow(f.e, f.data[4]);
    ASSERT_GT(f.e->cursorRow, 0);
    EXPECT_EQ(CursorInLabelRange(f.e, ".A", ".B"), 1);
    EXPECT_EQ(CursorInLabelRange(f.e, ".B", ""), 0);
    EXPECT_EQ(CursorInLabelRange(f.e, ".A", ""), 1);
    EXPECT_EQ(CursorInLabelRange(f.e, ".NONE", ".B"), 0);
}

TEST(FindLineScan, EmptyLineFromAnEmptyLineFindsTheNextOne) {
    FindEdit f({"a", "", "b", "   ", "c"});
    FindParmsParse(f.e, "emptyline", 1, 1, 1);
    int hc = 0;
    EXPECT_EQ(f.Num(FindLineScan(f.e, f.fp(), f.data[1], 1, &hc)), 4);
}

TEST(FindLineScan, ExpressionRefusals) {
    struct Case {
        const char* operands;
        const char* message;
    } cases[] = {
        {"EXP(ANY(abc)) prev", "PREV not allowed with EXPRESSION"},
        {"EXP(ANY(abc)) word", "FIND WORD not allowed with EXPRESSION."},
        {"EXP(ALL(abc)) eol", "FIND ENDOFLINE not allowed with EXPRESSION."},
    };
    for (const Case& c : cases) {
        FindEdit f(kFixture);
        FindParmsParse(f.e, c.operands, 1, 1, 1);
        ASSERT_FALSE(f.fp()->Error) << c.operands;
        int hc = 0;
        EXPECT_EQ(FindLineScan(f.e, f.fp(), f.data[8], 1, &hc), nullptr);
        EXPECT_EQ(f.Messages(), c.message) << c.operands;
    }
}

// A blank search in a record-format-V file finds blanks past the text of short lines; FIND trims
// the padding away afterwards.
TEST(FindLineScan, BlankFillOfShortLines) {
    FindEdit f({"abcdef", "ab"});
    f.e->profile->boundsRight = 6;
    FindParmsParse(f.e, "' '", 1, 1, 1);
    int hc = 0;
    EXPECT_EQ(f.Num(FindLineScan(f.e, f.fp(), f.Top(), 1, &hc)), 2);
    EXPECT_EQ(hc, 3);
    EXPECT_EQ(LineText(f.data[1]), "ab    ");
    EXPECT_EQ(f.data[1]->FindSavedLength(), 3);
    FindRun(f.e);  // a run trims what it padded
    EXPECT_EQ(LineText(f.data[1]), "ab");
    EXPECT_EQ(f.data[1]->FindSavedLength(), 0);
}

TEST(FindLineScan, Annotation) {
    FindEdit f(kFixture);
    LineAnnotSet(f.e, f.data[4], "see the abc note");
    FindParmsParse(f.e, "ABC annotation", 1, 1, 1);
    int hc = 0;
    EXPECT_EQ(f.Num(FindLineScan(f.e, f.fp(), f.Top(), 1, &hc)), 5);
    EXPECT_EQ(hc, 9);
}

TEST(FindLineScan, EbcdicFile) {
    FindEdit f({"abc ABC", "x5y 123", "a\x01"}, 1);
    struct Case {
        const char* operands;
        const char* hits;
    } cases[] = {
        {"abc", "1:1 1:5"},
        {"C'ABC'", "1:5"},
        {"X'818283'", "1:1"},
        {"P'#'", "2:2 2:5 2:6 2:7"},
        {"P'@#@'", "2:1"},
        {"P'>'", "1:5 1:6 1:7"},
        {"P'.'", "1:4 2:4 3:2"},
        {"abc word", "1:1 1:5"},
        {"EXP(ALL(Y ABC))", ""},
        {"EXP(ALL(x 123))", "2:5"},
        {"EXP(ANY(C'ABC'))", "1:8"},
    };
    for (const Case& c : cases) {
        FindParmsParse(f.e, c.operands, 1, 1, 1);
        EXPECT_EQ(Hits(f), c.hits) << c.operands << " " << f.Messages();
    }
    // Picture cells against EBCDIC bytes.
    PictureCell digit = {'P', '#'}, blank = {'P', '^'}, letter = {'D', 'a'};
    const uint8_t f5 = 0xF5, b40 = 0x40, c1 = 0xC1;
    EXPECT_EQ(CellMatch(f.e, &f5, &digit), 1);
    EXPECT_EQ(CellMatch(f.e, &c1, &digit), 0);
    EXPECT_EQ(CellMatch(f.e, &b40, &blank), 0);
    PictureCell ebcdicA = {'D', static_cast<char>(0x81)};
    EXPECT_EQ(CellMatch(f.e, &c1, &ebcdicA), 1);
    EXPECT_EQ(CellMatch(f.e, &c1, &letter), 0);
}

// FindNextHit steps through the hits of the edit's own parameters as FIND ALL does, in the
// direction the occurrence gives, and says when there is none further.
TEST(FindNextHit, StepsThroughTheHitsOfTheEditsParameters) {
    const struct {
        const char* parms;
        int startLine;  // data line (1-based)
        int startCol;
        const char* hits;  // "line:col ..." until none
    } cases[] = {
        {"abc next", 1, 1, "1:1 2:2 2:8 3:4 7:5 8:1"},
        {"abc next", 7, 6, "8:1"},
        {"abc prev", 3, 3, "2:8 2:2 1:1"},
        {"nothere next", 1, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parms);
        FindEdit f(kFixture);
        FindParmsParse(f.e, c.parms, 1, 1, 1);
        const bool forward = strstr(c.parms, "next") != nullptr;
        std::string out;
        LineRecord* line = f.data[c.startLine - 1];
        int col = c.startCol;
        for (int guard = 0; guard < 20; ++guard) {
            LineRecord* hit = reinterpret_cast<LineRecord*>(1);
            int hitCol = -1;
            FindNextHit(f.e, line, col, &hit, &hitCol);
            if (!hit) {
                EXPECT_EQ(0, hitCol);
                break;
            }
            out += (out.empty() ? "" : " ") + std::to_string(f.Num(hit)) + ":" + std::to_string(hitCol);
            line = hit;
            col = forward ? hitCol + f.fp()->Str1Len : hitCol - 1;
        }
        EXPECT_EQ(c.hits, out);
    }
}

}  // namespace
