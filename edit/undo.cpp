// Undo journal: the code that changes, deletes or inserts a line journals it first; UNDO takes
// back the entries of the newest interaction together.
#include "edit/clrspec.h"
#include "edit/undo.h"

#include <windows.h>

#include <cassert>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "edit/colorize.h"
#include "edit/editrec.h"
#include "edit/editstate.h"
#include "edit/editwnd.h"
#include "edit/hits.h"
#include "edit/line.h"
#include "edit/lineprim.h"
#include "edit/profile.h"
#include "edit/xstack.h"

// The blocks the entries are packed into: each as large as the allocator gives, filled from the
// bottom; the newest block is first. An entry is pushed at the top of the newest block, and taking
// back the newest entry lowers the top to it (entries above it were dropped before: they are dead),
// giving back blocks that hold nothing below the top.
struct UndoChunk {
    UndoChunk* older;
    uint32_t used;  // bytes of data in use
    uint32_t pad;
};
static const uint32_t CHUNK_DATA = MEM_MAX_REQUEST - static_cast<uint32_t>(sizeof(UndoChunk));

static uint8_t* ChunkData(UndoChunk* c) { return reinterpret_cast<uint8_t*>(c + 1); }
static uint32_t Aligned(uint32_t n) { return (n + 7u) & ~7u; }

static int ChunkHolds(UndoChunk* c, const void* p) {
    const uint8_t* b = static_cast<const uint8_t*>(p);
    return b >= ChunkData(c) && b < ChunkData(c) + CHUNK_DATA;
}

// Room for an entry and extra bytes behind it at the top of the journal, its header cleared.
static UndoEntry* EntryRoom(EditRecord* edit, uint32_t extra) {
    const uint32_t size = static_cast<uint32_t>(sizeof(UndoEntry)) + Aligned(extra);
    assert(size <= CHUNK_DATA);
    UndoChunk* c = edit->undoChunks;
    if (!c || CHUNK_DATA - c->used < size) {
        c = static_cast<UndoChunk*>(MemAlloc(MEM_MAX_REQUEST));
        c->older = edit->undoChunks;
        edit->undoChunks = c;
    }
    UndoEntry* e = reinterpret_cast<UndoEntry*>(ChunkData(c) + c->used);
    c->used += size;
    memset(e, 0, sizeof *e);
    return e;
}

// The entry e was the newest live one and is done with: the top comes down to it.
static void EntryRetract(EditRecord* edit, UndoEntry* e) {
    while (edit->undoChunks && !ChunkHolds(edit->undoChunks, e)) {
        UndoChunk* c = edit->undoChunks;
        edit->undoChunks = c->older;
        MemFree(c);
    }
    UndoChunk* c = edit->undoChunks;
    assert(c);
    if (!c) return;
    c->used = static_cast<uint32_t>(reinterpret_cast<uint8_t*>(e) - ChunkData(c));
    if (c->used == 0) {
        edit->undoChunks = c->older;
        MemFree(c);
    }
}

// An empty journal holds no block.
static void ChunksFreeAll(EditRecord* edit) {
    while (UndoChunk* c = edit->undoChunks) {
        edit->undoChunks = c->older;
        MemFree(c);
    }
}

// Links a new entry at the head; the caller sets what it keeps of the line (saved or length).
static void EntryLink(EditRecord* edit, UndoEntry* e, int kind, LineRecord* line, int dataColumn) {
    e->kind = static_cast<uint32_t>(kind) & 3u;
    e->line = line;
    e->sequence = edit->undoSequence;
    e->dataColumn = static_cast<uint32_t>(dataColumn < 0 ? 0 : dataColumn > UNDO_DATA_COLUMN_MAX ? UNDO_DATA_COLUMN_MAX : dataColumn);
    e->fresh = edit->undoCommandDepth > 0;
    e->next = edit->undoHead;
    edit->undoHead = e;
    if (!edit->undoTail) edit->undoTail = e;
}

// The copy a changed entry owns, or null when its before-image is behind it.
static LineRecord* EntryCopy(const UndoEntry* e) { return e->kind == UNDO_CHANGED && e->copied ? e->saved : nullptr; }

