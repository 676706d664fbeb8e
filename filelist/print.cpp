// The print engine: lays a run of line records out on pages of the print device under a print
// style, and prints files that are not open by reading their records under their file profile.
#include "filelist/print.h"

#include <windows.h>

#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/calls.h"
#include "core/ctlfile.h"
#include "core/datetime.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/startup.h"
#include "core/ui.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "edit/editrec.h"
#include "edit/excluded.h"
#include "edit/line.h"
#include "edit/load.h"
#include "edit/profile.h"
#include "editcmd/lcmdblock.h"
#include "filelist/printdevice.h"

static const uint32_t BLACK = 0x000000;
static const uint32_t WHITE = 0xFFFFFF;
static const int RULER_COLUMNS = 399;
// RulerRow prints no more than this many columns, even when the ruler text built for the job is
// longer.
static const int RULER_PRINTED_MAX = 255;
static const int HDR_TEXT_MAX = 1024;

// ---- Print styles ------------------------------------------------------------------------------

const char kBool[] = "BOOL";
const char kMargin[] = "number,0,8";
const char kAlign[] = "choice,LEFT,CENTER,RIGHT,SPREAD";

// The row order must match the K_ names below, because StyleFieldsOf uses those names as indexes
// into arrays that run parallel to this table. A new keyword needs its row and its name at the
// same position, and an entry in StyleFieldsOf if it is to reach the record.
const PrintStyleKey kPrintStyleKeys[PRINT_STYLE_KEYWORDS] = {
    {"Describe", "Description", "string", "?", 95},
    {"TopMarg", "MarginTop", kMargin, "2", 3},
    {"BotMarg", "MarginBottom", kMargin, "2", 3},
    {"LeftMarg", "MarginLeft", kMargin, "2", 3},
    {"RightMarg", "MarginRight", kMargin, "2", 3},
    {"HdrShow", "HeaderShow", kBool, "TRUE", 7},
    {"RulerInHdr", "HeaderRuler", kBool, "FALSE", 7},
    {"HdrText", "HeaderText", "string", "&f||&d &t", 95},
    {"HdrAlign", "HeaderAlign", kAlign, "SPREAD", 7},
    {"HdrSpace", "HeaderSpace", kMargin, "1", 3},
    {"FtrShow", "FooterShow", kBool, "TRUE", 7},
    {"RulerInFtr", "FooterRuler", kBool, "FALSE", 7},
    {"FtrText", "FooterText", "string", "Page &p", 95},
    {"FtrAlign", "FooterAlign", kAlign, "CENTER", 7},
    {"FtrSpace", "FooterSpace", kMargin, "1", 3},
    {"FoldAtColumn", "FoldAtColumn", "number,0,999", "0", 7},
    {"Fold", "FoldLongLines", kBool, "FALSE", 7},
    {"FormFeed", "ColOneFormFeed", kBool, "TRUE", 7},
    {"Color", "ColorPrint", kBool, "FALSE", 7},
    {"LineNumbers", "LineNumbersLeft", kBool, "FALSE", 7},
};

// The rows of kPrintStyleKeys, by name.
enum {
    K_DESCRIBE, K_TOPMARG, K_BOTMARG, K_LEFTMARG, K_RIGHTMARG, K_HDRSHOW, K_RULERINHDR, K_HDRTEXT, K_HDRALIGN,
    K_HDRSPACE, K_FTRSHOW, K_RULERINFTR, K_FTRTEXT, K_FTRALIGN, K_FTRSPACE, K_FOLDATCOLUMN, K_FOLD, K_FORMFEED,
    K_COLOR, K_LINENUMBERS
};

// Where each keyword's value goes in the record: a number, an on/off flag or a text (the
// description is not printed and goes nowhere).
struct StyleFields {
    int* numbers[PRINT_STYLE_KEYWORDS];
    int* flags[PRINT_STYLE_KEYWORDS];
    char* texts[PRINT_STYLE_KEYWORDS];
};

