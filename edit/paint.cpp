// The edit area's picture (prefix area, text, annotation column) and the screen print.
#include "edit/lineprim.h"
#include "edit/paint.h"

#include <windows.h>

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/calls.h"
#include "core/colorsel.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/vars.h"
#include "edit/colorize.h"
#include "edit/editrec.h"
#include "edit/excluded.h"
#include "edit/hits.h"
#include "edit/selection.h"
#include "edit/editstate.h"
#include "edit/editwnd.h"
#include "edit/line.h"
#include "edit/profile.h"

// Computes what stands in the cells of an edit row, a character plus foreground and background
// palette indexes, and prints the visible rows as plain text. A row is built from the frame slot
// for its number: widths first, then prefix, text, the rest of the record, annotation and the void
// cells, with later stages overwriting earlier ones. Painting also writes to the edit data, since
// banners and hex rows get their text at that moment and the screen print reads that text back.
// Painting and printing share the number rule but choose the prefix text in two separate chains. A
// recolour reloads palette and selectors before it runs through the data lines and requests a
// repaint.
char RulerChar(int column) {
    if (column % 10 == 0) return static_cast<char>('0' + (column / 10) % 10);
    return column % 5 == 0 ? '+' : '-';
}

// The mask keeps both results in 0 to 15, which the assert in CellsFill demands; a stored 17
// becomes 1 and -1 becomes 15.
void ColorSelectorIndexes(SessionContext* s, int selector, uint8_t* fg, uint8_t* bg) {
    int f = 0, b = 0;
    ColorSelectorPair(s, &f, &b, selector);
    *fg = static_cast<uint8_t>(f & 15);
    *bg = static_cast<uint8_t>(b & 15);
}

// Takes the part before the first comma as the face, so "Courier,12" matches with seven characters
// while "Courier New,12" has eleven and matches nothing. Letter case counts, and a null string
// gives 0.
int FontFaceFillsCells(const char* fontSpec) {
    if (!fontSpec) return 0;
    const size_t n = strcspn(fontSpec, ",");
    static const char* const kFaces[] = {"Courier", "Fixedsys", "IBM3270", "Terminal"};
    for (const char* face : kFaces)
        if (strlen(face) == n && strncmp(fontSpec, face, n) == 0) return 1;
    return 0;
}

// Rows without leading, or with text taller than the row, get 0 whatever the font.
int LeadingWiden(int leading, const char* fontSpec, int widen) {
    return leading > 0 && !FontFaceFillsCells(fontSpec) ? widen : 0;
}

int EditLeadingWiden(SessionContext* s) { return LeadingWiden(s->rowHeight - s->textHeight, VarGet(s, "ZFONT.EDIT"), 2); }

// With 80 text columns, a prefix of 9 and records of 100, the data width is 71 and the record
// width is cut to 71. The floor of 16 can exceed the real space: 20 columns less 9 still give 16.
// The annotation width is not fitted to the free space here; EditPaintRow does that.
void EditPaintWidths(EditRecord* e, int* dataWidth, int* recordWidth, int* annotWidth) {
    int d = e->session->textColumns - e->prefixWidth;
    if (d < 16) d = 16;
    int w = EditMaxRecLen(e);
    if (w > d) w = d;
    *dataWidth = d;
    *recordWidth = w;
    *annotWidth = (e->annotationsShown && e->hasAnnotations && e->profile) ? e->profile->AnnotationWidth : 0;
}

// The cursor line's colour outranks the line type, the type outranks the inserted state, and the
// edit mode decides last. A null line is switched on as 0.
void LineColorsByType(EditRecord* e, LineRecord* line, int inserted, int cursorLine, uint8_t* fg, uint8_t* bg) {
    int sel;
    if (cursorLine) {
        sel = CLR_CURSORLINE;
    } else {
        switch (line ? line->type : 0) {
        case LINE_TOP:
        case LINE_BOTTOM: sel = CLR_TOF; break;
        case LINE_BOUNDS: sel = CLR_BNDS; break;
        case LINE_COLS: sel = CLR_COLS; break;
        case LINE_EXCLUDED: sel = CLR_EXCLUDE; break;
        case LINE_HEX_HIGH:
        case LINE_HEX_LOW:
        case LINE_HEX_SEP: sel = CLR_HEX; break;
        case LINE_MASK: sel = CLR_MASK; break;
        case LINE_NOTE: sel = LineIsHxRow(line) ? CLR_HEX : CLR_NOTE; break;
        case LINE_TABS: sel = CLR_TABS; break;
        default: sel = -1; break;
        }
        // Reached with -1 when the type has no colour of its own; an inserted data line then takes
        // the insert colour before the mode is looked at.
        if (sel < 0 && line && line->type == LINE_DATA && inserted) sel = CLR_INSERT;
        if (sel < 0) sel = e->mode == 'B' ? CLR_BROWSE : e->mode == 'V' ? CLR_VIEW : CLR_EDIT;
    }
    ColorSelectorIndexes(e->session, sel, fg, bg);
}

