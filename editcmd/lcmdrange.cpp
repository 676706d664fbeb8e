// Operations on a range of lines for the block line commands, through the line primitives; every
// one that changes text or the line list closes its own UNDO step.
#include "editcmd/lcmdrange.h"

#include <cassert>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/vars.h"
#include "edit/colorize.h"
#include "edit/cursor.h"
#include "edit/editrec.h"
#include "edit/editstate.h"
#include "edit/excluded.h"
#include "edit/line.h"
#include "edit/lineprim.h"
#include "edit/paint.h"
#include "edit/profile.h"
#include "edit/save.h"
#include "edit/seqnum.h"
#include "edit/typing.h"
#include "edit/undo.h"

// Carries out block line commands on a span of the editor's linked line list, given by its first
// and last records. Operations that must take in hidden lines widen the end with
// LinesExtendedLast, then work through a RangeLines snapshot, so records can be added or removed
// during the loop. The changes share the EditRecord: its modified flag, frame, cursor and
// undoSequence, which is raised after a command's changes to close its UNDO step. Excluded-line
// markers are rebuilt after hidden lines were copied, moved or deleted, and the frame is rebuilt
// before it is asked whether a line is on screen.
static int JournalOn(EditRecord* e) { return UndoJournalling(e); }

// Hex rows are NOTE records told apart by these two flags, so code that handles notes as the
// user's own lines has to test this first.
static int IsHxRow(const LineRecord* l) { return l->type == LINE_NOTE && (l->hexRowHigh || l->hexRowLow); }

// A new data line in a file numbered automatically line by line gets a number from its neighbours.
static void NewLineNumber(EditRecord* e, LineRecord* l) {
    // Tests type and profile itself, so callers can pass a record of another type. The record must
    // already be linked in, because its number comes from its neighbours.
    FileProfile* p = e->profile;
    if (l->type == LINE_DATA && p && p->NumberType != NUMTYPE_NONE && p->NumberAuto == NUMAUTO_INCR)
        LineNumberAssign(e, l);
}

static void Repaint(EditRecord* e) {
    EditFrameBuild(e);
    e->repaintAll = 1;
}

// The lines first..last in order (stops at the end of the list).
static std::vector<LineRecord*> RangeLines(LineRecord* first, LineRecord* last) {
    // The result is a snapshot of pointers: records inserted later are not in it, and records
    // deleted later still are, so a loop that deletes must not touch those again. A null first
    // gives an empty list.
    std::vector<LineRecord*> v;
    for (LineRecord* l = first; l; l = l->next) {
        v.push_back(l);
        if (l == last) break;
    }
    return v;
}

// Tests order as well as membership: a line reaches itself, but a last that stands above first
// gives 0, as does a null last.
static int Reaches(LineRecord* first, LineRecord* last) {
    for (LineRecord* l = first; l; l = l->next)
        if (l == last) return 1;
    return 0;
}

// 1 when the line is row 2 or below of the frame.
static int OnScreenBelowFirstRow(EditRecord* e, LineRecord* l) { return EditLineRow(e, l) > 1; }

// The line may be null when nothing was inserted; the frame is then still rebuilt and repainted.
// The frame has to be built before the test, or a line just inserted would not be found in it.
static void CursorOnLine(EditRecord* e, LineRecord* l) {
    e->cursorCol = 1;
    EditFrameBuild(e);
    if (l && EditLineInFrame(e, l)) EditCursorToLine(e, l);
    e->cursorMoved = 1;
    e->repaintAll = 1;
}

// An excluded marker stands for the hidden lines after it, so a block ending on a marker must end
// on the last of those. With a marker, three hidden lines and a shown line, the third hidden line
// is returned. The bottom line is not taken in, and a last that is no marker, or null, comes back
// unchanged.
LineRecord* LinesExtendedLast(EditRecord* e, LineRecord* last) {
    if (!last || last->type != LINE_EXCLUDED) return last;
    LineRecord* l = last;
    while (l->next && l->next->type != LINE_BOTTOM && !LineIsShown(e, l->next)) l = l->next;
    return l;
}

