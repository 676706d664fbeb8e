// Side files beside an edited file (annotations and labels), and CHECKPOINT and RESTART of the
// open edits: round trips through the real save and open, faulty side files and logs.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "core/ossvc.h"
#include "edit/checkpoint.h"
#include "edit/load.h"
#include "edit/sidefile.h"
#include "edit/typing.h"
#include "edit_open_fixture.h"

namespace {

// A file's text without carriage returns; "missing" when there is no such file.
std::string Text(const std::string& path) {
    // The word keeps an absent file apart from an empty one, which gives "".
    if (!FileExists(path.c_str())) return "missing";
    std::string out;
    for (char c : FileRead(path))
        if (c != '\r') out += c;
    return out;
}

// The label field is padded with blanks, so the text is cut at the first blank; a line without a
// label gives "".
std::string Label(LineRecord* l) { return std::string(l->Label(), strcspn(l->Label(), " ")); }
std::string Annot(LineRecord* l) { return LineExtrasOf(l)->annotation ? LineExtrasOf(l)->annotation : ""; }

// The labels and annotations of the data lines: "label/annotation" per line, ',' between lines.
std::string Marks(EditRecord* e) {
    // Top and Bottom of File are skipped by the type test. A data line adds at least its "/", so
    // out is empty only before the first one and the comma test holds: four unmarked lines give
    // "/,/,/,/".
    std::string out;
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next)
        if (l->type == LINE_DATA) out += (out.empty() ? "" : ",") + Label(l) + "/" + Annot(l);
    return out;
}

// An edit of a.txt in a folder of its own, with an annotation column and sticky labels.
struct Side : OpenEdit {
    std::string annotPath, labelsPath;
    explicit Side(const std::vector<std::string>& lines = {"one", "two", "three", "four"})
        : OpenEdit(lines) {
        VarPut(t.s, "ZEDIT.STICKY.LABELS", "TRUE");
        VarPut(t.s, "ZEDIT.PROMPTONEXIT", "FALSE");
        VarPut(t.s, "ZBACKUP", "NEVER");
        // Set on this edit's profile in memory only. Reopen therefore writes the same width to a
        // profile file before it starts the next edit.
        e->profile->AnnotationWidth = 20;
        annotPath = t.Path(".VynSideFiles\\a.txt.Annotation");
        labelsPath = t.Path(".VynSideFiles\\a.txt.Labels");
    }
    // Writes a side file as an earlier run left it.
    void SideWrite(const std::string& path, const std::string& text) {
        CreateDirectoryA(t.Path(".VynSideFiles").c_str(), nullptr);
        FileWrite(path, text);
    }
    void Save() {
        // Set by hand so that a test need not depend on whether its label or annotation change
        // marked the edit as modified.
        e->modified = 1;
        Cmd("SAVE");
    }
    // Ends the edit and opens the file again, as the next session would.
    void Reopen() {
        // Leaves the end of the edit no change to save, so a test that wants its marks kept has to
        // call Save first.
        e->modified = 0;
        // A failed ASSERT returns from Reopen only; the test that called it goes on.
        ASSERT_EQ(1, EditEnd(e));
        FileWrite(t.Path("VynFileProf.TXT.txt"), "AnnotationWidth=20\n");
        // Drops what the earlier save said, so the messages a test compares after Reopen come from
        // the open alone.
        Ui().messages.clear();
        e = EditStart(t.s, t.Path("a.txt").c_str(), 'E');
        ASSERT_NE(nullptr, e);
    }
};

// ---------------------------------------------------------------------------------------------
// Paths

