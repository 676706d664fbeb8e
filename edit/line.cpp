// Line records and the primitives that work on one line at a time.
#include "edit/line.h"

#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/memory.h"
#include "core/edition.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "edit/colorize.h"
#include "edit/editrec.h"
#include "edit/editstate.h"
#include "edit/hits.h"
#include "edit/profile.h"
#include "edit/undo.h"

// Stores and edits single lines: creating, copying and freeing them, setting and padding text,
// joining, overlaying, shifting, changing case, and keeping labels, line commands, annotations and
// exclude markers. Short text sits in the record's own body, longer text in an outside block whose
// address takes over that body, and rarely used fields live in a LineExtras block found through
// one table shared by the whole program. Most editing operations follow one path: read the bounds
// and the pad character, make room, journal the line, change the bytes, then trim trailing pads
// and colour the line again. Growing text can move it, so a pointer from Text() has to be fetched
// again after a call that may enlarge the line. The setters for extras create the block on demand
// and hand it back to LineExtrasTrim, which frees it once nothing is left in it.
const char LINE_TEXT_TOP[] = "*** Top of File ***";
const char LINE_TEXT_BOTTOM[] = "*** Bottom of File ***";

static const int NO_PROFILE_RIGHT_BOUND = 255;
static const int NO_PROFILE_MAXRECLEN = 128;

// Without a profile the line is treated as variable length, so LineTrimPad still drops trailing
// pads there.
char EditRecfm(EditRecord* edit) { return (edit && edit->profile) ? edit->profile->Recfm : 'V'; }

int32_t EditMaxRecLen(EditRecord* edit) {
    return (edit && edit->profile) ? edit->profile->MaxRecLen : NO_PROFILE_MAXRECLEN;
}

int EditIsEbcdic(EditRecord* edit) { return edit && edit->profile && FileProfIsEbcdic(edit->profile); }

uint8_t EditPadChar(EditRecord* edit) { return (edit && edit->profile) ? FileProfPadChar(edit->profile) : ' '; }

// The pad character of one line: x'40' only for data and mask lines of EBCDIC files.
static uint8_t LinePadChar(EditRecord* edit, LineRecord* line) {
    if (EditIsEbcdic(edit) && (line->type == LINE_DATA || line->type == LINE_MASK)) return 0x40;
    return ' ';
}

// Bounds are 1-based columns and both ends are included, which is why the code below indexes with
// column - 1. Without a profile they are 1 to 255.
void EditBounds(EditRecord* edit, int* left, int* right) {
    if (edit && edit->profile) {
        *left = edit->profile->boundsLeft;
        *right = edit->profile->boundsRight;
    } else {
        *left = 1;
        *right = NO_PROFILE_RIGHT_BOUND;
    }
}


// Messages need a session even when no edit record is at hand, so the global one takes over then.
static SessionContext* EditSession(EditRecord* edit) { return edit ? edit->session : g_session; }

// Before-image for UNDO while the session's UNDO switch is on.
static void LineJournal(EditRecord* edit, LineRecord* line) {
    // The call has to come before the bytes change, otherwise the log would keep the new text
    // instead of the old one.
    if (UndoJournalling(edit)) UndoLogChange(edit, line);
}

// Scratch record buffers: lent by the edit record, given back by clearing the in-use word after
// the marker was found sound.
static ScratchRecBuf* ScratchHeader(char* data) {
    // The header lies directly in front of the data, so this works only with the exact pointer
    // EditScratchBufGet returned, never with one moved into the buffer or with a block allocated
    // in its place.
    return reinterpret_cast<ScratchRecBuf*>(data - sizeof(ScratchRecBuf));
}

static void ScratchGiveBack(EditRecord* edit, char* data) {
    ScratchRecBuf* h = ScratchHeader(data);
    assert(h->marker == SCRATCH_MARKER && h->inUse);
    // With a damaged marker the header cannot be relied on, so the in-use word is left as it is
    // and only the message goes out.
    if (h->marker != SCRATCH_MARKER) {
        MsgShow(EditSession(edit), "TASK105", "Tried to free corrupted record buffer, can't continue");
        return;
    }
    h->inUse = 0;
}

// The extras of the lines that have them: an open-addressed table keyed by the line's address
// (linear probing, at most half full, entries taken out by shifting back the ones behind). A line
// looks here only while its hasExtras flag is set; a block that was a line before and is one
// again finds no entry of its own, since a line's entry goes when the line is freed.
namespace {
struct ExtrasSlot {
    const LineRecord* line;  // null: free
    LineExtras* extras;
};
ExtrasSlot* s_extrasSlots;
size_t s_extrasMask;  // slots less one (a power of two less one); 0 before the first entry
size_t s_extrasUsed;
const size_t EXTRAS_FIRST_SLOTS = 4096;

size_t ExtrasHome(const LineRecord* line, size_t mask) {
    // The lowest three address bits are dropped because aligned blocks hardly differ there. The
    // multiplication spreads the rest, and the upper half of the product is used because the
    // higher bits are mixed best.
    uint64_t h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(line) >> 3) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h >> 32) & mask;
}

// The slot that holds the line, or the free one where it would go.
size_t ExtrasProbe(const LineRecord* line) {
    // The table must exist already. The search ends because at least half of the slots are free,
    // so a run of taken slots always meets a free one.
    size_t i = ExtrasHome(line, s_extrasMask);
    while (s_extrasSlots[i].line && s_extrasSlots[i].line != line) i = (i + 1) & s_extrasMask;
    return i;
}

// The slot count must be a power of two, since the mask is slots - 1. The new table and mask are
// put in place before the old entries are moved, because ExtrasProbe reads them to find each
// entry's new slot. Only the slots move: the LineExtras blocks stay where they are, so pointers to
// them survive a resize. New slots have to come zeroed, as a null line marks a free one.
void ExtrasResize(size_t slots) {
    ExtrasSlot* old = s_extrasSlots;
    size_t oldSlots = old ? s_extrasMask + 1 : 0;
    s_extrasSlots = static_cast<ExtrasSlot*>(MemAllocLarge(slots * sizeof(ExtrasSlot)));
    s_extrasMask = slots - 1;
    for (size_t i = 0; i < oldSlots; ++i)
        if (old[i].line) s_extrasSlots[ExtrasProbe(old[i].line)] = old[i];
    if (old) MemFreeLarge(old, oldSlots * sizeof(ExtrasSlot));
}

