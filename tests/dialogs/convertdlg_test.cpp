// The conversions of the convert dialogs: each conversion's output byte for byte (as tr, sed, dd
// and iconv make it), its refusals before any file is opened and its failures, each message under
// its id as the dialect is handed it.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/ossvc.h"
#include "dialogs/convertdlg.h"
#include "dialogs/listwalk.h"
#include "edit/profile.h"
#include "filelist/fileutil_fixture.h"

namespace {

// The messages the conversions said, in order: their ids and texts.
struct Said {
    std::string id, text;
};
std::vector<Said> g_said;
void Say(SessionContext*, const char* id, const char* text) { g_said.push_back({id ? id : "", text ? text : ""}); }
const DialogDialect kSaid = {Say, nullptr, nullptr, nullptr};

std::string SaidJoined() {
    std::string all;
    for (const Said& m : g_said) all += (all.empty() ? "" : " | ") + m.id + ": " + m.text;
    return all;
}

std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int c : b) s += static_cast<char>(c);
    return s;
}

class Conversions : public ::testing::Test {
protected:
    FileUtilFixture f;
    SessionContext* s = f.s();
    std::string in = f.Path("in.dat"), out = f.Path("out.dat");
    void SetUp() override { g_said.clear(); }
    std::string Path(const std::string& name) const { return f.Path(name); }
    // The last message said: its id and its text.
    void ExpectMessage(const std::string& id, const std::string& text) {
        ASSERT_FALSE(g_said.empty());
        EXPECT_EQ(g_said.back().id, id);
        EXPECT_EQ(g_said.back().text, text);
    }
    // No file of that name, nor one left beside it.
    void ExpectNoFile(const std::string& path) {
        EXPECT_FALSE(FileExists(path.c_str())) << path;
        EXPECT_FALSE(FileExists((path + ".vyn-new").c_str())) << path;
    }
};

// CR/LF to LF as tr -d '\r' makes it on CR LF lines, with a lone CR kept and a last CR taken as
// the line end; LF to CR/LF as sed 's/$/\r/' makes it, lines that end in CR LF getting CR CR LF.
TEST_F(Conversions, TerminatorsAsTrAndSedMakeThem) {
    struct Case {
        const char *oldEnd, *newEnd;
        std::string input, output;
    } cases[] = {
        {"\r\n", "\n", "a\r\nb\r\n", "a\nb\n"},
        {"\r\n", "\n", "x\ry\r\n", "x\ry\n"},
        {"\r\n", "\n", "a\r\nb\r", "a\nb\n"},
        {"\r\n", "\n", "no ends", "no ends"},
        {"\n", "\r\n", "p\r\nq\n", "p\r\r\nq\r\n"},
        {"\n", "\r\n", std::string("z\x1a\n", 3) + "w", std::string("z\x1a\r\n", 4) + "w"},
    };
    for (const Case& c : cases) {
        FileWrite(in, c.input);
        g_said.clear();
        EXPECT_EQ(FileConvertTerminators(s, kSaid, in.c_str(), "out.dat", c.oldEnd, c.newEnd), 0) << SaidJoined();
        EXPECT_EQ(FileRead(out), c.output) << c.input;
        ExpectMessage("DLGCNVRT130", std::string(strcmp(c.oldEnd, "\n") == 0 ? "Converted LF to CR/LF" : "Converted CR/LF to LF") +
                                         ", new file:\n\n" + out);
    }
    // A file of many blocks.
    std::string lines, trOut;
    for (int i = 0; i < 5000; i++) lines += "line " + std::to_string(i) + "\r\n", trOut += "line " + std::to_string(i) + "\n";
    FileWrite(in, lines);
    ASSERT_EQ(FileConvertTerminators(s, kSaid, in.c_str(), out.c_str(), "\r\n", "\n"), 0);
    EXPECT_EQ(FileRead(out), trOut);
}

