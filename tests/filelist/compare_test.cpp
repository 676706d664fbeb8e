// File compare: the report in its exact form, the record reading, the ignore options, the matcher
// against a plain rendering of its rule, the Quick results and the byte compare.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <vector>

#include "core/vars.h"
#include "filelist/compare.h"
#include "fileutil_fixture.h"

namespace {

struct CompareFixture : FileUtilFixture {
    CompareFixture() {
        VarPut(s(), "ZCOMP.EBCDIC", "FALSE");
        VarPut(s(), "ZCOMP.TERMINATORS", "TRUE");
        VarPut(s(), "ZCOMP.MAXRECLEN", "255");
        VarPut(s(), "ZCOMP.MODE", "Full");
        VarPut(s(), "ZCOMP.IGNORE.WHITESPACE", "FALSE");
        VarPut(s(), "ZCOMP.IGNORE.EMPTYLINES", "FALSE");
        VarPut(s(), "ZCOMP.IGNORE.CASE", "FALSE");
    }
    // Runs the compare of two texts; the report, or "" when none was written.
    std::string Run(const std::string& oldText, const std::string& newText, int first = 1, int last = 255,
                    int expectRc = 0) {
        std::string o = Write("old.txt", oldText), n = Write("new.txt", newText);
        DeleteFileA(Path("VynCompare.txt").c_str());
        EXPECT_EQ(FileCompareRun(s(), o.c_str(), n.c_str(), first, last), expectRc);
        std::string r = Read("VynCompare.txt");
        return r == "<missing>" ? "" : r;
    }
    // The D and I lines and the summary of a report, "|" between them.
    static std::string Body(const std::string& report) {
        std::istringstream in(report);
        std::string line, out;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.rfind("    D ", 0) == 0 || line.rfind("    I ", 0) == 0 || line.find("Summary") != std::string::npos ||
                line.find("aborted") != std::string::npos)
                out += (out.empty() ? "" : "|") + line.substr(line[0] == ' ' ? 4 : 0);
        }
        return out;
    }
};

TEST(FileCompare, FullReportInItsExactForm) {
    CompareFixture f;
    std::string o = f.Write("old.txt", "a\nb\nc\nd\n"), n = f.Write("new.txt", "a\r\nB\r\nc\r\nd\r\ne");
    FileTimeFix(o);
    FileTimeFix(n);
    ASSERT_EQ(FileCompareRun(f.s(), o.c_str(), n.c_str(), 1, 255), 0);
    std::string expected =
        "    ------------\r\n    File Compare\r\n    ------------\r\n\r\n    Report:   Full\r\n\r\n"
        "    Options:  RECFM=V,\r\n              Charset=ASCII,\r\n              IgnoreWhitespace(OFF),\r\n"
        "              IgnoreEmptyLines(OFF),\r\n              IgnoreCase(OFF)\r\n\r\n"
        "    Columns:  1 through 255\r\n\r\n"
        "    Old file: 2024-03-05 06:07:08, 8 bytes, 4 lines\r\n    " + o + "\r\n\r\n"
        "    New file: 2024-03-05 06:07:08, 13 bytes, 5 lines\r\n    " + n + "\r\n\r\n"
        "    D 000002 'b\r\n    I 000002 'B\r\n    I 000005 'e\r\n\r\n"
        "    Summary:  1 lines deleted,  2 lines inserted,  3 lines matched\r\n\r\n"
        "    -------------\r\n    End of Report\r\n    -------------\r\n";
    EXPECT_EQ(f.Read("VynCompare.txt"), expected);
    // The unterminated last record is told once.
    EXPECT_NE(UiMessagesJoined().find("RECFM=V, missing record terminator, record  5"), std::string::npos);
}

TEST(FileCompare, FixedRecordsHeaderAndShortLastBlock) {
    CompareFixture f;
    VarPut(f.s(), "ZCOMP.TERMINATORS", "FALSE");
    VarPut(f.s(), "ZCOMP.MAXRECLEN", "10");
    // The short last block is filled with blanks, never with the bytes of the block before it.
    std::string r = f.Run("AAAAAAAAAABB", "AAAAAAAAAABB        ", 1, 10);
    EXPECT_NE(r.find("    Options:  RECFM=F,\r\n              LRECL=10,\r\n"), std::string::npos);
    EXPECT_EQ(CompareFixture::Body(r), "Summary: all lines matched");
    // Fixed records show their trailing blanks; the record length must reach the last column.
    r = f.Run("AAAAAAAAAAB", "AAAAAAAAAAC", 1, 10);
    EXPECT_EQ(CompareFixture::Body(r),
              "D 000002 'B         |I 000002 'C         |Summary:  1 lines deleted,  1 lines inserted,  1 lines matched");
    Ui().messages.clear();
    EXPECT_EQ(f.Run("x", "y", 1, 11, -1), "");
    EXPECT_EQ(UiMessagesJoined(), "FILECOMP5: Max record length must be equal or greater than end column.");
}