// Grows before probing, since a resize would make a slot index found earlier meaningless. With
// 4096 slots the 2048th entry still fits (2048 * 2 is not above 4096), while the next one gives
// 4098 and doubles the table to 8192.
void ExtrasInsert(const LineRecord* line, LineExtras* extras) {
    if (!s_extrasSlots) ExtrasResize(EXTRAS_FIRST_SLOTS);
    else if ((s_extrasUsed + 1) * 2 > s_extrasMask + 1) ExtrasResize((s_extrasMask + 1) * 2);
    size_t i = ExtrasProbe(line);
    // An entry of its own can only be one left by a line freed without its buffers: its extras are
    // not this line's, and are dropped from the table.
    assert(!s_extrasSlots[i].line);
    if (!s_extrasSlots[i].line) ++s_extrasUsed;
    s_extrasSlots[i] = {line, extras};
}

// Takes out the table entry only. The LineExtras block still belongs to the caller, who frees it
// and clears hasExtras.
void ExtrasRemove(const LineRecord* line) {
    size_t i = ExtrasProbe(line);
    assert(s_extrasSlots[i].line == line);
    if (!s_extrasSlots[i].line) return;
    // Simply leaving a hole would cut the probe run: a line stored behind it would no longer be
    // found, because probing stops at the first free slot.
    s_extrasSlots[i] = {};
    --s_extrasUsed;
    // The entries behind it that would no longer be found move up into the gap.
    for (size_t j = (i + 1) & s_extrasMask; s_extrasSlots[j].line; j = (j + 1) & s_extrasMask) {
        size_t home = ExtrasHome(s_extrasSlots[j].line, s_extrasMask);
        // An entry may stay when its home lies after the gap and not beyond its own slot, counted
        // around the end of the table. With the gap at 5 and an entry at 7, home 6 stays, while
        // home 5 or 4 moves to slot 5 and makes 7 the new gap. The second form covers wrapping:
        // with the gap at 4094 and the entry at 1, homes 4095, 0 and 1 stay.
        const bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
        if (stays) continue;
        s_extrasSlots[i] = s_extrasSlots[j];
        s_extrasSlots[j] = {};
        i = j;
    }
}

const char LINE_FIELD_BLANKS[LINE_FIELD_WIDTH + 1] = "         ";
static_assert(sizeof LINE_FIELD_BLANKS == LINE_FIELD_WIDTH + 1, "the blank field is as wide as the fields");

// Every field that carries something for the user or owns memory has to be tested here. A new
// field left out would be lost as soon as LineExtrasTrim ran on a line with nothing else set.
int ExtrasEmpty(const LineExtras* x) {
    return !x->colour1 && !x->colour2 && !x->displayCopy && !x->annotation && !x->selFrom && !x->selTo &&
           !x->findSavedLength && !memcmp(x->lineCmd, LINE_FIELD_BLANKS, LINE_FIELD_WIDTH) &&
           !memcmp(x->label, LINE_FIELD_BLANKS, LINE_FIELD_WIDTH);
}

// The outside text's address and capacity, kept in the body.
void OutsideSet(LineRecord* line, uint8_t* text, int32_t capacity) {
    // The pointer and capacity are copied bytewise, so the body needs no particular alignment.
    // They overwrite the start of the body, so inline text must have been copied elsewhere before
    // this call.
    uint8_t* body = line->body;
    memcpy(body, &text, sizeof text);
    memcpy(body + sizeof text, &capacity, sizeof capacity);
    line->textOutside = 1;
}
}  // namespace

// A shared blank set of extras, so that readers can look at the fields of a line that has none
// without testing for null. It is constant and belongs to no line.
const LineExtras g_lineNoExtras = {nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0, "         ", "         "};

const LineExtras* LineExtrasFind(const LineRecord* line) {
    assert(line->hasExtras && s_extrasSlots);
    if (!s_extrasSlots) return &g_lineNoExtras;
    const ExtrasSlot& slot = s_extrasSlots[ExtrasProbe(line)];
    assert(slot.line == line);
    return slot.line ? slot.extras : &g_lineNoExtras;
}

// Finds the line's extras or creates them. Both text fields start as blanks, not zeros, because
// ExtrasEmpty and LineHasLineCmd compare with blanks. The pointer stays good until a trim or
// LineBufsFree releases the block.
LineExtras* LineExtrasMake(LineRecord* line) {
    if (line->hasExtras) return const_cast<LineExtras*>(LineExtrasFind(line));
    LineExtras* x = MemNew<LineExtras>();
    memcpy(x->lineCmd, LINE_FIELD_BLANKS, sizeof x->lineCmd);
    memcpy(x->label, LINE_FIELD_BLANKS, sizeof x->label);
    ExtrasInsert(line, x);
    line->hasExtras = 1;
    return x;
}

// Frees the extras once all their fields are back at their defaults. A LineExtras pointer taken
// before this call may be dangling afterwards, so callers do this as their last step.
void LineExtrasTrim(LineRecord* line) {
    if (!line->hasExtras) return;
    LineExtras* x = const_cast<LineExtras*>(LineExtrasFind(line));
    if (!ExtrasEmpty(x)) return;
    ExtrasRemove(line);
    MemFree(x);
    line->hasExtras = 0;
}

void LineSelSet(LineRecord* line, int32_t from, int32_t to) {
    // Clearing a selection that does not exist must not create extras only to free them again.
    if (!line->hasExtras && !from && !to) return;
    LineExtras* x = LineExtrasMake(line);
    x->selFrom = from;
    x->selTo = to;
    LineExtrasTrim(line);
}

// Moves the end of a selection that already has a start. With a start of 5, end column 8 gives 5
// to 8, while end column 4 clears the selection, as it does when there is no start.
void LineSelEndSet(LineRecord* line, int32_t endColumn) {
    if (line->SelFrom() > 0 && endColumn >= line->SelFrom())
        LineSelSet(line, line->SelFrom(), endColumn);
    else
        LineSelSet(line, 0, 0);
}

void LineFindSavedLengthSet(LineRecord* line, int32_t length) {
    if (!line->hasExtras && !length) return;
    LineExtrasMake(line)->findSavedLength = length;
    LineExtrasTrim(line);
}

void LineExcludedCountSet(LineRecord* line, int32_t count) {
    // The count shares its place with the record number, which only data lines have.
    assert(line->type == LINE_EXCLUDED || count == 0);
    if (line->type == LINE_EXCLUDED) line->excludedCount = count;
}

// Reads back the width that LineExcludeMarkerText left in the body. When the body holds text or
// the address of an outside block, those bytes are no width, so the answer is 0.
int LineExcludeMarkerWidth(const LineRecord* marker) {
    if (marker->textLength > 0 || marker->textOutside) return 0;
    int32_t width;
    memcpy(&width, marker->body, sizeof width);
    return width;
}