const uint8_t* UndoEntryImage(const UndoEntry* e, int32_t* length) {
    if (LineRecord* copy = EntryCopy(e)) {
        *length = copy->textLength;
        return copy->Text();
    }
    *length = e->image.length;
    return reinterpret_cast<const uint8_t*>(e + 1);
}

int UndoJournalling(EditRecord* edit) {
    return edit && (edit->undoForced > 0 || VarIsTrue(edit->session, "ZEDIT.UNDO"));
}

// A kept line follows the file's trailing-blank rule, as a saved record would.
static void KeptLineTrailingBlanks(EditRecord* edit, LineRecord* line) {
    FileProfile* p = edit->profile;
    if (!p || p->Recfm != 'V' || line->type != LINE_DATA) return;
    if (p->TrailingBlanksOption[0] == 'P') LinePadToMaxRecLen(edit, line);
    else if (p->TrailingBlanksOption[0] == 'S') LineTrimPad(edit, line);
}

// The length of a changed line's before-image under the same rule: its bytes, then pad
// characters up to the record length (pad), or less its trailing pad characters (strip).
static int32_t ImageLength(EditRecord* edit, LineRecord* line, int* padded) {
    *padded = 0;
    int32_t n = line->textLength;
    // A blank-sensitive search padded the line for itself: the padding is no part of the record.
    if (line->FindSavedLength() > 0 && line->FindSavedLength() - 1 < n) n = line->FindSavedLength() - 1;
    FileProfile* p = edit->profile;
    if (!p || p->Recfm != 'V' || line->type != LINE_DATA) return n;
    const uint8_t pad = EditPadChar(edit);
    if (p->TrailingBlanksOption[0] == 'P') {
        if (EditMaxRecLen(edit) > n) {
            *padded = 1;
            n = EditMaxRecLen(edit);
        }
    } else if (p->TrailingBlanksOption[0] == 'S') {
        while (n > 0 && line->Text()[n - 1] == pad) --n;
    }
    return n;
}

void UndoLogChange(EditRecord* edit, LineRecord* line) { UndoLogChangeFrom(edit, line, 0); }

void UndoLogChangeFrom(EditRecord* edit, LineRecord* line, int from) {
    int column = edit->horizOffset + 1;
    if (edit->cursorCol > edit->prefixWidth) column = edit->horizOffset + edit->cursorCol - edit->prefixWidth;
    int padded = 0;
    const int32_t length = ImageLength(edit, line, &padded);
    if (static_cast<uint32_t>(length) + sizeof(UndoEntry) + 8u > CHUNK_DATA) {
        // Longer than a block can hold behind an entry: a copy of the line of its own.
        LineRecord* copy = LineNew(edit, line->Text(), line->textLength);
        assert(copy);  // a line's own text is never refused
        copy->type = line->type;
        copy->ebcdicText = line->ebcdicText;
        KeptLineTrailingBlanks(edit, copy);
        UndoEntry* e = EntryRoom(edit, 0);
        EntryLink(edit, e, UNDO_CHANGED, line, column);
        e->saved = copy;
        e->copied = 1;
        return;
    }
    int32_t have = length < line->textLength ? length : line->textLength;
    if (line->FindSavedLength() > 0 && line->FindSavedLength() - 1 < have) have = line->FindSavedLength() - 1;
    // The bytes before the offset stay on the line: the image starts there.
    if (from > have) from = have;
    if (from < 0) from = 0;
    UndoEntry* e = EntryRoom(edit, static_cast<uint32_t>(length - from));
    uint8_t* image = reinterpret_cast<uint8_t*>(e + 1);
    if (have > from) memcpy(image, line->Text() + from, static_cast<size_t>(have - from));
    if (padded) memset(image + have - from, EditPadChar(edit), static_cast<size_t>(length - have));
    EntryLink(edit, e, UNDO_CHANGED, line, column);
    e->image.length = length - from;
    e->image.from = from;
}