// V to F as dd conv=block cbs=10 makes it; F to V as dd conv=unblock cbs=10 does (the line end CR
// LF); record length changes as dd conv=unblock cbs=A | cut -c1-B | dd conv=block cbs=B does. The
// files are read as they are: a CR LF or a Ctrl+Z inside a fixed record is data.
TEST_F(Conversions, RecordFormatsAsDdMakesThem) {
    FileWrite(in, "abc\r\n" + std::string(10, 'y') + "\n\r\nlast");
    ASSERT_EQ(FileConvertVToF(s, kSaid, in.c_str(), "out.dat", 10), 0) << SaidJoined();
    EXPECT_EQ(FileRead(out), "abc       " + std::string(10, 'y') + std::string(10, ' ') + "last      ");
    ExpectMessage("DLGCNVRT65", "Converted RECFM=V to RECFM=F, new file:\n\n" + out);
    // Lines end in LF or CR LF only: a lone CR, also one before CR LF or at the end, is data.
    FileWrite(in, "a\rb\r\nx\r\r\nc\r");
    ASSERT_EQ(FileConvertVToF(s, kSaid, in.c_str(), "out.dat", 10), 0) << SaidJoined();
    EXPECT_EQ(FileRead(out), "a\rb       x\r        c\r        ");
    // A line longer than the record stops the conversion and leaves no new file, nor touches one.
    FileWrite(in, "short\r\n" + std::string(11, 'x') + "\r\n");
    DeleteFileA(out.c_str());
    EXPECT_EQ(FileConvertVToF(s, kSaid, in.c_str(), out.c_str(), 10), -1);
    ExpectMessage("DLGCNVRT40", "RECFM=V record longer than specified output record length, can not continue.");
    ExpectNoFile(out);

    // 25 bytes in records of 10: three lines without their trailing blanks.
    const std::string fixed = std::string("ab\r\n\x1a", 5) + "     " + "0123456789" + "xy   ";
    FileWrite(in, fixed);
    ASSERT_EQ(FileConvertFToV(s, kSaid, in.c_str(), "out.dat", 10), 0) << SaidJoined();
    EXPECT_EQ(FileRead(out), std::string("ab\r\n\x1a\r\n", 7) + "0123456789\r\nxy\r\n");
    ExpectMessage("DLGCNVRT95", "Converted RECFM=F to RECFM=V, new file:\n\n" + out);

    std::string records;
    for (int r = 0; r < 3; r++) records += std::string(72, static_cast<char>('a' + r)) + std::string("1234567\x1a", 8);
    FileWrite(in, records);
    ASSERT_EQ(FileConvertReclen(s, kSaid, in.c_str(), "out.dat", 80, 72), 0) << SaidJoined();
    EXPECT_EQ(FileRead(out), std::string(72, 'a') + std::string(72, 'b') + std::string(72, 'c'));
    ExpectMessage("DLGCNVRT35", "Converted fixed reclen 80 to 72, new file:\n\n" + out);
    FileWrite(in, std::string(72, 'p') + std::string(30, 'q'));  // the last record short
    ASSERT_EQ(FileConvertReclen(s, kSaid, in.c_str(), "out.dat", 72, 80), 0);
    EXPECT_EQ(FileRead(out), std::string(72, 'p') + std::string(8, ' ') + std::string(30, 'q') + std::string(50, ' '));
}