TEST(FileCompare, TerminatorsAndLongRecords) {
    CompareFixture f;
    // A, CR, B, LF: two records. LF CR: two empty records. A 70000-byte line: 64000 and 6000.
    EXPECT_EQ(CompareFixture::Body(f.Run("A\rB\n", "A\nB\n")), "Summary: all lines matched");
    EXPECT_EQ(CompareFixture::Body(f.Run("\n\r", "\n\n")), "Summary: all lines matched");
    Ui().messages.clear();
    std::string longLine(64000, 'x');
    longLine += std::string(6000, 'y');
    EXPECT_EQ(CompareFixture::Body(f.Run(longLine + "\n", std::string(64000, 'x') + "\n" + std::string(6000, 'y') + "\n",
                                         63990, 70000)),
              "Summary: all lines matched");
    EXPECT_EQ(Ui().messages.size(), 1u);
    EXPECT_NE(UiMessagesJoined().find("RECFM=V, missing record terminator, record  1"), std::string::npos);
}

TEST(FileCompare, IgnoreOptions) {
    CompareFixture f;
    struct Case {
        const char *white, *empty, *kase;
        std::string oldText, newText;
        int first, last;
        std::string body;
    } cases[] = {
        {"TRUE", "FALSE", "FALSE", "a  b\na\tb\n a b\n", "a b\na b\na b\n", 1, 255, "Summary: all lines matched"},
        {"FALSE", "FALSE", "TRUE", "Abc\n", "aBC\n", 1, 255, "Summary: all lines matched"},
        // Blank lines equal each other whatever fills them, and never a non-blank line.
        {"FALSE", "FALSE", "FALSE", "x\n   \ny\n", "x\n\ny\n", 1, 255, "Summary: all lines matched"},
        // Ignored blank lines are not reported and do not shift the numbers of the others.
        {"FALSE", "TRUE", "FALSE", "\n\n", "p\n\nq\n", 1, 255,
         "I 000001 'p|I 000003 'q|Summary:  0 lines deleted,  2 lines inserted,  0 lines matched"},
        // Columns before the first column do not count.
        {"FALSE", "FALSE", "FALSE", "1abc\n2xyz\n", "9abc\n2xyz\n", 2, 255, "Summary: all lines matched"},
        // A stretch longer than 1023 bytes with an ignore option: the compare is aborted.
        {"FALSE", "FALSE", "TRUE", "a\nb\n", "c\nb\n", 1, 1024,
         "D 000001 'a|I 000001 'c|D 000002 'b|I 000002 'b|Compare aborted due to error"},
    };
    for (const Case& c : cases) {
        VarPut(f.s(), "ZCOMP.IGNORE.WHITESPACE", c.white);
        VarPut(f.s(), "ZCOMP.IGNORE.EMPTYLINES", c.empty);
        VarPut(f.s(), "ZCOMP.IGNORE.CASE", c.kase);
        Ui().messages.clear();
        EXPECT_EQ(CompareFixture::Body(f.Run(c.oldText, c.newText, c.first, c.last)), c.body) << c.oldText;
    }
    EXPECT_EQ(UiMessagesJoined(),
              "FILECOMP35: Not allowed to compare > 1023 chars when IGNORE WHITESPACE or IGNORE CASE set.");
}

