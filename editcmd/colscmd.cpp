// Column blocks: COLSCOPY, COLSCUT, COLSDELETE, COLSINSERT, COLSMOVE, COLSPASTE; and COLSALIGN.
#include "editcmd/colscmd.h"

#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/clipboard.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/xlate.h"
#include "edit/colorize.h"
#include "edit/editrec.h"
#include "edit/editstate.h"
#include "edit/line.h"
#include "edit/lineprim.h"
#include "edit/load.h"
#include "edit/locate.h"
#include "edit/selection.h"
#include "edit/typing.h"
#include "editcmd/clipboard.h"

// Edits blocks of columns over a span of lines, and lines up delimited fields. Copy, cut, delete
// and insert turn their operands, or the rectangle selection, into a ColsRange through one parser,
// which reports failure as a null firstLine; paste, move and align read their own operands. Cut is
// copy followed by delete, and paste into a rectangle first runs delete on the still existing
// selection. The file is loaded in full before its lines are walked, and only data lines are
// edited.
static const int COLS_PASTE_WIDTH_MAX = 1023;
// Sizes the stack buffer of COLSINSERT. A larger count is cut to this limit after a message,
// whereas a paste wider than its own limit is refused.
static const int COLS_INSERT_MAX = 255;

// Returns 1 after the message when the session may not modify; the caller must then return before
// it touches the file.
static int Browse(EditRecord* e) {
    if (e->mode != 'B') return 0;
    MsgShow(e->session, "BROWSE05", "In BROWSE, no modify allowed");
    return 1;
}

// A filter other than 1 or 2 lets every line through, so the zero left by clearing a ColsRange
// means no filtering.
static int Passes(EditRecord* e, LineRecord* l, int filter) {
    if (filter == 1) return !LineIsShown(e, l);
    if (filter == 2) return LineIsShown(e, l);
    return 1;
}

// Runs LOCATE of a label; the line then on the first screen row, or null when not found.
static LineRecord* LabelViaLocate(EditRecord* e, const char* label) {
    // The lookup works by scrolling: on success the display itself has moved, so a caller that
    // wants another position must set it afterwards.
    if (LocateExec(e, label) != 0) return nullptr;
    return e->frame[0];
}

// Null counts as blank, which lets COLSPASTE call the delete command with no operands at all.
static int IsBlankOrEmpty(const char* t) {
    if (!t) return 1;
    while (*t == ' ') ++t;
    return *t == 0;
}

// The quoted text into EBCDIC for an EBCDIC file.
static void TextToFile(EditRecord* e, char* text) {
    if (!EditIsEbcdic(e) || !text[0]) return;
    uint8_t* b = reinterpret_cast<uint8_t*>(text);
    const int n = static_cast<int>(strlen(text));
    // The translation routine follows the profile's display character set. ColsAlign makes the
    // same choice for its marks, so the two places must stay in step.
    if (e->profile->CharsetDisplay == CHARSET_IBMPC)
        XlateBuf4(e->session, b, b, n);
    else
        XlateBuf2(e->session, b, b, n);
}

