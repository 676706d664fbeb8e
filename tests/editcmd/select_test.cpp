// The selection: its marks by mode (rectangles pad short lines, streams read in text order), the
// SELECT command's forms and refusals, and the double click's word selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/edit_open_fixture.h"
#include "editcmd/clip_fixture.h"
#include "edit/editstate.h"
#include "edit/editwnd.h"
#include "edit/load_fixture.h"
#include "edit/locate.h"
#include "edit/selection.h"
#include "edit/autoscroll.h"
#include "edit/line.h"
#include "editcmd/lcmd.h"
#include "editcmd/select.h"
#include "shell/dispatch.h"
#include "core/calls.h"
#include <cstring>

namespace {

// Every marked data line as "n:from-to", blanks between.
std::string Marks(OpenEdit& o) {
    std::string out;
    int n = 0;
    for (LineRecord* l = o.Top(); l; l = l->next) {
        if (l->type != LINE_DATA) continue;
        ++n;
        if (l->SelFrom() || l->SelTo())
            out += (out.empty() ? "" : " ") + std::to_string(n) + ":" + std::to_string(l->SelFrom()) + "-" +
                   std::to_string(l->SelTo());
    }
    return out;
}

std::vector<std::string> Lines(int n, const char* text = "line") {
    std::vector<std::string> v;
    for (int i = 1; i <= n; ++i) v.push_back(std::string(text) + std::to_string(i));
    return v;
}

TEST(Selection, MarksByMode) {
    OpenEdit o({"abcdefghij", "abc", "abcdefghij"});
    // A rectangle of equal caret columns marks nothing.
    SelectionStore(o.e, SEL_RECTANGLE, o.Data(1), 5, o.Data(3), 5);
    EXPECT_EQ("", Marks(o));
    // Caret columns 5 to 9: text columns 5 to 8; the short line is padded to 8.
    SelectionStore(o.e, SEL_RECTANGLE, o.Data(3), 9, o.Data(1), 5);
    EXPECT_EQ("1:5-8 2:5-8 3:5-8", Marks(o));
    EXPECT_EQ("abc     ", DataLines(o.e)[1]);
    // Clearing erases every mark and asks for a repaint only when there was one.
    o.e->repaintAll = 0;
    SelectionClear(o.e);
    EXPECT_EQ("", Marks(o));
    EXPECT_EQ(1, o.e->repaintAll);
    o.e->repaintAll = 0;
    SelectionClear(o.e);
    EXPECT_EQ(0, o.e->repaintAll);
    EXPECT_EQ(nullptr, o.e->selAnchorLine);
}

// A command that begins with ':' acts on the cursor line: the selection goes before it runs; any
// other command keeps it, and without an edit nothing happens.
TEST(Selection, ALineCommandDropsIt) {
    const struct {
        const char* command;
        bool kept;
    } cases[] = {{":D", false}, {":TS", false}, {"D", true}, {"FIND x", true}, {"", true}};
    for (const auto& c : cases) {
        OpenEdit o({"abcdef", "ghijkl"});
        SelectionStore(o.e, SEL_STREAM, o.Data(1), 2, o.Data(2), 4);
        SelectionClearForLineCommand(o.e, c.command);
        EXPECT_EQ(c.kept, SelectionExists(o.e) != 0) << c.command;
        EXPECT_EQ(c.kept ? "1:2-" + std::to_string(SEL_TO_END) + " 2:1-3" : "", Marks(o)) << c.command;
    }
    SelectionClearForLineCommand(nullptr, ":D");
}

TEST(Selection, StreamMadeBackwardsReadsInTextOrder) {
    OpenEdit o(Lines(25));
    SelectionStore(o.e, SEL_STREAM, o.Data(20), 10, o.Data(12), 3);
    LineRecord *first, *last;
    int c1, c2;
    SelectionBounds(o.e, &first, &last, &c1, &c2);
    EXPECT_EQ("D12 D20 3 10", o.Name(first) + " " + o.Name(last) + " " + std::to_string(c1) + " " + std::to_string(c2));
    std::string expected = "12:3-128000";
    for (int n = 13; n <= 19; ++n) expected += " " + std::to_string(n) + ":1-128000";
    expected += " 20:1-9";
    EXPECT_EQ(expected, Marks(o));
}

struct SelectCase {
    const char* command;
    const char* marks;    // after the command
    const char* message;  // every message, "" for none
};

TEST(Selection, SelectCommandTable) {
    const char* five =
        "Select requires 5 parameters to specify a selection:\n\nP1 = mode (STREAM | WHOLELINE | RECTANGLE)\nP2 = "
        "first line number\nP3 = first col number\nP4 = last line number\nP5 = last col number";
    const SelectCase cases[] = {
        {"SELECT STREAM 3 10 5 2", "3:10-128000 4:1-128000 5:1-2", ""},
        {"select stream 2 3 2 5", "2:3-5", ""},
        {"SELECT STREAM 3 10 3 2", "", "Parameter 5, end col number must be equal or greater than start col number"},
        {"SELECT WHOLELINE 2 1 3 1", "2:1-128000 3:1-128000", ""},
        {"SELECT RECTANGLE 1 1 999999 10", "1:1-10 2:1-10 3:1-10 4:1-10 5:1-10 6:1-10", ""},
        {"SELECT", "", "Select requires at least one parameter."},
        {"SELECT    ", "", "Select requires at least one parameter."},
        {"SELECT BLOCK 1 1 1 1", "", "Parameter 1, select mode, must be STREAM, WHOLELINE, or RECTANGLE."},
        {"SELECT STREAM 1 1 1", "", five},
        {"SELECT STREAM 1 1 1 1 1", "", five},
        {"SELECT STREAM x 1 1 1", "", "Parameter 2 must be first line number in selection."},
        {"SELECT STREAM 1 x 1 1", "", "Parameter 3 must be first column number in selection."},
        {"SELECT STREAM 1 1 x 1", "", "Parameter 4 must be last line number in selection."},
        {"SELECT STREAM 1 1 1 x", "", "Parameter 5 must be last column number in selection."},
        {"SELECT STREAM .Q 1 1 1", "", "Parameter 2, label not found."},
        {"SELECT STREAM 1 1 .Q 1", "", "Parameter 4, label not found."},
        {"SELECT STREAM 0 1 1 1", "", "Parameter 2, start line number, must be equal or greater than 1"},
        {"SELECT STREAM 3 1 2 1", "",
         "Parameter 4, end line number, must be equal or greater than start line number"},
        {"SELECT STREAM 1 0 2 1", "", "Parameter 3, start column number, must be equal or greater than 1"},
        {"SELECT WHOLELINE 99 1 99 1", "", "Could not find line matching start line number"},
        {"SELECT ALL", "1:1-128000 2:1-128000 3:1-128000 4:1-128000 5:1-128000 6:1-128000", ""},
    };
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(c.command);
        OpenEdit o(Lines(6, "abcdefghijkl"));
        o.Cmd(c.command);
        EXPECT_EQ(c.marks, Marks(o));
        EXPECT_EQ(c.message, o.Messages());
        EXPECT_EQ(c.marks[0] != 0, o.e->selAnchorLine != nullptr);
    }
}

