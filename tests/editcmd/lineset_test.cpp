// Line-set commands on small files: DELETE over ranges and scopes, DATALINE and NOTELINE, IMPORT
// and COPYL from another file, MATCH, and COPY X | NX.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "core/colorsel.h"
#include "edit/clrspec.h"
#include "edit/edit_open_fixture.h"
#include "edit/excluded.h"
#include "edit/hits.h"
#include "edit/lineset.h"
#include "edit/load_fixture.h"
#include "editcmd/clip_fixture.h"
#include "editcmd/find_fixture.h"
#include "editcmd/lcmd_fixture.h"

namespace {

// Hides the data lines given (1-based) and puts the markers in.
void Hide(OpenEdit& o, const std::vector<int>& lines) {
    std::vector<LineRecord*> targets;
    for (int n : lines) targets.push_back(o.Data(n));
    for (LineRecord* l : targets) l->visible = 0;
    ExcludedMarkersRebuild(o.e);
}

void Label(LineRecord* l, const char* name) {
    LineLabelClear(nullptr, l);
    memcpy(LineExtrasMake(l)->label, name, strlen(name));
}

// Every line between Top and Bottom of File: data text as is, a NOTE line as "N:text", a hidden
// line in parentheses; markers and other special lines left out.
std::string Texts(OpenEdit& o) {
    std::string out;
    for (LineRecord* l = o.Top()->next; l && l->type != LINE_BOTTOM; l = l->next) {
        if (l->type != LINE_DATA && l->type != LINE_NOTE) continue;
        std::string t = (l->type == LINE_NOTE ? "N:" : "") + LineText(l);
        if (!l->visible) t = "(" + t + ")";
        out += (out.empty() ? "" : " ") + t;
    }
    return out;
}

struct DeleteCase {
    const char* command;
    std::vector<int> hidden;
    const char* labelA;  // label .A on this data line ("" none), .B on the next field
    int lineA, lineB;
    const char* after;
    const char* message;
};

TEST(Delete, RangesScopesAndRefusals) {
    const DeleteCase cases[] = {
        {"DELETE ALL", {}, "", 0, 0, "", ""},
        {"delete x", {2, 3}, "", 0, 0, "a d e", ""},
        // ALL is the whole range; it does not undo the X given with it.
        {"DELETE X ALL", {2, 3}, "", 0, 0, "a d e", ""},
        {"DELETE ALL NX", {2, 3}, "", 0, 0, "(b) (c)", ""},
        {"DELETE NX", {2, 3}, "", 0, 0, "(b) (c)", ""},
        {"DELETE X .A .B", {1, 3, 5}, "", 2, 4, "(a) b d (e)", ""},
        // The labels given the wrong way round: the range is the same.
        {"DELETE .B .A", {}, "", 2, 4, "a e", ""},
        {"DELETE NX .A", {1}, "", 3, 0, "(a) b", ""},
        {"DELETE FOO", {}, "", 0, 0, "a b c d e", "DELETE, invalid parameter:\n\nFOO"},
        {"DELETE .Q", {}, "", 0, 0, "a b c d e", "DELETE, label not found:\n\n.Q"},
        {"DELETE .A .B .A", {}, "", 2, 4, "a b c d e", "DELETE, too many labels."},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.command);
        OpenEdit o({"a", "b", "c", "d", "e"});
        if (c.lineA) Label(o.Data(c.lineA), ".A");
        if (c.lineB) Label(o.Data(c.lineB), ".B");
        Hide(o, c.hidden);
        Ui().focus.clear();
        o.Cmd(c.command);
        EXPECT_EQ(c.after, Texts(o));
        EXPECT_EQ(c.message, o.Messages());
        EXPECT_EQ(c.message[0] ? 0 : 1, o.e->modified);
        if (!c.message[0]) {
            EXPECT_EQ("cmdfield", Ui().focus.empty() ? "" : Ui().focus.back());
        }
    }
}