void UndoLogDelete(EditRecord* edit, LineRecord* line, LineRecord* following) {
    KeptLineTrailingBlanks(edit, line);
    LineCmdFieldSet(nullptr, line, "");
    LineLabelClear(nullptr, line);
    LineSelSet(line, 0, 0);
    line->error = 0;
    LineHitsDrop(edit, line);
    line->insertedUntyped = 0;
    line->journalled = 0;
    line->visible = 1;
    UndoEntry* e = EntryRoom(edit, 0);
    EntryLink(edit, e, UNDO_DELETED, line, 0);
    e->saved = following;
}

void UndoLogInsert(EditRecord* edit, LineRecord* line) {
    EntryLink(edit, EntryRoom(edit, 0), UNDO_INSERTED, line, 0);
}

// What an entry owns: a deleted line, or the copy of a long changed line.
static void EntryOwnedFree(EditRecord* edit, UndoEntry* e) {
    LineRecord* owned = e->kind == UNDO_DELETED ? e->line : EntryCopy(e);
    if (owned) LineFree(edit, owned);
    e->line = nullptr;
    e->saved = nullptr;
    e->copied = 0;
}

void UndoJournalFree(EditRecord* edit) {
    if (edit->undoCommandDepth > 0 && edit->undoHead) edit->undoDropped = 1;
    for (UndoEntry* e = edit->undoHead; e; e = e->next) EntryOwnedFree(edit, e);
    edit->undoHead = nullptr;
    edit->undoTail = nullptr;
    ChunksFreeAll(edit);
}

void UndoLineForget(EditRecord* edit, LineRecord* line, LineRecord* successor) {
    UndoEntry* prev = nullptr;
    UndoEntry* e = edit->undoHead;
    while (e) {
        UndoEntry* next = e->next;
        if (e->kind == UNDO_DELETED && e->saved == line) e->saved = successor;
        if (e->kind == UNDO_DELETED || e->line != line) {
            prev = e;
            e = next;
            continue;
        }
        // Unlinked, the entry is dead: its room comes back when the top comes down past it.
        if (LineRecord* copy = EntryCopy(e)) LineFree(edit, copy);
        if (prev) prev->next = next;
        else edit->undoHead = next;
        if (edit->undoTail == e) edit->undoTail = prev;
        e = next;
    }
    if (!edit->undoHead) ChunksFreeAll(edit);
}

static int EditHasColorization(EditRecord* edit) { return EditClrSpec(edit) != nullptr; }

static void ChangeTakeBack(EditRecord* edit, UndoEntry* e) {
    LineRecord* line = e->line;
    int32_t length = 0;
    const uint8_t* image = UndoEntryImage(e, &length);
    const int32_t from = EntryCopy(e) ? 0 : e->image.from;
    assert(from <= line->textLength);
    // A change taken back after a save leaves the file different from the disk again.
    if (line->textLength != from + length ||
        (length > 0 && memcmp(line->Text() + from, image, static_cast<size_t>(length)) != 0))
        edit->modified = 1;
    // The annotation belongs to the line, not to its text: it stays.
    LineDisplayCopyFree(line);
    LineColorBufsFree(edit, line);
    // The old text was the line's: it is within the limit of a line's text, never refused.
    int rc;
    if (LineRecord* copy = EntryCopy(e)) {
        rc = LineSetText(edit, line, copy->Text(), copy->textLength);
        LineFree(edit, copy);
        e->saved = nullptr;
        e->copied = 0;
    } else {
        // The old bytes go back into the line's own buffer when they fit: taking back a large
        // change needs no memory of its own. The bytes before the image's offset stayed.
        if (from == 0) {
            rc = LineSetText(edit, line, image, length);
        } else {
            rc = LineIncreaseLength(edit, line, from + length);
            if (rc == 0 && length > 0) memcpy(line->Text() + from, image, static_cast<size_t>(length));
            if (rc == 0) line->textLength = from + length;
        }
    }
    assert(rc == 0);
    (void)rc;
    if (EditHasColorization(edit)) LineColorize(edit, line);
    line->numberChecked = 0;
    line->journalled = 0;
    line->visible = 1;
    if (EditCursorLine(edit) == line) {
        if (edit->horizOffset >= e->dataColumn) edit->horizOffset = e->dataColumn - 1;
        edit->cursorCol = edit->prefixWidth - edit->horizOffset + e->dataColumn;
        edit->cursorMoved = 1;
    }
}

