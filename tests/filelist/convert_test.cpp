// File convert: each engine on the edge cases of its mode (expected bytes as tr and iconv give
// them), the tests of names and record lengths, and output put in place only when complete.
#include <gtest/gtest.h>

#include <sstream>

#include "core/ossvc.h"
#include "core/pathsearch.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "filelist/convert.h"
#include "filelist/convertlength.h"
#include "filelist/convertnames.h"
#include "fileutil_fixture.h"

namespace {

struct ConvertFixture : FileUtilFixture {
    std::string in, out;
    ConvertFixture() {
        in = Path("in.dat");
        out = Path("out.dat");
    }
};

std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int c : b) s += (char)c;
    return s;
}

TEST(FileConvert, Terminators) {
    ConvertFixture f;
    struct Case {
        const char *from, *to;
        std::string input, output;
    } cases[] = {
        {"\r\n", "\n", "a\r\r\nb", "a\r\nb"},        // the first CR stays, the pair becomes LF
        {"\r\n", "\n", "x\r\ny\r", "x\ny\r"},        // a CR at the end is written unchanged
        {"\r\n", "\r", "x\r\ny\r\n", "x\ry\r"},
        {"\n", "\r\n", "p\r\nq\n", "p\r\r\nq\r\n"},  // LF to CR LF on CR LF lines: CR CR LF
        {"\n", "\r", "p\nq\n", "p\rq\r"},
        {"\r", "\r\n", "p\rq", "p\r\nq"},
        {"\r", "\n", "p\rq\r", "p\nq\n"},
    };
    for (const Case& c : cases) {
        f.Write("in.dat", c.input);
        EXPECT_EQ(ConvertEorFile(f.s(), f.in.c_str(), f.out.c_str(), c.from, c.to), 0);
        EXPECT_EQ(f.Read("out.dat"), c.output) << c.input;
    }
    EXPECT_EQ(Ui().messages.back(), "File convert complete, output in file:\n" + f.out);
    // CRLFTOLF against tr -d '\r' on a file of CR LF lines.
    std::string lines, trOut;
    for (int i = 0; i < 3000; i++) lines += "line " + std::to_string(i) + "\r\n", trOut += "line " + std::to_string(i) + "\n";
    f.Write("in.dat", lines);
    EXPECT_EQ(ConvertEorFile(f.s(), f.in.c_str(), f.out.c_str(), "\r\n", "\n"), 0);
    EXPECT_EQ(f.Read("out.dat"), trOut);
    // Pairs and lone CRs across the reader's 64 KB blocks.
    std::string across = std::string(65535, 'a') + "\r\nb" + std::string(65533, 'c') + "\r\rd\r";
    f.Write("in.dat", across);
    EXPECT_EQ(ConvertEorFile(f.s(), f.in.c_str(), f.out.c_str(), "\r\n", "\n"), 0);
    EXPECT_EQ(f.Read("out.dat"), std::string(65535, 'a') + "\nb" + std::string(65533, 'c') + "\r\rd\r");
    // No terminator at all: a byte copy, the message and a failure.
    Ui().messages.clear();
    f.Write("in.dat", "no ends here");
    EXPECT_EQ(ConvertEorFile(f.s(), f.in.c_str(), f.out.c_str(), "\r\n", "\n"), -1);
    EXPECT_EQ(f.Read("out.dat"), "no ends here");
    EXPECT_EQ(UiMessagesJoined(), "Input file did not have any matching record terminators:\n" + f.in);
}

