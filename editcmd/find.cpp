// FIND, RFIND and EXCLUDE: run the parsed search, place the cursor and the view on the hit, count
// the hits of ALL, repeat and wrap, and hide the lines that hold a string.
#include "editcmd/find.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/calls.h"
#include "core/history.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/vars.h"
#include "edit/colorize.h"
#include "edit/editrec.h"
#include "edit/editwnd.h"
#include "edit/excluded.h"
#include "edit/hits.h"
#include "edit/line.h"
#include "edit/load.h"
#include "edit/locate.h"
#include "edit/profile.h"
#include "edit/typing.h"
#include "editcmd/findparms.h"
#include "editcmd/search.h"

namespace {

// Nonzero turns off highlighting, cursor placement and the hit message in FindRun; the counting,
// and the showing again of hidden lines that were hit, still take place.
int BatchRun(EditRecord* e) { return e->session->noDsnUpdate != 0; }

// Falls back from the cursor line to the top line of the view, then to the first line of the file.
// The result is null when none of the three exists.
LineRecord* CursorOrTopLine(EditRecord* e) {
    LineRecord* l = EditCursorLine(e);
    if (!l) l = e->frame[0];
    if (!l) l = LineFirst(&e->lines);
    return l;
}

// Where a NEXT or PREV search goes on from: the cursor line; while the cursor stands in the command
// field (no cursor row), the last hit, so that a FIND or RFIND typed there moves on from it.
LineRecord* CursorStartLine(EditRecord* e, int* fromLastHit) {
    if (e->cursorRow < 1 && e->lastFindHit) {
        *fromLastHit = 1;
        return e->lastFindHit;
    }
    return CursorOrTopLine(e);
}

// The text column under the cursor, 1 when the cursor stands in the prefix area.
int CursorTextCol(EditRecord* e) {
    // The result is a column of the text, not of the screen. With a prefix width of 8 and a
    // horizontal offset of 20, screen column 10 is text column 10 - 8 + 20 = 22. FindCursorPlace
    // does the reverse.
    return e->cursorCol > e->prefixWidth ? e->cursorCol - e->prefixWidth + e->horizOffset : 1;
}

// Start line of a run by its occurrence; FIRST and LAST become NEXT and PREV. fromLastHit is set
// when the run goes on from the last hit rather than from the cursor.
LineRecord* StartLine(EditRecord* e, FindParms* fp, int* fromLastHit) {
    LineRecord* l = nullptr;
    *fromLastHit = 0;
    // Each caller must run this before it reads the cursor column or branches on Occurrence,
    // because the cases may change cursorCol, the last hit and Occurrence itself. A label that is
    // not found for FIRST, LAST or ALL falls back to the first or last line of the file.
    switch (fp->Occurrence) {
    case OCC_FIRST:
        e->lastHitCol = 0;
        e->cursorCol = 1;
        l = fp->Label1[0] ? LabelLineFind(e, fp->Label1) : nullptr;
        if (!l) l = LineFirst(&e->lines);
        fp->Occurrence = OCC_NEXT;
        break;
    case OCC_LAST:
        l = fp->Label2[0] ? LabelLineFind(e, fp->Label2) : nullptr;
        if (!l) l = LineLast(&e->lines);
        // The reverse of CursorTextCol, so that the backward search starts at the end of the text.
        // Length 50, offset 10 and prefix width 8 give screen column 48, which converts back to 48
        // - 8 + 10 = 50.
        e->cursorCol = (l ? l->textLength : 0) - e->horizOffset + e->prefixWidth;
        fp->Occurrence = OCC_PREV;
        break;
    case OCC_PREV:
        if (fp->Label2[0]) {
            // A cursor within the labels goes on from where it stands; one outside enters the
            // range at its far end. The last hit is then forgotten, so that FindRun does not step
            // past a hit on that line as if it had just been reported. With Label2 alone, .ZFIRST
            // serves as the start of the range.
            if (CursorInLabelRange(e, fp->Label1[0] ? fp->Label1 : ".ZFIRST", fp->Label2)) {
                l = CursorStartLine(e, fromLastHit);
            } else {
                e->lastFindHit = nullptr;
                e->lastHitCol = 0;
                l = LabelLineFind(e, fp->Label2);
            }
        } else {
            l = CursorStartLine(e, fromLastHit);
        }
        break;
    case OCC_NEXT:
        if (fp->Label1[0]) {
            // The mirror image of PREV: a cursor outside the range enters it at Label1 and the
            // last hit is forgotten.
            if (CursorInLabelRange(e, fp->Label1, fp->Label2)) {
                l = CursorStartLine(e, fromLastHit);
            } else {
                e->lastFindHit = nullptr;
                e->lastHitCol = 0;
                l = LabelLineFind(e, fp->Label1);
            }
        } else {
            l = CursorStartLine(e, fromLastHit);
        }
        break;
    default:  // ALL
        e->cursorCol = 1;
        l = fp->Label1[0] ? LabelLineFind(e, fp->Label1) : nullptr;
        if (!l) l = LineFirst(&e->lines);
        break;
    }
    return l ? l : CursorOrTopLine(e);
}

// Lines that a blank-sensitive scan padded lose the padding again.
void PaddedLinesTrim(EditRecord* e) {
    // The saved length is the former length plus 1, so that 0 can mean that nothing was saved. A
    // line of 10 characters padded to 80 has 11 saved and goes back to 10. Just trailing pad
    // characters are cut, and not below the former length, so text that has since been put behind
    // it stays.
    uint8_t pad = EditPadChar(e);
    while (LineRecord* l = EditPaddedTake(e)) {
        if (!l->FindSavedLength()) continue;
        int former = l->FindSavedLength() - 1;
        LineFindSavedLengthSet(l, 0);
        if (l->type != LINE_DATA || former >= l->textLength) continue;
        int len = l->textLength;
        while (len > former && l->Text()[len - 1] == pad) --len;
        if (len != l->textLength) {
            l->textLength = len;
            // The display copy and the colors were made for the longer text, so both are renewed
            // after the cut.
            LineDisplayCopyFree(l);
            LineColorize(e, l);
        }
    }
}

int PaddingPossible(EditRecord* e, FindParms* fp) {
    // Padding matters for record format V, where lines may end early, and there for strings that
    // can match blanks: all blank, ending in a blank, or holding a picture. Other searches skip
    // the trim at the end.
    return e->profile && e->profile->Recfm == 'V' && (fp->Str1AllBlank || fp->Str1AnyPicture || fp->Str1EndsBlank);
}

void HitHighlight(EditRecord* e, FindParms* fp, LineRecord* line, int col) {
    if (BatchRun(e)) return;  // a hidden edit is never painted
    if (fp->Constraint == CONSTR_ANNOTATION)
        FindHitsHighlight(e, line, 1, line->textLength);
    else
        FindHitsHighlight(e, line, col, fp->Str1Len);
}

// Quoted previous STRING1 for the verbose not-found messages, or null.
const char* VerboseString(EditRecord* e, char* out, size_t size) {
    if (!VarIsTrue(e->session, "ZEDIT.FIND.VERBOSE") || !e->findStr1[0]) return nullptr;
    const char* s = e->findStr1;
    // A quote in first or second place means the string already carries its delimiters, as in
    // 'ABC' or X'C1', and it is shown as it is. A bare ABC becomes 'ABC'.
    if (s[0] == '\'' || s[0] == '"' || (s[1] == '\'' || s[1] == '"'))
        snprintf(out, size, "%s", s);
    else
        snprintf(out, size, "'%s'", s);
    return out;
}

// Hides the data lines from the first line through the last one, both included, and adds their
// number to the count. A null end runs to the end of the file, and a null start hides nothing.
void ExcludeRangeAll(EditRecord* e, LineRecord* from, LineRecord* to, int* lines) {
    for (LineRecord* l = from; l; l = l->next) {
        if (l->type == LINE_DATA) {
            LineExclude(e, l);
            ++*lines;
        }
        if (l == to) break;
    }
}

}  // namespace

