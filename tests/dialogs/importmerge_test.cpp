// The IMPORT dialog's operand text and the MERGELINES dialog's checks and command lines, with the
// user's answers given through the scripted dialog runner.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/ui.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/import.h"
#include "dialogs/mergelines.h"
#include "edit/editstate.h"
#include "edit/edit_open_fixture.h"
#include "edit/load_fixture.h"

namespace {

// ---------------------------------------------------------------------------------------------
// IMPORT.

TEST(ImportDialog, OperandText) {
    struct Case {
        const char *file, *from, *to, *notes, *text;
    } cases[] = {
        {"C:\\a\\b.txt", "10", "20", "TRUE", " 10 20 ASNOTES 'C:\\a\\b.txt'"},
        {"b.txt", "5", "", "FALSE", " 5 5 'b.txt'"},
        {"b.txt", "", "7", "FALSE", " 'b.txt'"},
        {"b.txt", "", "", "true", " 'b.txt'"},
        {"\"C:\\x y.txt\"", "", "", "FALSE", " \"C:\\x y.txt\""},
        {"'b.txt'", "", "", "FALSE", " 'b.txt'"},
        {"O'Neil.txt", "", "", "FALSE", " \"O'Neil.txt\""},
    };
    for (const Case& c : cases) {
        char out[IMPORT_PARMS_MAX + 1];
        EXPECT_EQ(0, ImportParmsCompose(c.file, c.from, c.to, c.notes, out, sizeof out));
        EXPECT_STREQ(c.text, out) << c.file;
    }
    // Too long for the text: refused whole, never cut.
    std::string name(IMPORT_PARMS_MAX - 3, 'n');
    char out[IMPORT_PARMS_MAX + 1] = "x";
    EXPECT_EQ(0, ImportParmsCompose(name.c_str(), "", "", "FALSE", out, sizeof out));
    name += "n";
    EXPECT_EQ(-1, ImportParmsCompose(name.c_str(), "", "", "FALSE", out, sizeof out));
    EXPECT_STREQ("", out);
}

// One scripted answer of the dialog: the fields the user leaves and the result.
struct Answer {
    const char *file, *from, *to, *notes, *button;
    int result;
};

// The scripted runner: each run of "import" pushes the dialog's task, checks that the fields
// came in emptied, and gives the next answer.
void ImportScript(std::vector<Answer> answers) {
    auto left = std::make_shared<std::vector<Answer>>(std::move(answers));
    Ui().onDialog = [left](SessionContext* s, const char* name) {
        if (strcmp(name, "import") != 0 || left->empty()) return 3;
        EXPECT_STREQ("", VarGet(s, "Import.FromLineNumber"));
        EXPECT_STREQ("FALSE", VarGet(s, "Import.AsNotes"));
        Answer a = left->front();
        left->erase(left->begin());
        TaskNew(s, "dialog", "import");
        if (a.file) VarPut(s, "ZIMPORT.FILESPEC", a.file);
        VarPut(s, "Import.FromLineNumber", a.from);
        VarPut(s, "Import.ToLineNumber", a.to);
        VarPut(s, "Import.AsNotes", a.notes);
        VarPut(s, "Import.BtnPushed", a.button);
        return a.result;
    };
}

TEST(ImportDialog, AnswersAndTheDialogShownAgain) {
    struct Case {
        const char* what;
        std::vector<Answer> answers;
        const char* parms;
        const char* messages;
        int runs;
        const char* chosen = nullptr;  // what the file chooser answers (null: cancelled)
    } cases[] = {
        {"ok", {{"C:\\a\\b.txt", "3", "", "TRUE", "OK", 0}}, " 3 3 ASNOTES 'C:\\a\\b.txt'", "", 1},
        {"cancel", {{"C:\\a\\b.txt", "3", "4", "FALSE", "Cancel", 3}}, "", "", 1},
        {"no file: shown again without a message",
         {{"", "", "", "FALSE", "OK", 0}, {"c.txt", "", "", "FALSE", "OK", 0}}, " 'c.txt'", "", 2},
        {"browse cancelled: shown again with the file kept",
         {{"c.txt", "1", "2", "TRUE", "Browse", 0}, {nullptr, "", "", "FALSE", "OK", 0}}, " 'c.txt'", "", 2},
        {"browse: the chosen file taken",
         {{"c.txt", "1", "2", "TRUE", "Browse", 0}, {nullptr, "", "", "FALSE", "OK", 0}}, " 'C:\\d\\e.txt'", "",
         2, "C:\\d\\e.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSession t;
        VarPut(t.s, "ZIMPORT.FILESPEC", "");
        VarPut(t.s, "ZIMPORTPARMS", "stale");
        TaskNew(t.s, "dialog", "BELOW");
        ImportScript(c.answers);
        const char* chosen = c.chosen;
        Ui().onOpenFile = [chosen](SessionContext*, UiOpenFileRequest* r) {
            if (!chosen) return 0;
            snprintf(r->file, r->fileSize, "%s", chosen);
            return 1;
        };
        DlgImportOpen(t.s);
        EXPECT_STREQ(c.parms, VarGet(t.s, "ZIMPORTPARMS"));
        EXPECT_EQ(c.messages, UiMessagesJoined());
        EXPECT_EQ(c.runs, (int)Ui().dialogs.size());
        ASSERT_TRUE(TaskTop(t.s));
        EXPECT_STREQ("BELOW", TaskTop(t.s)->name);
        EXPECT_EQ(c.parms[0] != 0, (int)VarFindOrCreate(t.s, "ZIMPORT.FILESPEC")->persistent) << c.what;
    }
}

// IMPORT typed without operands: the dialog's answer imports the lines, and the saved file holds them.
TEST(ImportDialog, ImportWithoutOperandsUsesTheDialog) {
    OpenEdit o({"a", "b"});
    FileWrite(o.t.Path("other.txt"), "1\r\n2\r\n3\r\n4\r\n");
    const std::string other = o.t.Path("other.txt");
    ImportScript({{other.c_str(), "2", "3", "FALSE", "OK", 0}});
    o.CursorOn(o.Data(2));
    o.Cmd("IMPORT");
    EXPECT_EQ("", o.Messages());
    o.Cmd("SAVE");
    EXPECT_EQ("a\r\n2\r\n3\r\nb\r\n", FileRead(o.t.Path("a.txt")));
    // Cancelled: nothing changes.
    ImportScript({{other.c_str(), "", "", "FALSE", "Cancel", 3}});
    o.Cmd("IMPORT");
    o.Cmd("SAVE");
    EXPECT_EQ("a\r\n2\r\n3\r\nb\r\n", FileRead(o.t.Path("a.txt")));
}

// ---------------------------------------------------------------------------------------------
// MERGELINES.

TEST(MergeLines, FileExtension) {
    struct Case {
        const char *name, *ext;
    } cases[] = {
        {"C:\\a\\b.txt", "TXT"}, {"b.C", "C"}, {"b", ""}, {"a.b.cob", "COB"},
        {"x.123456789012345", "123456789012345"}, {"x.1234567890123456", ""}, {"x.", ""},
    };
    for (const Case& c : cases) {
        char ext[MERGE_EXT_MAX + 1];
        MergeFileExt(c.name, ext);
        EXPECT_STREQ(c.ext, ext) << c.name;
    }
}

std::vector<std::string>* g_lines;
int LineRecorder(SessionContext* s, const char* line) {
    g_lines->push_back(line);
    return PcmdExecute(s, line);
}

// A user's edit below the merge dialog's task; command lines run by the merge are recorded, and
// each time the dialog is shown again it is recorded and cancelled.
struct MergeFixture {
    OpenEdit o{{"u1", "u2", "u3"}, "user.txt"};
    std::vector<std::string> lines;
    std::string dir;
    MergeFixture() {
        dir = o.t.dir + "\\";
        g_lines = &lines;
        g_calls.pcmdExecute = LineRecorder;
        Ui().onDialog = [](SessionContext* s, const char* name) {
            if (strcmp(name, "mergelines") == 0) TaskNew(s, "dialog", "MERGELINES");
            return 3;
        };
        for (int i = 1; i <= MERGE_ROWS; i++) {
            Set("FromFile", i, "");
            Set("LineStart", i, "");
            Set("LineEnd", i, "");
        }
        VarPut(o.t.s, "MergeLines.ToFile", "");
        VarPut(o.t.s, "MergeLines.AllSamePath", "");
        TaskNew(o.t.s, "dialog", "MERGELINES");
    }
    void Set(const char* field, int row, const std::string& value) {
        VarPut(o.t.s, ("MergeLines." + std::string(field) + std::to_string(row)).c_str(), value.c_str());
    }
    void Row(int row, const std::string& file, const char* start, const char* end) {
        Set("FromFile", row, file);
        Set("LineStart", row, start);
        Set("LineEnd", row, end);
    }
    void Commit(const char* button = "OK") {
        VarPut(o.t.s, "MergeLines.BtnPushed", button);
        DlgMergeLinesCommit(o.t.s);
    }
    // The dialog's task is gone and the user's edit is on top, as it was.
    void UserEditIntact() {
        ASSERT_TRUE(TaskTop(o.t.s));
        EXPECT_EQ(o.e, TaskTop(o.t.s)->edit);
        EXPECT_EQ(0u, o.e->modified);
        ASSERT_TRUE(o.Data(3));
        EXPECT_EQ("u3", LineText(o.Data(3)));
        EXPECT_FALSE(o.Data(4));
    }
};

TEST(MergeLines, ChecksShowTheDialogAgain) {
    struct Case {
        const char* what;
        const char *from1, *start1, *end1, *from2, *start2, *end2, *to, *path;
        const char* messages;  // '@' is the test folder with its backslash
    } cases[] = {
        {"no start", "@f1.txt", "", "3", "", "", "", "@t.txt", "", "You must specify 'Start Line' and 'End Line'"},
        {"text is 0", "@f1.txt", "x", "3", "", "", "", "@t.txt", "", "You must specify 'Start Line' and 'End Line'"},
        {"end before start", "", "", "", "@f1.txt", "4", "3", "@t.txt", "",
         "'Start Line' must be less or equal to 'End Line'"},
        {"no from file", "", "1", "2", "", "", "", "@t.txt", "", "At least one 'FromFile*' must be specified"},
        {"no to file", "@f1.txt", "1", "2", "", "", "", "", "", "'ToFile' must be specified"},
        {"relative to file", "@f1.txt", "1", "2", "", "", "", "t.txt", "", "All file names must be fully qualified"},
        {"every note of the first row with one", "@f1.txt", "1", "1", "F1.C", "1", "1", "@F1.TXT", "",
         "'FromFile' must be different name than 'ToFile'\n\n@F1.TXT\n\n@F1.TXT"},
        {"relative from file of another type", "@f1.txt", "1", "1", "f2.c", "1", "*", "@t.txt", "",
         "All file names must be fully qualified | File extensions for 'FromFile*' and 'ToFile' must match"},
        {"missing from file", "@f1.txt", "1", "1", "@none.txt", "1", "1", "@t.txt", "",
         "File does not exist:\n\n@none.txt"},
        {"with a path", "F1.TXT", "1", "1", "", "", "", "f1.txt", "@",
         "'FromFile' must be different name than 'ToFile'\n\n@F1.TXT\n\n@F1.TXT"},
        {"a double quote", "@f\"1.txt", "1", "1", "", "", "", "@t.txt", "", "File name not valid:\n\n@f\"1.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MergeFixture f;
        FileWrite(f.dir + "f1.txt", "1\r\n");
        auto at = [&](const char* text, bool upper) {
            std::string d = upper ? f.dir : f.dir;
            if (upper)
                for (char& ch : d) ch = (char)toupper((unsigned char)ch);
            std::string out;
            for (const char* p = text; *p; p++) out += *p == '@' ? d : std::string(1, *p);
            return out;
        };
        f.Row(1, at(c.from1, false), c.start1, c.end1);
        f.Row(2, at(c.from2, false), c.start2, c.end2);
        VarPut(f.o.t.s, "MergeLines.ToFile", at(c.to, false).c_str());
        VarPut(f.o.t.s, "MergeLines.AllSamePath", c.path[0] ? f.o.t.dir.c_str() : "");
        f.Commit();
        std::string expected = c.messages;
        bool upper = expected.find("different name") != std::string::npos;
        EXPECT_EQ(at(expected.c_str(), upper), f.o.Messages());
        EXPECT_EQ(std::vector<std::string>{"DIALOG MERGELINES"}, f.lines);
        EXPECT_EQ(std::vector<std::string>{"mergelines"}, Ui().dialogs);
        f.UserEditIntact();
        if (c.path[0]) EXPECT_EQ(f.dir, VarGet(f.o.t.s, "MergeLines.AllSamePath"));
    }
}

TEST(MergeLines, ButtonsOtherThanOk) {
    struct Case {
        const char *button, *messages;
        int shown;
    } cases[] = {
        {"3 ...", "", 1},
        {"0 ...", "", 1},
        {"", "", 0},
        {"Ok", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        MergeFixture f;
        f.Set("FromFile", 3, "kept.txt");
        VarPut(f.o.t.s, "MergeLines.AllSamePath", "C:\\old");
        f.Commit(c.button);
        EXPECT_EQ(c.messages, f.o.Messages());
        // A cancelled file chooser keeps the row; a cancelled folder browser clears the folder.
        EXPECT_STREQ("kept.txt", VarGet(f.o.t.s, "MergeLines.FromFile3"));
        EXPECT_STREQ(c.button[0] == '0' ? "" : "C:\\old", VarGet(f.o.t.s, "MergeLines.AllSamePath"));
        EXPECT_EQ(c.shown, (int)Ui().dialogs.size());
        f.UserEditIntact();
    }
}

TEST(MergeLines, BrowseFillsTheRow) {
    MergeFixture f;
    Ui().onOpenFile = [](SessionContext*, UiOpenFileRequest* r) {
        snprintf(r->file, r->fileSize, "%s", "C:\\src\\part.txt");
        return 1;
    };
    f.Commit("5 ...");
    EXPECT_STREQ("C:\\src\\part.txt", VarGet(f.o.t.s, "MergeLines.FromFile5"));
    ASSERT_EQ(1u, Ui().openFiles.size());
    EXPECT_EQ(0u, Ui().openFiles[0].find("Navigate to path, then select file|"));
    EXPECT_EQ(std::vector<std::string>{"mergelines"}, Ui().dialogs);
}

TEST(MergeLines, OverwriteAnswered) {
    for (int yes = 0; yes <= 1; yes++) {
        MergeFixture f;
        FileWrite(f.dir + "f1.txt", "1\r\n2\r\n");
        FileWrite(f.dir + "t.txt", "old\r\n");
        f.Row(1, f.dir + "f1.txt", "1", "1");
        VarPut(f.o.t.s, "MergeLines.ToFile", (f.dir + "t.txt").c_str());
        Ui().answers = {yes ? UI_ANSWER_YES : UI_ANSWER_NO};
        f.Commit();
        const std::string ask = "OK to overwrite file:\n\n" + f.dir + "t.txt";
        ASSERT_FALSE(Ui().messages.empty());
        EXPECT_EQ(ask, Ui().messages[0]);
        if (!yes) {
            EXPECT_EQ(1u, Ui().messages.size());
            EXPECT_EQ("old\r\n", FileRead(f.dir + "t.txt"));
            EXPECT_EQ(std::vector<std::string>{"mergelines"}, Ui().dialogs);
        } else {
            // The old file is gone before the rows run: whatever is there now came from the merge.
            EXPECT_NE("old\r\n", FileRead(f.dir + "t.txt"));
            EXPECT_EQ(0, std::count(Ui().dialogs.begin(), Ui().dialogs.end(), "mergelines"));
        }
        f.UserEditIntact();
    }
}

// The command lines of each range form, rows in order with empty rows skipped, names in double
// quotes: a name holding an apostrophe and a ';' is browsed whole and runs nothing else. The ranges
// land in the result whether or not the command field's focus takes the cursor out of the text,
// as the real command field does when it receives the focus.
TEST(MergeLines, RowsRunAsCommandLines) {
    for (const bool focusLeavesText : {false, true}) {
        SCOPED_TRACE(focusLeavesText ? "cursor leaves the text" : "cursor stays");
        MergeFixture f;
        if (focusLeavesText)
            g_ui.focus = [](SessionContext*, EditRecord* e, int target) {
                if (!e || target != UI_FOCUS_CMDFIELD) return;
                e->cursorCol = 0;
                EditCursorRowSet(e, 0);
            };
        const std::string odd = f.dir + "it's;x.txt";
        FileWrite(odd, "o1\r\no2\r\no3\r\n");
        FileWrite(f.dir + "b.txt", "b1\r\nb2\r\nb3\r\nb4\r\n");
        FileWrite(f.dir + "c.txt", "c1\r\nc2\r\nc3\r\n");
        FileWrite(f.dir + "d.txt", "d1\r\nd2\r\n");
        f.Row(2, odd, "2", "2");
        f.Row(5, f.dir + "b.txt", "2", "*end");
        f.Row(7, f.dir + "c.txt", "1", "2");
        f.Row(8, f.dir + "d.txt", "1", "*");
        const std::string to = f.dir + "out;'x.txt";
        VarPut(f.o.t.s, "MergeLines.ToFile", to.c_str());
        f.Commit();
        const std::string q = "\"" + to + "\"";
        const std::vector<std::string> expected = {
            "BROWSE \"" + odd + "\"",
            "LOCATE 2;:Z;EXPORT APPEND " + q + ";END",
            "BROWSE \"" + f.dir + "b.txt\"",
            "LOCATE 2;:ZZ;LOCATE .ZLAST;:ZZ;EXPORT APPEND " + q + ";END",
            "BROWSE \"" + f.dir + "c.txt\"",
            "LOCATE 1;:ZZ;LOCATE 2;:ZZ;EXPORT APPEND " + q + ";END",
            "BROWSE \"" + f.dir + "d.txt\"",
            "LOCATE 1;:ZZ;LOCATE .ZLAST;:ZZ;EXPORT APPEND " + q + ";END",
        };
        EXPECT_EQ(expected, f.lines);
        EXPECT_STREQ("FALSE", VarGet(f.o.t.s, "ZSUPPRESSEXPORTMSG"));
        f.UserEditIntact();
        // Nothing but the closing message: every range was marked and exported.
        EXPECT_EQ("ToFile created:\n\n" + to, f.o.Messages());
        EXPECT_EQ("o2\r\nb2\r\nb3\r\nb4\r\nc1\r\nc2\r\nd1\r\nd2\r\n", FileRead(to));
        // No file other than the inputs and the result was made from a piece of a name.
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((f.dir + "x.txt").c_str()));
    }
}

// A from-file that cannot be browsed ends the merge there: nothing else runs, so nothing reaches
// the user's edit below.
TEST(MergeLines, FailedBrowseStopsTheMerge) {
    MergeFixture f;
    // d.txt exists but is held open with no sharing: its BROWSE opens nothing.
    FileWrite(f.dir + "d.txt", "d1\r\n");
    HANDLE held = CreateFileA((f.dir + "d.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    FileWrite(f.dir + "b.txt", "b1\r\n");
    f.Row(1, f.dir + "d.txt", "1", "1");
    f.Row(2, f.dir + "b.txt", "1", "1");
    VarPut(f.o.t.s, "MergeLines.ToFile", (f.dir + "t.txt").c_str());
    f.o.CursorOn(f.o.Data(2));
    f.Commit();
    EXPECT_EQ(std::vector<std::string>{"BROWSE \"" + f.dir + "d.txt\""}, f.lines);
    const std::string all = f.o.Messages();
    EXPECT_NE(std::string::npos, all.find("Merge stopped: file could not be browsed:\n\n" + f.dir + "d.txt")) << all;
    EXPECT_NE(std::string::npos, all.find("ToFile not created:\n\n" + f.dir + "t.txt")) << all;
    f.UserEditIntact();
    EXPECT_EQ(f.o.Data(2), EditCursorLine(f.o.e));
    CloseHandle(held);
}

}  // namespace
