/*
 * Tests panels made of objects: adding them within set limits, finding and clearing them, and
 * composing a row into text, cell kinds and colours. The panel tests build a panel, fill it
 * through DLMAddObj and then look at the stored objects or at what Row gives back. Rows and
 * columns count from 1, but the arrays Row fills count from 0, so column c is at index c - 1. The
 * window-size, cell-count and key-map tests need no panel. Shown messages are read back through
 * Ui(), so the table tests that check them clear them before each case.
 */
#include <cstring>

#include "tobel_fixture.h"

namespace {

using PanelObjects = TobelTest;

// Every check of adding an object, with the message it gives and whether the object is kept.
TEST_F(PanelObjects, AddChecksRefuseWithTheirMessages) {
    // The cases sit on both sides of each limit: a name of 31 characters is kept and one of 32
    // refused, as are rows 200 and 201, columns 399 and 400, and content widths 399 and 400. A bad
    // display width only warns, so the result stays 0. The edit line and scroll bar cases take
    // display width 0 and content width 5000 without a message.
    struct Case {
        const char* name;
        uint32_t type;
        int row, col, display, content;
        int result;
        const char* message;  // the start of the message shown ("" none)
    } cases[] = {
        {"A", 6, 1, 1, 5, 5, -1, "ID:  DLM5\n\nDLMAddObj: object at row 1, col 1, invalid object type."},
        {"A", 9, 1, 1, 5, 5, -1, "ID:  DLM5\n"},
        {"", POBJ_INPUT, 2, 3, 5, 5, -1, "ID:  DLM10\n\nDLMAddObj: INPUT object at row 2, col 3, requires name."},
        {"N23456789012345678901234567890123", POBJ_BUTTON, 1, 1, 2, 2, -1,
         "ID:  DLM15\n\nDLMAddObj: BUTTON object at row 1, col 1, name too long."},
        {"N2345678901234567890123456789012", POBJ_BUTTON, 1, 1, 2, 2, -1, "ID:  DLM15"},
        {"N234567890123456789012345678901", POBJ_BUTTON, 1, 1, 2, 2, 0, ""},
        {"A", POBJ_STATIC, 201, 1, 5, 5, -1,
         "ID:  DLM20\n\nDLMAddObj: STATIC object at row 201, col 1, row must be between 1 and 200."},
        {"A", POBJ_STATIC, 0, 1, 5, 5, -1, "ID:  DLM20"},
        {"A", POBJ_STATIC, 200, 1, 5, 5, 0, ""},
        {"A", POBJ_CHOICE, 3, 400, 5, 5, -1,
         "ID:  DLM25\n\nDLMAddObj: CHOICE object at row 3, col 400, col must be between 1 and 399."},
        {"A", POBJ_CHOICE, 3, 399, 5, 5, 0, ""},
        {"A", POBJ_INPUT, 3, 1, 10, 400, -1,
         "ID:  DLM35\n\nDLMAddObj: INPUT object, row 3, col 1, content width 400 exceeds max possible width 399."},
        {"A", POBJ_INPUT, 3, 1, 10, 399, 0, ""},
        {"A", POBJ_BUTTON, 3, 1, 0, 5, 0,
         "ID:  DLM30\n\nDLMAddObj: Object name A, type BUTTON, at row 3, col 1, display width 1, will display as '?'"},
        {"A", POBJ_BUTTON, 3, 1, 400, 5, 0, "ID:  DLM30"},
        {"E", POBJ_EDITLINE, 3, 1, 0, 5000, 0, ""},
        {"S", POBJ_SCROLLV, 3, 1, 0, 5000, 0, ""},
    };
    for (const Case& c : cases) {
        // Each case needs a reset state and its own panel, because the count below must find this
        // case's object alone.
        TeReset(s);
        Ui().messages.clear();
        Ui().answers = {UI_ANSWER_YES};  // keep the pop-up: no id turns short
        TextPanel* p = Panel(200, 399);
        EXPECT_EQ(DLMAddObj(p, c.name, "x", nullptr, c.type, c.row, c.col, c.display, c.content, 0, 3), c.result)
            << c.name << " type " << c.type << " row " << c.row;
        std::string shown = LastMessage();
        // Only the start is compared, so an empty expected message would match anything; the check
        // after this one covers that case.
        EXPECT_EQ(shown.compare(0, strlen(c.message), c.message), 0) << shown;
        if (!*c.message) {
            EXPECT_TRUE(Ui().messages.empty()) << shown;
        }
        int kept = 0;
        // Counting over every row also shows that a refused object was not stored on some other
        // row.
        for (int r = 1; r <= 200; r++) kept += p->rows[r].count;
        // A scroll bar hangs on the panel itself and not on a row, so without this line the
        // POBJ_SCROLLV case would count 0.
        if (p->scrollBar) kept++;
        EXPECT_EQ(kept, c.result == 0 ? 1 : 0) << c.name << " row " << c.row;
    }
}

TEST_F(PanelObjects, TooNarrowObjectShowsAQuestionMark) {
    Ui().answers = {UI_ANSWER_YES};
    TextPanel* p = Panel(20, 80);
    // Display width 0 is raised to 1, and the content width of 5 drops to 1 with it. The text
    // "Press" is replaced by "?", while the extra text "END" is kept.
    ASSERT_EQ(DLMAddObj(p, "B", "Press", "END", POBJ_BUTTON, 4, 10, 0, 5, 0, 2), 0);
    PanelObj* o = DLMObjFind(p, "B");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->displayWidth, 1);
    EXPECT_EQ(o->contentWidth, 1);
    EXPECT_STREQ(o->text, "?");
    EXPECT_STREQ(o->extra, "END");
}