// "%08d " cut to P: blanks for P up to 3, the last P - 1 digits and the blank for P 4 to 9; wider
// prefixes show the nine characters padded with blanks.
static void NumberCut(const char* nine, char* buf, int p) {
    // A width of zero or less must still leave a terminated string, as callers read the buffer as
    // text.
    if (p < 1) {
        buf[0] = 0;
    } else if (p <= 3) {
        memset(buf, ' ', static_cast<size_t>(p));
        buf[p] = 0;
    } else if (p <= 9) {
        // The copy starts at 9 - p, so high digits are lost first: "00000123 " with p = 6 is
        // copied from index 3 and gives "00123 ".
        memcpy(buf, nine + 9 - p, static_cast<size_t>(p));
        buf[p] = 0;
    } else {
        // Callers' buffers hold PREFIX_TEXT_MAX characters and the terminator, so a wider prefix
        // is cut here before the padding is written.
        if (p > PREFIX_TEXT_MAX) p = PREFIX_TEXT_MAX;
        memcpy(buf, nine, 9);
        memset(buf + 9, ' ', static_cast<size_t>(p - 9));
        buf[p] = 0;
    }
}

void LineNumberText(LineRecord* line, char* buf, int prefixWidth) {
    char nine[32];
    snprintf(nine, sizeof nine, "%08d ", line->lineNumber % 100000000);
    NumberCut(nine, buf, prefixWidth);
}

// Starts from eight zeros and copies the field backwards from its last column. Columns 1 to 6
// holding "000100" give "00000100 ", and a field in columns 1 to 10 keeps columns 3 to 10. Without
// a profile the zeros remain.
void LineSeqFieldText(EditRecord* e, LineRecord* line, char* buf, FileProfile* prof, int prefixWidth) {
    char nine[16];
    memset(nine, '0', 8);
    nine[8] = ' ';
    nine[9] = 0;
    const uint8_t* t = LineDisplayText(e, line);
    int s = prof ? prof->NumberColStart : 0, end = prof ? prof->NumberColEnd : 0;
    // Columns past the end of the line must not be read; on a short line the last character
    // present lands in the rightmost place.
    if (end > line->textLength) end = line->textLength;
    // The field's digits placed right-aligned in eight places; a longer field keeps its last eight.
    int pos = 7;
    // The test c >= 1 protects t[c - 1] when the field's start column is 0.
    for (int c = end; c >= s && c >= 1 && pos >= 0; --c, --pos) nine[pos] = static_cast<char>(t[c - 1]);
    NumberCut(nine, buf, prefixWidth);
}

void LineHexRowText(EditRecord* e, LineRecord* dataLine, LineRecord* hexRow) {
    static const char kDigits[] = "0123456789ABCDEF";
    // A NOTE line can serve as a hex row too, and then its flag, not its type, tells which half it
    // shows.
    const int high = hexRow->type == LINE_HEX_HIGH || hexRow->hexRowHigh;
    LineBufsFree(e, hexRow);
    hexRow->textLength = 0;
    // The row was emptied first, so a missing, non-data or empty line above leaves a hex row
    // without text instead of old digits.
    if (!dataLine || dataLine->type != LINE_DATA || dataLine->textLength < 1) return;
    const int n = dataLine->textLength;
    if (LineIncreaseLength(e, hexRow, n) != 0) return;
    for (int i = 0; i < n; ++i) {
        uint8_t b = dataLine->Text()[i];
        // The byte 0xC1 puts C in the high row and 1 in the low row, at the same index as in the
        // data line, so both digits stand under their character.
        hexRow->Text()[i] = static_cast<uint8_t>(kDigits[high ? (b >> 4) : (b & 15)]);
    }
    hexRow->textLength = n;
}