void LinesMakeData(EditRecord* e, LineRecord* first, LineRecord* last) {
    last = LinesExtendedLast(e, last);
    // One message covers the whole range, however many lines in it cannot be converted.
    int told = 0;
    const int maxRec = EditMaxRecLen(e);
    for (LineRecord* l : RangeLines(first, last)) {
        // Generated hex rows are NOTE records too, but they hold a display of another line and
        // must not become file data.
        if ((l->type == LINE_NOTE && !IsHxRow(l)) || l->type == LINE_COLS) {
            // The old type is kept in a flag before it is overwritten.
            if (l->type == LINE_NOTE) l->wasNote = 1;
            else l->wasCols = 1;
            l->type = LINE_DATA;
            // A note may be longer than a data record is allowed to be, so the excess is cut off
            // when it becomes one.
            if (l->textLength > maxRec) l->textLength = maxRec;
            LineColorize(e, l);
            e->modified = 1;
            LineNumbersStale(e, l);
            NewLineNumber(e, l);
            // Logged as an insert after the type, length and number are set, because the line
            // counts as new data from here on.
            if (JournalOn(e)) UndoLogInsert(e, l);
        } else if (!told) {
            told = 1;
            MsgShow(e->session, "", "Only NOTE and COLS lines can be converted to data.");
        }
    }
    e->undoSequence++;
    Repaint(e);
}

void LinesAnnotate(EditRecord* e, LineRecord* first, LineRecord* last) {
    SessionContext* s = e->session;
    last = LinesExtendedLast(e, last);
    LineRecord* numbered = first;
    while (numbered && numbered->type != LINE_DATA) numbered = numbered->next;
    if (!numbered) {
        MsgShow(s, "", "No text lines within ANN block.");
        return;
    }
    // The dialog exchanges data through session variables. CANCEL is stored beforehand, so a
    // dialog that ends without setting ZANNOTATION counts as cancelled and no line is changed.
    VarPut(s, "ZANNOTATELINE", std::to_string(LineNumberOf(e, numbered)).c_str());
    VarPut(s, "ZANNOTATION", "CANCEL");
    CallPcmdExecute(s, "DIALOG ANNOTATE");
    std::string text = VarGet(s, "ZANNOTATION") ? VarGet(s, "ZANNOTATION") : "";
    if (text == "CANCEL") return;
    if (text.size() > 255) text.resize(255);
    for (LineRecord* l : RangeLines(first, last)) {
        if (l->type != LINE_DATA) continue;
        // An empty text is passed on for lines that have an annotation; lines without one are
        // skipped, so they do not mark the file modified.
        if (text.empty() && !LineExtrasOf(l)->annotation) continue;
        LineAnnotSet(e, l, text.c_str());
        e->modified = 1;
    }
    e->repaintAll = 1;
}

// Applies a one-line change to every data line of the range and closes the UNDO step.
// Changes each data line of the range; a change that returns nonzero (a line refused the room it
// needs) stops it there, and that is returned.
template <class F> static int EachDataLine(EditRecord* e, LineRecord* first, LineRecord* last, F change) {
    // Lines changed before a refusal keep their change, and the UNDO step is still closed and the
    // screen repainted, so the partial result can be undone as one step.
    last = LinesExtendedLast(e, last);
    int rc = 0;
    for (LineRecord* l : RangeLines(first, last)) {
        if (l->type != LINE_DATA) continue;
        rc = change(l);
        if (rc != 0) break;
        e->modified = 1;
    }
    e->undoSequence++;
    Repaint(e);
    return rc;
}

void LinesCaseRange(EditRecord* e, LineRecord* first, LineRecord* stop, const char* operand, const char* word) {
    char which[4] = "";
    while (operand && *operand == ' ') ++operand;
    // Up to three characters are kept so that a longer word such as NXT is not taken for NX; the
    // fourth cell stays zero and ends the string. An operand of " nx " gives "NX". Anything other
    // than X or NX sets neither filter, and all data lines of the range are changed.
    for (int i = 0; operand && operand[i] && operand[i] != ' ' && i < 3; ++i)
        which[i] = static_cast<char>(toupper(static_cast<unsigned char>(operand[i])));
    const int onlyHidden = !strcmp(which, "X"), onlyShown = !strcmp(which, "NX");
    // The first letter alone decides: U or u means upper case; any other word, or null, means
    // lower case.
    const int upper = word && toupper(static_cast<unsigned char>(word[0])) == 'U';
    EachDataLine(e, first, stop, [e, onlyHidden, onlyShown, upper](LineRecord* l) {
        const int shown = LineIsShown(e, l);
        if ((onlyHidden && shown) || (onlyShown && !shown)) return 0;
        if (upper) LineCaseBounds(e, l, 1);
        else LineLowerBounds(e, l);
        LineColorize(e, l);
        return 0;
    });
}

