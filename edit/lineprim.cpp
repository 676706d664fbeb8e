// Line primitives and the text line commands TJ, TS and S.
#include "edit/lineprim.h"

#include <cstdint>
#include <cstring>

#include "core/lists.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/vars.h"
#include "edit/colorize.h"
#include "edit/cursor.h"
#include "edit/editrec.h"
#include "edit/editstate.h"
#include "edit/line.h"
#include "edit/load.h"
#include "edit/profile.h"
#include "edit/typing.h"
#include "edit/undo.h"
#include "edit/xstack.h"

static int JournalOn(EditRecord* e) { return UndoJournalling(e); }

static int NumbersInCols1To6(EditRecord* e) {
    return e->profile && (e->profile->NumberType == NUMTYPE_COBOL || e->profile->NumberType == NUMTYPE_COBSTD);
}

static void Repaint(EditRecord* e) {
    EditFrameBuild(e);
    e->repaintAll = 1;
}

// Sets columns first..last (1-based) of the line to the pad character; the line is padded first
// (nothing is set when its room is refused).
static void PadCols(EditRecord* e, LineRecord* line, int first, int last, uint8_t pad) {
    if (first < 1) first = 1;
    if (last < first) return;
    if (LinePad(e, line, last) != 0) return;
    memset(line->Text() + first - 1, pad, static_cast<size_t>(last - first + 1));
}

// Removes count bytes from column col (1-based) of the line. Text right of column limit stays in
// place: what the removal opens before it is filled with pad characters (limit 0: no such text).
static void CutCols(LineRecord* line, int col, int count, int limit, uint8_t pad) {
    int end = (limit > 0 && limit < line->textLength) ? limit : line->textLength;
    if (col < 1 || col > end || count < 1) return;
    if (col - 1 + count > end) count = end - col + 1;
    if (end < line->textLength) {
        memmove(line->Text() + col - 1, line->Text() + col - 1 + count, static_cast<size_t>(end - (col - 1 + count)));
        memset(line->Text() + end - count, pad, static_cast<size_t>(count));
        return;
    }
    memmove(line->Text() + col - 1, line->Text() + col - 1 + count,
            static_cast<size_t>(line->textLength - (col - 1 + count)));
    line->textLength -= count;
}

// Inserts count pad characters at column col (1-based) of the line. Text right of column limit
// stays in place: what is pushed past limit is dropped (limit 0: no such text). Nothing is
// inserted when the line's room is refused.
static void PadInsert(EditRecord* e, LineRecord* line, int col, int count, int limit, uint8_t pad) {
    if (count < 1) return;
    if (LinePad(e, line, col - 1) != 0) return;
    if (limit > 0 && limit < line->textLength) {
        if (col > limit) return;
        if (count > limit - col + 1) count = limit - col + 1;
        memmove(line->Text() + col - 1 + count, line->Text() + col - 1, static_cast<size_t>(limit - (col - 1) - count));
        memset(line->Text() + col - 1, pad, static_cast<size_t>(count));
        return;
    }
    if (LineIncreaseLength(e, line, line->textLength + count) != 0) return;
    memmove(line->Text() + col - 1 + count, line->Text() + col - 1, static_cast<size_t>(line->textLength - (col - 1)));
    memset(line->Text() + col - 1, pad, static_cast<size_t>(count));
    line->textLength += count;
}

void LineInsertBefore(EditRecord* e, LineRecord* line, LineRecord* newLine) {
    if (!e || !line || !newLine) return;
    DListInsertBefore(&e->lines, LineNode(line), LineNode(newLine));
    e->modified = 1;
    if (newLine->type == LINE_DATA) {
        LineNumbersStale(e, newLine);
        if (JournalOn(e)) UndoLogInsert(e, newLine);
    }
    if (e->frame[0] == line) {
        e->frame[0] = newLine;
        EditFrameBuild(e);
    }
}