// Stores the current length plus one, so that 0 can mean not remembered: an empty line is kept as
// 1, a line of 80 as 81. A second call changes nothing, so the first length is the one that lasts
// and the line enters the list once.
void LinePaddedRemember(EditRecord* edit, LineRecord* line) {
    if (line->FindSavedLength()) return;
    LineFindSavedLengthSet(line, line->textLength + 1);
    if (edit->paddedCount == edit->paddedRoom) {
        // The room doubles from 256 to 512 and so on, which keeps the copying rare when many lines
        // are added in a row.
        const uint32_t room = edit->paddedRoom ? edit->paddedRoom * 2 : 256;
        LineRecord** lines = static_cast<LineRecord**>(MemAllocLarge(room * sizeof(LineRecord*)));
        if (edit->paddedCount) memcpy(lines, edit->paddedLines, edit->paddedCount * sizeof(LineRecord*));
        if (edit->paddedLines) MemFreeLarge(edit->paddedLines, edit->paddedRoom * sizeof(LineRecord*));
        edit->paddedLines = lines;
        edit->paddedRoom = room;
    }
    edit->paddedLines[edit->paddedCount++] = line;
}

// Hands out the remembered lines from the last one back, and null when there are no more; that
// final call also frees the array. The line's saved length is left set for the caller to read and
// reset.
LineRecord* EditPaddedTake(EditRecord* edit) {
    if (edit->paddedCount) return edit->paddedLines[--edit->paddedCount];
    if (edit->paddedLines) MemFreeLarge(edit->paddedLines, edit->paddedRoom * sizeof(LineRecord*));
    edit->paddedLines = nullptr;
    edit->paddedRoom = 0;
    return nullptr;
}

// A freed line is no longer remembered as padded.
static void PaddedForget(EditRecord* edit, LineRecord* line) {
    // The last entry fills the hole, so the order of the list is not kept. Running downwards makes
    // this correct: the entry moved into the hole has already been checked.
    for (uint32_t i = edit->paddedCount; i-- > 0;)
        if (edit->paddedLines[i] == line) edit->paddedLines[i] = edit->paddedLines[--edit->paddedCount];
}

static int s_textBufMax = TEXTBUF_MAX;

int TextBufMax() { return s_textBufMax; }

// Lowers the longest text a line may have. A length of 0, a negative one or one at or above
// TEXTBUF_MAX puts the limit back to TEXTBUF_MAX.
void TextBufMaxSet(int length) { s_textBufMax = length > 0 && length < TEXTBUF_MAX ? length : TEXTBUF_MAX; }

// Answers 1 and reports when the length is not between 1 and the limit; note that 0 is refused
// too. Within a command the flag undoTextRefused keeps this to one message, so a command that runs
// over thousands of lines does not repeat it for each. Outside a command each refusal is shown.
int TextBufLengthRefused(EditRecord* edit, int length) {
    if (length >= 1 && length <= s_textBufMax) return 0;
    const int inCommand = edit && edit->undoCommandDepth > 0;
    if (!inCommand || !edit->undoTextRefused)
        MsgShowF(EditSession(edit), "", "TextBufAlloc: length requested %d, must be between 1 and %d, can not continue.",
                 length, s_textBufMax);
    if (inCommand) edit->undoTextRefused = 1;
    return 1;
}

// On refusal the result is null and the capacity is 0. Otherwise the caller owns the block and
// releases it with TextBufFree or, once it belongs to a line, through the line.
uint8_t* TextBufAlloc(EditRecord* edit, int* capacity, int length) {
    *capacity = 0;
    if (TextBufLengthRefused(edit, length)) return nullptr;
    *capacity = length;
    // Text buffers hold bytes only: they are byte blocks.
    return static_cast<uint8_t*>(MemAllocBytes(static_cast<uint32_t>(length)));
}

void TextBufFree(void* buffer) {
    if (buffer) MemFree(buffer);
}

// Text of up to LINE_INLINE_MAX bytes gets a body of its size, though never below LINE_BODY_MIN.
// Longer text gets the smallest body, and LineSetText then places it outside. Returns null only
// when the size is above the limit. The new line is not linked into any list.
LineRecord* LineNew(EditRecord* edit, const void* text, int size) {
    const int inlineText = size <= LINE_INLINE_MAX ? size : 0;
    const int body = inlineText > LINE_BODY_MIN ? inlineText : LINE_BODY_MIN;
    // A text too long for any line makes no line.
    if (size > s_textBufMax) {
        TextBufLengthRefused(edit, size);
        return nullptr;
    }
    LineRecord* line = static_cast<LineRecord*>(MemAllocBytes(static_cast<uint32_t>(LINE_BODY_OFFSET + body)));
    assert(reinterpret_cast<uintptr_t>(line) % alignof(LineRecord) == 0);
    // This is the one field set by hand, so the others, such as the flags and the length that
    // LineSetText relies on, must come zeroed from the allocator.
    line->visible = 1;
    if (size > 0) {
        // Cannot be refused, because the size was checked against the same limit above.
        const int rc = LineSetText(edit, line, text, size);
        assert(rc == 0);
        (void)rc;
    }
    return line;
}

// Gives the line an outside text block of capacity bytes that starts with the keep bytes at from;
// the block it had outside before is freed once they are copied (from may lie in it). -1 when the
// block is refused: the line is as it was.
static int LineOutsideGrow(EditRecord* edit, LineRecord* line, int capacity, const void* from, int keep) {
    int got = 0;
    uint8_t* text = TextBufAlloc(edit, &got, capacity);
    if (!text) return -1;
    // The copy has to come before both steps below: freeing the old block would destroy the
    // source, and so would OutsideSet when the source is inline text in the body.
    if (keep > 0) memcpy(text, from, static_cast<size_t>(keep));
    if (line->textOutside) TextBufFree(line->Text());
    OutsideSet(line, text, got);
    return 0;
}