LineRecord* FindStartPlace(EditRecord* e, FindParms* fp, int* col) {
    int fromLastHit = 0;
    // The column has to be taken after this call, which may move cursorCol or clear lastHitCol.
    LineRecord* line = StartLine(e, fp, &fromLastHit);
    *col = fromLastHit ? e->lastHitCol : CursorTextCol(e);
    return line;
}

void FindPaddingTrim(EditRecord* e) { PaddedLinesTrim(e); }

// ---------------------------------------------------------------------------------------------

void LineExclude(EditRecord* e, LineRecord* line) {
    // The markers for hidden lines are not updated here; callers run ExcludedMarkersRebuild once
    // after their loop. In hex mode the hex rows directly behind the line are hidden with it,
    // otherwise they would stay on the screen without their text.
    line->visible = 0;
    LineHitsDrop(e, line);
    line->changed = 0;
    for (LineRecord* h = line->next; e->hexMode && h && LineIsHexRow(h); h = h->next) {
        h->visible = 0;
        LineHitsDrop(e, h);
        h->changed = 0;
    }
}

void LineUnexclude(EditRecord* e, LineRecord* line) {
    // The highlights that LineExclude dropped do not come back. The hex rows follow the line here
    // too.
    line->visible = 1;
    for (LineRecord* h = line->next; e->hexMode && h && LineIsHexRow(h); h = h->next) h->visible = 1;
}

