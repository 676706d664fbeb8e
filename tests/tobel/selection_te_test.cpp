// Cursor keys, key selections and line-command blocks of an edit on the panel, with TobelEdition's
// record in force: the arrow keys by mode as a table (the lines each leaves marked, its cursor and
// its message), the selection commands, the block conflicts, MU/MUU and the labels side file.
#include <cstring>
#include <string>
#include <vector>

#include "core/edition.h"
#include "core/msg.h"
#include "edit/excluded.h"
#include "edit/selection.h"
#include "edit/sidefile.h"
#include "edit/typing.h"
#include "editcmd/clipboard.h"
#include "editcmd/lcmdrange.h"
#include "tobel/core/keys_te.h"
#include "edit_te_fixture.h"

namespace {

enum { L = 0, R = 1, U = 2, D = 3 };

struct SelectionTe : TobelEditTest {
    // For the table's set-up steps.
    using TobelEditTest::Cursor;
    using TobelEditTest::Data;
    using TobelEditTest::e;

    void SetUp() override {
        TobelEditTest::SetUp();
        EditionInstall(&kTestEditionTobel);
        // Every line of a pop-up, "<id>: <line>|<line>...".
        Ui().onDialog = [](SessionContext* s, const char* dialog) {
            if (dialog && !strcmp(dialog, "PopupMsg")) {
                std::string m = std::string(VarGet(s, "PopupMsg.MsgID")) + ":";
                for (int i = 1; i <= MSG_POPUP_LINES; ++i)
                    m += std::string(i > 1 ? "|" : " ") + VarGet(s, ("PopupMsg.Msg" + std::to_string(i)).c_str());
                Ui().messages.push_back(m);
            }
            return 3;
        };
    }
    // Every data line's marks: "from-to" ("end" for the whole line), "-" for none; blank-separated.
    std::string Marks() {
        std::string out;
        for (int n = 1; Data(n); ++n) {
            const LineRecord* l = Data(n);
            out += n > 1 ? " " : "";
            if (!l->SelFrom()) out += "-";
            else out += std::to_string(l->SelFrom()) + "-" + (l->SelTo() == SEL_TO_END ? "end" : std::to_string(l->SelTo()));
        }
        return out;
    }
    // Types the text into the prefix field of frame row r.
    void Prefix(int r, const char* text) {
        Cursor(r, 1);
        for (const char* c = text; *c; ++c) EditCharIn(e, *c);
    }
    // ENTER with an empty command field: the typed line commands run.
    void Enter() {
        PcmdFieldSet(panel, "");
        EditEnterTe(s);
    }
    void Command(const char* text) {
        PcmdFieldSet(panel, text);
        PcmdFieldFocus(panel);
        EditEnterTe(s);
    }
};

struct Key {
    int which, ctrl, shift;
};

// Frame row 1 is Top of Data, line n on row n + 1; the prefix is 7 wide, data column d at 7 + d.
TEST_F(SelectionTe, ArrowKeysAsATable) {
    struct Case {
        const char* what;
        char mode;  // ZEDIT.ARROWKEYMODE's letter
        int row, col;
        std::vector<Key> keys;
        const char* marks;  // Marks() after the keys
        int wantRow, wantCol;
        const char* message;  // the start of the message shown, or ""
        void (*before)(SelectionTe*);
    } cases[] = {
        {"Shift+Down in the prefix: the line it leaves", 'V', 2, 1, {{D, 0, 1}}, "1-end - - - - -", 3, 1, ""},
        {"two Shift+Down mark two lines", 'V', 2, 1, {{D, 0, 1}, {D, 0, 1}}, "1-end 1-end - - - -", 4, 1, ""},
        {"Shift+Up from line 4: the lines above", 'V', 5, 3, {{U, 0, 1}, {U, 0, 1}}, "- 1-end 1-end - - -", 3, 3, ""},
        {"down and back up again: nothing", 'V', 2, 1, {{D, 0, 1}, {U, 0, 1}}, "- - - - - -", 2, 1, ""},
        {"Shift+Down onto Bottom of Data takes the last line", 'V', 7, 1, {{D, 0, 1}}, "- - - - - 1-end", 8, 1, ""},
        {"a stream from line 3 column 5 to line 5 column 2", 'V', 4, 12, {{D, 0, 1}, {D, 0, 1}, {L, 0, 1}, {L, 0, 1}, {L, 0, 1}},
         "- - 5-end 1-end 1-1 -", 6, 9, ""},
        {"a stream within a line", 'V', 3, 9, {{R, 0, 1}, {R, 0, 1}}, "- 2-3 - - - -", 3, 11, ""},
        {"a rectangle of equal columns marks nothing", 'V', 3, 9, {{D, 1, 1}, {D, 1, 1}}, "- - - - - -", 5, 9, ""},
        {"a rectangle", 'V', 3, 9, {{D, 1, 1}, {R, 1, 1}, {R, 1, 1}}, "- 2-3 2-3 - - -", 4, 11, ""},
        {"Shift+Right in the prefix moves without selecting", 'V', 3, 2, {{R, 0, 1}}, "- - - - - -", 3, 3, ""},
        {"a plain move clears the selection", 'V', 2, 1, {{D, 0, 1}, {D, 0, 0}}, "- - - - - -", 4, 1, ""},
        {"Ctrl+Up in VYN mode", 'V', 4, 9, {{U, 1, 0}}, "- - - - - -", 4, 9, "DLM45: CTRL+UpArrow has no meaning"},
        {"Ctrl+Right in VYN mode", 'V', 4, 9, {{R, 1, 0}}, "- - - - - -", 4, 9, "DLM92: CTRL+RightArrow has no meaning"},
        {"Ctrl+Up in WINDOWS mode: the first edit row", 'W', 4, 9, {{U, 1, 0}}, "- - - - - -", 1, 9, ""},
        {"Ctrl+Down in WINDOWS mode: the last row that shows a line", 'W', 2, 9, {{D, 1, 0}}, "- - - - - -", 8, 9, ""},
        {"Ctrl+Shift+Up in WINDOWS mode", 'W', 4, 9, {{U, 1, 1}}, "- - - - - -", 4, 9,
         "DLM40: CTRL+Shift+UpArrow has no meaning"},
        {"Ctrl+Shift+Right in WINDOWS mode: a word with a stream", 'W', 2, 8, {{R, 1, 1}}, "1-6 - - - - -", 2, 14, ""},
        {"Ctrl+Right in WINDOWS mode: the next word", 'W', 2, 8, {{R, 1, 0}}, "- - - - - -", 2, 14, ""},
        {"Shift+Down onto an excluded-lines marker clears the selection", 'V', 2, 1, {{D, 0, 1}, {D, 0, 1}},
         "- - - - - -", 4, 1, "To include  'X'  marker line in selection",
         [](SelectionTe* t) {
             LinesExcludeRange(t->e, t->Data(3), t->Data(4));
             ExcludedMarkersRebuild(t->e);
             EditFrameBuild(t->e);
         }},
        {"Shift+Down onto a NOTE line clears the selection", 'V', 2, 1, {{D, 0, 1}, {D, 0, 1}}, "- - - - -", 4, 1,
         "Not allowed to include non-data line in selection.",
         [](SelectionTe* t) {
             t->Data(3)->type = LINE_NOTE;
             EditFrameBuild(t->e);
         }},
        {"pending line commands refuse a selection", 'V', 3, 9, {{D, 0, 1}}, "- - - - - -", 3, 9,
         "Selection is not allowed when unprocessed line commands are present.",
         [](SelectionTe* t) {
             t->Prefix(6, "d");
             t->Cursor(3, 9);
         }},
        {"HEX view refuses a selection", 'V', 3, 9, {{R, 0, 1}}, "", 3, 9,
         "Selection by arrow or mouse not allowed in HEX view.", [](SelectionTe* t) { t->e->hexMode = 1; }},
        {"Right at MaxRecLen stays", 'V', 2, 7 + 10, {{R, 0, 0}}, "- - - - - -", 2, 17,
         "Not allowed to move cursor beyond MaxRecLen.", [](SelectionTe* t) { t->e->profile->MaxRecLen = 9; }},
        {"Up on the first row without edge scrolling: the command field", 'V', 1, 9, {{U, 0, 0}}, "- - - - - -", 0, 9, "",
         [](SelectionTe* t) { t->e->scrollVAtEdge = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Open({"alpha beta", "abcdef", "ghijkl", "mnopqr", "stuvwx", "yz0123"}));
        s->arrowKeyMode = c.mode;
        Cursor(c.row, c.col);
        if (c.before) c.before(this);
        Ui().messages.clear();
        for (const Key& k : c.keys) EditArrowKeyTe(e, k.which, k.ctrl, k.shift);
        if (*c.marks) EXPECT_EQ(Marks(), c.marks);
        if (c.wantRow == 0)
            EXPECT_EQ(e->focusPlace, 2);  // the command field
        else
            EXPECT_EQ(e->cursorRow, c.wantRow);
        if (c.wantRow) EXPECT_EQ(e->cursorCol, c.wantCol);
        const std::string shown = Messages();
        if (*c.message)
            EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
        else
            EXPECT_EQ(shown, "");
        t.TasksEnd();
        e = nullptr;
    }
}

TEST_F(SelectionTe, SelectionCommandsWithoutAndWithASelection) {
    ASSERT_TRUE(Open({"alpha", "beta", "gamma", "delta"}));
    // Without a selection each says so and changes nothing.
    Command("STOUPPER");
    Command("STOLOWER");
    Command("SXCLUDE");
    EXPECT_EQ(Messages(),
              "STOUPPER: no selection, ignored. | STOLOWER: no selection, ignored. | SXCLUDE: no selection, ignored.");
    // SXCLUDE of a stream is refused and keeps the selection.
    Ui().messages.clear();
    Cursor(2, 8);
    EditArrowKeyTe(e, R, 0, 1);
    Command("SXCLUDE");
    EXPECT_EQ(Messages(), "SXCLUDE: only allowed to exclude whole lines, ignored.");
    EXPECT_EQ(Data(1)->SelFrom(), 1);
    // STOUPPER NX on lines 1-4 with line 3 excluded: the shown lines only.
    SelectionClear(e);
    LinesExcludeRange(e, Data(3), Data(3));
    ExcludedMarkersRebuild(e);
    EditFrameBuild(e);
    // (The keys do not run onto the marker: lines 1-4 as ZZ selects them.)
    SelectionStore(e, SEL_WHOLELINE, Data(1), 1, Data(4), SEL_TO_END);
    Command("STOUPPER NX");
    EXPECT_EQ(Text(Data(1)) + " " + Text(Data(2)) + " " + Text(Data(3)) + " " + Text(Data(4)), "ALPHA BETA gamma DELTA");
    EXPECT_FALSE(SelectionExists(e));
    // STOLOWER of whole lines keeps within the bounds.
    e->profile->boundsLeft = 2;
    e->profile->boundsRight = 3;
    SelectionStore(e, SEL_WHOLELINE, Data(1), 1, Data(2), SEL_TO_END);
    Command("STOLOWER");
    EXPECT_EQ(Text(Data(1)) + " " + Text(Data(2)), "AlpHA BetA");
}

TEST_F(SelectionTe, RefusedCutsChangeNothing) {
    // In Browse: SELECT225; the file and the selection stay.
    ASSERT_TRUE(Open({"alpha", "beta"}, 'B'));
    SelectionStore(e, SEL_WHOLELINE, Data(1), 1, Data(1), SEL_TO_END);
    SelectionCut(e, nullptr);
    EXPECT_NE(Messages().find("SELECT225"), std::string::npos) << Messages();
    EXPECT_EQ(Text(Data(1)), "alpha");
    EXPECT_TRUE(SelectionExists(e));
    t.TasksEnd();
    // A stream from column 0: nothing is cut and no change is counted.
    ASSERT_TRUE(Open({"alpha", "beta"}));
    SelectionStore(e, SEL_STREAM, Data(1), 0, Data(2), 3);
    const auto changes = e->undoSequence;
    SelectionCut(e, nullptr);
    EXPECT_EQ(Text(Data(1)) + " " + Text(Data(2)), "alpha beta");
    EXPECT_EQ(e->undoSequence, changes);
    EXPECT_FALSE(e->modified);
}

TEST_F(SelectionTe, BlockConflictsNameBothFields) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 12; ++i) lines.push_back("line " + std::to_string(i));
    ASSERT_TRUE(Open(lines));
    // CC on lines 5 and 9 waiting for a destination, then D on line 7: refused, nothing runs.
    Prefix(6, "cc");
    Prefix(10, "cc");
    Enter();
    Prefix(8, "d");
    Enter();
    std::string shown = Messages();
    EXPECT_NE(shown.find("Line command conflict:\n\n      D  on line  7\n      CC  on line  5\n"), std::string::npos) << shown;
    EXPECT_EQ(Text(Data(7)), "line 7");
    EXPECT_EQ(Text(Data(13)), "-");
    // Reset; a complete CC pair waiting for its destination, and a third CC.
    Command("RESET");
    Prefix(3, "cc");
    Prefix(4, "cc");
    Enter();
    Ui().messages.clear();
    Prefix(11, "cc");
    Enter();
    shown = Messages();
    EXPECT_NE(shown.find("Line command conflict:\n\n      CC  on line  10\n      CC  on line  2\n"), std::string::npos) << shown;
    // The destination completes the pair (the third CC waits as a new block).
    Command("RESET");
    Prefix(3, "cc");
    Prefix(4, "cc");
    Prefix(6, "a");
    Enter();
    EXPECT_EQ(Text(Data(6)), "line 2");
    EXPECT_EQ(Text(Data(7)), "line 3");
}