// One UNDO takes the whole DELETE back.
TEST(Delete, OneUndoRestoresEveryLine) {
    OpenEdit o({"a", "b", "c", "d"});
    Hide(o, {2});
    o.Cmd("DELETE NX");
    EXPECT_EQ("(b)", Texts(o));
    o.Cmd("UNDO");
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c", "d"}), DataLines(o.e));
}

// Without operands the line-set DELETE deletes nothing and says what it needs; in Browse nothing
// is deleted either.
TEST(Delete, NoOperandsAndBrowseDeleteNothing) {
    OpenEdit o({"a", "b"});
    EXPECT_EQ(-1, EditDeleteCmd(o.e, nullptr));
    EXPECT_EQ(-1, EditDeleteCmd(o.e, "  "));
    EXPECT_NE(std::string::npos, o.Messages().find("DELETE needs a parameter"));
    Ui().messages.clear();
    o.e->mode = 'B';
    o.Cmd("DELETE ALL");
    EXPECT_EQ("BROWSE05: In BROWSE, no modify allowed", o.Messages());
    EXPECT_EQ("a b", Texts(o));
    EXPECT_EQ(0, o.e->modified);
}

struct LineTextCase {
    const char* command;
    int cursorLine;  // data line, 0 the Top of File line, -1 no cursor
    const char* after;
    int modified;
    const char* message;
};

TEST(DataNoteLine, InsertBeforeTheCursorLine) {
    const LineTextCase cases[] = {
        {"DATALINE 'abc'", 2, "a abc b", 1, ""},
        {"DATALINE \"q\" tail", 1, "q a b", 1, ""},
        {"DATALINE two  words ", 2, "a two  words  b", 1, ""},
        {"DATALINE xyz", 0, "xyz a b", 1, ""},
        {"NOTELINE hello", 1, "N:hello a b", 0, ""},
        {"DATALINE", 1, "a b", 0, "TASK42: DATALINE reqires one parameter: P1 = line text"},
        {"NOTELINE", 1, "a b", 0, "TASK42: NOTELINE reqires one parameter: P1 = line text"},
        {"DATALINE x", -1, "a b", 0, "TASK44: DATALINE must be in data area, command ignored."},
        {"NOTELINE x", -1, "a b", 0, "TASK44: NOTELINE must be in data area, command ignored."},
    };
    for (const LineTextCase& c : cases) {
        SCOPED_TRACE(c.command);
        OpenEdit o({"a", "b"});
        if (c.cursorLine >= 0)
            o.CursorOn(c.cursorLine ? o.Data(c.cursorLine) : o.Top());
        else
            o.e->cursorRow = 0;
        const int row = o.e->cursorRow;
        o.Cmd(c.command);
        EXPECT_EQ(c.after, Texts(o));
        EXPECT_EQ(c.modified, o.e->modified);
        EXPECT_EQ(c.message, o.Messages());
        if (c.message[0]) continue;
        // The new line stands on the cursor's row (the row below for the Top of File line).
        LineRecord* cur = EditCursorLine(o.e);
        ASSERT_NE(nullptr, cur);
        EXPECT_EQ(c.cursorLine == 0 ? row + 1 : row, o.e->cursorRow);
        EXPECT_EQ(c.command[0] == 'N' ? LINE_NOTE : LINE_DATA, cur->type);
        EXPECT_EQ(1, o.e->cursorCol);
    }
}