void FindCursorPlace(EditRecord* e, LineRecord* line, int column, int length) {
    SessionContext* s = e->session;
    int row = EditLineInFrame(e, line) ? EditLineRow(e, line) : 0;
    if (row < 1) {
        // The line goes to the first row, then the view backs up so that it stands on the row
        // that ZEDIT.LINEPOSAFTERFIND names.
        e->frame[0] = line;
        long n = VarGetInt(s, "ZEDIT.LINEPOSAFTERFIND");
        // Each step backs up over one line that is shown, passing hidden lines and hex rows. A
        // value of 3 thus puts two shown lines above the hit; 0 or 1 leaves it in the first row.
        // The steps end early at the top of the file.
        for (long i = 1; i < n; ++i) {
            if (e->frame[0] == LineFirst(&e->lines)) break;
            LineRecord* p = e->frame[0]->prev;
            while (p && (!LineIsShown(e, p) || LineIsHexRow(p))) p = p->prev;
            if (!p) break;
            e->frame[0] = p;
        }
        EditFrameBuild(e);
        row = EditLineRow(e, line);
    }
    if (row >= 1) e->cursorRow = row;
    if (column > 0) {
        // The view scrolls sideways just as far as the whole hit needs. With 80 text columns,
        // prefix width 8 and offset 0, columns 1 to 72 are visible. A hit at column 100 of length
        // 5 ends at 104, so the offset becomes 32 and the cursor goes to screen column 8 + 100 -
        // 32 = 76.
        int first = e->horizOffset + 1;
        int last = s->textColumns - e->prefixWidth + e->horizOffset;
        if (column < first) e->horizOffset = column - 1;
        int end = column + (length > 0 ? length : 1) - 1;
        if (end > last) e->horizOffset += end - last;
        e->cursorCol = e->prefixWidth + column - e->horizOffset;
    }
    e->cursorMoved = 1;
    e->repaintAll = 1;
}

void NotFoundReport(EditRecord* e) {
    SessionContext* s = e->session;
    FindParms* fp = FindParmsOf(e);
    char quoted[EDIT_TEXT_FIELD + 4];
    const char* verbose = VerboseString(e, quoted, sizeof quoted);
    const char* what = fp->EmptyLine ? "EMPTYLINE" : fp->Expression ? "EXPRESSION" : nullptr;
    // The wording depends on the command that ran the search. A failed repeat also sets its wrap
    // flag, which makes FindWrapRestart begin the next RFIND at the other end of the file.
    // EMPTYLINE and EXPRESSION searches are named by their keyword, having no plain string to
    // quote.
    if (e->rfindActive) {
        e->rfindActive = 0;
        e->rfindWrap = 1;
        MsgShowF(s, "FIND40", "%s%s not found.", fp->Occurrence == OCC_NEXT ? "RFIND at bottom, " : "RFIND at top, ",
                 what ? what : verbose ? verbose : "target string");
        return;
    }
    if (e->rchangeActive) {
        e->rchangeActive = 0;
        e->rchangeWrap = 1;
        MsgShowF(s, "FIND45", "%s%s not found.",
                 fp->Occurrence == OCC_NEXT ? "RCHANGE at bottom, " : "RCHANGE at top, ",
                 verbose ? verbose : "target string ");
        return;
    }
    if (what) {
        MsgShowF(s, "FIND50", "%s not found.", what);
        return;
    }
    MsgShowF(s, "FIND50", "%s not found between cols %d and %d", verbose ? verbose : "Target string", fp->ColStart,
             fp->ColEnd);
}