// The text reads back trimmed; an all-blank field reads back empty, whatever the buffer held.
TEST_F(PanelObjects, TextReadsBackTrimmedAndEmptyWhenBlank) {
    TextPanel* p = Panel(20, 80);
    ASSERT_EQ(DLMAddObj(p, "F", "  ab c ", nullptr, POBJ_INPUT, 2, 2, 10, 12, 0, 3), 0);
    PanelObj* o = DLMObjFind(p, "F");
    // The 7 characters given are stored with their outer blanks and padded to the content width of
    // 12, not to the display width of 10.
    EXPECT_EQ(std::string(o->text), "  ab c      ");
    char out[64];
    DLMObjTextGet(o, out);
    EXPECT_STREQ(out, "ab c");
    DLMObjSetText(o, "");
    DLMObjTextGet(o, out);
    EXPECT_STREQ(out, "");
    DLMObjSetText(o, "1234567890123456");  // cut to the content width
    EXPECT_EQ(std::string(o->text), "123456789012");
}

TEST_F(PanelObjects, LookupsByNameAndPosition) {
    TextPanel* p = Panel(20, 80);
    DLMAddObj(p, "L", "Label", nullptr, POBJ_STATIC, 5, 2, 5, 5, 0, 0);
    DLMAddObj(p, "F", "", nullptr, POBJ_INPUT, 5, 10, 6, 6, 0, 3);
    DLMAddObj(p, "F", "", nullptr, POBJ_INPUT, 7, 10, 6, 6, 0, 3);  // a second of that name
    // With two objects named F the one added first, on row 5, is found. Names are matched by case,
    // so "f" finds nothing.
    EXPECT_EQ(DLMObjFind(p, "F")->row, 5);
    EXPECT_EQ(DLMObjFind(p, "f"), nullptr);
    EXPECT_EQ(DLMObjAt(p, 5, 3), nullptr);  // a label is never found by position
    EXPECT_EQ(DLMObjAt(p, 5, 10)->row, 5);
    // The field covers columns 10 to 15 (10 + 6 - 1), so 15 still hits it and 16 does not.
    EXPECT_EQ(DLMObjAt(p, 5, 15)->row, 5);
    EXPECT_EQ(DLMObjAt(p, 5, 16), nullptr);
    // Without a panel a lookup gives null and a column falls back to 1.
    EXPECT_EQ(DLMObjFind(nullptr, "F"), nullptr);
    EXPECT_EQ(DLMColFromX(nullptr, 50), 1);
}

TEST_F(PanelObjects, EditBandClearKeepsTheChromeRows) {
    TextPanel* p = Panel(20, 80);
    // Both ends belong to the band: rows 2 and 18 are cleared, while their neighbours 1 and 19
    // stay.
    p->firstEditRow = 2;
    p->lastEditRow = 18;
    DLMAddObj(p, "TOP", "t", nullptr, POBJ_STATIC, 1, 1, 1, 1, 0, 0);
    DLMAddObj(p, "BODY", "b", nullptr, POBJ_STATIC, 2, 1, 1, 1, 0, 0);
    DLMAddObj(p, "BODY2", "b", nullptr, POBJ_STATIC, 18, 1, 1, 1, 0, 0);
    DLMAddObj(p, "BOTTOM", "b", nullptr, POBJ_STATIC, 19, 1, 1, 1, 0, 0);
    DLMAddObj(p, "SB", nullptr, nullptr, POBJ_SCROLLV, 2, 78, 2, 10, 0, 0);
    DLMEditBandClear(p);
    EXPECT_NE(DLMObjFind(p, "TOP"), nullptr);
    EXPECT_NE(DLMObjFind(p, "BOTTOM"), nullptr);
    EXPECT_EQ(DLMObjFind(p, "BODY"), nullptr);
    EXPECT_EQ(DLMObjFind(p, "BODY2"), nullptr);
    // The scroll bar starts inside the band and goes with it; the panel's pointer must be null
    // afterwards.
    EXPECT_EQ(p->scrollBar, nullptr);
}