TEST(SideFiles, PathsBesideTheFile) {
    char out[VYN_PATH_MAX];
    EXPECT_EQ(0, AnnotFilePath("C:\\w\\name.txt", out, sizeof out));
    EXPECT_STREQ("C:\\w\\.VynSideFiles\\name.txt.Annotation", out);
    EXPECT_EQ(0, LabelsFilePath("C:\\w\\name.txt", out, sizeof out));
    EXPECT_STREQ("C:\\w\\.VynSideFiles\\name.txt.Labels", out);
    // A name without a folder is refused. The buffer still holds the path of the call before, so
    // the empty string below shows that a failure clears it.
    EXPECT_EQ(-1, AnnotFilePath("name.txt", out, sizeof out));
    EXPECT_STREQ("", out);
    EXPECT_EQ(-1, AnnotFilePath(("C:\\" + std::string(VYN_PATH_MAX, 'x')).c_str(), out, sizeof out));

    // The name up to its last dot is followed by the suffix and then by everything from its first
    // dot. For report.old.txt that is "report.old", "-VynCheckpoint" and ".old.txt". With one dot
    // both cuts fall together, and without a dot the suffix ends the name.
    const struct {
        const char* file;
        const char* copy;
    } copies[] = {
        {"C:\\w\\report.old.txt", "C:\\w\\.VynSideFiles\\report.old-VynCheckpoint.old.txt"},
        {"C:\\w\\a.txt", "C:\\w\\.VynSideFiles\\a-VynCheckpoint.txt"},
        {"C:\\w\\makefile", "C:\\w\\.VynSideFiles\\makefile-VynCheckpoint"},
    };
    for (const auto& c : copies) {
        EXPECT_EQ(0, CheckpointCopyPath(c.file, out, sizeof out));
        EXPECT_STREQ(c.copy, out);
    }
    EXPECT_EQ(-1, CheckpointCopyPath("a.txt", out, sizeof out));
}

// ---------------------------------------------------------------------------------------------
// Annotations

TEST(SideFiles, AnnotationsComeBackAtTheNextOpen) {
    Side x;
    LineAnnotSet(x.e, x.Data(1), "first note");
    // Longer than an annotation can be: 255 of the 300 characters reach the side file and come
    // back.
    LineAnnotSet(x.e, x.Data(3), std::string(300, 'n').c_str());
    x.Save();
    EXPECT_EQ("000001=first note\n000003=" + std::string(255, 'n') + "\n", Text(x.annotPath));
    x.Reopen();
    EXPECT_EQ("/first note,/,/" + std::string(255, 'n') + ",/", Marks(x.e));
    EXPECT_EQ("", x.Messages());
    // The open sets the flag from the side file, yet reading the annotations back does not count
    // as a change to the text.
    EXPECT_EQ(1, x.e->hasAnnotations);
    EXPECT_EQ(0, x.e->modified);
}

TEST(SideFiles, TypingIntoAnEmptyAnnotatedLineKeepsItsAnnotation) {
    Side x({"one", "", "three"});
    LineAnnotSet(x.e, x.Data(2), "empty for now");
    x.Save();
    ASSERT_EQ("000002=empty for now\n", Text(x.annotPath));
    // Far to the right: the line's text has to grow to take the character.
    x.CursorOn(x.Data(2));
    // Data column 40 of an empty line: 39 blanks are filled in before the z, as the saved text
    // below shows. The annotation has to stay with the line through that growth.
    x.e->cursorCol = x.e->prefixWidth + 40;
    EditCharIn(x.e, 'z');
    x.Save();
    EXPECT_EQ("000002=empty for now\n", Text(x.annotPath));
    EXPECT_EQ("one\n" + std::string(39, ' ') + "z\nthree\n", Text(x.t.Path("a.txt")));
}

TEST(SideFiles, FaultyAnnotationRecordsAreReportedAndSkipped) {
    Side x;
    x.SideWrite(x.annotPath,
              "000004=last\n000000=zero\n000009=beyond\n000002 no sign\n000002=\nrubbish\n000001=first\n"
              "000003=a=b\n");
    x.Reopen();
    EXPECT_EQ("/first,/,/a=b,/last", Marks(x.e));
    const std::string p = x.annotPath;
    EXPECT_EQ("Annotation record 2, line number 0, is not valid:\n\n" + p +
                  " | Annotation record 3, line number 9, line is not in source file:\n\n" + p +
                  " | Annotation record 4, invalid format:\n\n" + p +
                  " | Annotation record 6, line number 0, is not valid:\n\n" + p,
              x.Messages());
}

