// SELECT: the five-parameter form and the keyword forms ALL, EOL, WORD and NONBLANK.
#include "editcmd/select.h"

#include <cctype>
#include <cstring>

#include "core/msg.h"
#include "core/session.h"
#include "edit/lineprim.h"
#include "edit/editrec.h"
#include "edit/editstate.h"
#include "edit/line.h"
#include "edit/load.h"
#include "edit/locate.h"
#include "edit/selection.h"

// Turns a typed command, or a cursor position, into a stored selection. The command text is
// copied, upper-cased and trimmed, then matched against the keywords; whatever matches none is
// read as mode, line and column parameters. Each route ends in SelectionStore with 1-based columns
// and an end column one past the last selected one. The forms that can reach the whole file load
// it and reset the edit first, whereas the cursor forms work on the current line and then move the
// cursor behind the selected text, scrolling if needed.
static const char kFiveParms[] =
    "Select requires 5 parameters to specify a selection:\n\nP1 = mode (STREAM | WHOLELINE | RECTANGLE)\nP2 = "
    "first line number\nP3 = first col number\nP4 = last line number\nP5 = last col number";

// Skips the lines that are not data, such as the top and bottom ones; null means the file has no
// data line.
static LineRecord* FirstData(EditRecord* e) {
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next)
        if (l->type == LINE_DATA) return l;
    return nullptr;
}

static LineRecord* LastData(EditRecord* e) {
    for (LineRecord* l = LineLast(&e->lines); l; l = l->prev)
        if (l->type == LINE_DATA) return l;
    return nullptr;
}

// A number token: leading digits (at least one); the value is capped, never overflows.
static int NumberToken(const char* t, int* value) {
    // Only the first character must be a digit, and reading stops at the first other one, so 12AB
    // reads as 12. Digits are added while the value is below 100000000, which keeps it to nine
    // digits: 123456789012 becomes 123456789.
    if (!isdigit(static_cast<unsigned char>(t[0]))) return 0;
    long v = 0;
    for (; isdigit(static_cast<unsigned char>(*t)); ++t)
        if (v < 100000000) v = v * 10 + (*t - '0');
    *value = static_cast<int>(v);
    return 1;
}

// A line token: a .label (its line's number; Top of File counts as 1, Bottom of File as the line
// before it) or a number. 1 read, 0 not a number, -1 label not found.
static int LineToken(EditRecord* e, const char* t, int* value) {
    if (t[0] != '.') return NumberToken(t, value);
    LineRecord* l = LabelLineFind(e, t);
    if (!l) return -1;
    if (l->type == LINE_TOP)
        *value = 1;
    else if (l->type == LINE_BOTTOM)
        *value = l->prev ? LineNumberOf(e, l->prev) : 0;
    else
        *value = LineNumberOf(e, l);
    return 1;
}