void LineInsert(EditRecord* e, LineRecord* line, int n) {
    if (!e || !line) return;
    if (line->type == LINE_BOTTOM) {
        MsgShow(e->session, "TASKLINE5", "Can't insert below this line.");
        return;
    }
    if (EditFrameLastLine(e) == line) EditScrollDownLine(e, 0);
    if (!line->next) FileLoadChunk(e);
    // New lines go after the excluded group that follows the line (its marker and hidden lines)
    // and after the line's own hex rows.
    LineRecord* at = line->next;
    while (at && (LineIsHexRow(at) || !at->visible || at->type == LINE_EXCLUDED)) at = at->next;
    if (n < 1) {
        Repaint(e);
        LineInsertCursorPlace(e);
        return;
    }
    LineRecord* first = nullptr;
    for (int i = 0; i < n; ++i) {
        LineRecord* l = LineNew(e, nullptr, 0);
        l->type = LINE_DATA;
        l->ebcdicText = EditIsEbcdic(e) ? 1 : 0;
        l->insertedUntyped = 1;
        if (at) {
            LineInsertBefore(e, at, l);
        } else {
            DListAppend(&e->lines, LineNode(l));
            e->modified = 1;
            LineNumbersStale(e, l);
            if (JournalOn(e)) UndoLogInsert(e, l);
        }
        if (e->hexMode && at) EditHexRowsAdd(e, at, 1);
        if (!first) first = l;
    }
    EditFrameBuild(e);
    while (!EditLineInFrame(e, first) && e->frame[0] && e->frame[0] != first) {
        LineRecord* before = e->frame[0];
        EditScrollDownLine(e, 0);
        if (e->frame[0] == before) break;
    }
    if (EditLineInFrame(e, first)) EditCursorToLine(e, first);
    e->repaintAll = 1;
    LineInsertCursorPlace(e);
}

void LineDelete(EditRecord* e, LineRecord* line, int freeLine, int noRepaint) {
    if (!e || !line || line->type == LINE_TOP || line->type == LINE_BOTTOM) return;
    EditLineRefsForget(e, line);
    // Nothing of the edit may keep pointing at a line that leaves the list.
    XstackLineForget(e, line);
    if (e->entryLine == line) e->entryLine = nullptr;
    if (e->lastEnteredLine == line) e->lastEnteredLine = nullptr;
    if (e->lastFindHit == line) e->lastFindHit = nullptr;
    // A comment whose first line goes is closed: its address may come back for another line.
    if (e->clrCommentLine == line) e->clrCommentOpen = 0, e->clrCommentLine = nullptr;
    if (e->editedBoundsLine == line) e->editedBoundsLine = nullptr, e->boundsEdited = 0;
    if (e->editedMaskLine == line) e->editedMaskLine = nullptr, e->maskEdited = 0;
    if (e->editedTabsLine == line) e->editedTabsLine = nullptr, e->tabsEdited = 0;
    if (e->selAnchorLine == line || e->selEndLine == line) {
        e->selAnchorLine = e->selEndLine = nullptr;
        e->selMode = 0;
        e->selectionActive = 0;
    }
    // The line that follows it in the file: the next data line, or the Bottom of File line.
    LineRecord* successor = line->next;
    while (successor && successor->type != LINE_DATA && successor->type != LINE_BOTTOM) successor = successor->next;
    int journalled = 0;
    if (line->type == LINE_DATA) {
        e->modified = 1;
        LineNumbersStale(e, line, 1);
        if (JournalOn(e)) {
            UndoLogDelete(e, line, successor);
            journalled = 1;
        }
    }
    int wasTop = e->frame[0] == line;
    LineRecord* next = line->next;
    DListRemove(&e->lines, LineNode(line));
    for (int i = 0; i < EDIT_FRAME_ROWS; ++i)
        if (e->frame[i] == line) e->frame[i] = nullptr;
    if (wasTop) {
        e->frame[0] = next;
        EditFrameBuild(e);
    }
    if (freeLine && !journalled) {
        // The journal may still hold the line from a time it was journalled; excluded-lines
        // markers, deleted by the thousand at each rebuild, never are.
        if (e->undoHead && line->type != LINE_EXCLUDED) UndoLineForget(e, line, successor);
        LineFree(e, line);
    }
    if (!noRepaint) Repaint(e);
}

void LineInsertCursorPlace(EditRecord* e) {
    if (!e) return;
    int start = e->horizOffset;
    if (NumbersInCols1To6(e) && start < 6) start = 6;
    int col = start;
    LineRecord* cur = EditCursorLine(e);
    LineRecord* above = cur ? cur->prev : nullptr;
    while (above && above->type != LINE_DATA && above->type != LINE_TOP) above = above->prev;
    if (above && above->type == LINE_DATA) {
        int limit = above->textLength;
        if (e->profile && (e->profile->NumberType == NUMTYPE_STANDARD || e->profile->NumberType == NUMTYPE_COBSTD) &&
            limit > 72)
            limit = 72;
        if (limit > start) {
            uint8_t pad = EditPadChar(e);
            int c = start;
            while (c < limit && above->Text()[c] == pad) ++c;
            col = c < limit ? c : e->horizOffset;
        }
    }
    e->cursorCol = col - e->horizOffset + e->prefixWidth + 1;
    e->cursorMoved = 1;
}