// The pointers lead into st itself, so storing through them changes the record, and they hold just
// as long as it does. A slot left null means the keyword has no field of that kind; callers test
// for this before storing.
static StyleFields StyleFieldsOf(PrintStyle* st) {
    StyleFields f = {};
    f.numbers[K_TOPMARG] = &st->topMarg, f.numbers[K_BOTMARG] = &st->botMarg;
    f.numbers[K_LEFTMARG] = &st->leftMarg, f.numbers[K_RIGHTMARG] = &st->rightMarg;
    f.numbers[K_HDRSPACE] = &st->hdrSpace, f.numbers[K_FTRSPACE] = &st->ftrSpace;
    f.numbers[K_FOLDATCOLUMN] = &st->foldAtColumn;
    f.flags[K_HDRSHOW] = &st->hdrShow, f.flags[K_FTRSHOW] = &st->ftrShow, f.flags[K_FOLD] = &st->fold;
    f.flags[K_FORMFEED] = &st->formFeed, f.flags[K_COLOR] = &st->color, f.flags[K_RULERINHDR] = &st->rulerInHdr;
    f.flags[K_RULERINFTR] = &st->rulerInFtr, f.flags[K_LINENUMBERS] = &st->lineNumbers;
    f.texts[K_HDRALIGN] = st->hdrAlign, f.texts[K_FTRALIGN] = st->ftrAlign;
    f.texts[K_HDRTEXT] = st->hdrText, f.texts[K_FTRTEXT] = st->ftrText;
    return f;
}

void PrintStyleDefaults(PrintStyle* st) {
    memset(st, 0, sizeof *st);
    const StyleFields f = StyleFieldsOf(st);
    for (int i = 0; i < PRINT_STYLE_KEYWORDS; ++i) {
        if (f.numbers[i]) *f.numbers[i] = atoi(kPrintStyleKeys[i].dflt);
        if (f.texts[i]) StrCopyField(f.texts[i], sizeof st->hdrText, kPrintStyleKeys[i].dflt);
    }
}

// A number keyword: its decimal value, or the default (with a message) when the value is no number.
static int StyleNumber(SessionContext* s, const char* keyword, const char* value, int dflt) {
    const char* p = value;
    while (*p == ' ') ++p;
    // Blanks in front are skipped, but a sign is not a digit, so "-3" gets the message and the
    // default. Text after the digits is ignored: "12abc" gives 12.
    if (!isdigit(static_cast<unsigned char>(*p))) {
        MsgShowF(s, "", "Print Style field '%s' is not a number:  %s\n\nThe default %d is used.", keyword, value, dflt);
        return dflt;
    }
    // Digits stop being taken once the value reaches 100000, which keeps it from overflowing:
    // "1234567" gives 123456.
    long v = 0;
    for (; isdigit(static_cast<unsigned char>(*p)); ++p)
        if (v < 100000) v = v * 10 + (*p - '0');
    return static_cast<int>(v);
}

int PrintStyleRead(SessionContext* s, const char* name, PrintStyle* st) {
    PrintStyleDefaults(st);
    char values[PRINT_STYLE_KEYWORDS][CTL_VALUE_MAX + 1];
    char* slots[PRINT_STYLE_KEYWORDS];
    const char* keywords[PRINT_STYLE_KEYWORDS];
    for (int i = 0; i < PRINT_STYLE_KEYWORDS; ++i) slots[i] = values[i], keywords[i] = kPrintStyleKeys[i].keyword;
    int found[PRINT_STYLE_KEYWORDS];
    // Values are read into local slots first, so a style that cannot be read changes nothing in st
    // beyond what PrintStyleDefaults put there.
    if (PObjRead(s, "ZPATH.PRINTSTYLES", name, "VynPrntStyle", PRINT_STYLE_KEYWORDS, keywords, slots, found) != 0)
        return -1;
    const StyleFields f = StyleFieldsOf(st);
    for (int i = 0; i < PRINT_STYLE_KEYWORDS; ++i) {
        if (!found[i]) continue;
        // The field still holds its default at this point, so passing its current value gives
        // StyleNumber the fallback to use and to show in its message.
        if (f.numbers[i]) *f.numbers[i] = StyleNumber(s, keywords[i], values[i], *f.numbers[i]);
        // Just the exact word TRUE turns a flag on; any other value found, "true" included, turns
        // it off.
        if (f.flags[i]) *f.flags[i] = strcmp(values[i], "TRUE") == 0;
        if (f.texts[i]) StrCopyField(f.texts[i], sizeof st->hdrText, values[i]);
    }
    return 0;
}

// ---- Texts of a page ---------------------------------------------------------------------------

