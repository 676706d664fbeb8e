// The line-command dispatcher: the line-type gate, the range and conflict checks, the recording of
// pending block ends, and the commands that act at once without a partner.
#include "editcmd/lcmddispatch.h"

#include <cassert>
#include <cctype>
#include <cstring>
#include <vector>

#include "core/msg.h"
#include "core/session.h"
#include "edit/editrec.h"
#include "edit/editstate.h"
#include "edit/line.h"
#include "edit/lineprim.h"
#include "edit/profile.h"
#include "edit/save.h"
#include "edit/seqnum.h"
#include "edit/typing.h"
#include "editcmd/lcmd.h"
#include "editcmd/lcmdblock.h"
#include "editcmd/lcmdrange.h"
#include "editcmd/textflow.h"

typedef int (*Executor)(EditRecord*);

// The slot pair and executor of each block kind.
struct KindOf {
    int slot;
    Executor run;
};

// The single and the doubled verb share one slot pair, so D and DD exclude each other while one is
// pending. Ids without a pair give slot -1. Callers index e->slots with the result unchecked, so
// they must pass block ids only.
static KindOf Kind(int id) {
    switch (id) {
    case LCMD_COLSHL:
    case LCMD_COLSHLL: return {SLOT_COLSHIFTL, LcmdColShiftLeftRun};
    case LCMD_COLSHR:
    case LCMD_COLSHRR: return {SLOT_COLSHIFTR, LcmdColShiftRightRun};
    case LCMD_DATASHL:
    case LCMD_DATASHLL: return {SLOT_DATASHIFTL, LcmdDataShiftLeftRun};
    case LCMD_DATASHR:
    case LCMD_DATASHRR: return {SLOT_DATASHIFTR, LcmdDataShiftRightRun};
    case LCMD_AN:
    case LCMD_ANN: return {SLOT_ANN, LcmdAnnotateBlockRun};
    case LCMD_C:
    case LCMD_CC: return {SLOT_CC, LcmdCopyBlockRun};
    case LCMD_D:
    case LCMD_DD: return {SLOT_DD, LcmdDeleteBlockRun};
    case LCMD_HX:
    case LCMD_HXX: return {SLOT_HXX, LcmdHexBlockRun};
    case LCMD_LC:
    case LCMD_LCC: return {SLOT_LCC, LcmdLowerBlockRun};
    case LCMD_M:
    case LCMD_MM: return {SLOT_MM, LcmdMoveBlockRun};
    case LCMD_MD:
    case LCMD_MDD: return {SLOT_MDD, LcmdMakeDataRun};
    case LCMD_MU:
    case LCMD_MUU: return {SLOT_MUU, LcmdMuBlockRun};
    case LCMD_O:
    case LCMD_OO: return {SLOT_OO, LcmdOverlayRun};
    case LCMD_R:
    case LCMD_RR: return {SLOT_RR, LcmdRepeatRun};
    case LCMD_UC:
    case LCMD_UCC: return {SLOT_UCC, LcmdUpperBlockRun};
    case LCMD_X:
    case LCMD_XX: return {SLOT_XX, LcmdExcludeBlockRun};
    case LCMD_Z:
    case LCMD_ZZ: return {SLOT_ZZ, LcmdSelectBlockRun};
    default: return {-1, nullptr};
    }
}

// The shift amount field of the four shift kinds, or -1.
static int ShiftRepeat(int slot) {
    switch (slot) {
    case SLOT_COLSHIFTL: return REPEAT_COLSHIFTL;
    case SLOT_COLSHIFTR: return REPEAT_COLSHIFTR;
    case SLOT_DATASHIFTL: return REPEAT_DATASHIFTL;
    case SLOT_DATASHIFTR: return REPEAT_DATASHIFTR;
    default: return -1;
    }
}

static void FieldBlank(EditRecord* e, LineRecord* l) { LineCmdFieldSet(e, l, ""); }

int LcmdHexOnRefuse(EditRecord* e, LcmdLineRef* ref) {
    if (!e->hexMode) return 0;
    // The refused command is blanked and marked as used up, so it does not stay in the prefix
    // field to be refused again.
    FieldBlank(e, ref->line);
    ref->done = 1;
    MsgShow(e->session, "", "HX line command not allowed when HEX ON active");
    return -1;
}

