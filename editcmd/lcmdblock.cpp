// Block line-command executors: test that a kind's pending fields are complete, blank the prefix
// fields that carried it, run the range operation and clear the fields. Also the COLS ruler and
// the mask-filled insert.
#include "editcmd/lcmdblock.h"

#include <cassert>
#include <cstdio>
#include <cstring>

#include "core/edition.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "edit/cursor.h"
#include "edit/editrec.h"
#include "edit/editwnd.h"
#include "edit/line.h"
#include "edit/lineprim.h"
#include "edit/load.h"
#include "edit/profile.h"
#include "edit/selection.h"
#include "edit/typing.h"
#include "edit/undo.h"
#include "editcmd/export.h"
#include "editcmd/lcmdrange.h"

// A single-line command stores the same line in both ends, so one-line commands and blocks reach
// the executors in the same shape. An executor whose own pair is not complete returns 1 before it
// changes anything.
static int Complete(const EditLineSlot& p) { return p.first && p.last; }

static void FieldBlank(EditRecord* e, LineRecord* l) {
    if (l) LineCmdFieldSet(e, l, "");
}

// The fields are blanked first, while the slot still names the lines. Since p is the live slot and
// not a copy, callers that need the ends afterwards read them into locals before this call. With
// one line at both ends its field is simply blanked twice.
static void PairBlankAndClear(EditRecord* e, EditLineSlot& p) {
    FieldBlank(e, p.first);
    FieldBlank(e, p.last);
    p.first = p.last = nullptr;
}

// Forgets only the lines and their counts. The prefix text and the destinationHeld flag belong to
// the line, so the callers reset those themselves.
static void DestinationClear(EditRecord* e) {
    e->slots[SLOT_AB].first = e->slots[SLOT_AB].last = nullptr;
    e->repeatCounts[REPEAT_A] = e->repeatCounts[REPEAT_B] = 0;
}

void LcmdUndoStepsJoin(EditRecord* e, int from) {
    // The walk stops at the first entry numbered from or lower, so it relies on the newest entries
    // standing at the head. With from 7 and entries 9, 8, 7, the first two become 7, and a counter
    // that stood at 10 goes back to 8, the number after the joined step.
    for (UndoEntry* u = e->undoHead; u && u->sequence > from; u = u->next) u->sequence = from;
    if (e->undoSequence > from + 1) e->undoSequence = from + 1;
}

// Copy (move 0) or move (move 1) of the C or M block to the pending destination.
static int CopyMoveRun(EditRecord* e, int move) {
    EditLineSlot& src = e->slots[move ? SLOT_MM : SLOT_CC];
    if (!Complete(src)) return 1;
    FileLoadAll(e);
    // This is tested before any destination is looked up, so a waiting CREATE or REPLACE takes the
    // block even when an A or B is pending too.
    if (e->blockWaiting) {
        // The block goes to the target of the CREATE or REPLACE that waits for it.
        e->blockWaiting = 0;
        char parms[EDIT_TEXT_FIELD];
        StrCopyField(parms, e->exportParms);
        EditCreateReplace(e, parms);
        return 0;
    }
    LineRecord* a = e->slots[SLOT_AB].first;
    LineRecord* b = e->slots[SLOT_AB].last;
    LineRecord* dest = a ? a : b;
    if (!dest) {
        // With neither A nor B pending, a complete O/OO pair takes the block as an overlay.
        // Otherwise the 1 leaves the source pair set, and a destination typed on a later Enter
        // finds it there and starts this run again.
        if (Complete(e->slots[SLOT_OO])) return LcmdOverlayRun(e);
        return 1;
    }
    // The count used here was typed with A or B, not with the source: A3 puts three copies of the
    // block after its line.
    int count = a ? e->repeatCounts[REPEAT_A] : e->repeatCounts[REPEAT_B];
    if (count < 1) count = 1;
    assert(!(a && b));  // one destination at a time
    // This is the line the block goes in front of: the B line itself, or for A the first suitable
    // line further down.
    LineRecord* at = dest;
    if (a) {
        // After A: past the lines hidden under it and its own hex rows.
        at = a->next;
        while (at && at->type != LINE_BOTTOM &&
               (!LineIsShown(e, at) || (at->type == LINE_NOTE && (at->hexRowHigh || at->hexRowLow))))
            at = at->next;
        // Running off the end of the list falls back to its last line, so the operation does not
        // get a null target.
        if (!at) at = LineLast(&e->lines);
    }
    const int keep = dest->destinationHeld;
    FieldBlank(e, dest);
    LineRecord* first = src.first;
    LineRecord* last = src.last;
    // A held destination (AK or BK) leaves the typed source commands in their fields, because the
    // source stays pending for another destination.
    if (!keep) {
        FieldBlank(e, first);
        FieldBlank(e, last);
    }
    // A held destination turns a move into a copy, since the source lines must still exist for the
    // next destination. M with AK copies the line, and a later plain A then moves it.
    if (!move || keep)
        LinesCopyTo(e, first, last, at, count);
    else
        LinesMoveTo(e, first, last, at, count);
    // The flag is good for one run. It sits on the line, so it would outlast the cleared slot if
    // it were not reset here.
    if (keep) dest->destinationHeld = 0;
    DestinationClear(e);
    if (!keep) src.first = src.last = nullptr;
    e->cursorCol = 1;
    return 0;
}