// The shared insertion after the cursor line: the text as given, the cursor on the new line; the
// Bottom of File line keeps its place; a NOTE line leaves the modified flag; no cursor, no line.
TEST(DataNoteLine, InsertAfterTheCursorLine) {
    const struct {
        const char* text;
        int type;
        int cursorLine;  // data line, 0 the Top of File line, 3 the Bottom of File line, -1 no cursor
        const char* after;
        int modified;
        const char* message;
    } cases[] = {
        {"x", LINE_DATA, 1, "a x b", 1, ""},          {"'q' y", LINE_DATA, 2, "a b 'q' y", 1, ""},
        {"x", LINE_DATA, 0, "x a b", 1, ""},          {"x", LINE_DATA, 3, "a b x", 1, ""},
        {"n", LINE_NOTE, 1, "a N:n b", 0, ""},        {"", LINE_DATA, 1, "a  b", 1, ""},
        {"x", LINE_DATA, -1, "a b", 0, "TASK44: DATALINE must be in data area, command ignored."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " on " + std::to_string(c.cursorLine));
        OpenEdit o({"a", "b"});
        if (c.cursorLine < 0) o.e->cursorRow = 0;
        else o.CursorOn(c.cursorLine == 0 ? o.Top() : c.cursorLine == 3 ? o.Bottom() : o.Data(c.cursorLine));
        const int rc = EditLineInsertAfterCursor(o.e, c.text, "DATA", c.type);
        EXPECT_EQ(c.message[0] ? -1 : 0, rc);
        EXPECT_EQ(c.after, Texts(o));
        EXPECT_EQ(c.modified, o.e->modified);
        EXPECT_EQ(c.message, o.Messages());
        if (c.message[0]) continue;
        LineRecord* cur = EditCursorLine(o.e);
        ASSERT_NE(nullptr, cur);
        EXPECT_EQ(c.text, LineText(cur));
        EXPECT_EQ(c.type, cur->type);
        EXPECT_EQ(1, o.e->cursorCol);
    }
}

// On the last row of the screen the frame moves down to show the new line under the cursor.
TEST(DataNoteLine, InsertAfterTheLastRowScrolls) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 40; ++i) lines.push_back("l" + std::to_string(i));
    OpenEdit o(lines);
    EditFrameBuild(o.e);
    LineRecord* last = EditFrameLastLine(o.e);
    o.CursorOn(last);
    ASSERT_EQ(0, EditLineInsertAfterCursor(o.e, "new", "DATA", LINE_DATA));
    LineRecord* cur = EditCursorLine(o.e);
    ASSERT_NE(nullptr, cur);
    EXPECT_EQ("new", LineText(cur));
    EXPECT_EQ(last, cur->prev);
}

// A modified file stays modified after NOTELINE; UNDO takes a DATALINE back.
TEST(DataNoteLine, ModifiedFlagAndUndo) {
    OpenEdit o({"a"});
    o.e->modified = 1;
    o.CursorOn(o.Data(1));
    o.Cmd("NOTELINE n");
    EXPECT_EQ(1, o.e->modified);
    // The cursor is on the new NOTE line now: the next line goes in front of it.
    o.Cmd("DATALINE d");
    EXPECT_EQ("d N:n a", Texts(o));
    o.Cmd("UNDO");
    EXPECT_EQ("N:n a", Texts(o));
}

// In an EBCDIC file the text of DATALINE is translated and its quotes removed; a NOTE line keeps
// the text as typed.
TEST(DataNoteLine, EbcdicFile) {
    OpenEdit o({"\xC1"});
    VarPut(o.t.s, "ZPATH.XLATETBLS", ShippedProfilesDir().c_str());
    o.e->profile->CharsetFile = CHARSET_EBCDIC;
    o.e->profile->CharsetDisplay = CHARSET_ISO8859;
    o.CursorOn(o.Data(1));
    o.Cmd("DATALINE 'AB'");
    o.Cmd("NOTELINE 'AB'");
    EXPECT_EQ("N:AB \xC1\xC2 \xC1", Texts(o));
    EXPECT_EQ(1, o.Data(1)->ebcdicText);
    EXPECT_EQ("", o.Messages());
}

// In HEX mode the new line gets its hex rows, and a cursor on a hex row inserts before the line
// the rows belong to.
TEST(DataNoteLine, HexRows) {
    OpenEdit o({"a", "b"});
    o.Cmd("HEX ON");
    o.CursorOn(o.Data(2));
    o.e->cursorRow -= 1;  // the separator row under line a
    ASSERT_TRUE(LineIsHexRow(EditCursorLine(o.e)));
    o.Cmd("DATALINE x");
    EXPECT_EQ("TOF h l s D1 h l s D2 h l s D3 h l s BOF", o.Layout());
    EXPECT_EQ((std::vector<std::string>{"x", "a", "b"}), DataLines(o.e));
}

struct ImportCase {
    const char* command;
    const char* after;
    const char* message;  // "" none; "@" is the import file's directory
};