// Fills r from the operands, or from the rectangle selection when there are none. All of r is zero
// on failure, so callers test firstLine. With check 0 the column order is not tested, because
// COLSINSERT uses lastCol as a count.
void ColsRangeParse(EditRecord* e, ColsRange* r, const char* tail, int check) {
    SessionContext* s = e->session;
    memset(r, 0, sizeof *r);
    if (IsBlankOrEmpty(tail)) {
        if (!SelectionExists(e)) {
            MsgShow(s, "", "No selection, and no parameters specified.");
            return;
        }
        if (e->selMode != SEL_RECTANGLE) {
            MsgShow(s, "", "Use CTRL + SHIFT + Arrow Key to select rectangle.");
            return;
        }
        SelectionBounds(e, &r->firstLine, &r->lastLine, &r->firstCol, &r->lastCol);
        // The columns of a range are inclusive, so the end given by the selection is lowered by
        // one: bounds 5 and 9 become columns 5 to 8, a width of 4.
        if (r->lastCol > 1) --r->lastCol;
    } else {
        int labels = 0;
        const char* p = tail;
        while (*p) {
            while (*p == ' ') ++p;
            if (!*p) break;
            // Either quote character opens a text, and only the same one closes it, so the other
            // may stand inside. A missing closing quote takes the rest of the operands.
            if (*p == '"' || *p == '\'') {
                const char q = *p++;
                size_t n = 0;
                r->textLength = 0;
                while (*p && *p != q) {
                    // Storage stops at the buffer's size while textLength goes on counting, so
                    // textLength may exceed strlen(text).
                    if (n < sizeof r->text - 1) r->text[n++] = *p;
                    ++p;
                    ++r->textLength;
                }
                r->text[n] = 0;
                if (*p) ++p;
                continue;
            }
            char tok[256];
            size_t n = 0;
            while (p[n] && p[n] != ' ' && n < sizeof tok - 1) tok[n] = p[n], ++n;
            tok[n] = 0;
            p += n;
            while (*p && *p != ' ') ++p;
            if (isdigit(static_cast<unsigned char>(tok[0]))) {
                long v = 0;
                // Digits are dropped once the value reaches 1000000, which keeps it from
                // overflowing: 12345678 gives 1234567. Reading stops at the first non-digit, so
                // 12abc gives 12.
                for (const char* d = tok; isdigit(static_cast<unsigned char>(*d)); ++d)
                    if (v < 1000000) v = v * 10 + (*d - '0');
                // A single number sets both ends: 7 means column 7 alone. With 5 and 8, the first
                // stays as the start and the second replaces the end.
                if (r->firstCol == 0) r->firstCol = static_cast<int>(v);
                r->lastCol = static_cast<int>(v);
            } else if (tok[0] == '.') {
                LineRecord* l = LabelViaLocate(e, tok);
                if (!l) {
                    // Clears what earlier operands had set, so that the caller sees a null
                    // firstLine and stops.
                    memset(r, 0, sizeof *r);
                    return;
                }
                if (labels++ == 0)
                    r->firstLine = l;
                else
                    r->lastLine = l;
            } else if (tok[0] == 'X' || tok[0] == 'x') {
                r->filter = 1;
            } else if (tok[0] == 'N' || tok[0] == 'n') {
                r->filter = 2;
            }
        }
        TextToFile(e, r->text);
        // Missing labels widen the range: none means the whole file, one means from that line to
        // the end of the file.
        if (!r->firstLine) r->firstLine = LineFirst(&e->lines);
        if (!r->lastLine) r->lastLine = LineLast(&e->lines);
        // Looking up the labels scrolled the display, last to the second label. Locating the first
        // line by its number brings the start of the range back into view.
        if (labels) {
            char back[32];
            const int number = LineNumberOf(e, r->firstLine);
            snprintf(back, sizeof back, "%d", number);
            if (number > 0) LocateExec(e, back);
        }
    }
    if (check) {
        const char* bad = nullptr;
        if (r->firstCol < 1)
            bad = "Start column must be 1 or greater.";
        else if (r->lastCol < r->firstCol)
            bad = "End column must be equal or greater than start column.";
        if (bad) {
            MsgShow(s, "", bad);
            // Emptying the range is what stops the caller; the message alone would not.
            memset(r, 0, sizeof *r);
        }
    }
}

int EditColsCopyCmd(EditRecord* e, const char* tail) {
    // Must come before parsing, because the default last line and the labels are looked up in the
    // loaded lines.
    FileLoadAll(e);
    ColsRange r;
    ColsRangeParse(e, &r, tail, 1);
    if (!r.firstLine) return -1;
    return ClipboardPutColumns(e, r.firstLine, r.lastLine, r.firstCol, r.lastCol, r.filter) == 0 ? 0 : -1;
}