// The nearest data line before the line, or null.
static LineRecord* DataLineBefore(LineRecord* line) {
    LineRecord* p = line ? line->prev : nullptr;
    while (p && p->type != LINE_DATA) p = p->prev;
    return p;
}

void LineNumbersStale(EditRecord* e, LineRecord* line, int leaving) {
    if (!e || !line) return;
    if (!leaving && line->type == LINE_DATA) line->lineNumber = LINE_NUMBER_STALE;
    LineRecord* p = DataLineBefore(line);
    if (!e->renumberPending) {
        e->renumberPending = 1;
        e->renumberResume = p;
    } else if (!p || (e->renumberResume && p->lineNumber < e->renumberResume->lineNumber)) {
        // A data line numbered below the last one counted is right: counting goes on from it.
        e->renumberResume = p;
    }
}

// Counts the stale numbers on from the last line counted, up to the line upTo (null: to the end), or,
// with number above 0, up to the data line of that number: that line, else null.
static LineRecord* NumbersCount(EditRecord* e, const LineRecord* upTo, int32_t number) {
    if (!e || !e->renumberPending) return nullptr;
    LineRecord* head = LineFirst(&e->lines);
    LineRecord* from = e->renumberResume;
    int32_t n = from ? from->lineNumber : head ? head->lineNumber : 0;
    LineRecord* l = from ? from->next : head ? head->next : nullptr;
    LineRecord* found = nullptr;
    for (; l; l = l->next) {
        if (l->type == LINE_DATA) {
            l->lineNumber = ++n;
            e->renumberResume = l;
            if (n == number) {
                found = l;
                break;
            }
        }
        // upTo itself may be a special line: the data line before it was the last to count.
        if (l == upTo && number < 1) break;
    }
    if (!l) {
        e->renumberPending = 0;
        e->renumberResume = nullptr;
    }
    return found;
}

void DataLinesNumber(EditRecord* e, const LineRecord* upTo) { NumbersCount(e, upTo, 0); }

LineRecord* DataLineNumbered(EditRecord* e, int32_t number) {
    LineRecord* head = e ? LineFirst(&e->lines) : nullptr;
    if (!head || number < 1) return nullptr;
    // Numbers up to this one are right (all of them while none is stale); past it they are counted on.
    const int32_t counted = !e->renumberPending ? INT32_MAX
                            : e->renumberResume ? e->renumberResume->lineNumber
                                                : head->lineNumber;
    if (number > counted) return NumbersCount(e, nullptr, number);
    // Walked to from the nearest line whose number is right: the first line, the view's top line,
    // the last line counted or the last data line.
    LineRecord* from = head;
    int64_t distance = static_cast<int64_t>(head->lineNumber) - number;
    auto nearer = [&](LineRecord* l) {
        if (!l || l->type != LINE_DATA || l->lineNumber > counted) return;
        const int64_t d = static_cast<int64_t>(l->lineNumber) - number;
        if ((d < 0 ? -d : d) < (distance < 0 ? -distance : distance)) from = l, distance = d;
    };
    nearer(e->frame[0]);
    nearer(e->renumberResume);
    if (!e->renumberPending) nearer(DataLineBefore(LineLast(&e->lines)));
    for (LineRecord* l = from; l; l = distance <= 0 ? l->next : l->prev)
        if (l->type == LINE_DATA && l->lineNumber == number) return l;
    return nullptr;
}

int32_t LineNumberOf(EditRecord* e, LineRecord* line) {
    if (!line) return 0;
    if (e && e->renumberPending && line->type == LINE_DATA &&
        line->lineNumber > (e->renumberResume ? e->renumberResume->lineNumber : 0))
        DataLinesNumber(e, line);
    return line->lineNumber;
}

int32_t EditLastNumber(EditRecord* e) {
    if (e->renumberPending) return static_cast<int32_t>(e->lines.count);
    LineRecord* last = LineLast(&e->lines);
    while (last && last->type != LINE_DATA) last = last->prev;
    return last ? last->lineNumber : 0;
}

// A change numbers the lines the view shows; the rest only once it is this short, so that a small
// file (and the end of any file) is numbered whole while a change in a large one counts the view alone.
static const int RENUMBER_REST = EDIT_FRAME_ROWS;

