// The edit area on the panel: band rows composed from the edit for a table of files and modes, the
// band's objects and the seam's edit hooks, the field bar's text, and ENTER on an edit.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "edit/clrspec.h"
#include "edit/editstate.h"
#include "edit/typing.h"
#include "tobel/core/colours_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/core/paint_te.h"
#include "edit_te_fixture.h"

namespace {

using EditArea = TobelEditTest;

std::string Stars(int n) { return std::string(n, '*'); }
std::string Banner(int width, const char* words) {
    const int len = static_cast<int>(strlen(words));
    std::string t = Stars(width);
    t.replace((width - len) / 2, len, words);
    return t;
}
std::string Pad(std::string t, size_t n) {
    t.resize(n, ' ');
    return t;
}

// One cell's colours: foreground and background palette index.
struct Pair {
    int cell;  // 0-based
    int element;
};

TEST_F(EditArea, RowsForFilesAndModes) {
    const int W = 96;  // 100 columns, the vertical scroll bar on
    FileWrite(t.Path("VynFileProf.FIX20.txt"), "Recfm=FIXED\nMaxRecLen=20\n");
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        char mode;
        const char* name;
        std::vector<std::pair<const char*, const char*>> vars;
        std::function<void(EditRecord*)> before;
        std::vector<std::string> rows;  // band rows from 1
        std::vector<std::vector<Pair>> colours;
    } cases[] = {
        {"Edit: numbers in the prefix, banners over the data width",
         {"line 01 alpha", "line 02 beta"}, 'E', "a.txt", {}, nullptr,
         {"****** " + Banner(89, " Top of Data "), Pad("000001 line 01 alpha", W), Pad("000002 line 02 beta", W),
          "****** " + Banner(89, " Bottom of Data "), Pad("", W)},
         {{{0, ELEM_LINELABELS}, {7, ELEM_TOFBOFLINE}},
          {{0, ELEM_LINENUMBERS}, {7, ELEM_EDITTEXT}, {95, ELEM_EDITTEXT}},
          {},
          {},
          {{0, ELEM_LINENUMBERS}, {7, ELEM_EDITTEXT}}}},
        {"no line numbers: a blank prefix", {"abc"}, 'E', "a.txt", {{"ZEDIT.SHOWLINENUM", "FALSE"}}, nullptr,
         {"", Pad("       abc", W)}, {{}, {{0, ELEM_LINENUMBERS}}}},
        {"a prefix of 6: five asterisks and a blank", {"abc"}, 'E', "a.txt", {{"ZEDIT.LCMDCOLS.EDIT", "6"}}, nullptr,
         {"***** " + Banner(90, " Top of Data "), Pad("00001 abc", W)}, {}},
        {"Browse: no prefix, the Browse colours", {"abc"}, 'B', "a.txt", {{"ZEDIT.LCMDCOLS.BROWSE", "0"}}, nullptr,
         {Banner(W, " Top of Data "), Pad("abc", W)}, {{}, {{0, ELEM_BROWSETEXT}}}},
        {"scrolled by 5: data lines move, the banners do not", {"line 01 alpha"}, 'E', "a.txt", {},
         [](EditRecord* e) { e->horizOffset = 5; },
         {"****** " + Banner(89, " Top of Data "), Pad("000001 01 alpha", W)}, {}},
        {"a line command comes before the changed flag", {"abc", "def"}, 'E', "a.txt", {},
         [](EditRecord* e) {
             LineRecord* l = EditNthDataLine(e, 1);
             l->changed = 1;
             memcpy(LineExtrasMake(l)->lineCmd, "D        ", 9);
             EditNthDataLine(e, 2)->changed = 1;
         },
         {"", Pad("D      abc", W), Pad("==CHG> def", W)},
         {{}, {{0, ELEM_LINECOMMANDS}}, {{0, ELEM_LINELABELS}}}},
        {"HEX view: the hex rows' prefixes blank and dashed, in the line numbers' colours", {"AB"}, 'E', "a.txt", {},
         [](EditRecord* e) {
             EditHexOn(e);
             EditRowsBuild(e);
         },
         {"", Pad("", W), Pad("", W), std::string(W, '-'), Pad("000001 AB", W), Pad("       44", W), Pad("       12", W),
          std::string(W, '-')},
         {{}, {{0, ELEM_LINENUMBERS}}, {}, {{0, ELEM_LINENUMBERS}}, {}, {{0, ELEM_LINENUMBERS}}, {{6, ELEM_LINENUMBERS}},
          {{0, ELEM_LINENUMBERS}}}},
        {"HEX view: the cursor line's colours win on a hex row's prefix", {"AB"}, 'E', "a.txt",
         {{"ZEDIT.COLORCURSORLINE", "LCMD"}},
         [](EditRecord* e) {
             EditHexOn(e);
             EditRowsBuild(e);
             e->cursorRow = 6;
         },
         {}, {{}, {}, {}, {}, {}, {{0, ELEM_CURSORLINE}}}},
        {"an annotated line: its prefix as the screen print writes it, without a mark", {"abc"}, 'E', "a.txt", {},
         [](EditRecord* e) { LineAnnotSet(e, EditNthDataLine(e, 1), "a note"); },
         {"", Pad("000001 abc", W)}, {}},
        {"the ruler on band row 1, the lines one row lower", {"abc"}, 'E', "a.txt", {},
         [](EditRecord* e) {
             e->fieldBarShown = 1;
             e->fieldBarRuler = 1;
             EditRowsBuild(e);
         },
         {Pad("       ----+----10---+----2", 27), "****** " + Banner(89, " Top of Data ")},
         {{{0, ELEM_LINENUMBERS}, {7, ELEM_RULERLINE}}, {}}},
    };
    for (const Case& c : cases) {
        t.TasksEnd();
        for (const auto& v : c.vars) VarPut(s, v.first, v.second);
        ASSERT_TRUE(Open(c.lines, c.mode, c.name)) << c.what;
        if (c.before) c.before(e);
        for (size_t k = 0; k < c.rows.size(); k++) {
            uint8_t fg[PANEL_MAX_COLS + 1], bg[PANEL_MAX_COLS + 1];
            const std::string row = Band(static_cast<int>(k) + 1, fg, bg);
            if (!c.rows[k].empty()) {
                const std::string want = c.rows[k].size() == 27 && row.size() > 27 ? row.substr(0, 27) : row;
                EXPECT_EQ(want, c.rows[k]) << c.what << ", band row " << k + 1;
            }
            if (k < c.colours.size())
                for (const Pair& p : c.colours[k]) {
                    EXPECT_EQ(fg[p.cell], ElemFg(p.element)) << c.what << ", row " << k + 1 << " cell " << p.cell;
                    EXPECT_EQ(bg[p.cell], ElemBg(p.element)) << c.what << ", row " << k + 1 << " cell " << p.cell;
                }
        }
        for (const auto& v : c.vars) VarPut(s, v.first, "");
        VarPut(s, "ZEDIT.LCMDCOLS.EDIT", "7");
        VarPut(s, "ZEDIT.SHOWLINENUM", "TRUE");
    }
}

