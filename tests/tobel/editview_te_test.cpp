// EXCLUDE and BOTTOM typed into TobelEdition's edit panel, and the sticky edits: the log of the
// edits open at the close and the next start that opens them again.
#include <cstdio>
#include <string>

#include "core/edition.h"
#include "core/vars.h"
#include "edit/checkpoint.h"
#include "tobel/shell/edition_te.h"
#include "tobel/core/startup_te.h"
#include "edit_te_fixture.h"

namespace {

class EditViewTe : public TobelEditTest {
protected:
    void SetUp() override {
        TobelEditTest::SetUp();
        EditionInstall(TobelEditionRecord());
    }
    std::string LogPath() {
        char path[VYN_PATH_MAX];
        CheckpointLogPath(s, path, sizeof path);
        return path;
    }
    std::string FileText(const std::string& path) {
        std::string text;
        if (FILE* f = fopen(path.c_str(), "rb")) {
            char buf[512];
            for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
            fclose(f);
        }
        return text;
    }
    std::vector<std::string> Numbered(int n) {
        std::vector<std::string> lines;
        for (int i = 1; i <= n; ++i) lines.push_back("line " + std::to_string(i));
        return lines;
    }
};

// The edition's count message, its refusals, the counts kept for RFIND and macros, and the
// excluded lines shown as one banner row with the view moved onto it.
TEST_F(EditViewTe, ExcludeCountsHitsAndLines) {
    struct Case {
        const char* command;
        const char* message;
        int hits, lines;
    } cases[] = {
        {"EXCLUDE abc", "FIND10: Excluded 1 lines", 1, 1},
        {"EXCLUDE abc ALL", "FIND10: Excluded 2 lines", 3, 2},
        {"EXCLUDE ALL", "", 4, 4},
        {"EXCLUDE EMPTYLINE", "EXCLUDE not allowed to specify EMPTYLINE parameter", -1, -1},
        {"EXCLUDE", "EXCLUDE required parameter STRING1 missing", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Open({"two", "abc abc", "four", "abc"});
        CallPcmdExecute(s, c.command);
        EXPECT_EQ(Messages(), c.message);
        if (c.hits >= 0) {
            EXPECT_EQ(e->hitCount, c.hits);
            EXPECT_EQ(e->hitLines, c.lines);
        }
        t.TasksEnd();
    }
    // abc ALL: line 1, the banner of line 2, line 3, the banner of line 4; the view starts at the
    // first banner with the cursor on it.
    Open({"two", "abc abc", "four", "abc"});
    CallPcmdExecute(s, "EXCLUDE abc ALL");
    ASSERT_TRUE(e->frame[0]);
    EXPECT_EQ(e->frame[0]->type, LINE_EXCLUDED);
    EXPECT_EQ(e->cursorRow, 1);
    EXPECT_NE(Band(1).find(" 1 lines excluded "), std::string::npos) << Band(1);
    EXPECT_NE(Band(2).find("four"), std::string::npos) << Band(2);
    EXPECT_NE(Band(3).find(" 1 lines excluded "), std::string::npos) << Band(3);
}

// BOTTOM shows the last lines with Bottom of File on the last row when the view scrolls at the
// cursor's edge; otherwise Bottom of File becomes the top line.
TEST_F(EditViewTe, BottomFollowsEdgeScrolling) {
    struct Case {
        int lines;
        const char* edge;
        int top;  // the line shown on top: its number, 0 for Top of Data, -1 for Bottom of File
    } cases[] = {
        {10, "TRUE", 0},    // the whole file fits: from Top of Data
        {10, "FALSE", -1},
        {60, "TRUE", 61},   // 61 less the rows: the last lines, then Bottom of File
        {60, "FALSE", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lines) + " " + c.edge);
        VarPut(s, "ZEDIT.SCROLL.V.WHENCURSATEDGE", c.edge);
        Open(Numbered(c.lines));
        const int rows = s->textRows;
        ASSERT_GT(rows, 10);
        ASSERT_LT(rows, 60);
        CallPcmdExecute(s, "BOTTOM");
        LineRecord* top = e->frame[0];
        ASSERT_TRUE(top);
        if (c.top == 0) EXPECT_EQ(top->type, LINE_TOP);
        if (c.top < 0) EXPECT_EQ(top->type, LINE_BOTTOM);
        if (c.top > 0) {
            EXPECT_EQ(Text(top), "line " + std::to_string(c.top - rows + 1));
            EXPECT_EQ(e->frame[rows - 1] ? e->frame[rows - 1]->type : 0, LINE_BOTTOM);
        }
        EXPECT_EQ(e->cursorRow, 1);
        t.TasksEnd();
    }
}

// BOTTOM shows the title anew: the file's name and its folder.
TEST_F(EditViewTe, BottomShowsTheTitle) {
    Open(Numbered(60));
    Ui().title.clear();
    CallPcmdExecute(s, "BOTTOM");
    EXPECT_NE(Ui().title.find(std::string(e->fileName) + "  " + e->directory), std::string::npos) << Ui().title;
}

// A labels side file older than the file's text opens without a word: the labels that fit are
// set, a record naming a line past the end or holding no label labels nothing.
TEST_F(EditViewTe, StaleLabelsOpenQuietly) {
    VarPut(s, "ZEDIT.STICKY.LABELS", "TRUE");
    CreateDirectoryA(t.Path(".VynSideFiles").c_str(), nullptr);
    FileWrite(t.Path(".VynSideFiles\\a.txt.Labels.txt"), ".A = 2\n.FAR = 40\nnot a label\n.B = 3\n");
    FileWrite(t.Path("a.txt"), "one\r\ntwo\r\nthree\r\n");
    Ui().messages.clear();
    e = EditStart(s, t.Path("a.txt").c_str(), 'E');
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(std::string(Data(2)->Label(), 2), ".A");
    EXPECT_EQ(std::string(Data(3)->Label(), 2), ".B");
    EXPECT_EQ(Data(1)->Label()[0] == ' ' || Data(1)->Label()[0] == 0, true);
}

// Two edits open at the close: one line each, in the order they were opened, with the mode, the
// first data line shown and the file; the next start opens them again there and drops the log.
TEST_F(EditViewTe, StickyEditsComeBackAtTheNextStart) {
    VarPut(s, "ZEDIT.STICKY.EDITS", "FALSE");
    Open(Numbered(60), 'E', "x.txt");
    EXPECT_EQ(StickyEditsCheckpointWrite(s), 0);
    EXPECT_EQ(GetFileAttributesA(LogPath().c_str()), INVALID_FILE_ATTRIBUTES);

    VarPut(s, "ZEDIT.STICKY.EDITS", "TRUE");
    e->frame[0] = Data(40);
    EditFrameBuild(e);
    Open({"log line"}, 'B', "y.log");
    EXPECT_EQ(StickyEditsCheckpointWrite(s), 0);
    EXPECT_EQ(FileText(LogPath()), "Mode=E Linenum=40 Filespec=" + t.Path("x.txt") +
                                       "\r\nMode=B Linenum=1 Filespec=" + t.Path("y.log") + "\r\n");

    t.TasksEnd();
    TeFirstPanelShow(s);
    EditRecord* top = EditCurrentTe();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->mode, 'B');
    EXPECT_EQ(std::string(top->fullName), t.Path("y.log"));
    int edits = 0;
    for (DListNode* n = s->taskList.head; n; n = n->next) {
        EditRecord* x = reinterpret_cast<TaskNode*>(n)->edit;
        if (!x || x->mode != 'E') continue;
        ++edits;
        EXPECT_EQ(Text(x->frame[0]), "line 40");
    }
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(GetFileAttributesA(LogPath().c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