TEST(FileConvert, CharacterSets) {
    ConvertFixture f;
    // Expected bytes as iconv gives them (ISO-8859-1 and IBM-1047); only 0x25 and the line ends
    // are the converter's own.
    struct Case {
        const char* mode;
        std::string input, output;
    } cases[] = {
        {"CS_ASCII_TO_EBCDIC", "Hello xy\r\n", Bytes({0xC8, 0x85, 0x93, 0x93, 0x96, 0x40, 0xA7, 0xA8, 0x25})},
        {"CS_ASCII_TO_EBCDIC", "x\r\ny\n", Bytes({0xA7, 0x25, 0xA8, 0x25})},
        {"CS_ASCII_TO_EBCDIC", "x\r\ry\r", Bytes({0xA7, 0x25, 0x25, 0xA8, 0x25})},
        {"CS_EBC_TO_ASCII", Bytes({0x15, 0xC1, 0x81, 0x4A, 0x5F, 0x25}), Bytes({0x85, 0x41, 0x61, 0xA2, 0x5E, 0x0D, 0x0A})},
        // IBM PC code page 437: EBCDIC 0x4A (cent sign) is 0x9B there.
        {"CS_EBC_TO_ASCII2", Bytes({0xC1, 0x4A, 0x25}), Bytes({0x41, 0x9B, 0x0D, 0x0A})},
        {"CS_ASCII2_TO_EBCDIC", Bytes({0x41, 0x9B, 0x0A}), Bytes({0xC1, 0x4A, 0x25})},
    };
    for (const Case& c : cases) {
        f.Write("in.dat", c.input);
        EXPECT_EQ(ConvertCharsetFile(f.s(), f.in.c_str(), f.out.c_str(), c.mode), 0) << UiMessagesJoined();
        EXPECT_EQ(f.Read("out.dat"), c.output) << c.mode;
    }
}

TEST(FileConvert, RecordLengthsAndFormats) {
    ConvertFixture f;
    // 80 to 100 on 250 bytes: four records, the last with the short block filled and padded.
    std::string input;
    for (int i = 0; i < 250; i++) input += (char)('a' + i % 26);
    f.Write("in.dat", input);
    ASSERT_EQ(ConvertLreclFile(f.s(), f.in.c_str(), "", f.out.c_str(), 80, 100), 0);
    std::string expected;
    for (int r = 0; r < 3; r++) expected += input.substr((size_t)r * 80, 80) + std::string(20, ' ');
    expected += input.substr(240) + std::string(90, ' ');
    EXPECT_EQ(f.Read("out.dat"), expected);
    ASSERT_EQ(ConvertLreclFile(f.s(), f.in.c_str(), "EBCDIC", f.out.c_str(), 100, 30), 0);
    EXPECT_EQ(f.Read("out.dat"), input.substr(0, 30) + input.substr(100, 30) + input.substr(200, 30));
    // Equal lengths: only the message, no output.
    Ui().messages.clear();
    DeleteFileA(f.out.c_str());
    EXPECT_EQ(ConvertLreclFile(f.s(), f.in.c_str(), "", f.out.c_str(), 80, 80), 0);
    EXPECT_EQ(UiMessagesJoined(), "FILESERV245: Input record length same as output record length. No convert to do");
    EXPECT_FALSE(FileExists(f.out.c_str()));

    // V to F: short lines filled, long ones folded, an exact one not; the last line unterminated.
    f.Write("in.dat", "abc\r\n" + std::string(25, 'x') + "\r\n" + std::string(10, 'y') + "\r\n\nlast");
    Ui().messages.clear();
    ASSERT_EQ(ConvertVToFFile(f.s(), f.in.c_str(), "", f.out.c_str(), 10), 0);
    EXPECT_EQ(f.Read("out.dat"), "abc       " + std::string(20, 'x') + "xxxxx     " + std::string(10, 'y') +
                                     std::string(10, ' ') + "last      ");
    EXPECT_EQ(UiMessagesJoined(), "Folded 2 input records that were longer than fixed record length 10. | "
                                  "File convert complete, output in file:\n" + f.out);
    // A lone CR ends a record too.
    f.Write("in.dat", "p\rq\r\r\n");
    ASSERT_EQ(ConvertVToFFile(f.s(), f.in.c_str(), "", f.out.c_str(), 3), 0);
    EXPECT_EQ(f.Read("out.dat"), "p  q     ");
    f.Write("in.dat", Bytes({0xC1, 0x25, 0x0D, 0x15, 0x25}));
    ASSERT_EQ(ConvertVToFFile(f.s(), f.in.c_str(), "EBCDIC", f.out.c_str(), 3), 0);
    EXPECT_EQ(f.Read("out.dat"), Bytes({0xC1, 0x40, 0x40, 0x0D, 0x15, 0x40}));

    // F to V: trailing fill dropped, line ends added.
    f.Write("in.dat", Bytes({0xC1, 0x40, 0x40, 0x40, 0x40, 0x40, 0xC2}));
    ASSERT_EQ(ConvertFToVFile(f.s(), f.in.c_str(), "EBCDIC", 3, f.out.c_str()), 0);
    EXPECT_EQ(f.Read("out.dat"), Bytes({0xC1, 0x25, 0x25, 0xC2, 0x25}));
    f.Write("in.dat", "ab  cd  ");
    ASSERT_EQ(ConvertFToVFile(f.s(), f.in.c_str(), "", 4, f.out.c_str()), 0);
    EXPECT_EQ(f.Read("out.dat"), "ab\r\ncd\r\n");
    // Trailing blanks kept when asked (the Convf4 box cleared).
    ASSERT_EQ(ConvertFToVFile(f.s(), f.in.c_str(), "", 4, f.out.c_str(), 1), 0);
    EXPECT_EQ(f.Read("out.dat"), "ab  \r\ncd  \r\n");
}