// Commands allowed on the Top and on the Bottom of File line.
static int GateAllows(int id, int type) {
    // The lists hold base ids, so AK is judged as A and BK as B. Of the shifts only the doubled
    // forms are listed: a block may begin or end on these lines, but a single shift there has no
    // data to work on.
    static const int kTop[] = {LCMD_COLSHLL, LCMD_COLSHRR, LCMD_DATASHLL, LCMD_DATASHRR, LCMD_A, LCMD_I, LCMD_IN, LCMD_TE};
    static const int kBottom[] = {LCMD_COLSHLL, LCMD_COLSHRR, LCMD_DATASHLL, LCMD_DATASHRR, LCMD_A,   LCMD_B,
                                  LCMD_BNDS,    LCMD_COLS,    LCMD_I,        LCMD_IN,       LCMD_MASK, LCMD_TABS};
    if (type == LINE_TOP) {
        for (int a : kTop)
            if (a == id) return 1;
        return 0;
    }
    if (type == LINE_BOTTOM) {
        for (int a : kBottom)
            if (a == id) return 1;
        return 0;
    }
    return 1;
}

// C, D, HX, LC, M, MD, MU, O, UC, X, Z and AN: the range of shown lines the count covers.
static int SingleRange(EditRecord* e, LcmdLineRef* ref, int id, const char* verb, LineRecord** rangeLast) {
    const KindOf k = Kind(id);
    // These cannot finish alone: C, M and MU need a destination and O needs a source. The others
    // complete as soon as both ends are set.
    const int waits = id == LCMD_C || id == LCMD_M || id == LCMD_MU || id == LCMD_O;
    // An entry left pending by an earlier Enter has its range in the slot already. Without this
    // return the conflict check below would take the command's own block for a second one.
    if ((id == LCMD_C || id == LCMD_M || id == LCMD_MU) && ref->pending) return 0;
    if (id == LCMD_HX && LcmdHexOnRefuse(e, ref)) return -1;
    LineRecord* line = ref->line;
    if (LcmdConflictCheck(e, line, verb, k.slot)) return -1;
    // The range depends on the repeat count, so the checks on a whole range can only follow here.
    // Each refusal comes before the slot is written, and a refused command leaves no pending block
    // behind.
    LineRecord* last = LcmdBlockEnd(e, ref);
    if (LcmdRangeConflictCheck(e, line, last, verb)) return -1;
    // A single line needs no such check, and X itself may cover lines that are already due for
    // exclusion.
    if (last != line && verb[0] != 'X' && LcmdRangeXCheck(e, line, last, verb)) return -1;
    // D is marked further down instead, and only if its entry is still there after the run.
    if (id != LCMD_D) ref->done = 1;
    e->slots[k.slot].first = line;
    e->slots[k.slot].last = last;
    if (rangeLast) *rangeLast = last;
    // The result is 1 when the partner is missing. That is no failure: it goes into ref->pending
    // for the waiting kinds, and this function still returns 0.
    const int rc = k.run(e);
    // The run may have deleted the line and freed ref with it, so the list must be asked before
    // ref is touched again.
    if (LcmdEntryAlive(e, ref)) {
        if (waits) ref->pending = rc;
        if (id == LCMD_D) {
            // The line stayed (it is no data line): the command is used up all the same.
            ref->done = 1;
            FieldBlank(e, line);
        }
    }
    return 0;
}

// The lines first..last changed whether they are shown: their runs get new markers once the run
// of line commands ends (every run's, when this is not the only span).
static void ViewSpanRecord(EditRecord* e, LineRecord* first, LineRecord* last) {
    if (e->viewRestoreSpans++ == 0) {
        e->viewRestoreFirst = first;
        e->viewRestoreLast = last;
    }
}

// The one of two lines that comes first in the list: both walk forward until one meets the other.
static LineRecord* FirstOf(LineRecord* a, LineRecord* b) {
    // Stepping both pointers together ends after as many steps as the two lines are apart,
    // whichever is first. With b three lines after a, x meets b on the third step. Equal lines
    // return at once, and a is also the answer if neither meets the other.
    for (LineRecord *x = a, *y = b; x || y;) {
        if (x == b) return a;
        if (y == a) return b;
        if (x) x = x->next;
        if (y) y = y->next;
    }
    return a;
}