TEST(Import, LinesOfAnotherFile) {
    const ImportCase cases[] = {
        {"IMPORT other.txt", "a 1 2 3 4 5 b", ""},
        {"IMPORT 2 3 other.txt", "a 2 3 b", ""},
        {"IMPORT 4 other.txt", "a 4 5 b", ""},
        {"IMPORT 0 1 ASNOTES other.txt", "a N:1 b", ""},
        {"IMPORT 2 2 asnotes 'other.txt'", "a N:2 b", ""},
        {"IMPORT \"other.txt\"", "a 1 2 3 4 5 b", ""},
        {"IMPORT 9 other.txt", "a b", "Start line number is not in file."},
        {"IMPORT 5 9 other.txt", "a 5 b", ""},
        {"IMPORT 3 2 other.txt", "a b", "IMPORT: end line number 2 is before start line number 3, nothing imported."},
        {"IMPORT missing.txt", "a b", "File does not exist or is not accessible:\n\n@missing.txt"},
        {"IMPORT sub", "a b", "Not allowed to specify directory only."},
    };
    for (const ImportCase& c : cases) {
        SCOPED_TRACE(c.command);
        OpenEdit o({"a", "b"});
        FileWrite(o.t.Path("other.txt"), "1\r\n2\r\n3\r\n4\r\n5\r\n");
        CreateDirectoryA(o.t.Path("sub").c_str(), nullptr);
        o.CursorOn(o.Data(2));
        o.Cmd(c.command);
        EXPECT_EQ(c.after, Texts(o));
        std::string expected = c.message;
        if (expected.find('@') != std::string::npos) expected.replace(expected.find('@'), 1, o.t.dir + "\\");
        EXPECT_EQ(expected, o.Messages());
        if (!c.message[0]) {
            EXPECT_EQ(1, o.e->modified);
        }
    }
}

TEST(Import, DestinationRules) {
    {
        OpenEdit o({"a"});
        FileWrite(o.t.Path("other.txt"), "1\r\n");
        o.e->cursorRow = 0;
        o.Cmd("IMPORT other.txt");
        EXPECT_EQ("Put cursor on data line where lines are to be inserted.", o.Messages());
        o.e->mode = 'B';
        Ui().messages.clear();
        o.CursorOn(o.Data(1));
        o.Cmd("IMPORT other.txt");
        EXPECT_EQ("BROWSE05: In BROWSE, no modify allowed", o.Messages());
        EXPECT_EQ("a", Texts(o));
    }
    {
        // An empty file takes the lines before its Bottom of File line; from the Top of File line
        // they become the first lines and the top of the screen.
        OpenEdit o(std::vector<std::string>{});
        FileWrite(o.t.Path("other.txt"), "1\r\n2\r\n");
        o.e->cursorRow = 0;
        o.Cmd("IMPORT other.txt");
        EXPECT_EQ("1 2", Texts(o));
        o.CursorOn(o.Top());
        o.e->frame[0] = o.Data(1);
        EditFrameBuild(o.e);
        o.e->cursorRow = 1;
        o.Cmd("IMPORT other.txt");
        EXPECT_EQ("1 2 1 2", Texts(o));
        EXPECT_EQ(o.Data(1), o.e->frame[0]);
        EXPECT_EQ("", o.Messages());
    }
}