TEST(FileConvert, CommandTestsNamesAndLengths) {
    ConvertFixture f;
    f.Write("in.dat", "a\r\nb\r\n");
    // The values the mode's dialog leaves: "mode old new [old-length [new-length]]" here.
    auto run = [&](const std::string& values) {
        std::istringstream in(values);
        std::string mode, input, output, l1, l2;
        in >> mode >> input >> output >> l1 >> l2;
        VarPut(f.s(), "ZCONVERT.FILE.OLD", input.c_str());
        VarPut(f.s(), "ZCONVERT.FILE.NEW", output.c_str());
        if (mode == "FIXED_LRECL" || mode == "FTOV") VarPut(f.s(), "ZCONVERT.LRECL.OLD", l1.c_str());
        if (mode == "FIXED_LRECL") VarPut(f.s(), "ZCONVERT.LRECL.NEW", l2.c_str());
        if (mode == "VTOF") VarPut(f.s(), "ZCONVERT.LRECL.NEW", l1.c_str());
        Ui().messages.clear();
        FileConvertValuesRun(f.s(), mode.c_str());
        return UiMessagesJoined();
    };
    // An output name without a directory goes beside the input.
    EXPECT_EQ(run("CRLFTOLF " + f.in + " beside.txt"), "File convert complete, output in file:\n" + f.Path("beside.txt"));
    EXPECT_EQ(f.Read("beside.txt"), "a\nb\n");
    EXPECT_EQ(std::string(VarGet(f.s(), "ZCONVERT.MODE")), "CRLFTOLF");
    struct Case {
        std::string operands, message;
    } cases[] = {
        {"CRLFTOLF " + f.in + " in.dat", "New file name must be different than old file name."},
        {"CRLFTOLF " + f.in + " " + f.in, "New file name must be different than old file name."},
        {"CRLFTOLF in.dat out.dat", "Old file name must be fully qualified."},
        {"NOSUCH " + f.in + " out.dat", "CONVERT mode unknown:  NOSUCH"},
        {"FIXED_LRECL " + f.in + " new1.dat 80abc 90", "Old record length must be a number from 1 to 128096:  '80abc'"},
        {"FIXED_LRECL " + f.in + " new1.dat 80 0", "New record length must be a number from 1 to 128096:  '0'"},
        {"VTOF " + f.in + " new1.dat 200000", "New record length must be a number from 1 to 128096:  '200000'"},
        {"FTOV " + f.in + " new1.dat 128095", "Old record length must be a number from 1 to 128094:  '128095'"},
    };
    VarPut(f.s(), "ZCONVERT.LRECL.NEW", "");
    for (const Case& c : cases) EXPECT_EQ(run(c.operands), c.message) << c.operands;
    EXPECT_FALSE(FileExists(f.Path("new1.dat").c_str()));
    // An empty length field is refused the same way.
    VarPut(f.s(), "ZCONVERT.LRECL.NEW", "");
    EXPECT_EQ(run("VTOF " + f.in + " new1.dat"), "New record length must be a number from 1 to 128096:  ''");
    // An existing output: asked first; No leaves it as it was.
    f.Write("old.out", "keep me");
    Ui().answers = {UI_ANSWER_NO};
    EXPECT_EQ(run("CRLFTOLF " + f.in + " old.out"), "OK to overwrite:\n\n" + f.Path("old.out"));
    EXPECT_EQ(f.Read("old.out"), "keep me");
    // Yes: a larger file ends up holding only the converted data.
    f.Write("old.out", std::string(100, 'z'));
    Ui().answers = {UI_ANSWER_YES};
    run("CRLFTOLF " + f.in + " old.out");
    EXPECT_EQ(f.Read("old.out"), "a\nb\n");
}