// After X or a complete XX: where the view goes once the run ends.
static void ExclusionViewSet(EditRecord* e, LineRecord* first, LineRecord* last) {
    ViewSpanRecord(e, first, last);
    LineRecord* top = e->frame[0];
    LineRecord* found = nullptr;
    if (top) {
        // When the exclusion starts at the top line of the screen, the lines below are the ones
        // being hidden, so a shown line is looked for above it. Otherwise the search goes down,
        // starting with the top line itself.
        const int back = first == top;
        for (LineRecord* l = top; l; l = back ? l->prev : l->next)
            if (l->type != LINE_EXCLUDED && LineIsShown(e, l)) {
                found = l;
                break;
            }
    }
    // Without a shown line to keep at the top the view stays, but the markers are still made.
    e->viewRestore = 1;
    e->viewRestoreTop = found;
    // If the range starts with a marker, the cursor target is the line after it, because the run's
    // markers are made anew.
    e->viewRestoreCursor = first->type == LINE_EXCLUDED && first->next ? first->next : first;
}

// A, B (and their K forms): record the destination and run a complete source.
static int Destination(EditRecord* e, LcmdLineRef* ref, int isA, const char* verb, int keep) {
    LineRecord* line = ref->line;
    EditLineSlot& ab = e->slots[SLOT_AB];
    // An A or B already recorded for this same line is taken out first, so processing it again is
    // not refused as a second destination.
    if (isA && ab.first == line) ab.first = nullptr;
    if (!isA && ab.last == line) ab.last = nullptr;
    // Unlike the other pairs this one is no range: first holds an A line and last a B line. At
    // most one may be set, which CopyMoveRun asserts.
    if (ab.first || ab.last) {
        LcmdDestConflictMsg(e, line, verb);
        return -1;
    }
    if (LcmdRangeConflictCheck(e, line, line, verb)) return -1;
    // Nothing can follow Bottom of File, so the A is moved to the line before it. The letter is
    // written into that line's field, which is why the line must not carry a command of its own.
    if (isA && line->type == LINE_BOTTOM) {
        LineRecord* prev = line->prev;
        if (!prev || LineHasLineCmd(e, prev)) {
            MsgShow(e->session, "", "A not allowed on BOF line.");
            return -1;
        }
        FieldBlank(e, line);
        LineCmdFieldSet(e, prev, "A");
        line = prev;
        EditFrameBuild(e);
        if (EditLineInFrame(e, line)) EditCursorToLine(e, line);
    }
    ref->done = 1;
    // Set before a source is run, because CopyMoveRun reads the flag from the line to decide
    // whether the source stays pending.
    line->destinationHeld = keep ? 1 : 0;
    const int count = ref->repeatCount < 1 ? 1 : ref->repeatCount;
    if (isA) {
        ab.first = line;
        e->repeatCounts[REPEAT_A] = count;
    } else {
        ab.last = line;
        e->repeatCounts[REPEAT_B] = count;
    }
    // A source completed earlier has been waiting for this destination. Only the first complete
    // kind runs, in the order copy, move, MU. With none complete the destination stays recorded,
    // and the source's own run finds it later.
    const EditLineSlot* s = e->slots;
    if (s[SLOT_CC].first && s[SLOT_CC].last) LcmdCopyBlockRun(e);
    else if (s[SLOT_MM].first && s[SLOT_MM].last) LcmdMoveBlockRun(e);
    else if (s[SLOT_MUU].first && s[SLOT_MUU].last) LcmdMuBlockRun(e);
    return 0;
}

// Trailing blanks off a special line's text.
static void TrailingBlanksTrim(LineRecord* l) {
    while (l->textLength > 0 && l->Text()[l->textLength - 1] == ' ') l->textLength--;
}