// COPYL: the A or B line command gives the destination and is used up.
TEST(Copyl, DestinationFromAOrB) {
    struct Case {
        const char* typed;
        int line;
        const char* after;
        const char* message;
    } cases[] = {
        {"a", 1, "a 1 2 b c", ""},
        {"b", 3, "a b 1 2 c", ""},
        {"", 0, "a b c", "A or B line command is required to set destination for COPYL."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        LcmdEdit o({"a", "b", "c"});
        FileWrite(o.t.Path("other.txt"), "1\r\n2\r\n");
        if (c.line) o.Enter({{c.line, c.typed}});
        o.Said();
        o.e->cursorRow = 0;
        o.Cmd("COPYL other.txt");
        EXPECT_EQ(c.after, Texts(o));
        EXPECT_EQ(c.message, o.Said());
        if (c.line) {
            EXPECT_EQ("", o.Field(c.line));
            EXPECT_EQ(nullptr, o.e->slots[SLOT_AB].first);
            EXPECT_EQ(nullptr, o.e->slots[SLOT_AB].last);
        }
    }
}

// '^' where a column is highlighted as found.
std::string Marks(OpenEdit& o, LineRecord* l) {
    std::string out;
    for (int i = 0; i < l->textLength; ++i) out += LineHitAt(o.e, l, i + 1) ? '^' : '.';
    return out;
}

// The found-text colours differ from the Edit colours, so that a marked column can be told.
void FindColoursDistinct(OpenEdit& o) {
    o.t.s->colorSelectors[1][0] = 0, o.t.s->colorSelectors[1][1] = 15;
    o.t.s->colorSelectors[4][0] = 12, o.t.s->colorSelectors[4][1] = 14;
}

struct MatchCase {
    std::vector<std::string> lines;
    int line, col;  // the cursor's data line and column
    std::vector<std::string> marks;
    const char* message;
};

TEST(Match, PairsNestingAndDirection) {
    const char* kNon = "MATCH: cursor not on text line or data at current cursor position is non-matchable.";
    const MatchCase cases[] = {
        {{"f(a(b)c)"}, 1, 2, {".^^^^^^^"}, ""},
        {{"f(a(b)c)"}, 1, 8, {".^^^^^^^"}, ""},
        {{"x /* a */ y"}, 1, 3, {"..^^^^^^^.."}, ""},
        {{"x /* a */ y"}, 1, 8, {"..^^^^^^^.."}, ""},
        {{"[a{b}<c>]"}, 1, 3, {"..^^^...."}, ""},
        {{"[a{b}<c>]"}, 1, 8, {".....^^^."}, ""},
        {{"[a{b}<c>]"}, 1, 9, {"^^^^^^^^^"}, ""},
        // Words that only begin with begin or end do not count; nested pairs do.
        {{"begin", "  beginning ended", "  begin", "  end", "end x"}, 1, 1,
         {"^^^^^", "^^^^^^^^^^^^^^^^^", "^^^^^^^", "^^^^^", "^^^.."}, ""},
        {{"Begin", "  END", "End"}, 3, 1, {"^^^^^", "^^^^^", "^^^"}, ""},
        {{"a(", "b", ")"}, 1, 2, {".^", "^", "^"}, ""},
        {{"(a"}, 1, 1, {".."}, "TASK30: Matching ')' not found"},
        {{"a)"}, 1, 2, {".."}, "TASK30: Matching '(' not found"},
        {{"a b"}, 1, 2, {"..."}, kNon},
        {{"apple"}, 1, 1, {"....."}, kNon},
        {{"BEgin end"}, 1, 1, {"........."}, kNon},
        {{"ab"}, 1, 5, {".."}, kNon},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.lines[0] + " col " + std::to_string(c.col));
        OpenEdit o(c.lines);
        FindColoursDistinct(o);
        CursorAt(o, c.line, c.col);
        o.Cmd("MATCH");
        EXPECT_EQ(c.message, o.Messages());
        for (size_t i = 0; i < c.marks.size(); ++i) EXPECT_EQ(c.marks[i], Marks(o, o.Data(static_cast<int>(i) + 1)));
    }
}

// Hidden lines between the pair are shown; from the command field the remembered position is
// used; EBCDIC files are refused.
TEST(Match, HiddenLinesRememberedPositionEbcdic) {
    OpenEdit o({"{", "a", "b", "}"});
    FindColoursDistinct(o);
    Hide(o, {2, 3});
    o.e->cursorRow = 0;
    o.e->rememberedRecord = 4;
    o.e->rememberedCol = 1;
    o.Cmd("MATCH");
    EXPECT_EQ("", o.Messages());
    EXPECT_EQ("{ a b }", Texts(o));
    EXPECT_EQ("TOF D1 D2 D3 D4 BOF", o.Layout());
    EXPECT_EQ(o.Data(4), EditCursorLine(o.e));
    EXPECT_EQ("^", Marks(o, o.Data(2)));

    o.e->profile->CharsetFile = CHARSET_EBCDIC;
    Ui().messages.clear();
    o.Cmd("MATCH");
    EXPECT_EQ("MATCH command is not supported in EBCDIC files", o.Messages());
    o.e->profile->CharsetFile = CHARSET_ISO8859;
}