// Works on the parameters parsed last, so FindParmsParse has to come first. The paths end at done,
// which publishes the counts; a parse error therefore leaves both counts and the variable at 0.
void FindRun(EditRecord* e) {
    SessionContext* s = e->session;
    FindParms* fp = FindParmsOf(e);
    int hits = 0, hitLines = 0;
    int padding = 0;
    if (fp->Error) goto done;
    if (fp->Constraint == CONSTR_DUPLINES) {
        // DuplinesReport does the whole job, message included. Its counts are copied because the
        // code at done stores the local ones over those in the record.
        DuplinesReport(e, fp);
        hits = e->hitCount;
        hitLines = e->hitLines;
        goto done;
    }
    {
        padding = PaddingPossible(e, fp);
        int fromLastHit = 0;
        LineRecord* line = StartLine(e, fp, &fromLastHit);  // may forget the last hit
        LineRecord* lastHit = e->lastFindHit;
        int lastCol = e->lastHitCol;
        int col = fromLastHit ? lastCol : CursorTextCol(e);
        if (fp->Occurrence == OCC_NEXT) {
            // When the string no longer fits between the column and ColEnd, the search goes on in
            // the next line. With column 70, length 5 and ColEnd 72 the hit would end at 74, so
            // this line is given up.
            if (col + fp->Str1Len - 1 > fp->ColEnd) {
                line = line->next;
                col = 1;
            }
        } else if (fp->Occurrence == OCC_PREV) {
            // Nothing is left to the left of the column, so the search goes on at the right end of
            // the previous line, at ColEnd or at its text length if that is less. On the line of
            // Label1 the range ends, and a null line means there is nothing to scan.
            if (col <= fp->ColStart) {
                if (fp->Label1[0] && LineIsLabel(e, line, fp->Label1)) line = nullptr;
                else {
                    line = line->prev;
                    if (line) col = fp->ColEnd < line->textLength ? fp->ColEnd : line->textLength;
                }
            }
        }
        // The start is still the hit reported last. Moving one column keeps it from being found
        // again, yet allows overlapping hits: a repeated NEXT for AA resumes at column 2 after a
        // hit at column 1.
        if (line && line == lastHit && col == lastCol) {
            if (fp->Occurrence == OCC_NEXT) ++col;
            else if (fp->Occurrence == OCC_PREV) --col;
        }

        int shownAgain = 0;
        LineRecord* firstLine = nullptr;
        int firstCol = 0;
        if (!line) {
            // Nothing to scan.
        } else if (fp->Occurrence != OCC_ALL) {
            int hc = 0;
            LineRecord* h = FindLineScan(e, fp, line, col, &hc);
            if (h) {
                HitHighlight(e, fp, h, hc);
                hits = hitLines = 1;
                if (!h->visible) {
                    LineUnexclude(e, h);
                    shownAgain = 1;
                }
                firstLine = h;
                firstCol = hc;
            }
        } else {
            LineRecord* previous = nullptr;
            for (;;) {
                int hc = 0;
                LineRecord* h = FindLineScan(e, fp, line, col, &hc);
                if (!h) break;
                ++hits;
                // The scan runs forward, so hits in one line follow each other, and comparing with
                // the previous hit is enough to count each line once.
                if (h != previous) ++hitLines;
                previous = h;
                HitHighlight(e, fp, h, hc);
                if (!h->visible) {
                    LineUnexclude(e, h);
                    shownAgain = 1;
                }
                if (!firstLine) {
                    firstLine = h;
                    firstCol = hc;
                }
                // These searches count at most one hit per line and go on with the next line. A
                // string length below 1 must take this way, since adding it to the column would
                // not move the search forward and the loop would not end. The terms are reset
                // before the next line is scanned.
                if (fp->Constraint == CONSTR_ANNOTATION || fp->Expression || fp->EmptyLine || fp->Str1Len < 1) {
                    if (fp->Label1[0] && LabelRangeEnd(e, fp, h)) break;
                    FindTermsReset(&fp->AnyTerms);
                    FindTermsReset(&fp->AllTerms);
                    line = h->next;
                    col = 1;
                    if (!line) break;
                } else {
                    line = h;
                    // Going on behind the whole string keeps the hits from overlapping: AA in AAAA
                    // counts 2 hits, at columns 1 and 3.
                    col = hc + fp->Str1Len;
                }
            }
            e->foundFlag = firstLine != nullptr;
            // After ALL the cursor goes to the first hit, so that one is recorded as the last hit.
            // An RFIND, which repeats ALL as NEXT, then moves on to the second.
            e->lastFindHit = firstLine;
            e->lastHitCol = firstCol;
        }

        if (hits > 0 && !BatchRun(e)) {
            // The markers must be right before FindCursorPlace builds the frame and looks up the
            // row of the hit.
            if (shownAgain) ExcludedMarkersRebuild(e);
            FindCursorPlace(e, firstLine, firstCol, fp->Constraint == CONSTR_ANNOTATION ? 0 : fp->Str1Len);
            EditAreaFocusGive(e);
            if (fp->Occurrence == OCC_ALL && !fp->Quiet) {
                char text[128];
                snprintf(text, sizeof text, "Found target %s%d times, in %d lines.",
                         fp->Constraint == CONSTR_ANNOTATION ? "annotation " : "data ", hits, hitLines);
                MsgShow(s, "FIND35", text);
            }
        }
        if (hits == 0 && !fp->Quiet) NotFoundReport(e);
    }
done:
    e->hitCount = hits;
    e->hitLines = hitLines;
    VarPutInt(s, "ZFIND.LAST.STRINGCOUNT", hits);
    // Trimming waits until the hits are highlighted and the cursor is placed. The two early jumps
    // to done come before padding is set, so they trim nothing.
    if (padding) PaddedLinesTrim(e);
}