// BNDS, COLS, MASK and TABS: a special line before the line; the file stays unmodified.
static int SpecialLine(EditRecord* e, LcmdLineRef* ref, int id, const char* verb) {
    LineRecord* line = ref->line;
    if (LcmdRangeConflictCheck(e, line, line, verb)) return -1;
    ref->done = 1;
    // Inserting a line may mark the edit as modified. The old value is put back after the
    // insertion, since these lines are no part of the file's data.
    const int modified = e->modified;
    FieldBlank(e, line);
    FileProfile* p = e->profile;
    const int length = EditMaxRecLen(e);
    // At least one character is allocated even for a record length of 0, and the blank fill means
    // that only the marks need to be set below.
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), ' ');
    int n = length;
    int type = LINE_BOUNDS;
    switch (id) {
    case LCMD_BNDS: {
        int left, right;
        EditBounds(e, &left, &right);
        // Bounds outside the record are not drawn. When both fall on the same column, '>'
        // overwrites '<'.
        if (left >= 1 && left <= length) text[left - 1] = '<';
        if (right >= 1 && right <= length) text[right - 1] = '>';
        break;
    }
    case LCMD_COLS:
        type = LINE_COLS;
        n = ColsLineText(e->session, e->profile, text.data(), length);
        break;
    case LCMD_MASK:
        type = LINE_MASK;
        n = p ? static_cast<int>(strlen(p->MaskLine)) : 0;
        if (n > length) n = length;
        if (n > 0) memcpy(text.data(), p->MaskLine, static_cast<size_t>(n));
        break;
    default:
        type = LINE_TABS;
        // The stops are columns counted from 1 and end at the first one that is not positive. A
        // stop at 9 marks text[8], with '-' when the stops repeat and '*' when they do not.
        if (p)
            for (int i = 0; i < PROF_TAB_STOPS && p->tabStops[i] > 0; ++i)
                if (p->tabStops[i] <= length) text[p->tabStops[i] - 1] = p->tabStopsRepeated ? '-' : '*';
        break;
    }
    LineRecord* l = LineNew(e, text.data(), n);
    if (!l) return -1;
    l->type = static_cast<uint8_t>(type);
    l->visible = 1;
    if (type != LINE_COLS) TrailingBlanksTrim(l);
    EditFrameBuild(e);
    if (EditLineInFrame(e, line)) EditCursorToLine(e, line);
    LineInsertBefore(e, line, l);
    e->modified = modified;
    e->cursorCol = 1;
    // The frame is built again because the insertion moved the lines on the screen. The cursor
    // then goes to the new line if it is visible.
    EditFrameBuild(e);
    if (EditLineInFrame(e, l)) EditCursorToLine(e, l);
    e->cursorMoved = 1;
    e->repaintAll = 1;
    return 0;
}

// F, L and S on an excluded-lines marker.
static int ExcludedShow(EditRecord* e, LcmdLineRef* ref, int id, const char* verb) {
    LineRecord* marker = ref->line;
    if (LcmdRangeConflictCheck(e, marker, marker, verb)) return -1;
    if (marker->type != LINE_EXCLUDED) {
        MsgShow(e->session, "",
                id == LCMD_F   ? "FIRST only allowed on excluded line."
                : id == LCMD_L ? "LAST only allowed on excluded line."
                               : "S line command only allowed on exclude line.");
        return -1;
    }
    ref->done = 1;
    FieldBlank(e, marker);
    // The group: the hidden lines after the marker.
    std::vector<LineRecord*> group;
    // The walk ends at the first shown line or at Bottom of File. Hidden lines that are no data
    // are passed over and do not count towards n.
    for (LineRecord* l = marker->next; l && !LineIsShown(e, l) && l->type != LINE_BOTTOM; l = l->next)
        if (l->type == LINE_DATA) group.push_back(l);
    int n = ref->repeatCount < 1 ? 1 : ref->repeatCount;
    // A count larger than the group shows all of it. With an empty group n becomes 0 and no line
    // is shown.
    if (n > static_cast<int>(group.size())) n = static_cast<int>(group.size());
    LineRecord* top = e->frame[0];
    LineRecord* shown = nullptr;
    if (id == LCMD_S) {
        // S keeps the view by starting it at the line after a marker, while F and L store null
        // there.
        if (top && top->type == LINE_EXCLUDED) top = top->next;
        shown = LinesIndentShow(e, marker, n);
        if (!shown) MsgShow(e->session, "LCMDDISP35", "S line command no more indent levels.");
    } else {
        if (top && top->type == LINE_EXCLUDED) top = nullptr;
        // F takes lines from the front of the group and L from its end. With 10 hidden lines and a
        // count of 3, F shows indexes 0 to 2 and L shows 7 to 9.
        const size_t from = id == LCMD_F ? 0 : group.size() - static_cast<size_t>(n);
        for (size_t i = from; i < from + static_cast<size_t>(n); ++i) {
            group[i]->visible = 1;
            if (!shown) shown = group[i];
        }
    }
    // The span runs from the marker to the last hidden data line, so the lines that stay hidden
    // get fitting markers when the run ends.
    ViewSpanRecord(e, marker, group.empty() ? marker : group.back());
    e->viewRestore = 1;
    e->viewRestoreTop = top;
    e->viewRestoreCursor = shown;
    return 0;
}