void DataLinesRenumber(EditRecord* e) {
    if (!e) return;
    if (!e->renumberPending) {
        // Asked without a change: every number is counted again.
        e->renumberPending = 1;
        e->renumberResume = nullptr;
    }
    LineRecord* last = nullptr;
    for (int i = 0; i < EDIT_FRAME_ROWS && e->frame[i]; ++i) last = e->frame[i];
    // A view above the stale numbers has its numbers: they are counted once asked for.
    const int32_t counted = e->renumberResume ? e->renumberResume->lineNumber : 0;
    if (last && last->type == LINE_DATA && last->lineNumber <= counted) return;
    // The list's lines after the last one counted are at most its count less that line's number.
    const bool shortRest = static_cast<int64_t>(e->lines.count) - counted <= RENUMBER_REST;
    DataLinesNumber(e, shortRest ? nullptr : last);
}

int LcmdJoinRun(EditRecord* e, LineRecord* line) {
    char recfm = EditRecfm(e);
    if (recfm != 'V') {
        MsgShowF(e->session, "", "Can't join RECFM=%c record.", recfm);
        return -1;
    }
    LineRecord* next = line->next;
    if (!next) return 0;
    if (line->type != LINE_DATA || next->type != LINE_DATA) {
        MsgShow(e->session, "", "Can't join non-text line.");
        return -1;
    }
    int rc = LineJoin(e, line, next);
    EditFrameBuild(e);
    if (EditLineInFrame(e, line)) EditCursorToLine(e, line);
    e->undoSequence++;
    e->repaintAll = 1;
    return rc;
}

void LcmdSplitRun(EditRecord* e, LineRecord* line, int c) {
    SessionContext* s = e->session;
    char recfm = EditRecfm(e);
    int left, right;
    EditBounds(e, &left, &right);
    int maxRec = EditMaxRecLen(e);
    if (recfm != 'V') {
        MsgShowF(s, "", "Can't split RECFM=%c record.", recfm);
        return;
    }
    if (line->type != LINE_DATA) {
        MsgShow(s, "", "Can't split non-text line.");
        return;
    }
    if (right > maxRec) {
        MsgShowF(s, "", "Line split not allowed when right bound is greater than MaxRecLen %d.", maxRec);
        return;
    }
    if (EditCursorLine(e) != line) {
        MsgShow(s, "TASKLINE25", "Cursor must be on SPLIT line, SPLIT ignored.");
        return;
    }
    if (c < left || c > right) {
        MsgShow(s, "TASKLINE20", "SPLIT point outside BOUNDS, SPLIT ignored.");
        return;
    }
    if (c > line->textLength) {
        MsgShow(s, "TASKLINE15", "No text right of SPLIT point, SPLIT ignored.");
        return;
    }
    uint8_t pad = EditPadChar(e);
    if (LineIncreaseLength(e, line, right) != 0) return;
    if (JournalOn(e)) UndoLogChange(e, line);
    LinePad(e, line, right);
    int indent = 0;
    while (left - 1 + indent < line->textLength && line->Text()[left - 1 + indent] == pad) ++indent;

    LineRecord* copy = LineClone(e, line);
    if (!copy) return;
    copy->type = LINE_DATA;
    copy->ebcdicText = line->ebcdicText;
    LineRecord* after = line->next;
    while (after && LineIsHexRow(after)) after = after->next;
    if (after) {
        LineInsertBefore(e, after, copy);
    } else {
        DListAppend(&e->lines, LineNode(copy));
        e->modified = 1;
        LineNumbersStale(e, copy);
        if (JournalOn(e)) UndoLogInsert(e, copy);
    }
    if (e->hexMode && after) EditHexRowsAdd(e, after, 1);

    if (left > 1 && !NumbersInCols1To6(e)) PadCols(e, copy, 1, left - 1, pad);
    if (right < maxRec)
        PadCols(e, line, c, right, pad);
    else
        line->textLength = c - 1;

    FileProfile* p = e->profile;
    if (p && p->NumberType != NUMTYPE_NONE && p->NumberColStart > 1) {
        if (p->NumberColStart - 1 > right) PadCols(e, copy, right + 1, p->NumberColStart - 1, pad);
    } else if (copy->textLength > right) {
        copy->textLength = right;
    }
    // A number field right of the bounds stays where it is: the text moves within the bounds.
    const int limit = copy->textLength > right ? right : 0;
    CutCols(copy, left, c - left, limit, pad);
    const int end = limit ? limit : copy->textLength;
    int lead = 0;
    while (left - 1 + lead < end && copy->Text()[left - 1 + lead] == pad) ++lead;
    CutCols(copy, left, lead, limit, pad);
    PadInsert(e, copy, left, indent, limit, pad);

    LineTrimPad(e, line);
    LineTrimPad(e, copy);
    LineColorize(e, line);
    LineColorize(e, copy);
    e->cursorCol = e->prefixWidth - e->horizOffset + left + indent;
    e->cursorMoved = 1;
    e->undoSequence++;
    Repaint(e);
}

