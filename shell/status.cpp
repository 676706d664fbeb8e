// The status line at the bottom of the main window.
#include "shell/status.h"

#include <windows.h>

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/datetime.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "edit/lineprim.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "edit/profile.h"
#include "filelist/flist.h"
#include "filelist/flistlayout.h"

// Appends printf-style text, bounded by the buffer.
static void Append(char* out, size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
// The buffer must already hold a terminated string, as its end is found with strlen;
// StatusLineText empties it first for that reason. Text that does not fit is cut.
static void Append(char* out, size_t size, const char* format, ...) {
    size_t n = strlen(out);
    if (n + 1 >= size) return;
    va_list ap;
    va_start(ap, format);
    vsnprintf(out + n, size - n, format, ap);
    va_end(ap);
}

// Columns of text the edit shows: text columns less annotation and prefix, at least 8.
static int StatusVisibleWidth(EditRecord* e) {
    int annotation = e->profile ? e->profile->AnnotationWidth : 0;
    int w = e->session->textColumns - annotation - e->prefixWidth;
    return w < 8 ? 8 : w;
}

// Clamps both ends to the longest record and pads them with zeros to the width of the larger one.
// With offset 95, 80 visible columns and a longest record of 255 the result is "096 175"; with a
// longest record of 120 it is "096 120".
void StatusColRange(EditRecord* e, char* out) {
    int maxRec = EditMaxRecLen(e);
    int first = e->horizOffset + 1;
    if (first > maxRec) first = maxRec;
    int last = first - 1 + StatusVisibleWidth(e);
    if (last > maxRec) last = maxRec;
    int larger = first > last ? first : last;
    int width = larger < 100 ? 2 : larger < 1000 ? 3 : larger < 10000 ? 4 : larger < 100000 ? 5 : 6;
    snprintf(out, 16, "%0*d %0*d", width, first, width, last);
}

// Slots that make the status line say a block line command is pending (ANN and MU/MUU are not).
static const int kPendingSlots[] = {SLOT_CC,  SLOT_COLSHIFTL, SLOT_COLSHIFTR, SLOT_DATASHIFTL, SLOT_DATASHIFTR,
                                    SLOT_OO,  SLOT_DD,        SLOT_HXX,       SLOT_LCC,        SLOT_MDD,
                                    SLOT_MM,  SLOT_AB,        SLOT_RR,        SLOT_UCC,        SLOT_XX,
                                    SLOT_ZZ};

static int StatusEditTaskCount(SessionContext* s) {
    int n = 0;
    for (DListNode* node = s->taskList.head; node; node = node->next)
        if (reinterpret_cast<TaskNode*>(node)->edit) ++n;
    return n;
}

// Appends the parts from left to right and, on the way, recomputes the edit's lcmdPending flag.
// The early -1 returns leave that flag as it was.
int StatusLineText(SessionContext* s, char* out, size_t size) {
    out[0] = 0;
    if (s->noDsnUpdate || s->messagePending) return -1;
    EditRecord* e = EditOfTopTask(s);
    if (!e || !e->profile || !e->fullName[0]) return -1;
    FileProfile* p = e->profile;
    const int pw = e->prefixWidth, ho = e->horizOffset;

    Append(out, size, " %s", ho > 0 ? "<<< " : "");
    char range[16];
    StatusColRange(e, range);
    Append(out, size, "Cols %s", range);

    // With no cursor row, the first row of the frame supplies the line number; a row that is not a
    // data line shows "-".
    LineRecord* line = e->cursorRow ? EditCursorLine(e) : e->frame[0];
    if (line && line->type == LINE_DATA) Append(out, size, "  Line %d", LineNumberOf(e, line));
    else Append(out, size, "  Line -");

    const int hex = p->NumberType == NUMTYPE_HEXOFFSET;
    Append(out, size, "  %s", hex ? "Xoffset " : "Col ");
    if (e->cursorRow && e->cursorCol > pw) {
        // Turns the screen column into a record column: offset 10, prefix width 7 and cursor
        // column 8 give 11. The hexadecimal form counts from 0, so the same place shows as A.
        int col = ho + e->cursorCol - pw;
        if (hex) Append(out, size, "%X", static_cast<unsigned>(col - 1));
        else Append(out, size, "%d", col);
    } else {
        Append(out, size, "-");
    }
    Append(out, size, "  Bounds %d,%d", p->boundsLeft, p->boundsRight);
    int edits = StatusEditTaskCount(s);
    if (edits > 1) Append(out, size, "  Edits %d", edits);
    // Cleared first, so the flag drops again once no slot in the table has a first or last line.
    // One end of a block is enough to set it.
    e->lcmdPending = 0;
    for (int slot : kPendingSlots)
        if (e->slots[slot].first || e->slots[slot].last) e->lcmdPending = 1;
    if (e->lcmdPending) Append(out, size, "  LcmdPending");
    Append(out, size, "  Mode(%s)", e->mode == 'B' ? "Browse" : e->mode == 'V' ? "View" : "Edit");
    if (!VarIsTrue(s, "ZSCROLLBTN")) Append(out, size, "  Scroll(%s)", VarGet(s, "ZEDIT.SCROLL.V.MODE"));

    // The last record column in view, held to the profile's MaxRecLen so that nothing beyond that
    // limit counts as hidden text.
    int lastCol = ho + StatusVisibleWidth(e);
    if (lastCol > p->MaxRecLen) lastCol = p->MaxRecLen;
    int rows = s->textRows < EDIT_FRAME_ROWS ? s->textRows : EDIT_FRAME_ROWS;
    for (int r = 0; r < rows; ++r) {
        LineRecord* l = e->frame[r];
        // Looks for a data row in view whose text goes on past the last visible column; the first
        // one found settles it.
        if (!l || l->type != LINE_DATA || LineLastNonPad(e, l, lastCol) <= lastCol) continue;
        // Makes room for the four characters of " >>>" at the right edge: with 80 text columns, a
        // longer line is cut to 76. A shorter line is not padded, so the marker follows its text
        // directly.
        int keep = s->textColumns - 4;
        if (keep < 0) keep = 0;
        if (strlen(out) > static_cast<size_t>(keep)) out[keep] = 0;
        Append(out, size, " >>>");
        break;
    }
    return 0;
}

// On -1 the screen is not touched, so a short message or earlier text stays.
void StatusLineUpdate(SessionContext* s) {
    char text[STATUS_TEXT_MAX];
    if (StatusLineText(s, text, sizeof text) == 0) StatusTextSet(s, text);
}

void StatusTextSet(SessionContext* s, const char* text) {
    if (!s->messagePending) UiStatusTextSet(s, text ? text : "");
}

void StatusMsgFit(SessionContext* s, const char* text, char* out, size_t size) {
    StrCopyField(out, size, text ? text : "");
    // At 16 text columns or fewer the message is only bounded by the buffer, not fitted to the
    // window.
    if (s->textColumns > 16) MsgLineFit(out, s->textColumns - 1);
}

// If UiShortMessageShow takes the message, the status line and messagePending stay unchanged.
void StatusMsgShow(SessionContext* s, const char* text) {
    if (UiShortMessageShow(s, text)) return;
    char shown[STATUS_TEXT_MAX];
    // While this is set, StatusTextSet, StatusLineText and StatusLineIdle hold back their own
    // texts. The message is therefore put up with UiStatusTextSet directly, as StatusTextSet would
    // drop it.
    s->messagePending = 1;
    StatusMsgFit(s, text, shown, sizeof shown);
    UiStatusTextSet(s, shown);
}

static const char* const kWeekdayVars[] = {"ZTEXT.SUNDAY",   "ZTEXT.MONDAY", "ZTEXT.TUESDAY", "ZTEXT.WEDNESDAY",
                                           "ZTEXT.THURSDAY", "ZTEXT.FRIDAY", "ZTEXT.SATURDAY"};

// Shortens the time at the end of the formatted text by position, so it relies on the time coming
// last. A weekday outside 0..6 leaves the day empty.
void StatusIdleText(SessionContext* s, int weekday, const char* dateTime, char* out, size_t size) {
    char dt[128];
    StrCopyField(dt, dateTime ? dateTime : "");
    size_t n = strlen(dt);
    if (n >= 5 && isalpha(static_cast<unsigned char>(dt[n - 1]))) {
        // "... hh:mm:ss pm": the seconds go, the suffix follows the minutes.
        memmove(dt + n - 5, dt + n - 2, 3);
    } else if (n >= 3) {
        // Without a letter at the end, the last three characters are the seconds: "14:05:09"
        // becomes "14:05".
        dt[n - 3] = 0;
    }
    const char* day = (weekday >= 0 && weekday <= 6) ? VarGet(s, kWeekdayVars[weekday]) : "";
    snprintf(out, size, " %s  %s", day, dt);
}

void StatusLineIdle(SessionContext* s) {
    // A File List on top keeps its own status line (counts, lock, ID).
    if (FList* fl = FListCurrent(s)) {
        if (!s->messagePending) FListStatusLine(s, fl);
        return;
    }
    SYSTEMTIME t;
    GetLocalTime(&t);
    if (t.wYear == 0) return;
    char dateTime[128], text[256];
    DateTimeFormat(s, dateTime, sizeof dateTime, t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond);
    StatusIdleText(s, t.wDayOfWeek, dateTime, text, sizeof text);
    if (!s->messagePending) UiStatusTextSet(s, text);
}

void StatusLineLayout(SessionContext* s) { UiLayoutChanged(s, UI_PART_STATUS); }