TEST_F(EditArea, RecordsOfTwentyEndAtTheRecordLength) {
    FileWrite(t.Path("VynFileProf.FIX20.txt"), "Recfm=FIXED\nMaxRecLen=20\n");
    ASSERT_TRUE(OpenText("abcdef              ", 'E', "a.fix20"));
    // The painter shows the void area after the 7 + 20 cells.
    EXPECT_EQ(Band(1), "****** *** Top of Data ****");
    EXPECT_EQ(Band(2), "000001 abcdef              ");
    e->horizOffset = 25;  // beyond the record: no data area at all
    EXPECT_EQ(Band(2), "000001 ");
}

TEST_F(EditArea, CursorLineKeepsFoundTextVisible) {
    VarPut(s, "ZEDIT.COLORCURSORLINE", "LCMD+Line");
    ASSERT_TRUE(Open({"one alpha two", "three"}));
    PcmdExecuteTe(s, "FIND alpha");
    ASSERT_EQ(e->cursorRow, 2);  // line 1 under the Top of Data row
    uint8_t fg[PANEL_MAX_COLS + 1], bg[PANEL_MAX_COLS + 1];
    Band(2, fg, bg);
    EXPECT_EQ(bg[0], ElemBg(ELEM_CURSORLINE));  // the prefix
    EXPECT_EQ(bg[7], ElemBg(ELEM_CURSORLINE));  // "one"
    EXPECT_EQ(bg[11], ElemBg(ELEM_FOUNDTEXT));  // "alpha"
    EXPECT_EQ(fg[11], ElemFg(ELEM_FOUNDTEXT));
    EXPECT_EQ(bg[50], ElemBg(ELEM_CURSORLINE));  // the tail
    Band(3, fg, bg);
    EXPECT_EQ(bg[7], ElemBg(ELEM_EDITTEXT));
}