TEST(SideFiles, RemovedEntriesDoNotComeBack) {
    // The remove functions are captureless lambdas that get the Side as an argument, so one loop
    // can run the annotation and the label cases alike.
    struct Case {
        const char* name;
        bool label;
        void (*remove)(Side&);
    };
    const Case cases[] = {
        {"the annotated line deleted", false, [](Side& x) { LineDelete(x.e, x.Data(2), 1, 0); }},
        {"the annotation emptied", false, [](Side& x) { LineAnnotSet(x.e, x.Data(2), ""); }},
        {"RESET ANNOTATION", false, [](Side& x) { x.Cmd("RESET ANNOTATION"); }},
        {"the labelled line deleted", true, [](Side& x) { LineDelete(x.e, x.Data(2), 1, 0); }},
        {"the label cleared", true, [](Side& x) { LineLabelClear(x.e, x.Data(2)); }},
        {"RESET LABELS", true, [](Side& x) { x.Cmd("RESET LABELS"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Side x;
        if (c.label)
            LineLabelSet(x.e, x.Data(2), ".GONE");
        else
            LineAnnotSet(x.e, x.Data(2), "gone soon");
        const std::string path = c.label ? x.labelsPath : x.annotPath;
        x.Save();
        // Proves that the side file was there before the removal; otherwise "missing" after the
        // second save would show nothing.
        ASSERT_EQ(c.label ? ".GONE = 2\n" : "000002=gone soon\n", Text(path));
        c.remove(x);
        x.e->labelsChanged = 1;  // as the label line commands and RESET set it
        x.Save();
        // With no entry left the save deletes the side file. A file left as it was would bring the
        // old entry back at the reopen below.
        EXPECT_EQ("missing", Text(path));
        x.Reopen();
        EXPECT_EQ(std::string::npos, Marks(x.e).find(c.label ? ".GONE" : "gone soon"));
    }
}

TEST(SideFiles, RecordsBeyondWhatALazyLoadReadAtTheOpenAreKept) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 3 * LOAD_CHUNK_RECORDS; ++i) lines.push_back("line " + std::to_string(i));
    Side x(lines);
    VarPut(x.t.s, "ZEDIT.VIRTUALLOAD", "TRUE");
    // Lies in the third chunk of records, so a lazy load that stopped after the first chunk would
    // not have the line yet when the side file names it.
    const int distant = 2 * LOAD_CHUNK_RECORDS + 50;
    // Each side file alone, so that neither reads the lines for the other.
    x.SideWrite(x.annotPath, "000002=near\n" + std::to_string(distant) + "=distant\n");
    VarPut(x.t.s, "ZEDIT.STICKY.LABELS", "FALSE");
    x.Reopen();
    ASSERT_NE(nullptr, x.Data(distant));
    EXPECT_EQ("distant", Annot(x.Data(distant)));
    EXPECT_EQ("", x.Messages());
    x.Save();
    // The "000" fills the number up to six digits only while distant has three, which holds for a
    // LOAD_CHUNK_RECORDS from 25 to 474.
    EXPECT_EQ("000002=near\n000" + std::to_string(distant) + "=distant\n", Text(x.annotPath));

    // Without the annotation file the record in the labels file alone has to make the open read as
    // far as the distant line.
    DeleteFileA(x.annotPath.c_str());
    FileWrite(x.labelsPath, ".FAR = " + std::to_string(distant) + "\n");
    VarPut(x.t.s, "ZEDIT.STICKY.LABELS", "TRUE");
    x.Reopen();
    ASSERT_NE(nullptr, x.Data(distant));
    EXPECT_EQ(".FAR", Label(x.Data(distant)));
    EXPECT_EQ("", x.Messages());
}

TEST(SideFiles, AnnotationWriteFailureKeepsTheSave) {
    Side x;
    LineAnnotSet(x.e, x.Data(1), "note");
    // A plain file under the folder's name keeps the side-file folder from being created, so the
    // annotation write fails while a.txt itself can still be written.
    FileWrite(x.t.Path(".VynSideFiles"), "a file where the folder should be");
    x.Save();
    EXPECT_EQ("Unable to write annotation file:\n\n" + x.annotPath + " | FILE90: File saved", x.Messages());
    EXPECT_EQ("one\ntwo\nthree\nfour\n", Text(x.t.Path("a.txt")));
    EXPECT_EQ(0, x.e->modified);
}

TEST(SideFiles, AnnotationFilesFollowCopiesAndRenames) {
    Side x;
    LineAnnotSet(x.e, x.Data(1), "note");
    x.Save();
    CreateDirectoryA(x.t.Path("sub").c_str(), nullptr);
    // Only "sub" exists at this point; the copy has to make the side-file folder inside it.
    EXPECT_EQ(0, AnnotFileCopy(x.t.s, x.t.Path("a.txt").c_str(), x.t.Path("sub\\b.txt").c_str()));
    EXPECT_EQ("000001=note\n", Text(x.t.Path("sub\\.VynSideFiles\\b.txt.Annotation")));
    // Moves the side file only. The test never renames a.txt itself, so c.txt need not exist for
    // this call or for the delete below.
    EXPECT_EQ(0, AnnotFileRename(x.t.s, x.t.Path("a.txt").c_str(), x.t.Path("c.txt").c_str()));
    EXPECT_EQ("missing", Text(x.annotPath));
    EXPECT_EQ("000001=note\n", Text(x.t.Path(".VynSideFiles\\c.txt.Annotation")));
    EXPECT_EQ(0, AnnotFileDelete(x.t.s, x.t.Path("c.txt").c_str()));
    EXPECT_EQ("missing", Text(x.t.Path(".VynSideFiles\\c.txt.Annotation")));
    // A file without a side file has nothing to copy, rename or delete.
    EXPECT_EQ(0, AnnotFileCopy(x.t.s, x.t.Path("none.txt").c_str(), x.t.Path("sub\\n.txt").c_str()));
    EXPECT_EQ(0, AnnotFileRename(x.t.s, x.t.Path("none.txt").c_str(), x.t.Path("n.txt").c_str()));
    EXPECT_EQ(0, AnnotFileDelete(x.t.s, x.t.Path("none.txt").c_str()));
    // The one message is from the save above, so the three calls for a file without a side file
    // succeed silently.
    EXPECT_EQ("FILE90: File saved", x.Messages());
}

// ---------------------------------------------------------------------------------------------
// Labels

TEST(SideFiles, LabelsComeBackAtTheNextOpenWhenSticky) {
    Side x;
    LineLabelSet(x.e, x.Data(2), ".AB");
    // Stored in upper case and cut to nine characters, the dot included: ".last9char" becomes
    // ".LAST9CHA".
    LineLabelSet(x.e, x.Data(4), ".last9char");
    x.Save();
    EXPECT_EQ(".AB = 2\n.LAST9CHA = 4\n", Text(x.labelsPath));
    // Writing the side file clears the flag, so it marks only label changes made since then.
    EXPECT_EQ(0, x.e->labelsChanged);
    x.Reopen();
    EXPECT_EQ("/,.AB/,/,.LAST9CHA/", Marks(x.e));
    // Setting the labels at the open must not move the view away from the top of the file.
    EXPECT_EQ(x.Top(), x.e->frame[0]);
    EXPECT_EQ("", x.Messages());
    // Without sticky labels the side file is neither read nor written.
    VarPut(x.t.s, "ZEDIT.STICKY.LABELS", "FALSE");
    x.Reopen();
    EXPECT_EQ("/,/,/,/", Marks(x.e));
    LineLabelSet(x.e, x.Data(1), ".NEW");
    x.Save();
    EXPECT_EQ(".AB = 2\n.LAST9CHA = 4\n", Text(x.labelsPath));
}

TEST(SideFiles, LabelsCommandSavesAndRestores) {
    Side x;
    VarPut(x.t.s, "ZEDIT.STICKY.LABELS", "FALSE");
    x.Cmd("LABELS SAVE");  // no label to keep: no side-file folder either
    EXPECT_FALSE(PathIsDirectory(x.t.Path(".VynSideFiles").c_str()));
    x.Cmd("LABELS RESTORE");
    EXPECT_EQ("EDIT62: No labels found for file:", x.Messages());
    LineLabelSet(x.e, x.Data(3), ".K");
    // Cleared to show that LABELS SAVE writes the labels whatever the flag says.
    x.e->labelsChanged = 0;
    x.Cmd("LABELS SAVE");
    EXPECT_EQ(".K = 3\n", Text(x.labelsPath));
    LineLabelClear(x.e, x.Data(3));
    Ui().messages.clear();
    x.Cmd("labels restore");
    EXPECT_EQ("/,/,.K/,/", Marks(x.e));
    EXPECT_EQ("", x.Messages());
    // Bringing labels back leaves the text as it was, so the edit is not marked modified.
    EXPECT_EQ(0, x.e->modified);
}

TEST(SideFiles, LabelsReadBackAreSetAndNeverRun) {
    Side x;
    // Records 1 and 3 carry a command after a semicolon, which would delete the lines if a record
    // were run as a command. A name that is too long is refused here, where LineLabelSet cuts it.
    // Record 7 holds two assignments, with "==" and without blanks, and both are taken.
    x.SideWrite(x.labelsPath,
              ".A;DELETE ALL = 1\n.B'X = 1\n.C = 1;DELETE ALL\n.ZF = 1\n.9 = 1\n.TOOLONGNAME = 1\n"
              ".D == 2   .E=3\n.F = 99\n.G = 4\n.H=4\n");
    x.Reopen();
    EXPECT_EQ("/,.D/,.E/,.H/", Marks(x.e));  // .H takes line 4 from .G
    // The count includes Top and Bottom of File. The four data lines are still there, so neither
    // DELETE ALL was run.
    EXPECT_EQ(4u, static_cast<size_t>(x.e->lines.count) - 2);
    const std::string p = x.labelsPath;
    EXPECT_EQ("Label record 1 is not valid:\n\n.A;DELETE ALL = 1\n\n" + p +
                  " | Label record 2 is not valid:\n\n.B'X = 1\n\n" + p +
                  " | Label record 3 is not valid:\n\n.C = 1;DELETE ALL\n\n" + p +
                  " | Label record 4 is not valid:\n\n.ZF = 1\n\n" + p +
                  " | Label record 5 is not valid:\n\n.9 = 1\n\n" + p +
                  " | Label record 6 is not valid:\n\n.TOOLONGNAME = 1\n\n" + p +
                  " | Label record 8, line number 99, line is not in source file:\n\n" + p,
              x.Messages());
}

// ---------------------------------------------------------------------------------------------
// CHECKPOINT and RESTART

TEST(Checkpoint, ModifiedEditsGoToCopiesAndRestartOpensThemAgain) {
    Side x({"one", "two", "three", "four", "five"});
    FileWrite(x.t.Path("b;c'd.txt"), "bee\r\n");
    // The semicolon and the quote in the name have to pass through the log and the restart
    // unchanged.
    EditRecord* b = EditStart(x.t.s, x.t.Path("b;c'd.txt").c_str(), 'V');
    ASSERT_NE(nullptr, b);
    // a.txt, modified, shows its third line at the top; b is in View and unchanged.
    TaskMakeTop(x.t.s, reinterpret_cast<TaskNode*>(x.t.s->taskList.tail));
    LineOvertypeChars(x.e, x.Data(1), "ONE", 1, 3);
    ASSERT_EQ(1, x.e->modified);
    x.e->frame[0] = x.Data(3);
    Ui().messages.clear();
    const int closes = Ui().closeRequests;
    x.Cmd("CHECKPOINT");
    EXPECT_EQ("Checkpointed  2  files.\n\nVyn will terminate now.\n\nOn relaunch of Vyn, use menu FILE, item "
              "RESTART,\nto recover checkpointed files.",
              x.Messages());
    EXPECT_EQ(closes + 1, Ui().closeRequests);  // EXIT asked the window to close
    const std::string copy = x.t.Path(".VynSideFiles\\a-VynCheckpoint.txt");
    // The edit now bears the copy's name, so a later save goes to the copy and a.txt keeps its old
    // text.
    EXPECT_EQ(copy, x.e->fullName);
    EXPECT_STREQ("a-VynCheckpoint.txt", TaskTop(x.t.s)->name);
    char log[VYN_PATH_MAX];
    CheckpointLogPath(x.t.s, log, sizeof log);
    EXPECT_EQ(x.t.s->userOptionsDir + std::string("\\VynEditCheckpoint.txt"), log);
    // The top edit is written first. Linenum is the data line at the top of its view, 3 for a.txt;
    // the unchanged b is logged under its own name, as it needs no copy.
    EXPECT_EQ("Mode=E Linenum=3 Filespec=" + copy + "\nMode=V Linenum=1 Filespec=" + x.t.Path("b;c'd.txt") + "\n",
              Text(log));

    // The window's close ends every edit: the copy is saved without a question, the file stays.
    VarPut(x.t.s, "ZEDIT.PROMPTONEXIT", "TRUE");
    Ui().messages.clear();
    while (EditRecord* e = EditOfTopTask(x.t.s)) ASSERT_EQ(1, EditEnd(e));
    // The loop above has ended the edit this pointer referred to, so it must not be used again.
    x.e = nullptr;
    EXPECT_EQ("", x.Messages());
    EXPECT_EQ("ONE\ntwo\nthree\nfour\nfive\n", Text(copy));
    EXPECT_EQ("one\ntwo\nthree\nfour\nfive\n", Text(x.t.Path("a.txt")));

    x.Cmd("RESTART");
    EXPECT_EQ("missing", Text(log));
    // The edits are opened in the order of the log, so the one named last ends on top and a.txt's
    // copy lies under it, at head->next.
    EditRecord* top = EditOfTopTask(x.t.s);
    ASSERT_NE(nullptr, top);
    EXPECT_EQ(x.t.Path("b;c'd.txt"), top->fullName);
    EXPECT_EQ('V', top->mode);
    ASSERT_EQ(2, TaskCount(x.t.s));
    EditRecord* a = reinterpret_cast<TaskNode*>(x.t.s->taskList.head->next)->edit;
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(copy, a->fullName);
    // Linenum=3 puts the third data line back at the top of the view.
    EXPECT_EQ(EditNthDataLine(a, 3), a->frame[0]);

    // A checkpoint copy changed again is checkpointed under its own name.
    TaskMakeTop(x.t.s, reinterpret_cast<TaskNode*>(x.t.s->taskList.tail));
    LineOvertypeChars(a, EditNthDataLine(a, 2), "TWO", 1, 3);
    x.Cmd("CHECKPOINT");
    EXPECT_EQ(copy, a->fullName);
    EXPECT_EQ("Mode=E Linenum=3 Filespec=" + copy + "\nMode=V Linenum=1 Filespec=" + x.t.Path("b;c'd.txt") + "\n",
              Text(log));
}

TEST(Checkpoint, NothingToCheckpointOrRestart) {
    TestSession t;
    PcmdExecute(t.s, "CHECKPOINT");
    PcmdExecute(t.s, "RESTART");
    EXPECT_EQ("No edit files checkpointed. | No files to restart.", UiMessagesJoined());
    // With nothing to checkpoint the command stops at its message and does not go on to EXIT.
    EXPECT_EQ(0, Ui().closeRequests);
}

TEST(Checkpoint, FaultyLogLinesOpenNothing) {
    OpenEdit o({"x"});
    FileWrite(o.t.Path("good.txt"), "1\r\n2\r\n");
    char log[VYN_PATH_MAX];
    CheckpointLogPath(o.t.s, log, sizeof log);
    const std::string lines[] = {
        "Mode=E Linenum=1 Filespec=" + o.t.Path(std::string(CHECKPOINT_LOG_LINE_MAX, 'y') + ".txt"),
        "Mode=Q Linenum=1 Filespec=" + o.t.Path("good.txt"),
        "Mode=E Filespec=" + o.t.Path("good.txt"),
        "Mode=E Linenum=1 Filespec=" + o.t.Path("a\"b.txt"),
        "Mode=E Linenum=x Filespec=" + o.t.Path("good.txt"),
        "",
        "Mode=B Linenum=2 Filespec=" + o.t.Path("missing.txt"),
        "Mode=B Linenum=2 Filespec=" + o.t.Path("good.txt"),
    };
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    FileWrite(log, text);
    EditRecord* first = o.e;
    // Sets a known view, so that a Linenum=2 wrongly applied to this edit after the failed open
    // would show.
    first->frame[0] = o.Top();
    g_ui.messagePopup = [](SessionContext*, const char* id, const char* text) {
        Ui().messages.push_back(std::string(id) + ": " + text);
        return 0;
    };
    PcmdExecute(o.t.s, "RESTART");
    int invalid = 0;
    for (const std::string& m : Ui().messages)
        if (m.find("Checkpoint log line ") == 0 && m.find(" is not valid, file not restarted:") != std::string::npos)
            ++invalid;
    // The first few bad lines are shown each, the long one like the others; one message counts them all.
    EXPECT_EQ(2, invalid) << o.Messages();
    EXPECT_NE(o.Messages().find(std::string(log) + ", line 1:\nthe line is longer than 300 characters and is left out."),
              std::string::npos)
        << o.Messages();
    EXPECT_NE(o.Messages().find(std::string(log) + ":\n5 bad lines in all were left out; only the first 3 were shown."),
              std::string::npos)
        << o.Messages();
    EditRecord* top = EditOfTopTask(o.t.s);
    ASSERT_NE(first, top);
    EXPECT_EQ(o.t.Path("good.txt"), top->fullName);
    EXPECT_EQ('B', top->mode);
    EXPECT_EQ(EditNthDataLine(top, 2), top->frame[0]);
    EXPECT_EQ(o.Top(), first->frame[0]);  // the failed open located nothing in the edit below
    EXPECT_EQ(2, TaskCount(o.t.s));
    // The edit whose file is missing waits in the log for the next start; the rest is gone.
    EXPECT_EQ("Mode=B Linenum=2 Filespec=" + o.t.Path("missing.txt") + "\n", Text(log));
    // The close of a later run keeps it after the edits then open, until its file is there again.
    VarPut(o.t.s, "ZEDIT.STICKY.EDITS", "TRUE");
    EXPECT_EQ(0, StickyEditsCheckpointWrite(o.t.s));
    // The lower edit is written first, so a restart in this order would put good.txt on top again.
    // The first edit shows Top of File, which is no data line, and is logged as Linenum=1.
    EXPECT_EQ("Mode=E Linenum=1 Filespec=" + std::string(first->fullName) + "\nMode=B Linenum=2 Filespec=" +
                  o.t.Path("good.txt") + "\nMode=B Linenum=2 Filespec=" + o.t.Path("missing.txt") + "\n",
              Text(log));
    FileWrite(o.t.Path("missing.txt"), "here\r\n");
    EXPECT_EQ(0, StickyEditsCheckpointWrite(o.t.s));
    // The file is there again but not open in an edit, and its entry is no longer carried over.
    EXPECT_EQ(std::string::npos, Text(log).find("missing.txt"));
}

}  // namespace