// Replaces the whole text and returns 0, or -1 when the size is refused, with the line unchanged.
// A null text empties the line but still provides room for size bytes. The text may be part of the
// line itself, but not of its display copy, which is freed before the bytes are copied.
int LineSetText(EditRecord* edit, LineRecord* line, const void* text, int size) {
    if (size > line->TextCapacity() || size > s_textBufMax) {
        // Tested before anything is freed, so that a refused text leaves the colours and the
        // display copy in place.
        if (TextBufLengthRefused(edit, size)) return -1;
        // The colours were sized for the old room: they are made again when next wanted.
        LineColorBufsFree(edit, line);
        LineDisplayCopyFree(line);
        if (LineOutsideGrow(edit, line, size, text, text ? size : 0) != 0) return -1;
        line->textLength = text ? size : 0;
        return 0;
    }
    // The display copy shows the old text: it is made again when next painted.
    LineDisplayCopyFree(line);
    if (size < 1) {
        line->textLength = 0;
    } else if (text) {
        memmove(line->Text(), text, static_cast<size_t>(size));  // the text may be the line's own
        line->textLength = size;
    } else {
        line->textLength = 0;
    }
    return 0;
}

void LineDisplayCopyFree(LineRecord* line) {
    if (!line->hasExtras) return;
    // As hasExtras is set, this only finds the block and creates nothing; the functions below use
    // it in the same way.
    LineExtras* x = LineExtrasMake(line);
    if (!x->displayCopy) return;
    MemFree(x->displayCopy);
    x->displayCopy = nullptr;
    LineExtrasTrim(line);
}

void LineColorBufsFree(EditRecord* edit, LineRecord* line) {
    if (!line->hasExtras) return;
    LineExtras* x = LineExtrasMake(line);
    if (x->colour1) MemFree(x->colour1);
    if (x->colour2) MemFree(x->colour2);
    x->colour1 = x->colour2 = nullptr;
    LineExtrasTrim(line);
}

// Gives the line two colour buffers of equal capacity, their content still to be filled in.
LineExtras* LineColorBufsNew(EditRecord* edit, LineRecord* line, int capacity) {
    assert(capacity > 0);
    LineColorBufsFree(edit, line);
    // Fetched after the old buffers are freed, because that call may have trimmed away the whole
    // extras block.
    LineExtras* x = LineExtrasMake(line);
    x->colour1 = static_cast<uint8_t*>(MemAllocBytes(static_cast<uint32_t>(capacity)));
    x->colour2 = static_cast<uint8_t*>(MemAllocBytes(static_cast<uint32_t>(capacity)));
    return x;
}

// Releases everything the line owns and leaves it as an empty line with inline text. The edit
// record is needed when the line has find hits or is on the padded list, since both are kept
// outside the line.
void LineBufsFree(EditRecord* edit, LineRecord* line) {
    assert(!line->findHit || edit);
    LineHitsDrop(edit, line);
    if (line->textOutside) {
        MemFree(line->Text());
        line->textOutside = 0;
    }
    if (line->hasExtras) {
        LineExtras* x = LineExtrasMake(line);
        if (x->findSavedLength && edit) PaddedForget(edit, line);
        if (x->displayCopy) MemFree(x->displayCopy);
        if (x->annotation) MemFree(x->annotation);
        if (x->colour1) MemFree(x->colour1);
        if (x->colour2) MemFree(x->colour2);
        // The entry must go along with the block: the table is keyed by address, and a later line
        // may be allocated at the same one.
        ExtrasRemove(line);
        MemFree(x);
        line->hasExtras = 0;
    }
    line->textLength = 0;
}

// Does not unlink the line, so it must already be out of its list, or its neighbours would point
// to freed memory.
void LineFree(EditRecord* edit, LineRecord* line) {
    LineBufsFree(edit, line);
    MemFree(line);
}

static uint8_t* BytesCopy(const uint8_t* src, int capacity, int count) {
    uint8_t* p = static_cast<uint8_t*>(MemAllocBytes(static_cast<uint32_t>(capacity)));
    if (count > 0) memcpy(p, src, static_cast<size_t>(count));
    return p;
}

// Copies the text, colours, type, annotation, excluded count and find hits. The label, line
// command, selection and saved find length are not taken over, so a label does not end up on two
// lines.
LineRecord* LineClone(EditRecord* edit, LineRecord* line) {
    // A line's text is within the limit: its copy is never refused.
    assert(line->textLength <= s_textBufMax);
    LineRecord* copy = LineNew(edit, line->Text(), line->textLength);
    if (line->textLength > 0) {
        // Colour buffers are as long as the text's capacity: the copy's are made for its own.
        const int capacity = copy->TextCapacity();
        const int keep = line->textLength;
        const LineExtras* from = LineExtrasOf(line);
        if (from->colour1) LineExtrasMake(copy)->colour1 = BytesCopy(from->colour1, capacity, keep);
        if (from->colour2) LineExtrasMake(copy)->colour2 = BytesCopy(from->colour2, capacity, keep);
    }
    copy->type = line->type;
    copy->ebcdicText = line->ebcdicText;
    if (const char* annotation = LineExtrasOf(line)->annotation) {
        LineExtras* to = LineExtrasMake(copy);
        to->annotation = static_cast<char*>(MemAlloc(LINE_ANNOT_CAPACITY));
        StrCopyField(to->annotation, LINE_ANNOT_CAPACITY, annotation);
        to->annotCapacity = LINE_ANNOT_CAPACITY;
    }
    // Comes after the type is copied, because LineExcludedCountSet stores a count only in a line
    // of type LINE_EXCLUDED.
    LineExcludedCountSet(copy, line->ExcludedCount());
    if (line->findHit && edit) LineHitsCopy(edit, line, copy);
    return copy;
}

// Makes room for capacity bytes while text and length stay the same; it never shrinks a line.
// Returns 0 when the room is there already and -1 when it is refused. On success the text may have
// moved, so earlier Text() pointers must not be used again.
int LineIncreaseLength(EditRecord* edit, LineRecord* line, int capacity) {
    if (!line) {
        MsgShow(EditSession(edit), "LINE70", "LineIncreaseLength(), NULL line pointer");
        return -1;
    }
    if (capacity > s_textBufMax) {
        TextBufLengthRefused(edit, capacity);
        return -1;
    }
    if (line->TextCapacity() >= capacity || capacity < 1) return 0;
    // An empty line starts afresh: its colours go with its old text. Its annotation is the
    // user's note on the record and stays.
    if (line->textLength == 0) LineColorBufsFree(edit, line);
    if (LineOutsideGrow(edit, line, capacity, line->Text(), line->textLength) != 0) return -1;
    // The display copy is sized by the old capacity: it is made again when next painted.
    LineDisplayCopyFree(line);
    if (LineExtrasOf(line)->colour1 || LineExtrasOf(line)->colour2) {
        // Colour buffers run parallel to the text, so they must reach the new capacity as well.
        // The new ones hold no colours yet, hence the colouring right after.
        LineColorBufsNew(edit, line, capacity);
        LineColorize(edit, line);
    }
    return 0;
}