int LcmdCopyBlockRun(EditRecord* e) { return CopyMoveRun(e, 0); }
int LcmdMoveBlockRun(EditRecord* e) { return CopyMoveRun(e, 1); }

int LcmdOverlayRun(EditRecord* e) {
    EditLineSlot& o = e->slots[SLOT_OO];
    if (!Complete(o)) return 1;
    EditLineSlot& c = e->slots[SLOT_CC];
    EditLineSlot& m = e->slots[SLOT_MM];
    LineRecord* oFirst = o.first;
    LineRecord* oLast = o.last;
    // The K form may have been typed on just one end of the block, so either flag is enough to
    // hold the source.
    const int keep = oFirst->destinationHeld || oLast->destinationHeld;
    // A complete C/CC pair wins when an M/MM pair is complete as well; the move pair then stays
    // pending.
    if (Complete(c)) {
        FieldBlank(e, oFirst);
        FieldBlank(e, oLast);
        if (!keep) {
            FieldBlank(e, c.first);
            FieldBlank(e, c.last);
        }
        LinesOverlayRange(e, oFirst, oLast, c.first, c.last);
        if (!keep) c.first = c.last = nullptr;
    } else if (Complete(m)) {
        FieldBlank(e, oFirst);
        FieldBlank(e, oLast);
        // Taken before the overlay, so that the overlay and the deletion of the M lines are joined
        // below into one UNDO step.
        const int from = e->undoSequence;
        LineRecord* mFirst = m.first;
        LineRecord* mLast = m.last;
        // A nonzero result means that not all the text found room in the target lines, so the M
        // lines are not deleted and nothing is lost.
        if (LinesOverlayRange(e, oFirst, oLast, mFirst, mLast)) {
            MsgShow(e->session, "LCMDDISP105", "O/OO incomplete, M/MM lines not deleted.");
        } else if (!keep) {
            FieldBlank(e, mFirst);
            FieldBlank(e, mLast);
            LinesDeleteRange(e, mFirst, mLast, nullptr);
        }
        LcmdUndoStepsJoin(e, from);
        if (!keep) m.first = m.last = nullptr;
    } else {
        // The O/OO pair stays set and waits for a source. Completing C or M later comes back here
        // through CopyMoveRun.
        return 1;
    }
    oFirst->destinationHeld = oLast->destinationHeld = 0;
    o.first = o.last = nullptr;
    e->cursorCol = 1;
    return 0;
}

int LcmdShiftAmount(SessionContext* s, int stored) {
    if (stored > 0) return stored;
    const char* v = VarGet(s, "ZEDIT.COLSHIFTAMOUNT");
    if (v && *v) {
        long n = 0;
        const char* p = v;
        while (*p >= '0' && *p <= '9' && n < 100000) n = n * 10 + (*p++ - '0');
        // Text left after the digits rejects the value: "12x" gives 2. The bound in the loop keeps
        // n from overflowing and rejects long numbers too: for "1234567" it stops at 123456 with
        // the 7 unread, so the result is again 2.
        if (!*p && n > 0) return static_cast<int>(n);
    }
    return 2;
}

typedef int (*ShiftOp)(EditRecord*, LineRecord*, LineRecord*, int);

static int ShiftRun(EditRecord* e, int slot, int repeat, ShiftOp op) {
    EditLineSlot& p = e->slots[slot];
    if (!Complete(p)) return 1;
    LineRecord* first = p.first;
    LineRecord* last = p.last;
    // The stored count has to be read before it is reset below. A count of 0 means that none was
    // typed, and LcmdShiftAmount then supplies the default.
    const int amount = LcmdShiftAmount(e->session, e->repeatCounts[repeat]);
    PairBlankAndClear(e, p);
    e->repeatCounts[repeat] = 0;
    // A line refused the room for the shift said so; the line commands' end takes the run back.
    op(e, first, last, amount);
    e->cursorCol = 1;
    return 0;
}