void PrintHdrExpand(const char* text, char* out, size_t size, const char* date, const char* time,
                    const char* name) {
    assert(size > 0);
    // The base name is what follows the last backslash, or the whole name when there is none.
    const char* base = strrchr(name, '\\');
    base = base ? base + 1 : name;
    size_t n = 0;
    auto put = [&](const char* t) {
        for (; *t && n + 1 < size; ++t) out[n++] = *t;
    };
    for (const char* p = text; *p; ++p) {
        // Codes work in either case, and one that is not known here is copied as it stands. That
        // is how &p survives until PrintHdrLine, which knows the page number. The default "&f||&d
        // &t" becomes the full name, two bars, then the date and time; the bars are split later by
        // the SPREAD alignment.
        const char c = p[0] == '&' ? AsciiUpper(p[1]) : 0;
        const char* code = c == 'F' ? name : c == 'N' ? base : c == 'D' ? date : c == 'T' ? time : nullptr;
        if (code) {
            put(code);
            ++p;
        } else if (n + 1 < size) {
            out[n++] = *p;
        }
    }
    out[n] = 0;
}

void PrintLineNumberText(char* out, size_t size, int width, int number) {
    // Zeros fill the number to the width, so 7 in width 3 gives "007". A number with more digits
    // than the width is written in full.
    snprintf(out, size, "%0*d", width, number);
}

// ---- One print -----------------------------------------------------------------------------------

struct PrintJob {
    SessionContext* s;
    const PrintStyle* st;
    // May be null; LinePrintText then leaves EBCDIC text untranslated.
    FileProfile* profile;
    int selector;
    int cw, rh;              // character width and row height
    int columns;             // text columns of a row
    // Rows count from 0 at the top of the page, and this one is still printed on; the footer area
    // starts below it.
    int lastBodyRow;
    int hdrRows;             // rows above the first body row
    int numWidth;            // with LineNumbers, else 0
    int left;                // the line number's column
    int textLeft;            // the column of the text, the header, the footer and the rulers
    // The file name, date and time are filled in once per print, while &p stays in the text and is
    // replaced on each page.
    char hdr[HDR_TEXT_MAX], ftr[HDR_TEXT_MAX];
    int hdrShown, ftrShown;
    char ruler[RULER_COLUMNS + 1];
    int rulerLen;
    // Per copy.
    int page;                // number of the page open now (0: none numbered yet)
    // Separate from the pageNumbered flag of the print loop: the first device page is opened
    // before any line is printed, and PageBegin later numbers that page instead of starting
    // another.
    int pageOpen;            // a device page is started
    int row;                 // the next row
    // Counts the data lines printed in this copy, not their positions in the file, so lines the
    // selector skips leave no gaps.
    int lineNumber;
    // Also set when a page cannot start. It ends the remaining copies too, and keeps the closing
    // code from ending a page again.
    int failed;              // a page could not end: printing stops
};

// Draws text in its colours; a text with underscores is drawn cell by cell, each underscore as two
// one-pixel lines across its cell.
static void PrintTextOut(PrintJob* r, const char* text, int x, int y, int count, uint32_t fg, uint32_t bg) {
    if (count <= 0) return;
    if (!memchr(text, '_', static_cast<size_t>(count))) {
        g_printDevice.textOut(r->s, x, y, text, count, fg, bg);
        return;
    }
    // The lines sit about 8 percent of the row height above the row's bottom, rounded: for a
    // height of 20, (160 + 50) / 100 is 2, so they are drawn at y + 18 and y + 19.
    const int under = y + r->rh - (r->rh * 8 + 50) / 100;
    for (int i = 0; i < count; ++i) {
        const int cx = x + i * r->cw;
        if (text[i] == '_') {
            // A blank is drawn first to paint the cell's background; drawn after the lines, it
            // could cover them.
            g_printDevice.textOut(r->s, cx, y, " ", 1, fg, bg);
            g_printDevice.lineDraw(r->s, cx, cx + r->cw, under);
            g_printDevice.lineDraw(r->s, cx, cx + r->cw, under + 1);
        } else {
            g_printDevice.textOut(r->s, cx, y, text + i, 1, fg, bg);
        }
    }
}