TEST(Selection, LabelsAndEmptyFile) {
    OpenEdit o(Lines(4));
    LineCmdFieldSet(o.e, o.Top(), "");
    memcpy(LineExtrasMake(o.Top())->label, ".A", 2);
    memcpy(LineExtrasMake(o.Data(3))->label, ".B", 2);
    o.Cmd("SELECT WHOLELINE .A 1 .B 1");
    EXPECT_EQ("1:1-128000 2:1-128000 3:1-128000", Marks(o));
    EXPECT_EQ("", o.Messages());
    // SELECT ALL makes the Z/ZZ pair too.
    o.Cmd("SELECT ALL");
    EXPECT_EQ("D1 D4", o.Name(o.e->slots[SLOT_ZZ].first) + " " + o.Name(o.e->slots[SLOT_ZZ].last));

    OpenEdit empty({});
    empty.Cmd("SELECT ALL");
    EXPECT_EQ("SELECT77: No text lines to select, SELECT ALL ignored.", empty.Messages());
    EXPECT_EQ(nullptr, empty.e->selAnchorLine);
}

struct WordCase {
    const char* text;
    int col;              // the cursor's text column
    const char* command;  // SELECT WORD, NONBLANK or EOL
    const char* marks;
    int cursorText;       // the cursor's text column afterwards (0: unchanged)
    const char* message;
};

