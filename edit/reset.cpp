// RESET, the processing after each input, hex rows and small edit state helpers.
#include <windows.h>

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/lists.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"
#include "edit/colorize.h"
#include "edit/editrec.h"
#include "edit/hits.h"
#include "edit/selection.h"
#include "edit/editstate.h"
#include "edit/editwnd.h"
#include "edit/excluded.h"
#include "edit/line.h"
#include "edit/lineprim.h"
#include "edit/locate.h"
#include "edit/profile.h"
#include "edit/save.h"
#include "edit/seqnum.h"
#include "edit/sidefile.h"

// A full mask takes 128 bytes in the profile, because MaskLineApply stores the closing zero at
// index n, which can be 127.
static const int MASK_LINE_MAX = 127;
// Tab stops beyond the 62nd are ignored, so TabsLineApply never writes past this many entries.
static const int TAB_STOPS_MAX = 62;

// ---------------------------------------------------------------------------------------------
// RESET

enum {
    RESET_ANNOTATION = 1 << 0,
    RESET_CHANGE = 1 << 1,
    RESET_COMMAND = 1 << 2,
    RESET_ERROR = 1 << 3,
    RESET_EXCLUDED = 1 << 4,
    RESET_FIND = 1 << 5,
    RESET_HX = 1 << 6,
    RESET_HIDE = 1 << 7,
    RESET_LABELS = 1 << 8,
    RESET_SELECTION = 1 << 9,
    RESET_SPECIAL = 1 << 10,
    // What RESET clears when no kind is typed. Annotations, labels, hex rows of the HX kind and
    // HIDE are left alone unless they are asked for by name.
    RESET_DEFAULT = RESET_CHANGE | RESET_COMMAND | RESET_ERROR | RESET_EXCLUDED | RESET_FIND | RESET_SPECIAL |
                    RESET_SELECTION,
};

struct ResetWord {
    const char* word;
    int kind;
};

// Words are compared whole, so each accepted abbreviation needs an entry of its own. Entries must
// be upper case, because the typed word is raised before the lookup.
static const ResetWord kResetWords[] = {
    {"ANNOTATION", RESET_ANNOTATION}, {"CHANGE", RESET_CHANGE}, {"CHA", RESET_CHANGE},
    {"CHG", RESET_CHANGE},            {"COMMAND", RESET_COMMAND}, {"COM", RESET_COMMAND},
    {"CMD", RESET_COMMAND},           {"ERROR", RESET_ERROR},     {"ERR", RESET_ERROR},
    {"EXCLUDED", RESET_EXCLUDED},     {"EXC", RESET_EXCLUDED},    {"X", RESET_EXCLUDED},
    {"FIND", RESET_FIND},             {"FIN", RESET_FIND},        {"F", RESET_FIND},
    {"HX", RESET_HX},                 {"HEX", RESET_HX},          {"HIDE", RESET_HIDE},
    {"LABELS", RESET_LABELS},         {"LABEL", RESET_LABELS},    {"LAB", RESET_LABELS},
    {"SELECTION", RESET_SELECTION},   {"SEL", RESET_SELECTION},   {"SPECIAL", RESET_SPECIAL},
    {"SPE", RESET_SPECIAL},
};

// No kind has the value 0, so 0 can stand for an unknown word.
static int ResetWordKind(const char* word) {
    for (const ResetWord& w : kResetWords)
        if (strcmp(w.word, word) == 0) return w.kind;
    return 0;
}

