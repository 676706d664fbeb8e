// EXPORT, CREATE and REPLACE (the files they leave, byte for byte), SAVEAS, STOUPPER, STOLOWER,
// SXCLUDE and the PRINT command's choice of lines, run on small files through the dispatcher.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "core/tasks.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "edit/excluded.h"
#include "edit/save.h"
#include "edit/selection.h"
#include "editcmd/lcmd_fixture.h"
#include "filelist/printdevice.h"

namespace {

// Four one-letter lines, so the bytes of an exported file show at once which lines were written
// and in what order.
struct ExportEdit : LcmdEdit {
    ExportEdit() : LcmdEdit({"a", "b", "c", "d"}) {}
    // Line numbers are 1-based data lines. The columns matter to the tests that pass a stream or
    // rectangle mode; whole-line selections leave them at 1.
    void Select(int first, int last, int mode = SEL_WHOLELINE, int c1 = 1, int c2 = 1) {
        SelectionStore(e, mode, Data(first), c1, Data(last), c2);
    }
    // An absent file reads as "<missing>" in the expectations, so "no file was made" is checked by
    // the same comparison as file contents.
    std::string Out(const char* name = "out.txt") { return FileRead(t.Path(name)); }
};

// One EXPORT run: the state before it, the scripted replies, and the file and messages expected
// after it. An '@' in the expected messages stands for the target's full path, which is known only
// at run time.
struct ExportCase {
    const char* command;
    const char* before;   // the target's bytes before (null: no target)
    int select;           // lines 2 and 3 are selected
    // Replies for the prompts the command raises, in order. It is empty in the rows where no
    // question is expected, such as those with APPEND or an IFEXIST option.
    std::vector<int> answers;
    const char* after;    // the target's bytes after
    // The messages in order, joined by " | ". A confirmed replacement gives two: the question and
    // then the result.
    const char* said;
};

// Covers the operand order (file name before or after the option), the case of command and option,
// and what happens when the target exists. Each row builds its own edit, so a file or selection
// left by one row cannot affect the next.
TEST(Export, OperandsTargetsAndMessages) {
    const ExportCase cases[] = {
        {"EXPORT out.txt", nullptr, 0, {}, "<missing>",
         "Use mouse or ZZ line command to make selection before invoking EXPORT"},
        {"EXPORT out.txt", nullptr, 1, {}, "b\r\nc\r\n", "SELECT110: Created:\n\n@"},
        {"export out.txt append", nullptr, 1, {}, "b\r\nc\r\n", "SELECT110: Created:\n\n@"},
        {"EXPORT out.txt", "old\r\n", 1, {UI_ANSWER_CANCEL}, "old\r\n", "@ already exists, replace it?"},
        {"EXPORT out.txt", "old\r\n", 1, {UI_ANSWER_OK}, "b\r\nc\r\n",
         "@ already exists, replace it? | SELECT110: Replaced:\n\n@"},
        {"EXPORT APPEND out.txt", "old\r\n", 1, {}, "old\r\nb\r\nc\r\n", "SELECT110: Appended:\n\n@"},
        {"EXPORT out.txt IFEXISTABORT", "old\r\n", 1, {}, "old\r\n", "File exists, can not CREATE."},
        {"EXPORT ifexistoverwrite out.txt", "old\r\n", 1, {}, "b\r\nc\r\n", "SELECT110: Replaced:\n\n@"},
        {"EXPORT IFEXISTQ out.txt", "old\r\n", 1, {}, "old\r\n", "EXPORT:  invalid IFEXIST option:  IFEXISTQ"},
        {"EXPORT out.txt other.txt", nullptr, 1, {}, "<missing>", "EXPORT:  only allowed to specify one file name."},
    };
    for (const ExportCase& c : cases) {
        SCOPED_TRACE(c.command);
        ExportEdit o;
        // Null leaves the target absent, which is what separates the "Created" rows from those
        // that ask, append or refuse.
        if (c.before) FileWrite(o.t.Path("out.txt"), c.before);
        if (c.select) o.Select(2, 3);
        Ui().answers = c.answers;
        o.Cmd(c.command);
        EXPECT_EQ(c.after, o.Out());
        std::string said = c.said;
        // A loop rather than a single replacement, because the confirmed replacement names the
        // path twice, once in the question and once in the result.
        for (size_t at; (at = said.find('@')) != std::string::npos;) said.replace(at, 1, o.t.Path("out.txt"));
        EXPECT_EQ(said, o.Said());
        // The selection is dropped whatever the outcome: written, cancelled or refused for a bad
        // operand. A caller that wants to retry has to select again.
        EXPECT_FALSE(SelectionExists(o.e));
        // EXPORT only reads the edit; the text must be unchanged even where the target was
        // replaced.
        EXPECT_EQ(std::vector<std::string>({"a", "b", "c", "d"}), o.Lines());
    }
}

TEST(Export, QuotedNameDirectoryAndQuietMessage) {
    ExportEdit o;
    o.Select(1, 1);
    // The quotes keep a name with a blank together as one operand. APPEND to a file that does not
    // exist creates it.
    o.Cmd("EXPORT \"my file.txt\" APPEND");
    EXPECT_EQ("a\r\n", o.Out("my file.txt"));
    CreateDirectoryA(o.t.Path("sub").c_str(), nullptr);
    // Reading the messages also clears them, so this call throws away the report of the first
    // export and the next check sees only what EXPORT sub says.
    o.Said();
    o.Select(1, 1);
    o.Cmd("EXPORT sub");
    EXPECT_EQ("Can not export to directory.", o.Said());
    // This variable silences the closing message only: the file is still written, as the next two
    // checks show.
    VarPut(o.t.s, "ZSUPPRESSEXPORTMSG", "TRUE");
    o.Select(4, 4);
    o.Cmd("EXPORT 'q.txt'");
    EXPECT_EQ("d\r\n", o.Out("q.txt"));
    EXPECT_EQ("", o.Said());
}

// The old file stays whole until its successor is written and closed.
TEST(Export, ExistingTargetKeptWhenTheNewFileCannotBeWritten) {
    ExportEdit o;
    FileWrite(o.t.Path("out.txt"), "old\r\n");
    // The work file beside the target cannot be made: a directory has its name.
    const std::string work = o.t.Path("out.txt") + ".VynExport" + std::to_string(GetCurrentProcessId());
    // The name must match the work file EXPORT makes, process id included. If the two drift apart,
    // the export succeeds and the check for the old bytes fails.
    CreateDirectoryA(work.c_str(), nullptr);
    o.Select(1, 2);
    // IFEXISTOVERWRITE skips the replace question, so the command goes straight to the write that
    // has to fail.
    o.Cmd("EXPORT IFEXISTOVERWRITE out.txt");
    EXPECT_EQ("old\r\n", o.Out());
    EXPECT_EQ("Unable to open file for write:\n" + o.t.Path("out.txt"), o.Said());
    RemoveDirectoryA(work.c_str());
}

// The string and number fields are copied into the edit's file profile before the export; bytes is
// the exact file expected from the two lines "ab  " and "cd".
struct RecordCase {
    char recfm;
    const char* trailing;
    const char* terminator;
    const char* byteOrder;
    // Added to the length stored in front of a record: with 2, the four bytes "ab  " are stored as
    // 6 and the two bytes "cd" as 4.
    int adjust;
    // Bytes put before the length, given as hex digits: "0A0B" becomes the two bytes 0A 0B.
    const char* before;
    const char* after;
    // A std::string with an explicit length, since the record lengths contain zero bytes that
    // would end a C string. The literals are split after the escapes because a following "ab" or
    // "cd" would be read as more hex digits.
    std::string bytes;
};

// F writes the lines with nothing between them, V ends each with the chosen terminator, and R puts
// a two-byte length before each. Intel order stores the low byte first (06 00), IBM the high byte
// first (00 04).
TEST(Export, RecordFormats) {
    const RecordCase cases[] = {
        {'F', "", "CR+LF", "Intel", 0, "", "", std::string("ab  cd")},
        {'V', "StripBlanksOnWrite", "LF", "Intel", 0, "", "", std::string("ab\ncd\n")},
        {'V', "LeaveBlanksAsIs", "CR", "Intel", 0, "", "", std::string("ab  \rcd\r")},
        {'V', "LeaveBlanksAsIs", "CR+LF", "Intel", 0, "", "", std::string("ab  \r\ncd\r\n")},
        {'R', "", "", "Intel", 2, "", "", std::string("\x06\x00" "ab  \x04\x00" "cd", 10)},
        {'R', "", "", "IBM", 0, "0A0B", "N1", std::string("\x0A\x0B\x00\x04" "ab  \x0A\x0B\x00\x02" "cd", 14)},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(std::string(1, c.recfm) + " " + c.trailing + " " + c.terminator + " " + c.byteOrder);
        LcmdEdit o({"ab", "cd"});
        LineSetText(o.e, o.Data(1), "ab  ", 4);  // the load took the trailing blanks off
        // The profile is changed after the edit is built, so these settings act on the write and
        // not on how the lines were loaded.
        FileProfile* p = o.e->profile;
        p->Recfm = c.recfm;
        StrCopyField(p->TrailingBlanksOption, c.trailing);
        StrCopyField(p->AsciiRecordTerminator, c.terminator);
        StrCopyField(p->RDPReclenByteOrder, c.byteOrder);
        StrCopyField(p->RDPStaticBefore, c.before);
        StrCopyField(p->RDPStaticAfter, c.after);
        p->RDPAddToReclen = c.adjust;
        SelectionStore(o.e, SEL_WHOLELINE, o.Data(1), 1, o.Data(2), 1);
        o.Cmd("EXPORT r.bin");
        EXPECT_EQ(c.bytes, FileRead(o.t.Path("r.bin")));
    }
}

// ---- CREATE and REPLACE ----------------------------------------------------------------------

TEST(CreateReplace, WaitsForItsBlockThenWritesIt) {
    LcmdEdit o({"a", "b", "c", "d"});
    // No block is marked yet, so the command is held: it reports that it is waiting and makes no
    // file.
    o.Cmd("CREATE new.txt");
    EXPECT_EQ("TASK100: CREATE/REPLACE waiting for CC or MM block.", o.Said());
    EXPECT_EQ("<missing>", FileRead(o.t.Path("new.txt")));
    // Marking the block completes the waiting CREATE; the command is not entered a second time.
    o.Enter({{2, "CC"}, {3, "CC"}});
    EXPECT_EQ("b\r\nc\r\n", FileRead(o.t.Path("new.txt")));
    EXPECT_EQ(std::vector<std::string>({"a", "b", "c", "d"}), o.Lines());
    // Both the CC in the line-command field and the waiting state must be gone, or the finished
    // command would still look pending.
    EXPECT_EQ("", o.Field(2));
    EXPECT_EQ(0, o.e->blockWaiting);
}

TEST(CreateReplace, MoveBlockLeavesTheFileOnceWritten) {
    LcmdEdit o({"a", "b", "c", "d"});
    // The reverse order of the test above: the block is marked first and waits for the command.
    o.Enter({{1, "MM"}, {2, "MM"}});
    o.Said();
    o.Cmd("CREATE moved.txt");
    EXPECT_EQ("a\r\nb\r\n", FileRead(o.t.Path("moved.txt")));
    // MM differs from CC here: the lines are taken out of the edit once they are in the file, and
    // that counts as a change to the text.
    EXPECT_EQ(std::vector<std::string>({"c", "d"}), o.Lines());
    EXPECT_EQ(1, o.e->modified);
}

TEST(CreateReplace, ExistingTargets) {
    struct Case {
        const char* command;
        const char* file;
        std::vector<std::string> lines;
        const char* said;
    } cases[] = {
        {"CREATE t.txt", "old\r\n", {"a", "b", "c", "d"}, "File exists, can not CREATE."},
        {"REPLACE t.txt", "b\r\n", {"a", "c", "d"}, "SELECT110: Replaced:\n\n@"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        LcmdEdit o({"a", "b", "c", "d"});
        FileWrite(o.t.Path("t.txt"), "old\r\n");
        o.Enter({{2, "M"}});
        o.Said();
        o.Cmd(c.command);
        EXPECT_EQ(c.file, FileRead(o.t.Path("t.txt")));
        EXPECT_EQ(c.lines, o.Lines());
        std::string said = c.said;
        const size_t at = said.find('@');
        if (at != std::string::npos) said.replace(at, 1, o.t.Path("t.txt"));
        EXPECT_EQ(said, o.Said());
    }
}

// ---- SAVEAS ------------------------------------------------------------------------------------

TEST(SaveAs, NewNameExistingNamesAndFileType) {
    // The rows that succeed move the edit to the new name; the refused ones must leave it on
    // a.txt, the file it was built over.
    struct Case {
        const char* command;
        const char* made;    // file expected afterwards with the edit's lines (null: none)
        const char* said;
    } cases[] = {
        {"SAVEAS new.txt", "new.txt", "FILE90: File saved"},
        {"SAVEAS 'two words.txt'", "two words.txt", "FILE90: File saved"},
        {"SAVEAS a.txt", nullptr, "SAVEAS filename specified already exists:\n\n@a.txt"},
        {"SAVEAS sub", nullptr, "SAVEAS filename specified is an existing directory.\nProvide different file name."},
        {"SAVEAS new.cbl", nullptr, "SAVEAS not allowed to change file type, use rename."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        LcmdEdit o({"x", "y"});
        // Both extensions get a profile of their own, so new.cbl is a known file type that differs
        // from the edit's and is refused for that reason.
        FileWrite(o.t.Path("VynFileProf.TXT.txt"), "Recfm=V\n");
        FileWrite(o.t.Path("VynFileProf.CBL.txt"), "Recfm=V\n");
        CreateDirectoryA(o.t.Path("sub").c_str(), nullptr);
        // Starting in 'V' makes the change to 'E' after a successful save visible.
        o.e->mode = 'V';
        o.Cmd(c.command);
        std::string said = c.said;
        const size_t at = said.find('@');
        // Only the folder is substituted, as the expected text already carries "a.txt" after the
        // '@'.
        if (at != std::string::npos) said.replace(at, 1, o.t.dir + "\\");
        EXPECT_EQ(said, o.Said());
        if (c.made) {
            EXPECT_EQ("x\r\ny\r\n", FileRead(o.t.Path(c.made)));
            EXPECT_EQ(o.t.Path(c.made), o.e->fullName);
            EXPECT_EQ('E', o.e->mode);
            EXPECT_STREQ(VarGet(o.t.s, "ZDSN"), o.e->fullName);
        } else {
            EXPECT_EQ(o.t.Path("a.txt"), o.e->fullName);
        }
        // The old file keeps its contents in every row: SAVEAS writes a second file and does not
        // rename the first.
        EXPECT_EQ("x\r\ny\r\n", FileRead(o.t.Path("a.txt")));
    }
}

// Without a name, SAVEAS and EXPORT ask for the file in the Open dialog, started in the file's
// folder; a cancelled dialog ends them without a word.
TEST(SaveAsExport, WithoutANameTheOpenDialogChoosesTheFile) {
    struct Case {
        const char* command;
        const char* picked;      // what the user chooses (null: cancels)
        const char* mask;        // the name the dialog starts with
        const char* said;
        const char* written;     // the picked file's bytes afterwards
    } cases[] = {
        {"SAVEAS", "new.txt", "*.txt", "FILE90: File saved", "a\r\nb\r\nc\r\nd\r\n"},
        {"SAVEAS", nullptr, "*.txt", "", "<missing>"},
        {"EXPORT", "out.txt", "", "SELECT110: Created:\n\n@", "b\r\nc\r\n"},
        {"EXPORT", nullptr, "", "", "<missing>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + (c.picked ? c.picked : "cancelled"));
        ExportEdit o;
        DsnVarsSet(o.t.s, o.e->fullName);
        o.Select(2, 3);
        const std::string picked = c.picked ? o.t.Path(c.picked) : "";
        std::string startName;
        // Plays the Open dialog. The request's file buffer is both input and output, so the
        // starting name is copied out before the pick overwrites it. Returning 0 means cancelled.
        // The locals are captured by reference, so the command has to run within this pass of the
        // loop.
        Ui().onOpenFile = [&](SessionContext*, UiOpenFileRequest* r) {
            startName = r->file;
            snprintf(r->file, static_cast<size_t>(r->fileSize), "%s", picked.c_str());
            return picked.empty() ? 0 : 1;
        };
        o.Cmd(c.command);
        EXPECT_EQ(std::vector<std::string>{"Navigate then select or specify a file|" + o.t.dir + "|0"},
                  Ui().openFiles);
        EXPECT_EQ(c.mask, startName);
        std::string said = c.said;
        const size_t at = said.find('@');
        if (at != std::string::npos) said.replace(at, 1, picked);
        EXPECT_EQ(said, o.Said());
        // After a cancel there is no picked path, so a name that nothing writes is read instead.
        EXPECT_EQ(c.written, FileRead(o.t.Path(c.picked ? c.picked : "none.txt")));
        // Only SAVEAS with a pick changes which file the edit belongs to; EXPORT leaves the edit's
        // name alone even though it wrote the picked file.
        const bool savedAs = c.picked && std::string(c.command) == "SAVEAS";
        EXPECT_EQ(savedAs ? picked : o.t.Path("a.txt"), o.e->fullName);
        EXPECT_EQ(savedAs ? picked : "", std::string(VarGet(o.t.s, "ZCOMP.SPEC.OLD")));
    }
}

TEST(SaveAs, DecryptedTextIsWrittenInTheClearOnlyWhenTheUserSaysSo) {
    for (int answer : {UI_ANSWER_NO, UI_ANSWER_YES}) {
        LcmdEdit o({"secret"});
        o.e->encryptOnEnd = 1;
        Ui().answers = {answer};
        o.Cmd("SAVEAS clear.txt");
        EXPECT_NE(std::string::npos, o.Said().find("unencrypted (in clear text)"));
        EXPECT_EQ(answer == UI_ANSWER_YES ? "secret\r\n" : "<missing>", FileRead(o.t.Path("clear.txt")));
        // Yes writes the clear file and turns encryption off for the edit; No writes nothing and
        // keeps the flag, so the refusal does not lose the file's protection.
        EXPECT_EQ(answer == UI_ANSWER_YES ? 0 : 1, o.e->encryptOnEnd);
    }
}

// A name holding a backslash that is not fully qualified is still placed in the file's folder.
TEST(SaveAs, RelativeNameWithAFolderGoesUnderTheFilesFolder) {
    LcmdEdit o({"x"});
    DsnVarsSet(o.t.s, o.e->fullName);
    CreateDirectoryA(o.t.Path("sub").c_str(), nullptr);
    o.Cmd("SAVEAS sub\\new.txt");
    EXPECT_EQ("x\r\n", FileRead(o.t.Path("sub\\new.txt")));
    EXPECT_EQ(o.t.Path("sub\\new.txt"), o.e->fullName);
}

// A save that fails is never reported as done: the edit stays the old file's (name, task, mode,
// line-command width), the history and the title do not name the new file, and no file is left.
TEST(SaveAs, FailedSaveLeavesTheEditAsTheOldFile) {
    LcmdEdit o({"x"});
    DsnVarsSet(o.t.s, o.e->fullName);
    const std::string old = o.e->fullName;
    o.e->mode = 'V';
    const int prefix = o.e->prefixWidth;
    // A width set for edit mode, so that switching modes before the save has succeeded would show
    // up in prefixWidth.
    VarPut(o.t.s, "ZEDIT.LCMDCOLS.EDIT", "7");
    Ui().title = "before";
    SaveFailInject(SAVE_FAIL_CREATE, 0);
    o.Cmd("SAVEAS new.txt");
    // The injected failure has to be switched off again, or the retry at the end of the test would
    // fail too.
    SaveFailInject(SAVE_FAIL_NONE, 0);
    EXPECT_EQ(std::string::npos, o.Said().find("File saved"));
    EXPECT_EQ("<missing>", FileRead(o.t.Path("new.txt")));
    EXPECT_EQ(old, o.e->fullName);
    EXPECT_EQ('V', o.e->mode);
    EXPECT_EQ(prefix, o.e->prefixWidth);
    EXPECT_STREQ(VarGet(o.t.s, "ZDSN"), old.c_str());
    EXPECT_EQ("before", Ui().title);
    for (int i = 0; i < VYN_HISTORY_ENTRIES; i++) EXPECT_EQ(std::string::npos, std::string(o.t.s->fileHistory[i]).find("new.txt"));
    TaskNode* t = EditTaskOf(o.t.s, o.e);
    // An ASSERT, because the next line reads through the pointer.
    ASSERT_NE(nullptr, t);
    EXPECT_STREQ(o.e->fileName, t->name);
    // The same edit saves under the new name once the disk lets it.
    o.Cmd("SAVEAS new.txt");
    EXPECT_EQ("x\r\n", FileRead(o.t.Path("new.txt")));
    EXPECT_EQ(o.t.Path("new.txt"), o.e->fullName);
    // The newest entry is at index 0; after the failed attempt the new name was not allowed
    // anywhere in the list.
    EXPECT_STREQ(o.t.s->fileHistory[0], o.e->fullName);
}

// ---- STOUPPER, STOLOWER, SXCLUDE -------------------------------------------------------------

TEST(StoCase, SelectionModesAndFilters) {
    // The start column is included and the end column is not: columns 2 to 4 on one line change
    // "bc" only. The rectangle is given with its columns reversed, 7 then 3, and still changes
    // columns 3 to 6.
    struct Case {
        const char* command;
        int mode, first, c1, last, c2;
        // Line numbers to exclude before the command runs; X then limits the change to these lines
        // and NX to the others.
        std::vector<int> hidden;
        std::vector<std::string> after;
    } cases[] = {
        // The stream from line 2 column 5 to line 4 column 3.
        {"STOUPPER", SEL_STREAM, 2, 5, 4, 3, {}, {"abcdefgh", "abcdEFGH", "ABCDEFGH", "ABcdefgh"}},
        {"STOUPPER", SEL_STREAM, 2, 2, 2, 4, {}, {"abcdefgh", "aBCdefgh", "abcdefgh", "abcdefgh"}},
        {"STOUPPER", SEL_RECTANGLE, 1, 7, 2, 3, {}, {"abCDEFgh", "abCDEFgh", "abcdefgh", "abcdefgh"}},
        {"STOUPPER X", SEL_WHOLELINE, 1, 1, 4, 1, {2, 3}, {"abcdefgh", "ABCDEFGH", "ABCDEFGH", "abcdefgh"}},
        {"STOUPPER NX", SEL_WHOLELINE, 1, 1, 4, 1, {2, 3}, {"ABCDEFGH", "abcdefgh", "abcdefgh", "ABCDEFGH"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " mode " + std::to_string(c.mode));
        LcmdEdit o({"abcdefgh", "abcdefgh", "abcdefgh", "abcdefgh"});
        for (int n : c.hidden) o.Data(n)->visible = 0;
        // The visible flags were set directly, so the marker lines have to be rebuilt to agree
        // with them.
        ExcludedMarkersRebuild(o.e);
        SelectionStore(o.e, c.mode, o.Data(c.first), c.c1, o.Data(c.last), c.c2);
        o.Cmd(c.command);
        EXPECT_EQ(c.after, o.Lines());
        EXPECT_FALSE(SelectionExists(o.e));
        EXPECT_EQ(1, o.e->modified);
    }
    LcmdEdit o({"ABC"});
    SelectionStore(o.e, SEL_WHOLELINE, o.Data(1), 1, o.Data(1), 1);
    o.Cmd("STOLOWER");
    EXPECT_EQ(std::vector<std::string>({"abc"}), o.Lines());
    // One UNDO brings the old text back but no selection, which is why the STOLOWER that follows
    // has nothing to work on.
    o.Cmd("UNDO");
    EXPECT_EQ(std::vector<std::string>({"ABC"}), o.Lines());
    o.Cmd("STOLOWER");  // no selection: nothing, silently
    EXPECT_EQ(std::vector<std::string>({"ABC"}), o.Lines());
    EXPECT_EQ("", o.Said());
}

TEST(Sxclude, WholeLinesOnly) {
    LcmdEdit o({"a", "b", "c", "d"});
    o.Cmd("SXCLUDE");
    EXPECT_EQ("Make selection with mouse before invoking SXCLUDE", o.Said());
    // Refused because of its mode, even though it touches two lines; the whole-line selection of
    // the same lines below is accepted.
    SelectionStore(o.e, SEL_STREAM, o.Data(2), 1, o.Data(3), 2);
    o.Cmd("SXCLUDE");
    EXPECT_EQ("SXCLUDE operates on whole lines only", o.Said());
    SelectionStore(o.e, SEL_WHOLELINE, o.Data(2), 1, o.Data(3), 1);
    o.Cmd("SXCLUDE");
    EXPECT_EQ("TOF D1 T5 (D2) (D3) D4 BOF", o.Layout());
    // The cursor lands on the marker that now stands for the hidden lines.
    EXPECT_EQ("T5", o.Name(EditCursorLine(o.e)));
    EXPECT_FALSE(SelectionExists(o.e));
    // Excluding changes what is shown and not the text, so the edit must not count as modified.
    EXPECT_EQ(0, o.e->modified);
}

// ---- PRINT -----------------------------------------------------------------------------------

TEST(PrintCmd, ChoosesTheLines) {
    struct Case {
        const char* command;
        int select;  // lines 2..4 selected
        std::vector<std::string> printed;
    } cases[] = {
        {"PRINT", 0, {"a", "b", "c", "d", "e"}},
        {"PRINT X", 0, {"b", "d"}},
        {"PRINT NX", 0, {"a", "c", "e"}},
        {"PRINT L", 0, {"a", "------ 1 lines excluded ------", "c", "------ 1 lines excluded ------", "e"}},
        {"PRINT", 1, {"b", "c", "d"}},
        {"PRINT NX", 1, {"c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        LcmdEdit o({"a", "b", "c", "d", "e"});
        // Zero margins keep the style from adding blank rows or columns around the text compared
        // below.
        FileWrite(o.t.Path("VynPrntStyle.P.txt"), "TopMarg=0\nLeftMarg=0\n");
        VarPut(o.t.s, "ZPATH.PRINTSTYLES", o.t.dir.c_str());
        VarPut(o.t.s, "ZPRNSTYLE", "P");
        o.Data(2)->visible = 0;
        o.Data(4)->visible = 0;
        ExcludedMarkersRebuild(o.e);
        // Gives the markers their text at a width of 30, which is exactly the length of "------ 1
        // lines excluded ------" expected from PRINT L.
        for (LineRecord* l = o.Top(); l; l = l->next)
            if (l->type == LINE_EXCLUDED) LineExcludeMarkerText(o.e, l, 30, l->ExcludedCount());
        if (c.select) SelectionStore(o.e, SEL_WHOLELINE, o.Data(2), 1, o.Data(4), 1);
        o.Cmd(c.command);
        const PrintRecorder& rec = PrintRecorderGet();
        // Stops the test here if there is not exactly one page, since pages[0] is read next; the
        // messages are shown to explain the failure.
        ASSERT_EQ(1u, rec.pages.size()) << o.Said();
        std::vector<std::string> printed = PrintPageText(rec.pages[0]);
        // Drops the trailing blanks. For a row of blanks only, the search gives npos, adding 1
        // wraps to 0, and the whole row is erased.
        for (std::string& row : printed) row.erase(row.find_last_not_of(' ') + 1);
        EXPECT_EQ(c.printed, printed);
        EXPECT_FALSE(SelectionExists(o.e));
    }
}

TEST(PrintCmd, PartAndNoExcludedLines) {
    LcmdEdit o({"a"});
    FileWrite(o.t.Path("VynPrntStyle.P.txt"), "");
    VarPut(o.t.s, "ZPATH.PRINTSTYLES", o.t.dir.c_str());
    VarPut(o.t.s, "ZPRNSTYLE", "P");
    o.Cmd("PRINT PART");
    EXPECT_EQ("To print part of file, use mouse or ZZ line command to select lines to be printed, then invoke PRINT "
              "command.",
              o.Said());
    // Without a selection PART is refused before a printer is even chosen.
    EXPECT_EQ(0, PrintRecorderGet().chooseCount);
    o.Cmd("PRINT X");
    // No line is excluded, so PRINT X has nothing to print: the document is still started and
    // ended in balance, its pages carry no text, and the user is told nothing.
    const PrintRecorder& rec = PrintRecorderGet();
    EXPECT_EQ(1, rec.docsStarted);
    EXPECT_EQ(1, rec.docsEnded);
    EXPECT_EQ(rec.pagesStarted, rec.pagesEnded);
    for (const PrintPage& p : rec.pages) EXPECT_TRUE(p.runs.empty());
    EXPECT_EQ("", o.Said());
}

}  // namespace