// A return of 0 means the search ran, not that it found something; callers read hitCount for that.
// Without operands nothing is searched, the counts are cleared, and the result tells whether the
// parameters kept from before are in error.
int FindExecute(EditRecord* e, const char* operands, int remember) {
    if (operands && operands[0]) {
        FindParmsParse(e, operands, 1, 1, 1, remember);
        if (FindParmsOf(e)->Error) {
            e->hitCount = e->hitLines = 0;
            return -1;
        }
        FindRun(e);
        return 0;
    }
    e->hitCount = e->hitLines = 0;
    return (e->findParms && e->findParms->Error) ? -1 : 0;
}

void EditFindCmd(EditRecord* e, const char* operands) {
    SessionContext* s = e->session;
    FileLoadAll(e);
    // Clearing these flags gives a failed FIND the plain message and keeps an earlier failed
    // repeat from making the next RFIND wrap.
    e->rfindActive = e->rchangeActive = e->rfindWrap = e->rchangeWrap = 0;
    if (!operands || !operands[0]) {
        CallPcmdExecute(s, "DIALOG FIND");
        return;
    }
    FindHighlightsReset(e);
    FindExecute(e, operands, 1);
}

// Turns the operands of an earlier command into those of its repeat: ALL 'all x' QUIET becomes
// NEXT 'all x' with a trailing blank. Quoted text is copied untouched. Returns the length written.
int RepeatParmsRewrite(const char* text, char* out, size_t size) {
    size_t o = 0;
    auto put = [&](const char* p, size_t n) {
        // One byte stays free for the closing null, so size must be at least 1. Text that does not
        // fit is cut off without notice.
        for (size_t i = 0; i < n && o + 1 < size; ++i) out[o++] = p[i];
    };
    const char* p = text ? text : "";
    while (*p) {
        if (*p == ' ') {
            put(p++, 1);
            continue;
        }
        if (*p == '\'' || *p == '"') {
            // A string without its closing quote takes the whole rest of the text.
            const char* end = strchr(p + 1, *p);
            size_t n = end ? static_cast<size_t>(end - p) + 1 : strlen(p);
            put(p, n);
            p += n;
            continue;
        }
        size_t n = 0;
        while (p[n] && p[n] != ' ') ++n;
        char first = p[0];
        // None of the words replaced below begins with C, X or P, so words with these letters can
        // be copied as they are.
        if (first == 'C' || first == 'c' || first == 'X' || first == 'x' || first == 'P' || first == 'p') {
            // C'..', X'..' and P'..' strings run to their closing quote, blanks and all.
            if (p[1] == '\'' || p[1] == '"') {
                const char* end = strchr(p + 2, p[1]);
                n = end ? static_cast<size_t>(end - p) + 1 : strlen(p);
            }
            put(p, n);
            p += n;
            continue;
        }
        auto is = [&](const char* w) { return strlen(w) == n && strncmp(p, w, n) == 0; };
        // ALL and FIRST would start over at the top and find the same hit again; as NEXT they move
        // on from the last one, and LAST becomes PREV likewise. QUIET is dropped because FindRun
        // would otherwise skip NotFoundReport, and with it the message and the wrap flag.
        if (is("all") || is("first")) put("next", 4);
        else if (is("ALL") || is("FIRST")) put("NEXT", 4);
        else if (is("last")) put("prev", 4);
        else if (is("LAST")) put("PREV", 4);
        else if (is("quiet") || is("QUIET")) {
            // dropped
        } else put(p, n);
        p += n;
    }
    out[o] = 0;
    return static_cast<int>(o);
}