static int LineAllPad(EditRecord* e, LineRecord* l) {
    uint8_t pad = EditPadChar(e);
    for (int i = 0; i < l->textLength; ++i)
        if (l->Text()[i] != pad) return 0;
    return 1;
}

static int Indentation(EditRecord* e, LineRecord* l) {
    uint8_t pad = EditPadChar(e);
    int n = 0;
    while (n < l->textLength && l->Text()[n] == pad) ++n;
    return n;
}

LineRecord* LinesIndentShow(EditRecord* e, LineRecord* marker, int n) {
    if (!e || !marker) return nullptr;
    // The group: the hidden lines after the marker, up to the next shown line.
    LineRecord* end = marker->next;
    while (end && (!end->visible || LineIsHexRow(end))) end = end->next;
    LineRecord* firstShown = nullptr;
    const int oneLevel = VarIsTrue(e->session, "ZEDIT.LCMDSHOWMODERN");
    while (n > 0) {
        int least = -1;
        for (LineRecord* l = marker->next; l != end; l = l->next)
            if (l->type == LINE_DATA && !l->visible && !LineAllPad(e, l)) {
                int ind = Indentation(e, l);
                if (least < 0 || ind < least) least = ind;
            }
        if (least < 0) break;
        int shown = 0;
        for (LineRecord* l = marker->next; l != end && n > 0; l = l->next) {
            if (l->type != LINE_DATA || l->visible || LineAllPad(e, l) || Indentation(e, l) != least) continue;
            l->visible = 1;
            --n;
            ++shown;
            if (!firstShown) firstShown = l;
            LineRecord* p = l->prev;
            if (p && p->type == LINE_DATA && !p->visible && LineAllPad(e, p) && p->prev &&
                p->prev->type == LINE_DATA && p->prev->visible)
                p->visible = 1;
        }
        if (!shown || oneLevel) break;
    }
    for (LineRecord* l = marker->next; l != end && n > 0; l = l->next) {
        if (l->type != LINE_DATA || l->visible || !LineAllPad(e, l)) continue;
        l->visible = 1;
        --n;
        if (!firstShown) firstShown = l;
    }
    EditFrameBuild(e);
    e->repaintAll = 1;
    return firstShown;
}

// ---------------------------------------------------------------------------------------------
// Mask-filled insert

LineRecord* LcmdInsertRun(EditRecord* e, LineRecord* line, int n) {
    // The new lines go where LineInsert puts them: after the line's hex rows and hidden group.
    LineRecord* at = line->next;
    while (at && (LineIsHexRow(at) || !at->visible || at->type == LINE_EXCLUDED))
        at = at->next;
    LineRecord* before = at ? at->prev : LineLast(&e->lines);
    const int count = e->lines.count;
    LineInsert(e, line, n);
    if (static_cast<int>(e->lines.count) == count) return nullptr;
    LineRecord* first = before ? before->next : LineFirst(&e->lines);
    while (first && first->type != LINE_DATA) first = first->next;
    FileProfile* p = e->profile;
    if (!p || !p->MaskLine[0]) return first;
    const int col = e->cursorCol, row = e->cursorRow;
    int skip = 0;
    if ((p->NumberType == NUMTYPE_COBOL || p->NumberType == NUMTYPE_COBSTD) && p->NumberAuto != NUMAUTO_NONE) skip = 6;
    const int maskLen = static_cast<int>(strlen(p->MaskLine));
    LineRecord* l = before->next;
    for (int i = 0; i < n && l; ++i, l = l->next) {
        while (l && l->type != LINE_DATA) l = l->next;
        if (!l) break;
        if (maskLen > skip) LineOvertypeChars(e, l, p->MaskLine + skip, skip + 1, maskLen - skip);
    }
    e->cursorCol = col;
    e->cursorRow = row;
    e->cursorMoved = 1;
    e->repaintAll = 1;
    return first;
}