static void SelectByParms(EditRecord* e, char* tail) {
    SessionContext* s = e->session;
    // Loading and reset come before any parameter is checked, so a refused command has still reset
    // the edit.
    FileLoadAll(e);
    EditResetCmd(e, nullptr);
    // The sixth slot only serves to notice a surplus parameter: reading stops at six, and more
    // than five are refused.
    char* tok[6] = {};
    int n = 0;
    for (char* p = strtok(tail, " "); p; p = strtok(nullptr, " ")) {
        if (n == 6) break;
        tok[n++] = p;
    }
    if (n == 0 || n > 5) {
        MsgShow(s, "", kFiveParms);
        return;
    }
    int mode;
    if (!strcmp(tok[0], "STREAM"))
        mode = SEL_STREAM;
    else if (!strcmp(tok[0], "WHOLELINE"))
        mode = SEL_WHOLELINE;
    else if (!strcmp(tok[0], "RECTANGLE"))
        mode = SEL_RECTANGLE;
    else {
        MsgShow(s, "", "Parameter 1, select mode, must be STREAM, WHOLELINE, or RECTANGLE.");
        return;
    }
    int p2 = 0, p3 = 0, p4 = 0, p5 = 0, rc;
    // Parameters are checked from left to right, each count test guarding the token read after it.
    // STREAM ABC is therefore told that parameter 2 is wrong, not that three others are absent.
    if (n < 2) return MsgShow(s, "", kFiveParms);
    if ((rc = LineToken(e, tok[1], &p2)) <= 0)
        return MsgShow(s, "", rc < 0 ? "Parameter 2, label not found." : "Parameter 2 must be first line number in selection.");
    if (n < 3) return MsgShow(s, "", kFiveParms);
    if (!NumberToken(tok[2], &p3)) return MsgShow(s, "", "Parameter 3 must be first column number in selection.");
    if (n < 4) return MsgShow(s, "", kFiveParms);
    if ((rc = LineToken(e, tok[3], &p4)) <= 0)
        return MsgShow(s, "", rc < 0 ? "Parameter 4, label not found." : "Parameter 4 must be last line number in selection.");
    if (n < 5) return MsgShow(s, "", kFiveParms);
    if (!NumberToken(tok[4], &p5)) return MsgShow(s, "", "Parameter 5 must be last column number in selection.");
    if (p2 < 1) return MsgShow(s, "", "Parameter 2, start line number, must be equal or greater than 1");
    if (p4 < p2) return MsgShow(s, "", "Parameter 4, end line number, must be equal or greater than start line number");
    if (p3 < 1) return MsgShow(s, "", "Parameter 3, start column number, must be equal or greater than 1");
    // A stream over several lines may end in a lower column than it starts, as in STREAM 2 10 4 3.
    // On a single line, and in the other modes, that is refused.
    if (p5 < p3 && (mode != SEL_STREAM || p2 == p4))
        return MsgShow(s, "", "Parameter 5, end col number must be equal or greater than start col number");
    LineRecord* start = nullptr;
    // Must run before the loops below, which look lines up by their lineNumber.
    DataLinesNumber(e, nullptr);
    for (LineRecord* l = LineFirst(&e->lines); l && !start; l = l->next)
        if (l->type == LINE_DATA && l->lineNumber == p2) start = l;
    if (!start) return MsgShow(s, "", "Could not find line matching start line number");
    LineRecord* end = nullptr;
    for (LineRecord* l = start; l && !end; l = l->next)
        if (l->type == LINE_DATA && l->lineNumber == p4) end = l;
    // An end number past the file is accepted and means the last data line: with five lines, 2 to
    // 999 selects 2 to 5.
    if (!end) end = LastData(e);
    if (!end) end = start;
    // The typed end column is inclusive and the stored one is not, hence the 1 added: columns 3 to
    // 5 are stored as 3 and 6.
    SelectionStore(e, mode, start, p3, end, p5 + 1);
    e->repaintAll = 1;
}

void EditSelectCmd(EditRecord* e, const char* tail) {
    // A private copy is needed because the text is upper-cased here and cut up by strtok later.
    // The array starts zeroed and at most 255 characters are copied, so it stays terminated.
    char t[256] = "";
    if (tail) {
        while (*tail == ' ') ++tail;
        strncpy(t, tail, sizeof t - 1);
    }
    for (char* p = t; *p; ++p) *p = static_cast<char>(toupper(static_cast<unsigned char>(*p)));
    // Without this trim, "ALL " would not equal its keyword. Text after a keyword, as in ALL X,
    // still goes to SelectByParms, which refuses ALL as a mode.
    for (size_t n = strlen(t); n > 0 && t[n - 1] == ' ';) t[--n] = 0;
    if (!t[0]) {
        MsgShow(e->session, "", "Select requires at least one parameter.");
        return;
    }
    if (!strcmp(t, "ALL"))
        SelectAll(e);
    else if (!strcmp(t, "EOL"))
        SelectToEol(e);
    else if (!strcmp(t, "WORD"))
        SelectWordAtCursor(e);
    else if (!strcmp(t, "NONBLANK"))
        SelectNonBlank(e);
    else
        SelectByParms(e, t);
}

void SelectAll(EditRecord* e) {
    FileLoadAll(e);
    EditResetCmd(e, nullptr);
    LineRecord* first = FirstData(e);
    LineRecord* last = LastData(e);
    // No first data line means no last one either, so one test covers both.
    if (!first) {
        MsgShow(e->session, "SELECT77", "No text lines to select, SELECT ALL ignored.");
        return;
    }
    SelectionStore(e, SEL_WHOLELINE, first, 1, last, SEL_TO_END);
    // The same range is also entered in the ZZ slot, so the two must be kept in step.
    e->slots[SLOT_ZZ].first = first;
    e->slots[SLOT_ZZ].last = last;
    e->repaintAll = 1;
}