// After a column change: the cursor to the column, the first changed line into view, post-input.
static void ColsFinish(EditRecord* e, int firstCol, LineRecord* changed, int toTop) {
    // Turns a file column into a screen column, the reverse of the sum in COLSPASTE. With offset 0
    // and prefix width 8, column 10 lands on screen column 18.
    e->cursorCol = firstCol - e->horizOffset + e->prefixWidth;
    // A column scrolled off to the left would put the cursor in or before the prefix; it goes to
    // the first data column instead.
    if (e->cursorCol < e->prefixWidth + 1) e->cursorCol = e->prefixWidth + 1;
    SelectionClear(e);
    if (changed) {
        // A changed line already on the screen gets the cursor without scrolling, unless toTop
        // asks for it on the first row. When nothing changed, only the cursor's column is set.
        if (!toTop && EditLineInFrame(e, changed)) {
            EditCursorToLine(e, changed);
        } else {
            e->frame[0] = changed;
            EditFrameBuild(e);
            e->cursorRow = 1;
        }
    }
    e->repaintAll = 1;
    e->cursorMoved = 1;
    EditAreaFocusGive(e);
    EditPostInput(e);
}

// Returns 0, the code of the line deletion that stopped the loop, or -1 when the command was
// refused before any line.
int EditColsDeleteCmd(EditRecord* e, const char* tail) {
    if (Browse(e)) return -1;
    FileLoadAll(e);
    ColsRange r;
    ColsRangeParse(e, &r, tail, 1);
    if (!r.firstLine) return -1;
    const int width = r.lastCol - r.firstCol + 1;
    LineRecord* changed = nullptr;
    int rc = 0;
    for (LineRecord* l = r.firstLine; l; l = l->next) {
        if (l->type == LINE_DATA && Passes(e, l, r.filter)) {
            rc = LineDeleteChars(e, l, r.firstCol, width);
            if (rc != 0) break;
            if (!changed) changed = l;
        }
        // Tested after the work, so the last line itself belongs to the range.
        if (l == r.lastLine) break;
    }
    ColsFinish(e, r.firstCol, changed, 0);
    return rc;
}

void EditColsCutCmd(EditRecord* e, const char* tail) {
    FileLoadAll(e);
    // The deletion runs only once the text has been placed, so a failed copy loses nothing. Both
    // commands parse the same tail, and the copy must therefore leave the selection in place for
    // the delete.
    if (EditColsCopyCmd(e, tail) == 0) EditColsDeleteCmd(e, tail);
}

void EditColsInsertCmd(EditRecord* e, const char* tail) {
    if (Browse(e)) return;
    FileLoadAll(e);
    ColsRange r;
    // Here the second number is a count, not an end column: 10 3 inserts three pad characters at
    // column 10, which the parser's column check would refuse because 3 is less than 10.
    ColsRangeParse(e, &r, tail, 0);
    if (!r.firstLine) return;
    char text[COLS_INSERT_MAX + 1];
    // Filled with the file's pad character first, so a count without text inserts padding, as does
    // the part of a long text that the parser did not store.
    memset(text, EditPadChar(e), sizeof text);
    int count = r.lastCol;
    if (r.textLength > 0) {
        // A quoted text sets the count by its own length and overrides a second number.
        count = r.textLength;
        memcpy(text, r.text, strlen(r.text));
    }
    if (count > COLS_INSERT_MAX) {
        MsgShowF(e->session, "", "Insert limited to %d columns, repeat command if more needed.", COLS_INSERT_MAX);
        count = COLS_INSERT_MAX;
    }
    LineRecord* changed = nullptr;
    if (count > 0 && r.firstCol > 0)
        for (LineRecord* l = r.firstLine; l; l = l->next) {
            if (l->type == LINE_DATA && Passes(e, l, r.filter)) {
                if (LineInsertChars(e, l, text, r.firstCol, count) != 0) break;
                if (!changed) changed = l;
            }
            if (l == r.lastLine) break;
        }
    const int parms = !IsBlankOrEmpty(tail);
    ColsFinish(e, r.firstCol, parms ? changed : nullptr, 1);
}