TEST(Selection, WordNonblankEol) {
    const WordCase cases[] = {
        {"foo(bar", 4, "SELECT WORD", "1:1-3", 4, ""},
        {"foo(bar baz", 6, "SELECT WORD", "1:5-7", 8, ""},
        {"a (b", 3, "SELECT WORD", "", 3, ""},
        {"x=a.b+c y", 4, "SELECT NONBLANK", "1:1-7", 8, ""},
        {"x=a.b+c y", 4, "SELECT WORD", "1:3-3", 4, ""},
        {"abc def", 4, "SELECT WORD", "", 0, "Cursor on blank, can not select word."},
        {"abc", 7, "SELECT WORD", "", 0, "Beyond end of line, can not select word."},
        {"a      ", 1, "SELECT EOL", "1:1-1", 2, ""},
        {"abc def  ", 2, "SELECT EOL", "1:2-7", 8, ""},
    };
    for (const WordCase& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " on '" + c.text + "' at " + std::to_string(c.col));
        OpenEdit o({c.text});
        CursorAt(o, 1, c.col);
        const int before = o.e->cursorCol;
        o.Cmd(c.command);
        EXPECT_EQ(c.marks, Marks(o));
        EXPECT_EQ(c.message, o.Messages());
        EXPECT_EQ(c.cursorText ? o.e->prefixWidth + c.cursorText : before, o.e->cursorCol);
    }
    // EOL outside the data area is refused and leaves the selection as it was.
    OpenEdit o({"abc", "def"});
    o.Cmd("SELECT WHOLELINE 2 1 2 1");
    o.CursorOn(o.Data(1));
    o.e->cursorCol = 1;
    o.Cmd("SELECT EOL");
    EXPECT_EQ("To select to end of line, you must be in the data area of a data line.", o.Messages());
    EXPECT_EQ("2:1-128000", Marks(o));
}

// A press clears the selection and anchors a drag: whole lines from the prefix area, a rectangle
// or a stream in the data. A drag steps the cursor to the point, the selection following; one
// over HEX view or waiting line commands is refused once per press, with why; a press never
// dragged leaves nothing behind.
TEST(Selection, MousePressDragAndRelease) {
    OpenEdit o(Lines(6));
    o.t.s->charWidth = 8;
    o.t.s->rowHeight = 15;
    o.e->frame[0] = o.Data(1);
    EditFrameBuild(o.e);
    const int p = o.e->prefixWidth;
    const struct {
        const char* what;
        int col, rect;      // the press's cursor column (rows 2 and 4 for the press and the point)
        int toCol;          // the point's column
        const char* marks;
    } cases[] = {
        {"stream from the data", p + 2, 0, p + 3, "2:2-128000 3:1-128000 4:1-2"},
        {"rectangle with its key", p + 2, 1, p + 4, "2:2-3 3:2-3 4:2-3"},
        {"whole lines from the prefix area", 1, 0, 1, "2:1-128000 3:1-128000 4:1-128000"},
    };
    for (const auto& c : cases) {
        CursorAt(o, 2, c.col - p);
        o.e->cursorCol = c.col;
        o.e->mouseX = c.col * 8 - 4;
        EditMousePress(o.e, c.col * 8 - 4, 2 * 15 - 7, c.rect);
        EXPECT_EQ("", Marks(o)) << c.what;
        ASSERT_EQ(1, EditMouseDragAllowed(o.e)) << c.what;
        int cx, cy;
        EXPECT_EQ(0, EditAutoScrollStepIn(o.e, c.toCol * 8 - 4, 4 * 15 - 7, c.rect, EditCellSize{8, 15}, &cx, &cy)) << c.what;
        EXPECT_EQ(4, o.e->cursorRow) << c.what;
        EXPECT_EQ(c.marks, Marks(o)) << c.what;
        EditMouseRelease(o.e);
    }
    // A press that is not dragged: no selection, and no anchor left for the next move.
    EditMousePress(o.e, 20, 20, 0);
    EditMouseRelease(o.e);
    EXPECT_EQ("", Marks(o));
    EXPECT_EQ(nullptr, o.e->selAnchorLine);
    // Refused drags, each said once for its press.
    for (const char* why : {"HEX", "line commands"}) {
        EditMousePress(o.e, 20, 20, 0);
        if (why[0] == 'H') {
            o.e->hexMode = 1;
        } else {
            LineCmdFieldSet(o.e, o.Data(1), "I");
            LcmdLineRegister(o.e, o.Data(1));
        }
        EXPECT_EQ(0, EditMouseDragAllowed(o.e)) << why;
        EXPECT_EQ(0, EditMouseDragAllowed(o.e)) << why;
        EXPECT_EQ(why[0] == 'H' ? "Mouse selection is not allowed in HEX view.\n\nUse Z or ZZ line command to select "
                                  "whole lines."
                                : "Selection is not allowed when unprocessed line commands are present.",
                  o.Messages())
            << why;
        o.e->hexMode = 0;
        while (o.e->prefixEntries.head)
            LcmdLineUnregister(o.e, reinterpret_cast<LcmdLineRef*>(o.e->prefixEntries.head));
        Ui().messages.clear();
    }
}

