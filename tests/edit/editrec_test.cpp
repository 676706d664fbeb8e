// The edit record: start and end of Edit, View and Browse tasks, the frame and the small lookups.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/memory.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "edit/editwnd.h"
#include "edit/line.h"
#include "edit/load.h"
#include "edit/profile.h"
#include "shell/dispatch.h"
#include "support/ui_script.h"

namespace {

// Runs edits from start to end on files in the session's own directory and checks the record, the
// task stack, the recorded messages and the bytes left on disk. A typical case writes a file,
// calls EditStart, which puts a task with the record on top, changes fields of the record directly
// and closes with EditEnd, where 1 means ended and 0 means kept. The options a start reads are
// session variables set before it. A refused end leaves the edit open, so such cases clear
// modified or queue another answer before they end it again.
struct EditFixture : ::testing::Test {
    TestSession t;
    void SetUp() override {
        VarPut(t.s, "ZPATH.FILEPROFILES", t.dir.c_str());
        VarPut(t.s, "ZEDIT.NOMATCHONFILEPROF", "SYSTEM");
        // Edit and Browse get different prefix widths, 6 and 4, so prefixWidth alone shows which
        // of the two options a start took.
        VarPut(t.s, "ZEDIT.LCMDCOLS.EDIT", "6");
        VarPut(t.s, "ZEDIT.LCMDCOLS.BROWSE", "4");
        t.s->textRows = 25;
        t.s->textColumns = 80;
        t.s->rowHeight = 16;
    }
    std::string Lines(int n) {
        std::string text;
        for (int i = 1; i <= n; ++i) text += "line " + std::to_string(i) + "\r\n";
        return text;
    }
    // Walks the whole list, so the Top and Bottom of File lines are in the result too.
    static std::vector<std::string> Texts(EditRecord* e) {
        std::vector<std::string> out;
        for (LineRecord* l = LineFirst(&e->lines); l; l = l->next)
            out.push_back(std::string(reinterpret_cast<char*>(l->Text()), l->textLength));
        return out;
    }
    static bool HasMessage(const std::string& text) {
        for (const auto& m : Ui().messages)
            if (m == text) return true;
        return false;
    }
};

TEST_F(EditFixture, NameSplit) {
    const struct {
        const char* spec;
        const char* dir;
        const char* name;
        const char* ext;
    } cases[] = {
        {"C:\\dir\\a.txt", "C:\\dir\\", "a.txt", "txt"},
        {"C:\\dir\\a.b.c", "C:\\dir\\", "a.b.c", "b.c"},
        {"C:\\dir\\.profile", "C:\\dir\\", ".profile", ""},
        {"C:\\dir\\README", "C:\\dir\\", "README", ""},
        {"a.txt", "", "", ""},
        {"C:\\dir\\", "C:\\dir\\", "", ""},
    };
    // The extension begins after the first dot that is not the name's first character: a.b.c gives
    // b.c, .profile gives none. A spec without a backslash fills only fullName.
    for (const auto& c : cases) {
        EditRecord e{};
        EditNameSplit(&e, c.spec);
        EXPECT_STREQ(c.spec, e.fullName);
        EXPECT_STREQ(c.dir, e.directory) << c.spec;
        EXPECT_STREQ(c.name, e.fileName) << c.spec;
        EXPECT_STREQ(c.ext, e.extension) << c.spec;
    }
}

// Files that HELP opens live in the help folder of the install directory and stay out of the file
// history; the user's own options folder is not where help lives.
TEST_F(EditFixture, HelpFilesAreToldByTheInstallDirectory) {
    StrCopyField(t.s->installDir, "C:\\Vyn");
    StrCopyField(t.s->userOptionsDir, "C:\\Users\\me\\Vyn-Options\\Kalver");
    const struct {
        const char* file;
        int help;
    } cases[] = {
        {"C:\\Vyn\\HELP\\VynHelp.general.txt", 1},
        {"c:\\vyn\\help\\vynhelp.faq.txt", 1},
        {"C:\\Vyn\\Help", 1},
        {"C:\\Users\\me\\Vyn-Options\\Kalver\\help\\notes.txt", 0},
        {"C:\\Vyn\\Bin\\HELP.txt", 0},
        {"C:\\Vy", 0},
        {"D:\\Vyn\\HELP\\VynHelp.general.txt", 0},
    };
    // The match ignores case and wants the HELP folder directly below the install directory, so
    // Bin\HELP.txt fails. C:\Vy is shorter than the directory and must not match on the common
    // beginning. The folder's own name, with no file after it, counts as help.
    for (const auto& c : cases) EXPECT_EQ(c.help, EditIsHelpFile(t.s, c.file)) << c.file;
    // An install directory given with its final backslash names the same folder.
    StrCopyField(t.s->installDir, "C:\\Vyn\\");
    EXPECT_EQ(1, EditIsHelpFile(t.s, "C:\\Vyn\\HELP\\VynHelp.general.txt"));
    t.s->installDir[0] = 0;
    EXPECT_EQ(0, EditIsHelpFile(t.s, "C:\\Vyn\\HELP\\VynHelp.general.txt"));
}

TEST_F(EditFixture, EditStartsAndEndsOnASmallFile) {
    std::string path = t.Path("a.txt");
    FileWrite(path, "one\r\ntwo\r\n");
    VarPut(t.s, "ZEDIT.SCROLL.V.WHENCURSATEDGE", "TRUE");
    VarPut(t.s, "ZEDIT.FIND.GLOBAL", "TRUE");
    VarPut(t.s, "ZFIND.LAST.FIND.PARMS", "abc all");
    int before = t.s->taskNumber;
    EditRecord* e = EditStart(t.s, path.c_str(), 'E');
    ASSERT_NE(nullptr, e);
    EXPECT_EQ(before + 1, e->taskNumber);
    EXPECT_EQ('E', e->mode);
    EXPECT_EQ(1, e->annotationsShown);
    EXPECT_EQ(1, e->scrollVAtEdge);
    EXPECT_EQ(0, e->scrollHAtEdge);
    EXPECT_STREQ("abc all", e->lastFindParms);
    EXPECT_EQ(6, e->prefixWidth);
    EXPECT_EQ(2, e->focusPlace);
    ASSERT_NE(nullptr, e->profile);
    // The profile name is the extension in upper case, and FileProfUsedByEdit compares with
    // exactly this spelling.
    EXPECT_STREQ("TXT", e->profile->profileName);
    // The active task carries the record and is named after the file.
    TaskNode* top = TaskTop(t.s);
    ASSERT_NE(nullptr, top);
    EXPECT_EQ(static_cast<uint32_t>(TASK_EDIT), top->kind);
    EXPECT_EQ(e, top->edit);
    EXPECT_STREQ("a.txt", top->name);
    EXPECT_EQ(e, EditOfTopTask(t.s));
    EXPECT_EQ((std::vector<std::string>{"*** Top of File ***", "one", "two", "*** Bottom of File ***"}), Texts(e));
    EXPECT_EQ(LineFirst(&e->lines), e->frame[0]);
    // Top of File, two records and Bottom of File make four rows of 16 pixels; the unused rows of
    // the 25 are not counted.
    EXPECT_EQ(4 * 16, e->framePixelHeight);
    EXPECT_EQ(" a.txt  " + t.dir + "\\  Recfm=V  Data=ASCII  Eor=CR+LF", std::string(t.s->titleText));
    EXPECT_TRUE(Ui().messages.empty());

    EXPECT_EQ(1, EditEnd(e));
    EXPECT_EQ(nullptr, TaskTop(t.s));
    EXPECT_STREQ("FALSE", VarGet(t.s, "ZEDITVIACMDLINE"));
    EXPECT_EQ("one\r\ntwo\r\n", FileRead(path));
}

TEST_F(EditFixture, ViewAndBrowseStart) {
    std::string path = t.Path("v.txt");
    FileWrite(path, "x\n");
    EditRecord* v = EditStart(t.s, path.c_str(), 'V');
    ASSERT_NE(nullptr, v);
    // A pop-up leaves its id and first line in the session's PopupMsg variables, so it is read
    // from there and not from Ui().messages.
    EXPECT_STREQ("VIEW05", VarGet(t.s, "PopupMsg.MsgID"));
    EXPECT_STREQ("In VIEW mode, if you modify this file, you can not save changes.", VarGet(t.s, "PopupMsg.Msg1"));
    EditRecord* b = EditStart(t.s, path.c_str(), 'B');
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(4, b->prefixWidth);
    EXPECT_EQ(2, TaskCount(t.s));
    // Both open tasks have v.txt and so use the TXT profile, yet the answer is 1: it tells whether
    // the profile is in use, not by how many edits.
    EXPECT_EQ(1, FileProfUsedByEdit(t.s, "TXT"));
    EXPECT_EQ(0, FileProfUsedByEdit(t.s, "CBL"));
    EXPECT_EQ(0, FileProfUsedByEdit(t.s, "txt"));  // the name exactly
    EXPECT_EQ(1, EditEnd(b));
    EXPECT_EQ(v, EditOfTopTask(t.s));
    EXPECT_EQ(1, EditEnd(v));
    EXPECT_EQ(0, TaskCount(t.s));
}

// A UTF-16 file whose last byte is half a character, opened for Edit, is a Browse from the start.
TEST_F(EditFixture, Utf16FileOfOddLengthIsABrowse) {
    const std::string path = t.Path("u.txt");
    // The literal is split because \xfe would take the following a as another hex digit, and the
    // length 5 keeps the zero byte, which would otherwise end the string.
    FileWrite(path, std::string("\xff\xfe" "a\0" "b", 5));
    EditRecord* e = EditStart(t.s, path.c_str(), 'E');
    ASSERT_NE(nullptr, e);
    EXPECT_EQ('B', e->mode);
    EXPECT_EQ(4, e->prefixWidth);
    EXPECT_EQ(1, EditEnd(e));
    EXPECT_EQ(std::string("\xff\xfe" "a\0" "b", 5), FileRead(path));
}

TEST_F(EditFixture, HexOffsetProfileGivesAPrefixOfNine) {
    // The file name carries the profile name BIN, which data.bin asks for by its extension. A
    // fixed length of 16 makes two records of the 32 bytes, with no line ends between them.
    FileWrite(t.Path("VynFileProf.BIN.txt"), "Recfm=FIXED\nMaxRecLen=16\nNumberType=HEXOFFSET\n");
    std::string path = t.Path("data.bin");
    FileWrite(path, std::string(32, 'z'));
    EditRecord* e = EditStart(t.s, path.c_str(), 'B');
    ASSERT_NE(nullptr, e);
    // HEXOFFSET outranks ZEDIT.LCMDCOLS.BROWSE, which would have given 4.
    EXPECT_EQ(9, e->prefixWidth);
    EXPECT_EQ(" data.bin  " + t.dir + "\\  Recfm=F  Data=ASCII", std::string(t.s->titleText));
    EditEnd(e);
}

TEST_F(EditFixture, FailedStartsLeaveNoTaskBehind) {
    std::string missing = t.Path("missing.txt");
    // Browse and View refuse a missing file with one message each, hence two below. Edit instead
    // opens a missing name as a new file.
    EXPECT_EQ(nullptr, EditStart(t.s, missing.c_str(), 'B'));
    EXPECT_EQ(nullptr, EditStart(t.s, missing.c_str(), 'V'));
    EXPECT_EQ(0, TaskCount(t.s));
    EXPECT_EQ(nullptr, TaskTop(t.s));
    ASSERT_EQ(2u, Ui().messages.size());
    EXPECT_EQ("File does not exist or has length 0:\n\n" + missing, Ui().messages[0]);

    // The edit's windows cannot be made.
    FileWrite(t.Path("w.txt"), "w\n");
    g_ui.editPaneOpen = [](SessionContext*, EditPane**) { return -1; };
    EXPECT_EQ(nullptr, EditStart(t.s, t.Path("w.txt").c_str(), 'E'));
    // The check before this is an EXPECT, which goes on after a failure, so the hook is reset
    // either way and does not break the later starts.
    g_ui.editPaneOpen = nullptr;
    EXPECT_EQ(nullptr, TaskTop(t.s));

    // A name longer than the name fields is refused, even when its first 255
    // characters name a file that exists.
    std::string held = t.Path(std::string(254 - t.dir.size(), 'h'));
    // The directory, a backslash and 254 - dir.size() letters make 255 characters, the longest
    // name accepted; held + "x" is one over.
    ASSERT_EQ(255u, held.size());
    FileWrite(held, "h\n");
    ASSERT_TRUE(FileExists(held.c_str()));
    Ui().messages.clear();
    t.s->noDsnUpdate = 1;
    EXPECT_EQ(nullptr, EditStart(t.s, (held + "x").c_str(), 'E'));
    // A refused start uses up noDsnUpdate as well. Left at 1, it would turn the next start into a
    // background edit without a task.
    EXPECT_EQ(0u, t.s->noDsnUpdate);
    EXPECT_EQ(nullptr, TaskTop(t.s));
    ASSERT_EQ(1u, Ui().messages.size());
    EXPECT_EQ("Drive+Path+Filename too long:\n" + held + "x", Ui().messages[0]);

    Ui().messages.clear();
    t.s->outOfRam = 1;
    t.s->noDsnUpdate = 1;
    EXPECT_EQ(nullptr, EditStart(t.s, missing.c_str(), 'E'));
    EXPECT_EQ(0u, t.s->noDsnUpdate);
    ASSERT_EQ(1u, Ui().messages.size());
    EXPECT_EQ("Unable to start Edit/Browse of file due to  'Out of RAM'  condition.", Ui().messages[0]);
    // An Edit start of a missing name would make a new file, but this refusal leaves nothing on
    // disk.
    EXPECT_FALSE(FileExists(missing.c_str()));
}

TEST_F(EditFixture, NewFileStillEmptyAtTheEndIsRemoved) {
    std::string path = t.Path("new.txt");
    EditRecord* e = EditStart(t.s, path.c_str(), 'E');
    ASSERT_NE(nullptr, e);
    EXPECT_EQ(1, e->newFile);
    EXPECT_EQ(1, EditEnd(e));
    EXPECT_EQ("<missing>", FileRead(path));
}

// EditEnd goes by the mode and the modified flag: an unmodified edit ends at once, a modified View
// is refused, and a modified Edit asks or saves straight away, depending on ZEDIT.PROMPTONEXIT.
// The flag is set by hand, so the first cases change no text at all.
TEST_F(EditFixture, ModifiedEditsAndTheirEnd) {
    std::string path = t.Path("m.txt");
    FileWrite(path, "keep\r\n");

    // View: refused with the hint, the edit stays exactly as it was.
    EditRecord* v = EditStart(t.s, path.c_str(), 'V');
    ASSERT_NE(nullptr, v);
    v->modified = 1;
    // A start gives focusPlace 2, so 3 is put here to show that the refused end sets it back.
    v->focusPlace = 3;
    Ui().messages.clear();
    EXPECT_EQ(0, EditEnd(v));
    EXPECT_EQ(0, v->ending);
    EXPECT_EQ(2, v->focusPlace);
    EXPECT_EQ(v, EditOfTopTask(t.s));
    ASSERT_EQ(1u, Ui().messages.size());
    EXPECT_EQ("Modified file is in View mode.\n\nIf you want to save changes, use primary command SAVEAS.\n\n"
              "If you do not want to save changes, use primary command CANCEL.",
              Ui().messages[0]);
    v->modified = 0;
    EXPECT_EQ(1, EditEnd(v));

    // Edit with the exit prompt: Cancel keeps it, No ends it without writing.
    VarPut(t.s, "ZEDIT.PROMPTONEXIT", "TRUE");
    EditRecord* e = EditStart(t.s, path.c_str(), 'E');
    ASSERT_NE(nullptr, e);
    e->modified = 1;
    Ui().messages.clear();
    Ui().answers = {UI_ANSWER_CANCEL};
    EXPECT_EQ(0, EditEnd(e));
    EXPECT_EQ("File modified, save changes?\n\n" + path, Ui().messages.back());
    EXPECT_EQ(e, EditOfTopTask(t.s));
    // The first end used up its answer, so the second one gets its own.
    Ui().answers = {UI_ANSWER_NO};
    EXPECT_EQ(1, EditEnd(e));
    EXPECT_EQ(nullptr, TaskTop(t.s));
    EXPECT_EQ("keep\r\n", FileRead(path));

    // Yes saves; without the prompt the save is silent. Either way the changed line is written.
    for (const char* prompt : {"TRUE", "FALSE"}) {
        VarPut(t.s, "ZEDIT.PROMPTONEXIT", prompt);
        e = EditStart(t.s, path.c_str(), 'E');
        ASSERT_NE(nullptr, e);
        LineRecord* line = EditNthDataLine(e, 1);
        // The new text is the option's own word, so the file holds TRUE after the first pass and
        // FALSE after the second. The second check cannot pass on what the first one wrote.
        LineSetText(e, line, prompt, static_cast<int>(strlen(prompt)));
        e->modified = 1;
        Ui().messages.clear();
        Ui().answers = {UI_ANSWER_YES};
        EXPECT_EQ(1, EditEnd(e)) << prompt;
        EXPECT_EQ(nullptr, TaskTop(t.s));
        EXPECT_EQ(std::string(prompt) + "\r\n", FileRead(path));
    }
}

// CANCEL ends a modified edit without writing; with ZEDIT.PROMPTONCANCEL it asks first and a No
// (or no answer at all: a Yes left from an earlier question does not count) keeps the edit. View
// never asks.
TEST_F(EditFixture, CancelEndsWithoutSaving) {
    std::string path = t.Path("c.txt");
    FileWrite(path, "keep\r\n");
    const int kBoxFails = -1;  // the question is asked but the box gives no answer
    // A Browse with the flag set is asked just as an Edit is; a View ends unasked even when the
    // option is TRUE.
    struct Case {
        char mode;
        const char* prompt;
        int answer;  // 0: no question expected
        bool ends;
    } cases[] = {
        {'E', "FALSE", 0, true}, {'E', "TRUE", UI_ANSWER_NO, false}, {'E', "TRUE", UI_ANSWER_YES, true},
        {'E', "TRUE", kBoxFails, false}, {'B', "TRUE", UI_ANSWER_YES, true}, {'V', "TRUE", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.mode) + " " + c.prompt + " " + std::to_string(c.answer));
        VarPut(t.s, "ZEDIT.PROMPTONCANCEL", c.prompt);
        EditRecord* e = EditStart(t.s, path.c_str(), c.mode);
        ASSERT_NE(nullptr, e);
        LineSetText(e, EditNthDataLine(e, 1), "gone", 4);
        e->modified = 1;
        Ui().messages.clear();
        Ui().answers.clear();
        // In the table 0 already stands for no question, so a box without an answer is -1 there
        // and becomes 0 only here, for the scripted box.
        if (c.answer) Ui().answers = {c.answer == kBoxFails ? 0 : c.answer};
        // Plants the old Yes before the command. When the box fails, an edit that ended would show
        // that CANCEL had read this variable instead of the box's result.
        VarPut(t.s, "ZYESNOANSWER", "YES");
        PcmdExecute(t.s, "CANCEL");
        if (c.answer)
            EXPECT_EQ("Do you really want to exit without saving changes?", Ui().messages.front());
        else
            EXPECT_TRUE(Ui().messages.empty()) << Ui().messages.front();
        EXPECT_EQ(c.ends ? nullptr : e, EditOfTopTask(t.s));
        if (!c.ends) {
            EXPECT_EQ(1, e->modified);
            // The kept edit still has the changed line. With the flag cleared it ends without a
            // save, so the file check below holds on this path too.
            e->modified = 0;
            EditEnd(e);
        }
        EXPECT_EQ("keep\r\n", FileRead(path));
    }
}

