// FILEHEAD and FILEPARTITION: the parameter tests, the copies by each record format, the part
// files and the stop at a CR without LF.
#include <gtest/gtest.h>

#include "core/ossvc.h"
#include "filelist/filehead.h"
#include "fileutil_fixture.h"

namespace {

// Ends every record with the given terminator, the last one too, so NumberedLines(1, 2, "\n") is
// "record 1\nrecord 2\n". Neighbouring ranges therefore join without a seam, and a part file can
// be compared with its own range.
std::string NumberedLines(int from, int to, const char* end) {
    std::string out;
    for (int i = from; i <= to; i++) out += "record " + std::to_string(i) + end;
    return out;
}

// Runs one command with YES as the only answer and returns the messages joined by " | ", without
// the question. Messages and answers are both reset on each run, so nothing left over from an
// earlier run reaches the result.
struct HeadFixture : FileUtilFixture {
    std::string Run(const char* kind, const std::string& operands) {
        Ui().messages.clear();
        Ui().answers = {UI_ANSWER_YES};
        FileHeadPartition(s(), kind, operands.c_str());
        // The messages after the question.
        std::string out;
        for (const std::string& m : Ui().messages) {
            if (m.find("Do you want to proceed?") != std::string::npos) continue;
            out += (out.empty() ? "" : " | ") + m;
        }
        return out;
    }
};

TEST(FileHead, ParameterTests) {
    HeadFixture f;
    std::string in = f.Write("data.txt", "x\n");
    const std::string three =
        " command requires three parameters:\n\nP1 = filename\nP2 = record-format (CR+LF | CR | LF | Fnnn)\nP3 = "
        "record-count";
    // The operands sit just outside each limit: 999 and 5000001 for the count, F1 and F128001 for
    // the record length. "1000x" begins with a valid number and must still be refused.
    struct Case {
        const char* kind;
        std::string operands, message;
    } cases[] = {
        {"Head", in + " LF", "HEAD" + three},
        {"Partition", "", "PARTITION" + three},
        {"Head", in + " LF 999", "Parm3, record count, must be between 1000 and 5000000"},
        {"Head", in + " LF 5000001", "Parm3, record count, must be between 1000 and 5000000"},
        {"Head", in + " LF 1000x", "Parm3, record count, must be between 1000 and 5000000"},
        {"Head", in + " CRLF 1000", "Parm2, record-format, must be one of:  CR+LF  |  LF  |  CR  |  Fnnn"},
        {"Head", in + " F12345678901234567 1000", "Parm2, record-format, must be one of:  CR+LF  |  LF  |  CR  |  Fnnn"},
        {"Head", std::string(300, 'n') + " LF 1000", "File name too long (at most 255 characters):\n" + std::string(300, 'n')},
        {"Head", in + " F1 1000", "Parm2, fixed record length 1 not valid, must be between 2 and 128000."},
        {"Head", in + " F128001 1000", "Parm2, fixed record length 128001 not valid, must be between 2 and 128000."},
    };
    // Compares the whole joined text, so a second message, such as a closing "done.", would fail
    // the case.
    for (const Case& c : cases) EXPECT_EQ(f.Run(c.kind, c.operands), c.message) << c.operands;
    // No at the question: nothing is written.
    Ui().answers = {UI_ANSWER_NO};
    // Called directly because Run would answer YES and filter out the very question checked here.
    // The format is given as "lf" and must be shown as LF.
    FileHeadPartition(f.s(), "Head", (in + " lf 1000").c_str());
    EXPECT_EQ(Ui().messages.back(),
              "The first 1000 records of file:\n\n" + in + "\n\nwill be written to file:\n\n" + f.Path("data.Head.txt") +
                  "\n\nRecordFormat = V\n\nRecordTerminator = LF\n\nDo you want to proceed?");
    EXPECT_FALSE(FileExists(f.Path("data.Head.txt").c_str()));
}

TEST(FileHead, HeadCopies) {
    HeadFixture f;
    // 1500 LF lines: the output ends with the 1000th line's LF; a short file is copied whole.
    std::string in = f.Write("big.log", NumberedLines(1, 1500, "\n"));
    EXPECT_NE(f.Run("Head", in + " LF 1000").find("FILEHEAD done."), std::string::npos);
    EXPECT_EQ(f.Read("big.Head.log"), NumberedLines(1, 1000, "\n"));
    // Fewer records than the limit, and "tail" has no CR after it; the unterminated rest must be
    // copied as well.
    f.Write("big.log", NumberedLines(1, 50, "\r") + "tail");
    // If the old file were only overwritten from its start, the remaining z bytes would show up in
    // the comparison below.
    f.Write("big.Head.log", std::string(100000, 'z'));  // a longer earlier output is replaced
    f.Run("Head", "\"" + in + "\" CR 1000");
    EXPECT_EQ(f.Read("big.Head.log"), NumberedLines(1, 50, "\r") + "tail");
    // Fixed records: bytes after the last whole record are not copied.
    f.Write("fix", std::string(80 * 1200 + 7, 'f'));
    // The input has 80 * 1200 + 7 = 96007 bytes, and the limit ends the copy after 80 * 1000 =
    // 80000.
    f.Run("Head", f.Path("fix") + " F80 1000");
    // The kind goes in before the extension; "fix" has none, so the output name ends in a dot.
    EXPECT_EQ(f.Read("fix.Head."), std::string(80 * 1000, 'f'));
}

TEST(FileHead, Partitions) {
    HeadFixture f;
    std::string in = f.Write("data.txt", NumberedLines(1, 2500, "\r\n"));
    // 2500 records at 1000 per part give two full parts and a third with the last 500.
    EXPECT_EQ(f.Run("Partition", in + " cr+lf 1000"), "FILEPARTITION done.");
    EXPECT_EQ(f.Read("data.01.txt"), NumberedLines(1, 1000, "\r\n"));
    EXPECT_EQ(f.Read("data.02.txt"), NumberedLines(1001, 2000, "\r\n"));
    EXPECT_EQ(f.Read("data.03.txt"), NumberedLines(2001, 2500, "\r\n"));
    // An exact multiple leaves an empty last part.
    std::string fixed = f.Write("rec.dat", std::string(80 * 2000, 'r'));
    f.Run("Partition", fixed + " F80 1000");
    EXPECT_EQ(f.Read("rec.01.dat").size(), 80000u);
    EXPECT_EQ(f.Read("rec.02.dat").size(), 80000u);
    // The 160000 bytes fill two parts of 80000 each; the third is created but gets no data, and no
    // fourth may follow.
    EXPECT_EQ(f.Read("rec.03.dat"), "");
    EXPECT_FALSE(FileExists(f.Path("rec.04.dat").c_str()));
}

TEST(FileHead, CrWithoutLfStopsTheCopy) {
    HeadFixture f;
    // In the third record the CR is followed by X, decimal 88, which is the value the message
    // reports.
    std::string in = f.Write("bad.txt", "one\r\ntwo\r\nthr\rX\r\n");
    EXPECT_EQ(f.Run("Head", in + " CR+LF 1000"),
              "FILEHEAD, record number  3, LF expected, Actual = Decimal 88 | FILEHEAD done.");
    // The stray CR is still written, but X and everything after it are not.
    EXPECT_EQ(f.Read("bad.Head.txt"), "one\r\ntwo\r\nthr\r");
    EXPECT_EQ(f.Run("Head", f.Path("none.txt") + " LF 1000"), "Unable to open file for READ:\n" + f.Path("none.txt"));
}

}  // namespace