// Each direction through its display translate table, the bytes as iconv gives them for IBM-1047,
// CP437 and ISO-8859-1 (EBCDIC 0x25 is the line end, CR LF on the ASCII side); a Ctrl+Z is data.
TEST_F(Conversions, CharacterSetsAsIconvMakesThem) {
    struct Case {
        int oldCode, newCode;
        std::string input, output;
        const char* names;
    } cases[] = {
        {CHARSET_EBCDIC, CHARSET_ISO8859, Bytes({0xC1, 0x4A, 0x1A, 0xC2, 0x25}), Bytes({0x41, 0xA2, 0x92, 0x42, 0x0D, 0x0A}),
         "EBCDIC to ASCII-ISO8859"},
        {CHARSET_EBCDIC, CHARSET_IBMPC, Bytes({0xC1, 0x4A, 0x25}), Bytes({0x41, 0x9B, 0x0D, 0x0A}), "EBCDIC to ASCII-IBMPC"},
        {CHARSET_ISO8859, CHARSET_EBCDIC, "Hi\r\n", Bytes({0xC8, 0x89, 0x25}), "ASCII-ISO8859 to EBCDIC"},
        {CHARSET_IBMPC, CHARSET_EBCDIC, Bytes({0x41, 0x9B, 0x0A}), Bytes({0xC1, 0x4A, 0x25}), "ASCII-IBMPC to EBCDIC"},
        {CHARSET_IBMPC, CHARSET_ISO8859, Bytes({0x82, 0x9B, 0x1A, 0x0D, 0x0A}), Bytes({0xE9, 0xA2, 0x1A, 0x0D, 0x0A}),
         "ASCII-IBMPC to ASCII-ISO8859"},
        {CHARSET_ISO8859, CHARSET_IBMPC, Bytes({0xE9, 0xA2, 0x0A}), Bytes({0x82, 0x9B, 0x0A}), "ASCII-ISO8859 to ASCII-IBMPC"},
    };
    for (const Case& c : cases) {
        FileWrite(in, c.input);
        g_said.clear();
        ASSERT_EQ(FileConvertCharset(s, kSaid, in.c_str(), "out.dat", c.oldCode, c.newCode), 0) << SaidJoined();
        EXPECT_EQ(FileRead(out), c.output) << c.names;
        ExpectMessage("DLGCNVRT165", std::string("Converted ") + c.names + ", new file:\n\n" + out);
    }
}

