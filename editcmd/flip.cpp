// FLIP and FUZZYDATE: FLIP shows the excluded data lines and excludes the shown ones; FUZZYDATE
// reads the text from the cursor on for the next date (three fields of digits or a month name,
// with separators) and runs a FIND for exactly that text.
#include "editcmd/flip.h"

#include <cstdio>
#include <cstring>

#include "core/msg.h"
#include "core/session.h"
#include "edit/editrec.h"
#include "edit/editstate.h"
#include "edit/excluded.h"
#include "edit/line.h"
#include "editcmd/find.h"

namespace {

const int FIELD_MAX = 12;      // a run of more characters is no date field
const int DIGITS_MAX = 4;      // a digit field has at most four digits
const int LETTERS_MIN = 3;     // a month name is written with three letters at least
const int DAY_MAX = 31;        // a digit field above this is a large field (a year)
const int LINE_MIN = 6;        // a line shorter than this from the start column holds no date

const char* const kMonths[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                               "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

int IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
int IsLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
int IsDigitSeparator(unsigned char c) { return c == ' ' || c == ',' || c == '-' || c == '.' || c == '/'; }

struct DateField {
    int start;   // 0-based
    int length;
    int digits;  // a digit field (else a month name)
    int value;
};

// Reads the field that begins at p. 0 when it is none; *runEnd is then the end of the run read.
int FieldRead(const unsigned char* t, int len, int p, DateField* f, int* runEnd) {
    *runEnd = p + 1;
    if (p >= len) return 0;
    f->start = p;
    f->digits = IsDigit(t[p]);
    if (!f->digits && !IsLetter(t[p])) return 0;
    int e = p;
    while (e < len && (f->digits ? IsDigit(t[e]) : IsLetter(t[e]))) ++e;
    *runEnd = e;
    f->length = e - p;
    if (f->length > FIELD_MAX) return 0;
    if (f->digits) {
        if (f->length > DIGITS_MAX) return 0;
        f->value = 0;
        for (int i = p; i < e; ++i) f->value = f->value * 10 + (t[i] - '0');
        return 1;
    }
    if (f->length < LETTERS_MIN) return 0;
    for (const char* month : kMonths) {
        if (static_cast<int>(strlen(month)) < f->length) continue;
        int i = 0;
        while (i < f->length && (t[p + i] & ~0x20) == month[i]) ++i;
        if (i == f->length) return 1;
    }
    return 0;
}

}  // namespace

int FuzzyDateFind(const unsigned char* t, int len, int col, int* first, int* length) {
    int p = col < 1 ? 0 : col - 1;
    while (p < len) {
        while (p < len && !IsDigit(t[p]) && !IsLetter(t[p])) ++p;
        if (p >= len) break;
        DateField f[3];
        int runEnd = 0;
        if (!FieldRead(t, len, p, &f[0], &runEnd)) {
            p = runEnd;
            continue;
        }
        int q = p + f[0].length;  // separator 1
        if (q >= len || (f[0].digits && !IsDigitSeparator(t[q]))) {
            p = q;
            continue;
        }
        unsigned char sep1 = t[q];
        int q2start = q + 1;
        if (!FieldRead(t, len, q2start, &f[1], &runEnd)) {
            p = q2start;
            continue;
        }
        int r = q2start + f[1].length;  // separator 2
        if (r >= len || (f[1].digits && !IsDigitSeparator(t[r]))) {
            p = q2start;
            continue;
        }
        unsigned char sep2 = t[r];
        int sepLen = (sep2 == ',' && r + 1 < len && t[r + 1] == ' ') ? 2 : 1;
        if (!FieldRead(t, len, r + sepLen, &f[2], &runEnd)) {
            p = q2start;
            continue;
        }
        int end = r + sepLen + f[2].length;  // just after the date
        int zeros = 0, large = 0, digitFields = 0;
        for (const DateField& d : f) {
            if (!d.digits) continue;
            ++digitFields;
            if (d.value == 0) ++zeros;
            if (d.value > DAY_MAX) ++large;
        }
        int date = zeros < 2 && large < 2;
        if (date && digitFields == 3) {
            date = f[1].value != 0 && sep1 != ' ' && sep1 == sep2 && sepLen == 1 &&
                   (f[0].length >= 2 || f[2].length >= 2) && !(end < len && t[end] == sep1);
        }
        if (date) {
            *first = p + 1;
            *length = end - p;
            return 1;
        }
        p = q2start;
    }
    return 0;
}

void EditFlipCmd(EditRecord* e) {
    LineRecord* top = e->frame[0];
    LineRecord* newTop = top;
    if (top && top->type == LINE_EXCLUDED) {
        for (LineRecord* l = top->next; l; l = l->next)
            if (l->type == LINE_DATA) {
                if (!l->visible) newTop = l;
                break;
            }
    }
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next) {
        if (l->type != LINE_DATA) continue;
        if (l->visible)
            LineExclude(e, l);
        else
            LineUnexclude(e, l);
    }
    e->frame[0] = newTop;
    ExcludedMarkersRebuild(e);
    if (top && top->type == LINE_DATA && !top->visible) {
        // The old top is hidden now: the marker that stands for its run comes to the top.
        for (LineRecord* l = top->prev; l; l = l->prev)
            if (l->type == LINE_EXCLUDED) {
                e->frame[0] = l;
                break;
            }
    }
    e->cursorCol = 1;
    e->cursorRow = 1;
    e->cursorMoved = 1;
    EditFrameBuild(e);
    e->repaintAll = 1;
}

void EditFuzzyDateCmd(EditRecord* e) {
    LineRecord* top = e->frame[0];
    LineRecord* line = e->cursorRow >= 1 ? EditCursorLine(e) : nullptr;
    int col = 1;
    if (line) {
        if (e->cursorCol > e->prefixWidth) col = e->cursorCol - e->prefixWidth + e->horizOffset;
    } else {
        line = top;
    }
    for (LineRecord* l = line; l; l = l->next, col = 1) {
        if (l->type != LINE_DATA || l->textLength - (col - 1) < LINE_MIN) continue;
        const unsigned char* shown = LineDisplayText(e, l);
        int first = 0, length = 0;
        if (!FuzzyDateFind(shown, l->textLength, col, &first, &length)) continue;
        // The line goes to the top of the screen with the cursor on the date, and a FIND for the
        // date's bytes (as hexadecimal digits: no text of the file is ever read as a command)
        // finds it there.
        if (!l->visible) {
            LineUnexclude(e, l);
            ExcludedMarkersRebuild(e);
        }
        e->frame[0] = l;
        EditFrameBuild(e);
        e->cursorRow = 1;
        e->cursorCol = e->prefixWidth + first - e->horizOffset;
        e->lastFindHit = nullptr;
        e->lastHitCol = 0;
        char operands[2 * 40 + 32];
        int n = snprintf(operands, sizeof operands, "NEXT X'");
        for (int i = 0; i < length && n + 3 < static_cast<int>(sizeof operands); ++i)
            n += snprintf(operands + n, sizeof operands - static_cast<size_t>(n), "%02X", l->Text()[first - 1 + i]);
        snprintf(operands + n, sizeof operands - static_cast<size_t>(n), "' %d", first);
        EditFindCmd(e, operands);
        e->cursorCol += length;
        e->cursorMoved = 1;
        return;
    }
    e->frame[0] = top;
    EditFrameBuild(e);
    EditResetCmd(e, nullptr);
    e->repaintAll = 1;
    MsgShow(e->session, "FIND215", "No date found.");
}