using RowComposition = TobelTest;

TEST_F(RowComposition, FieldsShowTheirExtentByFieldEffect) {
    struct Case {
        int rowGap;
        // The field is 8 wide at column 2. With no row gap its 6 unused cells show underscores;
        // with a gap of 1 or 4 they stay blank. The content width of 20 plays no part.
        const char* shown;
    } cases[] = {{0, " ab______"}, {4, " ab      "}, {1, " ab      "}};
    for (const Case& c : cases) {
        TeReset(s);
        Te()->rowGap = c.rowGap;
        TextPanel* p = Panel(20, 80);
        DLMAddObj(p, "F", "ab", nullptr, POBJ_INPUT, 3, 2, 8, 20, 0, 3);
        uint8_t kinds[PANEL_MAX_COLS + 1];
        EXPECT_EQ(Row(p, 3, 80, kinds), c.shown) << "gap " << c.rowGap;
        EXPECT_EQ(kinds[0], CELL_NONE);
        for (int i = 1; i <= 8; i++) EXPECT_EQ(kinds[i], CELL_INPUT);
        EXPECT_EQ(kinds[9], CELL_NONE);
    }
}

TEST_F(RowComposition, ChoiceEndsInItsButtonCells) {
    TextPanel* p = Panel(20, 80);
    // Display width 10 from column 3 covers cells 3 to 12. The last two are the button, which
    // leaves 8 for the text, so "Selection" loses its final letter.
    DLMAddObj(p, "C", "Selection", nullptr, POBJ_CHOICE, 4, 3, 10, 20, 0, 3);
    uint8_t kinds[PANEL_MAX_COLS + 1], fg[PANEL_MAX_COLS + 1], bg[PANEL_MAX_COLS + 1];
    std::string row = Row(p, 4, 80, kinds, fg, bg);
    EXPECT_EQ(row, "  Selectio  ");
    for (int cell = 3; cell <= 10; cell++) EXPECT_EQ(kinds[cell - 1], CELL_INPUT) << cell;
    for (int cell = 11; cell <= 12; cell++) {
        EXPECT_EQ(kinds[cell - 1], CELL_BUTTON) << cell;
        EXPECT_EQ(fg[cell - 1], ElemFg(ELEM_DIALOGBUTTON));
        EXPECT_EQ(bg[cell - 1], ElemBg(ELEM_DIALOGBUTTON));
    }
    EXPECT_EQ(fg[0], ElemFg(ELEM_DIALOGLABEL));  // the row's fill
}

// An object that reaches the row's last column ends the row: a label loses that column, any
// other object is not shown, and later objects are not composed.
TEST_F(RowComposition, ObjectsReachingTheLastColumn) {
    TextPanel* p = Panel(20, 20);
    // This label ends exactly at column 20 (11 + 10 - 1), so its tenth character is dropped.
    DLMAddObj(p, "S", "0123456789", nullptr, POBJ_STATIC, 1, 11, 10, 10, 0, 0);
    EXPECT_EQ(Row(p, 1, 20), "          012345678");
    DLMAddObj(p, "A", "ab", nullptr, POBJ_STATIC, 2, 1, 2, 2, 0, 0);
    // Columns 15 to 24 run past the panel's 20, so the field is left out whole. LATE would fit at
    // column 5, but it was added after the field and is skipped too.
    DLMAddObj(p, "F", "field", nullptr, POBJ_INPUT, 2, 15, 10, 10, 0, 3);
    DLMAddObj(p, "LATE", "zz", nullptr, POBJ_STATIC, 2, 5, 2, 2, 0, 0);
    EXPECT_EQ(Row(p, 2, 20), "ab");
    EXPECT_EQ(Row(p, 3, 20), "");  // an empty row composes nothing
}