// The edit window's double click selects the word under the cursor when no DBLCLICK macro is
// on the macro path.
TEST(Selection, DoubleClickSelectsTheWord) {
    OpenEdit o({"alpha beta"});
    VarPut(o.t.s, "ZPATH.MACROS", o.t.dir.c_str());
    CursorAt(o, 1, 8);
    EditWndCommand(o.t.s, EDITWND_CMD_DBLCLICK, 0);
    EXPECT_EQ("1:7-10", Marks(o));
    EXPECT_EQ("", o.Messages());
}

// A double click outside HEX view selects the word; with ZEDIT.DBLCLICKMACRO the DBLCLICK macro of
// the macro path runs in its place; in HEX view, without the macro, nothing is selected.
TEST(Selection, DoubleClickTheWordOrTheMacro) {
    OpenEdit o({"alpha beta"});
    VarPut(o.t.s, "ZPATH.MACROS", o.t.dir.c_str());
    const struct {
        const char* what;
        const char* macroOption;
        bool macro, hex;
        const char* marks;
        const char* ran;
    } cases[] = {
        {"the word", "", false, false, "1:7-10", "SELECT WORD"},
        {"HEX view", "", false, true, "", ""},
        {"the macro", "TRUE", true, false, "", "DBLCLICK"},
        {"the macro asked for, none there", "TRUE", false, true, "1:7-10", "SELECT WORD"},
    };
    for (const auto& c : cases) {
        SelectionClear(o.e);
        VarPut(o.t.s, "ZEDIT.DBLCLICKMACRO", c.macroOption);
        if (c.macro) FileWrite(o.t.Path("DBLCLICK.C"), "main() { }\n");
        else remove(o.t.Path("DBLCLICK.C").c_str());
        o.e->hexMode = c.hex;
        CursorAt(o, 1, 8);
        std::string ran;
        const auto saved = g_calls.pcmdExecute;
        static std::string* s_ran;
        s_ran = &ran;
        g_calls.pcmdExecute = [](SessionContext* s, const char* line) {
            *s_ran = line;
            return strcmp(line, "SELECT WORD") == 0 ? (PcmdExecute(s, line), 0) : 0;
        };
        EditMouseDoubleClick(o.e);
        g_calls.pcmdExecute = saved;
        o.e->hexMode = 0;
        EXPECT_EQ(c.ran, ran) << c.what;
        EXPECT_EQ(c.marks, Marks(o)) << c.what;
    }
}

}  // namespace