// Pads up to length and never cuts. A line of 72 padded to 80 gets 8 pad bytes from offset 72. If
// the room is refused the length stays as it was.
static int LinePadWith(EditRecord* edit, LineRecord* line, int length, uint8_t pad) {
    if (line->textLength >= length) return 0;
    if (LineIncreaseLength(edit, line, length) != 0) return -1;
    memset(line->Text() + line->textLength, pad, static_cast<size_t>(length - line->textLength));
    line->textLength = length;
    return 0;
}

// Chooses the pad by the type of the line, whereas the bounded operations below use the pad of the
// file.
int LinePad(EditRecord* edit, LineRecord* line, int length) {
    return LinePadWith(edit, line, length, LinePadChar(edit, line));
}

int LinePadToMaxRecLen(EditRecord* edit, LineRecord* line) {
    if (line->type != LINE_DATA) {
        MsgShow(EditSession(edit), "LINE72",
                "ERROR: function 'LinePadToMaxRecLen()' can only be applied to data lines.");
        return -1;
    }
    return LinePad(edit, line, EditMaxRecLen(edit));
}

// Applies to data lines of variable length files only; with a fixed format the trailing pads are
// part of the record. A line made of nothing but pads ends up with length 0.
void LineTrimPad(EditRecord* edit, LineRecord* line) {
    if (line->type != LINE_DATA) return;
    if (edit && edit->profile && edit->profile->Recfm != 'V') return;
    uint8_t pad = LinePadChar(edit, line);
    while (line->textLength > 0 && line->Text()[line->textLength - 1] == pad) line->textLength--;
}

// Lays the source over the target within the bounds, filling only the target's pad positions.
// Source "AB C" over target "X  D" gives "XB D" and -1: B lands on a blank, while A and C meet
// other characters, which stay. A conflict does not stop the loop, so -1 can come with a partly
// changed target.
int LineOverlay(EditRecord* edit, LineRecord* target, LineRecord* source) {
    int left, right;
    EditBounds(edit, &left, &right);
    uint8_t pad = EditPadChar(edit);
    // The target is brought to the source's length first, so that each column read in the loop
    // exists in both lines.
    if (LinePadWith(edit, target, source->textLength, pad) != 0) return -1;
    LineJournal(edit, target);
    if (left > source->textLength) {
        SessionContext* s = EditSession(edit);
        MsgShowOnce(s, &s->overlayBoundsMsgShown, "", "Overlay text is not within current bounds, command ignored.");
        return -1;
    }
    int result = 0;
    int end = source->textLength < right ? source->textLength : right;
    for (int c = left; c <= end; c++) {
        uint8_t sc = source->Text()[c - 1];
        uint8_t& tc = target->Text()[c - 1];
        if (sc == pad || sc == tc) continue;
        if (tc == pad)
            tc = sc;
        else
            result = -1;
    }
    return result;
}

// Columns (1-based) of the first and last non-pad character in from..to, or 0 when none.
static int FirstNonPad(const uint8_t* t, int from, int to, uint8_t pad) {
    for (int c = from; c <= to; c++)
        if (t[c - 1] != pad) return c;
    return 0;
}
static int LastNonPad(const uint8_t* t, int from, int to, uint8_t pad) {
    for (int c = to; c >= from; c--)
        if (t[c - 1] != pad) return c;
    return 0;
}


// Appends the bounded text of the second line to that of the first, with one pad between them. The
// checks all come before the first change of text, so a refused join leaves both texts alone.
int LineJoin(EditRecord* edit, LineRecord* first, LineRecord* second) {
    SessionContext* s = EditSession(edit);
    int left, right;
    EditBounds(edit, &left, &right);
    uint8_t pad = EditPadChar(edit);
    if (LineHasLineCmd(edit, second)) {
        MsgShow(s, "", "Second line has pending line command, can't join.");
        return -1;
    }
    if (first->textLength < left || second->textLength < left) {
        MsgShow(s, "", "First or second line has no text within bounds, can't join.");
        return -1;
    }
    int end1 = first->textLength < right ? first->textLength : right;
    int aEnd = LastNonPad(first->Text(), left, end1, pad);
    if (!aEnd) {
        MsgShow(s, "", "First line has no text within bounds, can't join.");
        return -1;
    }
    int end2 = second->textLength < right ? second->textLength : right;
    int bStart = FirstNonPad(second->Text(), left, end2, pad);
    if (!bStart) {
        MsgShow(s, "", "Second line has no text within bounds, can't join.");
        return -1;
    }
    int bEnd = LastNonPad(second->Text(), left, end2, pad);
    int aLen = aEnd - left + 1;
    int bLen = bEnd - bStart + 1;
    // Columns left of the bounds, the first text, one pad, the second text. With left bound 1,
    // "ABC" and "  DEF" give 0 + 3 + 1 + 3 = 7. With left bound 8 and the same text lengths it is
    // 7 + 3 + 1 + 3 = 14.
    int joined = (left - 1) + aLen + 1 + bLen;
    if (joined > right) {
        MsgShow(s, "", "Joined text would be beyond right bound, can't join.");
        return -1;
    }
    int total = joined;
    // Text beyond the right bound keeps its columns, so the line does not become shorter than it
    // was.
    if (first->textLength > right) total = first->textLength;
    if (LineIncreaseLength(edit, first, total) != 0) return -1;

    LineJournal(edit, first);
    char* scratch = EditScratchBufGet(edit);
    uint8_t* work = reinterpret_cast<uint8_t*>(scratch);
    uint8_t* own = nullptr;
    if (total > ScratchHeader(scratch)->capacity) {
        // A line longer than the record length (the profile was narrowed after the load).
        own = static_cast<uint8_t*>(MemAlloc(static_cast<uint32_t>(total)));
        work = own;
    }
    // The bytes up to aEnd include the columns left of the bounds, so these are carried over
    // unchanged.
    memcpy(work, first->Text(), static_cast<size_t>(aEnd));
    work[aEnd] = pad;
    memcpy(work + aEnd + 1, second->Text() + bStart - 1, static_cast<size_t>(bLen));
    if (first->textLength > right) {
        // Fills the columns between the joined text and the right bound, so that the tail copied
        // next starts again at column right + 1.
        memset(work + joined, pad, static_cast<size_t>(right - joined));
        memcpy(work + right, first->Text() + right, static_cast<size_t>(first->textLength - right));
    }
    memcpy(first->Text(), work, static_cast<size_t>(total));
    first->textLength = total;
    if (own) MemFree(own);
    LineTrimPad(edit, first);
    LineColorize(edit, first);

    // The second line goes away when nothing outside the bounds would be lost with it (left bound
    // 1 and no text past the right one), or when the columns before the bounds start with line
    // numbers. In the other cases only its bounded text is blanked.
    int deleteSecond = 0;
    if (left == 1 && second->textLength <= right) deleteSecond = 1;
    if (left > 1 && edit && edit->profile && edit->profile->NumberType != NUMTYPE_NONE &&
        edit->profile->NumberColStart == 1)
        deleteSecond = 1;
    if (deleteSecond) {
        LineDelete(edit, second, 1, 0);
    } else {
        LineJournal(edit, second);
        memset(second->Text() + left - 1, pad, static_cast<size_t>(end2 - left + 1));
        LineTrimPad(edit, second);
        LineColorize(edit, second);
    }
    // Gives back the pointer that was lent, not work, which may have been the separate block.
    // There is no return between the borrowing and this point, so the buffer is not left in use.
    ScratchGiveBack(edit, scratch);
    return 0;
}