TEST_F(RowComposition, LabelOfTheCommandRowShowsItsVariable) {
    TextPanel* p = Panel(20, 80);
    VarPut(s, "ZPCMDLBLCURRENT", "OPTION ===>");
    // The object's own text must not appear: for this name the row shows the value of
    // ZPCMDLBLCURRENT.
    DLMAddObj(p, "PCMDLABEL", "stale text!", nullptr, POBJ_STATIC, 1, 2, 11, 11, 0, 0);
    EXPECT_EQ(Row(p, 1), " OPTION ===>");
    PanelObj* o = DLMObjFind(p, "PCMDLABEL");
    // Offset 7 skips "OPTION " in the variable's value. The 4 characters left are filled up with
    // blanks to the width of 11.
    o->textOffset = 7;  // an object shows its text from its offset on
    EXPECT_EQ(Row(p, 1), " ===>       ");
}

TEST_F(RowComposition, LaterObjectsOverwriteEarlierOnes) {
    TextPanel* p = Panel(20, 80);
    DLMAddObj(p, "A", "aaaaaa", nullptr, POBJ_STATIC, 1, 1, 6, 6, 1, 0);
    // B covers columns 3 and 4 of A, text and colour both; column 2 keeps colour 1 and column 3
    // turns to 5.
    DLMAddObj(p, "B", "bb", nullptr, POBJ_STATIC, 1, 3, 2, 2, 5, 0);
    uint8_t fg[PANEL_MAX_COLS + 1];
    EXPECT_EQ(Row(p, 1, 80, nullptr, fg), "aabbaa");
    EXPECT_EQ(fg[1], 1);
    EXPECT_EQ(fg[2], 5);
}

using WindowLimits = TobelTest;

// Rows are held to 13 to 200 and columns to 66 to 399, changed in place. When both are out of
// range one message carries both lines, width first; sizes exactly on a limit give no message.
TEST_F(WindowLimits, ClampsAreJoinedInOneMessage) {
    struct Case {
        int rows, cols, wantRows, wantCols;
        const char* message;
    } cases[] = {
        {12, 70, 13, 70, "Main window at minimum depth allowed.\n"},
        {40, 20, 40, 66, "Main window at minimum width allowed.\n"},
        {5, 10, 13, 66, "Main window at minimum width allowed.\nMain window at minimum depth allowed.\n"},
        {250, 500, 200, 399, "Main window at maximum width allowed.\nMain window maximum depth allowed.\n"},
        {13, 66, 13, 66, nullptr},
        {200, 399, 200, 399, nullptr},
    };
    for (const Case& c : cases) {
        Ui().messages.clear();
        int rows = c.rows, cols = c.cols;
        MainWndSizeLimit(s, &rows, &cols);
        EXPECT_EQ(rows, c.wantRows);
        EXPECT_EQ(cols, c.wantCols);
        if (c.message) {
            // This must stop the test on a wrong count, as the next line reads the first message.
            ASSERT_EQ(Ui().messages.size(), 1u);
            EXPECT_EQ(Ui().messages[0], c.message);
        } else {
            EXPECT_TRUE(Ui().messages.empty());
        }
    }
}

TEST_F(WindowLimits, CellsOfAClientArea) {
    int cols, rows;
    // Plain division would give 968 / 8 = 121 and 500 / 20 = 25; each expected count is one less.
    PanelCellsFor(968, 500, 8, 8, 20, &cols, &rows);
    EXPECT_EQ(cols, 120);
    EXPECT_EQ(rows, 24);
    // Both variables still hold 120 and 24 here, so the zeros show that they are written even
    // without a cell size.
    PanelCellsFor(968, 500, 0, 0, 0, &cols, &rows);  // no font yet: no cells
    EXPECT_EQ(cols, 0);
    EXPECT_EQ(rows, 0);
}

TEST_F(PanelObjects, KeyMapWithoutValueSaysWhichKey) {
    char out[64];
    Ui().answers = {UI_ANSWER_YES};
    // The key is passed as "f" but named as F in the message. The buffer starts unset and must
    // come back empty when the result is 0.
    EXPECT_EQ(KeyMapValueGet(s, out, sizeof out, "ALT", "f"), 0);
    EXPECT_STREQ(out, "");
    EXPECT_NE(LastMessage().find("ID:  DLM96\n\nALT+F  has no mapping value.\n\nInvoke OPTIONS, item KEYS, to assign a mapping value."),
              std::string::npos)
        << LastMessage();
    // The variable's name is Z, the shift prefix, a dot and the key.
    VarPut(s, "ZCTRLSHIFT.A", "FIND x");
    EXPECT_EQ(KeyMapValueGet(s, out, sizeof out, "CTRLSHIFT", "A"), 1);
    EXPECT_STREQ(out, "FIND x");
}

}  // namespace