// The names of a conversion in two forms: one whose names are fully qualified paths, asking for
// both names first, and one whose names need only a backslash. A new name that does not name its
// folder is taken in the old file's; the form's refusal is the only message.
TEST(FileConvert, NamesCheckedAndCompletedInTheFormsWords) {
    ConvertFixture f;
    static std::string said;
    auto say = [](SessionContext*, const char* id, const char* text) { said = std::string(id) + ":" + text; };
    const ConvertNamesForm qualified = {say, PathIsFullyQualified, {"Q1", "old missing"}, {"Q2", "new missing"},
                                        {"Q3", "old not full"}, {"Q4", "too long: %s"}, 1};
    const ConvertNamesForm backslash = {say, [](const char* p) { return strchr(p, '\\') ? 1 : 0; }, {},
                                        {"B2", "new missing"}, {"B3", "old not full"}, {"B4", "too long: %s"}, 0};
    const std::string longName(300, 'n');
    struct Case {
        const ConvertNamesForm* form;
        std::string oldFile, newFile;
        std::string result;  // the new file's name, or what was said
    } cases[] = {
        {&qualified, "", "x", "Q1:old missing"},
        {&qualified, "a", "", "Q2:new missing"},
        {&qualified, "a", "b", "Q3:old not full"},
        {&qualified, "C:\\d\\a.txt", "b.txt", "C:\\d\\b.txt"},
        {&qualified, "C:\\d\\a.txt", "e\\b.txt", "C:\\d\\e\\b.txt"},
        {&qualified, "C:\\d\\a.txt", "D:\\b.txt", "D:\\b.txt"},
        {&qualified, "C:\\d\\a.txt", longName, "Q4:too long: " + longName},
        {&backslash, "", "", "B3:old not full"},
        {&backslash, "a", "", "B3:old not full"},
        {&backslash, "C:\\d\\a.txt", "", "B2:new missing"},
        {&backslash, "C:\\d\\a.txt", "b.txt", "C:\\d\\b.txt"},
        {&backslash, "C:\\d\\a.txt", "e\\b.txt", "e\\b.txt"},
        {&backslash, "C:\\d\\a.txt", "e\\" + longName, "B4:too long: e\\" + longName},
    };
    for (const Case& c : cases) {
        said.clear();
        char out[MAX_PATH] = "x";
        const int rc = ConvertNamesResolve(f.s(), *c.form, c.oldFile.c_str(), c.newFile.c_str(), out, sizeof out);
        EXPECT_EQ(rc == 0 ? std::string(out) : said, c.result) << c.oldFile << " / " << c.newFile;
        EXPECT_EQ(rc == 0, said.empty()) << c.oldFile << " / " << c.newFile;
    }
}