// All words are parsed before anything is changed, so a bad word or label leaves the edit as it
// was. Labels limit the walk over the lines and the dropping of pending line commands; the
// selection and find state are reset for the whole edit.
void EditResetCmd(EditRecord* e, const char* parms) {
    if (!e) return;
    SessionContext* s = e->session;
    char typed[1024];
    // strtok_r writes zeros into the text it splits, so the words are taken from a copy.
    StrCopyField(typed, parms ? parms : "");

    int kinds = 0;
    LineRecord* labels[2] = {nullptr, nullptr};
    int labelCount = 0;
    char* save = nullptr;
    for (char* word = strtok_r(typed, " ", &save); word; word = strtok_r(nullptr, " ", &save)) {
        char upper[1024];
        StrCopyField(upper, word);
        StrUpper(upper);
        if (upper[0] == '.') {
            if (labelCount == 2) {
                MsgShow(s, "TASK13", "Too many labels specified.");
                return;
            }
            LineRecord* l = LabelLineFind(e, upper);
            if (!l) {
                MsgShowF(s, "", "Label '%s' not found.", word);
                return;
            }
            labels[labelCount++] = l;
            continue;
        }
        int kind = ResetWordKind(upper);
        if (!kind) {
            MsgShowF(s, "", "'%s' unknown parameter.", upper);
            return;
        }
        kinds |= kind;
    }
    // Labels do not count as kinds: "RESET .A .B" runs the default set between the two labels.
    if (!kinds) kinds = RESET_DEFAULT;
    // With one label the range runs from its line to the end of the list, since last stays null.
    // With none it covers every line.
    LineRecord* first = labels[0] ? labels[0] : LineFirst(&e->lines);
    LineRecord* last = labelCount == 2 ? labels[1] : nullptr;
    // Labels may be typed in either order. The walks go forward only and would miss a last line
    // that lies before the first.
    if (last && EditLinePosition(e, last) < EditLinePosition(e, first)) {
        LineRecord* t = first;
        first = last;
        last = t;
    }

    // Hex rows are ordinary nodes of the line list, so they are taken out before lines are
    // deleted. EditHexOff leaves hexMode set, which is how the end of this method knows to put
    // them back.
    if (e->hexMode) EditHexOff(e);
    // The find position is forgotten whatever kinds were typed.
    e->lastFindHit = nullptr;
    e->foundFlag = 0;
    e->lastHitCol = 0;
    e->rfindWrap = e->rchangeWrap = 0;

    int anything = 0;
    if (kinds & RESET_SELECTION) {
        SelectionClear(e);
        e->mouseSelecting = 0;
        anything = 1;
    }
    if (kinds & RESET_COMMAND) {
        if (!labelCount) {
            // The node is unlinked before it is freed, so the head moves on and the loop ends with
            // an empty list.
            while (e->prefixEntries.head) {
                DListNode* n = e->prefixEntries.head;
                DListRemove(&e->prefixEntries, n);
                MemFree(n);
            }
            memset(e->slots, 0, sizeof e->slots);
            memset(e->repeatCounts, 0, sizeof e->repeatCounts);
            e->blockWaiting = 0;
        } else {
            // With labels only the entries of the lines in the range are forgotten, the last line
            // included; the slots and repeat counts are not wiped as a whole.
            for (LineRecord* l = first; l; l = l->next) {
                EditLineRefsForget(e, l);
                if (l == last) break;
            }
        }
        anything = 1;
    }
    if (kinds & RESET_ANNOTATION) {
        e->hasAnnotations = 0;
        AnnotFileDelete(e->session, e->fullName);
    }
    if (kinds & RESET_LABELS) {
        e->labelsChanged = 0;
        LabelsFileDelete(e);
    }
    if (kinds & RESET_HIDE) {
        e->hideX = 0;
        anything = 1;
    }

    int madeVisible = 0;
    size_t unflagged = 0;  // lines whose highlights the reset dropped
    if (!(kinds & RESET_HIDE)) {
        anything = 1;
        LineRecord* next = nullptr;
        for (LineRecord* l = first; l; l = next) {
            // The follower and the end-of-range test are taken first, because the switch below may
            // delete this line.
            next = l->next;
            const int lastOfRange = l == last;
            if (kinds & RESET_ANNOTATION) LineAnnotFree(l);
            if (kinds & RESET_LABELS) LineLabelClear(e, l);
            if (kinds & RESET_COMMAND) LineCmdFieldSet(e, l, "");
            if ((kinds & RESET_EXCLUDED) && !l->visible) {
                l->visible = 1;
                madeVisible = 1;
            }
            switch (l->type) {
            case LINE_BOUNDS:
            case LINE_COLS:
            case LINE_MASK:
            case LINE_NOTE:
            case LINE_TABS:
                // Both sorts of row share these types: LineIsHxRow decides whether HX or SPECIAL
                // removes the row.
                if (LineIsHxRow(l) ? (kinds & RESET_HX) : (kinds & RESET_SPECIAL)) LineDelete(e, l, 1, 1);
                break;
            case LINE_EXCLUDED:
                if (kinds & RESET_EXCLUDED) LineDelete(e, l, 1, 1);
                break;
            case LINE_DATA:
                // A changed line keeps its highlight under FIND alone and loses it with its change
                // flag under CHANGE.
                if ((kinds & RESET_FIND) && !l->changed && l->findHit) {
                    l->findHit = 0;
                    ++unflagged;
                }
                if ((kinds & RESET_CHANGE) && l->changed) {
                    l->changed = 0;
                    // Adds the flag before it is cleared: a changed line with findHit 1 counts
                    // one, a changed line without a hit counts nothing.
                    unflagged += l->findHit;
                    l->findHit = 0;
                }
                if (kinds & RESET_ERROR) l->error = 0;
                break;
            default:
                break;
            }
            if (lastOfRange) break;
        }
    }
    if (unflagged) EditHitsSweep(e, unflagged);
    if (madeVisible) ExcludedMarkersRebuild(e);

    // Runs after the deletions and the marker rebuild, so rows are made just for the lines that
    // remain, with their new visibility.
    if (e->hexMode) EditHexOn(e);
    if (e->hexMode || anything) {
        EditFrameBuild(e);
        e->cursorMoved = 1;
        e->repaintAll = 1;
    }
}