// The null operand means no X or NX filter, so hidden and shown lines are both changed.
void LinesLowerCase(EditRecord* e, LineRecord* first, LineRecord* last) { LinesCaseRange(e, first, last, nullptr, "Lower"); }

void LinesUpperCase(EditRecord* e, LineRecord* first, LineRecord* last) { LinesCaseRange(e, first, last, nullptr, "Upper"); }

// Shared by all edit records of the process, so the notice about UNDO appears once until the reset
// function clears it.
static int s_muToldOnce = 0;

void LinesMoveBoundsUpToldReset() { s_muToldOnce = 0; }

int LinesMoveBoundsUp(EditRecord* e, LineRecord* first, LineRecord* last, LineRecord* aDest, LineRecord* bDest) {
    SessionContext* s = e->session;
    static const int MU_WIDTH_MAX = 256;
    int b1, b2;
    EditBounds(e, &b1, &b2);
    if (b1 < 1) b1 = 1;
    const int width = b2 - b1 + 1;
    int refused = 0;
    // The refusal is only noted here, so the checks below can still report their own errors before
    // the function returns.
    if (width > MU_WIDTH_MAX) {
        MsgShowF(s, "", "MU/MUU only allowed to move BOUNDS data less or equal %d in length.", MU_WIDTH_MAX);
        refused = 1;
    }
    // An A target means the line after it, a B target the line itself. The insert point must be
    // strictly above the block, which also ensures that the later walk from insert ends at first.
    LineRecord* insert = aDest ? aDest->next : bDest;
    if (!insert || !Reaches(insert, first) || insert == first) {
        MsgShow(s, "", "MU/MUU 'A/B' insert point must be above top 'MU/MUU' line.");
        return -1;
    }
    std::vector<LineRecord*> block = RangeLines(first, last);
    for (LineRecord* l : block)
        if (l->type != LINE_DATA) {
            MsgShow(s, "", "MU/MUU non-text line not allowed in block.");
            return -1;
        }
    // As many lines as the block has must be data from the insert point on. When the block is
    // close, this walk runs into the block's own lines, which were checked just before.
    LineRecord* l = insert;
    for (size_t i = 0; i < block.size(); ++i, l = l->next)
        if (!l || l->type != LINE_DATA) {
            MsgShow(s, "", "MU/MUU non-text line not allowed in lines following 'A/B' line.");
            return -1;
        }
    if (refused || width < 1) return -1;
    // Every line is padded to the right bound, and nothing of MU can be taken back: a room refused
    // is refused here, before any line changes.
    if (TextBufLengthRefused(e, b2)) return -1;
    if (!s_muToldOnce) {
        s_muToldOnce = 1;
        MsgShow(s, "MUU05", "You can not undo MU/MUU operations.\n\nThis message will only appear once per VYN session.");
    }
    e->repaintAll = 1;
    // The bounded data of the block, then that of the data lines it passes over.
    std::vector<LineRecord*> receivers;
    std::vector<std::string> data;
    // Padding to the right bound first makes sure that all the copied columns exist. With bounds 5
    // to 10, six bytes are copied from offset 4.
    auto bounded = [&](LineRecord* line) {
        const int rc = LinePad(e, line, b2);
        assert(rc == 0);  // granted above
        (void)rc;
        data.emplace_back(reinterpret_cast<const char*>(line->Text()) + b1 - 1, static_cast<size_t>(width));
    };
    // All text is collected before any is written back, since the block and the lines above it
    // overwrite each other. Data runs block first, receivers run block last; both get one entry
    // per line, so they have equal length and pair up by index. Non-data lines further down are
    // passed over and stay where they are.
    for (LineRecord* line : block) bounded(line);
    for (LineRecord* line = insert; line != first; line = line->next)
        if (line->type == LINE_DATA) {
            bounded(line);
            receivers.push_back(line);
        }
    receivers.insert(receivers.end(), block.begin(), block.end());
    // The receivers in file order take the block's data first, then the displaced data.
    for (size_t i = 0; i < receivers.size(); ++i) {
        memcpy(receivers[i]->Text() + b1 - 1, data[i].data(), static_cast<size_t>(width));
        LineColorize(e, receivers[i]);
    }
    e->modified = 1;
    e->cursorCol = 1;
    EditFrameBuild(e);
    // The insert line now holds the text of the block's first line.
    if (EditLineInFrame(e, insert)) EditCursorToLine(e, insert);
    e->cursorMoved = 1;
    return 0;
}