void EditColsPasteCmd(EditRecord* e, const char* tail) {
    SessionContext* s = e->session;
    if (Browse(e)) return;
    // Remembered now, because deleting the rectangle later clears the selection.
    const int selection = SelectionExists(e);
    if (selection && e->selMode != SEL_RECTANGLE) {
        MsgShow(s, "", "COLSPASTE not allowed to paste block into non-block selection");
        return;
    }
    if (selection && !IsBlankOrEmpty(tail)) {
        MsgShow(s, "", "COLSPASTE not allowed to specify parameters when there is a selection");
        return;
    }
    FileLoadAll(e);
    int col = 0;
    LineRecord* labelLine = nullptr;
    if (!selection && tail) {
        char t[256];
        // strtok writes into its input, so the operands are split in a local copy.
        strncpy(t, tail, sizeof t - 1);
        t[sizeof t - 1] = 0;
        int numbers = 0, labels = 0;
        for (char* p = strtok(t, " "); p; p = strtok(nullptr, " ")) {
            if (isdigit(static_cast<unsigned char>(p[0]))) {
                if (numbers++) return MsgShow(s, "", "COLSPASTE only allowed to specify one column.");
                col = atoi(p);
            } else if (p[0] == '.') {
                if (labels++) return MsgShow(s, "", "COLSPASTE only allowed to specify one label.");
                if (!(labelLine = LabelViaLocate(e, p))) return;
            } else {
                return MsgShow(s, "", "COLSPASTE parameter must be column number or label.");
            }
        }
    }
    LineRecord* dest;
    if (selection) {
        int c2;
        LineRecord* last;
        // Only the top left corner is used for the paste; the block's size comes from the
        // clipboard.
        SelectionBounds(e, &dest, &last, &col, &c2);
    } else {
        // Without a label the cursor's line is the target, and failing that the first line on the
        // screen.
        dest = labelLine ? labelLine : EditCursorLine(e);
        if (!dest) dest = e->frame[0];
        if (col == 0) {
            if (e->cursorCol <= e->prefixWidth) return MsgShow(s, "", "COLSPASTE paste column must be in data area.");
            // Screen column to file column: cursor at 18, prefix width 8 and offset 20 give column
            // 30.
            col = e->cursorCol - e->prefixWidth + e->horizOffset;
        }
    }
    if (!dest || col < 1) return;
    size_t length = 0;
    // The returned buffer belongs to this function, and each exit from here on has to free it.
    char* copy = ClipboardTextGet(s, &length);
    if (!copy || !length) {
        if (copy) MemFree(copy);
        MsgShow(s, "SELECT205", "COLSPASTE clipboard is empty.");
        return;
    }
    // text moves past the banner below, while copy keeps the start of the allocation for MemFree.
    char* text = copy;
    int ebcdic = 0;
    const size_t prefixLen = strlen(CLIP_EBCDIC_PREFIX);
    if (length >= prefixLen && !memcmp(text, CLIP_EBCDIC_PREFIX, prefixLen)) text += prefixLen, length -= prefixLen, ebcdic = 1;
    // The line feed is x25 in EBCDIC, while the carriage return is x0D in both character sets, so
    // one test for '\r' serves both.
    const char lf = ebcdic ? '\x25' : '\n';
    const char* end = text + length;
    int width = -1;
    // The first line end fixes the width for the whole block: abc, CR, LF, def gives 3. Text with
    // no line end at all is a stream and is refused.
    for (const char* p = text; p + 1 < end; ++p)
        if (p[0] == '\r' && p[1] == lf) {
            width = static_cast<int>(p - text);
            break;
        }
    if (width < 0) {
        MemFree(copy);
        MsgShow(s, "", "COLSPASTE clipboard contains stream, can not do column paste.");
        return;
    }
    if (width > COLS_PASTE_WIDTH_MAX) {
        MemFree(copy);
        MsgShowF(s, "", "COLSPASTE max width allowed for cols paste field is  %d.", COLS_PASTE_WIDTH_MAX);
        return;
    }
    // Done only after the clipboard has passed its checks, so a refused paste leaves the rectangle
    // intact. dest and col were read beforehand, as this call clears the selection.
    if (selection) EditColsDeleteCmd(e, nullptr);  // the block replaces the rectangle
    char buf[COLS_PASTE_WIDTH_MAX + 1];
    LineRecord* l = dest;
    const char* p = text;
    while (p < end && l) {
        // The next shown data line; a new one before the Bottom of File line.
        while (l && l->type != LINE_BOTTOM && !(l->type == LINE_DATA && LineIsShown(e, l))) l = l->next;
        if (!l) break;
        // Rows that run past the end of the file each get a new line. The next step from it
        // reaches the bottom line again, so the file grows by one line per remaining row.
        if (l->type == LINE_BOTTOM) {
            LineRecord* n = LineNew(e, nullptr, 0);
            n->type = LINE_DATA;
            LineInsertBefore(e, l, n);
            l = n;
        }
        const char* q = p;
        while (q < end && !(q[0] == '\r' && q + 1 < end && q[1] == lf)) ++q;
        // The equal length also guards the copy below, since buf was sized for a width already
        // checked. Rows before an uneven one have been inserted by then.
        if (q - p != width) {
            MsgShow(s, "", "COLSPASTE clipboard lines do not have uniform length, can not continue.");
            break;
        }
        memcpy(buf, p, static_cast<size_t>(width));
        // Translated row by row, after splitting, because the line ends are searched for in the
        // clipboard's own character set.
        ClipboardTranslate(e, buf, width, ebcdic);
        if (LineInsertChars(e, l, buf, col, width) != 0) break;
        // Skips CR and LF. The last row may lack them, and when it has them p reaches end, so no
        // empty extra row is pasted.
        p = q < end ? q + 2 : q;
        l = l->next;
    }
    MemFree(copy);
    EditFrameBuild(e);
    e->cursorMoved = 1;
    e->repaintAll = 1;
    EditPostInput(e);
}