// I and IN: n lines after the line (the line before Bottom of File when typed there).
static int Insert(EditRecord* e, LcmdLineRef* ref, int id, const char* verb) {
    LineRecord* line = ref->line;
    if (id == LCMD_IN && ref->repeatCount > 0) {
        MsgShow(e->session, "", "IN line command, repeat count not allowed.");
        return -1;
    }
    if (line->type == LINE_BOTTOM) {
        LineRecord* prev = line->prev;
        // The lines go after the previous line instead. If that line has a command of its own, the
        // insert is refused.
        if (!prev || LineHasLineCmd(e, prev)) {
            MsgShow(e->session, "", id == LCMD_IN ? "IN not allowed on BOF line." : "I not allowed on BOF line.");
            return -1;
        }
        line = prev;
    }
    if (LcmdRangeConflictCheck(e, line, line, verb)) return -1;
    ref->done = 1;
    const int n = id == LCMD_IN || ref->repeatCount < 1 ? 1 : ref->repeatCount;
    // The command is blanked on the line where it was typed, which for Bottom of File is not the
    // line the insert now works from.
    FieldBlank(e, ref->line);
    EditFrameBuild(e);
    if (EditLineInFrame(e, line)) EditCursorToLine(e, line);
    LineRecord* first = LcmdInsertRun(e, line, n);
    if (!first) return 0;
    LineRecord* last = first;
    // Moves from the first new line to the nth, stepping over lines of other types in between. For
    // n = 3 it advances twice, from data line to data line.
    for (int i = 1; i < n && last->next; ++i) {
        last = last->next;
        while (last->next && last->type != LINE_DATA) last = last->next;
    }
    e->entryLine = first;
    e->lastEnteredLine = last;
    if (id == LCMD_IN) e->noteEntry = 1;
    return 0;
}

static int TextEntry(EditRecord* e, LcmdLineRef* ref) {
    SessionContext* s = e->session;
    LineRecord* line = ref->line;
    if (e->hexMode) {
        ref->done = 1;
        MsgShow(s, "", "TE not allowed in hex mode.");
        return -1;
    }
    // This refusal leaves done unset, unlike the others here, so the entry is not used up by it.
    if (LcmdPendingBlockCheck(e, line, "TE")) return -1;
    if (EditRecfm(e) != 'V') {
        ref->done = 1;
        MsgShow(s, "", "TE only allowed with RECFM=V files, TE ignored.");
        return -1;
    }
    FileProfile* p = e->profile;
    const int numberType = p ? static_cast<int>(p->NumberType) : NUMTYPE_NONE;
    // A typed count sets the width, otherwise the screen does: 80 text columns with a prefix width
    // of 8 give 71. The limits below apply to both.
    int width = ref->repeatCount > 0 ? ref->repeatCount : s->textColumns - e->prefixWidth - 1;
    if ((numberType == NUMTYPE_STANDARD || numberType == NUMTYPE_COBSTD) && width > 71) width = 71;
    if (width > EditMaxRecLen(e) - 1) width = EditMaxRecLen(e) - 1;
    if (width > 255) {
        MsgShowF(s, "", "TE width is limited to  %d", 255);
        width = 255;
    }
    // Tested after all the limits, because they can shrink a width that began large enough: a
    // maximum record length of 8 leaves 7, which is refused.
    if (width < 8) {
        ref->done = 1;
        MsgShow(s, "", "TE width insufficient, TE ignored.");
        return -1;
    }
    if (numberType != NUMTYPE_COBOL && numberType != NUMTYPE_COBSTD) e->horizOffset = 0;
    FieldBlank(e, line);
    // Worked out before the cursor is moved to the line below, because it depends on where the
    // cursor stood when Enter was pressed.
    const int dataCol = e->cursorCol - e->prefixWidth;
    EditFrameBuild(e);
    if (EditLineInFrame(e, line)) EditCursorToLine(e, line);
    LineInsert(e, line, 1);
    // Finds the line just inserted, passing over lines of other types that may stand in between.
    // It becomes both ends of the entry range.
    LineRecord* added = line->next;
    while (added && added->type != LINE_DATA) added = added->next;
    e->entryLine = e->lastEnteredLine = added;
    ref->done = 1;
    if (dataCol > width) {
        MsgShow(s, "", "TE right bound less than current indent, TE ignored.");
        return -1;
    }
    e->wordWrapColumn = width;
    return 0;
}