int LcmdColShiftLeftRun(EditRecord* e) { return ShiftRun(e, SLOT_COLSHIFTL, REPEAT_COLSHIFTL, LinesColShiftLeft); }
int LcmdColShiftRightRun(EditRecord* e) { return ShiftRun(e, SLOT_COLSHIFTR, REPEAT_COLSHIFTR, LinesColShiftRight); }
int LcmdDataShiftLeftRun(EditRecord* e) { return ShiftRun(e, SLOT_DATASHIFTL, REPEAT_DATASHIFTL, LinesDataShiftLeft); }
int LcmdDataShiftRightRun(EditRecord* e) {
    return ShiftRun(e, SLOT_DATASHIFTR, REPEAT_DATASHIFTR, LinesDataShiftRight);
}

typedef void (*RangeOp)(EditRecord*, LineRecord*, LineRecord*);

// Runs a range operation on a complete pair; cursor column 1 unless told otherwise.
static int RangeRun(EditRecord* e, int slot, RangeOp op, int loadAll, int cursorHome) {
    EditLineSlot& p = e->slots[slot];
    if (!Complete(p)) return 1;
    // The file is loaded in full before the ends are read from the slot and before the operation
    // walks the range.
    if (loadAll) FileLoadAll(e);
    LineRecord* first = p.first;
    LineRecord* last = p.last;
    // The pair is cleared before the operation runs. A deletion takes away the very lines the slot
    // names, so blanking their fields afterwards would touch lines that are gone.
    PairBlankAndClear(e, p);
    op(e, first, last);
    if (cursorHome) e->cursorCol = 1;
    return 0;
}

static void DeleteAll(EditRecord* e, LineRecord* first, LineRecord* last) { LinesDeleteRange(e, first, last, nullptr); }

int LcmdAnnotateBlockRun(EditRecord* e) { return RangeRun(e, SLOT_ANN, LinesAnnotate, 0, 1); }
// Deletion and the hex rows load the whole file first and leave the cursor column alone; the other
// kinds run through RangeRun do the opposite on both counts.
int LcmdDeleteBlockRun(EditRecord* e) { return RangeRun(e, SLOT_DD, DeleteAll, 1, 0); }
int LcmdHexBlockRun(EditRecord* e) { return RangeRun(e, SLOT_HXX, LinesHexShow, 1, 0); }
int LcmdLowerBlockRun(EditRecord* e) { return RangeRun(e, SLOT_LCC, LinesLowerCase, 0, 1); }
int LcmdMakeDataRun(EditRecord* e) { return RangeRun(e, SLOT_MDD, LinesMakeData, 0, 1); }
int LcmdUpperBlockRun(EditRecord* e) { return RangeRun(e, SLOT_UCC, LinesUpperCase, 0, 1); }
int LcmdExcludeBlockRun(EditRecord* e) { return RangeRun(e, SLOT_XX, LinesExcludeRange, 0, 1); }

int LcmdMuBlockRun(EditRecord* e) {
    EditLineSlot& p = e->slots[SLOT_MUU];
    LineRecord* a = e->slots[SLOT_AB].first;
    LineRecord* b = e->slots[SLOT_AB].last;
    LineRecord* dest = a ? a : b;
    // This kind needs a destination besides its own block, so a complete block alone stays pending
    // until A or B is typed.
    if (!Complete(p) || !dest) return 1;
    FileLoadAll(e);
    FieldBlank(e, dest);
    // The K form has no effect here: the flag is dropped, and both block and destination are used
    // up after one run.
    dest->destinationHeld = 0;
    LineRecord* first = p.first;
    LineRecord* last = p.last;
    PairBlankAndClear(e, p);
    DestinationClear(e);
    // The edition is asked only after the pending fields are cleared, so the command is used up
    // even where the operation is not offered, and it does not come up again on the next Enter.
    if (Edition().lcmdMoveBoundsUp)
        LinesMoveBoundsUp(e, first, last, a, a ? nullptr : b);
    else
        MsgShow(e->session, "", "MU/MUU line command not currently implemented.");
    return 0;
}

int LcmdRepeatRun(EditRecord* e) {
    EditLineSlot& p = e->slots[SLOT_RR];
    if (!Complete(p)) return 1;
    FileLoadAll(e);
    int count = e->repeatCounts[REPEAT_RR];
    // A missing count repeats the range once. A single R arrives here with the same line at both
    // ends.
    if (count < 1) count = 1;
    LineRecord* first = p.first;
    LineRecord* last = p.last;
    PairBlankAndClear(e, p);
    e->repeatCounts[REPEAT_RR] = 0;
    LinesRepeat(e, first, last, count);
    return 0;
}

static int DataOrMarker(const LineRecord* l) {
    return l->type == LINE_DATA || (l->type == LINE_EXCLUDED);
}

