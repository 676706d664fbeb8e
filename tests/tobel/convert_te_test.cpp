// TobelEdition's five convert dialogs as the user meets them: their open and ENTER steps, the file
// each writes, and their Browse buttons.
#include <windows.h>

#include <string>
#include <vector>

#include "core/ossvc.h"
#include "core/pathsearch.h"
#include "shipped_dialogs_fixture.h"

namespace {

std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int c : b) s += static_cast<char>(c);
    return s;
}

class ConvertDialogs : public ShippedDialogs {
protected:
    std::string in, out;
    void SetUp() override {
        ShippedDialogs::SetUp();
        in = Path("in.dat");
        out = Path("out.dat");
    }
    // The text of the last message, as its pop-up shows it (the id first).
    void ExpectMessage(const std::string& id, const std::string& text) {
        ASSERT_FALSE(Ui().messages.empty());
        const std::string& m = Ui().messages.back();
        EXPECT_NE(m.find(text), std::string::npos) << m;
        if (!id.empty()) EXPECT_EQ(m.rfind("ID:  " + id + "\n", 0), 0u) << m;
    }
    // No file of that name, nor one left beside it.
    void ExpectNoFile(const std::string& path) {
        EXPECT_FALSE(FileExists(path.c_str())) << path;
        EXPECT_FALSE(FileExists((path + ".vyn-new").c_str())) << path;
    }
};

// DIALOG CONVERT1 fills the empty terminators with CR/LF and LF; ENTER converts what was typed
// and the dialog stays, showing the same values when it is opened again.
TEST_F(ConvertDialogs, TerminatorDialogOpensWithDefaultsAndConverts) {
    FileWrite(in, "one\r\ntwo\r\n");
    VarPut(s, "ZCONVERT.TERMINATOR.OLD", "");
    VarPut(s, "ZCONVERT.TERMINATOR.NEW", "");
    ASSERT_EQ(DialogLaunch(s, "convert1"), 0);
    ASSERT_EQ(Top(), "dialog:CONVERT1") << UiMessagesJoined();
    EXPECT_EQ(Field(3), "CR/LF");
    EXPECT_EQ(Field(4), "LF");
    Type(1, in);
    Type(2, "lf.dat");
    Ui().messages.clear();
    Enter();
    EXPECT_EQ(FileRead(Path("lf.dat")), "one\ntwo\n");
    ExpectMessage("DLGCNVRT130", "Converted CR/LF to LF, new file:\n\n" + Path("lf.dat"));
    EXPECT_EQ(Top(), "dialog:CONVERT1");
    // Shown again, the dialog holds the last values; the other way round converts back.
    ASSERT_EQ(DialogLaunch(s, "CONVERT1"), 0);
    EXPECT_EQ(Field(1), in);
    Type(1, Path("lf.dat"));
    Type(2, "back.dat");
    Type(3, "lf");
    Type(4, "cr/lf");
    Enter();
    EXPECT_EQ(FileRead(Path("back.dat")), "one\r\ntwo\r\n");
}

// The other four dialogs: what is typed, the file written; a length the field refuses never
// reaches the conversion, nor does one of a variable that no field checked.
TEST_F(ConvertDialogs, EachDialogConvertsItsFields) {
    struct Case {
        const char* dialog;
        std::vector<std::string> fields;  // from field 3 on
        std::string input, output;
    } cases[] = {
        {"CONVERT2", {"4"}, "ab\r\ncdef\r\n", "ab  cdef"},
        {"CONVERT3", {"4"}, "ab  cdef", "ab\r\ncdef\r\n"},
        {"CONVERT4", {"4", "2"}, "ab  cdef", "abcd"},
        {"CONVERT5", {"ASCII-ISO8859", "EBCDIC"}, "A\r\n", Bytes({0xC1, 0x25})},
    };
    for (const Case& c : cases) {
        FileWrite(in, c.input);
        DeleteFileA(out.c_str());
        ASSERT_EQ(DialogLaunch(s, c.dialog), 0);
        ASSERT_EQ(Top(), std::string("dialog:") + c.dialog) << UiMessagesJoined();
        Type(1, in);
        Type(2, out);
        for (size_t i = 0; i < c.fields.size(); i++) Type(3 + static_cast<int>(i), c.fields[i]);
        Ui().messages.clear();
        Enter();
        EXPECT_EQ(FileRead(out), c.output) << c.dialog << ": " << UiMessagesJoined();
        EXPECT_EQ(Top(), std::string("dialog:") + c.dialog);
    }
    // DIALOG CONVERT5 keeps the charsets chosen before and fills only empty ones.
    VarPut(s, "ZCONVERT.CHARSET.NEW", "");
    ASSERT_EQ(DialogLaunch(s, "CONVERT5"), 0);
    EXPECT_EQ(Field(3), "ASCII-ISO8859");
    EXPECT_EQ(Field(4), "ASCII-ISO8859");
    // A record length of 0 is the field's refusal; one set by a macro is the commit's.
    ASSERT_EQ(DialogLaunch(s, "CONVERT2"), 0);
    Type(1, in);
    Type(2, "zero.dat");
    Type(3, "0");
    Ui().messages.clear();
    Enter();
    EXPECT_TRUE(Shown("Field 'Record length', invalid value '0', must be integer between 1 and 128093.")) << UiMessagesJoined();
    VarPut(s, "ZCONVERT.LRECL", "80abc");
    Ui().messages.clear();
    EXPECT_EQ(DialogCommitDispatch(s, "CONVERT2"), 0);
    ExpectMessage("DLGCNVRT60", "Record length must be a number from 1 to 128093:  '80abc'");
    VarPut(s, "ZCONVERT.CHARSET.OLD", "UTF-8");
    EXPECT_EQ(DialogCommitDispatch(s, "CONVERT5"), 0);
    ExpectMessage("DLGCNVRT155", "Character set must be EBCDIC, ASCII-IBMPC or ASCII-ISO8859:  'UTF-8'");
    ExpectNoFile(Path("zero.dat"));
}

// Browse: the chooser titled File Convert; its choice becomes the old file, a cancel empties it,
// and the dialog shows again with the fields as typed.
TEST_F(ConvertDialogs, BrowseChoosesTheOldFile) {
    ASSERT_EQ(DialogLaunch(s, "CONVERT3"), 0);
    Type(1, "C:\\typed\\before.dat");
    Type(2, "typed.new");
    Ui().onOpenFile = [](SessionContext*, UiOpenFileRequest* r) {
        snprintf(r->file, r->fileSize, "%s", "C:\\chosen\\file.dat");
        return 1;
    };
    Ui().openFiles.clear();
    Enter("Browse");
    ASSERT_EQ(Ui().openFiles.size(), 1u);
    EXPECT_EQ(Ui().openFiles[0].rfind("File Convert|", 0), 0u) << Ui().openFiles[0];
    EXPECT_STREQ(VarGet(s, "ZCONVERT.FILE.OLD"), "C:\\chosen\\file.dat");
    EXPECT_EQ(Field(1), "C:\\chosen\\file.dat");
    EXPECT_EQ(Field(2), "typed.new");
    Ui().onOpenFile = nullptr;  // cancelled
    Enter("Browse");
    EXPECT_STREQ(VarGet(s, "ZCONVERT.FILE.OLD"), "");
    EXPECT_EQ(Field(1), "");
    EXPECT_EQ(Top(), "dialog:CONVERT3");
}

}  // namespace