// ---------------------------------------------------------------------------------------------
// Hex rows

void EditHexRowsAdd(EditRecord* e, LineRecord* before, int visible) {
    if (!e || !before) return;
    // Each row is inserted directly before the same line, so this order is also the order on the
    // screen: high, low, separator.
    static const uint8_t kTypes[3] = {LINE_HEX_HIGH, LINE_HEX_LOW, LINE_HEX_SEP};
    for (uint8_t type : kTypes) {
        LineRecord* row = LineNew(e, nullptr, 0);
        row->type = type;
        row->visible = visible ? 1 : 0;
        DListInsertBefore(&e->lines, LineNode(before), LineNode(row));
    }
}

// Puts three rows after each line by inserting them before its follower; the last line of the list
// has no follower and gets none. Rows already present are skipped but not detected as belonging to
// a line, so a second call without EditHexOff would add a second set.
void EditHexOn(EditRecord* e) {
    if (!e) return;
    e->hexRowsPerLine = 3;
    EditRecord* current = EditOfTopTask(e->session);
    const int hidingMarkers = current && current->hideX;
    LineRecord* next = nullptr;
    for (LineRecord* l = LineFirst(&e->lines); l; l = next) {
        // Read before the insertion, so the walk goes on at the old follower and not at the new
        // rows.
        next = l->next;
        if (!next || LineIsHexRow(l)) continue;
        int visible = l->visible;
        // Rows follow their line's visibility, so a hidden excluded marker must not leave its hex
        // rows showing.
        if (l->type == LINE_EXCLUDED && hidingMarkers) visible = 0;
        EditHexRowsAdd(e, next, visible);
    }
}

// Frees every hex row and clears the frame's pointers to it. The top slot is first moved on to the
// next line that is not a hex row, so the view keeps its place. hexMode is not touched; that is up
// to the caller.
void EditHexOff(EditRecord* e) {
    if (!e) return;
    while (e->frame[0] && LineIsHexRow(e->frame[0])) e->frame[0] = e->frame[0]->next;
    LineRecord* next = nullptr;
    for (LineRecord* l = LineFirst(&e->lines); l; l = next) {
        next = l->next;
        if (!LineIsHexRow(l)) continue;
        DListRemove(&e->lines, LineNode(l));
        // Starts at 1 because slot 0 has already been moved off the hex rows. A slot left pointing
        // at the row would refer to freed memory.
        for (int i = 1; i <= EDIT_FRAME_ROWS; ++i)
            if (e->frame[i] == l) e->frame[i] = nullptr;
        LineFree(e, l);
    }
}