TEST_F(EditArea, BandObjectsAndTheEditsPanelEntry) {
    ASSERT_TRUE(Open({"abc"}));
    PanelStackEntry* top = PanelStackTop();
    ASSERT_TRUE(top);
    EXPECT_STREQ(top->kind, "task");
    EXPECT_STREQ(top->name, "A.TXT");
    EXPECT_EQ(top->edit, e);
    EXPECT_EQ(EditCurrentTe(), e);
    // One EDITLINE per band row, the row width wide; the scroll bar over the band's last columns.
    for (int r = panel->firstEditRow; r <= panel->lastEditRow; r++) {
        PanelObj* o = reinterpret_cast<PanelObj*>(panel->rows[r].head);
        ASSERT_TRUE(o) << r;
        EXPECT_EQ(o->type, static_cast<uint32_t>(POBJ_EDITLINE));
        EXPECT_EQ(o->displayWidth, 96);
    }
    ASSERT_TRUE(panel->scrollBar);
    EXPECT_EQ(panel->scrollBar->row, panel->firstEditRow);
    EXPECT_EQ(panel->scrollBar->col, 98);
    EXPECT_EQ(panel->scrollBar->contentWidth, panel->editRowCount);
    // The engine's grid is the band.
    EXPECT_EQ(s->textColumns, 96);
    EXPECT_EQ(s->textRows, panel->editRowCount);
    // Without the scroll bar the rows are one column short of the panel.
    VarPut(s, "ZSCROLLBAR.V", "FALSE");
    EditRowsBuild(e);
    EXPECT_FALSE(panel->scrollBar);
    EXPECT_EQ(reinterpret_cast<PanelObj*>(panel->rows[panel->firstEditRow].head)->displayWidth, 99);
    // The caret follows the edit cursor, one row lower under a ruler.
    EditCaretPlaceHookTe(e, 3, 9);
    EXPECT_EQ(panel->caretRow, panel->firstEditRow + 2);
    EXPECT_EQ(panel->caretCol, 9);
    e->fieldBarShown = e->fieldBarRuler = 1;
    EditCaretPlaceHookTe(e, 3, 9);
    EXPECT_EQ(panel->caretRow, panel->firstEditRow + 3);
    EXPECT_EQ(EditCursorRowOf(e, panel->firstEditRow), 0);  // the ruler row shows no line
    // Ending the edit takes its entry off the stack.
    t.TasksEnd();
    EXPECT_EQ(PanelStackTop(), nullptr);
    EXPECT_EQ(EditCurrentTe(), nullptr);
    e = nullptr;
}

TEST_F(EditArea, FieldBarTextIsBoundedByItsBuffer) {
    ASSERT_TRUE(Open({"abc"}));
    ClrSpec* spec = ClrSpecNew("FLD");
    struct F {
        int from, to;
        const char* name;
    } fields[] = {{1, 5, "NAME"}, {8, 10, "AB"}, {9, 12, "OVER"}, {0, 3, "NOSTART"}, {20, 10, "BACKWARD"},
                  {30, 40, "Undefined"}, {9000, 9010, "FAR"}};
    for (const F& f : fields) {
        ClrField& x = spec->fields[spec->fieldCount++];
        x.from = f.from;
        x.to = f.to;
        StrCopyField(x.name, f.name);
    }
    ClrSpecFree(e->profile->clrEdit);
    e->profile->clrEdit = spec;
    char bar[32];
    // Each name at its start column, or right after the name before it when they overlap.
    EXPECT_EQ(EditFieldBarText(e, bar, 16), 15);
    EXPECT_STREQ(bar, "NAME   ABOVER  ");
    static char big[8193];
    const int n = EditFieldBarText(e, big, sizeof big);
    EXPECT_EQ(n, 8192);  // the far field's name lies past the buffer's end
    EXPECT_EQ(std::string(big, 13), "NAME   ABOVER");
    // Composed on band row 1 in the field bar's colours.
    e->fieldBarShown = 1;
    EditRowsBuild(e);
    uint8_t fg[PANEL_MAX_COLS + 1], bg[PANEL_MAX_COLS + 1];
    EXPECT_EQ(Band(1, fg, bg).substr(0, 20), "       NAME   ABOVER");
    EXPECT_EQ(bg[7], ElemBg(ELEM_FIELDBARLINE));
    EXPECT_EQ(bg[0], ElemBg(ELEM_LINENUMBERS));
}