static int FieldBlank(const char* f) {
    // The field need not be terminated: the scan ends at LINE_FIELD_WIDTH or at a zero byte, and
    // an empty field counts as blank.
    for (int i = 0; i < LINE_FIELD_WIDTH && f[i]; ++i)
        if (f[i] != ' ') return 0;
    return 1;
}

// Hex row type as painting counts it: 6, 7 or 8, a NOTE line with a hex-row flag as 6 or 7; else 0.
static int HexRowType(EditRecord* e, LineRecord* l) {
    if (LineIsHexRow(l)) return l->type;
    // Mapping flagged NOTE lines to the hex types lets EditPaintRow rebuild their text in the same
    // branch as real hex rows.
    if (l->type == LINE_NOTE && l->hexRowHigh) return LINE_HEX_HIGH;
    if (l->type == LINE_NOTE && l->hexRowLow) return LINE_HEX_LOW;
    return 0;
}

// The prefix text by the number rule, when no field or special line decides it.
static void PrefixNumber(EditRecord* e, LineRecord* l, char* buf) {
    SessionContext* s = e->session;
    // Must come before the branches below, which read lineNumber from the line.
    LineNumberOf(e, l);
    const int p = e->prefixWidth;
    FileProfile* prof = e->profile;
    // These lines get at least nine blanks; the size given to snprintf cuts a prefix wider than
    // PREFIX_TEXT_MAX.
    if (!VarIsTrue(s, "ZEDIT.SHOWLINENUM") || l->type != LINE_DATA || l->insertedUntyped) {
        snprintf(buf, PREFIX_TEXT_MAX + 1, "%*s", p < 9 ? 9 : p, "");
        return;
    }
    if (prof && prof->NumberType == NUMTYPE_HEXOFFSET) {
        snprintf(buf, PREFIX_TEXT_MAX + 1, "%08X ",
                 static_cast<unsigned>(static_cast<long long>(l->lineNumber - 1) * prof->MaxRecLen));
        return;
    }
    // The sequence field stands in for the line number only when it starts in column 1 and both
    // numbering settings are on.
    if (!prof || prof->NumberType == NUMTYPE_NONE || prof->NumberAuto == NUMAUTO_NONE || prof->NumberColStart != 1) {
        LineNumberText(l, buf, p);
        return;
    }
    // Only success is remembered in numberChecked; a line that fails is tested again at the next
    // call. With an end column of 6, "000100" passes, while "0001 0" or a five-character line
    // falls back to the line number.
    if (!l->numberChecked) {
        const uint8_t* t = LineDisplayText(e, l);
        int n = prof->NumberColEnd, ok = n >= 1 && l->textLength >= n;
        for (int i = 0; ok && i < n; ++i)
            if (t[i] < '0' || t[i] > '9') ok = 0;
        if (ok) l->numberChecked = 1;
    }
    if (l->numberChecked)
        LineSeqFieldText(e, l, buf, prof, p);
    else
        LineNumberText(l, buf, p);
}

// Cells beyond PAINT_ROW_CELLS are dropped and a negative count writes nothing, but from must not
// be negative.
static void CellsFill(PaintRow* r, int from, int count, char ch, uint8_t fg, uint8_t bg) {
    assert(fg < 16 && bg < 16);
    for (int i = 0; i < count && from + i < PAINT_ROW_CELLS; ++i) {
        r->text[from + i] = ch;
        r->fg[from + i] = fg;
        r->bg[from + i] = bg;
    }
}

// Columns are 1-based data columns and both ends belong to the selection; a start of 0 means none.
static int Selected(LineRecord* l, int col) { return l->SelFrom() > 0 && col >= l->SelFrom() && col <= l->SelTo(); }