static int TextFlowCmd(EditRecord* e, LcmdLineRef* ref) {
    SessionContext* s = e->session;
    LineRecord* line = ref->line;
    if (e->hexMode) {
        ref->done = 1;
        MsgShow(s, "", "TF not allowed in hex mode.");
        return -1;
    }
    if (LcmdPendingBlockCheck(e, line, "TF")) return -1;
    FieldBlank(e, line);
    ref->done = 1;
    const char* refusal = nullptr;
    if (e->profile && e->profile->NumberType != NUMTYPE_NONE) refusal = "TF not allowed in line numbered file.";
    else if (line->type != LINE_DATA) refusal = "TF not allowed on non-text line.";
    // The command is already blanked and used up, so a refusal here returns 0 and only the message
    // tells that no text was flowed.
    if (refusal) {
        MsgShow(s, "", refusal);
        e->repaintAll = 1;
        e->cursorCol = 1;
        return 0;
    }
    TextFlow(e, line, ref->repeatCount > 0 ? ref->repeatCount : 0);
    return 0;
}

static int TextJoin(EditRecord* e, LcmdLineRef* ref) {
    LineRecord* line = ref->line;
    // A join takes in the following line, so the conflict check has to cover that one too.
    LineRecord* last = line->next ? line->next : line;
    if (LcmdRangeConflictCheck(e, line, last, "TJ")) return -1;
    FieldBlank(e, line);
    const int count = ref->repeatCount < 1 ? 1 : ref->repeatCount;
    // Remembered so that all the joins of one TJ, for instance the three of TJ3, can be taken back
    // with one UNDO.
    const int from = e->undoSequence;
    int rc = 0;
    for (int i = 0; i < count && rc == 0; ++i) {
        // Tested again on each pass, since a join changes which line comes next. If TJ3 meets a
        // line that is no data on its third pass, the first two joins stay and the result is -1.
        if (line->type != LINE_DATA || !line->next || line->next->type != LINE_DATA) {
            ref->done = 1;
            MsgShow(e->session, "", "TJ not allowed on non-text line.");
            rc = -1;
            break;
        }
        ref->done = 1;
        rc = LcmdJoinRun(e, line);
    }
    // Runs after a failure as well, so the joins made before it still form one step.
    LcmdUndoStepsJoin(e, from);
    return rc;
}

static int TextSplit(EditRecord* e, LcmdLineRef* ref) {
    LineRecord* line = ref->line;
    if (LcmdRangeConflictCheck(e, line, line, "TS")) return -1;
    FieldBlank(e, line);
    // Without a typed column the text is split at the cursor: scrolled by 20, with the cursor in
    // column 15 and a prefix width of 8, that is column 27. It must be computed before the cursor
    // is moved below.
    const int column = ref->repeatCount > 0 ? ref->repeatCount : e->horizOffset + e->cursorCol - e->prefixWidth;
    ref->done = 1;
    if (line->type != LINE_DATA) {
        MsgShow(e->session, "", "TS not allowed on non-text line.");
        return -1;
    }
    EditFrameBuild(e);
    if (EditLineInFrame(e, line)) EditCursorToLine(e, line);
    LcmdSplitRun(e, line, column);
    return 0;
}

