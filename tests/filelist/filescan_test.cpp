// FILESCAN: byte counts checked one by one against a plain count of the same bytes, the record
// lines of each kind of line end, and the report's form.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "core/calls.h"
#include "filelist/filescan.h"
#include "fileutil_fixture.h"

namespace {

// Splits at LF and drops one CR before it, so r[n] in the tests is the report line n, counted from
// 0. A final LF adds no extra empty entry.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l)) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(l);
    }
    return out;
}

TEST(FileScan, CountsOfEveryByteValue) {
    FileUtilFixture f;
    // The fixed seed makes mt19937 give the same bytes on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::string bytes;
    for (int i = 0; i < 20000; i++) bytes += (char)(rng() % 256);
    std::string path = f.Write("random.bin", bytes);
    FileScanCounts c;
    ASSERT_EQ(FileScanCount(path.c_str(), &c), 0);
    uint32_t od[256] = {};
    // The loop variable is unsigned because a plain char may be signed, and bytes from 0x80 up
    // would then index before the array.
    for (unsigned char b : bytes) od[b]++;
    for (int i = 0; i < 256; i++) EXPECT_EQ(c.counts[i], od[i]) << i;
    EXPECT_EQ(c.total, 20000u);
    EXPECT_EQ(FileScanCount(f.Path("none").c_str(), &c), -1);
}

TEST(FileScan, RecordLines) {
    FileUtilFixture f;
    // An empty records field means that no record line is expected. Line ends do not count towards
    // the length: "ab", "cdef", "gh" give record 2 with length 4. Among equal lengths the first
    // record is reported, as in the last case, where all three have length 1. With CR alone the
    // records are counted, but the longest number and length stay 0.
    struct Case {
        std::string bytes, records, number, length;
    } cases[] = {
        {"", "", "0", "0"},
        {"ab\r\ncdef\r\ngh\r\n", "  RECFM=V, total records: 3", "2", "4"},
        {"abc\nde\nfgh\n", "  RECFM=V, total records: 3", "1", "3"},
        {"abc\rde\r", "  RECFM=V, total records: 2", "0", "0"},
        {"a\r\nb\r\nc\n", "  RECFM=V, number of CR characters does not match number of LF characters.", "1", "1"},
    };
    for (const Case& c : cases) {
        std::string path = f.Write("in.txt", c.bytes);
        FileScanCounts counts;
        ASSERT_EQ(FileScanCount(path.c_str(), &counts), 0);
        ASSERT_EQ(FileScanWrite(f.Path("r.txt").c_str(), path.c_str(), &counts), 0);
        std::vector<std::string> r = Lines(f.Read("r.txt"));
        // Fatal, because the lines below index into r and a short report would be read past its
        // end.
        ASSERT_GT(r.size(), 12u);
        EXPECT_EQ(r[8], "  Total bytes in file: " + std::to_string(c.bytes.size()));
        size_t at = 10;
        if (!c.records.empty()) {
            EXPECT_EQ(r[at], c.records) << c.bytes;
            // The next line to check is at 10 without a record line, at 12 after a total and at 13
            // after the mismatch text, which takes one line more.
            at += c.records.find("match") != std::string::npos ? 3 : 2;
        }
        EXPECT_EQ(r[at], "  RECFM=V, longest record number: " + c.number) << c.bytes;
        EXPECT_EQ(r[at + 2], "  RECFM=V, longest record length: " + c.length) << c.bytes;
        // This heading has index at + 4, so at + 5 lines are used up before the 256 rows, and the
        // size check below starts from there.
        EXPECT_EQ(r[at + 4], "  Code / Total / Char");
        // 256 rows, 16 empty lines between the groups, an empty last line.
        EXPECT_EQ(r.size(), at + 5 + 256 + 16 + 1);
    }
}

// Kept at namespace scope so that the lambdas put into g_calls can reach it without a capture;
// each test clears it before use.
std::vector<std::string> g_commands;