static void DeleteTakeBack(EditRecord* edit, UndoEntry* e) {
    SessionContext* s = edit->session;
    LineRecord* line = e->line;
    LineRecord* following = e->saved ? e->saved : LineLast(&edit->lines);
    edit->modified = 1;
    EditRecord* current = EditOfTopTask(s);
    if ((following->type == LINE_EXCLUDED && current && current->hideX) || !following->visible) {
        MsgShow(s, "UNDO07", "Excluded lines reset by UNDO");
        EditResetCmd(edit, "EXCLUDED");
    }
    DListInsertBefore(&edit->lines, LineNode(following), LineNode(line));
    LineNumbersStale(edit, line);
    line->numberChecked = 0;
    e->line = nullptr;
    if (edit->frame[0] == following) edit->frame[0] = line;
    EditFrameBuild(edit);
}

static void InsertTakeBack(EditRecord* edit, UndoEntry* e) {
    LineRecord* line = e->line;
    edit->modified = 1;
    LineNumbersStale(edit, line, 1);
    if (line->wasCols || line->wasNote) {
        line->type = line->wasCols ? LINE_COLS : LINE_NOTE;
        line->wasCols = line->wasNote = 0;
        LineColorBufsFree(edit, line);
        return;
    }
    // The line is freed: nothing of the edit may keep pointing at it.
    EditLineRefsForget(edit, line);
    XstackLineForget(edit, line);
    if (edit->frame[0] == line) edit->frame[0] = line->next;
    if (edit->lastFindHit == line) edit->lastFindHit = nullptr;
    if (edit->clrCommentLine == line) edit->clrCommentOpen = 0, edit->clrCommentLine = nullptr;
    if (edit->entryLine == line) edit->entryLine = nullptr;
    if (edit->lastEnteredLine == line) edit->lastEnteredLine = nullptr;
    if (edit->selAnchorLine == line || edit->selEndLine == line) {
        edit->selAnchorLine = edit->selEndLine = nullptr;
        edit->selMode = 0;
        edit->selectionActive = 0;
    }
    DListRemove(&edit->lines, LineNode(line));
    LineFree(edit, line);
    EditFrameBuild(edit);
    if (edit->cursorRow == 0) edit->cursorRow = 1;
    while (edit->cursorRow > 1 && !edit->frame[edit->cursorRow - 1]) edit->cursorRow--;
}

// Takes back one entry that was just unlinked from the head, and gives back its room unless
// taking it back journalled something new above it.
static void EntryTakeBack(EditRecord* edit, UndoEntry* e) {
    UndoEntry* below = e->next;
    if (e->kind == UNDO_CHANGED) ChangeTakeBack(edit, e);
    else if (e->kind == UNDO_DELETED) DeleteTakeBack(edit, e);
    else if (e->kind == UNDO_INSERTED) InsertTakeBack(edit, e);
    if (edit->undoHead == below) EntryRetract(edit, e);
}

void UndoApply(EditRecord* edit) {
    if (edit->entryLine) InsertedLinesSettle(edit);
    if (!edit->undoHead) {
        MsgShow(edit->session, "", "Journal empty or UNDO is disabled.");
        return;
    }
    const int sequence = edit->undoHead->sequence;
    while (edit->undoHead && edit->undoHead->sequence == sequence) {
        UndoEntry* e = edit->undoHead;
        edit->undoHead = e->next;
        if (!edit->undoHead) edit->undoTail = nullptr;
        EntryTakeBack(edit, e);
    }
    if (!edit->undoHead) ChunksFreeAll(edit);
    EditAreaRepaint(edit);
}

void UndoCommandBegin(EditRecord* edit) {
    MemWatchBegin();
    const int forced = !VarIsTrue(edit->session, "ZEDIT.UNDO");
    if (edit->undoCommandDepth++ == 0) {
        edit->undoForced = forced;
        edit->undoDropped = 0;
        edit->undoTextRefused = 0;
    }
}