// A record length field in two forms: one that reads the variable as it stands, and one that
// cuts the blanks round a panel field's number first. A value outside 1 to the limit, or no whole
// number, is the form's refusal naming the limit and what the field held, and no length is taken.
TEST(FileConvert, RecordLengthsTakenAndRefusedInTheFormsWords) {
    ConvertFixture f;
    static std::string said;
    auto say = [](SessionContext*, const char* id, const char* text) { said = std::string(id) + ":" + text; };
    const ConvertLengthForm asItStands = {say, {"S1", "from 1 to %d:  '%s'"}, 0};
    const ConvertLengthForm blanksCut = {say, {"C1", "1..%d, not '%s'"}, 1};
    struct Case {
        const ConvertLengthForm* form;
        const char* field;
        int32_t max;
        std::string result;  // the length taken, or what was said
    } cases[] = {
        {&asItStands, "80", 100, "80"},
        {&asItStands, "100", 100, "100"},
        {&asItStands, "101", 100, "S1:from 1 to 100:  '101'"},
        {&asItStands, "0", 100, "S1:from 1 to 100:  '0'"},
        {&asItStands, "", 100, "S1:from 1 to 100:  ''"},
        {&asItStands, "80abc", 100, "S1:from 1 to 100:  '80abc'"},
        {&asItStands, " 80 ", 100, "S1:from 1 to 100:  ' 80 '"},
        {&blanksCut, " 80 ", 100, "80"},
        {&blanksCut, " 0 ", 100, "C1:1..100, not '0'"},
        {&blanksCut, "  ", 100, "C1:1..100, not ''"},
        {&blanksCut, "7 8", 100, "C1:1..100, not '7 8'"},
    };
    for (const Case& c : cases) {
        said.clear();
        VarPut(f.s(), "ZCONVERT.LRECL", c.field);
        int32_t value = -7;
        const int rc = ConvertLengthTake(f.s(), *c.form, "ZCONVERT.LRECL", c.max, &value);
        EXPECT_EQ(rc == 0 ? std::to_string(value) : said, c.result) << "'" << c.field << "'";
        EXPECT_EQ(rc == 0, said.empty()) << "'" << c.field << "'";
        if (rc != 0) EXPECT_EQ(value, -7) << "'" << c.field << "'";
    }
}

// CONVERT's only operand is the mode; the mode's dialog asks for the files, and says so when
// its definition is not installed.
TEST(FileConvert, CommandTakesOnlyTheMode) {
    ConvertFixture f;
    VarPut(f.s(), "ZPATH.DIALOGS", f.t.dir.c_str());  // no definitions installed there
    struct Case {
        std::string operands, message;
    } cases[] = {
        {"crlftolf", "Dialog definition 'vyndialog.convert1.txt' not found."},
        {"FIXED_LRECL", "Dialog definition 'vyndialog.convert2.txt' not found."},
        {"CRLFTOLF " + f.in + " out.dat", "CONVERT takes only a mode; not expected:  " + f.in + " out.dat"},
        {"NOSUCH", "CONVERT mode unknown:  NOSUCH"},
    };
    for (const Case& c : cases) {
        Ui().messages.clear();
        FileConvertCmd(f.s(), c.operands.c_str());
        EXPECT_EQ(UiMessagesJoined(), c.message) << c.operands;
    }
    EXPECT_FALSE(FileExists(f.Path("out.dat").c_str()));
}