// Expects the frame to be filled already. Besides filling out, it may replace the text of the line
// it paints, so it is not a read-only call.
void EditPaintRow(EditRecord* e, int row, PaintRow* out, const PaintRowForm& form) {
    SessionContext* s = e->session;
    memset(out, 0, sizeof *out);
    const int p = e->prefixWidth > 0 ? (e->prefixWidth > PREFIX_TEXT_MAX ? PREFIX_TEXT_MAX : e->prefixWidth) : 0;
    int d, w, a;
    EditPaintWidths(e, &d, &w, &a);
    if (form.recordWidth >= 0) w = form.recordWidth;
    // The data width is cut to the row buffer before the record width is fitted to it; in the
    // other order w could reach past the last cell. With p = 9, d is at most 1015.
    if (p + d > PAINT_ROW_CELLS) d = PAINT_ROW_CELLS - p;
    if (w > d) w = d;
    const int h = e->horizOffset;
    out->count = p + d;
    out->annotStart = out->count;

    int cursorPrefix = 0, cursorText = 0;
    if (row == e->cursorRow) {
        const char* v = VarGet(s, "ZEDIT.COLORCURSORLINE");
        // "LCMD" colours the prefix alone, "Line" the text alone and "LCMD+Line" both; other
        // values leave the cursor row in its usual colours.
        cursorPrefix = strcmp(v, "LCMD") == 0 || strcmp(v, "LCMD+Line") == 0;
        cursorText = strcmp(v, "Line") == 0 || strcmp(v, "LCMD+Line") == 0;
    }
    // A row number outside the frame is treated like an empty slot and gives a blank row.
    LineRecord* l = (row >= 1 && row <= EDIT_FRAME_ROWS) ? e->frame[row - 1] : nullptr;
    out->hasLine = l != nullptr;

    // Hex rows get their text from their data line at every paint.
    int hexType = l ? HexRowType(e, l) : 0;
    if (l && (hexType == LINE_HEX_HIGH || hexType == LINE_HEX_LOW)) {
        // The high row directly follows its data line and the low row comes after the high one,
        // hence one or two steps back. LineHexRowText checks that the line found is a data line.
        LineRecord* data = hexType == LINE_HEX_HIGH ? l->prev : (l->prev ? l->prev->prev : nullptr);
        LineHexRowText(e, data, l);
        if (e->hexMode) e->hexRowsPresent = 1;
    } else if (l && hexType == LINE_HEX_SEP) {
        char dashes[400];
        // The count is fixed and does not follow the window; the text loop below cuts it to the
        // record width, and a wider record ends in blanks.
        memset(dashes, '-', 399);
        LineSetText(e, l, dashes, 399);
        if (e->hexMode) e->hexRowsPresent = 1;
    }
    // Without this reset the prefix chain below would blank these rows and hide their line
    // command, label or "<HEX>" mark.
    if (l && l->type == LINE_NOTE) hexType = 0;  // an HX row counts as a NOTE line again

    // Prefix text and colours.
    uint8_t pfg, pbg;
    char pre[PREFIX_TEXT_MAX + 16];
    // The order of the tests is the precedence: a pending line command hides a label, a label
    // hides "==CHG>", and that hides the marks by line type. The error mark comes last before the
    // number. LinePrintPrefix repeats this order, so a change belongs in both.
    int pfxSel = CLR_LABEL;
    if (!l) {
        strcpy(pre, "         ");
        pfxSel = CLR_NUMBERS;
    } else if (hexType == LINE_HEX_HIGH || hexType == LINE_HEX_LOW) {
        pre[0] = 0;
        pfxSel = CLR_LCMD;
    } else if (hexType == LINE_HEX_SEP) {
        strcpy(pre, "--------");
        pfxSel = CLR_LCMD;
    } else if (!FieldBlank(l->LineCmd())) {
        StrCopyField(pre, sizeof pre, l->LineCmd());
        pfxSel = CLR_LCMD;
    } else if (!FieldBlank(l->Label())) {
        StrCopyField(pre, sizeof pre, l->Label());
    } else if (l->changed) {
        strcpy(pre, "==CHG>");
    } else if (l->type == LINE_TOP || l->type == LINE_BOTTOM) {
        strcpy(pre, "********");
    } else if (l->type == LINE_BOUNDS) {
        strcpy(pre, "<BNDS>");
    } else if (l->type == LINE_COLS) {
        strcpy(pre, "<COLS>");
    } else if (l->type == LINE_MASK) {
        strcpy(pre, "<MASK>");
    } else if (l->type == LINE_NOTE) {
        strcpy(pre, LineIsHxRow(l) ? "<HEX>" : "<NOTE>");
    } else if (l->type == LINE_TABS) {
        strcpy(pre, "<TABS>");
    } else if (l->error) {
        strcpy(pre, "==ERR>");
    } else {
        PrefixNumber(e, l, pre);
        pfxSel = CLR_NUMBERS;
    }
    ColorSelectorIndexes(s, cursorPrefix ? CLR_CURSORLINE : pfxSel, &pfg, &pbg);
    if (p >= 1) {
        // Leading blanks skipped, at most P - 1 characters up to the first blank, padded to P.
        const char* t = pre;
        while (*t == ' ') ++t;
        // Stopping at p - 1 keeps the last prefix cell free for the annotation mark or a blank:
        // with p = 6, "==CHG>" shows as "==CHG".
        int n = 0;
        while (t[n] && t[n] != ' ' && n < p - 1) ++n;
        // The fill writes blanks into the text as well, so it has to precede the copy.
        CellsFill(out, 0, p, ' ', pfg, pbg);
        memcpy(out->text, t, static_cast<size_t>(n));
        if (l && LineExtrasOf(l)->annotation && LineExtrasOf(l)->annotation[0]) out->text[p - 1] = '+';
    }
    // Overwrites the prefix just built, including the '+' mark. On a row without a line the empty
    // string leaves blanks.
    if (p >= 1 && form.printedPrefix) {
        char printed[PREFIX_TEXT_MAX + 1] = "";
        if (l) LinePrintPrefix(e, l, printed);
        if (l && LineIsHexRow(l) && !cursorPrefix) ColorSelectorIndexes(s, CLR_NUMBERS, &pfg, &pbg);
        CellsFill(out, 0, p, ' ', pfg, pbg);
        memcpy(out->text, printed, strlen(printed));
    }

    // Text of the W columns.
    uint8_t lfg, lbg, nfg, nbg;
    LineColorsByType(e, l, l && l->insertedUntyped, cursorText, &lfg, &lbg);
    // These colours serve the cells after the text when the line end is shown, and their
    // background fills the void cells at the end of the row.
    ColorSelectorIndexes(s, CLR_NUMBERS, &nfg, &nbg);
    int drawn = 0;
    if (l) {
        // The banner is rebuilt at each paint because its length follows the record width. With w
        // = 40, the 13 characters of " Top of Data " start at (40 - 13) / 2 = 13; a record
        // narrower than the words shows stars alone.
        if (l->type == LINE_TOP || l->type == LINE_BOTTOM) {
            char* stars = static_cast<char*>(MemAlloc(static_cast<uint32_t>(w + 1)));
            memset(stars, '*', static_cast<size_t>(w));
            const char* words = l->type == LINE_TOP ? " Top of Data " : " Bottom of Data ";
            const int len = static_cast<int>(strlen(words));
            if (w >= len) memcpy(stars + (w - len) / 2, words, static_cast<size_t>(len));
            LineSetText(e, l, stars, w);
            MemFree(stars);
        }
        uint8_t markerText[LINE_EXCLUDE_MAX_WIDTH];
        const int marker = l->type == LINE_EXCLUDED;
        // The excluded marker's text lives in the local buffer, so the line's own text stays
        // untouched.
        const uint8_t* shown = marker ? markerText : LineDisplayText(e, l);
        const int len = marker ? ExcludedMarkerShown(e, l, markerText) : l->textLength;
        // Such lines stay in place during horizontal scrolling and take no find, selection or
        // colorization colours.
        const int fixed = l->type == LINE_TOP || l->type == LINE_BOTTOM || l->type == LINE_EXCLUDED ||
                          l->type == LINE_HEX_SEP || (l->type == LINE_NOTE && !LineIsHxRow(l));
        const int from = fixed ? 0 : h;  // characters before this one are scrolled out
        // Becomes negative when the line is scrolled out completely, as with 50 characters and an
        // offset of 60. The loop then does not run, and drawn must be held at 0 for the fills that
        // follow.
        int n = len - from;
        if (n > w) n = w;
        const int useMap = s->displayCodeMapUsed != 0;
        uint8_t sfg, sbg, ffg, fbg;
        ColorSelectorIndexes(s, CLR_SELECT, &sfg, &sbg);
        ColorSelectorIndexes(s, CLR_FOUND, &ffg, &fbg);
        int ffp = 0, fbp = 0;
        ColorSelectorPair(s, &ffp, &fbp, CLR_FOUND);
        const int hit = l->findHit;
        const uint8_t* c1 = LineExtrasOf(l)->colour1;
        const uint8_t* c2 = LineExtrasOf(l)->colour2;
        const int hasColours = c1 && c2;
        for (int i = 0; i < n; ++i) {
            const int col = from + i + 1;  // data column
            uint8_t ch = shown ? shown[from + i] : ' ';
            // A map entry of 0 means the character is unchanged. The map comes before the test for
            // zero, so a zero byte may be mapped to something visible and otherwise becomes a
            // blank.
            if (useMap && s->displayCodeMap[ch]) ch = s->displayCodeMap[ch];
            if (ch == 0) ch = ' ';
            uint8_t cf = lfg, cb = lbg;
            // Selection beats a find hit, and a hit beats colorization. The cursor line's colour
            // suppresses colorization but still gives way to hits and selection.
            if (!fixed) {
                if (hit && LineHitAt(e, l, col)) {
                    cf = cursorText ? ffg : static_cast<uint8_t>(ffp & 15);
                    cb = cursorText ? fbg : static_cast<uint8_t>(fbp & 15);
                } else if (!cursorText && hasColours) {
                    cf = static_cast<uint8_t>(c1[from + i] & 15);
                    cb = static_cast<uint8_t>(c2[from + i] & 15);
                }
                if (Selected(l, col)) {
                    cf = sfg;
                    cb = sbg;
                }
            }
            CellsFill(out, p + i, 1, static_cast<char>(ch), cf, cb);
        }
        drawn = n > 0 ? n : 0;
    }
    // The rest of the record width.
    if (l && e->showEol)
        CellsFill(out, p + drawn, w - drawn, ' ', nfg, nbg);
    else
        CellsFill(out, p + drawn, w - drawn, ' ', lfg, lbg);
    // A data line shorter than the fields of its colorization shows them to their ends.
    if (l && !e->showEol && !cursorText) {
        // Only colours change; the cells stay blank. With an offset of 20, cell i = 5 stands for
        // data column 26.
        for (int i = drawn; i < w; ++i) {
            int f = 0, b = 0;
            if (LineFieldColourBeyondText(e, l, h + i + 1, &f, &b)) {
                out->fg[p + i] = static_cast<uint8_t>(f & 15);
                out->bg[p + i] = static_cast<uint8_t>(b & 15);
            }
        }
    }

    // Annotation column.
    int used = w;
    // The column uses space the record leaves free and does not shorten the record: with d = 100,
    // w = 80 and a = 40 it gets 20 cells.
    if (a > 0 && l && d - w > 0) {
        int cells = a < d - w ? a : d - w;
        uint8_t afg, abg;
        ColorSelectorIndexes(s, CLR_ANNOTATION, &afg, &abg);
        out->annotStart = p + w;
        CellsFill(out, p + w, cells, ' ', afg, abg);
        // Cell 0 stays blank as a separator, so cell i holds annotation character i - 1 and the
        // ruler's column i stands above it. The length test stops reads beyond the annotation's
        // end.
        for (int i = 1; i < cells; ++i) {
            char ch = ' ';
            if (l->type == LINE_COLS) {
                ch = RulerChar(i);  // ruler over the cells after the blank
            } else if (LineExtrasOf(l)->annotation && static_cast<int>(strlen(LineExtrasOf(l)->annotation)) >= i) {
                ch = LineExtrasOf(l)->annotation[i - 1];
            }
            out->text[p + w + i] = ch;
        }
        used = w + cells;
    }
    // Foreground equals background because these cells belong to no record; the count is 0 when
    // record and annotation fill the data width.
    CellsFill(out, p + used, d - used, ' ', nbg, nbg);

    // A line under the prefix where excluded lines are hidden.
    out->hiddenMark = (e->hideX && l && l->next && l->next->type == LINE_EXCLUDED && p > 1) ? 1 : 0;
    out->text[out->count] = 0;
}