// Column shifts run through a scratch record buffer: the bounded range is rebuilt there and
// copied back.
static int ColShift(EditRecord* edit, LineRecord* line, int n, int toRight) {
    // Only the columns within the bounds move, and what is pushed over an edge is lost. With
    // bounds 1 to 5 and n = 2, "ABCDE" becomes "  ABC" to the right and "CDE  " to the left. An
    // empty line, a line ending before the left bound, or n below 1 is no error and changes
    // nothing.
    if (!line->Text() || line->textLength < 1) return 0;
    int left, right;
    EditBounds(edit, &left, &right);
    if (line->textLength < left || n < 1 || right < left) return 0;
    uint8_t pad = EditPadChar(edit);
    // A right shift needs the full range up to the right bound. The room is secured before
    // journalling, so that a refusal leaves nothing half done.
    if (toRight && LineIncreaseLength(edit, line, right) != 0) return -1;
    LineJournal(edit, line);
    if (toRight) LinePadWith(edit, line, right, pad);
    int end = line->textLength < right ? line->textLength : right;
    int w = end - left + 1;
    // A shift wider than the range would make w - k negative; cut to w, it blanks the whole range.
    int k = n < w ? n : w;
    char* scratch = EditScratchBufGet(edit);
    uint8_t* work = reinterpret_cast<uint8_t*>(scratch);
    uint8_t* own = nullptr;
    if (w > ScratchHeader(scratch)->capacity) {
        own = static_cast<uint8_t*>(MemAlloc(static_cast<uint32_t>(w)));
        work = own;
    }
    uint8_t* range = line->Text() + left - 1;
    if (toRight) {
        memset(work, pad, static_cast<size_t>(k));
        memcpy(work + k, range, static_cast<size_t>(w - k));
    } else {
        memcpy(work, range + k, static_cast<size_t>(w - k));
        memset(work + w - k, pad, static_cast<size_t>(k));
    }
    memcpy(range, work, static_cast<size_t>(w));
    if (own) MemFree(own);
    ScratchGiveBack(edit, scratch);
    LineTrimPad(edit, line);
    LineColorize(edit, line);
    return 0;
}

int LineColShiftLeft(EditRecord* edit, LineRecord* line, int n) { return ColShift(edit, line, n, 0); }
int LineColShiftRight(EditRecord* edit, LineRecord* line, int n) { return ColShift(edit, line, n, 1); }

// Columns c and c + 1 must both be pads and lie within the right bound. A single pad separates
// words and does not count as a gap.
static int IsGapAt(const uint8_t* t, int c, int right, uint8_t pad) {
    return c + 1 <= right && t[c - 1] == pad && t[c] == pad;
}

// Start of the next gap of two or more pad characters at or after column from, or 0.
static int NextGap(const uint8_t* t, int from, int right, uint8_t pad) {
    for (int c = from; c + 1 <= right; c++)
        if (IsGapAt(t, c, right, pad)) return c;
    return 0;
}

// Takes the number of columns that could not be shifted. If any are left the line is flagged as an
// error, and the message appears once per edit record as long as its flag stays set.
static void DataShiftEnd(EditRecord* edit, LineRecord* line, int n) {
    LineTrimPad(edit, line);
    LineColorize(edit, line);
    if (n < 1) return;
    line->error = 1;
    const char* id = Edition().dataShiftIncompleteId;
    if (edit) MsgShowOnce(EditSession(edit), &edit->dataShiftMsgShown, id ? id : "", "Data shift incomplete.");
}

// Moves the first text that follows a gap of two or more pads to the left, using up that gap but
// keeping one pad of it. With bounds 1 to 10 and n = 2, "A   BC" becomes "A BC". With n = 3 the
// gap is used up after two columns, so one remains and the line is marked incomplete.
int LineDataShiftLeft(EditRecord* edit, LineRecord* line, int n) {
    int left, right;
    EditBounds(edit, &left, &right);
    uint8_t pad = EditPadChar(edit);
    // Each pass pads the line to the right bound: its room is made first, or nothing moves.
    if (n >= 1 && line->textLength >= left && LineIncreaseLength(edit, line, right) != 0) return -1;
    LineJournal(edit, line);
    while (n >= 1) {
        if (line->textLength < left) {
            // There is no data within the bounds to shift, so the rest is dropped and the line is
            // not reported as incomplete.
            n = 0;
            break;
        }
        // Padding up to the bound gives the last segment a gap behind it. The room was made above,
        // so the text does not move here.
        LinePadWith(edit, line, right, pad);
        uint8_t* t = line->Text();
        // The first gap of two or more pads that a non-pad character follows within the bounds.
        int gap = 0, seg = 0;
        for (int c = left; c <= right;) {
            if (t[c - 1] != pad) {
                c++;
                continue;
            }
            int e = c;
            while (e + 1 <= right && t[e] == pad) e++;
            // The pads must be followed by text within the bounds; the blank tail of the line is
            // therefore not taken for a gap to close.
            if (e - c + 1 >= 2 && e + 1 <= right) {
                gap = c;
                seg = e + 1;
                break;
            }
            c = e + 1;
        }
        if (!gap) break;
        int segEndGap = NextGap(t, seg, right, pad);
        // Text that runs on to the right bound without a gap of two pads has no clear end, so it
        // is not moved.
        if (!segEndGap) break;
        int segEnd = segEndGap - 1;
        int moved = 0;
        // Moves one column per round. The condition leaves one pad at the gap's start, so two
        // words never run together, and the freed column behind the segment becomes a pad.
        while (n >= 1 && seg - gap >= 2) {
            memmove(t + seg - 2, t + seg - 1, static_cast<size_t>(segEnd - seg + 1));
            t[segEnd - 1] = pad;
            seg--;
            segEnd--;
            n--;
            moved = 1;
        }
        if (!moved) break;
    }
    DataShiftEnd(edit, line, n);
    return 0;
}