// A header or footer row: &p becomes the page number, then the alignment's first letter places it.
static void PrintHdrLine(PrintJob* r, const char* align, const char* text, int row) {
    char line[HDR_TEXT_MAX];
    size_t n = 0;
    for (const char* p = text; *p && n + 1 < sizeof line; ++p) {
        // The page number is put in before the text is placed, so centring and right alignment
        // work with the final length.
        if (p[0] == '&' && AsciiUpper(p[1]) == 'P') {
            char num[16];
            snprintf(num, sizeof num, "%d", r->page);
            for (const char* q = num; *q && n + 1 < sizeof line; ++q) line[n++] = *q;
            ++p;
        } else {
            line[n++] = *p;
        }
    }
    line[n] = 0;
    const int x = r->textLeft * r->cw;
    const int y = row * r->rh;
    auto centred = [&](const char* t, int len) {
        // Positions count from textLeft within the text columns, not across the whole sheet. With
        // 80 columns, "Page 12" has 7 characters and starts at 40 - 3 = 37; right alignment would
        // start it at 73. Text too long for the columns starts at the first one.
        const int at = r->columns / 2 - len / 2;
        PrintTextOut(r, t, at > 0 ? x + at * r->cw : x, y, len, BLACK, WHITE);
    };
    auto right = [&](const char* t, int len) {
        const int at = r->columns - len;
        PrintTextOut(r, t, at > 0 ? x + at * r->cw : x, y, len, BLACK, WHITE);
    };
    const int len = static_cast<int>(strlen(line));
    switch (AsciiUpper(align[0])) {
    case 'C': centred(line, len); break;
    case 'L': PrintTextOut(r, line, x, y, len, BLACK, WHITE); break;
    case 'R': right(line, len); break;
    case 'S': {
        // The first two bars split the text into left, centre and right parts; further bars print
        // as part of the right one. Both are found before either is overwritten with a terminator.
        // A part may be empty, as the centre is in "name||date", and a text without bars is just a
        // left part.
        char* bar1 = strchr(line, '|');
        char* bar2 = bar1 ? strchr(bar1 + 1, '|') : nullptr;
        if (bar1) *bar1 = 0;
        if (bar2) *bar2 = 0;
        PrintTextOut(r, line, x, y, static_cast<int>(strlen(line)), BLACK, WHITE);
        if (bar1) centred(bar1 + 1, static_cast<int>(strlen(bar1 + 1)));
        if (bar2) right(bar2 + 1, static_cast<int>(strlen(bar2 + 1)));
        break;
    }
    default: break;
    }
}

static void RulerRow(PrintJob* r, int row) {
    // The ruler is cut to the shortest of its own length, the printing limit and the text columns,
    // so it does not run past the text area.
    int n = r->rulerLen < RULER_PRINTED_MAX ? r->rulerLen : RULER_PRINTED_MAX;
    if (n > r->columns) n = r->columns;
    PrintTextOut(r, r->ruler, r->textLeft * r->cw, row * r->rh, n, BLACK, WHITE);
}

// Starts a page: the device page (unless one is open), its number in the caption, its header.
static int PageBegin(PrintJob* r) {
    // The page may already be open: PrintFileLines starts the first one itself, straight after the
    // document.
    if (!r->pageOpen) {
        if (g_printDevice.pageStart(r->s) != 0) {
            MsgShow(r->s, "", "Error on StartPage, can not print.");
            r->failed = 1;
            return -1;
        }
        r->pageOpen = 1;
    }
    // Counted here rather than at the device start, so a page opened early but not yet printed on
    // has no number.
    r->page++;
    char caption[64];
    snprintf(caption, sizeof caption, "Printing page %d", r->page);
    UiTitleSet(r->s, caption);
    const PrintStyle* st = r->st;
    int row = st->topMarg;
    if (r->hdrShown) {
        if (r->hdr[0]) PrintHdrLine(r, st->hdrAlign, r->hdr, row++);
        if (st->rulerInHdr) RulerRow(r, row++);
    }
    // The body starts at the row worked out for the whole job, not after the rows just drawn, so
    // it begins at the same height on each page even if the header text expanded to nothing.
    r->row = r->hdrRows;
    return 0;
}

// Ends the page: its footer below the last body row, then the device page.
static int PageFinish(PrintJob* r) {
    const PrintStyle* st = r->st;
    if (r->ftrShown) {
        // The footer mirrors the header: its blank rows come first, then the ruler, then the text,
        // so the ruler is next to the body.
        int row = r->lastBodyRow + 1 + st->ftrSpace;
        if (st->rulerInFtr) RulerRow(r, row++);
        if (r->ftr[0]) PrintHdrLine(r, st->ftrAlign, r->ftr, row);
    }
    // Cleared before the device call, so the page counts as closed even if ending it fails, and
    // the closing code does not end it a second time.
    r->pageOpen = 0;
    if (g_printDevice.pageEnd(r->s) != 0) {
        MsgShow(r->s, "", "Print error ending page.");
        r->failed = 1;
        return -1;
    }
    return 0;
}

// Moves to the next row; past the last body row the page is finished. 0, or -1 when printing stops.
static int RowAdvance(PrintJob* r, int* pageNumbered) {
    r->row++;
    // The next page is not begun here, just marked as needed. A run whose last line fills the last
    // body row therefore leaves no extra page behind.
    if (r->row > r->lastBodyRow) {
        *pageNumbered = 0;
        return PageFinish(r);
    }
    return 0;
}