int LinesColShiftLeft(EditRecord* e, LineRecord* first, LineRecord* last, int amount) {
    return EachDataLine(e, first, last, [e, amount](LineRecord* l) { return LineColShiftLeft(e, l, amount); });
}

int LinesColShiftRight(EditRecord* e, LineRecord* first, LineRecord* last, int amount) {
    return EachDataLine(e, first, last, [e, amount](LineRecord* l) { return LineColShiftRight(e, l, amount); });
}

int LinesDataShiftLeft(EditRecord* e, LineRecord* first, LineRecord* last, int amount) {
    // Cleared once per command, before the lines are shifted, so a message shown by an earlier
    // command does not count for this one.
    e->dataShiftMsgShown = 0;
    return EachDataLine(e, first, last, [e, amount](LineRecord* l) { return LineDataShiftLeft(e, l, amount); });
}

int LinesDataShiftRight(EditRecord* e, LineRecord* first, LineRecord* last, int amount) {
    e->dataShiftMsgShown = 0;
    return EachDataLine(e, first, last, [e, amount](LineRecord* l) { return LineDataShiftRight(e, l, amount); });
}

void LinesRepeat(EditRecord* e, LineRecord* first, LineRecord* last, int count) {
    // When the block ends on the last line of the frame, one line is scrolled so that the copies
    // can come into view.
    if (EditFrameLastLine(e) == last) EditScrollDownLine(e, 0);
    if (!EditLineInFrame(e, last) && LineIsShown(e, last)) {
        e->frame[0] = last;
        EditFrameBuild(e);
        e->cursorRow = 1;
    }
    if (last->type == LINE_BOTTOM || !last->next) {
        MsgShow(e->session, "TASKBLK10", "Can't replicate Bottom of File line.");
        e->repaintAll = 1;
        return;
    }
    last = LinesExtendedLast(e, last);
    // Copies go in before this fixed line, so they come out in order: block A, B with count 2
    // gives A, B, A, B, A, B. The block is a snapshot, so copies are not themselves copied.
    LineRecord* after = last->next;
    assert(after);
    const std::vector<LineRecord*> block = RangeLines(first, last);
    LineRecord* firstCopy = nullptr;
    int hidden = 0;
    // A copy past the allocator's command line stops here; the command's end takes it back.
    for (int i = 0; i < count && !MemLimitReached(); ++i)
        for (LineRecord* l : block) {
            if (l->type != LINE_DATA && l->type != LINE_EXCLUDED) continue;
            if (MemLimitReached()) break;
            LineRecord* c = LineClone(e, l);
            // Copies keep the visibility of their source, so repeating hidden lines makes more
            // hidden lines, and the markers must then be rebuilt.
            c->visible = l->visible;
            if (!l->visible) hidden = 1;
            LineInsertBefore(e, after, c);
            NewLineNumber(e, c);
            if (!firstCopy) firstCopy = c;
        }
    if (hidden) ExcludedMarkersRebuild(e);
    e->undoSequence++;
    CursorOnLine(e, firstCopy);
}