// Moves the first text that has a pad in front of it to the right, into the next gap of two or
// more pads. With bounds 1 to 10, "A BC    D" and n = 2 give "A   BC  D". With n = 4 only three
// columns are free, as one pad has to stay before D, and the line is marked incomplete.
int LineDataShiftRight(EditRecord* edit, LineRecord* line, int n) {
    int left, right;
    EditBounds(edit, &left, &right);
    uint8_t pad = EditPadChar(edit);
    // Each pass pads the line to the right bound: its room is made first, or nothing moves.
    if (n >= 1 && line->textLength >= left && LineIncreaseLength(edit, line, right) != 0) return -1;
    LineJournal(edit, line);
    while (n >= 1) {
        if (line->textLength < left) {
            n = 0;
            break;
        }
        LinePadWith(edit, line, right, pad);
        uint8_t* t = line->Text();
        int c = left;
        while (c <= right && t[c - 1] != pad) c++;
        int pads = 0;
        while (c <= right && t[c - 1] == pad) {
            c++;
            pads++;
        }
        if (pads < 1 || c > right) break;
        int seg = c;
        int gap = NextGap(t, seg, right, pad);
        if (!gap) break;
        int moved = 0;
        // Stops when one pad is left. The next pass then sees the moved text and its neighbour as
        // one segment and pushes both into a later gap, if there is one.
        while (n >= 1 && IsGapAt(t, gap, right, pad)) {
            memmove(t + seg, t + seg - 1, static_cast<size_t>(gap - seg));
            t[seg - 1] = pad;
            seg++;
            gap++;
            n--;
            moved = 1;
        }
        if (!moved) break;
    }
    DataShiftEnd(edit, line, n);
    return 0;
}

// Mode 1 gives upper case and mode 2 lower case, with the letters taken from the file's own
// character code.
static uint8_t CaseConvert(EditRecord* edit, uint8_t ch, int mode) {
    if (EditIsEbcdic(edit))
        return static_cast<uint8_t>(mode == 1 ? EbcdicCharUpper(ch) : EbcdicCharLower(ch));
    if (mode == 1) return AsciiUpper(ch);
    if (mode == 2) return AsciiLower(ch);
    return ch;
}

// The caller must have cut the end column to the text length, since it is not checked here. An
// empty range is not journalled.
static void CaseRange(EditRecord* edit, LineRecord* line, int from, int to, int mode) {
    if (from < 1 || from > to) return;
    LineJournal(edit, line);
    for (int c = from; c <= to; c++) line->Text()[c - 1] = CaseConvert(edit, line->Text()[c - 1], mode);
}

void LineCaseBounds(EditRecord* edit, LineRecord* line, int mode) {
    if (!line->Text() || line->textLength < 1) return;
    int left, right;
    EditBounds(edit, &left, &right);
    if (left > line->textLength) return;
    CaseRange(edit, line, left, right < line->textLength ? right : line->textLength, mode);
}

void LineLowerBounds(EditRecord* edit, LineRecord* line) { LineCaseBounds(edit, line, 2); }

// The end column is cut to the text length. A first column below 1 changes nothing, because
// CaseRange turns it away.
void LineCaseCols(EditRecord* edit, LineRecord* line, int c1, int c2, int mode) {
    if (!line->Text() || line->textLength < 1) return;
    int e = line->textLength < c2 ? line->textLength : c2;
    CaseRange(edit, line, c1 < e ? c1 : e, e, mode);
}

void LineLowerCols(EditRecord* edit, LineRecord* line, int c1, int c2) { LineCaseCols(edit, line, c1, c2, 2); }

// Null or empty text clears the field. Otherwise the command is cut to the prefix width, 7 if none
// is set, and filled up with blanks: "DELETE99" is stored as "DELETE9" when no prefix width is
// set.
void LineCmdFieldSet(EditRecord* edit, LineRecord* line, const char* text) {
    if (!text || !*text) {
        if (!line->hasExtras) return;
        memcpy(LineExtrasMake(line)->lineCmd, LINE_FIELD_BLANKS, LINE_FIELD_WIDTH + 1);
        LineExtrasTrim(line);
        return;
    }
    int width = (edit && edit->prefixWidth) ? edit->prefixWidth : 7;
    if (width > LINE_FIELD_WIDTH) width = LINE_FIELD_WIDTH;
    int n = static_cast<int>(strlen(text));
    if (n > width) {
        MsgShowF(EditSession(edit), "LINE135", "Line command '%s' truncated to max width for line command field.",
                 text);
        n = width;
    }
    LineExtras* x = LineExtrasMake(line);
    memcpy(x->lineCmd, LINE_FIELD_BLANKS, LINE_FIELD_WIDTH + 1);
    memcpy(x->lineCmd, text, static_cast<size_t>(n));
}

void LineLabelClear(EditRecord* edit, LineRecord* line) {
    if (!line->hasExtras) return;
    memcpy(LineExtrasMake(line)->label, LINE_FIELD_BLANKS, LINE_FIELD_WIDTH + 1);
    LineExtrasTrim(line);
}

// Builds the label from a dot and the letters and digits after the first character of name, so
// ".ab1-x" becomes ".AB1" filled with blanks. The first character is skipped unread, so name must
// not be an empty string.
void LineLabelSet(EditRecord* edit, LineRecord* line, const char* name) {
    char label[LINE_FIELD_WIDTH + 1];
    int n = 0;
    label[n++] = '.';
    for (int i = 1; name[i] && n < LINE_FIELD_WIDTH && isalnum(static_cast<unsigned char>(name[i])); ++i)
        label[n++] = static_cast<char>(toupper(static_cast<unsigned char>(name[i])));
    while (n < LINE_FIELD_WIDTH) label[n++] = ' ';
    label[n] = 0;
    // A label belongs to one line, so any other line that has it loses it. The comparison works on
    // the full field because labels are stored in upper case and blank filled.
    for (LineRecord* l = LineFirst(&edit->lines); l; l = l->next)
        if (l != line && !memcmp(l->Label(), label, LINE_FIELD_WIDTH)) LineLabelClear(edit, l);
    memcpy(LineExtrasMake(line)->label, label, LINE_FIELD_WIDTH + 1);
    edit->labelsChanged = 1;
}