// Drops the newest entry, made by the command under way, with what it owns.
static void FreshEntryDrop(EditRecord* edit) {
    UndoEntry* e = edit->undoHead;
    edit->undoHead = e->next;
    if (!edit->undoHead) edit->undoTail = nullptr;
    EntryOwnedFree(edit, e);
    EntryRetract(edit, e);
}

int UndoCommandEnd(EditRecord* edit, const char* verb) {
    assert(edit->undoCommandDepth > 0);
    MemWatchEnd();
    if (edit->undoCommandDepth <= 0) return 0;
    if (edit->undoCommandDepth > 1) {
        --edit->undoCommandDepth;
        return 0;
    }
    // The hold stays on while the command is taken back: whatever taking back journals anew is
    // the command's too.
    const int forced = edit->undoForced;
    int takenBack = 0;
    const int refused = edit->undoTextRefused;
    edit->undoTextRefused = 0;
    if (MemLimitReached() || refused) {
        // Newest first, as UNDO would: the edit is again what it was before the command.
        while (edit->undoHead && edit->undoHead->fresh) {
            UndoEntry* e = edit->undoHead;
            edit->undoHead = e->next;
            if (!edit->undoHead) edit->undoTail = nullptr;
            EntryTakeBack(edit, e);
        }
        takenBack = 1;
        EditFrameBuild(edit);
        edit->repaintAll = 1;
        // A refused text has named the length no line holds; memory that ran short is named here.
        const char* name = verb && verb[0] ? verb : "The command";
        if (MemLimitReached() && edit->undoDropped)
            // The command gave up the journal itself (SORT does): what it did cannot be taken back.
            MsgShowF(edit->session, "", "%s: memory ran short while it ran; it could not be taken back.", name);
        else if (MemLimitReached())
            MsgShowF(edit->session, "", "%s stopped: not enough memory to finish it. The edit is as it was before %s.",
                     name, verb && verb[0] ? verb : "the command");
    } else if (forced) {
        while (edit->undoHead && edit->undoHead->fresh) FreshEntryDrop(edit);
    }
    for (UndoEntry* e = edit->undoHead; e && e->fresh; e = e->next) e->fresh = 0;
    if (!edit->undoHead) ChunksFreeAll(edit);
    edit->undoCommandDepth = 0;
    edit->undoForced = 0;
    return takenBack;
}

// Switching UNDO off ends journalling in every edit: a journal kept through a time without
// journalling could name lines freed meanwhile.
static void UndoJournalsFreeAll(SessionContext* s) {
    for (DListNode* n = s->taskList.head; n; n = n->next) {
        TaskNode* t = reinterpret_cast<TaskNode*>(n);
        if (t->kind == TASK_EDIT && t->edit) UndoJournalFree(t->edit);
    }
}

void UndoCmd(SessionContext* s, const char* parms) {
    EditRecord* edit = EditOfTopTask(s);
    if (!edit) return;
    char word[EDIT_TEXT_FIELD];
    const char* p = parms ? parms : "";
    while (*p == ' ') p++;
    StrCopyField(word, p);
    size_t n = strlen(word);
    while (n > 0 && word[n - 1] == ' ') word[--n] = 0;
    StrUpper(word);
    if (!word[0]) {
        UndoApply(edit);
    } else if (isdigit(static_cast<unsigned char>(word[0]))) {
        long count = strtol(word, nullptr, 10);
        for (long i = 0; i < count; i++) {
            if (i > 0 && !edit->undoHead) break;
            UndoApply(edit);
        }
    } else if (!strcmp(word, "ALL")) {
        do UndoApply(edit);
        while (edit->undoHead);
    } else if (!strcmp(word, "CLEAR")) {
        UndoJournalFree(edit);
    } else if (!strcmp(word, "ON") || (!strcmp(word, "TOGGLE") && !VarIsTrue(s, "ZEDIT.UNDO"))) {
        VarPut(s, "ZEDIT.UNDO", "TRUE");
    } else if (!strcmp(word, "OFF") || !strcmp(word, "TOGGLE")) {
        VarPut(s, "ZEDIT.UNDO", "FALSE");
        UndoJournalFree(edit);
        UndoJournalsFreeAll(s);
    } else {
        MsgShow(s, "", "Invalid parameter");
    }
}
