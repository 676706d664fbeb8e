// The edit area's picture: the cell rows the painter fills, and the screen print.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>

#include "core/colorsel.h"
#include "core/vars.h"
#include "edit/editwnd.h"
#include "edit/hits.h"
#include "edit/paint.h"
#include "filelist/printdevice.h"
#include "load_fixture.h"

namespace {

// An edit of n data lines "line 1".."line n" between Top and Bottom of File, shown on a grid.
struct Screen {
    // The destructor body runs before the members are destroyed, so the edit is freed while its
    // session still exists.
    TestSession t;
    EditRecord* e;
    LineRecord* top;
    LineRecord* bottom;
    // Rows count from 1: Top of Data is row 1, data line i is row i + 1 and Bottom of Data is row
    // n + 2. With n = 3 the bottom line is row 5 and row 6 holds no line.
    Screen(int n, int columns, int rows, int maxRecLen = 80) {
        SessionContext* s = t.s;
        s->textColumns = columns;
        s->textRows = rows;
        s->rowHeight = 16;
        s->charWidth = 8;
        for (int i = 0; i < 16; ++i) s->palette[i] = 0x010101u * static_cast<uint32_t>(i);
        // Selector sel gets foreground sel % 16 and background (sel + 1) % 16, so selector 17
        // gives 1 and 2. The two indexes of a selector always differ, but selectors 16 apart share
        // a pair and a colour check cannot tell them apart.
        for (int sel = 0; sel < 33; ++sel) {
            s->colorSelectors[sel][0] = static_cast<uint8_t>(sel % 16);
            s->colorSelectors[sel][1] = static_cast<uint8_t>((sel + 1) % 16);
        }
        VarPut(s, "ZEDIT.SHOWLINENUM", "TRUE");
        e = TestEditNew(s, 'V');
        e->profile->MaxRecLen = maxRecLen;
        // Nine cells hold eight digits and a blank, so data column 1 is cell 9 in the zero-based
        // cell arrays.
        e->prefixWidth = 9;
        top = LineNew(e, LINE_TEXT_TOP, static_cast<int>(strlen(LINE_TEXT_TOP)));
        top->type = LINE_TOP;
        DListAppend(&e->lines, LineNode(top));
        for (int i = 1; i <= n; ++i) {
            LineRecord* l = DataLineAdd(e, "line " + std::to_string(i));
            l->lineNumber = i;
        }
        bottom = LineNew(e, LINE_TEXT_BOTTOM, static_cast<int>(strlen(LINE_TEXT_BOTTOM)));
        bottom->type = LINE_BOTTOM;
        DListAppend(&e->lines, LineNode(bottom));
        // The frame is filled downward from its first entry, so that entry must be set before the
        // build.
        e->frame[0] = top;
        EditFrameBuild(e);
    }
    ~Screen() { EditFree(e); }
    LineRecord* Data(int n) { return EditNthDataLine(e, n); }
    // Call this after changing line types, the hex settings or the list of lines, so that the
    // frame matches them before a row is painted.
    void Build() { EditFrameBuild(e); }
    // The string is made from the row's cell count rather than up to a NUL, so trailing blanks
    // take part in the comparison.
    std::string Row(int row) {
        PaintRow r;
        EditPaintRow(e, row, &r);
        return std::string(r.text, static_cast<size_t>(r.count));
    }
    PaintRow Cells(int row) {
        PaintRow r;
        EditPaintRow(e, row, &r);
        return r;
    }
    // The picture names palette indexes.
    uint8_t Fg(int sel) {
        // The expected index is looked up through the selector table filled in the constructor, so
        // tests name a selector and not a palette number.
        uint8_t f, b;
        ColorSelectorIndexes(t.s, sel, &f, &b);
        return f;
    }
    uint8_t Bg(int sel) {
        uint8_t f, b;
        ColorSelectorIndexes(t.s, sel, &f, &b);
        return b;
    }
};

// Cuts as well as fills, so the result is exactly n long. On a 40-column row with a nine-cell
// prefix the data part is Pad(text, 31).
std::string Pad(const std::string& s, size_t n) { return s.size() >= n ? s.substr(0, n) : s + std::string(n - s.size(), ' '); }

// ---------------------------------------------------------------------------------------------
// A file whose records end in every kind of line end, its line end fixed to CR by the first one
// (and LF bytes kept as data when only that one ends a record): every record's row shows its
// number, none shows the empty prefix of a line inserted and not yet typed.

TEST(PaintMixedLineEnds, EveryRecordShowsItsNumber) {
    const char* const ends[] = {"\r", "\n", "\r\n", "\n\r", "\r\r\n", "\n\n"};
    std::string bytes;
    unsigned seed = 7;
    for (int i = 1; i <= 3000; ++i) {
        // A fixed seed and unsigned arithmetic, which wraps by definition, give the same file on
        // each run. Different bits of the seed choose the filler length (0 to 89) and the line
        // end.
        seed = seed * 1103515245u + 12345u;
        bytes += "record " + std::to_string(i) + std::string((seed >> 16) % 90, 'x');
        // Record 1 must end in CR: it settles the terminator that is checked after the load,
        // whatever ends the later records have.
        bytes += i == 1 ? "\r" : ends[(seed >> 8) % 6];
    }
    for (int strict = 0; strict <= 1; ++strict) {
        SCOPED_TRACE(strict ? "strict" : "any line end");
        TestSession t;
        SessionContext* s = t.s;
        s->textColumns = 80;
        s->textRows = 40;
        VarPut(s, "ZEDIT.SHOWLINENUM", "TRUE");
        FileWrite(t.Path("mixed.txt"), bytes);
        EditRecord* e = TestEditNew(s, 'V');
        e->profile->MaxRecLen = 4096;
        e->profile->BOOLreadeorstrict = strict;
        e->prefixWidth = 7;
        StrCopyField(e->fullName, t.Path("mixed.txt").c_str());
        // The remaining records are read in before the walk below, which needs the complete list
        // of lines to count and number them.
        ASSERT_EQ(0, EditLoad(e));
        ASSERT_EQ(0, FileLoadAll(e));
        FileLoadClose(e);
        EXPECT_STREQ("CR", e->loadBuffer->recordTerminator);
        int expected = 0, rows = 0;
        // Walks the file a screenful at a time, starting after the line at the head of the list.
        // The next screen begins behind the last line seen on this one, so no record is skipped or
        // painted twice.
        for (LineRecord* first = LineFirst(&e->lines)->next; first; ) {
            e->frame[0] = first;
            EditFrameBuild(e);
            // Starting from first makes the walk move on by at least one line even if the frame
            // came back empty.
            LineRecord* last = first;
            for (int row = 1; row <= s->textRows && e->frame[row - 1]; ++row) {
                LineRecord* l = e->frame[row - 1];
                last = l;
                // Lines of other types take a row but no number. They are passed over after last
                // has been moved, so the walk still gets beyond them.
                if (l->type != LINE_DATA) continue;
                PaintRow r;
                EditPaintRow(e, row, &r);
                char number[16];
                // Six digits and a blank match the prefix width of 7: the 42nd data row must begin
                // with "000042 ". An inserted line's empty prefix would fail here.
                snprintf(number, sizeof number, "%06d ", ++expected);
                ASSERT_EQ(std::string(number), std::string(r.text, 7)) << "row of record " << expected;
                ++rows;
            }
            first = last->next;
        }
        int records = 0;
        // Counts the data lines straight from the list, independently of the frames, so a record
        // that the screens missed shows up as a difference.
        for (LineRecord* l = LineFirst(&e->lines); l; l = l->next) records += l->type == LINE_DATA;
        EXPECT_EQ(rows, records);
        // 3000 records are written. A count above that in the first pass means that ends such as
        // two LFs also produced extra records.
        EXPECT_GT(rows, strict ? 1000 : 3000);  // a strict load keeps the LF bytes in its records
        EditFree(e);
    }
}

// ---------------------------------------------------------------------------------------------
// Rows of text for a table of files and modes

struct RowCase {
    const char* name;
    int columns;
    int maxRecLen;
    // Runs on a new Screen with three data lines, before the frame is built again, so it may
    // change types, texts and offsets freely.
    std::function<void(Screen&)> setup;
    int row;
    std::string expected;
};

// A setup that gives the prefix its width and data line n (of three) the record number, the lines
// after it the numbers that follow.
std::function<void(Screen&)> Numbered(int prefix, int n, int number) {
    return [=](Screen& s) {
        s.e->prefixWidth = prefix;
        for (int i = n; i <= 3; ++i) s.Data(i)->lineNumber = number + i - n;
    };
}

TEST(EditPaint, RowsForFilesAndModes) {
    const std::string stars9(9, '*');
    // The Top and Bottom texts are centred in the cells that show data: 40 - 9 = 31. " Top of Data
    // " takes 13 and leaves 18, nine asterisks on either side; " Bottom of Data " takes 16 and
    // leaves 15, seven before and eight after. A shorter record width narrows that space: 13 just
    // holds the words, 12 does not.
    const RowCase cases[] = {
        {"top of data centred", 40, 80, [](Screen&) {}, 1, "******** " + stars9 + " Top of Data " + stars9},
        {"numbered data line", 40, 80, [](Screen&) {}, 2, "00000001 " + Pad("line 1", 31)},
        {"bottom of data", 40, 80, [](Screen&) {}, 5, "******** " + std::string(7, '*') + " Bottom of Data " +
                                                             std::string(8, '*')},
        {"row without a line", 40, 80, [](Screen&) {}, 6, std::string(40, ' ')},
        {"line numbers off", 40, 80, [](Screen& s) { VarPut(s.t.s, "ZEDIT.SHOWLINENUM", "FALSE"); }, 2,
         "         " + Pad("line 1", 31)},
        {"six-column prefix", 40, 80,
         [](Screen& s) {
             // Six cells leave room for five digits and the blank, so 1234 gets one leading zero
             // here and four in the nine-column case.
             s.e->prefixWidth = 6;
             s.Data(1)->lineNumber = 1234;
         },
         2, "01234 " + Pad("line 1", 34)},
        {"nine-column prefix", 40, 80, [](Screen& s) { s.Data(1)->lineNumber = 1234; }, 2,
         "00001234 " + Pad("line 1", 31)},
        // Past the numbers a prefix holds it widens: no million is shown as 000000.
        {"seven-column prefix, record 1,000,000", 40, 80, Numbered(7, 1, 1000000), 2, "1000000 " + Pad("line 1", 32)},
        {"seven-column prefix, record 4,000,000", 40, 80, Numbered(7, 2, 4000000), 3, "4000000 " + Pad("line 2", 32)},
        {"seven-column prefix, record 999,999", 40, 80, Numbered(7, 3, 999999), 4, "999999 " + Pad("line 3", 33)},
        {"eight-column prefix, record 12,345,678", 40, 80, Numbered(8, 3, 12345678), 4,
         "12345678 " + Pad("line 3", 31)},
        {"three-column prefix", 40, 80,
         [](Screen& s) {
             // Three cells are too narrow for a number, so the prefix stays blank instead of
             // showing a part of 1234.
             s.e->prefixWidth = 3;
             s.Data(1)->lineNumber = 1234;
         },
         2, "   " + Pad("line 1", 37)},
        {"pending line command over a label", 40, 80,
         [](Screen& s) {
             // The line gets both a command and a label; the expected row shows that the command
             // has precedence.
             LineCmdFieldSet(s.e, s.Data(1), "CC");
             memcpy(LineExtrasMake(s.Data(1))->label, ".A", 2);
         },
         2, "CC       " + Pad("line 1", 31)},
        {"label", 40, 80, [](Screen& s) { memcpy(LineExtrasMake(s.Data(2))->label, ".LAB", 4); }, 3, ".LAB     " + Pad("line 2", 31)},
        {"changed flag", 40, 80, [](Screen& s) { s.Data(1)->changed = 1; }, 2, "==CHG>   " + Pad("line 1", 31)},
        {"error flag", 40, 80, [](Screen& s) { s.Data(1)->error = 1; }, 2, "==ERR>   " + Pad("line 1", 31)},
        {"annotation marker on a line command", 40, 80,
         [](Screen& s) {
             // The marker takes the last prefix cell, the one that is otherwise blank, so the
             // command text in front of it stays readable.
             LineCmdFieldSet(s.e, s.Data(1), "D");
             LineAnnotSet(nullptr, s.Data(1), "note");
         },
         2, "D       +" + Pad("line 1", 31)},
        {"record width 12: asterisks only", 40, 12, [](Screen&) {}, 1,
         "******** " + std::string(12, '*') + std::string(19, ' ')},
        {"record width 13: the words", 40, 13, [](Screen&) {}, 1, "******** " + std::string(" Top of Data ") +
                                                                       std::string(18, ' ')},
        {"horizontal offset moves data", 40, 80, [](Screen& s) { s.e->horizOffset = 2; }, 2,
         "00000001 " + Pad("ne 1", 31)},
        {"horizontal offset leaves top of data", 40, 80, [](Screen& s) { s.e->horizOffset = 2; }, 1,
         "******** " + stars9 + " Top of Data " + stars9},
        {"note line is not scrolled", 40, 80,
         [](Screen& s) {
             s.Data(2)->type = LINE_NOTE;
             s.e->horizOffset = 2;
         },
         3, "<NOTE>   " + Pad("line 2", 31)},
        {"excluded marker is not scrolled", 40, 80,
         [](Screen& s) {
             LineRecord* marker = s.Data(2);
             marker->type = LINE_EXCLUDED;
             // The marker text is 20 characters wide for a count of 3; scrolling by 3 would have
             // dropped its dash and its count.
             LineExcludeMarkerText(s.e, marker, 20, 3);
             s.e->horizOffset = 3;
         },
         3, "         " + Pad("- 3 lines excluded -", 31)},
        {"cols line scrolls", 40, 80,
         [](Screen& s) {
             LineRecord* l = s.Data(2);
             LineSetText(s.e, l, "----+----1", 10);
             l->type = LINE_COLS;
             // Unlike notes and excluded markers, the column ruler has to stay in step with the
             // data below it: an offset of 4 drops "----" and leaves "+----1".
             s.e->horizOffset = 4;
         },
         3, "<COLS>   " + Pad("+----1", 31)},
        {"special lines", 40, 80,
         [](Screen& s) {
             // The three pointers are fetched before a type changes, so no lookup runs on an edit
             // whose lines have already stopped being data lines.
             LineRecord* a = s.Data(1);
             LineRecord* b = s.Data(2);
             LineRecord* c = s.Data(3);
             a->type = LINE_BOUNDS;
             b->type = LINE_MASK;
             c->type = LINE_TABS;
         },
         4, "<TABS>   " + Pad("line 3", 31)},
        {"display code map replaces bytes", 40, 80,
         [](Screen& s) {
             // The replacement concerns the picture: the line keeps its 'l' and the painted row
             // shows 'L'. The table entry and the flag are set together.
             s.t.s->displayCodeMap[static_cast<uint8_t>('l')] = 'L';
             s.t.s->displayCodeMapUsed = 1;
         },
         2, "00000001 " + Pad("Line 1", 31)},
        {"NUL shown as blank", 40, 80, [](Screen& s) { s.Data(1)->Text()[5] = 0; }, 2, "00000001 " + Pad("line  ", 31)},
        {"hex offset numbers", 40, 80, [](Screen& s) {
             s.e->profile->NumberType = NUMTYPE_HEXOFFSET;
             // The offset is that of the record's first byte, in hex: record 3 with a record
             // length of 80 starts at (3 - 1) * 80 = 160, which is A0.
             s.Data(3)->lineNumber = 3;
         }, 4, "000000A0 " + Pad("line 3", 31)},
        {"sequence field shown from the line", 40, 80,
         [](Screen& s) {
             s.e->profile->NumberType = NUMTYPE_STANDARD;
             s.e->profile->NumberAuto = NUMAUTO_FULL;
             s.e->profile->NumberColStart = 1;
             s.e->profile->NumberColEnd = 6;
             // Columns 1 to 6 hold 000700, and the prefix shows that value instead of the record
             // number 1. The data part still shows the field too.
             LineSetText(s.e, s.Data(1), "000700 A", 8);
         },
         2, "00000700 " + Pad("000700 A", 31)},
    };
    for (const RowCase& c : cases) {
        // A new Screen for each case keeps one setup's settings, types and offsets from reaching
        // the next.
        Screen s(3, c.columns, 10, c.maxRecLen);
        c.setup(s);
        s.Build();
        EXPECT_EQ(c.expected, s.Row(c.row)) << c.name;
    }
}

TEST(EditPaint, HexRowsShowTheNibblesOfTheirDataLine) {
    Screen s(1, 40, 10);
    LineRecord* data = s.Data(1);
    // 'A' is 41 and '1' is 31 in hex, so the high row reads "43" and the low row "11".
    LineSetText(s.e, data, "A1", 2);
    const int types[] = {LINE_HEX_HIGH, LINE_HEX_LOW, LINE_HEX_SEP};
    for (int t : types) {
        // The hex lines carry no text of their own. Inserted before Bottom of Data they follow the
        // data line in list order and take rows 3, 4 and 5, and the painter derives their cells
        // from that data line.
        LineRecord* h = LineNew(s.e, nullptr, 0);
        h->type = static_cast<uint8_t>(t);
        DListInsertBefore(&s.e->lines, LineNode(s.bottom), LineNode(h));
    }
    s.e->hexMode = 1;
    s.e->hexRowsPerLine = 3;
    s.Build();
    EXPECT_EQ("         " + Pad("43", 31), s.Row(3));
    EXPECT_EQ("         " + Pad("11", 31), s.Row(4));
    EXPECT_EQ("-------- " + std::string(31, '-'), s.Row(5));
    EXPECT_EQ(1, s.e->hexRowsPresent);
    // Cell 12 lies right of the two nibbles in cells 9 and 10, so this also shows that the blank
    // rest of a hex row has the hex colour.
    EXPECT_EQ(s.Fg(CLR_HEX), s.Cells(3).fg[12]);
    EXPECT_EQ(s.Fg(CLR_LCMD), s.Cells(3).fg[0]);
}

// The rows whose text a paint makes afresh (the hex separator, Top and Bottom of Data) reuse their
// lines' room: painting them again and again takes no more memory.
TEST(EditPaint, RepaintingMadeRowsTakesNoMoreMemory) {
    Screen s(1, 40, 10);
    LineRecord* sep = LineNew(s.e, nullptr, 0);
    sep->type = LINE_HEX_SEP;
    DListInsertBefore(&s.e->lines, LineNode(s.bottom), LineNode(sep));
    s.e->hexMode = 1;
    s.e->hexRowsPerLine = 3;
    s.Build();
    // The first round lets the lines take the room they need. The counters are read after it, so
    // the comparison covers repainting alone.
    for (int row = 1; row <= 4; ++row) s.Row(row);
    const size_t bytes = g_memAccounting.bytesInUse;
    const uint32_t blocks = g_memAccounting.blocksInUse;
    for (int i = 0; i < 50; ++i)
        for (int row = 1; row <= 4; ++row) s.Row(row);
    EXPECT_EQ(g_memAccounting.bytesInUse, bytes);
    EXPECT_EQ(g_memAccounting.blocksInUse, blocks);
    // Reusing the room must not spoil the text: after 50 more rounds the separator still reads the
    // same.
    EXPECT_EQ("-------- " + std::string(31, '-'), s.Row(3));
}

// ---------------------------------------------------------------------------------------------
// Colours

TEST(EditPaint, ColoursByLineTypeAndMode) {
    struct Case {
        const char* name;
        char mode;
        int lineType;
        int row;
        int cell;
        int selector;
        int inserted;
    } cases[] = {
        {"edit text", 'E', LINE_DATA, 2, 10, CLR_EDIT, 0},
        {"view text", 'V', LINE_DATA, 2, 10, CLR_VIEW, 0},
        {"browse text", 'B', LINE_DATA, 2, 10, CLR_BROWSE, 0},
        {"inserted line", 'E', LINE_DATA, 2, 10, CLR_INSERT, 1},
        {"top of data", 'E', LINE_DATA, 1, 10, CLR_TOF, 0},
        {"line number", 'E', LINE_DATA, 2, 0, CLR_NUMBERS, 0},
        {"special prefix", 'E', LINE_DATA, 1, 0, CLR_LABEL, 0},
        {"bounds line", 'E', LINE_BOUNDS, 2, 10, CLR_BNDS, 0},
        {"cols line", 'E', LINE_COLS, 2, 10, CLR_COLS, 0},
        {"mask line", 'E', LINE_MASK, 2, 10, CLR_MASK, 0},
        {"note line", 'E', LINE_NOTE, 2, 10, CLR_NOTE, 0},
        {"tabs line", 'E', LINE_TABS, 2, 10, CLR_TABS, 0},
        {"excluded marker", 'E', LINE_EXCLUDED, 2, 10, CLR_EXCLUDE, 0},
        {"right of the data", 'E', LINE_DATA, 2, 39, CLR_EDIT, 0},
    };
    for (const Case& c : cases) {
        Screen s(2, 40, 10);
        s.e->mode = c.mode;
        LineRecord* l = s.Data(1);
        l->type = static_cast<uint8_t>(c.lineType);
        l->insertedUntyped = static_cast<uint8_t>(c.inserted);
        s.Build();
        PaintRow r = s.Cells(c.row);
        EXPECT_EQ(s.Fg(c.selector), r.fg[c.cell]) << c.name;
        EXPECT_EQ(s.Bg(c.selector), r.bg[c.cell]) << c.name;
    }
}

TEST(EditPaint, SelectionAndCursorLine) {
    Screen s(2, 40, 10);
    s.e->mode = 'E';
    // Selects data columns 2 to 3, which are cells 10 and 11, as column c is cell 9 + c - 1. Cells
    // 9 and 12 are the unselected neighbours on either side.
    LineSelSet(s.Data(1), 2, 3);
    s.e->cursorRow = 2;
    VarPut(s.t.s, "ZEDIT.COLORCURSORLINE", "Line");
    PaintRow r = s.Cells(2);
    EXPECT_EQ(s.Fg(CLR_CURSORLINE), r.fg[9]);      // data column 1
    EXPECT_EQ(s.Fg(CLR_SELECT), r.fg[10]);         // data column 2: still selected
    EXPECT_EQ(s.Fg(CLR_SELECT), r.fg[11]);
    EXPECT_EQ(s.Fg(CLR_CURSORLINE), r.fg[12]);
    EXPECT_EQ(s.Fg(CLR_NUMBERS), r.fg[0]);         // "Line" leaves the prefix alone
    // The setting is read at each paint, so no new frame is needed. "LCMD" is the counterpart of
    // "Line": the prefix takes the cursor line's colours and the data goes back to its own.
    VarPut(s.t.s, "ZEDIT.COLORCURSORLINE", "LCMD");
    r = s.Cells(2);
    EXPECT_EQ(s.Fg(CLR_CURSORLINE), r.fg[0]);
    EXPECT_EQ(s.Fg(CLR_EDIT), r.fg[9]);
    VarPut(s.t.s, "ZEDIT.COLORCURSORLINE", "None");
    r = s.Cells(2);
    EXPECT_EQ(s.Fg(CLR_NUMBERS), r.fg[0]);
}

TEST(EditPaint, ColourBuffersAndFindHits) {
    Screen s(1, 40, 10);
    s.e->mode = 'E';
    LineRecord* l = s.Data(1);
    // One colour byte per character, sized by the line's text capacity and not by its present
    // length. Only the cells of the present text are filled below.
    LineExtrasMake(l)->colour1 = static_cast<uint8_t*>(MemAlloc(static_cast<uint32_t>(l->TextCapacity())));
    LineExtrasMake(l)->colour2 = static_cast<uint8_t*>(MemAlloc(static_cast<uint32_t>(l->TextCapacity())));
    for (int i = 0; i < l->textLength; ++i) {
        // No selector yields foreground 9 with background 0, as the table pairs 9 with 10. Finding
        // this pair proves that the cell's colours came from the buffers.
        LineExtrasOf(l)->colour1[i] = 9;
        LineExtrasOf(l)->colour2[i] = 0;
    }
    // The hit covers data column 1 alone, so cell 9 shows the hit and cell 10 the buffer colours.
    // Together with the cursor line below this fixes the precedence: hit, then cursor line, then
    // colour buffers.
    LineHitAdd(s.e, l, 1, 1);
    PaintRow r = s.Cells(2);
    EXPECT_EQ(9, r.fg[10]);
    EXPECT_EQ(0, r.bg[10]);
    EXPECT_EQ(s.Fg(CLR_FOUND), r.fg[9]);
    s.e->cursorRow = 2;
    VarPut(s.t.s, "ZEDIT.COLORCURSORLINE", "Line");
    r = s.Cells(2);
    EXPECT_EQ(s.Fg(CLR_FOUND), r.fg[9]);  // the hit keeps its colours on the cursor line
    EXPECT_EQ(s.Fg(CLR_CURSORLINE), r.fg[10]);
}

TEST(EditPaint, AnnotationColumnAfterTheRecordWidth) {
    Screen s(1, 120, 10, 80);
    s.e->profile->AnnotationWidth = 40;
    LineAnnotSet(nullptr, s.Data(1), "annotated");
    s.e->hasAnnotations = 1;
    s.e->annotationsShown = 1;
    PaintRow r = s.Cells(2);
    // The annotation begins behind the prefix and the full record width, at cell 89, however short
    // the text is. Of the 120 cells 31 remain: a blank and 30 cells of text, although the
    // annotation width is 40.
    EXPECT_EQ(9 + 80, r.annotStart);
    std::string text(r.text, static_cast<size_t>(r.count));
    EXPECT_EQ(" " + Pad("annotated", 30), text.substr(89, 31));
    EXPECT_EQ(s.Fg(CLR_ANNOTATION), r.fg[89]);
    s.e->annotationsShown = 0;
    r = s.Cells(2);
    // With annotations switched off the start equals the cell count, which means that no cell of
    // the row belongs to an annotation.
    EXPECT_EQ(r.count, r.annotStart);
}

// An edit row shows the record length from its horizontal offset and void cells after it.
TEST(EditPaint, RowWidthsOfDataAndVoid) {
    struct Widths {
        int W, prefix, offset, maxRecLen, data, voidWidth;
    } widths[] = {
        {119, 9, 0, 80, 80, 30},  // 120 columns, no scroll bar
        {119, 9, 90, 80, 0, 110},  // scrolled past the record length: all void
        {116, 9, 0, 200, 107, 0},  // longer than the row
        {116, 0, 20, 50, 30, 86},
    };
    for (const Widths& w : widths) {
        int D = -1, V = -1;
        // The data part is the record length less the offset, not below 0 and not above W less the
        // prefix; the void part is what remains. First case: 119 - 9 = 110 cells, 80 data and 30
        // void. Last case: 50 - 20 = 30 data, 116 - 30 = 86 void.
        EditFillWidths(w.W, w.prefix, w.offset, w.maxRecLen, &D, &V);
        EXPECT_EQ(D, w.data) << w.maxRecLen << " from " << w.offset;
        EXPECT_EQ(V, w.voidWidth) << w.maxRecLen << " from " << w.offset;
    }
}

// Fills reach further out for faces whose characters overhang their cells, only with a gap above
// the rows: by what each painter asks, TobelEdition's panel rows a pixel.
TEST(EditPaint, LeadingWidensByTheFormsPixelsOutsideTheBitmapFaces) {
    struct Face {
        int gap;
        const char* face;
        int a;
    } faces[] = {{4, "Courier", 0}, {4, "Lucida Console", 1}, {4, "Courier New", 1}, {0, "Lucida Console", 0},
                 {1, "Fixedsys", 0}, {5, "Terminal", 0},     {5, "IBM3270", 0}};
    // A face outside the bitmap ones gets the pixel asked for, and only if the gap is above 0:
    // Lucida Console gives 1 with a gap of 4 and 0 with none.
    for (const Face& f : faces) EXPECT_EQ(LeadingWiden(f.gap, f.face, 1), f.a) << f.face << " " << f.gap;
}

TEST(EditPaint, LeadingFillsAreWiderOutsideTheBitmapFaces) {
    struct Case {
        const char* font;
        int rowHeight;
        int widen;
    } cases[] = {
        {"Courier,10", 18, 0},          {"Fixedsys", 18, 0},  {"IBM3270,12,B", 18, 0}, {"Terminal,9", 18, 0},
        {"Courier New,10", 18, 2},      {"Consolas,11", 18, 2}, {"courier,10", 18, 2},  // the face is matched exactly
        {"Consolas,11", 15, 0},         // no leading: nothing to fill
    };
    for (const Case& c : cases) {
        TestSession t;
        // The gap is the row height less the text height: 18 - 15 = 3 allows widening, 15 - 15 = 0
        // does not. The font setting carries size and style after a comma, so the face has to be
        // separated from them before it is compared.
        t.s->textHeight = 15;
        t.s->rowHeight = c.rowHeight;
        VarPut(t.s, "ZFONT.EDIT", c.font);
        EXPECT_EQ(c.widen, EditLeadingWiden(t.s)) << c.font << " " << c.rowHeight;
    }
}

TEST(EditPaint, ShowEolFillsWithLineNumberColours) {
    Screen s(1, 40, 10);
    s.e->mode = 'E';
    EXPECT_EQ(s.Bg(CLR_EDIT), s.Cells(2).bg[30]);
    s.e->showEol = 1;
    EXPECT_EQ(s.Bg(CLR_NUMBERS), s.Cells(2).bg[30]);
}

TEST(EditPaint, HiddenExcludedLinesMarkTheLineAbove) {
    Screen s(3, 40, 10);
    s.Data(2)->type = LINE_EXCLUDED;
    s.e->hideX = 1;
    EXPECT_EQ(1, s.Cells(2).hiddenMark);
    s.e->prefixWidth = 1;
    EXPECT_EQ(0, s.Cells(2).hiddenMark);
}

// ---------------------------------------------------------------------------------------------
// PRINT SCREEN

TEST(EditScreenPrint, WritesTheRowsThatShowLinesAndPrintsThem) {
    Screen s(2, 40, 10);
    VarPut(s.t.s, "ZPATH.TEMP", s.t.dir.c_str());
    VarPut(s.t.s, "ZPATH.PRINTSTYLES", s.t.dir.c_str());
    VarPut(s.t.s, "ZPRNSTYLE", "PLAIN");
    // Zero margins let the printed lines start at the page's edge, so the expected texts need no
    // indentation.
    FileWrite(s.t.Path("VynPrntStyle.PLAIN.txt"), "TopMarg=0\nLeftMarg=0\n");
    StrCopyField(s.e->fullName, "C:\\data\\file.txt");
    LineCmdFieldSet(s.e, s.Data(1), "CC");
    s.Data(2)->changed = 1;
    s.Row(1);  // painting rewrites the Top and Bottom of Data texts
    s.Row(4);
    EditScreenPrint(s.e);
    const PrintRecorder& rec = PrintRecorderGet();
    ASSERT_EQ(1u, rec.pages.size()) << UiMessagesJoined();
    const std::string stars9(9, '*');
    // Four of the ten rows hold lines, and just those are printed. The pending command and the
    // change flag appear in the prefix as they do on the screen.
    EXPECT_EQ((std::vector<std::string>{"******** " + stars9 + " Top of Data " + stars9, "CC       line 1",
                                        "==CHG>   line 2",
                                        "******** " + std::string(7, '*') + " Bottom of Data " + std::string(8, '*')}),
              PrintPageText(rec.pages[0]));
    EXPECT_EQ(1, rec.docsEnded);
    // The work file in the temp folder is gone once the print is done.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(s.t.Path("VYNPrntScr.txt").c_str()));
}

// A row's prefix in each form: the picture's own, or as the screen print writes it, where a hex
// row takes the line numbers' colours.
TEST(EditPaintRow, PrefixOfEachForm) {
    Screen s(2, 40, 10);
    LineAnnotSet(s.e, s.Data(1), "a note");
    struct Case {
        const char* what;
        int type;
        // The second value selects the form: 0 for the picture's own prefix, 1 for the one the
        // screen print writes.
        PaintRowForm form;
        const char* prefix;
        int selector;
    } cases[] = {
        {"the picture's own: an annotated line's mark", LINE_DATA, {-1, 0}, "00000001+", CLR_NUMBERS},
        {"printed: no mark", LINE_DATA, {-1, 1}, "00000001 ", CLR_NUMBERS},
        {"the picture's own: a hex row in the line commands' colours", LINE_HEX_HIGH, {-1, 0}, "         ", CLR_LCMD},
        {"printed: a hex row in the line numbers' colours", LINE_HEX_HIGH, {-1, 1}, "         ", CLR_NUMBERS},
        {"printed: a separator dashed", LINE_HEX_SEP, {-1, 1}, "---------", CLR_NUMBERS},
    };
    LineRecord* l = s.Data(1);
    // The row is looked up while the line is still a data line. The cases then change the type in
    // place and paint the same frame entry without building the frame again.
    const int row = EditLineRow(s.e, l);
    for (const Case& c : cases) {
        l->type = static_cast<uint8_t>(c.type);
        PaintRow r;
        EditPaintRow(s.e, row, &r, c.form);
        EXPECT_EQ(std::string(r.text, 9), c.prefix) << c.what;
        EXPECT_EQ(r.fg[0], s.Fg(c.selector)) << c.what;
        // Puts the data type back so that the next case, and the freeing of the edit, meet the
        // line as it was made.
        l->type = LINE_DATA;
    }
}

TEST(EditScreenPrint, PrefixesOfSpecialRows) {
    Screen s(3, 40, 10);
    // Six cells just hold a tag such as <BNDS>. Top of Data keeps its closing blank after five
    // asterisks, while the separator's dashes fill the whole width.
    s.e->prefixWidth = 6;
    struct Case {
        int type;
        const char* expected;
    } cases[] = {
        {LINE_TOP, "***** "}, {LINE_BOUNDS, "<BNDS>"}, {LINE_NOTE, "<NOTE>"}, {LINE_HEX_HIGH, "      "},
        {LINE_HEX_SEP, "------"}, {LINE_TABS, "<TABS>"}, {LINE_MASK, "<MASK>"}, {LINE_COLS, "<COLS>"},
    };
    LineRecord* l = s.Data(1);
    for (const Case& c : cases) {
        uint8_t old = l->type;
        l->type = static_cast<uint8_t>(c.type);
        // One byte more than the longest prefix, for the terminating NUL that the string
        // comparison relies on.
        char buf[PREFIX_TEXT_MAX + 1];
        LinePrintPrefix(s.e, l, buf);
        EXPECT_STREQ(c.expected, buf) << c.type;
        l->type = old;
    }
}

TEST(EditScreenPrint, UnwritableTempFolderPrintsNothing) {
    Screen s(1, 40, 10);
    // A folder stands in the place of the work file.
    VarPut(s.t.s, "ZPATH.TEMP", (s.t.dir + "\\missing").c_str());
    // CreateDirectoryA makes just the last folder of a path, so the outer folder has to be created
    // first. A folder bearing the work file's name then keeps the file from being opened for
    // writing.
    CreateDirectoryA((s.t.dir + "\\missing").c_str(), nullptr);
    CreateDirectoryA((s.t.dir + "\\missing\\VYNPrntScr.txt").c_str(), nullptr);
    Ui().messages.clear();
    EditScreenPrint(s.e);
    ASSERT_EQ(1u, Ui().messages.size());
    EXPECT_EQ("Unable to open temp file for current screen content.\n\nFile: " + s.t.dir +
                  "\\missing\\VYNPrntScr.txt",
              Ui().messages[0]);
    // The printer choice was not reached: the failure ends the print before the user is asked for
    // anything.
    EXPECT_EQ(0, PrintRecorderGet().chooseCount);
}

}  // namespace