// On a panel as wide as a panel may be, the field bar shows a name far to the right, as the ruler
// does: its text is cut at the band's edge, not at a width of its own.
TEST_F(EditArea, FieldBarReachesTheEdgeOfAWidePanel) {
    DLMPanelFree(panel);
    panel = Panel(30, PANEL_MAX_COLS);
    DLMChromeRedraw(panel);
    ASSERT_TRUE(Open({"abc"}));
    ClrSpec* spec = ClrSpecNew("FLD");
    ClrField& f = spec->fields[spec->fieldCount++];
    f.from = 300;
    f.to = 305;
    StrCopyField(f.name, "WIDE");
    ClrSpecFree(e->profile->clrEdit);
    e->profile->clrEdit = spec;
    e->fieldBarShown = 1;
    EditRowsBuild(e);
    const std::string bar = Band(1);
    ASSERT_GE(bar.size(), 7u + 303u) << bar;
    EXPECT_EQ(bar.substr(7 + 299, 4), "WIDE");  // after the prefix of 7, from column 300
}

// A palette whose colours tell the elements apart.
const COLORREF kPalette[16] = {RGB(0, 0, 0),   RGB(128, 128, 128), RGB(192, 192, 192), RGB(255, 255, 255),
                               RGB(0, 128, 0), RGB(128, 128, 0),   RGB(0, 255, 0),     RGB(255, 255, 0),
                               RGB(0, 0, 128), RGB(64, 128, 128),  RGB(0, 0, 255),     RGB(0, 255, 255),
                               RGB(128, 0, 0), RGB(128, 0, 128),   RGB(255, 0, 0),     RGB(255, 0, 255)};

// The panel painted into a bitmap of its size, with kPalette, cells of 8 by 15 and a row gap of 4
// (rows of 19 pixels); the pixels are read back from it.
class PaintedPanel {
public:
    static const int kCharWidth = 8, kLineHeight = 19;
    PaintedPanel(SessionContext* s, int rows, int cols) {
        for (int i = 0; i < 16; i++) s->palette[i] = kPalette[i];
        Te()->charWidth = kCharWidth;
        Te()->charHeight = 15;
        Te()->rowGap = 4;
        VarPut(s, "ZFONT.DISPLAY", "Courier,10,Normal,DEFAULT");  // no overhang
        dc_ = CreateCompatibleDC(nullptr);
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = cols * kCharWidth + 8;
        bi.bmiHeader.biHeight = -(rows * kLineHeight);
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        bm_ = CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (!dc_ || !bm_) return;
        old_ = SelectObject(dc_, bm_);
        PanelPaintRows(s, dc_, 1, rows, rows * kLineHeight);
    }
    ~PaintedPanel() {
        if (old_) SelectObject(dc_, old_);
        if (bm_) DeleteObject(bm_);
        if (dc_) DeleteDC(dc_);
    }
    bool Painted() const { return old_ != nullptr; }
    COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }

private:
    HDC dc_ = nullptr;
    HBITMAP bm_ = nullptr;
    HGDIOBJ old_ = nullptr;
};