void FindWrapRestart(EditRecord* e) {
    // Acts just after a repeat that ended without a hit, as marked by NotFoundReport. The
    // occurrence of that run decides the end to restart from: PREV at the last line, the others at
    // the first.
    if (!e->rchangeWrap && !e->rfindWrap) return;
    e->rchangeWrap = e->rfindWrap = 0;
    e->hitCount = 0;
    FindParms* fp = e->findParms;
    if (!fp || fp->Occurrence == OCC_NEXT || fp->Occurrence == OCC_ALL || fp->Occurrence == OCC_FIRST) {
        e->frame[0] = LineFirst(&e->lines);
        e->cursorCol = 1;
    } else {
        e->frame[0] = LineLast(&e->lines);
        e->cursorCol = e->frame[0] ? e->frame[0]->textLength : 1;
    }
    // With the cursor in row 1 and no last hit, StartLine begins at the new top line instead of at
    // the old hit.
    e->cursorRow = 1;
    e->lastFindHit = nullptr;
    e->lastHitCol = 0;
    EditFrameBuild(e);
}

void EditRfindCmd(EditRecord* e, const char* operands) {
    SessionContext* s = e->session;
    // The view is saved before FindWrapRestart can move it, and put back below when the search
    // finds nothing.
    LineRecord* top = e->frame[0];
    int horiz = e->horizOffset, col = e->cursorCol, row = e->cursorRow;
    FileLoadAll(e);
    e->rfindActive = 1;
    FindWrapRestart(e);
    char text[2 * EDIT_TEXT_FIELD];
    if (!operands || !operands[0]) {
        // The parameters of the last CHANGE, if there are any, go before those of the last FIND.
        // They are just searched for here, as FindRun replaces nothing.
        int change = e->lastChangeParms[0] != 0;
        const char* last = change ? e->lastChangeParms : e->lastFindParms;
        if (!last[0]) {
            e->rfindActive = 0;
            MsgShow(s, "FIND30", "No previous FIND.");
            return;
        }
        RepeatParmsRewrite(last, text, sizeof text);
        if (change)
            FindParmsParse(e, text, 2, 2, 1);
        else
            FindParmsParse(e, text, 1, 1, 1);
    } else {
        PcmdHistoryRecord(s, operands);
        const char* p = operands;
        while (*p == ' ') ++p;
        char word[8];
        int n = 0;
        // At most 7 characters are kept, which is enough to tell the accepted words apart. A
        // longer word stops short of its blank and is refused by the test below.
        while (p[n] && p[n] != ' ' && n < 7) {
            word[n] = AsciiUpper(p[n]);
            ++n;
        }
        word[n] = 0;
        int change = !strcmp(word, "C") || !strcmp(word, "CH") || !strcmp(word, "CHG") || !strcmp(word, "CHANGE");
        int find = !strcmp(word, "F") || !strcmp(word, "FIND");
        // The blank behind the word is required, so a bare FIND is refused here. The parse calls
        // below rely on it when they start at p + n + 1.
        if ((!change && !find) || p[n] != ' ') {
            e->rfindActive = 0;
            MsgShow(s, "", "RFIND: invalid parameters.");
            return;
        }
        e->rfindOperands = 1;
        if (change)
            FindParmsParse(e, p + n + 1, 2, 2, 1, 1);
        else
            FindParmsParse(e, p + n + 1, 1, 1, 1, 1);
        e->rfindOperands = 0;
    }
    FindRun(e);
    if (e->hitCount == 0) {
        // Row 0 means the command was typed in the command field, so the focus goes back there
        // rather than to the text.
        if (row == 0)
            EditCmdFieldFocusGive(e);
        else
            EditAreaFocusGive(e);
        e->frame[0] = top;
        e->horizOffset = horiz;
        e->cursorCol = col;
        e->cursorRow = row;
        EditFrameBuild(e);
        e->cursorMoved = 1;
    }
}