// Draws one row's text: in colour runs with the Color style and a colorized line, else black on
// white.
static void TextRow(PrintJob* r, LineRecord* l, const char* text, int offset, int count) {
    const int x = r->textLeft * r->cw;
    const int y = r->row * r->rh;
    const uint8_t* c1 = l ? LineExtrasOf(l)->colour1 : nullptr;
    const uint8_t* c2 = l ? LineExtrasOf(l)->colour2 : nullptr;
    // Both colour arrays are needed for colour runs; with either one missing the row is printed
    // plain.
    if (!r->st->color || !c1 || !c2) {
        PrintTextOut(r, text + offset, x, y, count, BLACK, WHITE);
        return;
    }
    const uint32_t* pal = r->s->palette;
    int i = 0;
    while (i < count) {
        const int at = offset + i;
        // Neighbouring characters with the same pair of colours go out in one call: five
        // characters coloured 1 1 1 4 4 take two calls, of 3 and 2 characters. Indexes start from
        // the line's beginning, so the later rows of a folded line keep their own colours. The low
        // four bits limit the palette index to 0 through 15.
        const uint8_t f = c1[at], b = c2[at];
        int j = i + 1;
        while (j < count && c1[offset + j] == f && c2[offset + j] == b) ++j;
        PrintTextOut(r, text + at, x + i * r->cw, y, j - i, pal[f & 15], pal[b & 15]);
        i = j;
    }
}

// Marker lines are taken by PRINT_SHOWN_AND_MARKERS alone, and then just when visible. A selector
// not listed chooses nothing, which prints no lines.
static int LineChosen(const LineRecord* l, int selector) {
    switch (selector) {
    case PRINT_ALL_DATA: return l->type == LINE_DATA;
    case PRINT_EXCLUDED: return l->type == LINE_DATA && !l->visible;
    case PRINT_SHOWN: return l->type == LINE_DATA && l->visible;
    case PRINT_SHOWN_AND_MARKERS: return (l->type == LINE_DATA || l->type == LINE_EXCLUDED) && l->visible;
    default: return 0;
    }
}

// The line's text as printed: EBCDIC text translated for the profile's display character set into
// work (which holds the line's length); other text as it is.
static const char* LinePrintText(PrintJob* r, LineRecord* l, uint8_t* work, int* length) {
    *length = l->textLength;
    if (l->type == LINE_EXCLUDED) {
        // A marker shows its count as the edit's screen shows it.
        EditRecord* e = EditOfTopTask(r->s);
        // With no edit on top, a marker that has text of its own falls through and prints that
        // text; an empty one gets its text made here, at its own width or, failing that, the
        // session's text columns.
        if (e || l->textLength == 0) {
            const int width = LineExcludeMarkerWidth(l);
            *length = e ? ExcludedMarkerShown(e, l, work)
                        : LineExcludeMarkerFormat(width > 0 ? width : r->s->textColumns, l->ExcludedCount(), work);
            return reinterpret_cast<const char*>(work);
        }
    }
    // The result may point into the line or into work, and work is overwritten by the next line
    // that needs it, so it must be used before then.
    if (!l->ebcdicText || !r->profile || l->textLength < 1) return reinterpret_cast<const char*>(l->Text());
    if (r->profile->CharsetDisplay == CHARSET_IBMPC)
        XlateBuf3(r->s, l->Text(), work, l->textLength);
    else
        XlateBuf1(r->s, l->Text(), work, l->textLength);
    return reinterpret_cast<const char*>(work);
}