// The 3Dimensional effect sinks a field (dark edge above, light below) and raises a button (light
// above, dark below); the dark edge is gray where the background behind it is black.
TEST_F(EditArea, ThreeDimensionalEdgesSinkFieldsAndRaiseButtons) {
    VarPut(s, "ZFIELDEFFECT", "3Dimensional");
    PanelStackPush(s, "dialog", "EDGES");
    const int row = panel->firstEditRow + 2, lh = PaintedPanel::kLineHeight, cw = PaintedPanel::kCharWidth;
    ASSERT_EQ(DLMAddObj(panel, "FLD", "abc", nullptr, POBJ_INPUT, row, 10, 6, 6, 3, 2), 0);
    ASSERT_EQ(DLMAddObj(panel, "BTN", " OK ", "END", POBJ_BUTTON, row, 30, 4, 4, 3, 2), 0);
    const int top = (row - 1) * lh + 4 - 2, bottom = (row - 1) * lh + 4 + 15;
    const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255), gray = RGB(128, 128, 128);
    struct Case {
        uint8_t labelBg, inputBg;  // palette indexes behind the button and the field
        COLORREF fieldTop, fieldBottom, buttonTop, buttonBottom;
    } cases[] = {
        {4, 2, black, white, white, black},
        {4, 0, gray, white, white, black},   // a black field's dark edge is gray
        {0, 2, black, white, white, gray},   // a button on black: its dark edge is gray
    };
    for (const Case& c : cases) {
        Te()->elements[ELEM_DIALOGLABEL][1] = c.labelBg;
        Te()->elements[ELEM_DIALOGINPUT][1] = c.inputBg;
        PaintedPanel shown(s, panel->rowCount, panel->cols);
        ASSERT_TRUE(shown.Painted());
        const int field = 9 * cw + 1 + cw, button = 29 * cw + 1 + cw;  // a cell into each
        EXPECT_EQ(shown.At(field, top), c.fieldTop) << int(c.labelBg) << "/" << int(c.inputBg);
        EXPECT_EQ(shown.At(field, bottom), c.fieldBottom) << int(c.labelBg) << "/" << int(c.inputBg);
        EXPECT_EQ(shown.At(button, top), c.buttonTop) << int(c.labelBg) << "/" << int(c.inputBg);
        EXPECT_EQ(shown.At(button, bottom), c.buttonBottom) << int(c.labelBg) << "/" << int(c.inputBg);
    }
}

TEST_F(EditArea, PainterFillsGapsAndTheVoidBeyondTheRecord) {
    // Records of 80, a prefix of 9, 120 columns without the scroll bar: W 119, D 80, V 30.
    FileWrite(t.Path("VynFileProf.R80.txt"), "MaxRecLen=80\n");
    VarPut(s, "ZEDIT.LCMDCOLS.EDIT", "9");
    VarPut(s, "ZSCROLLBAR.V", "FALSE");
    DLMPanelFree(panel);
    panel = Panel(30, 120);
    DLMChromeRedraw(panel);
    ASSERT_TRUE(Open({"abc", "def"}, 'E', "a.r80"));
    Te()->elements[ELEM_VOIDAREA][1] = 5;  // told apart from the black panel background
    const int lh = PaintedPanel::kLineHeight, cw = PaintedPanel::kCharWidth;
    PaintedPanel shown(s, 30, 120);
    ASSERT_TRUE(shown.Painted());
    const int row = panel->firstEditRow + 2;  // line 2: its gap lies between line 1 and line 2
    auto at = [&](int col, int y) { return shown.At((col - 1) * cw + 2 + cw / 2, y); };
    const int gapY = (row - 1) * lh + 1, textY = (row - 1) * lh + 4 + 12;
    EXPECT_EQ(at(3, gapY), kPalette[ElemBg(ELEM_LINENUMBERS)]);  // above the prefix
    EXPECT_EQ(at(50, gapY), kPalette[ElemBg(ELEM_EDITTEXT)]);    // above the data
    EXPECT_EQ(at(50, textY), kPalette[ElemBg(ELEM_EDITTEXT)]);   // the data's tail
    EXPECT_EQ(at(95, textY), kPalette[5]);                       // beyond the record: void
    EXPECT_EQ(at(95, gapY), kPalette[5]);
    EXPECT_EQ(at(89, textY), kPalette[ElemBg(ELEM_EDITTEXT)]);   // the record's last column
}