TEST(FileCompare, QuickResultsAndReportWithoutBody) {
    CompareFixture f;
    VarPut(f.s(), "ZCOMP.MODE", "Quick");
    VarPut(f.s(), "ZCOMP.IGNORE.CASE", "TRUE");  // forced off in Quick mode
    struct Case {
        std::string oldText, newText, message;
    } cases[] = {
        {"a\nb\n", "a\nb\n", "FILECOMP20: Quick file compare result: files match."},
        {"a\nb\nc\n", "a\nc\n", "FILECOMP25: Quick compare: first old line deleted at 2."},
        {"a\nc\n", "a\nB\nc\n", "FILECOMP25: Quick compare: first new line inserted at 2."},
        {"a\nb\n", "a\nB\n",
         "FILECOMP25: Quick compare:\n\n    First old line deleted at 2\n    First new line inserted at 2"},
    };
    for (const Case& c : cases) {
        Ui().messages.clear();
        EXPECT_EQ(f.Run(c.oldText, c.newText), "");
        EXPECT_EQ(UiMessagesJoined(), c.message);
    }
    // Any mode but Full: header, counts and summary, no body lines.
    VarPut(f.s(), "ZCOMP.MODE", "");
    VarPut(f.s(), "ZCOMP.IGNORE.CASE", "FALSE");
    std::string r = f.Run("a\nb\n", "a\nB\n");
    EXPECT_NE(r.find("    Report:   \r\n"), std::string::npos);
    EXPECT_EQ(CompareFixture::Body(r), "Summary:  1 lines deleted,  1 lines inserted,  1 lines matched");
    Ui().messages.clear();
    EXPECT_EQ(FileCompareRun(f.s(), f.Path("none.txt").c_str(), f.Path("old.txt").c_str(), 1, 255), -1);
    EXPECT_EQ(UiMessagesJoined(), "FILECOMP10: Unable to open '" + f.Path("none.txt") + "' for read.");
}

// The matcher's rule, written plainly: the lists are scanned from their heads for every new line.
struct PlainMatcher {
    std::vector<std::string> o, n;
    std::vector<bool> noMatch;
    std::vector<int> deleted, inserted;
    int matched = 0;
    void Match(std::vector<int> ol, std::vector<int> nl) {
        if (ol.empty() || nl.empty()) return Rest(ol, nl);
        int bo = -1, bn = -1, best = 0;
        for (size_t j = 0; j < nl.size() && best < 100; j++) {
            if (noMatch[(size_t)nl[j]]) continue;
            size_t i = 0;
            while (i < ol.size() && o[(size_t)ol[i]] != n[(size_t)nl[j]]) i++;
            if (i == ol.size()) {
                noMatch[(size_t)nl[j]] = true;
                continue;
            }
            int len = 1;
            while (i + len < ol.size() && j + len < nl.size() && !noMatch[(size_t)nl[j + len]] &&
                   o[(size_t)ol[i + len]] == n[(size_t)nl[j + len]])
                len++;
            if (len > best) best = len, bo = (int)i, bn = (int)j;
        }
        if (!best) return Rest(ol, nl);
        matched += best;
        Pair({ol.begin(), ol.begin() + bo}, {nl.begin(), nl.begin() + bn});
        Pair({ol.begin() + bo + best, ol.end()}, {nl.begin() + bn + best, nl.end()});
    }
    void Pair(std::vector<int> ol, std::vector<int> nl) {
        if (ol.empty()) inserted.insert(inserted.end(), nl.begin(), nl.end());
        else if (nl.empty()) deleted.insert(deleted.end(), ol.begin(), ol.end());
        else Match(ol, nl);
    }
    void Rest(const std::vector<int>& ol, const std::vector<int>& nl) {
        deleted.insert(deleted.end(), ol.begin(), ol.end());
        inserted.insert(inserted.end(), nl.begin(), nl.end());
    }
    std::string Body() {
        size_t start = 0;
        while (start < o.size() && start < n.size() && o[start] == n[start]) start++;
        matched = (int)start;
        noMatch.assign(n.size(), false);
        std::vector<int> ol, nl;
        for (size_t i = start; i < o.size(); i++) ol.push_back((int)i);
        for (size_t i = start; i < n.size(); i++) nl.push_back((int)i);
        Match(ol, nl);
        std::string out;
        size_t d = 0, k = 0;
        char line[300];
        while (d < deleted.size() || k < inserted.size()) {
            bool takeD = k == inserted.size() || (d < deleted.size() && deleted[d] <= inserted[k]);
            int at = takeD ? deleted[d++] : inserted[k++];
            snprintf(line, sizeof line, "%c %06d '%s|", takeD ? 'D' : 'I', at + 1, (takeD ? o : n)[(size_t)at].c_str());
            out += line;
        }
        if (deleted.empty() && inserted.empty()) return out + "Summary: all lines matched";
        snprintf(line, sizeof line, "Summary:  %d lines deleted,  %d lines inserted,  %d lines matched",
                 (int)deleted.size(), (int)inserted.size(), matched);
        return out + line;
    }
};