// With noDsnUpdate set, EditStart returns a record that is on no task. The lookups and EditEnd
// need only the record, so the starter has to keep the pointer: EditOfTopTask cannot find it.
TEST_F(EditFixture, BackgroundEditHasNoTask) {
    std::string path = t.Path("bg.txt");
    FileWrite(path, "a\nb\nc\n");
    t.s->noDsnUpdate = 1;
    EditRecord* e = EditStart(t.s, path.c_str(), 'B');
    ASSERT_NE(nullptr, e);
    EXPECT_EQ(nullptr, TaskTop(t.s));
    EXPECT_EQ(3, EditNthDataLine(e, 3)->lineNumber);
    // Counting starts at 1, so 0 is out of range just as 4 is with three records; both give null,
    // not the nearest line.
    EXPECT_EQ(nullptr, EditNthDataLine(e, 4));
    EXPECT_EQ(nullptr, EditNthDataLine(e, 0));
    EXPECT_EQ(1, EditEnd(e));
    t.s->noDsnUpdate = 0;
}

TEST_F(EditFixture, FrameFollowsRowsAndHexGroups) {
    std::string path = t.Path("f.txt");
    FileWrite(path, Lines(40));
    EditRecord* e = EditStart(t.s, path.c_str(), 'B');
    ASSERT_NE(nullptr, e);
    t.s->textRows = 22;
    // Rows use index 0 to textRows - 1 and the entry after them is null; 22 rows of 16 pixels give
    // 352.
    EditFrameBuild(e);
    EXPECT_NE(nullptr, e->frame[21]);
    EXPECT_EQ(nullptr, e->frame[22]);
    EXPECT_EQ(22 * 16, e->framePixelHeight);
    EXPECT_EQ(e->frame[21], EditFrameLastLine(e));
    // HEX ON: 22 rows hold five groups of a line and its three hex rows.
    e->hexMode = 1;
    // A group is 1 + 3 = 4 rows, and 22 / 4 gives 5 whole groups. So 20 entries are filled, and
    // the last two rows stay empty instead of showing part of a group.
    e->hexRowsPerLine = 3;
    EditFrameBuild(e);
    EXPECT_NE(nullptr, e->frame[19]);
    EXPECT_EQ(nullptr, e->frame[20]);
    EXPECT_EQ(0, EditLineInFrame(e, e->frame[19]->next));
    EXPECT_EQ(1, EditLineInFrame(e, e->frame[19]));
    e->hexMode = 0;

    // Hidden lines are passed over.
    t.s->textRows = 5;
    // Top of File comes first, so two steps on is the second record. Hiding it leaves it in the
    // list and changes no line numbers: the frame shows Top of File, record 1 and record 3.
    LineRecord* second = LineFirst(&e->lines)->next->next;
    second->visible = 0;
    EditFrameBuild(e);
    EXPECT_EQ(3, e->frame[2]->lineNumber);
    // Rows count from 1, and 0 means not in the frame, so frame[2] is row 3.
    EXPECT_EQ(0, EditLineRow(e, second));
    EXPECT_EQ(3, EditLineRow(e, e->frame[2]));

    // The end of the list leaves the last rows empty.
    e->frame[0] = LineLast(&e->lines)->prev;
    // The build starts from the line that stands in frame[0]. After record 40 there is just Bottom
    // of File, so two of the five entries are filled.
    EditFrameBuild(e);
    EXPECT_EQ(nullptr, e->frame[2]);
    EXPECT_EQ(e->frame[1], EditFrameLastLine(e));
    t.s->textRows = 0;
    EditFrameBuild(e);
    EXPECT_EQ(nullptr, e->frame[0]);
    EXPECT_EQ(nullptr, EditFrameLastLine(e));
    EditEnd(e);
}