TEST(FileScan, ReportFormAndBrowse) {
    FileUtilFixture f;
    // The commands the scan runs are recorded, not run.
    SessionCalls saved = g_calls;
    g_commands.clear();
    g_calls.pcmdExecute = [](SessionContext*, const char* line) {
        g_commands.push_back(line);
        return 0;
    };
    // 12345 + 2 = 12347 bytes, enough for the counts to need a thousands separator.
    std::string bytes = std::string(12345, 'A') + "\xE4\t";
    std::string path = f.Write("with blank.txt", bytes);
    // The name holds a blank and comes in single quotes with blanks around them; the BROWSE
    // command must carry its own file name in double quotes.
    FileScanReport(f.s(), ("  '" + path + "'  ").c_str());
    // Put back before the checks, since a failing ASSERT leaves the test at once and would
    // otherwise keep the recorder installed.
    g_calls = saved;
    EXPECT_EQ(g_commands, std::vector<std::string>{"BROWSE \"" + f.Path("VynFileScan.txt") + "\""});
    std::vector<std::string> r = Lines(f.Read("VynFileScan.txt"));
    ASSERT_GT(r.size(), 200u);
    EXPECT_EQ(r[0], "");
    EXPECT_EQ(r[1], "  " + std::string(70, '-'));
    EXPECT_EQ(r[2], "  Scan results for file:");
    EXPECT_EQ(r[4], "  " + path);
    EXPECT_EQ(r[8], "  Total bytes in file: 12,347");
    auto row = [&](const std::string& head) {
        for (const std::string& l : r)
            if (l.rfind(head, 0) == 0) return l;
        return std::string("<none>");
    };
    // The name column sits after the widest count ("12,345") on every row.
    EXPECT_EQ(row("  x41"), "  x41  12,345  A");
    // "12,345" is six characters wide and two blanks follow it, so the single digit here is
    // followed by seven blanks.
    EXPECT_EQ(row("  x09"), "  x09  1       TAB");
    EXPECT_EQ(row("  x00"), "  x00  0       NULL");
    EXPECT_EQ(row("  x20"), "  x20  0       BLANK");
    // This byte has no name in the report, and its row still keeps the padding up to the name
    // column.
    EXPECT_EQ(row("  xE4"), "  xE4  1       ");
    Ui().messages.clear();
    FileScanReport(f.s(), f.Path("none.txt").c_str());
    EXPECT_EQ(UiMessagesJoined(), "Could not open file for scan:\n\n" + f.Path("none.txt"));
}

// Without a name the file is chosen in the "File Scan" open dialog with the ZFILTERS pairs; a
// cancel scans nothing.
TEST(FileScan, FileChosenInTheOpenDialog) {
    FileUtilFixture f;
    SessionCalls saved = g_calls;
    g_commands.clear();
    g_calls.pcmdExecute = [](SessionContext*, const char* line) {
        g_commands.push_back(line);
        return 0;
    };
    VarPut(f.s(), "ZFILTERS.ANNOTATE.2", "Text files");
    VarPut(f.s(), "ZFILTERS.FILETYPE.2", "*.txt");
    VarPut(f.s(), "ZFILTERS.ANNOTATE.3", "no pattern");
    // Static, so the handler lambda can use both strings without capturing them.
    static std::string chosen, filters;
    chosen = f.Write("picked.txt", "ab\r\n");
    Ui().onOpenFile = [](SessionContext*, UiOpenFileRequest* r) {
        // The filter list contains NUL characters, so its length is given: 10 + 1 for "Text files"
        // and 5 + 1 for "*.txt" make 17. Assigning without a length would stop after the first
        // name.
        filters.assign(r->filters ? r->filters : "", r->filters ? 17 : 0);
        snprintf(r->file, r->fileSize, "%s", chosen.c_str());
        return 1;
    };
    FileScanReport(f.s(), "  ");
    EXPECT_EQ(filters, std::string("Text files\0*.txt\0\0", 17));
    ASSERT_EQ(1u, Ui().openFiles.size());
    // Position 0 means that the recorded request begins with the dialog title.
    EXPECT_EQ(0u, Ui().openFiles[0].find("File Scan|"));
    EXPECT_EQ(g_commands, std::vector<std::string>{"BROWSE \"" + f.Path("VynFileScan.txt") + "\""});
    EXPECT_NE(std::string::npos, f.Read("VynFileScan.txt").find(chosen));
    g_commands.clear();
    // Without a handler the dialog yields no file; the scan must then end with neither a command
    // nor a message.
    Ui().onOpenFile = nullptr;
    FileScanReport(f.s(), "");
    g_calls = saved;
    EXPECT_TRUE(g_commands.empty());
    EXPECT_EQ("", UiMessagesJoined());
}

}  // namespace