// ---------------------------------------------------------------------------------------------
// RECOLOR

struct ColorVar {
    int selector;
    const char* name;
};

// Ties selectors to their variables; those up to 20 are the CLR_ values, the higher ones belong to
// the file list. A selector without an entry here is not reloaded by EditColorsLoad.
static const ColorVar kColorVars[] = {
    {0, "ZCOLOR.EDIT.BROWSE"},        {1, "ZCOLOR.EDIT.EDIT"},           {2, "ZCOLOR.EDIT.VIEW"},
    {3, "ZCOLOR.EDIT.SELECT"},        {4, "ZCOLOR.EDIT.FIND"},           {5, "ZCOLOR.EDIT.ANNOTATION"},
    {6, "ZCOLOR.EDIT.NUMBERS"},       {7, "ZCOLOR.EDIT.LCMDS"},          {8, "ZCOLOR.EDIT.OTHER"},
    {9, "ZCOLOR.EDIT.LINE.CURSOR"},   {10, "ZCOLOR.EDIT.LINE.INSERT"},   {11, "ZCOLOR.EDIT.LINE.TOF"},
    {12, "ZCOLOR.EDIT.LINE.BNDS"},    {13, "ZCOLOR.EDIT.LINE.COLS"},     {14, "ZCOLOR.EDIT.LINE.EXCLUDE"},
    {16, "ZCOLOR.EDIT.LINE.HEX"},     {17, "ZCOLOR.EDIT.LINE.MASK"},     {18, "ZCOLOR.EDIT.LINE.NOTE"},
    {20, "ZCOLOR.EDIT.LINE.TABS"},    {22, "ZCOLOR.FLIST.SELECT"},       {21, "ZCOLOR.FLIST.DIR"},
    {23, "ZCOLOR.FLIST.FILE1"},       {24, "ZCOLOR.FLIST.FILE2"},        {25, "ZCOLOR.FLIST.FILE3"},
    {26, "ZCOLOR.FLIST.FILE4"},       {27, "ZCOLOR.FLIST.FILE5"},        {28, "ZCOLOR.FLIST.FILE6"},
    {29, "ZCOLOR.FLIST.FILE7"},       {30, "ZCOLOR.FLIST.FILE8"},
};