TEST_F(EditFixture, CursorLookups) {
    std::string path = t.Path("c.txt");
    FileWrite(path, Lines(3));
    EditRecord* e = EditStart(t.s, path.c_str(), 'B');
    ASSERT_NE(nullptr, e);
    EXPECT_EQ(nullptr, EditCursorLine(e));
    LineRecord* two = EditNthDataLine(e, 2);
    // Top of File takes row 1 and record 1 row 2, which puts record 2 on row 3.
    EditCursorToLine(e, two);
    EXPECT_EQ(3, e->cursorRow);
    EXPECT_EQ(1, e->cursorMoved);
    EXPECT_EQ(two, EditCursorLine(e));
    // Two rows hold Top of File and record 1, so record 3 has no row. The call reports this and
    // leaves cursorRow at its earlier 3.
    t.s->textRows = 2;
    EditFrameBuild(e);
    EditCursorToLine(e, EditNthDataLine(e, 3));
    EXPECT_STREQ("TASK110", VarGet(t.s, "PopupMsg.MsgID"));
    EXPECT_STREQ("Cursor line not in frame buffer.", VarGet(t.s, "PopupMsg.Msg1"));
    EXPECT_EQ(3, e->cursorRow);
    EditEnd(e);
}

TEST_F(EditFixture, PercentLookups) {
    std::string path = t.Path("p.txt");
    FileWrite(path, Lines(8));
    EditRecord* e = EditStart(t.s, path.c_str(), 'B');
    ASSERT_NE(nullptr, e);
    e->profile->MaxRecLen = 200;
    const struct {
        int percent, expected;
    } maxRec[] = {{50, 100}, {100, 200}, {0, 1}, {1, 2}};
    // 50 percent of 200 is 100, and 1 percent is 2. The result does not go below 1, which shows at
    // 0 percent and, further down, at a length of 0.
    for (const auto& c : maxRec) EXPECT_EQ(c.expected, EditMaxRecPercent(e, c.percent)) << c.percent;
    e->profile->MaxRecLen = 0;
    EXPECT_EQ(1, EditMaxRecPercent(e, 50));
    FileProfile* p = e->profile;
    // The profile is only set aside to reach the answer for a record without one, and it is put
    // back before the edit is used further.
    e->profile = nullptr;
    EXPECT_EQ(64, EditMaxRecPercent(e, 50));
    e->profile = p;
    // 10 shown lines: Top of File, 8 records, Bottom of File.
    EXPECT_EQ(0, EditShownLinesPercent(e, 1));
    // 100 percent gives a fixed 999999, not the count of 10. Lower values drop the fraction: 10 *
    // 25 / 100 is 2, and 1 percent is 0, without the minimum of 1 that EditMaxRecPercent has.
    EXPECT_EQ(999999, EditShownLinesPercent(e, 100));
    EXPECT_EQ(5, EditShownLinesPercent(e, 50));
    EXPECT_EQ(2, EditShownLinesPercent(e, 25));
    EditEnd(e);
}

