// Typing, editing keys and cursor movement through the entry points the edit window calls.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "edit/clrspec.h"
#include "edit/cursor.h"
#include "edit/editwnd.h"
#include "edit/selection.h"
#include "edit/typing.h"
#include "load_fixture.h"

namespace {

// An edit of the given data lines between Top and Bottom of File on a 40 x rows grid, prefix 9,
// the cursor on the first data line at the first data column.
struct Typing {
    TestSession t;
    EditRecord* e;
    std::vector<std::string>* popups;
    // Builds the lines directly instead of loading a file. Data lines are numbered from 1, and the
    // Top line takes row 1, so data line n stands on row n + 1 as long as nothing is scrolled.
    Typing(const std::vector<std::string>& lines, int rows = 10, char recfm = 'V', int maxRecLen = 80) {
        popups = PopupsRecord();
        SessionContext* s = t.s;
        // With a prefix of 9, data column d stands at screen column 9 + d, which leaves 31 data
        // columns in view.
        s->textColumns = 40;
        s->textRows = rows;
        s->rowHeight = 16;
        s->charWidth = 8;
        s->insertMode = 1;
        e = TestEditNew(s, recfm);
        e->profile->MaxRecLen = maxRecLen;
        e->prefixWidth = 9;
        // 3 is the text grid. The cursor tests expect 2, the command field, when a move leaves the
        // grid.
        e->focusPlace = 3;
        LineRecord* top = LineNew(e, LINE_TEXT_TOP, static_cast<int>(strlen(LINE_TEXT_TOP)));
        top->type = LINE_TOP;
        DListAppend(&e->lines, LineNode(top));
        int n = 0;
        for (const std::string& text : lines) DataLineAdd(e, text)->lineNumber = ++n;
        LineRecord* bottom = LineNew(e, LINE_TEXT_BOTTOM, static_cast<int>(strlen(LINE_TEXT_BOTTOM)));
        bottom->type = LINE_BOTTOM;
        DListAppend(&e->lines, LineNode(bottom));
        // The first row has to be set before EditFrameBuild, which fills the rows below from it.
        e->frame[0] = top;
        EditFrameBuild(e);
        At(2, 10);
    }
    ~Typing() { EditFree(e); }
    void At(int row, int col) {
        e->cursorRow = row;
        e->cursorCol = col;
    }
    void Type(const std::string& text) {
        // The cast keeps bytes above 0x7F from reaching the key handler as negative numbers.
        for (char c : text) EditCharIn(e, static_cast<unsigned char>(c));
    }
    std::string Line(int n) { return LineText(EditNthDataLine(e, n)); }
    std::string Prefix(int n) { return EditNthDataLine(e, n)->LineCmd(); }
    // Only the last message is looked at. Popups are recorded apart from messages, so a test can
    // tell which of the two ways a refusal took.
    std::string Message() { return Ui().messages.empty() ? std::string() : Ui().messages.back(); }
    std::string Popup() { return popups->empty() ? std::string() : popups->back(); }
};

// ---------------------------------------------------------------------------------------------
// Typing into lines

TEST(Typing, InsertAndOvertypeIntoALine) {
    // Column 17 is data column 8, so "hello" gets two blanks before the "!" and the cursor moves
    // on to 18. Overtyping at column 16, data column 7, needs one blank before "ab".
    struct Case {
        const char* name;
        int insert;
        int col;
        const char* typed;
        const char* expected;
        int cursorCol;
    } cases[] = {
        {"insert at start", 1, 10, "ab", "abhello", 12},
        {"insert in the middle", 1, 12, "XY", "heXYllo", 14},
        {"overtype", 0, 10, "HE", "HEllo", 12},
        {"beyond the end pads", 1, 17, "!", "hello  !", 18},
        {"overtype beyond the end", 0, 16, "ab", "hello ab", 18},
    };
    for (const Case& c : cases) {
        Typing ty({"hello"});
        ty.t.s->insertMode = static_cast<uint32_t>(c.insert);
        ty.At(2, c.col);
        ty.Type(c.typed);
        EXPECT_EQ(c.expected, ty.Line(1)) << c.name;
        EXPECT_EQ(c.cursorCol, ty.e->cursorCol) << c.name;
        EXPECT_EQ(1, ty.e->modified) << c.name;
    }
}

TEST(Typing, RefusalsLeaveTheLineAlone) {
    // The setup runs on a finished edit of the one line "hello" with the cursor on its first
    // character, and changes only what makes the key fail.
    struct Case {
        const char* name;
        std::function<void(Typing&)> setup;
        const char* typed;
        const char* expectedLine;
        const char* message;  // empty message id
        const char* popup;    // "<id>: <text>"
    } cases[] = {
        {"browse mode", [](Typing& t) { t.e->mode = 'B'; }, "x", "hello", "", "BROWSE05: In BROWSE, no modify allowed"},
        {"insert past the maximum record length",
         [](Typing& t) {
             // The five characters of "hello" already fill the record, so an insert at any column
             // would make six.
             t.e->profile->MaxRecLen = 5;
         },
         "x", "hello", "Insert would exceed maximum record length.", ""},
        {"overtype past the maximum record length",
         [](Typing& t) {
             t.e->profile->MaxRecLen = 5;
             t.t.s->insertMode = 0;
             // Data column 6, one past the last column the record may have.
             t.At(2, 15);
         },
         "x", "hello", "Overtype string would exceed maximum record length.", ""},
        {"top of file takes no text",
         [](Typing& t) {
             t.At(1, 10);
         },
         "x", "hello", "Current line is not modifiable.", ""},
        {"full fixed-length record",
         [](Typing& t) {
             t.e->profile->Recfm = 'F';
             t.e->profile->MaxRecLen = 8;
             // The fixed-length record is full and ends in no blank that an insert could use up.
             LineSetText(t.e, EditNthDataLine(t.e, 1), "hellowor", 8);
         },
         "x", "hellowor", "Insert would exceed maximum record length or overrun line number field.", ""},
        {"number field with NUMAUTO: insert",
         [](Typing& t) {
             t.e->profile->NumberType = NUMTYPE_COBOL;
             t.e->profile->NumberAuto = NUMAUTO_FULL;
             t.e->profile->NumberColStart = 1;
             t.e->profile->NumberColEnd = 6;
             LineSetText(t.e, EditNthDataLine(t.e, 1), "000100 A", 8);
             // Data column 3, inside the number field of columns 1 to 6.
             t.At(2, 12);
         },
         "9", "000100 A", "Not allowed to insert chars in line number field, use overtype.", ""},
        {"number field with NUMAUTO: overtype",
         [](Typing& t) {
             t.e->profile->NumberType = NUMTYPE_COBOL;
             t.e->profile->NumberAuto = NUMAUTO_FULL;
             t.e->profile->NumberColStart = 1;
             t.e->profile->NumberColEnd = 6;
             t.t.s->insertMode = 0;
             LineSetText(t.e, EditNthDataLine(t.e, 1), "000100 A", 8);
             t.At(2, 12);
         },
         "9", "000100 A", "Not allowed to overtype line number field when NUMAUTO is on.", ""},
    };
    for (const Case& c : cases) {
        Typing ty({"hello"});
        c.setup(ty);
        // Clears what building and setup may have said, so only the keystroke's own words are
        // compared.
        Ui().messages.clear();
        ty.popups->clear();
        // Taken after the setup, which may have moved the cursor; a refused key has to leave it
        // there.
        const int col = ty.e->cursorCol;
        ty.Type(c.typed);
        EXPECT_EQ(c.expectedLine, ty.Line(1)) << c.name;
        EXPECT_EQ(c.message, ty.Message()) << c.name;
        EXPECT_EQ(c.popup, ty.Popup()) << c.name;
        EXPECT_EQ(col, ty.e->cursorCol) << c.name;
    }
}

// A key typed into an EBCDIC line goes through the translate table of the display character set;
// when that table cannot be loaded every keystroke is refused with the table named, and nothing
// is stored: neither the untranslated byte nor a modified mark.
TEST(Typing, EbcdicKeystrokeRefusedWhenItsTranslateTableFails) {
    const struct {
        uint32_t display;
        int table;
    } cases[] = {{CHARSET_ISO8859, 2}, {CHARSET_IBMPC, 4}};
    for (const auto& c : cases) {
        Typing ty({"\xc1\xc2"});
        // Drops tables that an earlier test may have loaded. Without it the keystrokes could find
        // the table in memory and would not be refused.
        XlateTblsReset();
        VarPut(ty.t.s, "ZPATH.XLATETBLS", ty.t.dir.c_str());  // holds no tables
        ty.e->profile->CharsetFile = CHARSET_EBCDIC;
        ty.e->profile->CharsetDisplay = c.display;
        // Two modes with two keys each make the four refusals expected below. The failed open of
        // the table is reported once only, ahead of them.
        for (int insert : {1, 0}) {
            ty.t.s->insertMode = static_cast<uint32_t>(insert);
            ty.Type("ab");
        }
        const std::string table = std::to_string(c.table);
        const std::string refused = "Error on initialization of display character Translate Table:  " + table;
        EXPECT_EQ(ty.Line(1), "\xc1\xc2") << table;
        EXPECT_EQ(ty.e->modified, 0) << table;
        EXPECT_EQ(ty.e->cursorCol, 10) << table;
        EXPECT_EQ(Ui().messages, (std::vector<std::string>{"Unable to open Translate Table Definition:\n\nVynXlateTbl" +
                                                               table + ".txt",
                                                           refused, refused, refused, refused}))
            << table;
        EXPECT_FALSE(XlateTblLoaded(c.table));
    }
}

TEST(Typing, CobolNumberFieldWithoutNumautoShiftsOnlyTheField) {
    Typing ty({"000100 ABC"});
    ty.e->profile->NumberType = NUMTYPE_COBOL;
    ty.e->profile->NumberAuto = NUMAUTO_NONE;
    ty.e->profile->NumberColStart = 1;
    ty.e->profile->NumberColEnd = 6;
    // Leaves column 6 blank as room for one insert. A 9 typed at column 2 pushes "0100" to columns
    // 3 to 6 and uses up that blank, while "ABC" stays at column 8.
    LineSetText(ty.e, EditNthDataLine(ty.e, 1), "00100  ABC", 10);
    ty.At(2, 11);  // data column 2
    ty.Type("9");
    EXPECT_EQ("090100 ABC", ty.Line(1));  // columns 2..6 shift, the text after the field stays
    ty.Type("8");  // no blank left at the end of the field
    EXPECT_EQ("090100 ABC", ty.Line(1));
    EXPECT_EQ("Insert would exceed maximum record length or overrun line number field.", ty.Message());
}

TEST(Typing, HexRowsAreProtectedInThePrefix) {
    Typing ty({"ab"});
    // The hex row is appended after Bottom of File and put into grid row 4 by hand, as rows 1 to 3
    // hold Top, the data line and Bottom. Both its prefix and its data columns refuse typing.
    LineRecord* hex = LineNew(ty.e, nullptr, 0);
    hex->type = LINE_HEX_SEP;
    DListAppend(&ty.e->lines, LineNode(hex));
    ty.e->frame[3] = hex;
    ty.At(4, 2);
    ty.Type("d");
    EXPECT_EQ("CHARIN05: Protected", ty.Popup());
    ty.popups->clear();
    ty.At(4, 12);
    ty.Type("d");
    EXPECT_EQ("CHARIN05: Protected", ty.Popup());
}

TEST(Typing, HexRowsTypeTheirDigitPairOnTheDataLine) {
    Typing ty({"A1"});
    ty.t.s->insertMode = 0;
    LineRecord* data = EditNthDataLine(ty.e, 1);
    // The digits stand below their characters: "A" is X'41' and "1" is X'31', which gives "43" in
    // the high row and "11" in the low row.
    const char* texts[] = {"43", "11", "--"};
    const int types[] = {LINE_HEX_HIGH, LINE_HEX_LOW, LINE_HEX_SEP};
    for (int i = 0; i < 3; ++i) {
        LineRecord* h = LineNew(ty.e, texts[i], 2);
        h->type = static_cast<uint8_t>(types[i]);
        DListInsertBefore(&ty.e->lines, LineNode(data->next), LineNode(h));
        // The next row goes in after this one, which keeps the order high, low, separator. The
        // grid then has the data line on row 2 and its hex rows on 3 to 5.
        data = h;
    }
    ty.e->hexMode = 1;
    ty.e->hexRowsPerLine = 3;
    EditFrameBuild(ty.e);
    ty.At(3, 10);  // high nibbles of 'A'
    // Changes X'41' to X'61', an "a", on the data line. The cursor stays on the hex row it typed
    // in.
    ty.Type("6");
    EXPECT_EQ("a1", ty.Line(1));
    EXPECT_EQ(3, ty.e->cursorRow);
    ty.At(4, 11);  // low nibble of '1'
    // The low digit of X'31' becomes 2, which makes the character a "2".
    ty.Type("2");
    EXPECT_EQ("a2", ty.Line(1));
    EXPECT_EQ(4, ty.e->cursorRow);
    ty.At(5, 10);
    ty.Type("0");
    EXPECT_EQ("CHARIN05: Protected", ty.Popup());
    EXPECT_EQ("a2", ty.Line(1));
}

TEST(Typing, WordWrapCarriesTheRestOfTheLineToANewLine) {
    Typing ty({"one two three"});
    ty.e->mode = 'E';
    ty.e->wordWrapColumn = 10;
    // The line would grow to 14 characters. The last blank within column 10 is at column 8, so the
    // line is cut there and "three" moves down with the typed "s" behind it.
    ty.At(2, 9 + 14);  // data column 14, after "three"
    ty.Type("s");
    EXPECT_EQ("one two", ty.Line(1));
    EXPECT_EQ("threes", ty.Line(2));
}

TEST(Typing, WordWrapInsideTheLineLosesNothing) {
    Typing ty({"one two three four"});
    ty.e->wordWrapColumn = 10;
    // The typed X first makes "one two thrXee four". The cut at column 8 carries "thrXee four"
    // down, which with 11 characters is still too long and is cut again at its own blank.
    ty.At(2, 9 + 12);  // data column 12, inside "three"
    ty.Type("X");
    EXPECT_EQ("one two", ty.Line(1));
    EXPECT_EQ("thrXee", ty.Line(2));  // the carried text wraps again at column 10
    EXPECT_EQ("four", ty.Line(3));
}

TEST(Typing, WordWrapWithoutBlanksRefuses) {
    Typing ty({"abcdefghijkl"});
    ty.e->wordWrapColumn = 10;
    // One past the twelve characters. Without a blank there is no place to cut, so the key is
    // refused and not stored.
    ty.At(2, 9 + 13);
    ty.Type("x");
    EXPECT_EQ("Current line full, has no blanks, can not wrap word.", ty.Message());
    EXPECT_EQ("abcdefghijkl", ty.Line(1));
}

// ---------------------------------------------------------------------------------------------
// Prefix fields

TEST(Typing, PrefixField) {
    Typing ty({"a", "b"});
    ty.At(2, 5);
    ty.Type("dd");
    // The cursor stood at column 5 of an empty prefix, yet the command starts at column 1 and the
    // cursor ends behind it, at 3.
    EXPECT_EQ("dd       ", ty.Prefix(1));
    EXPECT_EQ(3, ty.e->cursorCol);

    // A blank in column 1 clears the field and the label.
    memcpy(LineExtrasMake(EditNthDataLine(ty.e, 1))->label, ".A", 2);
    ty.At(2, 1);
    ty.Type(" ");
    EXPECT_EQ("         ", ty.Prefix(1));
    EXPECT_STREQ("         ", EditNthDataLine(ty.e, 1)->Label());
    // Clearing the field also has to take the waiting "dd" off the list of entries, or the command
    // would still be pending without being visible.
    EXPECT_EQ(nullptr, ty.e->prefixEntries.head);
}

TEST(Typing, PrefixTypingIsAllowedInBrowse) {
    Typing ty({"a"});
    // Only the data is protected in BROWSE; a line command can still be entered.
    ty.e->mode = 'B';
    ty.At(2, 1);
    ty.Type("x");
    EXPECT_EQ("x        ", ty.Prefix(1));
    EXPECT_EQ("a", ty.Line(1));
}

// ---------------------------------------------------------------------------------------------
// Editing keys

TEST(Typing, DeleteBackspaceAndDeleol) {
    Typing ty({"abcdef"});
    // Data column 2, the "b". After its deletion the cursor stays there, so the backspace removes
    // the "a" to its left and moves to column 10.
    ty.At(2, 11);
    EditDeleteKey(ty.e);
    EXPECT_EQ("acdef", ty.Line(1));
    EditBackspaceKey(ty.e);  // insert mode: deletes the character left of the cursor
    EXPECT_EQ("cdef", ty.Line(1));
    EXPECT_EQ(10, ty.e->cursorCol);
    // Data column 3, where the "e" stands now: DELEOL removes it and what follows, and leaves
    // "cd".
    ty.At(2, 12);
    EditDelEolCmd(ty.e);
    EXPECT_EQ("cd", ty.Line(1));

    // Overtype with the Intelligent backspace only moves.
    ty.t.s->insertMode = 0;
    ty.t.s->backspaceKeyMode = 'I';
    EditBackspaceKey(ty.e);
    EXPECT_EQ("cd", ty.Line(1));
    EXPECT_EQ(11, ty.e->cursorCol);
    // In mode D the backspace deletes in overtype too: from column 11 it removes the "c" and
    // leaves "d".
    ty.t.s->backspaceKeyMode = 'D';
    EditBackspaceKey(ty.e);
    EXPECT_EQ("d", ty.Line(1));
}

TEST(Typing, DeleteKeyInThePrefixAndInBrowse) {
    Typing ty({"abc"});
    // Delete in the prefix works on the line command and closes the gap, so "CC" becomes "C".
    LineCmdFieldSet(ty.e, EditNthDataLine(ty.e, 1), "CC");
    ty.At(2, 1);
    EditDeleteKey(ty.e);
    EXPECT_EQ("C        ", ty.Prefix(1));
    ty.e->mode = 'B';
    ty.At(2, 10);
    EditDeleteKey(ty.e);
    EXPECT_EQ("abc", ty.Line(1));
    EXPECT_EQ("BROWSE05: In BROWSE, no modify allowed", ty.Popup());
}

TEST(Typing, DeleolWithoutCursorRow) {
    Typing ty({"abc"});
    // Row 0 is no row of the grid, so there is no line under the cursor.
    ty.At(0, 0);
    EditDelEolCmd(ty.e);
    EXPECT_EQ("The cursor must be on a data line to do DELEOL.", ty.Message());
}

// Delete, DELEOL and End say an edition's own words through the one step of each key: off a
// line, a change in BROWSE, the cut of a selection in BROWSE; the line stays as it was.
std::vector<std::string> g_said;

TEST(Typing, EditingKeysSayAnEditionsWords) {
    static const EditKeyWords words = {
        [](SessionContext*, const char* id, const char* text) { g_said.push_back(std::string(id) + " " + text); },
        {"OFF", "off a line"},
        {"BRO", "in browse"},
        {"SEL", "a selection in browse"}};
    // The key functions share one signature, so the table can hold them as pointers. A selection
    // in BROWSE has words of its own, which are said in place of the ones for a plain change.
    struct Case {
        const char* what;
        void (*key)(EditRecord* e, const EditKeyWords& w);
        int row, col;
        char mode;
        int selection;
        const char* said;
    } cases[] = {
        {"Delete off a line", EditDeleteKeyAs, 0, 0, 'E', 0, "OFF off a line"},
        {"Delete in BROWSE", EditDeleteKeyAs, 2, 10, 'B', 0, "BRO in browse"},
        {"Delete of a selection in BROWSE", EditDeleteKeyAs, 2, 10, 'B', 1, "SEL a selection in browse"},
        {"DELEOL off a line", EditDelEolAs, 0, 0, 'E', 0, "OFF off a line"},
        {"DELEOL in BROWSE", EditDelEolAs, 2, 10, 'B', 0, "BRO in browse"},
        {"End off a line", EditEndKeyAs, 0, 0, 'E', 0, "OFF off a line"},
    };
    for (const Case& c : cases) {
        Typing ty({"abc"});
        ty.e->mode = c.mode;
        ty.At(c.row, c.col);
        // Only the flag is set and no line is marked: the refusal depends on the flag, and the
        // text must stay as it is.
        ty.e->selectionActive = c.selection;
        g_said.clear();
        c.key(ty.e, words);
        EXPECT_EQ(std::vector<std::string>{c.said}, g_said) << c.what;
        EXPECT_EQ("abc", ty.Line(1)) << c.what;
        // Put back before the destructor frees the edit, as no real selection stands behind the
        // flag.
        ty.e->selectionActive = 0;
    }
}

// Tab walks as an edition's form says: where it goes off a line, on Top and Bottom of Data, at a
// single stop at column 1 and down to the next row. Rows: 1 Top of Data, 2 and 3 the lines, 4
// Bottom of Data; the prefix is 9 wide.
int g_bottomTabs;

TEST(Typing, TabWalksAsAnEditionsFormSays) {
    // Has a function to say words but no words, so a message that came through it regardless would
    // still be recorded.
    const EditKeyWords silent = {
        [](SessionContext*, const char* id, const char* text) { g_said.push_back(std::string(id) + " " + text); },
        {nullptr, nullptr},
        {nullptr, nullptr},
        {nullptr, nullptr}};
    EditKeyWords named = silent;
    named.offLine = {"TAB1", "off a line"};
    // The two forms differ in every setting, so a row for one of them cannot pass by following the
    // other's rules.
    const EditTabForm shared = {silent, nullptr, 0, 1, 0, 0};
    EditTabForm own = {named, [](EditRecord*) { ++g_bottomTabs; }, 1, 0, 1, 1};
    // With a stop at 5, Tab from screen column 10 goes to 9 + 5 = 14. Column 39 is data column 30,
    // which has no stop after it, so Tab goes down a row: to column 10 in the shared form and to
    // column 1 in the own form.
    struct Case {
        const char* what;
        const EditTabForm* form;
        int stop1, stop2;  // tab stops (0: none)
        int row, col;
        int wantRow, wantCol;
        const char* said;
        int bottomTabs;
    } cases[] = {
        {"down to the first data column", &shared, 0, 0, 2, 9 + 30, 3, 10, "", 0},
        {"down to the prefix", &own, 0, 0, 2, 9 + 30, 3, 1, "", 0},
        {"a stop on Top of Data", &shared, 5, 10, 1, 10, 1, 14, "", 0},
        {"Top of Data goes down", &own, 5, 10, 1, 10, 2, 1, "", 0},
        {"a single stop at 1 goes back to the first data column", &shared, 1, 0, 2, 15, 2, 10, "", 0},
        {"a single stop at 1 is passed", &own, 1, 0, 2, 15, 3, 1, "", 0},
        {"Bottom of Data as a line", &shared, 0, 0, 4, 12, 4, 10, "", 0},
        {"Bottom of Data has its own step", &own, 0, 0, 4, 12, 4, 12, "", 1},
        {"off a line, named", &own, 0, 0, 0, 0, 0, 0, "TAB1 off a line", 0},
    };
    for (const Case& c : cases) {
        Typing ty({"abcdef", "second"});
        ty.e->profile->tabStops[0] = c.stop1;
        ty.e->profile->tabStops[1] = c.stop2;
        ty.At(c.row, c.col);
        g_said.clear();
        g_bottomTabs = 0;
        EditTabKeyAs(ty.e, *c.form);
        EXPECT_EQ(c.wantRow, ty.e->cursorRow) << c.what;
        EXPECT_EQ(c.wantCol, ty.e->cursorCol) << c.what;
        EXPECT_EQ(*c.said ? std::vector<std::string>{c.said} : std::vector<std::string>{}, g_said) << c.what;
        // Counts the calls of the form's own step, which is expected only on Bottom of Data; there
        // the cursor is left where it was.
        EXPECT_EQ(c.bottomTabs, g_bottomTabs) << c.what;
    }
}

TEST(Typing, DelwordDeletesTheWordUnderTheCursorAndItsBlanks) {
    // Column 15 is data column 6, in the "two" of columns 5 to 7. The word goes together with the
    // blanks at 8 and 9, and the cursor returns to the start of the word, 9 + 5 = 14. The blanks
    // before a deleted last word stay.
    struct Case {
        const char* text;
        int col;  // screen column (prefix 9)
        char mode;
        const char* expected;
        int cursorCol;
        const char* message;
    } cases[] = {
        {"one two  three", 15, 'E', "one three", 14, ""},    // middle of "two": back to its start
        {"one two  three", 10, 'E', "two  three", 10, ""},   // first word
        {"one two  three", 23, 'E', "one two  ", 19, ""},    // last word, nothing after it
        {"one two", 13, 'E', "one two", 13, "Cursor must be on non-blank, command ignored."},
        {"one two", 30, 'E', "one two", 30, "Cursor must be on non-blank, command ignored."},
        {"one two", 5, 'E', "one two", 5, "Cursor must be in data area, command ignored."},
        {"one two", 10, 'B', "one two", 10, "In BROWSE, no modify allowed"},
    };
    for (const Case& c : cases) {
        Typing ty({c.text});
        ty.e->mode = c.mode;
        ty.At(2, c.col);
        Ui().messages.clear();
        ty.popups->clear();
        EditDelWordCmd(ty.e);
        EXPECT_EQ(c.expected, ty.Line(1)) << c.text << " @" << c.col;
        EXPECT_EQ(c.cursorCol, ty.e->cursorCol) << c.text << " @" << c.col;
        // The BROWSE refusal comes as a popup and the others as messages. The popup's id of ten
        // characters is cut off below, so the table can hold the bare words.
        std::string said = ty.Message().empty() ? ty.Popup() : ty.Message();
        if (said.rfind("BROWSE05: ", 0) == 0) said = said.substr(10);
        EXPECT_EQ(c.message, said) << c.text << " @" << c.col;
    }
}

TEST(Typing, SaveReminderAfterTheKeystrokeLimit) {
    Typing ty({""});
    ty.e->profile->PromptKeystrokeLimit = 3;
    const std::string reminder = "You requested to be prompted for a possible SAVE after ";
    // Three keys reach the limit but do not exceed it, so nothing is said yet.
    ty.Type("abc");
    EXPECT_EQ(std::string::npos, ty.Message().find(reminder));
    ty.Type("d");  // the counter now exceeds the limit
    // rfind from position 0 tests that the message starts with the reminder. The key that sets it
    // off is still stored, as "abcd" below shows.
    EXPECT_EQ(0u, ty.Message().rfind(reminder, 0)) << ty.Message();
    EXPECT_EQ(0, ty.e->typingCount);
    EXPECT_EQ("abcd", ty.Line(1));
    Ui().messages.clear();
    ty.Type("efg");
    EXPECT_TRUE(ty.Message().empty());  // counted again from 0
    // A limit of 0 turns the reminder off; otherwise the five keys that follow would bring it up.
    ty.e->profile->PromptKeystrokeLimit = 0;
    ty.Type("hijkl");
    EXPECT_TRUE(ty.Message().empty());
}

TEST(Typing, DataAndHexin) {
    Typing ty({""});
    // The blanks before the quote are dropped, while the one inside the quotes is kept.
    EditDataCmd(ty.e, "  'a b'");
    EXPECT_EQ("a b", ty.Line(1));
    EditHexInCmd(ty.e, "4");
    EXPECT_EQ("HEXIN input must be in pairs.", ty.Message());
    EditHexInCmd(ty.e, "4G");
    EXPECT_EQ("HEXIN digit must be in range 0..9  A..F", ty.Message());
    // A blank between the pairs is allowed, and the bytes go in at the cursor, behind the "a b"
    // typed before. The two refused inputs have left nothing in the line.
    EditHexInCmd(ty.e, "41 42");
    EXPECT_EQ("a bAB", ty.Line(1));
}

TEST(Typing, HomeEndAndTab) {
    Typing ty({"  abc  "});
    ty.At(2, 10);
    EditEndKey(ty.e);
    EXPECT_EQ(9 + 6, ty.e->cursorCol);  // after the last non-blank
    // Home goes to the first data column, not to the first character that is not blank.
    EditHomeKey(ty.e);
    EXPECT_EQ(10, ty.e->cursorCol);
    ty.At(2, 3);
    EditEndKey(ty.e);  // in the prefix: its last column
    EXPECT_EQ(9, ty.e->cursorCol);
    // Tab stops 5 and 10.
    ty.e->profile->tabStops[0] = 5;
    ty.e->profile->tabStops[1] = 10;
    ty.At(2, 10);
    EditTabKey(ty.e);
    EXPECT_EQ(9 + 5, ty.e->cursorCol);
    EditTabKey(ty.e);
    EXPECT_EQ(9 + 10, ty.e->cursorCol);
    EditBackTabKey(ty.e);
    EXPECT_EQ(9 + 5, ty.e->cursorCol);
}

TEST(Typing, TabAndBackTabStepThroughColorizationFields) {
    // Without tab stops the starts of the mode's colorization fields are the stops; an "Undefined"
    // slot is none. Prefix 9: data column d stands at screen column 9 + d.
    struct Case {
        int offset;
        int row, col;
        int back;  // 0 Tab, 1 Shift+Tab
        int row2, col2;
    } cases[] = {
        {0, 2, 10, 0, 2, 9 + 8},    // column 1 -> field at 8 (the Undefined one at 5 is skipped)
        {0, 2, 9 + 8, 0, 2, 9 + 20},
        {0, 2, 9 + 20, 0, 3, 10},   // beyond the last field: next row, first data column
        {0, 2, 3, 0, 2, 10},        // from the prefix to the first data column
        {0, 2, 9 + 25, 1, 2, 9 + 20},
        {0, 2, 9 + 20, 1, 2, 9 + 8},
        {0, 2, 9 + 8, 1, 2, 10},    // no field before: to the first data column
        {0, 2, 10, 1, 2, 1},        // from the first data column to the prefix
        {4, 2, 10, 0, 2, 9 + 4},    // scrolled by 4: field 8 stands at data screen column 4
        {4, 2, 9 + 16, 1, 2, 9 + 4},
    };
    for (const Case& c : cases) {
        Typing ty({"one two three four five six", "second"});
        ClrSpec* spec = ClrSpecNew("t");
        // Out of column order, so Tab has to look for the nearest start after the cursor and
        // cannot just take the next slot.
        const int starts[] = {20, 5, 8};
        const char* names[] = {"Third", "Undefined", "Second"};
        for (int i = 0; i < 3; ++i) {
            ClrField& f = spec->fields[spec->fieldCount++];
            f.from = starts[i];
            f.to = starts[i] + 2;
            snprintf(f.name, sizeof f.name, "%s", names[i]);
        }
        ty.e->profile->clrEdit = spec;
        // The offset is subtracted from a field's column: with 4, the fields at 8 and 20 stand at
        // data screen columns 4 and 16.
        ty.e->horizOffset = c.offset;
        ty.At(c.row, c.col);
        if (c.back)
            EditBackTabKey(ty.e);
        else
            EditTabKey(ty.e);
        EXPECT_EQ(c.row2, ty.e->cursorRow) << c.col << (c.back ? " back" : " tab");
        EXPECT_EQ(c.col2, ty.e->cursorCol) << c.col << (c.back ? " back" : " tab");
        // Taken out of the profile before the spec is freed, so that neither the freeing of the
        // edit nor anything else reaches it through a stale pointer.
        ty.e->profile->clrEdit = nullptr;
        ClrSpecFree(spec);
    }
}

TEST(Typing, BackTabOnTopOfFileGoesToTheCommandField) {
    Typing ty({"a"});
    ty.At(1, 10);
    EditBackTabKey(ty.e);
    EXPECT_EQ(2, ty.e->focusPlace);
}

// ---------------------------------------------------------------------------------------------
// Cursor movement and edge scrolling

TEST(Cursor, CursormoveCommand) {
    std::vector<std::string> lines(150, "x");
    Typing ty(lines, 120);
    ty.At(1, 10);
    CursorMoveCmd(ty.e, "down 150");
    // From row 1 this is 99 rows down, although 150 were asked for and the grid has 120: the count
    // is limited.
    EXPECT_EQ(100, ty.e->cursorRow);
    CursorMoveCmd(ty.e, "UP LEFT");
    EXPECT_EQ("CURSOR5: CURSORMOVE unknown parameter: LEFT", ty.Popup());
    CursorMoveCmd(ty.e, "");
    EXPECT_EQ("CURSOR5: CURSORMOVE command requires parameter", ty.Popup());
    CursorMoveCmd(ty.e, "LCMD");
    EXPECT_EQ(1, ty.e->cursorCol);
}

TEST(Cursor, DownOnTheLastRowScrollsOnlyWhenAsked) {
    // Three rows show Top, "1" and "2", so the cursor on row 3 is at the edge while there are more
    // lines below.
    Typing ty({"1", "2", "3", "4", "5"}, 3);
    ty.At(3, 10);
    CursorDown(ty.e, CURSOR_PLAIN);
    EXPECT_EQ(2, ty.e->focusPlace);  // not scrolled: the command field
    EXPECT_EQ(LINE_TOP, ty.e->frame[0]->type);
    // The move before took the focus to the command field, so it is put back into the text by
    // hand.
    ty.e->focusPlace = 3;
    ty.e->scrollVAtEdge = 1;
    CursorDown(ty.e, CURSOR_PLAIN);
    EXPECT_EQ("1", LineText(ty.e->frame[0]));
    EXPECT_EQ(3, ty.e->cursorRow);
    EXPECT_EQ("3", LineText(EditCursorLine(ty.e)));
    CursorUp(ty.e, CURSOR_PLAIN);
    CursorUp(ty.e, CURSOR_PLAIN);
    // The first two moves go from row 3 to row 1. Only this third one meets the edge, and it
    // brings Top back into view.
    CursorUp(ty.e, CURSOR_PLAIN);  // first row: scrolls back up
    EXPECT_EQ(LINE_TOP, ty.e->frame[0]->type);
    EXPECT_EQ(1, ty.e->cursorRow);
}

TEST(Cursor, LeftAndRightAtTheEdges) {
    Typing ty({"abc", "def"});
    ty.At(2, 1);
    CursorLeft(ty.e, CURSOR_PLAIN);  // column 1: up one row to the last column
    EXPECT_EQ(1, ty.e->cursorRow);
    EXPECT_EQ(40, ty.e->cursorCol);
    ty.At(2, 40);
    CursorRight(ty.e, CURSOR_PLAIN);  // last column: down one row to column 1
    EXPECT_EQ(3, ty.e->cursorRow);
    EXPECT_EQ(1, ty.e->cursorCol);
    // With edge scrolling the same key at column 40 shifts the view by one column and no longer
    // changes the row.
    ty.e->scrollHAtEdge = 1;
    ty.e->focusPlace = 3;
    ty.At(2, 40);
    CursorRight(ty.e, CURSOR_PLAIN);
    EXPECT_EQ(1, ty.e->horizOffset);
    EXPECT_EQ(40, ty.e->cursorCol);
    // The first data column counts as the left edge while the view is shifted, so the key scrolls
    // back before it would enter the prefix.
    ty.At(2, 10);
    CursorLeft(ty.e, CURSOR_PLAIN);
    EXPECT_EQ(0, ty.e->horizOffset);
    EXPECT_EQ(10, ty.e->cursorCol);
}

TEST(Cursor, NotBeyondTheMaximumRecordLength) {
    Typing ty({"abc"}, 10, 'V', 20);
    // Data column 21, one past the longest record. The cursor may stand there but may not go
    // further.
    ty.At(2, 9 + 21);
    CursorRight(ty.e, CURSOR_PLAIN);
    EXPECT_EQ("Not allowed to move cursor beyond MaxRecLen.", ty.Message());
    EXPECT_EQ(30, ty.e->cursorCol);
}

TEST(Cursor, ShiftMovesSelectByStreamAndWholeLines) {
    Typing ty({"abcdef", "ghijkl"});
    ty.At(2, 10);
    CursorRight(ty.e, CURSOR_STREAM);
    CursorRight(ty.e, CURSOR_STREAM);
    EXPECT_EQ(1, ty.e->selectionActive);
    EXPECT_EQ(1, EditNthDataLine(ty.e, 1)->SelFrom());
    // Two moves select data columns 1 and 2: the cursor has reached column 3, and its own column
    // is not part of the stream.
    EXPECT_EQ(2, EditNthDataLine(ty.e, 1)->SelTo());
    CursorDown(ty.e, CURSOR_PLAIN);  // a plain move clears it
    EXPECT_EQ(0, ty.e->selectionActive);
    // The line the move starts on is selected as well as the one it reaches.
    ty.At(2, 3);  // prefix area: whole lines
    CursorDown(ty.e, CURSOR_LINES);
    EXPECT_EQ(CURSOR_LINES, ty.e->selMode);
    EXPECT_EQ(1, EditNthDataLine(ty.e, 2)->SelFrom());
}

TEST(Cursor, KeyboardSelectionAcrossLines) {
    Typing ty({"abcdef", "ghijkl", "mnopqr"});
    ty.At(2, 12);  // data column 3 of the first line
    CursorDown(ty.e, CURSOR_STREAM);
    EXPECT_EQ(3, EditNthDataLine(ty.e, 1)->SelFrom());
    // A line that the stream runs through to its end is marked far beyond its six characters, not
    // up to its length. On the last line the marks stop before the cursor, at column 2.
    EXPECT_EQ(128000, EditNthDataLine(ty.e, 1)->SelTo());
    EXPECT_EQ(1, EditNthDataLine(ty.e, 2)->SelFrom());
    EXPECT_EQ(2, EditNthDataLine(ty.e, 2)->SelTo());
    EXPECT_EQ(0, EditNthDataLine(ty.e, 3)->SelFrom());
    CursorUp(ty.e, CURSOR_STREAM);  // back on the anchor line: a stream on that line
    EXPECT_EQ(1, ty.e->selectionActive);
    EXPECT_EQ(0, EditNthDataLine(ty.e, 2)->SelFrom());

    // Whole lines from the prefix area: back on the anchor line the selection ends.
    SelectionClear(ty.e);
    ty.At(2, 2);
    CursorDown(ty.e, CURSOR_LINES);
    CursorDown(ty.e, CURSOR_LINES);
    EXPECT_EQ(CURSOR_LINES, ty.e->selMode);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(1, EditNthDataLine(ty.e, n)->SelFrom()) << n;
    CursorUp(ty.e, CURSOR_LINES);
    EXPECT_EQ(0, EditNthDataLine(ty.e, 3)->SelFrom());
    CursorUp(ty.e, CURSOR_LINES);
    EXPECT_EQ(0, ty.e->selectionActive);
}

TEST(Cursor, WordMoves) {
    Typing ty({"one two  three", "next"});
    // The words start at data columns 1, 5 and 10, and the double blank counts as one gap.
    ty.At(2, 10);
    CursorWordRight(ty.e, CURSOR_PLAIN);
    EXPECT_EQ(9 + 5, ty.e->cursorCol);
    CursorWordRight(ty.e, CURSOR_PLAIN);
    EXPECT_EQ(9 + 10, ty.e->cursorCol);
    CursorWordLeft(ty.e, CURSOR_PLAIN);
    EXPECT_EQ(9 + 5, ty.e->cursorCol);
    // Data column 15, one past the line's 14 characters, where no further word follows on the
    // line.
    ty.At(2, 9 + 15);
    CursorWordRight(ty.e, CURSOR_PLAIN);  // past the end: next data line
    EXPECT_EQ(3, ty.e->cursorRow);
    EXPECT_EQ(10, ty.e->cursorCol);
}

TEST(Cursor, MousePointToCell) {
    Typing ty({"abc"});
    // A margin of 2 pixels comes off first. Then 88 / 8 + 1 gives column 12 and 16 / 16 + 1 gives
    // row 2, with the cell size set by the fixture.
    MousePointToCell(ty.e, 2 + 8 * 11, 2 + 16 * 1);
    EXPECT_EQ(12, ty.e->cursorCol);
    EXPECT_EQ(2, ty.e->cursorRow);
    // The point falls on row 9, but the last filled row is Bottom of File on row 3.
    MousePointToCell(ty.e, 10, 2 + 16 * 8);  // below the last line: its row
    EXPECT_EQ(3, ty.e->cursorRow);
}

TEST(Cursor, NewLineKey) {
    // Three rows hold Top, "a" and "b", so the first Enter already puts the cursor on the last
    // row.
    Typing ty({"a", "b"}, 3);
    ty.At(2, 12);
    EditNewLineKey(ty.e);
    EXPECT_EQ(3, ty.e->cursorRow);
    EXPECT_EQ(1, ty.e->cursorCol);
    VarPut(ty.t.s, "ZEDIT.SCROLL.V.WHENENTERATBOT", "FALSE");
    EditNewLineKey(ty.e);
    EXPECT_EQ(2, ty.e->focusPlace);
}

// ---------------------------------------------------------------------------------------------
// Arrow keys with CTRL and Shift per ZEDIT.ARROWKEYMODE

TEST(ArrowKeys, ModesAndSelections) {
    // The keys are 0 left, 1 right, 2 up and 3 down. The selection is 1 for a rectangle, 2 for a
    // stream and 3 for whole lines. In "one two" the second word starts at data column 5, which is
    // why the word moves end at column 14.
    struct Case {
        const char* name;
        char mode;
        int which, ctrl, shift;
        int col;                  // cursor column before the key
        int selMode;              // selection afterwards (0 none)
        int cursorCol, cursorRow; // afterwards
        const char* message;
    } cases[] = {
        {"shift+right in the prefix moves only", 'V', 1, 0, 1, 3, 0, 4, 2, ""},
        {"shift+down in the prefix selects lines", 'V', 3, 0, 1, 3, 3, 3, 3, ""},
        {"shift+right in the data selects a stream", 'V', 1, 0, 1, 10, 2, 11, 2, ""},
        {"vyn ctrl+shift+right: rectangle", 'V', 1, 1, 1, 10, 1, 11, 2, ""},
        {"windows ctrl+shift+right: words as a stream", 'W', 1, 1, 1, 10, 2, 14, 2, ""},
        {"vyn ctrl+left has no meaning", 'V', 0, 1, 0, 12, 0, 12, 2, "CTRL+LeftArrow has no meaning in ArrowKeyMode=VYN."},
        {"windows ctrl+shift+up has no meaning", 'W', 2, 1, 1, 12, 0, 12, 2,
         "CTRL+Shift+UpArrow has no meaning in ArrowKeyMode=WINDOWS."},
        {"windows ctrl+right: next word", 'W', 1, 1, 0, 10, 0, 14, 2, ""},
        {"windows ctrl+up: first row", 'W', 2, 1, 0, 10, 0, 10, 1, ""},
    };
    for (const Case& c : cases) {
        Typing ty({"one two", "three"});
        // EditArrowKey gets only the session, so the edit has to hang on a task to be found.
        TaskNode* task = TaskNew(ty.t.s, "task", "typed");
        task->edit = ty.e;
        ty.t.s->arrowKeyMode = c.mode;
        ty.At(2, c.col);
        Ui().messages.clear();
        EditArrowKey(ty.t.s, c.which, c.ctrl, c.shift);
        EXPECT_EQ(c.selMode, ty.e->selectionActive ? ty.e->selMode : 0) << c.name;
        EXPECT_EQ(c.cursorCol, ty.e->cursorCol) << c.name;
        EXPECT_EQ(c.cursorRow, ty.e->cursorRow) << c.name;
        EXPECT_EQ(c.message, ty.Message()) << c.name;
        // The edit belongs to ty, whose destructor frees it. It is taken off the task first, so
        // that freeing the task cannot reach it.
        task->edit = nullptr;
        TaskFreeTop(ty.t.s);
    }
}

TEST(ArrowKeys, NoKeyboardSelectionInHexModeOrWithPendingLineCommands) {
    Typing ty({"one"});
    TaskNode* task = TaskNew(ty.t.s, "task", "typed");
    task->edit = ty.e;
    // The flag alone is enough for the refusal; no hex rows have to be in the grid.
    ty.e->hexMode = 1;
    EditArrowKey(ty.t.s, 1, 0, 1);
    EXPECT_EQ("Keyboard selection is not allowed in HEX view.\n\nUse Z or ZZ line command to select whole lines.",
              ty.Message());
    EXPECT_EQ(0, ty.e->selectionActive);
    task->edit = nullptr;
    TaskFreeTop(ty.t.s);
}

// Each edition's dialect words the refusal of a key selection: its messages (both when both
// apply), in the order shown, and whether a mouse selection ends with it.
TEST(ArrowKeys, KeySelectionRefusalsFollowTheDialect) {
    // Static, so that the captureless lambda below can reach it; the dialects can then hold that
    // lambda as a plain function.
    static std::vector<std::string> said;
    const auto say = [](SessionContext*, const char* id, const char* text) { said.push_back(std::string(id) + text); };
    const ArrowKeyDialect plain = {say, "hex refused", 0, {"", "", "", ""}, {"", "", "", ""}};
    // Its 1 ends the mouse selection when line commands wait, but not when HEX view is the reason,
    // as the table shows.
    const ArrowKeyDialect endsMouse = {say, "hex: other words", 1, {"", "", "", ""}, {"", "", "", ""}};
    // The last value stops after the first refusal. With both reasons present only the line
    // commands are named; HEX view is still said when it is the only one.
    const ArrowKeyDialect firstOnly = {say, "hex refused", 0, {"", "", "", ""}, {"", "", "", ""}, 1};
    const std::string pending = "Selection is not allowed when unprocessed line commands are present.";
    struct Case {
        const char* name;
        const ArrowKeyDialect* dialect;
        bool lineCommands, hex;
        int allowed;
        std::vector<std::string> said;
        int mouseSelecting;
    } cases[] = {
        {"nothing in the way", &plain, false, false, 1, {}, 1},
        {"line commands wait", &plain, true, false, 0, {pending}, 1},
        {"HEX view", &plain, false, true, 0, {"hex refused"}, 1},
        {"both, both said", &plain, true, true, 0, {pending, "hex refused"}, 1},
        {"line commands wait, the mouse selection ends", &endsMouse, true, false, 0, {pending}, 0},
        {"HEX view in other words, the mouse selection stays", &endsMouse, false, true, 0, {"hex: other words"}, 1},
        {"both, only the first said", &firstOnly, true, true, 0, {pending}, 1},
        {"HEX view alone, said where only the first is", &firstOnly, false, true, 0, {"hex refused"}, 1},
    };
    for (const Case& c : cases) {
        Typing ty({"one", "two"});
        said.clear();
        ty.e->hexMode = c.hex;
        ty.e->mouseSelecting = 1;
        // A line command waiting: its entry, left out again before the edit is freed.
        DListNode waiting{};
        // The head alone makes the list count as not empty. The node lives on this loop's stack,
        // so the pointer must be gone before ty frees the edit.
        if (c.lineCommands) ty.e->prefixEntries.head = &waiting;
        EXPECT_EQ(c.allowed, KeySelectionAllowedAs(ty.e, *c.dialect)) << c.name;
        ty.e->prefixEntries.head = nullptr;
        EXPECT_EQ(c.said, said) << c.name;
        EXPECT_EQ(c.mouseSelecting, ty.e->mouseSelecting) << c.name;
    }
}

// Shift+End on KalverEdition's edit selects to the end of the line, or says the first reason why
// not: the waiting line commands before HEX view.
TEST(ArrowKeys, ShiftEndSelectsToTheEndOrSaysTheFirstRefusal) {
    static std::vector<std::string> run;
    const std::string pending = "Selection is not allowed when unprocessed line commands are present.";
    const std::string hex =
        "Keyboard selection is not allowed in HEX view.\n\nUse Z or ZZ line command to select whole lines.";
    // A refusal must also keep the command from running, so the cases with a message expect no
    // run.
    struct Case {
        const char* name;
        bool lineCommands, hex;
        std::vector<std::string> messages, run;
    } cases[] = {
        {"nothing in the way", false, false, {}, {"SELECT EOL"}},
        {"line commands wait", true, false, {pending}, {}},
        {"HEX view", false, true, {hex}, {}},
        {"both: only the first", true, true, {pending}, {}},
    };
    const auto saved = g_calls.pcmdExecute;
    for (const Case& c : cases) {
        Typing ty({"one two"});
        TaskNode* task = TaskNew(ty.t.s, "task", "typed");
        task->edit = ty.e;
        ty.e->hexMode = c.hex;
        DListNode waiting{};
        if (c.lineCommands) ty.e->prefixEntries.head = &waiting;
        run.clear();
        g_calls.pcmdExecute = [](SessionContext*, const char* line) {
            run.push_back(line);
            return 0;
        };
        Ui().messages.clear();
        // The key handler gets no Shift argument, so the key is marked as held in the keyboard
        // state of this thread; the high bit, 0x80, means down.
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_SHIFT] = 0x80;
        SetKeyboardState(keys);
        EditWndCommand(ty.t.s, EDITWND_CMD_END, 0);
        // Released right after the call, or later tests on this thread would still find Shift held
        // down.
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
        // Put back before the checks, and while the edit and its task still exist.
        g_calls.pcmdExecute = saved;
        ty.e->prefixEntries.head = nullptr;
        EXPECT_EQ(c.messages, Ui().messages) << c.name;
        EXPECT_EQ(c.run, run) << c.name;
        task->edit = nullptr;
        TaskFreeTop(ty.t.s);
    }
}

// ---------------------------------------------------------------------------------------------
// Right-click menu items

TEST(EditPopup, ItemsAreCountedAsTheMenuIsBuilt) {
    // Empty entries are skipped and not counted, so "Save" is item 1 in spite of the two leading
    // commas. A separator counts as an item, and quotes around an item are removed.
    const char* value = ",,Save,--------,\"Find x\",Cancel";
    char item[EDIT_POPUP_ITEM_MAX + 1];
    const char* expected[] = {"Save", "--------", "Find x", "Cancel"};
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(1, EditPopupItem(value, i + 1, item));
        EXPECT_STREQ(expected[i], item);
    }
    // One past the last item returns 0, which tells a caller that counts upwards from 1 where to
    // stop. An empty value has no first item either.
    EXPECT_EQ(0, EditPopupItem(value, 5, item));
    EXPECT_EQ(0, EditPopupItem("", 1, item));
}

}  // namespace