static int Label(EditRecord* e, LcmdLineRef* ref) {
    LineRecord* line = ref->line;
    const char* name = ref->verb;
    if (LcmdRangeConflictCheck(e, line, line, "LABEL")) return -1;
    // name[0] is the dot, so this looks at the first character of the name itself. A lone "."
    // fails too, as its terminator is no letter. The casts are needed because isalpha and toupper
    // are undefined for negative char values.
    if (!isalpha(static_cast<unsigned char>(name[1])) || toupper(static_cast<unsigned char>(name[1])) == 'Z') {
        MsgShow(e->session, "",
                "Label name must be from set a-z, A-Z, 0-9.\n\nLetter Z or number not allowed as first character.");
        return -1;
    }
    ref->done = 1;
    FieldBlank(e, line);
    // The line's old label is removed first, so the new one replaces it.
    LineLabelClear(e, line);
    LineLabelSet(e, line, name);
    e->cursorCol = 1;
    e->repaintAll = 1;
    return 0;
}

// The base verb of a K form (AK -> A, BK -> B, OK -> O, OOK -> OO).
static const char* BaseVerb(int id, const char* verb) {
    switch (id) {
    case LCMD_AK: return "A";
    case LCMD_BK: return "B";
    case LCMD_OK: return "O";
    case LCMD_OOK: return "OO";
    default: return verb;
    }
}

static int BaseId(int id) {
    switch (id) {
    case LCMD_AK: return LCMD_A;
    case LCMD_BK: return LCMD_B;
    case LCMD_OK: return LCMD_O;
    case LCMD_OOK: return LCMD_OO;
    default: return id;
    }
}

// Block verbs: one end recorded, the block run when both are set.
static int BlockVerb(EditRecord* e, LcmdLineRef* ref, int id, const char* verb, LineRecord** otherEnd) {
    const KindOf k = Kind(id);
    if (id == LCMD_HXX && LcmdHexOnRefuse(e, ref)) return -1;
    int32_t* amount = nullptr;
    int def = 0;
    const int shift = ShiftRepeat(k.slot);
    if (shift >= 0) {
        // Passed as a pointer because the count may be typed on either end: LcmdBlocksComplete
        // merges the two there, and the executor reads the result.
        amount = &e->repeatCounts[shift];
        // A stored amount of 0 asks LcmdShiftAmount for the configured default.
        def = LcmdShiftAmount(e->session, 0);
    } else if (id == LCMD_RR) {
        amount = &e->repeatCounts[REPEAT_RR];
        def = 1;
    }
    *otherEnd = e->slots[k.slot].last ? nullptr : e->slots[k.slot].first;
    // The other end was read just above because a completed run clears the slot, after which it
    // could no longer be found.
    return LcmdBlocksComplete(e, ref, k.slot, amount, verb, def, k.run);
}