TEST_F(EditFixture, LineReferencesAreForgotten) {
    std::string path = t.Path("r.txt");
    FileWrite(path, Lines(4));
    EditRecord* e = EditStart(t.s, path.c_str(), 'B');
    ASSERT_NE(nullptr, e);
    LineRecord* a = EditNthDataLine(e, 1);
    LineRecord* b = EditNthDataLine(e, 2);
    // RR and CC name the same two lines in opposite order, so clearing a line has to work in first
    // as well as in last.
    e->slots[SLOT_RR] = {a, b};
    e->repeatCounts[REPEAT_RR] = 4;
    e->slots[SLOT_CC] = {b, a};
    e->slots[SLOT_DD] = {b, nullptr};
    LcmdLineRef* ref = MemNew<LcmdLineRef>();
    ref->line = a;
    DListAppend(&e->prefixEntries, &ref->link);

    // Slot entries that name b are emptied and those naming a stay. RR still has its first line,
    // so its repeat count of 4 is kept.
    EditLineSlotsClear(e, b);
    EXPECT_EQ(a, e->slots[SLOT_RR].first);
    EXPECT_EQ(nullptr, e->slots[SLOT_RR].last);
    EXPECT_EQ(a, e->slots[SLOT_CC].last);
    EXPECT_EQ(4, e->repeatCounts[REPEAT_RR]);

    // Filled again to show that forgetting a leaves a slot with another line alone.
    e->slots[SLOT_DD] = {b, nullptr};
    EditLineRefsForget(e, a);
    EXPECT_EQ(nullptr, e->slots[SLOT_RR].first);
    // RR now names no line at all, so its count drops to 0. The prefix entry that pointed to the
    // line leaves its list as well.
    EXPECT_EQ(0, e->repeatCounts[REPEAT_RR]);
    EXPECT_EQ(nullptr, e->slots[SLOT_CC].first);
    EXPECT_EQ(nullptr, e->slots[SLOT_CC].last);
    EXPECT_EQ(b, e->slots[SLOT_DD].first);
    EXPECT_EQ(0u, e->prefixEntries.count);

    EXPECT_EQ(e->findStr1, EditFindStrField(e, 1));
    EXPECT_EQ(e->findStr2, EditFindStrField(e, 2));
    EXPECT_EQ(nullptr, EditFindStrField(e, 3));
    EditEnd(e);
}