void LinesDeleteRange(EditRecord* e, LineRecord* first, LineRecord* last, const char* filter) {
    // Without the order test a last above first would make RangeLines run to the end of the list
    // and delete everything from first on.
    if (!first || !last || !Reaches(first, last)) return;
    std::string f = filter ? filter : "";
    for (char& c : f) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    last = LinesExtendedLast(e, last);
    // Read before the loop, because the first record may be deleted in it.
    const int beganHidden = first->type == LINE_EXCLUDED || !first->visible;
    const std::vector<LineRecord*> range = RangeLines(first, last);
    // The cursor goes to this line afterwards. The remove helper moves it on whenever the line it
    // names is itself deleted, as happens with hex rows standing just below the range.
    LineRecord* following = last->next;
    std::set<LineRecord*> gone;
    int deleted = 0, hiddenDeleted = 0;
    auto remove = [&](LineRecord* l) {
        if (l == following) following = l->next;
        gone.insert(l);
        LineDelete(e, l, 1, 1);
        deleted = 1;
    };
    for (LineRecord* l : range) {
        // Hex rows removed together with their data line are still in the snapshot; the set
        // compares the pointers without reading the deleted records.
        if (gone.count(l)) continue;
        switch (l->type) {
        case LINE_DATA: {
            const int shown = LineIsShown(e, l);
            // X deletes hidden lines and leaves shown ones, NX the reverse; any other filter text,
            // or none, deletes both.
            if ((f == "X" && shown) || (f == "NX" && !shown)) break;
            if (!l->visible) hiddenDeleted = 1;
            // Both rows must be found before the data line goes, because they are reached through
            // its next pointer.
            LineRecord* high = l->next && l->next->type == LINE_NOTE && l->next->hexRowHigh ? l->next : nullptr;
            LineRecord* low = high && high->next && high->next->type == LINE_NOTE && high->next->hexRowLow ? high->next
                                                                                                            : nullptr;
            remove(l);
            if (high) remove(high);
            if (low) remove(low);
            break;
        }
        case LINE_BOUNDS:
        case LINE_COLS:
        case LINE_MASK:
        case LINE_NOTE:
        case LINE_TABS: remove(l); break;
        default: break;
        }
    }
    if (deleted) {
        e->undoSequence++;
        Repaint(e);
        if (e->cursorRow > 0 && following && EditLineInFrame(e, following)) {
            EditCursorToLine(e, following);
            e->cursorCol = 1;
        }
        // A range that began on a marker or among hidden lines needs new markers even if no hidden
        // line was deleted.
        if (hiddenDeleted || beganHidden) ExcludedMarkersRebuild(e);
    }
}

void LinesCopyTo(EditRecord* e, LineRecord* first, LineRecord* last, LineRecord* at, int count) {
    assert(first && last && at && count >= 1);
    last = LinesExtendedLast(e, last);
    const std::vector<LineRecord*> block = RangeLines(first, last);
    // Starts at 1 because copying in front of the block's own first line is allowed; a destination
    // further inside the block would split it.
    for (size_t i = 1; i < block.size(); ++i)
        if (block[i] == at) {
            MsgShow(e->session, "", "C/CC invalid destination.");
            return;
        }
    // Taken before the insertion, which shifts the rows.
    const int atBelowTop = OnScreenBelowFirstRow(e, at);
    LineRecord* firstCopy = nullptr;
    int hidden = 0;
    for (int i = 0; i < count && !MemLimitReached(); ++i)
        for (LineRecord* l : block) {
            if (l->type != LINE_DATA) continue;
            if (MemLimitReached()) break;
            LineRecord* c = LineClone(e, l);
            c->visible = l->visible;
            if (!l->visible) hidden = 1;
            LineInsertBefore(e, at, c);
            NewLineNumber(e, c);
            if (!firstCopy) firstCopy = c;
        }
    // A block without data lines leaves the list untouched, so there is no UNDO step to close.
    if (!firstCopy) return;
    // Unless the target stood on row 2 or below, the first copy is made the top line of the frame
    // so that it can be seen.
    if (!atBelowTop && LineIsShown(e, firstCopy)) e->frame[0] = firstCopy;
    if (hidden) ExcludedMarkersRebuild(e);
    e->undoSequence++;
    CursorOnLine(e, firstCopy);
}