void EditColorsLoad(EditRecord* e) {
    SessionContext* s = e->session;
    for (int n = 0; n < 16; ++n) {
        char name[32];
        snprintf(name, sizeof name, "ZCOLOR.PALETTE.%02d", n);
        const char* v = VarGet(s, name);
        // An unset or empty variable leaves the palette entry as it was.
        if (v && *v) s->palette[n] = static_cast<uint32_t>(strtoul(v, nullptr, 10));
    }
    for (const ColorVar& cv : kColorVars) {
        const char* v = VarGet(s, cv.name);
        char* end = nullptr;
        long fg = strtol(v, &end, 10);
        // "12,0" gives 12 and 0, while "12" without a comma passes -1 as the background.
        long bg = -1;
        if (end && *end == ',') bg = strtol(end + 1, nullptr, 10);
        ColorSelectorCheck(s, cv.selector, static_cast<int>(fg), static_cast<int>(bg));
    }
    // The whole file is judged afresh from the top: no comment is left open from before.
    e->clrCommentOpen = 0;
    e->clrCommentLine = nullptr;
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next)
        if (l->type == LINE_DATA) LineColorize(e, l);
    // Rows already painted may hold old colours, so the request covers the whole area.
    e->repaintAll = 1;
}

// ---------------------------------------------------------------------------------------------
// PRINT SCREEN