// With excluded lines hidden (HIDE X), the row before them is drawn with a line under its prefix in
// the prefix's colour, in the paint that draws that row.
TEST_F(EditArea, PainterMarksTheRowBeforeHiddenLines) {
    VarPut(s, "ZSCROLLBAR.V", "FALSE");
    ASSERT_TRUE(Open({"line one", "line two", "line three", "line four"}, 'E', "h.txt"));
    PcmdExecuteTe(s, "EXCLUDE three ALL");
    PcmdExecuteTe(s, "HIDE X");
    PcmdExecuteTe(s, "TOP");
    EditRowsBuild(e);
    // Band rows: Top of Data, line one, line two (the hidden line after it), line four.
    ASSERT_EQ(Band(3).substr(7, 8), "line two") << Band(3);
    ASSERT_EQ(Band(4).substr(7, 9), "line four");
    const int lh = PaintedPanel::kLineHeight;
    PaintedPanel shown(s, 30, 100);
    ASSERT_TRUE(shown.Painted());
    // The mark's line lies two pixels above the row's bottom, from x 4 to the prefix's end.
    auto markPixel = [&](int bandRow) { return shown.At(20, (panel->firstEditRow + bandRow - 2) * lh + lh - 2); };
    EXPECT_EQ(markPixel(3), kPalette[ElemFg(ELEM_LINENUMBERS)]);  // line two
    EXPECT_EQ(markPixel(2), kPalette[ElemBg(ELEM_LINENUMBERS)]);  // line one: no mark
    EXPECT_EQ(markPixel(4), kPalette[ElemBg(ELEM_LINENUMBERS)]);  // line four: no mark
}

// ENTER on the edit panel: the command field and what was typed into the screen.
struct EditEnter : TobelEditTest {
    PanelObj* Field() { return DLMObjFind(panel, "PCMDINFIELD"); }
    std::string FieldText() {
        char text[PANEL_MAX_COLS + 1];
        DLMObjTextGet(Field(), text);
        return text;
    }
    // Types the text into the prefix field of frame row r, as typed keys do.
    void Prefix(int r, const char* text) {
        Cursor(r, 1);
        for (const char* c = text; *c; ++c) EditCharIn(e, *c);
    }
    void Command(const char* text) {
        PcmdFieldSet(panel, text);
        PcmdFieldFocus(panel);
        EditEnterTe(s);
    }
};

TEST_F(EditEnter, CommandsAndTheScreenInputInTheirOrder) {
    ASSERT_TRUE(Open({"one", "two", "three"}));
    // Any other command: the typed D first, then FIND.
    Prefix(2, "d");
    Command("find three");
    EXPECT_EQ(Text(Data(1)), "two");
    EXPECT_EQ(FieldText(), "");
    // RESET, in lower case, runs first: the typed D is reset and never runs.
    Prefix(2, "d");
    Command("reset");
    EXPECT_EQ(Text(Data(1)), "two");
    EXPECT_FALSE(e->prefixEntries.head);
    // A command after '&' runs and stays in the field.
    Command("&SAVE");
    EXPECT_EQ(FieldText(), "&SAVE");
    EXPECT_NE(Messages().find("File saved"), std::string::npos) << Messages();
    EXPECT_EQ(FileRead(t.Path("a.txt")), "two\r\nthree\r\n");
}

TEST_F(EditEnter, WithoutACommandTheCursorGoesToTheNextDataLine) {
    ASSERT_TRUE(Open({"l1", "l2", "l3", "l4", "l5", "l6", "   abc"}));
    // Line 6 becomes a NOTE line: ENTER passes it and lands on the first non-blank of line 7.
    Data(6)->type = LINE_NOTE;
    EditFrameBuild(e);
    Cursor(6, 9);  // line 5 (under Top of Data), in its data
    PcmdFieldSet(panel, "");
    EditEnterTe(s);
    EXPECT_EQ(e->cursorRow, 8);
    EXPECT_EQ(e->cursorCol, 7 + 4);
    EXPECT_EQ(panel->caretRow, EditPanelRowOf(e, 8));
    EXPECT_EQ(panel->caretCol, 11);
}

}  // namespace