// Prints one chosen line from its row on: its number, its text cut or folded, a form feed.
static int LinePrint(PrintJob* r, LineRecord* l, int* pageNumbered, uint8_t* work) {
    if (!*pageNumbered) {
        if (PageBegin(r) != 0) return -1;
        *pageNumbered = 1;
    }
    // Markers take no number and leave the number column blank.
    if (r->st->lineNumbers && l->type == LINE_DATA) {
        char num[16];
        PrintLineNumberText(num, sizeof num, r->numWidth, ++r->lineNumber);
        PrintTextOut(r, num, r->left * r->cw, r->row * r->rh, static_cast<int>(strlen(num)), BLACK, WHITE);
    }
    int length = 0;
    const char* text = LinePrintText(r, l, work, &length);
    int offset = 0;
    // Just a form feed in the first column counts. Setting the row to the last body row makes the
    // next RowAdvance finish the page, footer included. A line holding nothing else stops there,
    // and the next chosen line opens the new page.
    if (r->st->formFeed && length > 0 && text[0] == 0x0C) {
        // The page ends here; what follows the form feed opens the next page.
        r->row = r->lastBodyRow;
        if (RowAdvance(r, pageNumbered) != 0) return -1;
        offset = 1;
        if (length == 1) return 0;
        if (PageBegin(r) != 0) return -1;
        *pageNumbered = 1;
    }
    // The loop body runs at least once, so an empty line still takes a row. With 80 columns, a
    // line of 200 characters prints as 80, 80 and 40 when folding, and just its first 80
    // otherwise.
    for (;;) {
        int count = length - offset;
        if (count > r->columns) count = r->columns;
        if (count > 0) TextRow(r, l, text, offset, count);
        offset += count > 0 ? count : 0;
        // The test for columns above 0 prevents an endless loop: with no columns, the offset would
        // not move and text would remain forever.
        const int more = r->st->fold && r->columns > 0 && offset < length;
        if (RowAdvance(r, pageNumbered) != 0) return -1;
        if (!more) return 0;
        // A new page is begun here just when the folded line still has text to put on it.
        if (!*pageNumbered) {
            if (PageBegin(r) != 0) return -1;
            *pageNumbered = 1;
        }
    }
}

// Local date and time as the header codes show them.
static void PrintDateTime(SessionContext* s, char* date, size_t dateSize, char* time, size_t timeSize) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    char text[128];
    DateTimeFormat(s, text, sizeof text, now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond);
    StrCopyField(date, dateSize, text);
    // The formatted text is split in two: the first ten characters serve as the date and what
    // follows the first run of blanks as the time, so "2024/01/31 10:15" gives "2024/01/31" and
    // "10:15". Without a blank the time is empty.
    if (strlen(date) > 10) date[10] = 0;
    const char* p = strchr(text, ' ');
    if (p) p += strspn(p, " ");
    StrCopyField(time, timeSize, p ? p : "");
}