// ---------------------------------------------------------------------------------------------
// Rows, cursor and field bar

int EditRowsInvalidate(EditRecord* e, int firstRow, int lastRow, int erase) {
    return UiEditRepaint(e, firstRow, lastRow, erase ? 1 : 0);
}

void EditAreaRepaint(EditRecord* e) {
    e->repaintAll = 1;
    UiEditRepaint(e, 0, 0, 0);
}

// Repainting is needed only when the cursor's row is coloured: the old row loses the colour and
// the new one gains it. The mode names are compared with their exact case.
void EditCursorRowSet(EditRecord* e, int row) {
    if (!e || row == e->cursorRow) return;
    const char* mode = VarGet(e->session, "ZEDIT.COLORCURSORLINE");
    if (mode && (strcmp(mode, "LCMD") == 0 || strcmp(mode, "Line") == 0 || strcmp(mode, "LCMD+Line") == 0)) {
        // Row 0 means there was no earlier cursor row to repaint.
        if (e->cursorRow) EditRowsInvalidate(e, e->cursorRow, e->cursorRow, 0);
        EditRowsInvalidate(e, row, row, 0);
    }
    e->cursorRow = row;
}

void EditFieldbarRepaint(EditRecord* e) {
    if (e && e->fieldBarShown) UiFieldbarRepaint(e);
}

// ---------------------------------------------------------------------------------------------
// Post-input processing

void BoundsLineApply(EditRecord* e) {
    LineRecord* line = e->editedBoundsLine;
    // The request is cleared before any early return, so one edited line is applied at most once.
    e->boundsEdited = 0;
    e->editedBoundsLine = nullptr;
    if (!line) return;
    int left = 1, right = 255, offset1 = 1, maximum = 255;
    if (FileProfile* p = e->profile) {
        left = p->boundsLeft;
        right = p->boundsRight;
        // Offset counts from 0 and columns from 1: an Offset of 6 gives a default left bound of 7.
        offset1 = p->Offset + 1;
        maximum = (p->NumberType == NUMTYPE_STANDARD || p->NumberType == NUMTYPE_COBSTD) ? 72 : p->MaxRecLen;
    }
    int lt[2] = {0, 0}, gt[2] = {0, 0}, nlt = 0, ngt = 0;
    // Collects the columns, counted from 1, of the first two marks of each kind; further ones are
    // ignored.
    for (int i = 0; i < line->textLength; ++i) {
        if (line->Text()[i] == '<' && nlt < 2) lt[nlt++] = i + 1;
        if (line->Text()[i] == '>' && ngt < 2) gt[ngt++] = i + 1;
    }
    // With two marks, the one at the current bound is taken as the old mark and the other as the
    // new. If left is 1 and '<' stands in columns 1 and 10, the result is 10. Without a mark the
    // default applies.
    int newLeft = nlt == 0 ? offset1 : nlt == 1 ? lt[0] : (lt[0] == left ? lt[1] : lt[0]);
    int newRight = ngt == 0 ? maximum : ngt == 1 ? gt[0] : (gt[0] == right ? gt[1] : gt[0]);
    // Bounds that are crossed or equal are dropped, and the profile keeps the ones it had.
    if (newLeft < 1 || newRight <= newLeft) return;
    char command[64];
    snprintf(command, sizeof command, "BOUNDS %d %d", newLeft, newRight);
    CallPcmdExecute(e->session, command);
}