static const char kMoveForm[] =
    "COLSMOVE, parameter error, correct form:\n\nP1 = start-col,  P2 = field-width,  P3 = new-col";

// Moves a field of P2 columns from P1 so that it begins at P3 in the finished line. Columns 3 and
// 4 of abcdefgh moved to 6 give abefgcdh.
void EditColsMoveCmd(EditRecord* e, const char* tail) {
    SessionContext* s = e->session;
    if (Browse(e)) return;
    int v[3] = {0, 0, 0}, nums = 0, filter = 0, labels = 0;
    char label[2][64] = {"", ""};
    char t[256] = "";
    // The array starts as zeros and its last byte is never copied into, so the text stays
    // terminated however long the tail is.
    if (tail) strncpy(t, tail, sizeof t - 1);
    for (char* p = strtok(t, " ,"); p; p = strtok(nullptr, " ,")) {
        if (isdigit(static_cast<unsigned char>(p[0]))) {
            if (nums < 3) v[nums] = atoi(p);
            ++nums;
        } else if (p[0] == '.') {
            if (labels < 2) {
                strncpy(label[labels], p, sizeof label[0] - 1);
                for (char* c = label[labels]; *c; ++c) *c = static_cast<char>(toupper(static_cast<unsigned char>(*c)));
            }
            ++labels;
        } else if (p[0] == 'X' || p[0] == 'x') {
            filter = 1;
        } else if (p[0] == 'N' || p[0] == 'n') {
            filter = 2;
        }
    }
    const int p1 = v[0], p2 = v[1], p3 = v[2];
    // Missing numbers are still 0 and are caught here together with typed zeros.
    if (p1 < 1 || p2 < 1 || p3 < 1) return MsgShow(s, "", kMoveForm);
    // Refused before any line changes, so that no line is left half-done.
    if (!(p3 < p1 || p3 > p1 + p2))
        return MsgShow(s, "", "COLSMOVE,  'new-col'  must be left or right of field to be moved.");
    // The line must hold the field at both its old and new place. For 3, 2, 6 that is 6 + 2 - 1 =
    // 7 columns; with less, the copy lengths below could turn negative.
    const int need = (p1 > p3 ? p1 : p3) + p2 - 1;
    if (need > EditMaxRecLen(e))
        return MsgShowF(s, "", "COLSMOVE, the field would pass the maximum record length of %d.", EditMaxRecLen(e));
    FileLoadAll(e);
    LineRecord* first = LineFirst(&e->lines);
    LineRecord* last = LineLast(&e->lines);
    // The first label replaces the start and the second the end; further labels are ignored.
    for (int i = 0; i < labels && i < 2; ++i) {
        LineRecord* l = LabelLineFind(e, label[i]);
        if (!l) return MsgShowF(s, "", "COLSMOVE, label  '%s'  not found.", label[i]);
        (i == 0 ? first : last) = l;
    }
    for (LineRecord* l = first; l; l = l->next) {
        if (l->type == LINE_DATA && (filter == 0 || (filter == 1 && !l->visible) || (filter == 2 && l->visible))) {
            // A line refused the room stops the command, which is then taken back.
            if (LineIncreaseLength(e, l, need) != 0) break;
            // Journalled before the padding and the copying, while the line still has its old
            // text.
            LineChangeJournal(e, l);
            LinePad(e, l, need);
            const int len = l->textLength;
            char* work = static_cast<char*>(MemAlloc(static_cast<uint32_t>(len)));
            // What remains without the field, then the field put in so that it begins at the new column.
            memcpy(work, l->Text(), static_cast<size_t>(p1 - 1));
            memcpy(work + p1 - 1, l->Text() + p1 - 1 + p2, static_cast<size_t>(len - p1 + 1 - p2));
            char* field = reinterpret_cast<char*>(l->Text()) + p1 - 1;
            char saved[256];
            // The field needs its own copy, because writing the rearranged line back overwrites
            // it. Fields over 256 bytes take the heap.
            char* keep = p2 <= static_cast<int>(sizeof saved) ? saved : static_cast<char*>(MemAlloc(static_cast<uint32_t>(p2)));
            memcpy(keep, field, static_cast<size_t>(p2));
            // The line is rebuilt from three pieces: p3 - 1 bytes of the remainder, the field,
            // then the rest of the remainder. For abcdefgh with 3, 2, 6 these are abefg, cd and h.
            memcpy(l->Text(), work, static_cast<size_t>(p3 - 1));
            memcpy(l->Text() + p3 - 1, keep, static_cast<size_t>(p2));
            memcpy(l->Text() + p3 - 1 + p2, work + p3 - 1, static_cast<size_t>(len - p2 - (p3 - 1)));
            if (keep != saved) MemFree(keep);
            MemFree(work);
            l->changed = 1;
            e->modified = 1;
            LineColorize(e, l);
        }
        if (l == last) break;
    }
    // Reached after a refused line too, so the undo step is closed either way.
    UndoInteractionClose(e);
    e->cursorMoved = 1;
    e->repaintAll = 1;
    EditAreaFocusGive(e);
}