void LinePrintPrefix(EditRecord* e, LineRecord* l, char* buf) {
    const int p = e->prefixWidth;
    char t[PREFIX_TEXT_MAX + 16];
    // Tests the type alone, so a NOTE line acting as a hex row falls through to its command, label
    // or "<HEX>".
    if (l->type == LINE_HEX_HIGH || l->type == LINE_HEX_LOW)
        strcpy(t, "         ");
    else if (l->type == LINE_HEX_SEP)
        strcpy(t, "---------");
    else if (!FieldBlank(l->LineCmd()))
        StrCopyField(t, sizeof t, l->LineCmd());
    else if (!FieldBlank(l->Label()))
        StrCopyField(t, sizeof t, l->Label());
    else if (l->changed)
        strcpy(t, "==CHG>   ");
    else if (l->type == LINE_TOP || l->type == LINE_BOTTOM) {
        // One place is kept for the blank: a prefix of 6 gives five stars and a blank, and 9 or
        // more gives eight stars.
        int n = p - 1 < 8 ? (p - 1 < 0 ? 0 : p - 1) : 8;
        memset(t, '*', static_cast<size_t>(n));
        t[n] = ' ';
        t[n + 1] = 0;
    } else if (l->type == LINE_BOUNDS)
        strcpy(t, "<BNDS>   ");
    else if (l->type == LINE_COLS)
        strcpy(t, "<COLS>   ");
    else if (l->type == LINE_MASK)
        strcpy(t, "<MASK>   ");
    else if (l->type == LINE_NOTE)
        strcpy(t, LineIsHxRow(l) ? "<HEX>    " : "<NOTE>   ");
    else if (l->type == LINE_TABS)
        strcpy(t, "<TABS>   ");
    else if (l->error)
        strcpy(t, "==ERR>   ");
    else
        PrefixNumber(e, l, t);
    // Exactly P characters.
    int n = static_cast<int>(strlen(t));
    // Unlike the painted prefix, nothing is trimmed and the last place is not reserved, so
    // "<BNDS>" prints whole at a width of 6.
    for (int i = 0; i < p && i < PREFIX_TEXT_MAX; ++i) buf[i] = i < n ? t[i] : ' ';
    buf[p < 0 ? 0 : (p > PREFIX_TEXT_MAX ? PREFIX_TEXT_MAX : p)] = 0;
}