// The selection of whole lines first..last, kept as the Z/ZZ pair too (as SELECT ALL keeps it).
static void WholeLinesSelect(EditRecord* e, LineRecord* first, LineRecord* last) {
    SelectionStore(e, SEL_WHOLELINE, first, 1, last, SEL_TO_END);
    e->slots[SLOT_ZZ].first = first;
    e->slots[SLOT_ZZ].last = last;
}

int LcmdSelectBlockRun(EditRecord* e) {
    EditLineSlot& p = e->slots[SLOT_ZZ];
    if (!Complete(p)) return 1;
    LineRecord* zFirst = p.first;
    LineRecord* zLast = p.last;
    // The ends were copied to locals above because this call empties the slot that p refers to.
    SelectionClear(e);  // also forgets the Z/ZZ pair
    LineRecord* first = nullptr;
    LineRecord* last = nullptr;
    if (zFirst == zLast) {
        if (DataOrMarker(zFirst)) first = last = zFirst;
    } else {
        LineRecord* l = zFirst;
        int beyond = 0;
        // The start moves forward to the first data line or marker. Special lines and plain notes
        // are stepped over, while a line of another type refuses the whole selection. Having
        // stepped over zLast sets beyond: the block then held nothing selectable, even if data
        // follows it.
        for (; l && !DataOrMarker(l); l = l->next) {
            if (l == zLast) beyond = 1;
            const int passable = l->type == LINE_TOP || l->type == LINE_BOTTOM || l->type == LINE_BOUNDS ||
                                 l->type == LINE_COLS || l->type == LINE_MASK ||
                                 (l->type == LINE_NOTE && !l->hexRowHigh && !l->hexRowLow) || l->type == LINE_TABS;
            if (!passable) {
                l = nullptr;
                break;
            }
        }
        if (l && !beyond) {
            first = l;
            // The end moves back in the same manner but no further than first, which already
            // qualifies, so a block with one data line selects just that line.
            last = zLast;
            while (last && last != first && !DataOrMarker(last)) last = last->prev;
            if (last && last != first && last->type != LINE_DATA && last->type != LINE_EXCLUDED) last = nullptr;
        }
    }
    if (first && last && first->type == LINE_EXCLUDED) {
        // A marker stands for the hidden lines after it.
        LineRecord* marker = first;
        if (last == marker) last = LinesExtendedLast(e, marker);
        // If the marker has no hidden lines to stand for, first becomes null and the message below
        // is shown instead of a selection.
        first = last == marker ? nullptr : marker->next;
    }
    if (first && last) {
        last = LinesExtendedLast(e, last);
        WholeLinesSelect(e, first, last);
    } else {
        MsgShow(e->session, "", "Not allowed to select non-data line.");
    }
    e->cursorCol = 1;
    PairBlankAndClear(e, p);
    e->repaintAll = 1;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// COLS ruler

static const int COLS_MAX = 32768;
// One flag for the whole program, so the limit is reported once and not for each edit or each COLS
// line.
static int s_colsLimitTold = 0;

void ColsLineLimitToldReset() { s_colsLimitTold = 0; }

int ColsLineText(SessionContext* s, const FileProfile* p, char* buf, int length) {
    if (length > COLS_MAX) {
        length = COLS_MAX;
        if (!s_colsLimitTold) {
            s_colsLimitTold = 1;
            MsgShowF(s, "", "COLS line length limited to %d.", COLS_MAX);
        }
    }
    // Nothing is written to buf for a length of 0 or less.
    if (length < 1) return 0;
    char num[16];
    if (p && p->NumberType == NUMTYPE_HEXOFFSET) {
        // Positions count from 0 here. Offsets whose last hexadecimal digit is 0 to 9 show '-',
        // and those ending in A to F show '+'.
        for (int i = 0; i < length; ++i) buf[i] = (i % 16) < 10 ? '-' : '+';
        for (int off = 16; off < length; off += 16) {
            int n = snprintf(num, sizeof num, "%X", off);
            // The label starts at its own offset: for offset 16 the digits "10" land in buf[16]
            // and buf[17]. A label that reaches the end is cut, so with length 17 only the "1" is
            // written.
            for (int k = 0; k < n && off + k < length; ++k) buf[off + k] = num[k];
        }
    } else {
        // Columns count from 1, so column c is buf[c - 1]. The numbers then overwrite the '+' at
        // each tenth column with their first digit, and 21 columns read "----+----10---+----20".
        for (int c = 1; c <= length; ++c) buf[c - 1] = c % 5 == 0 ? '+' : '-';
        for (int c = 10; c <= length; c += 10) {
            int n = snprintf(num, sizeof num, "%d", c);
            for (int k = 0; k < n && c + k <= length; ++k) buf[c - 1 + k] = num[k];
        }
    }
    return length;
}