TEST(FileConvert, OutputReplacedOnlyWhenComplete) {
    ConvertFixture f;
    f.Write("out.dat", "earlier");
    // The input cannot be read: the earlier output stays and no file is left beside it.
    EXPECT_EQ(ConvertEorFile(f.s(), f.Path("missing").c_str(), f.out.c_str(), "\r\n", "\n"), -1);
    EXPECT_EQ(UiMessagesJoined(), "Unable to open file for READ:\n" + f.Path("missing"));
    EXPECT_EQ(f.Read("out.dat"), "earlier");
    // Converting a file onto itself is refused by every engine.
    f.Write("in.dat", "a\r\n");
    Ui().messages.clear();
    EXPECT_EQ(ConvertEorFile(f.s(), f.in.c_str(), f.in.c_str(), "\r\n", "\n"), -1);
    EXPECT_EQ(ConvertFToVFile(f.s(), f.in.c_str(), "", 2, f.in.c_str()), -1);
    EXPECT_EQ(UiMessagesJoined(), "New file name must be different than old file name. | "
                                  "New file name must be different than old file name.");
    EXPECT_EQ(f.Read("in.dat"), "a\r\n");
    // A record length of 0 never reaches the allocator.
    EXPECT_EQ(ConvertLreclFile(f.s(), f.in.c_str(), "", f.out.c_str(), 0, 10), -1);
    std::vector<std::string> names;
    DirFileNames(f.t.dir.c_str(), "*.vyn-new", &names);
    EXPECT_TRUE(names.empty());
}

TEST(FileConvert, ThroughItsDialog) {
    ConvertFixture f;
    f.Write("in.dat", "a\nb\n");
    f.Write("vyndialog.convert1.txt", "");  // the dialog is installed; the seam plays it
    VarPut(f.s(), "ZPATH.DIALOGS", f.t.dir.c_str());
    TaskNew(f.s(), "dialog", "BELOW");
    Ui().onDialog = [&](SessionContext* s, const char* name) {
        if (strcmp(name, "PopupMsg") == 0) return 4;
        EXPECT_STREQ(name, "CONVERT1");
        EXPECT_STREQ(VarGet(s, "ZCONVERT.TITLE"), "Convert Record Terminators");
        TaskNew(s, "dialog", "CONVERT1");
        VarPut(s, "ZCONVERT.FILE.OLD", f.in.c_str());
        VarPut(s, "ZCONVERT.FILE.NEW", "dlg.out");
        VarPut(s, "CONVERT1.BtnPushed", "OK");
        return 0;
    };
    EXPECT_EQ(FileConvertRun(f.s(), "LFTOCRLF"), 0);
    EXPECT_EQ(f.Read("dlg.out"), "a\r\nb\r\n");
    EXPECT_STREQ(TaskTop(f.s())->name, "BELOW");
    // Cancelled: nothing runs.
    Ui().onDialog = [](SessionContext*, const char*) { return 3; };
    Ui().messages.clear();
    EXPECT_EQ(FileConvertRun(f.s(), "CRLFTOLF"), -1);
    EXPECT_TRUE(Ui().messages.empty());
    EXPECT_STREQ(TaskTop(f.s())->name, "BELOW");
}

}  // namespace

// What a pass ended with, told in a form's words: the refusal alone, else each failure (the read's
// first) with its file, and nothing for a pass that is done.
TEST(FileConvert, PassToldInTheFormsWords) {
    static std::vector<std::string> said;
    const ConvertTellForm form = {[](SessionContext*, const char* id, const char* text) {
                                      said.push_back(std::string(id) + ": " + text);
                                  },
                                  {"S1", "same"},         {"R1", "open read %s"}, {"W1", "open write %s"},
                                  {"R2", "read %s"},      {"W2", "write %s"}};
    struct Case {
        ConvertPass pass;
        int rc;
        std::vector<std::string> said;
    } cases[] = {
        {{}, 0, {}},
        {{CONVERT_SAME_FILE}, -1, {"S1: same"}},
        {{CONVERT_OPEN_READ}, -1, {"R1: open read in"}},
        {{CONVERT_OPEN_WRITE}, -1, {"W1: open write out"}},
        {{0, 1, 1}, -1, {"R2: read in", "W2: write out"}},
        {{0, 0, 1}, -1, {"W2: write out"}},
    };
    for (const Case& c : cases) {
        said.clear();
        EXPECT_EQ(ConvertPassTell(nullptr, form, c.pass, "in", "out"), c.rc) << c.pass.refused;
        EXPECT_EQ(said, c.said) << c.pass.refused;
    }
}