void MaskLineApply(EditRecord* e) {
    LineRecord* line = e->editedMaskLine;
    e->maskEdited = 0;
    e->editedMaskLine = nullptr;
    if (!line || !e->profile) return;
    // Trailing pad characters are cut from the line itself, so a mask line of nothing but padding
    // ends with length 0.
    uint8_t pad = EditPadChar(e);
    while (line->textLength > 0 && line->Text()[line->textLength - 1] == pad) line->textLength--;
    int n = line->textLength < MASK_LINE_MAX ? line->textLength : MASK_LINE_MAX;
    if (n > 0) memcpy(e->profile->MaskLine, line->Text(), static_cast<size_t>(n));
    // With n 0 this stores an empty mask, which LineIsMask takes as no mask at all.
    e->profile->MaskLine[n] = 0;
    FileProfWrite(e->session, e->profile, 1);
}

void TabsLineApply(EditRecord* e) {
    LineRecord* line = e->editedTabsLine;
    e->tabsEdited = 0;
    e->editedTabsLine = nullptr;
    if (!line || !e->profile) return;
    FileProfile* p = e->profile;
    // Old stops are wiped first, so a shorter new list leaves none of them behind.
    memset(p->tabStops, 0, sizeof p->tabStops);
    p->tabStopsRepeated = 0;
    int count = 0;
    for (int i = 0; i < line->textLength && count < TAB_STOPS_MAX; ++i)
        if (line->Text()[i] == '*') p->tabStops[count++] = i + 1;
    char text[sizeof p->TabKeyStopsAt];
    text[0] = 0;
    size_t used = 0;
    // Builds the stops as text: '*' at indexes 4 and 9 gives stops 5 and 10, then "5,10,", and the
    // last comma is cut below.
    for (int i = 0; i < count; ++i) {
        int n = snprintf(text + used, sizeof text - used, "%d,", p->tabStops[i]);
        // snprintf returns the length it wanted, so a stop that does not fit ends the list. used
        // still marks the end of the last whole entry, and the cut at used - 1 also drops the
        // partial one.
        if (n < 0 || used + static_cast<size_t>(n) >= sizeof text) break;
        used += static_cast<size_t>(n);
    }
    // With no stops used is 0, and the index would fall before the buffer.
    if (used > 0) text[used - 1] = 0;
    StrCopyField(p->TabKeyStopsAt, text);
    FileProfWrite(e->session, p, 1);
}

// 1 when the line holds exactly the profile's (non-empty) mask.
static int LineIsMask(EditRecord* e, LineRecord* l) {
    // An empty mask must not match, or every empty line would count as a mask line.
    if (!e->profile || !e->profile->MaskLine[0]) return 0;
    int n = static_cast<int>(strlen(e->profile->MaskLine));
    return l->textLength == n && memcmp(l->Text(), e->profile->MaskLine, static_cast<size_t>(n)) == 0;
}

// 1 when settling removes the line: inserted, never typed into, and empty or equal to the mask.
static int LineSettlesAway(EditRecord* e, LineRecord* l) {
    return l->insertedUntyped && (l->textLength == 0 || LineIsMask(e, l));
}