// Stores a field that is already formatted, LINE_FIELD_WIDTH characters long; a blank one clears
// the label. Unlike LineLabelSet it neither looks for the same label on other lines nor sets
// labelsChanged.
void LineLabelPut(LineRecord* line, const char* field) {
    if (!line->hasExtras && !memcmp(field, LINE_FIELD_BLANKS, LINE_FIELD_WIDTH)) return;
    LineExtras* x = LineExtrasMake(line);
    memcpy(x->label, field, LINE_FIELD_WIDTH);
    x->label[LINE_FIELD_WIDTH] = '\0';
    LineExtrasTrim(line);
}

int LineHasLineCmd(EditRecord* edit, LineRecord* line) {
    const char* cmd = line->LineCmd();
    for (int i = 0; i < LINE_FIELD_WIDTH; i++)
        if (cmd[i] != ' ') return 1;
    return 0;
}

void LineExcludeMarkerText(EditRecord* edit, LineRecord* marker, int width, int count) {
    // The outside block has to be freed before the width is written, because its address lies in
    // the same body bytes.
    if (marker->textOutside) {
        LineColorBufsFree(edit, marker);
        MemFree(marker->Text());
        marker->textOutside = 0;
    }
    marker->textLength = 0;
    // The width stays in the body the marker's text does not use.
    const int32_t w = width > LINE_EXCLUDE_MAX_WIDTH ? LINE_EXCLUDE_MAX_WIDTH : width;
    memcpy(marker->body, &w, sizeof w);
    LineExcludedCountSet(marker, count);
}

// Centres the text between dashes, and an odd dash goes to the right. For width 40 and count 12
// the text has 19 characters, which leaves 21: 10 dashes before and 11 after. With fewer than 2
// columns to spare only the text is written, even if it is longer than width, so out must have
// room for it. No terminating zero is added.
int LineExcludeMarkerFormat(int width, int count, uint8_t* out) {
    if (width > LINE_EXCLUDE_MAX_WIDTH) width = LINE_EXCLUDE_MAX_WIDTH;
    char text[64];
    int len = snprintf(text, sizeof text, " %d lines excluded ", count);
    if (width - len >= 2) {
        int h = (width - len) / 2;
        int hr = h + (width - len) % 2;
        memset(out, '-', static_cast<size_t>(h));
        memcpy(out + h, text, static_cast<size_t>(len));
        memset(out + h + len, '-', static_cast<size_t>(hr));
        return width;
    }
    memcpy(out, text, static_cast<size_t>(len));
    return len;
}

// Returns the line's own text when no translation is needed, otherwise a copy owned by the line.
// The copy is built anew at each call, so an earlier pointer is invalid after the next call or
// after a change of the text.
const uint8_t* LineDisplayText(EditRecord* edit, LineRecord* line) {
    if (line->textLength < 1 || (line->type != LINE_DATA && line->type != LINE_MASK) || !EditIsEbcdic(edit))
        return line->Text();
    LineExtras* x = LineExtrasMake(line);
    if (x->displayCopy) MemFree(x->displayCopy);
    x->displayCopy = static_cast<uint8_t*>(MemAllocBytes(static_cast<uint32_t>(line->TextCapacity())));
    SessionContext* s = EditSession(edit);
    int rc = 0;
    if (edit->profile->CharsetDisplay == CHARSET_ISO8859)
        rc = XlateBuf1(s, line->Text(), x->displayCopy, line->textLength);
    else if (edit->profile->CharsetDisplay == CHARSET_IBMPC)
        rc = XlateBuf3(s, line->Text(), x->displayCopy, line->textLength);
    // A table that cannot be loaded has been named; the bytes show as dots, never untranslated.
    if (rc != 0) memset(x->displayCopy, '.', static_cast<size_t>(line->textLength));
    return x->displayCopy;
}

int LineIsShown(EditRecord* edit, LineRecord* line) {
    if (line->type == LINE_EXCLUDED) {
        // The setting of the edit in the session's top task decides here, not that of the edit
        // record passed in.
        EditRecord* current = EditOfTopTask(EditSession(edit));
        if (current && current->hideX) return 0;
    }
    return line->visible;
}

// Tells whether text lies beyond a column. The search stops at the first such character: with
// column 72 and characters at 75 and 78 the result is 75. A result not above column is the true
// last one, and 0 also stands for a line no longer than column.
int LineLastNonPad(EditRecord* edit, LineRecord* line, int column) {
    if (line->textLength <= column) return 0;
    uint8_t pad = LinePadChar(edit, line);
    int last = 0;
    for (int c = 1; c <= line->textLength; c++) {
        if (line->Text()[c - 1] != pad) last = c;
        if (last > column) break;
    }
    return last;
}

void LineAnnotFree(LineRecord* line) {
    if (!line->hasExtras) return;
    LineExtras* x = LineExtrasMake(line);
    if (!x->annotation) return;
    MemFree(x->annotation);
    x->annotation = nullptr;
    x->annotCapacity = 0;
    LineExtrasTrim(line);
}

// Null is stored as an empty annotation and does not remove it; LineAnnotFree does that. The
// buffer has a fixed size and is used again for later texts.
void LineAnnotSet(EditRecord* edit, LineRecord* line, const char* text) {
    LineExtras* x = LineExtrasMake(line);
    if (!x->annotation) {
        x->annotation = static_cast<char*>(MemAlloc(LINE_ANNOT_CAPACITY));
        x->annotCapacity = LINE_ANNOT_CAPACITY;
    }
    StrCopyField(x->annotation, LINE_ANNOT_CAPACITY, text ? text : "");
    if (!edit) return;
    edit->hasAnnotations = 1;
    // The hint is for users who have just entered a text that is not displayed, which is the case
    // when the annotation width is 0.
    if (!text || !*text || !edit->profile || edit->profile->AnnotationWidth != 0) return;
    SessionContext* s = edit->session;
    // Only the last file hinted at is remembered, so repeated annotations in one file stay quiet,
    // while going back and forth between two files shows the hint again.
    if (strcmp(edit->fullName, s->annotHintFile) == 0) return;
    StrCopyField(s->annotHintFile, edit->fullName);
    const char* word = EditModeWord(edit->mode);
    MsgShowF(s, "",
             "To see annotation text for file\n\n%s\n\nexit %s on this file,\n\ninvoke menu OPTIONS, item FILE "
             "PROFILES, item GENERAL,\n\ndouble click on list entry  '%s',\n\nset field  'AnnotationWidth'  to a "
             "value greater than 0,\n\nre-launch %s on this file.",
             edit->fullName, word, edit->profile->profileName, word);
}