// COPY X and NX put copies of the hidden or shown lines on the clipboard and leave the file as it
// is; CUT X and NX then delete those lines, only once their copies are there, and never in Browse.
TEST(CopyExcluded, HiddenOrShownLinesToTheClipboard) {
    struct Case {
        const char* command;
        std::vector<int> hidden;
        const char* clip;
        std::vector<std::string> left;
        const char* message;
        char mode;
        bool clipboardHeld;
    } cases[] = {
        {"COPY X", {2, 4}, "b\r\nd\r\n\r\n", {"a", "b", "c", "d"}, "", 'E', false},
        {"copy nx", {2, 4}, "a\r\nc\r\n\r\n", {"a", "b", "c", "d"}, "", 'E', false},
        {"COPY X", {}, "keep", {"a", "b", "c", "d"}, "", 'E', false},
        {"CUT X", {2, 4}, "b\r\nd\r\n\r\n", {"a", "c"}, "", 'E', false},
        {"cut nx", {2, 4}, "a\r\nc\r\n\r\n", {"b", "d"}, "", 'E', false},
        {"CUT X", {}, "keep", {"a", "b", "c", "d"}, "", 'E', false},
        {"CUT X", {2}, "keep", {"a", "b", "c", "d"}, "BROWSE05: In BROWSE, no modify allowed", 'B', false},
        {"CUT NX", {2}, "", {"a", "b", "c", "d"}, "*", 'E', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        OpenEdit o({"a", "b", "c", "d"});
        Hide(o, c.hidden);
        o.e->cursorRow = 0;
        o.e->mode = c.mode;
        ClipSet("keep");
        // Another window holding the clipboard open: the copy fails and nothing may go.
        HWND holder = c.clipboardHeld ? CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                                        nullptr, nullptr)
                                      : nullptr;
        if (holder) {
            ASSERT_TRUE(OpenClipboard(holder));
        }
        o.Cmd(c.command);
        if (holder) {
            CloseClipboard();
            DestroyWindow(holder);
            EXPECT_NE("", o.Messages());
        } else {
            EXPECT_EQ(c.clip, ClipGet());
            EXPECT_EQ(c.message, o.Messages());
        }
        EXPECT_EQ(c.left.size() != 4, o.e->modified != 0);
        EXPECT_EQ(c.left, DataLines(o.e));
    }
}

}  // namespace

namespace {

// Lines that DATALINE and IMPORT bring in are coloured like the lines around them.
TEST(LineSetColours, NewDataLinesAreColorized) {
    OpenEdit o({"x"});
    VarPut(o.t.s, "ZPATH.COLORIZATION", o.t.dir.c_str());
    FileWrite(o.t.Path("VynClrSource.T.txt"), "COLOR_WORD_SET 1,0\nCOLOR_WORD ABC\n");
    o.e->profile->clrEdit = ClrSpecRead(o.t.s, "T");
    ASSERT_NE(nullptr, o.e->profile->clrEdit);
    FileWrite(o.t.Path("other.txt"), "ABC\r\n");
    o.CursorOn(o.Data(1));
    o.Cmd("DATALINE ABC d");
    o.Cmd("IMPORT other.txt");
    o.Cmd("NOTELINE ABC");
    EXPECT_EQ("N:ABC ABC ABC d x", Texts(o));
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        ASSERT_NE(nullptr, LineExtrasOf(o.Data(n))->colour1);
        EXPECT_EQ(1, LineExtrasOf(o.Data(n))->colour1[0]);
        EXPECT_EQ(1, LineExtrasOf(o.Data(n))->colour1[2]);
    }
    EXPECT_EQ("", o.Messages());
}

}  // namespace
