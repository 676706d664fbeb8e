// The edit area's picture: which character in which colours stands in each cell of a row. The
// picture is computed from the edit record alone and names its colours by palette index (0 to 15,
// the session's palette); each edition's painter maps them to the colours it draws with.
#pragma once
#include <cstdint>

struct SessionContext;
struct EditRecord;
struct LineRecord;

// Display-colour selectors of the edit area.
enum {
    CLR_BROWSE = 0, CLR_EDIT = 1, CLR_VIEW = 2, CLR_SELECT = 3, CLR_FOUND = 4, CLR_ANNOTATION = 5,
    CLR_NUMBERS = 6, CLR_LCMD = 7, CLR_LABEL = 8, CLR_CURSORLINE = 9, CLR_INSERT = 10, CLR_TOF = 11,
    CLR_BNDS = 12, CLR_COLS = 13, CLR_EXCLUDE = 14, CLR_HEX = 16, CLR_MASK = 17, CLR_NOTE = 18, CLR_TABS = 20,
};

const int PAINT_ROW_CELLS = 1024;  // cells of one painted row, prefix and annotation included
const int PREFIX_TEXT_MAX = 400;

// One row of the picture: cells 0..count-1 from the left edge of the prefix area. Cells from
// annotStart on are drawn one pixel further right (the annotation column); annotStart is count
// when the row has no annotation column.
struct PaintRow {
    int32_t count;
    int32_t annotStart;
    int32_t hasLine;
    int32_t hiddenMark;   // a line is drawn under the prefix: the next line is an excluded marker
    char text[PAINT_ROW_CELLS + 1];
    uint8_t fg[PAINT_ROW_CELLS];  // palette indexes 0..15
    uint8_t bg[PAINT_ROW_CELLS];
};

// Widths the painter works with: data width D, visible record width W, annotation width A.
void EditPaintWidths(EditRecord* e, int* dataWidth, int* recordWidth, int* annotWidth);
// Where an edition's painter wants a row other than the picture's own. recordWidth, when not
// negative, is the record width shown in place of the visible record width of EditPaintWidths (at
// most the data width): an edition whose record area ends at the record length less the columns
// scrolled out gives that, and the banners are centred in it. printedPrefix 1: the prefix as the
// screen print writes it (LinePrintPrefix, blank on a row without a line, no annotation mark), a
// hex row's in the line numbers' colours unless the cursor line's colours it.
struct PaintRowForm {
    int recordWidth;
    int printedPrefix;
};
// Fills one row (1-based) of the picture. Rewrites the Top/Bottom of Data and hex-row texts as
// painting does and sets the hex-rows-present flag when a hex row of HEX mode is painted.
void EditPaintRow(EditRecord* e, int row, PaintRow* out, const PaintRowForm& form = {-1, 0});
// Whole-window paint of the text grid; the window-free part of it is EditPaintRow.
void EditPaint(SessionContext* s, EditRecord* e);

// Foreground and background palette indexes of a line (none: null) by its type and the edit's mode.
void LineColorsByType(EditRecord* e, LineRecord* line, int inserted, int cursorLine, uint8_t* fg, uint8_t* bg);
// Palette indexes (0..15) of a display-colour selector's foreground and background.
void ColorSelectorIndexes(SessionContext* s, int selector, uint8_t* fg, uint8_t* bg);
// Line number ("%08d " cut to the prefix width) and sequence-field texts; buf holds at least
// PREFIX_TEXT_MAX + 1 characters.
void LineNumberText(LineRecord* line, char* buf, int prefixWidth);
void LineSeqFieldText(EditRecord* e, LineRecord* line, char* buf, struct FileProfile* prof, int prefixWidth);
// Rebuilds a hex row's text (high row 1 = upper nibbles) from its data line.
void LineHexRowText(EditRecord* e, LineRecord* dataLine, LineRecord* hexRow);
// The prefix text as the screen print writes it (P characters).
void LinePrintPrefix(EditRecord* e, LineRecord* line, char* buf);

// Extra pixels of width for the fills of the leading band above each row: widen when the rows have
// leading (a gap above the text) and the face of the font string is none of the bitmap faces
// whose cells leave no gap (FontFaceFillsCells); else 0. EditLeadingWiden: 2 for the rows of the
// edit area (their leading the row height less the text height, their face ZFONT.EDIT's).
int LeadingWiden(int leading, const char* fontSpec, int widen);
int EditLeadingWiden(SessionContext* s);
// 1 when the face of a font specification (up to its first comma; compared exactly) is one of the
// bitmap faces "Courier", "Fixedsys", "IBM3270" and "Terminal", whose cells hold their characters
// whole and leave no gap between rows to fill; else 0.
int FontFaceFillsCells(const char* fontSpec);
// The column ruler's character for a column (1-based): "----+----1----+----2...".
char RulerChar(int column);
// RECOLOR: palette and colour selectors from the ZCOLOR.* variables, every line colorized again.
void EditColorsLoad(EditRecord* e);
// PRINT SCREEN: the rows on the screen to "VYNPrntScr.txt" in ZPATH.TEMP, printed, deleted.
void EditScreenPrint(EditRecord* e);
// An edit row of W cells with `prefix` cells in front of the data: the data cells shown (the record
// length from the horizontal offset on, within the row) and the void cells after them.
void EditFillWidths(int W, int prefix, int offset, int maxRecLen, int* data, int* voidWidth);