TEST_F(EditFixture, ScratchBuffersAreLentAndReused) {
    std::string path = t.Path("s.txt");
    FileWrite(path, "x\n");
    EditRecord* e = EditStart(t.s, path.c_str(), 'B');
    ASSERT_NE(nullptr, e);
    e->profile->MaxRecLen = 100;
    char* first = EditScratchBufGet(e);
    // The header lies directly before the address handed out, so one ScratchRecBuf back reaches
    // it.
    ScratchRecBuf* h = reinterpret_cast<ScratchRecBuf*>(first) - 1;
    EXPECT_EQ(SCRATCH_MARKER, h->marker);
    EXPECT_EQ(108, h->capacity);
    EXPECT_EQ(1, h->inUse);
    // The room is MaxRecLen + 8, here 108 bytes, and the borrower may fill it to the end without
    // hurting the next request.
    memset(first, 'q', 108);
    char* second = EditScratchBufGet(e);
    EXPECT_NE(first, second);
    EXPECT_EQ(2u, e->scratchBufs.count);
    // Clearing inUse is what hands a buffer back. The next request then takes it again, while
    // before, with the mark still set, it had to make a second one.
    h->inUse = 0;
    EXPECT_EQ(first, EditScratchBufGet(e));
    // A buffer too small for a grown record length is replaced.
    h->inUse = 0;
    e->profile->MaxRecLen = 500;
    // 500 + 8 = 508 bytes do not fit into 108, so the free buffer is replaced and the count stays
    // at 2. The pointers first and h are not used after this call, since the buffer behind them
    // may be gone.
    char* big = EditScratchBufGet(e);
    EXPECT_EQ(508, (reinterpret_cast<ScratchRecBuf*>(big) - 1)->capacity);
    EXPECT_EQ(2u, e->scratchBufs.count);
    EditEnd(e);
}

}  // namespace