// Works in stages: device and style, a pass over the lines to measure them, font and document,
// page layout, then the copies. The lines and the profile remain the caller's. Until docStart
// succeeds, an early return gives the device back with PrintDeviceRelease; after that, the way out
// is docEnd.
void PrintFileLines(SessionContext* s, FileProfile* profile, LineRecord* first, LineRecord* last, const char* name,
                    int selector) {
    int copies = 1;
    if (!PrintDeviceChoose(s, &copies)) return;
    if (copies < 1) copies = 1;
    PrintStyle st;
    const char* styleName = VarGet(s, "ZPRNSTYLE");
    if (!styleName) styleName = "";
    if (PrintStyleRead(s, styleName, &st) != 0) {
        MsgShowF(s, "PRINTLINES5", "Unable to load print style:  %s", styleName);
        PrintDeviceRelease(s);
        return;
    }
    PrintJob r;
    memset(&r, 0, sizeof r);
    r.s = s;
    r.st = &st;
    r.profile = profile;
    r.selector = selector;
    // A header with neither text nor ruler is not shown, and its blank rows are then left out of
    // the layout as well. The footer follows the same rule.
    r.hdrShown = st.hdrShow && (st.hdrText[0] || st.rulerInHdr);
    r.ftrShown = st.ftrShow && (st.ftrText[0] || st.rulerInFtr);
    char date[64] = "", time[64] = "";
    if ((st.hdrShow && st.hdrText[0]) || (st.ftrShow && st.ftrText[0]))
        PrintDateTime(s, date, sizeof date, time, sizeof time);
    const char* shownName = name ? name : "";
    PrintHdrExpand(st.hdrText, r.hdr, sizeof r.hdr, date, time, shownName);
    PrintHdrExpand(st.ftrText, r.ftr, sizeof r.ftr, date, time, shownName);
    if (st.rulerInHdr || st.rulerInFtr) r.rulerLen = ColsLineText(s, profile, r.ruler, RULER_COLUMNS);
    int longest = 0;
    int chosen = 0;
    // This pass finds the size of the work area and the width of the line numbers before anything
    // is printed. The end test comes after the line is handled, so last itself is included.
    for (LineRecord* l = first; l; l = l->next) {
        if (LineChosen(l, selector)) {
            ++chosen;
            if (l->textLength > longest) longest = l->textLength;
        }
        if (l == last) break;
    }
    // The count includes markers, which are not numbered, so the width may be more than the
    // numbers need, as when 999 data lines and one marker give width 4.
    if (st.lineNumbers) r.numWidth = chosen <= 999 ? 3 : chosen <= 9999 ? 4 : chosen <= 99999 ? 5 : 6;

    char spec[256];
    StrCopyField(spec, VarGet(s, "ZFONT.PRINT") ? VarGet(s, "ZFONT.PRINT") : "");
    PrintFontSpec font;
    memset(&font, 0, sizeof font);
    char weight[32] = "", charset[32] = "";
    FontSpecSplit(spec, font.face, sizeof font.face, &font.size, weight, sizeof weight, charset, sizeof charset);
    font.bold = strcmp(weight, "Bold") == 0;
    font.oem = strcmp(charset, "OEM") == 0;
    PrintMetrics m;
    memset(&m, 0, sizeof m);
    if (g_printDevice.fontSelect(s, &font, &m) != 0) {
        PrintDeviceRelease(s);
        return;
    }
    if (g_printDevice.docStart(s) != 0) {
        MsgShow(s, "", "Error on StartDoc, can not print.");
        PrintDeviceRelease(s);
        return;
    }
    r.pageOpen = g_printDevice.pageStart(s) == 0;
    if (!r.pageOpen) {
        MsgShow(s, "", "Error on StartPage, can not print.");
        g_printDevice.docEnd(s);
        CallMainTitleUpdate(s, nullptr);
        return;
    }
    // Both sizes are divisors below, so a metric of 0 is raised to 1.
    r.cw = m.charWidth > 0 ? m.charWidth : 1;
    r.rh = m.rowHeight > 0 ? m.rowHeight : 1;
    // For example, a width of 4800 with characters of 60 gives 80 columns; with ZHDW margins of 0,
    // style margins of 2 and 2, and 4-digit line numbers plus their blank column, 80 - 4 - 5
    // leaves 71 for text.
    r.columns = m.pageWidth / r.cw - static_cast<int>(VarGetInt(s, "ZHDWLEFTMARG")) -
                static_cast<int>(VarGetInt(s, "ZHDWRIGHTMARG")) - st.leftMarg - st.rightMarg -
                (st.lineNumbers ? r.numWidth + 1 : 0);
    if (r.columns < 0) r.columns = 0;
    // FoldAtColumn can narrow the text but not widen it. The header, the footer and the rulers use
    // the same column count, so they narrow with it.
    if (st.fold && st.foldAtColumn > 0) {
        if (st.foldAtColumn <= r.columns)
            r.columns = st.foldAtColumn;
        else
            MsgShow(s, "", "Print Style field 'FoldAtColumn' exceeds available print columns, ignored.");
    }
    const int depth = m.pageHeight / r.rh - static_cast<int>(VarGetInt(s, "ZHDWTOPMARG")) -
                      static_cast<int>(VarGetInt(s, "ZHDWBOTMARG"));
    r.hdrRows = st.topMarg + (r.hdrShown ? (st.hdrText[0] ? 1 : 0) + (st.rulerInHdr ? 1 : 0) + st.hdrSpace : 0);
    const int ftrRows = r.ftrShown ? (st.ftrText[0] ? 1 : 0) + (st.rulerInFtr ? 1 : 0) + st.ftrSpace : 0;
    // Refusing equality guarantees at least one body row. With a depth of 60, header rows 4,
    // footer rows 2 and a bottom margin of 2, lastBodyRow is 55: the body takes rows 4 to 55, and
    // a footer text after one blank row lands on row 57.
    if (r.hdrRows + ftrRows + st.botMarg >= depth) {
        MsgShow(s, "", "Sum(topmarg hdr hdrspc ftrspc ftr botmarg) >= pagedepth, can not print.");
        g_printDevice.pageEnd(s);
        g_printDevice.docEnd(s);
        CallMainTitleUpdate(s, nullptr);
        return;
    }
    r.lastBodyRow = depth - ftrRows - st.botMarg - 1;
    r.left = st.leftMarg;
    r.textLeft = st.leftMarg + (st.lineNumbers ? r.numWidth + 1 : 0);

    // EBCDIC lines are translated, and markers' texts made, in a work area as long as the longest.
    const int room = longest + 1 > LINE_EXCLUDE_MAX_WIDTH ? longest + 1 : LINE_EXCLUDE_MAX_WIDTH;
    uint8_t* work = static_cast<uint8_t*>(MemAllocBytes(static_cast<uint32_t>(room)));
    for (int copy = 0; copy < copies && !r.failed; ++copy) {
        // Page and line numbers start again for each copy, so copies come out whole, one after the
        // other.
        r.page = 0;
        r.lineNumber = 0;
        int pageNumbered = 0;
        for (LineRecord* l = first; l && !r.failed; l = l->next) {
            if (LineChosen(l, selector) && LinePrint(&r, l, &pageNumbered, work) != 0) break;
            if (l == last) break;
        }
        // The last page is normally part full and still needs its footer; if its last body row was
        // used, RowAdvance has already finished it.
        if (!r.failed && pageNumbered) PageFinish(&r);
    }
    MemFree(work);
    // A page started for a run that printed nothing is ended as it is.
    if (r.pageOpen && !r.failed) g_printDevice.pageEnd(s);
    g_printDevice.docEnd(s);
    CallMainTitleUpdate(s, nullptr);
}

