// File services on real temporary trees: delete with recycling, restore, directory delete, touch,
// open through a registered extension, print, encrypt, shred and rename; and the last request as the
// File Services result dialog shows it (the verb's word, the path and the outcome in words).
#include <gtest/gtest.h>
#include <windows.h>

#include "core/optgroups.h"
#include "core/tasks.h"
#include "core/ossvc.h"
#include "core/vars.h"
#include "filelist/fileserv.h"
#include "filelist/printdevice.h"
#include "fileutil_fixture.h"

namespace {

// gtest builds a new fixture object for each test, and the bases are constructed before the
// constructor body, so the session already exists when the variables are put.
struct FileServTest : ::testing::Test, FileUtilFixture {
    FileServTest() {
        // Recycling takes two settings: this switch and a file type listed as saved. Only TXT is
        // listed here, so a.txt is recycled while e.dat is deleted outright.
        VarPut(s(), "ZSAVEDELETED", "TRUE");
        // Plain files go without a question, so tests need no scripted answer for them.
        // Directories and read-only files ask all the same, as the tests further down show.
        VarPut(s(), "ZFLIST.OPTION.CONFIRMDELETE", "No confirm");
        SaveDeletedTypeAdd(s(), "TXT");
    }
};

TEST_F(FileServTest, DeleteRecyclesAndRestoreBringsBack) {
    std::string f = Write("a.txt", "one\r\n");
    ASSERT_EQ(FileServ(s(), f.c_str(), "DELETE"), 0);
    EXPECT_FALSE(FileExists(f.c_str()));
    // The recycle folder lies beside the deleted file and keeps its name and bytes. RESTORE is
    // then given the path of the recycled copy, not the original path.
    EXPECT_EQ(Read(".VynDeletedFiles\\a.txt"), "one\r\n");
    std::string r = Path(".VynDeletedFiles\\a.txt");
    ASSERT_EQ(FileServ(s(), r.c_str(), "RESTORE"), 0);
    EXPECT_EQ(Read("a.txt"), "one\r\n");
    EXPECT_FALSE(FileExists(r.c_str()));
}

// The place to restore to is taken by a newer file. A No gives -1 and must leave both files as
// they were; a Yes puts the recycled bytes over the newer ones.
TEST_F(FileServTest, RestoreAsksBeforeOverwriting) {
    CreateDirectoryA(Path(".VynDeletedFiles").c_str(), nullptr);
    Write(".VynDeletedFiles\\b.txt", "old");
    Write("b.txt", "new");
    std::string r = Path(".VynDeletedFiles\\b.txt");
    Ui().answers = {UI_ANSWER_NO};
    EXPECT_EQ(FileServ(s(), r.c_str(), "RESTORE"), -1);
    EXPECT_EQ(Read("b.txt"), "new");
    EXPECT_TRUE(FileExists(r.c_str()));
    Ui().answers = {UI_ANSWER_YES};
    EXPECT_EQ(FileServ(s(), r.c_str(), "RESTORE"), 0);
    EXPECT_EQ(Read("b.txt"), "old");
}

TEST_F(FileServTest, RestoreOutsideRecycleFolderIsRefused) {
    std::string f = Write("c.txt", "x");
    EXPECT_EQ(FileServ(s(), f.c_str(), "RESTORE"), -1);
    // An assertion that ends the test, because back() on an empty vector is undefined.
    ASSERT_FALSE(Ui().messages.empty());
    EXPECT_NE(Ui().messages.back().find("Restore can only be applied"), std::string::npos);
}

// The "No confirm" option of the fixture does not cover directories: the question still comes, and
// No or an answer of 0 must leave the tree as it was. Only Yes removes the folder, although it is
// not empty.
TEST_F(FileServTest, DirectoryDeleteNeedsExplicitYes) {
    CreateDirectoryA(Path("d").c_str(), nullptr);
    Write("d\\in.txt", "x");
    std::string d = Path("d");
    for (int answer : {UI_ANSWER_NO, 0}) {
        Ui().answers = {answer};
        EXPECT_EQ(FileServ(s(), d.c_str(), "DELETE"), -1);
        EXPECT_TRUE(FileExists(Path("d\\in.txt").c_str())) << answer;
    }
    Ui().answers = {UI_ANSWER_YES};
    EXPECT_EQ(FileServ(s(), d.c_str(), "DELETE"), 0);
    EXPECT_FALSE(FileExists(d.c_str()));
}

// A read-only file is asked about even with "No confirm" set. Declining counts as a failure: the
// service returns -1 and says that the file was not deleted.
TEST_F(FileServTest, ReadOnlyDeleteDeclinedIsReportedAndKept) {
    std::string f = Write("ro.txt", "x");
    SetFileAttributesA(f.c_str(), FILE_ATTRIBUTE_READONLY);
    Ui().answers = {UI_ANSWER_NO};
    EXPECT_EQ(FileServ(s(), f.c_str(), "DELETE"), -1);
    EXPECT_TRUE(FileExists(f.c_str()));
    EXPECT_NE(Ui().messages.back().find("File not deleted"), std::string::npos);
    // Windows refuses to delete a read-only file, so the attribute is taken off again to let the
    // file be removed later.
    SetFileAttributesA(f.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(FileServTest, UnlistedTypeAndRecycleFolderAreNotRecycled) {
    std::string f = Write("e.dat", "x");
    EXPECT_EQ(FileServ(s(), f.c_str(), "DELETE"), 0);
    EXPECT_FALSE(FileExists(Path(".VynDeletedFiles\\e.dat").c_str()));
    EXPECT_FALSE(FileExists(f.c_str()));
    // The second half deletes a file that already lies in the recycle folder. That delete is
    // final: the file goes, and no recycle folder is made inside the recycle folder.
    CreateDirectoryA(Path(".VynDeletedFiles").c_str(), nullptr);
    std::string g = Write(".VynDeletedFiles\\g.txt", "x");
    EXPECT_EQ(FileServ(s(), g.c_str(), "DELETE"), 0);
    EXPECT_FALSE(FileExists(g.c_str()));
    EXPECT_FALSE(FileExists(Path(".VynDeletedFiles\\.VynDeletedFiles").c_str()));
}

TEST_F(FileServTest, TouchRefusesDirectoryAndUnknownVerbFails) {
    CreateDirectoryA(Path("t").c_str(), nullptr);
    Write("t\\x.txt", "x");
    EXPECT_EQ(FileServ(s(), Path("t").c_str(), "TOUCH"), -1);
    EXPECT_EQ(FileServ(s(), Path("t\\x.txt").c_str(), "TOUCH"), 0);
    // Verbs are compared with their case, so "delete" is an unknown verb. It must fail without
    // touching the file, which the next check confirms.
    EXPECT_EQ(FileServ(s(), Path("t\\x.txt").c_str(), "delete"), -1);
    EXPECT_TRUE(FileExists(Path("t\\x.txt").c_str()));
}

TEST_F(FileServTest, OpenStartsTheRegisteredProgramWithTheQuotedPath) {
    // Element 0 holds the number of registered extensions; the entries themselves count from 1,
    // and EXTENSION.n, EXECUTE.n and INTERPRET.n belong together.
    VarPut(s(), "ZREGEXT.0", "2");
    // Extensions are matched whole and in any case: XY is passed over, xYz (as an options file
    // written by hand may hold it) is found for the file's XYZ.
    VarPut(s(), "ZREGEXT.EXTENSION.1", "XY");
    VarPut(s(), "ZREGEXT.EXECUTE.1", "C:\\lower\\wrong.exe");
    VarPut(s(), "ZREGEXT.EXTENSION.2", "xYz");
    VarPut(s(), "ZREGEXT.EXECUTE.2", "C:\\Prog Files\\viewer.exe");
    // The name reaches the program as it is: a '%' is no variable of the command interpreter's and
    // an "&ZUSER" no variable of the editor's.
    for (const char* name : {"it's; a report.xyz", "50% &ZUSER & b%PATH%.xyz"}) {
        SCOPED_TRACE(name);
        Ui().processes.clear();
        // Set again on each pass, because the first name's pass ends with the entry switched to
        // TRUE.
        VarPut(s(), "ZREGEXT.INTERPRET.2", "FALSE");
        std::string f = Write(name, "x");
        ASSERT_EQ(FileServ(s(), f.c_str(), "OPEN"), 0);
        ASSERT_EQ(Ui().processes.size(), 1u);
        // Program and file are each put in quotes of their own, as both paths hold blanks and
        // would otherwise fall apart into several arguments.
        EXPECT_EQ(Ui().processes[0], "\"C:\\Prog Files\\viewer.exe\" \"" + f + "\"");
        // A program run through the command interpreter is called from the work batch file.
        VarPut(s(), "ZREGEXT.INTERPRET.2", "TRUE");
        ASSERT_EQ(FileServ(s(), f.c_str(), "OPEN"), 0);
        std::string batched;
        // A batch file reads "%%" as one plain percent sign, so b%PATH%.xyz has to stand there as
        // b%%PATH%%.xyz; with single signs the interpreter would put the value of PATH into the
        // name.
        for (char c : f) batched += c == '%' ? std::string("%%") : std::string(1, c);
        // The batch file is found in the test's folder because the fixture points ZPATH.TEMP
        // there. The leading line feed in the search proves that the call begins a line of its
        // own.
        EXPECT_NE(Read("vyntemp.bat").find("\ncall \"C:\\Prog Files\\viewer.exe\" \"" + batched + "\""),
                  std::string::npos)
            << Read("vyntemp.bat");
    }
    // The folder must exist before the table below is built, since the table's initialisers write
    // a.b\c into it. The dot in the folder's name shows that the extension is looked for in the
    // last name element only.
    CreateDirectoryA(Path("a.b").c_str(), nullptr);
    const struct {
        std::string path;
        std::string said;
    } refusals[] = {
        {Write("README", "x"), "This file has no file extension, can not apply application:\n\n" + Path("README")},
        {Write("a.b\\c", "x"), "This file has no file extension, can not apply application:\n\n" + Path("a.b\\c")},
        {Write("q.abc", "x"),
         "This file's extension is not registered.\n\nInvoke menu 'Options', item 'RegisterExt' to register.\n\n" +
             Path("q.abc")},
        {Path("a.b"), "ID:  FILESERV50\n\nCan not apply 'Open' verb to a directory."},
    };
    for (const auto& r : refusals) {
        // Both records are emptied for each case, so that exactly one message and no started
        // program can be demanded of that request alone.
        Ui().messages.clear();
        Ui().processes.clear();
        EXPECT_EQ(FileServ(s(), r.path.c_str(), "OPEN"), -1) << r.path;
        ASSERT_EQ(Ui().messages.size(), 1u) << r.path;
        // Only the beginning is compared, cut to the length of the expected text, so a message may
        // go on after it.
        EXPECT_EQ(Ui().messages[0].substr(0, r.said.size()), r.said);
        EXPECT_TRUE(Ui().processes.empty());
    }
}

TEST_F(FileServTest, PrintShredAndEncrypt) {
    // The style named T in ZPRNSTYLE is read from VynPrntStyle.T.txt in the folder of
    // ZPATH.PRINTSTYLES, which is the test's own folder here.
    FileWrite(Path("VynPrntStyle.T.txt"), "TopMarg=0\nLeftMarg=0\n");
    VarPut(s(), "ZPATH.PRINTSTYLES", t.dir.c_str());
    VarPut(s(), "ZPRNSTYLE", "T");
    std::string f = Write("p.txt", "line one\r\n");
    EXPECT_EQ(FileServ(s(), f.c_str(), "PRINT"), 0);
    // The pages are recorded instead of reaching a printer. One short line makes one page, and the
    // two refused requests further down must leave the count at one.
    EXPECT_EQ(PrintRecorderGet().pages.size(), 1u) << UiMessagesJoined();
    EXPECT_EQ(FileServ(s(), Path("none.txt").c_str(), "PRINT"), -1);
    std::string e = Write("p.txt.vynenc4", "xx");
    EXPECT_EQ(FileServ(s(), e.c_str(), "PRINT"), -1);
    // The whole text is compared, so it also proves that the successful PRINT said nothing.
    EXPECT_EQ(UiMessagesJoined(), "File does not exist:\n" + Path("none.txt") + " | Not allowed to print encrypted file.");
    EXPECT_EQ(PrintRecorderGet().pages.size(), 1u);
    EXPECT_EQ(FileServ(s(), f.c_str(), "SHRED"), 0);
    EXPECT_FALSE(FileExists(f.c_str()));
    // ENCRYPT hands the file to the Encrypt dialog (cancelled here).
    Ui().onDialog = [](SessionContext*, const char*) { return 3; };
    EXPECT_EQ(FileServ(s(), e.c_str(), "ENCRYPT"), 0);
    EXPECT_STREQ(VarGet(s(), "Encrypt.Filespec"), e.c_str());
}

// The Rename dialog answered by a scripted user: the new name typed, or the dialog cancelled.
TEST_F(FileServTest, RenameInTheSameFolderOnly) {
    std::vector<DialogStep> steps;
    size_t at = 0;
    // The script is installed by address, so the loop can replace the steps and rewind the
    // position for each case without installing it again. Both variables have to live as long as
    // dialogs may be answered.
    DialogStepsInstall(&steps, &at);
    Write("old.txt", "data");
    Write("taken.txt", "other");
    struct Case {
        const char* newName;
        int result;      // of the dialog
        int rc;          // of the service
        const char* at;  // where the data is afterwards
        const char* said;
    } cases[] = {
        {"new.txt", 0, 0, "new.txt", ""},
        {"", 0, 0, "old.txt", ""},
        {"old.txt", 0, 0, "old.txt", ""},
        {"x.txt", 3, 0, "old.txt", ""},
        {"sub\\x.txt", 0, -1, "old.txt", "File name element has invalid character:\n\nsub\\x.txt"},
        {"C:x", 0, -1, "old.txt", "File name element has invalid character"},
        {"taken.txt", 0, -1, "old.txt", "File not renamed"},
    };
    const std::string from = Path("old.txt");
    for (const Case& c : cases) {
        Ui().messages.clear();
        // One dialog is expected per case: its name, the fields typed into it and the result it
        // closes with.
        steps = {{"Rename", {{"Rename.NewName", c.newName}}, c.result}};
        at = 0;
        EXPECT_EQ(c.rc, FileServ(s(), from.c_str(), "RENAME")) << c.newName;
        EXPECT_STREQ(from.c_str(), VarGet(s(), "Rename.OldName"));
        EXPECT_EQ("data", Read(c.at)) << c.newName;
        EXPECT_EQ("other", Read("taken.txt"));
        if (*c.said) EXPECT_NE(std::string::npos, UiMessagesJoined().find(c.said)) << UiMessagesJoined();
        else EXPECT_EQ("", UiMessagesJoined()) << c.newName;
        // The rename must leave no task behind, whatever its outcome.
        EXPECT_EQ(nullptr, TaskTop(s()));
        // Puts a renamed file back, so that each case starts from old.txt. In this table only
        // new.txt needs it.
        if (strcmp(c.at, "old.txt") != 0) MoveFileA(Path(c.at).c_str(), from.c_str());
    }
    // The name's case alone can change.
    steps = {{"Rename", {{"Rename.NewName", "OLD.TXT"}}, 0}};
    at = 0;
    EXPECT_EQ(0, FileServ(s(), from.c_str(), "RENAME"));
    WIN32_FIND_DATAA fd;
    // Opening the file would succeed under either spelling, because Windows ignores case in names.
    // The directory search returns the name as it is stored, which alone shows that the case has
    // changed.
    HANDLE h = FindFirstFileA(from.c_str(), &fd);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    FindClose(h);
    EXPECT_STREQ("OLD.TXT", fd.cFileName);
    EXPECT_EQ(-1, FileServ(s(), Path("gone.txt").c_str(), "RENAME"));
    EXPECT_NE(std::string::npos, UiMessagesJoined().find("File does not exist:"));
}

// The file clipboard: marks kept in the user options directory, consumed by a paste; what could
// not be pasted stays marked.
TEST_F(FileServTest, ClipboardCutsCopiesAndKeepsWhatFailed) {
    const std::string clip = std::string(s()->userOptionsDir) + "\\VynClipboard.txt";
    CreateDirectoryA(Path("a").c_str(), nullptr);
    CreateDirectoryA(Path("b").c_str(), nullptr);
    std::string x = Write("a\\x.txt", "x1"), y = Write("a\\y.txt", "y1"), z = Write("a\\z.txt", "z1");
    EXPECT_EQ(FileServ(s(), Path("b").c_str(), "PASTEX"), -1);
    EXPECT_EQ(UiMessagesJoined(), "VYN file clipboard is empty.");
    Ui().messages.clear();
    EXPECT_EQ(FileServ(s(), Path("a").c_str(), "CUTX"), -1);
    EXPECT_EQ(UiMessagesJoined(), "Not allowed to CUT directory to VYN file clipboard.");
    EXPECT_EQ(FileServ(s(), x.c_str(), "CUTX"), 0);
    EXPECT_EQ(FileServ(s(), y.c_str(), "COPYX"), 0);
    EXPECT_EQ(FileServ(s(), z.c_str(), "COPYX"), 0);
    // One line per mark in the order given: the verb, a blank and the full path, ended by CR LF.
    EXPECT_EQ(FileRead(clip), "CUT " + x + "\r\nCOPY " + y + "\r\nCOPY " + z + "\r\n");
    // The target of a paste has to be a folder. This refusal leaves the marks alone, and the next
    // paste still finds them.
    EXPECT_EQ(FileServ(s(), x.c_str(), "PASTEX"), -1);  // into a file
    // y.txt exists in b and the overwrite is declined: y and every later line stay marked.
    Write("b\\y.txt", "old");
    Ui().messages.clear();
    Ui().answers = {UI_ANSWER_NO};
    EXPECT_EQ(FileServ(s(), Path("b").c_str(), "PASTEX"), -1);
    EXPECT_EQ(Read("b\\x.txt"), "x1");
    EXPECT_FALSE(FileExists(x.c_str()));
    EXPECT_EQ(Read("b\\y.txt"), "old");
    EXPECT_FALSE(FileExists(Path("b\\z.txt").c_str()));
    // The paste works line by line. x was moved and its line is gone; y was declined, and z was
    // not tried after it, so both keep their lines.
    EXPECT_EQ(FileRead(clip), "COPY " + y + "\r\nCOPY " + z + "\r\n");
    // Pasted again with Yes: both copied, sources kept, the clipboard gone.
    Ui().answers = {UI_ANSWER_YES};
    EXPECT_EQ(FileServ(s(), Path("b").c_str(), "PASTEX"), 0);
    EXPECT_EQ(Read("b\\y.txt"), "y1");
    EXPECT_EQ(Read("b\\z.txt"), "z1");
    EXPECT_TRUE(FileExists(y.c_str()));
    EXPECT_FALSE(FileExists(clip.c_str()));
    // A copy onto itself fails and stays marked.
    EXPECT_EQ(FileServ(s(), y.c_str(), "COPYX"), 0);
    Ui().messages.clear();
    // With Yes ready as the answer, a declined overwrite cannot be the reason for the failure.
    Ui().answers = {UI_ANSWER_YES};
    EXPECT_EQ(FileServ(s(), Path("a").c_str(), "PASTEX"), -1);
    EXPECT_NE(UiMessagesJoined().find("Unable to copy file:\n\n" + y), std::string::npos) << UiMessagesJoined();
    EXPECT_EQ(FileRead(clip), "COPY " + y + "\r\n");
}

// INFO: the Property dialog shows the file's type, size and attributes and sets those checked.
TEST_F(FileServTest, InfoShowsAndSetsAttributes) {
    std::string f = Write("info.txt", std::string(1234, 'x'));
    SetFileAttributesA(f.c_str(), FILE_ATTRIBUTE_ARCHIVE);
    // Static, because the dialog functions below capture nothing and can still reach static
    // variables.
    static std::string shownSize, shownType, shownArchive;
    Ui().onDialog = [](SessionContext* s, const char* name) {
        // As in the fixture, 4 makes a message with an id come as a plain box, where it is
        // recorded.
        if (strcmp(name, "Property") != 0) return 4;
        shownType = VarGet(s, "Property.Type");
        shownSize = VarGet(s, "Property.Size");
        shownArchive = VarGet(s, "Property.AttrArchive");
        VarPut(s, "Property.AttrReadOnly", "TRUE");
        return 0;
    };
    EXPECT_EQ(FileServ(s(), f.c_str(), "INFO"), 0);
    EXPECT_EQ(shownType, "File");
    // The size is shown with its thousands separated: 1234 bytes read "1,234".
    EXPECT_EQ(shownSize, "1,234");
    EXPECT_EQ(shownArchive, "TRUE");
    EXPECT_NE(GetFileAttributesA(f.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_EQ(UiMessagesJoined(), "");
    // Cancelled: nothing set. A folder shows size 0; a changed name field is only explained.
    Ui().onDialog = [](SessionContext* s, const char*) {
        // The box is unchecked and the dialog then cancelled with 3. The file must stay read-only,
        // so fields are applied only after a result of 0.
        VarPut(s, "Property.AttrReadOnly", "FALSE");
        return 3;
    };
    EXPECT_EQ(FileServ(s(), f.c_str(), "INFO"), 0);
    EXPECT_NE(GetFileAttributesA(f.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    CreateDirectoryA(Path("d").c_str(), nullptr);
    Ui().onDialog = [](SessionContext* s, const char*) {
        shownType = VarGet(s, "Property.Type");
        shownSize = VarGet(s, "Property.Size");
        VarPut(s, "Property.FileSpec", "edited");
        return 0;
    };
    EXPECT_EQ(FileServ(s(), Path("d").c_str(), "INFO"), 0);
    EXPECT_EQ(shownType, "Directory");
    EXPECT_EQ(shownSize, "0");
    EXPECT_NE(UiMessagesJoined().find("use RENAME to rename file."), std::string::npos);
    SetFileAttributesA(f.c_str(), FILE_ATTRIBUTE_NORMAL);
    Ui().messages.clear();
    EXPECT_EQ(FileServ(s(), Path("none").c_str(), "INFO"), -1);
    EXPECT_EQ(UiMessagesJoined(), "File does not exist:\n" + Path("none"));
}

// A fixture of its own without the recycling variables: the result is kept directly from a verb, a
// path and a return code, and no service runs. The path therefore need not exist.
struct FileServResult : ::testing::Test, FileUtilFixture {};

TEST_F(FileServResult, TheOutcomeInWordsByVerbAndResult) {
    // For verbs that show a dialog, 0 is worded as "its dialog was shown" and not "completed",
    // since a cancelled dialog returns 0 too. Any failure carries its number, so TOUCH with 2
    // reads "failed (result 2)".
    const struct {
        const char* verb;
        int rc;
        const char* result;
    } cases[] = {
        {"DELETE", 0, "completed"},          {"RENAME", 0, "its dialog was shown"},
        {"INFO", 0, "its dialog was shown"}, {"ENCRYPT", 0, "its dialog was shown"},
        {"USERCMD", 0, "its dialog was shown"}, {"RENAME", -1, "failed (result -1)"},
        {"TOUCH", 2, "failed (result 2)"},
    };
    for (const auto& c : cases) {
        FileServResultKeep(s(), "C:\\x\\f.txt", c.verb, c.rc);
        EXPECT_STREQ(VarGet(s(), "FsResult.Verb"), c.verb);
        EXPECT_STREQ(VarGet(s(), "FsResult.Path"), "C:\\x\\f.txt");
        EXPECT_STREQ(VarGet(s(), "FsResult.Result"), c.result) << c.verb << " " << c.rc;
    }
}

}  // namespace