int LcmdDispatch(EditRecord* e, const LcmdVocabEntry* row, LcmdLineRef* ref) {
    assert(e && row && ref);
    LineRecord* line = ref->line;
    const int id = BaseId(row->id);
    const char* verb = BaseVerb(row->id, ref->verb);
    // Tested before anything is recorded or marked, so a command typed on the wrong kind of line
    // leaves the pending blocks as they were.
    if (!GateAllows(id, line->type)) {
        MsgShowF(e->session, "", "%s  not allowed on  %s", verb, line->type == LINE_TOP ? "TOF Line." : "BOF Line.");
        return -1;
    }
    const int keep = row->keep;
    // O and OO overwrite the flag before their checks are made, so the old value is kept here to
    // be put back if the command is refused.
    const int keptBefore = line->destinationHeld;
    const int sequence = e->undoSequence;
    int rc = 0;
    switch (id) {
    case LCMD_LABEL: rc = Label(e, ref); break;
    case LCMD_COLSHL:
    case LCMD_COLSHR:
    case LCMD_DATASHL:
    case LCMD_DATASHR: {
        const KindOf k = Kind(id);
        if (LcmdConflictCheck(e, line, verb, k.slot) || LcmdRangeConflictCheck(e, line, line, verb)) {
            rc = -1;
            break;
        }
        ref->done = 1;
        // With both ends on one line the pair is complete and no partner is needed, so the
        // executor cannot answer "not complete" and its result is not looked at.
        e->slots[k.slot].first = e->slots[k.slot].last = line;
        // Stored as typed, even when 0: ShiftRun turns 0 into the default amount.
        e->repeatCounts[ShiftRepeat(k.slot)] = ref->repeatCount;
        k.run(e);
        break;
    }
    case LCMD_R: {
        if (LcmdConflictCheck(e, line, verb, SLOT_RR) || LcmdRangeConflictCheck(e, line, line, verb)) {
            rc = -1;
            break;
        }
        ref->done = 1;
        e->slots[SLOT_RR].first = e->slots[SLOT_RR].last = line;
        e->repeatCounts[REPEAT_RR] = ref->repeatCount < 1 ? 1 : ref->repeatCount;
        LcmdRepeatRun(e);
        break;
    }
    case LCMD_A:
    case LCMD_B: rc = Destination(e, ref, id == LCMD_A, verb, keep); break;
    case LCMD_BNDS:
    case LCMD_COLS:
    case LCMD_MASK:
    case LCMD_TABS: rc = SpecialLine(e, ref, id, verb); break;
    case LCMD_F:
    case LCMD_L:
    case LCMD_S: rc = ExcludedShow(e, ref, id, verb); break;
    case LCMD_I:
    case LCMD_IN: rc = Insert(e, ref, id, verb); break;
    case LCMD_TE: rc = TextEntry(e, ref); break;
    case LCMD_TF: rc = TextFlowCmd(e, ref); break;
    case LCMD_TJ: rc = TextJoin(e, ref); break;
    case LCMD_TS: rc = TextSplit(e, ref); break;
    case LCMD_C:
    case LCMD_D:
    case LCMD_HX:
    case LCMD_LC:
    case LCMD_M:
    case LCMD_MD:
    case LCMD_MU:
    case LCMD_O:
    case LCMD_UC:
    case LCMD_X:
    case LCMD_Z:
    case LCMD_AN: {
        // Set before the run, because LcmdOverlayRun reads the flag from the line.
        if (id == LCMD_O) line->destinationHeld = keep ? 1 : 0;
        LineRecord* last = nullptr;
        rc = SingleRange(e, ref, id, verb, &last);
        // last is still null if SingleRange returned before it recorded a range, and the view is
        // then left alone.
        if (rc == 0 && id == LCMD_X && last) ExclusionViewSet(e, line, last);
        break;
    }
    // Everything left is a block verb that marks one end, such as CC, DD or XX, and goes through
    // its slot pair.
    default: {
        if (id == LCMD_OO) line->destinationHeld = keep ? 1 : 0;
        LineRecord* other = nullptr;
        // Asked before the verb is handled, since a completed run empties the slot. Only the verb
        // that closes a block may change the view; a first XX excludes nothing yet.
        const int completes = e->slots[Kind(id).slot].first && !e->slots[Kind(id).slot].last;
        rc = BlockVerb(e, ref, id, verb, &other);
        if (rc == 0 && id == LCMD_XX && completes && other) {
            // The first line of the block: whichever end comes first in the list.
            LineRecord* first = FirstOf(line, other);
            // The ends can be typed in either order, so if this line is not the first of the block
            // it is the last.
            ExclusionViewSet(e, first, first == line ? other : line);
        }
        break;
    }
    }
    // The order of the tests matters: ref and line may be gone after a deletion, so neither is
    // touched until the entry is known to be on the list. A refused command that is not used up
    // gets its former flag back.
    if (rc != 0 && LcmdEntryAlive(e, ref) && !ref->done) line->destinationHeld = keptBefore;
    FileProfile* p = e->profile;
    // A changed undo sequence shows that the command really altered something. A C that still
    // waits for its destination therefore causes no renumbering, nor does a file that is not
    // numbered automatically in full.
    if (rc == 0 && e->undoSequence != sequence && p && p->NumberType != NUMTYPE_NONE && p->NumberAuto == NUMAUTO_FULL) {
        switch (id) {
        case LCMD_A:
        case LCMD_B:
        case LCMD_C:
        case LCMD_CC:
        case LCMD_D:
        case LCMD_DD:
        case LCMD_M:
        case LCMD_MM:
        case LCMD_MD:
        case LCMD_MDD:
        case LCMD_MU:
        case LCMD_MUU:
        case LCMD_O:
        case LCMD_OO:
        case LCMD_R:
        case LCMD_RR:
        case LCMD_TJ:
        // Only commands listed here renumber. A and B are among them because typing the
        // destination may be what runs a waiting copy or move.
        case LCMD_TS: EditRenumber(e); break;
        default: break;
        }
    }
    return rc;
}