// ---- Printing a file that is not open ------------------------------------------------------

int FilePrintByName(SessionContext* s, const char* path, const char* printName) {
    char mapped[VYN_PATH_MAX];
    NetDriveMap(s, path, mapped, sizeof mapped);
    // Binary mode delivers each byte as stored, which fixed-length and EBCDIC records need.
    FILE* f = fopen(mapped, "rb");
    if (!f) {
        MsgShowF(s, "", "Unable to open for print:\n%s", mapped);
        return -1;
    }
    char profName[PROF_NAME_MAX + 1];
    FileProfChoose(s, mapped, profName);
    FileProfile* prof = FileProfRead(s, profName);
    if (prof->Recfm == 'R') {
        fclose(f);
        FileProfFree(prof);
        MsgShow(s, "",
                "RECFM=RDP not supported, to print file,\nBrowse or Edit the file, then invoke PRINT primary command.");
        return -1;
    }
    const int ebcdic = FileProfIsEbcdic(prof);
    const int terminator = ebcdic ? 0x25 : '\n';
    // At least 1, because the buffer is emptied when the count equals this length; a count that
    // has just been raised would not match 0.
    const int recLen = prof->MaxRecLen > 0 ? prof->MaxRecLen : 1;
    // A record longer than the buffer goes on as the next record: nothing is read past the buffer.
    uint8_t* buf = static_cast<uint8_t*>(MemAllocBytes(static_cast<uint32_t>(recLen + 3)));
    DList lines = {};
    int refused = 0;  // a record no line may hold (it said so): nothing is printed
    auto recordAdd = [&](int n) {
        // A record ends at its first zero byte: of 5 bytes with a zero in third place, 2 are kept.
        const void* end = memchr(buf, 0, static_cast<size_t>(n));
        if (end) n = static_cast<int>(static_cast<const uint8_t*>(end) - buf);
        LineRecord* l = LineNew(nullptr, buf, n);
        if (!l) {
            refused = 1;
            return;
        }
        l->type = LINE_DATA;
        l->ebcdicText = ebcdic ? 1 : 0;
        DListAppend(&lines, LineNode(l));
    };
    int n = 0;
    int pending = 0;  // bytes read since the last complete record
    int c;
    while (!refused && (c = fgetc(f)) != EOF) {
        // Tells an unfinished record from a complete one at the end of the file, so a closing
        // terminator does not add an empty line.
        pending = 1;
        if (prof->Recfm == 'F') {
            buf[n++] = static_cast<uint8_t>(c);
            // Fixed records have no terminators; line-end bytes count as data. With a length of
            // 80, 200 bytes make records of 80, 80 and 40, the last one added after the loop.
            if (n == recLen) recordAdd(n), n = 0, pending = 0;
            continue;
        }
        if (c == terminator) {
            recordAdd(n);
            n = 0;
            pending = 0;
            continue;
        }
        if (c == '\r') continue;
        // The full buffer is passed on when another byte arrives, not when it fills. With a length
        // of 80, 80 bytes and a terminator make one record without an empty one after it, and 100
        // bytes make 80 and 20.
        if (n == recLen) recordAdd(n), n = 0;
        buf[n++] = static_cast<uint8_t>(c);
    }
    if (pending && !refused) recordAdd(n);
    fclose(f);
    MemFree(buf);
    int rc = 0;
    if (refused) {
        rc = -1;
    } else if (!lines.head) {
        MsgShowF(s, "", "File has no records to print:\n%s", mapped);
        rc = -1;
    } else {
        // PrintFileLines returns nothing, so rc stays 0 however the printing ends.
        PrintFileLines(s, prof, LineFirst(&lines), LineLast(&lines), printName, PRINT_ALL_DATA);
    }
    // The lines were made here and belong to no edit, so they are taken off the list and freed one
    // by one, after a refusal too.
    while (lines.head) {
        LineRecord* l = LineFirst(&lines);
        DListRemove(&lines, LineNode(l));
        LineFree(nullptr, l);
    }
    FileProfFree(prof);
    return rc;
}