TEST_F(SelectionTe, MoveBoundsUpRotatesTheBoundedData) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 24; ++i) lines.push_back("r" + std::string(i < 10 ? "0" : "") + std::to_string(i) + " data");
    ASSERT_TRUE(Open(lines));
    e->profile->boundsLeft = 1;
    e->profile->boundsRight = 20;
    // MUU on lines 20-22 with A on line 10: 20-22 to lines 11-13, 11-19 down to 14-22.
    Prefix(11, "a");
    Prefix(21, "muu");
    Prefix(23, "muu");
    Enter();
    std::string got;
    for (int n = 10; n <= 23; ++n) got += Text(Data(n)).substr(0, 3) + " ";
    EXPECT_EQ(got, "r10 r20 r21 r22 r11 r12 r13 r14 r15 r16 r17 r18 r19 r23 ");
    EXPECT_NE(Messages().find("MUU05: You can not undo MU/MUU operations."), std::string::npos) << Messages();
    // The note comes once a run; an A below the block is refused.
    Ui().messages.clear();
    Prefix(3, "mu");
    Prefix(6, "a");
    Enter();
    EXPECT_EQ(Messages(), "MU/MUU 'A/B' insert point must be above top 'MU/MUU' line.");
    EXPECT_EQ(Text(Data(2)).substr(0, 3), "r02");
}

TEST_F(SelectionTe, LabelsComeBackFromTheirSideFile) {
    char path[VYN_PATH_MAX];
    ASSERT_EQ(LabelsFilePath(t.Path("a.txt").c_str(), path, sizeof path), 0);
    EXPECT_NE(std::string(path).find("\\.VynSideFiles\\a.txt.Labels.txt"), std::string::npos) << path;
    ASSERT_EQ(SideFolderMake(t.Path("a.txt").c_str()), 0);
    FileWrite(path, ".A = 3\n.BB=1\n");
    VarPut(s, "ZEDIT.STICKY.LABELS", "TRUE");
    ASSERT_TRUE(Open({"one", "two", "three"}));
    EXPECT_EQ(std::string(Data(3)->Label(), 2), ".A");
    EXPECT_EQ(std::string(Data(1)->Label(), 3), ".BB");
    // A label used by a command: the lines from .BB to .A.
    Command("CHANGE e E ALL .BB .A");
    EXPECT_EQ(Text(Data(1)) + " " + Text(Data(2)) + " " + Text(Data(3)), "onE two thrEE");
}

}  // namespace