void EditScreenPrint(EditRecord* e) {
    SessionContext* s = e->session;
    // Runs before the file is opened, so the selection is gone even when the print fails.
    SelectionClear(e);
    char name[VYN_PATH_MAX];
    static const MsgForm kUnable = {"", "Unable to open temp file for current screen content.\n\nFile: %s"};
    FILE* f = WorkFileCreate(s, "VYNPrntScr.txt", name, sizeof name, MsgShow, kUnable);
    if (!f) return;
    const int p = e->prefixWidth;
    // There is no minimum of 16 here; a width of zero or less prints the prefix alone.
    int width = s->textColumns - (p > 0 ? p : 0);
    // Each row is written whole; a row wider than the grid is cut at the text columns.
    for (int row = 0; row < EDIT_FRAME_ROWS && e->frame[row]; ++row) {
        LineRecord* l = e->frame[row];
        if (p > 0) {
            char pre[PREFIX_TEXT_MAX + 1];
            LinePrintPrefix(e, l, pre);
            fputs(pre, f);
        }
        uint8_t markerText[LINE_EXCLUDE_MAX_WIDTH];
        const int marker = l->type == LINE_EXCLUDED;
        // Banners and hex rows print with the text their last paint stored in the line.
        const uint8_t* t = marker ? markerText : LineDisplayText(e, l);
        const int length = marker ? ExcludedMarkerShown(e, l, markerText) : l->textLength;
        int n = length < width ? length : width;
        // Zero bytes become blanks so that the printed columns keep their places.
        for (int i = 0; i < n && t; ++i) fputc(t[i] ? t[i] : ' ', f);
        fputc('\n', f);
    }
    // Closing writes out the buffered rows, so it must precede the print, which opens the file by
    // name; the deletion has to come last.
    fclose(f);
    CallFilePrintByName(s, name, e->fullName);
    DeleteFileA(name);
}

// With W = 80, prefix 9, offset 20 and records of 80, 60 data cells and 11 void cells result. An
// offset of 100 gives 0 and 71. A prefix wider than the row makes both 0.
void EditFillWidths(int W, int prefix, int offset, int maxRecLen, int* data, int* voidWidth) {
    int D = maxRecLen - offset;
    if (D < 0) D = 0;
    if (D > W - prefix) D = W - prefix > 0 ? W - prefix : 0;
    *data = D;
    *voidWidth = W - prefix - D > 0 ? W - prefix - D : 0;
}