void LinesMoveTo(EditRecord* e, LineRecord* first, LineRecord* last, LineRecord* at, int count) {
    assert(first && last && at && count >= 1);
    last = LinesExtendedLast(e, last);
    // The hex rows shown under the last line belong to the block too.
    LineRecord* end = last;
    while (end->next && IsHxRow(end->next)) end = end->next;
    // Unlike a copy, a move also refuses the block's first line as target, since that record is
    // about to be taken out. The hex rows are checked too because they are deleted before the
    // insertion and could not serve as its anchor.
    for (LineRecord* l : RangeLines(first, end))
        if (l == at) {
            MsgShow(e->session, "", "M/MM invalid destination.");
            return;
        }
    // Hex rows do not travel: the rows of the moved lines go (HX shows them again).
    for (LineRecord* l = first; l; l = l->next) {
        while (l->type == LINE_DATA && l->next && IsHxRow(l->next)) LineDelete(e, l->next, 1, 1);
        if (l == last) break;
    }
    // Collected after the hex rows were deleted, so the list holds no pointers to them.
    std::vector<LineRecord*> block = RangeLines(first, last);
    const int atBelowTop = OnScreenBelowFirstRow(e, at);
    const int journal = JournalOn(e);
    // Take the data lines out; the markers go and are made again for the moved hidden lines.
    std::vector<LineRecord*> taken;
    int hidden = 0;
    for (LineRecord* l : block) {
        if (l->type == LINE_EXCLUDED) {
            LineDelete(e, l, 1, 1);
            continue;
        }
        if (l->type != LINE_DATA) continue;
        LineRecord* t = l;
        // With journalling on, a clone travels and gets the label and number explicitly; with it
        // off, the record itself is unlinked and put in again.
        if (journal) {
            t = LineClone(e, l);
            LineLabelPut(t, l->Label());
            t->lineNumber = l->lineNumber;
        }
        t->visible = l->visible;
        if (!l->visible) hidden = 1;
        char label[LINE_FIELD_WIDTH + 1];
        // Saved before the deletion, so the label can be put back on the record afterwards.
        memcpy(label, l->Label(), sizeof label);
        LineDelete(e, l, journal, 1);  // journalled: the journal owns the record
        if (!journal) {
            LineLabelPut(t, label);
            LineCmdFieldSet(nullptr, t, "");
            t->prev = t->next = nullptr;
        }
        taken.push_back(t);
    }
    LineRecord* firstIn = nullptr;
    for (int i = 0; i < count; ++i) {
        // Past the allocator's command line no more copies are made: the last round puts the taken
        // lines back, and the command's end takes the whole move back.
        if (i < count - 1 && MemLimitReached()) i = count - 1;
        for (LineRecord* t : taken) {
            LineRecord* x = t;
            // Rounds before the last insert clones, and the last inserts the taken records. With
            // count 3, rounds 0 and 1 use clones; the labels go to round 0 and are cleared from
            // the taken records, so a label does not appear twice.
            if (i < count - 1) {
                x = LineClone(e, t);
                x->visible = t->visible;
                x->lineNumber = t->lineNumber;
                if (i == 0) LineLabelPut(x, t->Label());
            } else if (count > 1) {
                LineLabelClear(nullptr, t);
            }
            LineInsertBefore(e, at, x);
            NewLineNumber(e, x);
            if (!firstIn) firstIn = x;
        }
    }
    if (!taken.empty()) e->labelsChanged = 1;
    if (hidden) {
        ExcludedMarkersRebuild(e);
    } else if (firstIn && !atBelowTop) {
        e->frame[0] = firstIn;
    }
    e->undoSequence++;
    CursorOnLine(e, firstIn);
}

// The data lines of an overlay range: a marker at its start is passed over, one at its end
// extended over its hidden lines.
static std::vector<LineRecord*> OverlayLines(EditRecord* e, LineRecord* first, LineRecord* last) {
    last = LinesExtendedLast(e, last);
    if (first->type == LINE_EXCLUDED && first != last) first = first->next;
    std::vector<LineRecord*> v;
    for (LineRecord* l : RangeLines(first, last))
        if (l->type == LINE_DATA) v.push_back(l);
    return v;
}