// Equal values, an old file without its folder, a file onto itself and record lengths outside
// 1 to 128093 are refused before any file is opened; files that cannot be opened, and an output
// that cannot be put in place, are failures under their ids.
TEST_F(Conversions, RefusalsAndFailuresHaveTheirIds) {
    FileWrite(in, "a\r\nb\r\n");
    const std::string missing = Path("missing.dat");
    struct Case {
        const char* what;
        std::function<int()> run;
        const char* id;
        std::string text;
    } cases[] = {
        {"equal terminators", [&] { return FileConvertTerminators(s, kSaid, "none", "x", "\n", "\n"); }, "DLGCNVRT125",
         "New terminator must be different than old terminator"},
        {"equal lengths", [&] { return FileConvertReclen(s, kSaid, "none", "x", 80, 80); }, "DLGCNVRT30",
         "New reclen must be different than old reclen"},
        {"equal charsets", [&] { return FileConvertCharset(s, kSaid, "none", "x", 3, 3); }, "DLGCNVRT160",
         "New charset must be different than old charset"},
        {"terminators, no folder", [&] { return FileConvertTerminators(s, kSaid, "in.dat", "x", "\r\n", "\n"); }, "DLGCNVRT120",
         "'Old file' must be fully qualified file name"},
        {"V to F, no folder", [&] { return FileConvertVToF(s, kSaid, "in.dat", "x", 10); }, "DLGCNVRT60",
         "'RECFM=V file' must be fully qualified file name"},
        {"F to V, no folder", [&] { return FileConvertFToV(s, kSaid, "in.dat", "x", 10); }, "DLGCNVRT90",
         "'RECFM=F file' must be fully qualified file name"},
        {"reclen, no folder", [&] { return FileConvertReclen(s, kSaid, "in.dat", "x", 8, 9); }, "DLGCNVRT25",
         "'Old file' must be fully qualified file name"},
        {"charset, no folder", [&] { return FileConvertCharset(s, kSaid, "in.dat", "x", 1, 3); }, "DLGCNVRT155",
         "'Old file' must be fully qualified file name"},
        {"onto itself", [&] { return FileConvertTerminators(s, kSaid, in.c_str(), "IN.DAT", "\r\n", "\n"); }, "DLGCNVRT120",
         "New file name must be different than old file name."},
        {"onto itself, charset", [&] { return FileConvertCharset(s, kSaid, in.c_str(), in.c_str(), 2, 1); }, "DLGCNVRT155",
         "New file name must be different than old file name."},
        {"length 0", [&] { return FileConvertVToF(s, kSaid, in.c_str(), "x", 0); }, "DLGCNVRT60",
         "Record length must be a number from 1 to 128093:  '0'"},
        {"length past the limit", [&] { return FileConvertFToV(s, kSaid, in.c_str(), "x", 128094); }, "DLGCNVRT90",
         "Record length must be a number from 1 to 128093:  '128094'"},
        {"new length past the limit", [&] { return FileConvertReclen(s, kSaid, in.c_str(), "x", 80, 200000); }, "DLGCNVRT25",
         "Record length must be a number from 1 to 128093:  '200000'"},
        {"no new name", [&] { return FileConvertFToV(s, kSaid, in.c_str(), "", 10); }, "DLGCNVRT90",
         "New file name must be specified."},
        {"unknown charset", [&] { return FileConvertCharset(s, kSaid, in.c_str(), "x", 0, 1); }, "DLGCNVRT155",
         "Character sets are EBCDIC, ASCII-IBMPC and ASCII-ISO8859."},
        {"old file missing", [&] { return FileConvertTerminators(s, kSaid, missing.c_str(), "x", "\r\n", "\n"); }, "DLGCNVRT115",
         "Unable to open for READ:\n\n" + missing},
        {"old file missing, V to F", [&] { return FileConvertVToF(s, kSaid, missing.c_str(), "x", 10); }, "DLGCNVRT55",
         "Unable to open for READ:\n\n" + missing},
        {"new folder missing", [&] { return FileConvertReclen(s, kSaid, in.c_str(), Path("nodir\\x").c_str(), 3, 4); },
         "DLGCNVRT15", "Unable to open for WRITE:\n\n" + Path("nodir\\x")},
    };
    for (const Case& c : cases) {
        g_said.clear();
        EXPECT_EQ(c.run(), -1) << c.what;
        ASSERT_EQ(g_said.size(), 1u) << c.what << ": " << SaidJoined();
        ExpectMessage(c.id, c.text);
        ExpectNoFile(Path("x"));
    }
    EXPECT_EQ(FileRead(in), "a\r\nb\r\n");
    // The new file cannot be put in place (a folder of that name): a failure, never success.
    CreateDirectoryA(Path("taken").c_str(), nullptr);
    const struct {
        std::function<int()> run;
        const char* id;
    } writes[] = {
        {[&] { return FileConvertTerminators(s, kSaid, in.c_str(), "taken", "\r\n", "\n"); }, "DLGCNVRT105"},
        {[&] { return FileConvertVToF(s, kSaid, in.c_str(), "taken", 10); }, "DLGCNVRT50"},
        {[&] { return FileConvertFToV(s, kSaid, in.c_str(), "taken", 10); }, "DLGCNVRT75"},
        {[&] { return FileConvertReclen(s, kSaid, in.c_str(), "taken", 2, 3); }, "DLGCNVRT10"},
        {[&] { return FileConvertCharset(s, kSaid, in.c_str(), "taken", 1, 3); }, "DLGCNVRT140"},
    };
    for (const auto& w : writes) {
        g_said.clear();
        EXPECT_EQ(w.run(), -1) << w.id;
        ExpectMessage(w.id, "Error writing:\n\n" + Path("taken"));
        EXPECT_TRUE(PathIsDirectory(Path("taken").c_str()));
        EXPECT_FALSE(FileExists(Path("taken.vyn-new").c_str()));
    }
}

}  // namespace