// Ends an insertion: untouched new lines that are empty or hold just the mask are deleted, the
// other new ones become ordinary lines. EditPostInput must read entryLine and lastEnteredLine
// beforehand, because both are cleared here.
void InsertedLinesSettle(EditRecord* e) {
    FileProfile* p = e->profile;
    // New lines are numbered when the insertion goes on (its entry line stays).
    const int numberNew = e->entryLine && !LineSettlesAway(e, e->entryLine) && p && p->NumberType != NUMTYPE_NONE;
    int colourised = 0, removed = 0;
    LineRecord* next = nullptr;
    for (LineRecord* l = LineFirst(&e->lines); l; l = next) {
        next = l->next;
        if (LineSettlesAway(e, l)) {
            // A line's hex rows follow it directly and go with it. next is moved past them, so the
            // walk never continues from a freed row.
            while (next && LineIsHexRow(next)) {
                LineRecord* row = next;
                next = next->next;
                DListRemove(&e->lines, LineNode(row));
                // The top slot moves on to what follows the row, while other slots become empty
                // until the frame is built again.
                for (int i = 0; i <= EDIT_FRAME_ROWS; ++i)
                    if (e->frame[i] == row) e->frame[i] = i == 0 ? next : nullptr;
                LineBufsFree(e, row);
                MemFree(row);
            }
            if (e->entryLine == l) e->entryLine = nullptr;
            LineDelete(e, l, 1, 1);
            removed = 1;
            continue;
        }
        // Padding comes after the test above, since an empty line filled with pad characters would
        // no longer have length 0 and would stay.
        if (EditRecfm(e) == 'F' && l->type == LINE_DATA) LinePad(e, l, EditMaxRecLen(e));
        if (l->insertedUntyped) {
            // From here on the line is no longer a candidate for removal, even if its text later
            // equals the mask.
            l->insertedUntyped = 0;
            LineColorize(e, l);
            colourised = 1;
            if (numberNew && p->NumberAuto == NUMAUTO_INCR && l->type == LINE_DATA) LineNumberAssign(e, l);
        }
    }
    // Full numbering waits until the walk is over, so that lines just removed take no numbers.
    if (numberNew && p->NumberAuto == NUMAUTO_FULL) EditRenumber(e);
    e->entryLine = nullptr;
    e->lastEnteredLine = nullptr;
    // A line that went leaves a hole in the frame: the screen shows the file SAVE writes.
    if (removed) EditFrameBuild(e);
    if (colourised || removed) e->repaintAll = 1;
}

void UndoInteractionClose(EditRecord* e) {
    // An input that changed nothing does not advance the undo sequence.
    if (e->linesChangedInInteraction <= 0) return;
    // The count lets the walk stop at the last journalled line instead of running through the
    // whole file. If fewer are found, the end of the list stops it.
    int left = e->linesChangedInInteraction;
    for (LineRecord* l = LineFirst(&e->lines); l && left > 0; l = l->next)
        if (l->journalled) {
            l->journalled = 0;
            --left;
        }
    e->linesChangedInInteraction = 0;
    e->undoSequence++;
}

// Applies edited special lines first, then closes the undo interaction, settles inserted lines,
// runs pending line commands and renumbers last. Returns 1 when insertion goes on with a new line,
// otherwise the result of the line commands, or 0.
int EditPostInput(EditRecord* e) {
    if (!e) return 0;
    SessionContext* s = e->session;
    CallEscMarkShow(s, 0);
    if (e->boundsEdited) BoundsLineApply(e);
    if (e->maskEdited) MaskLineApply(e);
    if (e->tabsEdited) TabsLineApply(e);
    UndoInteractionClose(e);
    int result = 0;
    if (e->entryLine) {
        // Kept in a local because InsertedLinesSettle clears the field.
        LineRecord* entered = e->lastEnteredLine;
        LineRecord* cur = EditCursorLine(e);
        // Insertion goes on only if the cursor is still on the line last entered and that line has
        // text of its own, beyond the mask, and no line command.
        const int continuing = entered && cur == entered && entered->textLength > 0 &&
                               !LineHasLineCmd(e, entered) && !LineIsMask(e, entered);
        // Set before settling, so that the note is not padded or numbered as a data line.
        if (continuing && e->noteEntry) entered->type = LINE_NOTE;
        InsertedLinesSettle(e);
        if (continuing) {
            e->horizOffset = e->profile ? e->profile->Offset : 0;
            LcmdInsertRun(e, entered, 1);
            // The cursor line is asked for again after the insertion and becomes the entry line
            // that the next input is judged by.
            LineRecord* now = EditCursorLine(e);
            e->entryLine = now;
            e->lastEnteredLine = now;
            result = 1;
        } else {
            e->wordWrapColumn = 0;
            e->noteEntry = 0;
        }
    }
    if (e->prefixEntries.head) {
        int rc = CallLcmdProcess(e);
        // A continuing insertion keeps its result of 1 whatever the line commands return.
        if (!result) result = rc;
    }
    if (e->renumberPending) DataLinesRenumber(e);
    return result;
}
