// STOUPPER, STOLOWER, SXCLUDE and PRINT: commands that act on the selection (or, for PRINT, on the
// whole file when there is none) without going through the clipboard.
#include "editcmd/selcmds.h"

#include <cstring>

#include "core/calls.h"
#include "core/edition.h"
#include "core/msg.h"
#include "core/session.h"
#include "edit/colorize.h"
#include "edit/editrec.h"
#include "edit/excluded.h"
#include "edit/line.h"
#include "edit/load.h"
#include "edit/paint.h"
#include "edit/selection.h"
#include "editcmd/lcmdrange.h"

// Applies case changes, hiding and printing to the marked part of an edit. A command copies the
// selection's bounds into locals before it clears the selection, then works from the copies.
// Column bounds are 1-based, and the end column is one past the last selected one. Case changes
// and hiding need a selection, while printing falls back to the whole line list, loaded first.
// Repainting is requested through flags on the edit record.
static const int SEL_TAIL_MAX = 64;

// The tail's first word, upper-cased.
static void TailWord(const char* tail, char* word) {
    // A null tail reads as an empty one. The caller's buffer must hold SEL_TAIL_MAX bytes: a
    // longer word is cut at 63 characters to leave room for the terminator.
    const char* p = tail ? tail : "";
    while (*p == ' ') ++p;
    int n = 0;
    while (p[n] && p[n] != ' ' && n < SEL_TAIL_MAX - 1) {
        word[n] = AsciiUpper(p[n]);
        ++n;
    }
    word[n] = 0;
}

// Without a selection: the edition's message naming the verb, when it has one; 1 then.
static int NoSelection(EditRecord* e, const char* verb) {
    // The result is 1 even when the edition has no message text, so the caller stops silently in
    // that case.
    if (SelectionExists(e)) return 0;
    if (const char* fmt = Edition().selNoneFmt) MsgShowF(e->session, "", fmt, verb);
    return 1;
}

void EditStoCaseCmd(EditRecord* e, const char* tail, const char* caseWord) {
    // Anything that does not start with U or u, null included, means lower case.
    const int upper = caseWord && AsciiUpper(caseWord[0]) == 'U';
    if (NoSelection(e, upper ? "STOUPPER" : "STOLOWER")) return;
    // Read before SelectionClear, because the column rules in the loop depend on the mode the
    // selection had.
    const int mode = e->selMode;
    LineRecord *first, *last;
    int c1, c2;
    SelectionBounds(e, &first, &last, &c1, &c2);
    SelectionClear(e);
    if (!first || !last) return;
    if (mode == SEL_WHOLELINE && Edition().selLinesCaseInBounds) {
        LinesCaseRange(e, first, last, tail, caseWord);
        e->cursorCol = 1;
        e->cursorMoved = 1;
        e->repaintAll = 1;
        return;
    }
    char word[SEL_TAIL_MAX];
    TailWord(tail, word);
    const int onlyHidden = strcmp(word, "X") == 0;
    const int onlyShown = strcmp(word, "NX") == 0;
    last = LinesExtendedLast(e, last);
    for (LineRecord* l = first; l; l = l->next) {
        // X limits the change to hidden lines and NX to visible ones; any other word lets both
        // through.
        const int passes = l->type == LINE_DATA && (!onlyHidden || !l->visible) && (!onlyShown || l->visible);
        if (passes && l->textLength > 0) {
            int from = 1, to = l->textLength;
            if (mode == SEL_RECTANGLE) {
                from = c1, to = c2 - 1;
            } else if (mode == SEL_STREAM) {
                // In a stream only the end lines are cut. From column 5 of one line to end column
                // 4 two lines down, the first changes from 5 on, the middle one whole, and the
                // last in columns 1 to 3.
                if (first == last) from = c1, to = c2 - 1;
                else if (l == first) from = c1;
                else if (l == last) to = c2 - 1;
            }
            if (from < 1) from = 1;
            // Short lines are clipped, not padded. A rectangle over columns 6 to 9 on a line of
            // length 4 gives from 6 and to 4, so the line is skipped and does not mark the edit as
            // modified.
            if (to > l->textLength) to = l->textLength;
            if (from <= to) {
                e->modified = 1;
                if (upper)
                    LineCaseCols(e, l, from, to, 1);
                else
                    LineLowerCols(e, l, from, to);
                LineColorize(e, l);
            }
        }
        if (l == last) break;
    }
    e->undoSequence++;
    e->repaintAll = 1;
}

void EditSxcludeCmd(EditRecord* e) {
    SessionContext* s = e->session;
    // NoSelection would stay silent for an edition without selNoneFmt, so that case gets its own
    // wording first.
    if (!Edition().selNoneFmt && !SelectionExists(e)) {
        MsgShow(s, "", "Make selection with mouse before invoking SXCLUDE");
        return;
    }
    if (NoSelection(e, "SXCLUDE")) return;
    if (e->selMode != SEL_WHOLELINE) {
        MsgShow(s, "", Edition().sxcludeLinesOnly ? Edition().sxcludeLinesOnly : "SXCLUDE operates on whole lines only");
        return;
    }
    LineRecord *first, *last;
    int c1, c2;
    SelectionBounds(e, &first, &last, &c1, &c2);
    SelectionClear(e);
    e->cursorCol = 1;
    LinesExcludeRange(e, first, last);
    ExcludedMarkersRebuild(e);
    // A hidden top line gives its place to the marker that stands for it.
    LineRecord* top = e->frame[0];
    // This has to follow the marker rebuild, since it walks back to the nearest marker in the
    // list, and precede EditFrameBuild, which follows with the new top line.
    if (top && top->type == LINE_DATA && !top->visible) {
        for (LineRecord* l = top->prev; l; l = l->prev)
            if (l->type == LINE_EXCLUDED) {
                e->frame[0] = l;
                break;
            }
    }
    EditFrameBuild(e);
    // The cursor goes to the first marker shown, counting from the top of the frame.
    for (int row = 0; row < EDIT_FRAME_ROWS && e->frame[row]; ++row)
        if (e->frame[row]->type == LINE_EXCLUDED && LineIsShown(e, e->frame[row])) {
            EditCursorToLine(e, e->frame[row]);
            break;
        }
    e->cursorMoved = 1;
    e->repaintAll = 1;
}

void EditPrintCmd(EditRecord* e, const char* tail) {
    SessionContext* s = e->session;
    char word[SEL_TAIL_MAX];
    TailWord(tail, word);
    if (strcmp(word, "SCREEN") == 0) {
        EditScreenPrint(e);
        return;
    }
    if (strcmp(word, "PART") == 0) {
        MsgShow(s, "",
                "To print part of file, use mouse or ZZ line command to select lines to be printed, then invoke "
                "PRINT command.");
        return;
    }
    // An unrecognised word is not refused: it prints all data lines.
    int selector = PRINT_ALL_DATA;
    if (strcmp(word, "X") == 0) selector = PRINT_EXCLUDED;
    else if (strcmp(word, "NX") == 0) selector = PRINT_SHOWN;
    else if (strcmp(word, "L") == 0) selector = PRINT_SHOWN_AND_MARKERS;
    LineRecord *first, *last;
    int c1, c2;
    SelectionBounds(e, &first, &last, &c1, &c2);
    if (!first || !last) {
        // Loading comes before LineLast, so that the end is taken from the list as it stands after
        // the load.
        FileLoadAll(e);
        first = LineFirst(&e->lines);
        last = LineLast(&e->lines);
    }
    CallPrintFileLines(s, e->profile, first, last, e->fullName, selector);
    SelectionClear(e);
}