TEST(FileCompare, MatcherFollowsItsRuleOnRandomEdits) {
    CompareFixture f;
    std::mt19937 rng(12345);
    const char* words[] = {"a", "b", "c", "d", "", "e f"};
    for (int round = 0; round < 40; round++) {
        PlainMatcher m;
        int lines = 20 + (int)(rng() % 300);
        for (int i = 0; i < lines; i++) m.o.push_back(words[rng() % 6]);
        // Long equal stretches with a few edits, so that runs of 100 and more occur.
        if (round % 2) {
            m.o.clear();
            for (int i = 0; i < lines; i++) m.o.push_back("L" + std::to_string(rng() % 40));
        }
        // Long files whose equal stretches are a little shorter or longer than 100 lines, with
        // repeated lines that a later search must look up again further on.
        if (round % 5 == 4) {
            m.o.clear();
            int lines2 = 1500 + (int)(rng() % 1500);
            for (int i = 0; i < lines2; i++) m.o.push_back(i % 7 == 0 ? "dup" : "R" + std::to_string(i));
        }
        m.n = m.o;
        if (round % 5 == 4) {
            int step = 90 + (int)(rng() % 20);
            for (size_t i = (size_t)step; i < m.n.size(); i += (size_t)step) m.n[i] = "changed";
        }
        int edits = 1 + (int)(rng() % 8);
        for (int e = 0; e < edits && !m.n.empty(); e++) {
            size_t at = rng() % m.n.size();
            switch (rng() % 3) {
            case 0: m.n.erase(m.n.begin() + (long)at); break;
            case 1: m.n.insert(m.n.begin() + (long)at, words[rng() % 6]); break;
            default: m.n[at] = "Z" + std::to_string(e); break;
            }
        }
        std::string oldText, newText;
        for (auto& l : m.o) oldText += l + "\n";
        for (auto& l : m.n) newText += l + "\n";
        EXPECT_EQ(CompareFixture::Body(f.Run(oldText, newText)), m.Body()) << "round " << round;
    }
}

TEST(FileCompare, FirstRunOfAHundredEndsTheSearch) {
    CompareFixture f;
    // New: X, then 120 lines of the old file's second block, then its first block of 150 lines.
    std::vector<std::string> a, b;
    for (int i = 0; i < 150; i++) a.push_back("a" + std::to_string(i));
    for (int i = 0; i < 120; i++) b.push_back("b" + std::to_string(i));
    std::string oldText, newText = "X\n";
    for (auto& l : a) oldText += l + "\n";
    for (auto& l : b) oldText += l + "\n", newText += l + "\n";
    for (auto& l : a) newText += l + "\n";
    std::string body = CompareFixture::Body(f.Run(oldText, newText));
    // The run of 120 is taken: the 150 lines before it in the old file are deleted.
    EXPECT_NE(body.find("Summary:  150 lines deleted,  151 lines inserted,  120 lines matched"), std::string::npos)
        << body;
}

TEST(FileCompare, ByteCompare) {
    CompareFixture f;
    std::string big(5000, 'q');
    std::string a = f.Write("a.bin", big), same = f.Write("same.bin", big);
    big[4000] = 'r';
    std::string other = f.Write("other.bin", big);
    EXPECT_EQ(FileCompareBinary(f.s(), a.c_str(), same.c_str()), 0);
    EXPECT_EQ(FileCompareBinary(f.s(), a.c_str(), other.c_str()), 1);
    std::string empty1 = f.Write("e1", ""), empty2 = f.Write("e2", "");
    EXPECT_EQ(FileCompareBinary(f.s(), empty1.c_str(), empty2.c_str()), 0);
    EXPECT_TRUE(Ui().messages.empty());
    EXPECT_EQ(FileCompareBinary(f.s(), f.Path("none").c_str(), a.c_str()), -1);
    EXPECT_EQ(FileCompareBinary(f.s(), a.c_str(), f.Path("none").c_str()), -1);
    EXPECT_EQ(UiMessagesJoined(), "FILECOMP60: unable to open for READ " + f.Path("none") +
                                      " | FILECOMP55: unable to open for READ " + f.Path("none"));
}

}  // namespace
