// The print engine on the recording device: every page checked as text (headers, footers, rulers,
// folding, form feeds, line numbers, copies, page breaks), the colour runs and underscore rules,
// the refusals, and printing files by name.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/memory.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "edit/line.h"
#include "edit/profile.h"
#include "filelist/print.h"
#include "filelist/printdevice.h"
#include "support/ui_script.h"

namespace {

// A print as text: the outer vector holds pages, each inner one its rows from the top. Margins and
// gaps above or between text appear as empty strings, and rows after the last printed one are left
// out.
typedef std::vector<std::vector<std::string>> Pages;

// A session with a print style "T" and a run of lines; the recording device has a page of `columns`
// by `rows` cells of 10 x 20 pixels.
struct PrintRunFixture {
    TestSession t;
    DList lines{};
    // The style text becomes a real file that the print finds through the path and style
    // variables, so reading the style is part of each test. The page size is set in pixels: 20
    // columns of 10 make 200, and 10 rows of 20 make 200.
    PrintRunFixture(const std::string& style, int columns = 20, int rows = 10) {
        FileWrite(t.Path("VynPrntStyle.T.txt"), style);
        VarPut(t.s, "ZPATH.PRINTSTYLES", t.dir.c_str());
        VarPut(t.s, "ZPRNSTYLE", "T");
        VarPut(t.s, "ZFONT.PRINT", "Courier New,12,Bold,OEM");
        // The pop-up dialog "cannot be shown": a message with an id comes as a plain box.
        Ui().onDialog = [](SessionContext*, const char*) { return 4; };
        PrintRecorder& r = PrintRecorderGet();
        r.pageWidth = columns * r.charWidth;
        r.pageHeight = rows * r.rowHeight;
    }
    // The fixture owns the lines it added. Each is unlinked first, then its buffers are freed,
    // then the record, because the later steps would leave the chain pointing at freed memory.
    ~PrintRunFixture() {
        while (lines.head) {
            LineRecord* l = LineFirst(&lines);
            DListRemove(&lines, LineNode(l));
            LineBufsFree(nullptr, l);
            MemFree(l);
        }
    }
    // Returns the record, still owned by the chain, so that a test can hide the line or give it
    // colours before printing.
    LineRecord* Add(const std::string& text, int type = LINE_DATA) {
        LineRecord* l = LineNew(nullptr, text.data(), static_cast<int>(text.size()));
        l->type = static_cast<uint8_t>(type);
        DListAppend(&lines, LineNode(l));
        return l;
    }
    // Numbers start at 1, so the text of a line equals its printed line number.
    void AddMany(int n, const std::string& prefix = "L") {
        for (int i = 1; i <= n; ++i) Add(prefix + std::to_string(i));
    }
    // Prints the chain from first to last line and turns what the recording device holds into
    // rows. Tests of positions, colours or counters read the recorder directly afterwards.
    Pages Print(const char* name = "C:\\dir\\file.txt", int selector = PRINT_ALL_DATA) {
        PrintFileLines(t.s, nullptr, LineFirst(&lines), LineLast(&lines), name, selector);
        Pages out;
        for (const PrintPage& p : PrintRecorderGet().pages) out.push_back(PrintPageText(p));
        return out;
    }
};

// An empty style text leaves every field at its default: two blank rows on top, two columns on
// each side.
TEST(PrintLayout, DefaultsCutLongLines) {
    PrintRunFixture f("");
    f.Add("short");
    f.Add("");
    f.Add("abcdefghijklmnopqrstuvwxyz");
    // Of the 20 columns the margins take 2 + 2, so 16 are left and the alphabet is cut after p.
    // The empty line still takes a row of its own.
    EXPECT_EQ((Pages{{"", "", "  short", "", "  abcdefghijklmnop"}}), f.Print());
    EXPECT_EQ("", UiMessagesJoined());
    const PrintRecorder& r = PrintRecorderGet();
    EXPECT_EQ(1, r.docsStarted);
    EXPECT_EQ(1, r.docsEnded);
    EXPECT_EQ(1, r.pagesEnded);
    // The font comes from the ZFONT.PRINT variable set by the fixture, split at its commas, and
    // not from the style file.
    EXPECT_STREQ("Courier New", r.font.face);
    EXPECT_EQ(12, r.font.size);
    EXPECT_EQ(1, r.font.bold);
    EXPECT_EQ(1, r.font.oem);
}

// Each case is a style with the exact pages it must give. The body gets what the other parts
// leave: in the File List case 10 rows less one header row, one row of space and a bottom margin
// of 3 leave 5, so L1 to L5 fill the first page.
TEST(PrintLayout, HeadersFootersAndAlignment) {
    struct Case {
        const char* style;
        const char* name;
        Pages pages;
    } cases[] = {
        // Right-aligned footer with its page's number on every page; body rows 0..5.
        {"TopMarg=0\nBotMarg=0\nLeftMarg=0\nRightMarg=0\nFtrShow=TRUE\nFtrSpace=2\nFtrAlign=RIGHT\nFtrText=Page &p\n",
         "x",
         {{"L1", "L2", "L3", "L4", "L5", "L6", "L7", "", "", "              Page 1"},
          {"L8", "", "", "", "", "", "", "", "", "              Page 2"}}},
        {"TopMarg=1\nLeftMarg=0\nRightMarg=0\nHdrShow=TRUE\nHdrSpace=0\nHdrAlign=S\nHdrText=&n|mid|&P\n", "C:\\d\\f.txt",
         {{"", "f.txt    mid       1", "L1", "L2", "L3", "L4", "L5", "L6"}, {"", "f.txt    mid       2", "L7", "L8"}}},
            // Centred over 18 columns: a text longer than that starts at the left.
        {"TopMarg=0\nLeftMarg=1\nRightMarg=1\nHdrShow=TRUE\nHdrAlign=Center\nHdrText=&n &f\nBotMarg=3\n",
         "File List",
         {{" File List File List", "", " L1", " L2", " L3", " L4", " L5"},
          {" File List File List", "", " L6", " L7", " L8"}}},
        {"TopMarg=0\nLeftMarg=1\nRightMarg=1\nHdrShow=TRUE\nHdrAlign=c\nHdrText=&n\nBotMarg=3\nHdrSpace=0\n", "C:\\x",
         {{"          x", " L1", " L2", " L3", " L4", " L5", " L6"}, {"          x", " L7", " L8"}}},
        // With line numbers the header stands over the text, past the number column.
        {"TopMarg=0\nLeftMarg=1\nRightMarg=0\nLineNumbers=TRUE\nHdrShow=TRUE\nHdrAlign=L\nHdrText=H\nHdrSpace=0\n",
         "x",
         {{"     H", " 001 L1", " 002 L2", " 003 L3", " 004 L4", " 005 L5", " 006 L6", " 007 L7"},
          {"     H", " 008 L8"}}},
        // An empty header text with a ruler: the ruler row alone; an alignment of another letter
        // draws nothing.
        {"TopMarg=0\nLeftMarg=0\nRightMarg=10\nHdrShow=TRUE\nHdrText=\nRulerInHdr=TRUE\nFtrShow=TRUE\nFtrAlign=X\n"
         "BotMarg=0\nFtrSpace=0\n",
         "x",
         {{"----+----1", "", "L1", "L2", "L3", "L4", "L5", "L6", "L7"}, {"----+----1", "", "L8"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        PrintRunFixture f(c.style);
        // Eight lines overflow the page in each of these styles, so headers and footers are also
        // checked on a second page.
        f.AddMany(8);
        EXPECT_EQ(c.pages, f.Print(c.name));
        EXPECT_EQ("", UiMessagesJoined());
    }
}

TEST(PrintLayout, DefaultHeaderShowsNameDateAndTime) {
    // The page is 60 columns wide so that name, date and time fit on one header row.
    PrintRunFixture f("HdrShow=TRUE\n", 60);
    f.Add("x");
    const Pages pages = f.Print();
    ASSERT_EQ(1u, pages.size());
    // Guards the row lookups below, which would read past the end of a shorter page.
    ASSERT_GE(pages[0].size(), 5u);
    const std::string& hdr = pages[0][2];
    // Two margin columns, 15 characters of name and one blank make the 18 compared. The date and
    // time themselves are not compared, only the width they lead to.
    EXPECT_EQ("  C:\\dir\\file.txt ", hdr.substr(0, 18));
    EXPECT_EQ(58u, hdr.size());  // right-aligned to the last of the 56 columns
    EXPECT_EQ("", pages[0][3]);
    EXPECT_EQ("  x", pages[0][4]);
}

// A record may take several rows but gets one number. With 20 columns and 4 used by the number, 16
// are left: 50 characters fold into rows of 16, 16, 16 and 2, and the next record is 002.
TEST(PrintLayout, FoldNumbersAndFormFeeds) {
    struct Case {
        const char* style;
        // In the form feed case the fourth record is a form feed followed by c: its number 004
        // stays on the old page and c starts the next one without a number. The literal is split
        // before the c because a hex escape would otherwise take that letter in as another digit.
        std::vector<std::string> lines;
        // In the case folded at 8, one header row and a bottom margin of 6 leave 3 of the 10 rows.
        // The 24 characters fill exactly those, so z moves to the second page.
        Pages pages;
    } cases[] = {
        {"TopMarg=0\nBotMarg=0\nLeftMarg=0\nRightMarg=0\nFold=TRUE\nLineNumbers=TRUE\n",
         {std::string(40, 'a') + std::string(10, 'b'), "z"},
         {{"001 aaaaaaaaaaaaaaaa", "    aaaaaaaaaaaaaaaa", "    aaaaaaaabbbbbbbb", "    bb", "002 z"}}},
        // A fold across the page's end goes on on the next page, under its header.
        {"TopMarg=0\nBotMarg=6\nLeftMarg=0\nRightMarg=0\nFold=TRUE\nFoldAtColumn=8\nHdrShow=TRUE\nHdrText=H\n"
         "HdrAlign=L\nHdrSpace=0\n",
         {"123456781234567812345678", "z"},
         {{"H", "12345678", "12345678", "12345678"}, {"H", "z"}}},
        {"TopMarg=0\nBotMarg=0\nLeftMarg=0\nRightMarg=0\nFormFeed=TRUE\nLineNumbers=TRUE\n",
         {"a", "\x0C", "b", "\x0C" "c", "d"},
         {{"001 a", "002"}, {"003 b", "004"}, {"    c", "005 d"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        PrintRunFixture f(c.style);
        for (const std::string& l : c.lines) f.Add(l);
        EXPECT_EQ(c.pages, f.Print());
        EXPECT_EQ("", UiMessagesJoined());
    }
}

TEST(PrintLayout, NumberWidthFollowsTheCountOfLines) {
    PrintRunFixture f("TopMarg=0\nBotMarg=0\nLeftMarg=0\nRightMarg=0\nLineNumbers=TRUE\n", 20, 100);
    f.AddMany(1000, "");
    const Pages pages = f.Print();
    // With no margins, 100 rows a page take the 1000 lines in exactly 10 pages, without an empty
    // one at the end.
    ASSERT_EQ(10u, pages.size());
    EXPECT_EQ("0001 1", pages[0][0]);
    EXPECT_EQ("1000 1000", pages[9][99]);
}

// The page has 5 rows and the footer takes one, so six lines make pages of 4 and 2.
TEST(PrintLayout, CopiesStartTheirNumbersAgain) {
    PrintRunFixture f("TopMarg=0\nBotMarg=0\nLeftMarg=0\nFtrShow=TRUE\nFtrSpace=0\nFtrAlign=L\nFtrText=P&p\n", 20, 5);
    f.AddMany(6);
    // Set on the recorder after the fixture has been built and before printing.
    PrintRecorderGet().copies = 2;
    const Pages one = {{"L1", "L2", "L3", "L4", "P1"}, {"L5", "L6", "", "", "P2"}};
    Pages both = one;
    // The second copy is the same two pages again, with its footer starting back at P1 and not
    // going on to P3.
    both.insert(both.end(), one.begin(), one.end());
    EXPECT_EQ(both, f.Print());
    EXPECT_EQ(4, PrintRecorderGet().pagesEnded);
    // Both copies are part of a single document, though four pages were ended.
    EXPECT_EQ(1, PrintRecorderGet().docsEnded);
}

// The same five records are printed under each selector. The note is not printed under any of
// them, and the excluded-lines marker only where markers are asked for.
TEST(PrintLayout, SelectorsChooseLines) {
    struct Case {
        int selector;
        std::vector<std::string> printed;
    } cases[] = {
        {PRINT_ALL_DATA, {"a", "b", "c"}},
        {PRINT_EXCLUDED, {"b"}},
        {PRINT_SHOWN, {"a", "c"}},
        {PRINT_SHOWN_AND_MARKERS, {"a", "-- 1 --", "c"}},
    };
    for (const Case& c : cases) {
        PrintRunFixture f("TopMarg=0\nLeftMarg=0\n");
        f.Add("a");
        f.Add("-- 1 --", LINE_EXCLUDED);
        // Only the visible flag hides this line; its type stays that of data, which is why
        // printing all data still includes it.
        f.Add("b")->visible = 0;
        f.Add("c");
        f.Add("note", LINE_NOTE);
        EXPECT_EQ(Pages{c.printed}, f.Print("x", c.selector)) << c.selector;
    }
}

TEST(PrintText, UnderscoresAreDoubleRulesInTheirCells) {
    PrintRunFixture f("TopMarg=1\nLeftMarg=1\n");
    f.Add("a_b");
    f.Print();
    const PrintPage& p = PrintRecorderGet().pages.at(0);
    // Row 1 (y 20), text from column 1 (x 10); rows are 20 pixels: the rules lie 2 pixels up from
    // the row's foot (20 x 8 / 100 = 1.6, rounded up).
    ASSERT_EQ(3u, p.runs.size());
    // The text is split at the underscore, and each part keeps its own column: a at 10, the
    // underscore's cell at 20, b at 30.
    EXPECT_EQ("a", p.runs[0].text);
    EXPECT_EQ(10, p.runs[0].x);
    // The cell is printed as a blank and the rules are drawn across it, so the underscore
    // character itself never reaches the device.
    EXPECT_EQ(" ", p.runs[1].text);
    EXPECT_EQ(20, p.runs[1].x);
    EXPECT_EQ("b", p.runs[2].text);
    EXPECT_EQ(30, p.runs[2].x);
    ASSERT_EQ(2u, p.rules.size());
    EXPECT_EQ(20, p.rules[0].x1);
    EXPECT_EQ(30, p.rules[0].x2);
    // The row runs from y 20 to 40, so two pixels up from its foot is 38, and the second rule lies
    // just below at 39.
    EXPECT_EQ(38, p.rules[0].y);
    EXPECT_EQ(39, p.rules[1].y);
}

TEST(PrintText, ColourRunsWithTheColorStyle) {
    // The same coloured line is printed without and then with the Color style. Without it the
    // colour bytes have no effect and the line stays one run.
    for (int colour : {0, 1}) {
        PrintRunFixture f(colour ? "TopMarg=0\nLeftMarg=0\nColor=TRUE\n" : "TopMarg=0\nLeftMarg=0\n");
        // Entry i gets the value i in each of its three colour bytes, so the printed colour tells
        // which entry was used: 020202 is entry 2.
        for (int i = 0; i < 16; ++i) f.t.s->palette[i] = 0x10101u * static_cast<uint32_t>(i);
        LineRecord* l = f.Add("abcd");
        LineExtrasMake(l)->colour1 = static_cast<uint8_t*>(MemAllocBytes(4));
        LineExtrasMake(l)->colour2 = static_cast<uint8_t*>(MemAllocBytes(4));
        // One byte for each character of "abcd". The foreground changes after b and the background
        // after c, and a change in either starts a new run: ab, c, d.
        const uint8_t fg[] = {1, 1, 2, 2}, bg[] = {3, 3, 3, 4};
        memcpy(LineExtrasOf(l)->colour1, fg, 4);
        memcpy(LineExtrasOf(l)->colour2, bg, 4);
        // A line without colour arrays must come out black on white even when the style asks for
        // colour.
        f.Add("plain");
        f.Print();
        const PrintPage& p = PrintRecorderGet().pages.at(0);
        std::vector<std::string> runs;
        for (const PrintRun& r : p.runs) {
            char t[64];
            snprintf(t, sizeof t, "%s@%d,%d %06X/%06X", r.text.c_str(), r.x, r.y, r.fg, r.bg);
            runs.push_back(t);
        }
        if (colour)
            EXPECT_EQ((std::vector<std::string>{"ab@0,0 010101/030303", "c@20,0 020202/030303", "d@30,0 020202/040404",
                                                "plain@0,20 000000/FFFFFF"}),
                      runs);
        else
            EXPECT_EQ((std::vector<std::string>{"abcd@0,0 000000/FFFFFF", "plain@0,20 000000/FFFFFF"}), runs);
    }
}

// One printer choice: the print's dialog shows the PRNSETUP choice again and keeps what it is
// given; cancelling it prints nothing and leaves no printer chosen.
TEST(PrintPrinter, PrnSetupChoiceIsShownAgainAndKept) {
    PrintRunFixture f("");
    f.Add("x");
    // Only the addresses of these two serve as printers; they are compared and their values play
    // no part.
    int setup = 0, other = 0;
    Ui().printerChosen = &setup;
    // The setup dialog runs before any print, so the first print already has a choice to offer.
    CallPcmdExecute(f.t.s, "DIALOG PRNSETUP");
    Ui().printerChosen = &other;
    EXPECT_EQ((Pages{{"", "", "  x"}}), f.Print());
    EXPECT_EQ(&other, f.t.s->printer);
    Ui().printerChosen = nullptr;
    f.Print();
    EXPECT_EQ(nullptr, f.t.s->printer);
    // The printer each dialog was opened with: none for the setup, the setup's choice for the
    // first print, and that print's choice for the second.
    EXPECT_EQ((std::vector<void*>{nullptr, &setup, &other}), Ui().printerPresets);
    const PrintRecorder& r = PrintRecorderGet();
    EXPECT_EQ(1, r.chooseCount);
    // Only the first print made a document; the cancelled one added none.
    EXPECT_EQ(1, r.docsEnded);
    EXPECT_EQ("", UiMessagesJoined());
}

// Some cases only warn and still print both pages, others stop. The counters tell them apart:
// documents started and ended, pages that got text, and whether the printer was released.
TEST(PrintRefusals, MessagesAndWhatIsLeft) {
    struct Case {
        const char* style;   // null: no style file
        // Switches for the dialog and the recorder: cancel the printer choice, or make the start
        // of the document, the start of a page or the end of a page fail.
        int cancel, failDoc, failPage, failPageEnd;
        const char* said;
        // Started and ended agree in each row, so a document that was begun is also ended when one
        // of its pages fails.
        int docsStarted, docsEnded, pagesWithText;
    } cases[] = {
        {"", 1, 0, 0, 0, "", 0, 0, 0},
        {nullptr, 0, 0, 0, 0, "PObjRead: unable to open control file for read:\nVynPrntStyle.T.txt | "
                              "PRINTLINES5: Unable to load print style:  T", 0, 0, 0},
        {"LeftMarg=x1\n", 0, 0, 0, 0, "Print Style field 'LeftMarg' is not a number:  x1\n\nThe default 2 is used.",
         1, 1, 2},
        {"Fold=TRUE\nFoldAtColumn=17\n", 0, 0, 0, 0,
         "Print Style field 'FoldAtColumn' exceeds available print columns, ignored.", 1, 1, 2},
        {"TopMarg=4\nHdrShow=TRUE\nBotMarg=4\n", 0, 0, 0, 0,
         "Sum(topmarg hdr hdrspc ftrspc ftr botmarg) >= pagedepth, can not print.", 1, 1, 0},
        {"", 0, 1, 0, 0, "Error on StartDoc, can not print.", 0, 0, 0},
        {"", 0, 0, 1, 0, "Error on StartPage, can not print.", 1, 1, 0},
        {"", 0, 0, 0, 1, "Print error ending page.", 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        PrintRunFixture f(c.style ? c.style : "");
        // The fixture always writes a style file, so the case of a missing one has to delete it
        // again.
        if (!c.style) DeleteFileA(f.t.Path("VynPrntStyle.T.txt").c_str());
        PrintRecorder& r = PrintRecorderGet();
        if (c.cancel) Ui().printerChosen = nullptr;
        r.failDocStart = c.failDoc;
        r.failPageStart = c.failPage;
        r.failPageEnd = c.failPageEnd;
        // Twelve lines fill two pages under the default margins. That makes a stop after the first
        // page visible, as when ending a page fails.
        f.AddMany(12);
        const Pages pages = f.Print();
        // The limits are met exactly in two cases: a fold at 17 is one more than the 16 columns
        // left, and 4 + 1 + 1 + 4 rows equal the page's 10, which already counts as too many.
        EXPECT_EQ(c.said, UiMessagesJoined());
        EXPECT_EQ(c.docsStarted, r.docsStarted);
        EXPECT_EQ(c.docsEnded, r.docsEnded);
        // A print chosen but never started gives the printer up.
        EXPECT_EQ(!c.cancel && c.docsStarted == 0 ? 1 : 0, r.releases);
        int withText = 0;
        // A page can be recorded without any text on it, so empty ones are not counted.
        for (const auto& p : pages) withText += !p.empty();
        EXPECT_EQ(c.pagesWithText, withText);
    }
}

TEST(PrintStyles, DefaultsEmptyTextsAndTheShippedStyle) {
    TestSession t;
    PrintStyle st;
    PrintStyleDefaults(&st);
    FileWrite(t.Path("VynPrntStyle.E.txt"), "HdrText=\nhdrshow=TRUE\nColor=true\n");
    VarPut(t.s, "ZPATH.PRINTSTYLES", t.dir.c_str());
    PrintStyle read;
    ASSERT_EQ(0, PrintStyleRead(t.s, "E", &read));
    // A keyword with nothing after the equals sign sets an empty text, while ftrText below, whose
    // keyword is absent, keeps its default.
    EXPECT_STREQ("", read.hdrText);
    EXPECT_EQ(0, read.hdrShow);  // keywords match exactly
    EXPECT_EQ(0, read.color);    // on only for exactly TRUE
    EXPECT_STREQ("Page &p", read.ftrText);
    // The shipped DEFAULT style holds every keyword at its default.
    const std::string install = InstallTreeDir();
    VarPut(t.s, "ZPATH.PRINTSTYLES", (install + "\\Profiles").c_str());
    PrintStyle shipped;
    ASSERT_EQ(0, PrintStyleRead(t.s, "DEFAULT", &shipped));
    // Compares the whole structure byte by byte, so a default changed in the code must be changed
    // in the shipped file too, and the other way round.
    EXPECT_EQ(0, memcmp(&st, &shipped, sizeof st));
    const std::string file = FileRead(install + "\\Profiles\\VynPrntStyle.DEFAULT.txt");
    // Counts the line ends of the shipped file, so adding a line there means raising this number.
    EXPECT_EQ(19, std::count(file.begin(), file.end(), '\n'));
}

// Codes work in either case. An unknown code and a lone ampersand at the end stay as typed, and so
// does &p, because the page number is not known to this call.
TEST(PrintTexts, HeaderCodesAndNumbers) {
    struct Case {
        const char* text;
        const char* name;
        const char* out;
    } cases[] = {
        {"&f|&n|&d &t &p", "C:\\a\\b.txt", "C:\\a\\b.txt|b.txt|2026/01/02 10:11 &p"},
        {"&F &N &D&T &x &", "File List", "File List File List 2026/01/0210:11 &x &"},
    };
    for (const Case& c : cases) {
        char out[256];
        PrintHdrExpand(c.text, out, sizeof out, "2026/01/02", "10:11", c.name);
        EXPECT_STREQ(c.out, out);
    }
    char num[16];
    // The third argument is the number of digits and the fourth the line number: 42 in 5 digits
    // gives 00042.
    PrintLineNumberText(num, sizeof num, 5, 42);
    EXPECT_STREQ("00042", num);
}

// ---- Files printed by name -------------------------------------------------------------------

struct FileCase {
    // The profile is found through the printed file's extension, so f.txt uses the one named TXT.
    const char* profile;   // VynFileProf.TXT.txt lines
    std::string bytes;
    Pages pages;
    // An @ stands for the full path of the printed file, which is only known when the test runs.
    const char* said;
};

// The profile decides where records end. With a maximum of 8, a variable line of 12 characters
// becomes records of 8 and 4, and a fixed file of 13 bytes gives 8 and 5.
TEST(FilePrint, RecordsOfTheFile) {
    const FileCase cases[] = {
        // The last line has no line end; CRs are dropped; a NUL ends a record's text.
        {"Recfm=VARIABLE\n", "one\r\ntwo\nthr\0ee", {{"one", "two", "thr"}}, ""},
        // A record longer than the buffer goes on as the next one.
        {"Recfm=VARIABLE\nMaxRecLen=8\n", "123456789012\nx\n", {{"12345678", "9012", "x"}}, ""},
        {"Recfm=FIXED\nMaxRecLen=8\n", "1234567812345", {{"12345678", "12345"}}, ""},
        {"Recfm=VARIABLE\n", "", {}, "File has no records to print:\n@"},
        {"Recfm=RDP\n", "\x00\x02" "ab", {},
         "RECFM=RDP not supported, to print file,\nBrowse or Edit the file, then invoke PRINT primary command."},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.profile);
        PrintRunFixture f("TopMarg=0\nLeftMarg=0\n");
        // Must be set before the print, which looks up the profile for the file in this folder.
        VarPut(f.t.s, "ZPATH.FILEPROFILES", f.t.dir.c_str());
        FileWrite(f.t.Path("VynFileProf.TXT.txt"), c.profile);
        FileWrite(f.t.Path("f.txt"), c.bytes);
        const int rc = FilePrintByName(f.t.s, f.t.Path("f.txt").c_str(), "f.txt");
        Pages pages;
        for (const PrintPage& p : PrintRecorderGet().pages) pages.push_back(PrintPageText(p));
        EXPECT_EQ(c.pages, pages);
        std::string said = c.said;
        const size_t at = said.find('@');
        if (at != std::string::npos) said.replace(at, 1, f.t.Path("f.txt"));
        EXPECT_EQ(said, UiMessagesJoined());
        // In this table a message always goes with a refusal, so an empty text means the result
        // must be 0 and any other -1.
        EXPECT_EQ(said.empty() ? 0 : -1, rc);
    }
    TestSession t;
    // A file that does not exist is refused with its full path in the message. The second
    // argument, the display name, does not appear there.
    EXPECT_EQ(-1, FilePrintByName(t.s, t.Path("none.txt").c_str(), "none"));
    EXPECT_EQ("Unable to open for print:\n" + t.Path("none.txt"), UiMessagesJoined());
}

TEST(FilePrint, EbcdicLinesAreTranslatedForDisplay) {
    PrintRunFixture f("TopMarg=0\nLeftMarg=0\n");
    const std::string install = InstallTreeDir();
    // The translation tables come from the installed profiles folder, while the file profile that
    // declares the character set is the test's own.
    VarPut(f.t.s, "ZPATH.XLATETBLS", (install + "\\Profiles").c_str());
    VarPut(f.t.s, "ZPATH.FILEPROFILES", f.t.dir.c_str());
    FileWrite(f.t.Path("VynFileProf.TXT.txt"), "Recfm=VARIABLE\nCharsetFile=EBCDIC\n");
    // "Hi 1" in IBM-1047, ended by the EBCDIC line feed.
    FileWrite(f.t.Path("e.txt"), "\xC8\x89\x40\xF1\x25");
    EXPECT_EQ(0, FilePrintByName(f.t.s, f.t.Path("e.txt").c_str(), "e.txt"));
    ASSERT_EQ(1u, PrintRecorderGet().pages.size()) << UiMessagesJoined();
    EXPECT_EQ(std::vector<std::string>{"Hi 1"}, PrintPageText(PrintRecorderGet().pages[0]));
}

}  // namespace