// The cursor after the selected text (end caret column), the view following it.
static void CursorAfter(EditRecord* e, int end) {
    // Converts a text column to a screen column. With prefix 8, offset 0, width 80 and end 90 the
    // cursor would be at 98, so the view shifts by 18 and the cursor stays at 80. Only scrolling
    // to the right is handled here.
    e->cursorCol = end - e->horizOffset + e->prefixWidth;
    const int width = e->session->textColumns;
    if (width > 0 && e->cursorCol > width) {
        e->horizOffset += e->cursorCol - width;
        e->cursorCol = width;
    }
    e->cursorMoved = 1;
    EditRowsInvalidate(e, 1, e->session->textRows, 0);
}

void SelectToEol(EditRecord* e) {
    LineRecord* cl = EditCursorLine(e);
    if (!cl || cl->type != LINE_DATA || e->cursorCol <= e->prefixWidth) {
        MsgShow(e->session, "", "To select to end of line, you must be in the data area of a data line.");
        return;
    }
    int start;
    LineRecord* from;
    if (e->selMode == SEL_STREAM && SelectionExists(e) && e->selAnchorCol >= 1 && e->selEndCol >= 1) {
        start = e->selAnchorCol;
        from = e->selAnchorLine;
    } else {
        SelectionClear(e);
        // The reverse of the conversion in CursorAfter: screen column 12 with prefix 8 and offset
        // 20 is text column 24.
        start = e->cursorCol - e->prefixWidth + e->horizOffset;
        from = cl;
    }
    const uint8_t pad = EditPadChar(e);
    // Trailing pad characters are left out. A text of AB and two pads gives 2, then 3 as the
    // exclusive end.
    int end = from->textLength;
    while (end > 0 && from->Text()[end - 1] == pad) --end;
    ++end;
    if (from->textLength < start || end <= start) return;
    SelectionStore(e, SEL_STREAM, cl, start, cl, end);
    CursorAfter(e, end);
}

static void SelectRun(EditRecord* e, const char* delimiters) {
    // Cleared before the checks, so a refused request leaves no selection behind.
    SelectionClear(e);
    LineRecord* l = EditCursorLine(e);
    if (!l || l->type != LINE_DATA || l->textLength < 1 || e->cursorCol <= e->prefixWidth) return;
    const uint8_t* text = LineDisplayText(e, l);
    const int len = l->textLength;
    const int c = e->cursorCol - e->prefixWidth + e->horizOffset;
    if (c > len) {
        MsgShow(e->session, "", "Beyond end of line, can not select word.");
        return;
    }
    if (text[c - 1] == ' ') {
        MsgShow(e->session, "", "Cursor on blank, can not select word.");
        return;
    }
    // The test for a zero byte matters: strchr would find the terminator of the list and treat
    // that byte as a delimiter. With an empty list only the blank delimits.
    auto delim = [&](uint8_t ch) { return ch == ' ' || (ch && strchr(delimiters, ch)); };
    // The search back starts left of the cursor and the search forward starts at the word's start.
    // In foo(bar) with the cursor on b, column 5, this gives start 5 and end 8; with no delimiters
    // but the blank it gives 1 and 9.
    int start = 1;
    for (int k = c - 1; k >= 1; --k)
        if (delim(text[k - 1])) {
            start = k + 1;
            break;
        }
    int end = len + 1;
    for (int k = start; k <= len; ++k)
        if (delim(text[k - 1])) {
            end = k;
            break;
        }
    SelectionStore(e, SEL_STREAM, l, start, l, end);
    // Scrolls left when the word starts before the view: start 5 with offset 10 sets offset 4. It
    // must precede CursorAfter, which computes from the offset.
    if (start < e->horizOffset + 1) e->horizOffset = start - 1;
    CursorAfter(e, end);
}

// Underscore, quotes and backslash are not in the list, so MY_VAR is selected as one word.
void SelectWordAtCursor(EditRecord* e) { SelectRun(e, "!@#$%^&*+-=(){}[]<>|:;,.?/"); }

void SelectNonBlank(EditRecord* e) { SelectRun(e, ""); }