void EditExcludeCmd(EditRecord* e, const char* operands, const char* countForm) {
    SessionContext* s = e->session;
    FileLoadAll(e);
    // Hiding lines is no change of the data, so the modified state is saved here and restored at
    // the end.
    int modified = e->modified;
    e->rfindActive = e->rchangeActive = e->rfindWrap = e->rchangeWrap = 0;
    FindParmsParse(e, operands, 0, 1, 0, 1);
    FindParms* fp = FindParmsOf(e);
    if (fp->Error) return;
    if (fp->EmptyLine) {
        MsgShow(s, "", "EXCLUDE not allowed to specify EMPTYLINE parameter");
        return;
    }
    int hits = 0, lines = 0;
    LineRecord* firstExcluded = nullptr;
    // Without a plain string only ALL is accepted; it hides the whole file, or the range that the
    // labels name.
    int withString = fp->Str1Len > 0 && !fp->Expression;
    if (!withString) {
        if (fp->Occurrence != OCC_ALL) {
            MsgShow(s, "", "EXCLUDE required parameter STRING1 missing");
            return;
        }
        if (!fp->Label1[0]) {
            e->frame[0] = LineFirst(&e->lines);
            e->cursorRow = 1;
            ExcludeRangeAll(e, LineFirst(&e->lines), nullptr, &lines);
        } else {
            LineRecord* from = LabelLineFind(e, fp->Label1);
            LineRecord* to = fp->Label2[0] ? LabelLineFind(e, fp->Label2) : nullptr;
            ExcludeRangeAll(e, from, to, &lines);
        }
        // There is no string to count, so each hidden line stands for one hit.
        hits = lines;
    } else {
        if (fp->Occurrence == OCC_FIRST) fp->Occurrence = OCC_NEXT;
        if (fp->Occurrence == OCC_LAST) fp->Occurrence = OCC_PREV;
        int fromLastHit = 0;
        LineRecord* line = StartLine(e, fp, &fromLastHit);
        // The start moves in the search direction to the first data line still shown, so a line
        // already hidden at the cursor is not the starting point. If there is none, the line
        // becomes null and the loop below does not run.
        int forward = fp->Occurrence != OCC_PREV;
        while (line && !(line->type == LINE_DATA && LineIsShown(e, line))) line = forward ? line->next : line->prev;
        int col = CursorTextCol(e);
        LineRecord* previous = nullptr;
        while (line) {
            int hc = 0;
            LineRecord* h = FindLineScan(e, fp, line, col, &hc);
            if (!h) break;
            ++hits;
            // Further hits in the same line raise the hit count, but the line is hidden and
            // counted once.
            if (h != previous) {
                ++lines;
                LineExclude(e, h);
                if (!firstExcluded) firstExcluded = h;
            }
            previous = h;
            if (fp->Occurrence != OCC_ALL) break;
            line = h;
            // The string length is above 0 on this path, so the column moves forward with each
            // hit.
            col = hc + fp->Str1Len;
        }
    }
    if (hits == 0) {
        if (!fp->Quiet) NotFoundReport(e);
    } else {
        ExcludedMarkersRebuild(e);
        // This test needs the markers just rebuilt: the record before the first hidden line is
        // then the marker that stands for it, and the view is placed there.
        if (!fp->Quiet && firstExcluded && firstExcluded->prev && firstExcluded->prev->type == LINE_EXCLUDED) {
            e->frame[0] = firstExcluded->prev;
            e->cursorRow = 1;
            e->cursorCol = 1;
            e->horizOffset = 0;
            EditFrameBuild(e);
        }
        // A countForm given by the caller is used as a printf format and must take exactly one
        // int, the number of lines.
        if (withString && !fp->Quiet) MsgShowF(s, "FIND10", countForm ? countForm : "Excluded  %d  lines", lines);
    }
    e->hitCount = hits;
    e->hitLines = lines;
    e->modified = modified;
    if (PaddingPossible(e, fp)) PaddedLinesTrim(e);
}