// ---------------------------------------------------------------------------------------------
// COLSALIGN

static const int ALIGN_FIELDS_MAX = 100;

// The end (exclusive, 0-based) of each field of the line: an align character outside double
// quotes ends a field; the 100th field runs to the end of the line. Returns the number of fields.
static int AlignFields(const uint8_t* text, int len, uint8_t align, uint8_t quote, int* ends) {
    int n = 0, inQuote = 0;
    for (int i = 0; i < len; ++i) {
        // Quotes toggle, so an unpaired one makes the rest of the line a single field.
        if (text[i] == quote) inQuote = !inQuote;
        else if (!inQuote && text[i] == align && n < ALIGN_FIELDS_MAX - 1) ends[n++] = i + 1;
    }
    // An empty line still yields one field of length 0. The loop stores at most 99 ends, which
    // leaves room for this one.
    ends[n++] = len;
    return n;
}

// Works in two passes over all data lines: the first finds the widest form of each field, the
// second rebuilds each line to those widths.
void ColsAlign(EditRecord* e, const char* tail) {
    SessionContext* s = e->session;
    if (!tail || !tail[0]) {
        MsgShow(s, "", "COLSALIGN requires one parameter:\n\nP1 = single-align-char");
        return;
    }
    const uint8_t c = static_cast<uint8_t>(tail[0]);
    if (c < 0x20 || c == ';' || c == '\'' || c == '"') {
        MsgShow(s, "",
                "ColsAlign:  align-character can not be:\n\n; (semicolon)\n' (single-quote)\n\" (double "
                "quote)\ncontrol-character (a character code less than x20)");
        return;
    }
    MsgShow(s, "COLSALIGN05", "COLSALIGN command alters your edit file.\n\nThere is no UNDO for this command.");
    CallPcmdExecute(s, "HEX OFF");
    CallPcmdExecute(s, "RESET");
    FileLoadAll(e);
    // The align character and the double quote are translated together, so that they can be
    // compared directly with the bytes of an EBCDIC file.
    uint8_t marks[2] = {c, '"'};
    if (EditIsEbcdic(e)) {
        if (e->profile->CharsetDisplay == CHARSET_IBMPC)
            XlateBuf4(s, marks, marks, 2);
        else
            XlateBuf2(s, marks, marks, 2);
    }
    int widths[ALIGN_FIELDS_MAX] = {};
    int ends[ALIGN_FIELDS_MAX];
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next) {
        if (l->type != LINE_DATA) continue;
        const int n = AlignFields(l->Text(), l->textLength, marks[0], marks[1], ends);
        for (int k = 0; k < n; ++k) {
            // The width includes the closing align character. For the lines a,bb and ccc,d the
            // widths are 2, 2 and 4, 1, so the columns become 4 and 2.
            const int w = ends[k] - (k ? ends[k - 1] : 0);
            if (w > widths[k]) widths[k] = w;
        }
    }
    int total = 0;
    for (int k = 0; k < ALIGN_FIELDS_MAX; ++k) total += widths[k];
    if (total > EditMaxRecLen(e)) {
        MsgShowF(s, "", "COLSALIGN, the aligned lines would pass the maximum record length of %d; nothing was changed.",
                 EditMaxRecLen(e));
        return;
    }
    // Nothing of COLSALIGN can be taken back: a room refused is refused before any line changes.
    if (total > 0 && TextBufLengthRefused(e, total)) return;
    const uint8_t pad = EditPadChar(e);
    // One extra byte keeps the request above zero when all data lines are empty.
    uint8_t* work = static_cast<uint8_t*>(MemAlloc(static_cast<uint32_t>(total + 1)));
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next) {
        if (l->type != LINE_DATA) continue;
        const int n = AlignFields(l->Text(), l->textLength, marks[0], marks[1], ends);
        int out = 0;
        for (int k = 0; k < n; ++k) {
            const int from = k ? ends[k - 1] : 0;
            const int w = ends[k] - from;
            // The align character is held back and written after the padding, which puts it in the
            // same column on each line: a,bb becomes a, two pads, then the comma and bb. The last
            // field has no separator to hold back.
            const int endsWithAlign = w > 0 && l->Text()[ends[k] - 1] == marks[0] && k < n - 1;
            const int body = endsWithAlign ? w - 1 : w;
            memcpy(work + out, l->Text() + from, static_cast<size_t>(body));
            out += body;
            memset(work + out, pad, static_cast<size_t>(widths[k] - w));
            out += widths[k] - w;
            if (endsWithAlign) work[out++] = marks[0];
        }
        // Each field adds exactly widths[k] bytes, so a line with fewer fields than others ends
        // below total.
        assert(out <= total);
        const int rc = LinePad(e, l, total);
        assert(rc == 0);  // asked before any line changed
        (void)rc;
        memcpy(l->Text(), work, static_cast<size_t>(out));
        // A line with fewer fields is filled up to total, so no old text remains behind the
        // rebuilt part; the trim below then deals with the trailing padding.
        memset(l->Text() + out, pad, static_cast<size_t>(total - out));
        l->changed = 1;
        LineTrimPad(e, l);
        LineColorize(e, l);
    }
    MemFree(work);
    e->modified = 1;
    e->repaintAll = 1;
    CallPcmdExecute(s, "TOP");
}