int LinesOverlayRange(EditRecord* e, LineRecord* destFirst, LineRecord* destLast, LineRecord* srcFirst,
                      LineRecord* srcLast) {
    const std::vector<LineRecord*> dest = OverlayLines(e, destFirst, destLast);
    const std::vector<LineRecord*> src = OverlayLines(e, srcFirst, srcLast);
    int result = 0;
    if (!src.empty())
        for (size_t i = 0; i < dest.size(); ++i) {
            // Source lines are used in turn: five target lines and two source lines take sources
            // 0, 1, 0, 1, 0. A nonzero result does not stop the loop; the first one is returned.
            int rc = LineOverlay(e, dest[i], src[i % src.size()]);
            LineColorize(e, dest[i]);
            e->modified = 1;
            if (rc && !result) result = rc;
        }
    e->undoSequence++;
    Repaint(e);
    return result;
}

// Clears the visible flag and nothing more: making the markers and repainting are left to the
// caller.
void LinesExcludeRange(EditRecord* e, LineRecord* first, LineRecord* last) {
    for (LineRecord* l : RangeLines(first, last))
        if (l->type == LINE_DATA) l->visible = 0;
}

// Removes the HX rows that follow the line; 1 when there were any.
static int HxRowsRemove(EditRecord* e, LineRecord* l) {
    int removed = 0;
    if (l->next && l->next->type == LINE_NOTE && l->next->hexRowHigh) {
        LineDelete(e, l->next, 1, 1);
        removed = 1;
    }
    // Once the high row is deleted, the low row has become the next line, so the same pointer is
    // tested again.
    if (l->next && l->next->type == LINE_NOTE && l->next->hexRowLow) {
        LineDelete(e, l->next, 1, 1);
        removed = 1;
    }
    return removed;
}

void LinesHexShow(EditRecord* e, LineRecord* first, LineRecord* last) {
    SessionContext* s = e->session;
    // Hex rows are display, not file content, so the flag is restored at the end whatever the
    // inserts and deletes did to it.
    const int modified = e->modified;
    while (first->prev && IsHxRow(first)) first = first->prev;
    while (last->prev && IsHxRow(last)) last = last->prev;
    int changed = 0;
    // The first line decides for the whole range: if it had hex rows, rows are only removed; if
    // not, old rows are removed and new ones built. It must be read before the removal loop.
    const int firstHad = first->next && first->next->type == LINE_NOTE && first->next->hexRowHigh;
    for (LineRecord* l = first; l; l = l->next) {
        if (HxRowsRemove(e, l)) changed = 1;
        if (l == last) break;
    }
    if (!firstHad) {
        int toldEmpty = 0, toldType = 0;
        for (LineRecord* l = first; l; l = l->next) {
            LineRecord* next = l->next;
            if (l->type == LINE_DATA && l->textLength > 0) {
                LineRecord* high = LineNew(e, nullptr, 0);
                high->type = LINE_NOTE;
                high->hexRowHigh = 1;
                LineRecord* low = LineNew(e, nullptr, 0);
                low->type = LINE_NOTE;
                low->hexRowLow = 1;
                LineHexRowText(e, l, high);
                LineHexRowText(e, l, low);
                // The rows are inserted in front of the following line, high before low. Without
                // such a line they cannot be placed and are freed again.
                if (next) {
                    LineInsertBefore(e, next, high);
                    LineInsertBefore(e, next, low);
                    changed = 1;
                } else {
                    LineBufsFree(e, high);
                    LineBufsFree(e, low);
                }
            } else if (l->type == LINE_DATA) {
                if (!toldEmpty) MsgShow(s, "", "HX/HXX does not display on empty lines.");
                toldEmpty = 1;
            } else if (!toldType) {
                toldType = 1;
                MsgShow(s, "", "HX/HXX does not display on non-data lines.");
            }
            if (l == last) break;
            // The line before next is now the low row, so the loop's own step lands on next.
            // Without this the new rows would be visited and reported as non-data lines.
            l = next ? next->prev : l;  // past the rows just added
        }
    }
    e->modified = modified;
    e->cursorCol = 1;
    if (changed) {
        EditFrameBuild(e);
        if (!EditLineInFrame(e, first)) {
            e->frame[0] = first;
            EditFrameBuild(e);
        }
        EditCursorToLine(e, first);
        e->repaintAll = 1;
    }
}