// Excluded data lines whose text in columns ColStart to ColEnd equals that of another one are
// shown again. A line shorter than ColEnd takes part with the text it has in the window.
namespace {
// The columns the lines are compared in: 0-based, end excluded.
struct DupColumns {
    int from, to;
};

// Returns the number of bytes of the line inside the columns. For columns {0, 72} a line of 40
// gives 40. For {50, 72} it gives 0, and the pointer then lies behind the text and must not be
// read.
int DupWindow(const LineRecord* l, DupColumns cols, const uint8_t** text) {
    int to = l->textLength < cols.to ? l->textLength : cols.to;
    int n = to - cols.from;
    *text = l->Text() + cols.from;
    return n > 0 ? n : 0;
}

// Orders by bytes, then puts the shorter text first, so 0 means same bytes and same length: AB and
// AB with a trailing blank differ. Two lines that both end before the first column compare as
// equal.
int DupCompare(const LineRecord* a, const LineRecord* b, DupColumns cols) {
    const uint8_t *x, *y;
    int nx = DupWindow(a, cols, &x);
    int ny = DupWindow(b, cols, &y);
    int c = memcmp(x, y, static_cast<size_t>(nx < ny ? nx : ny));
    if (c) return c;
    return nx < ny ? -1 : nx > ny;
}

// Lines that are shown take no part, so a hidden line equal to a visible one alone stays hidden.
int DupEligible(LineRecord* l) { return l->type == LINE_DATA && !l->visible; }

// The lines to compare, linked for a merge sort. The nodes come in pages well below the
// allocator's single-request limit, so any number of lines can take part.
struct DupNode {
    DupNode* next;
    LineRecord* line;
};
const int DUP_PAGE_NODES = 2048;
struct DupPage {
    DupPage* next;
    DupNode nodes[DUP_PAGE_NODES];
};
static_assert(sizeof(DupPage) <= MEM_MAX_REQUEST, "a page of nodes is one request of the allocator");

DupNode* DupMerge(DupNode* a, DupNode* b, DupColumns cols) {
    DupNode head = {nullptr, nullptr};
    DupNode* tail = &head;
    while (a && b) {
        // b is taken only when it is strictly less, so equal lines keep the order of the
        // arguments. DupSort passes the run with the earlier lines as a.
        DupNode** from = DupCompare(b->line, a->line, cols) < 0 ? &b : &a;
        tail->next = *from;
        tail = *from;
        *from = (*from)->next;
    }
    tail->next = a ? a : b;
    return head.next;
}

// Bottom-up merge sort: bins[i] holds a sorted run of 2^i nodes, as a binary counter.
DupNode* DupSort(DupNode* list, DupColumns cols) {
    const int BINS = 40;
    DupNode* bins[BINS] = {};
    while (list) {
        DupNode* run = list;
        list = list->next;
        run->next = nullptr;
        int i = 0;
        // Works like a carry: the first node goes to bins[0], the second merges with it into
        // bins[1], and the third goes to bins[0] again. The last bin takes whatever reaches it, so
        // the index stays within the array.
        for (; i < BINS - 1 && bins[i]; ++i) {
            run = DupMerge(bins[i], run, cols);
            bins[i] = nullptr;
        }
        bins[i] = bins[i] ? DupMerge(bins[i], run, cols) : run;
    }
    DupNode* sorted = nullptr;
    // Higher bins hold earlier lines, so each is passed as the first argument to keep equal lines
    // in file order.
    for (int i = 0; i < BINS; ++i)
        if (bins[i]) sorted = DupMerge(bins[i], sorted, cols);
    return sorted;
}
}  // namespace

// Collects the hidden data lines of the range and sorts them, which brings equal lines next to
// each other, so that comparing neighbors finds the duplicates without testing every pair.
void DuplinesReport(EditRecord* e, FindParms* fp) {
    SessionContext* s = e->session;
    LineRecord* first = fp->Label1[0] ? LabelLineFind(e, fp->Label1) : LineFirst(&e->lines);
    LineRecord* last = fp->Label2[0] ? LabelLineFind(e, fp->Label2) : LineLast(&e->lines);
    DupPage* pages = nullptr;
    DupNode* list = nullptr;
    DupNode** tail = &list;
    // Starting with a full page makes the first line that takes part allocate one; when no line
    // does, nothing is allocated.
    int used = DUP_PAGE_NODES;  // nodes taken from the newest page
    for (LineRecord* l = first; l; l = l->next) {
        if (DupEligible(l)) {
            if (used == DUP_PAGE_NODES) {
                DupPage* page = MemNew<DupPage>();
                page->next = pages;
                pages = page;
                used = 0;
            }
            DupNode* node = &pages->nodes[used++];
            node->line = l;
            *tail = node;
            tail = &node->next;
        }
        if (l == last) break;
    }
    int count = 0;
    // ColStart counts from 1 and ColEnd is included, so columns 10 to 20 become {9, 20}, which is
    // 11 bytes.
    const DupColumns cols = {fp->ColStart - 1, fp->ColEnd};
    list = DupSort(list, cols);
    for (DupNode *previous = nullptr, *n = list; n; previous = n, n = n->next) {
        // Both neighbors are tested because the first line of a group matches only the one behind
        // it and the last only the one before. Lines A, B, A sort to A, A, B and count 2: each
        // member of a group counts, not just the extra copies.
        int same = (previous && DupCompare(n->line, previous->line, cols) == 0) ||
                   (n->next && DupCompare(n->line, n->next->line, cols) == 0);
        if (!same) continue;
        ++count;
        LineUnexclude(e, n->line);
    }
    while (pages) {
        // The nodes live inside the pages, so they are freed after the last use of the list, and
        // the link is read before its page goes.
        DupPage* next = pages->next;
        MemFree(pages);
        pages = next;
    }
    if (count > 0) {
        ExcludedMarkersRebuild(e);
        e->frame[0] = LineFirst(&e->lines);
        EditFrameBuild(e);
        EditCmdFieldFocusGive(e);
        e->repaintAll = 1;
        EditHexRowsTrim(e);
    }
    e->hitCount = count;
    e->hitLines = count;
    // Shown for a count of 0 too, since FindRun does not reach NotFoundReport on this path.
    MsgShowF(s, "FIND201", "%d duplicate lines found", count);
}
