// Undo journal: the code that changes, deletes or inserts a line journals it first; UNDO takes
// back the entries of the newest interaction together.
#include "edit/clrspec.h"
#include "edit/undo.h"

#include <windows.h>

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
#include "edit/line.h"
#include "edit/profile.h"
#include "edit/xstack.h"

static void EntryPush(EditRecord* edit, int kind, LineRecord* line, LineRecord* saved, int dataColumn) {
    UndoEntry* e = MemNew<UndoEntry>();
    e->kind = kind;
    e->line = line;
    e->saved = saved;
    e->sequence = edit->undoSequence;
    e->dataColumn = dataColumn;
    e->next = edit->undoHead;
    edit->undoHead = e;
    if (!edit->undoTail) edit->undoTail = e;
}

// A kept line follows the file's trailing-blank rule, as a saved record would.
static void KeptLineTrailingBlanks(EditRecord* edit, LineRecord* line) {
    FileProfile* p = edit->profile;
    if (!p || p->Recfm != 'V' || line->type != LINE_DATA) return;
    if (p->TrailingBlanksOption[0] == 'P') LinePadToMaxRecLen(edit, line);
    else if (p->TrailingBlanksOption[0] == 'S') LineTrimPad(edit, line);
}

void UndoLogChange(EditRecord* edit, LineRecord* line) {
    LineRecord* copy = LineNew(edit, line->text, line->textLength);
    copy->type = line->type;
    copy->ebcdicText = line->ebcdicText;
    KeptLineTrailingBlanks(edit, copy);
    int column = edit->horizOffset + 1;
    if (edit->cursorCol > edit->prefixWidth) column = edit->horizOffset + edit->cursorCol - edit->prefixWidth;
    EntryPush(edit, UNDO_CHANGED, line, copy, column);
}

void UndoLogDelete(EditRecord* edit, LineRecord* line, LineRecord* following) {
    KeptLineTrailingBlanks(edit, line);
    memset(line->lineCmd, ' ', LINE_FIELD_WIDTH);
    memset(line->label, ' ', LINE_FIELD_WIDTH);
    line->selFrom = line->selTo = 0;
    line->error = 0;
    line->findHit = 0;
    line->insertedUntyped = 0;
    line->journalled = 0;
    line->visible = 1;
    EntryPush(edit, UNDO_DELETED, line, following, 0);
}

void UndoLogInsert(EditRecord* edit, LineRecord* line) { EntryPush(edit, UNDO_INSERTED, line, nullptr, 0); }

static void LineRecordFree(EditRecord* edit, LineRecord* line) {
    if (!line) return;
    LineBufsFree(edit, line);
    MemFree(line);
}

void UndoJournalFree(EditRecord* edit) {
    UndoEntry* e = edit->undoHead;
    while (e) {
        UndoEntry* next = e->next;
        if (e->kind == UNDO_DELETED) LineRecordFree(edit, e->line);
        else if (e->kind == UNDO_CHANGED) LineRecordFree(edit, e->saved);
        MemFree(e);
        e = next;
    }
    edit->undoHead = nullptr;
    edit->undoTail = nullptr;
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
        if (e->kind == UNDO_CHANGED) LineRecordFree(edit, e->saved);
        if (prev) prev->next = next;
        else edit->undoHead = next;
        if (edit->undoTail == e) edit->undoTail = prev;
        MemFree(e);
        e = next;
    }
}

static int EditHasColorization(EditRecord* edit) { return EditClrSpec(edit) != nullptr; }

static void ChangeTakeBack(EditRecord* edit, UndoEntry* e) {
    LineRecord* line = e->line;
    LineRecord* copy = e->saved;
    // A change taken back after a save leaves the file different from the disk again.
    if (line->textLength != copy->textLength ||
        (copy->textLength > 0 && memcmp(line->text, copy->text, static_cast<size_t>(copy->textLength)) != 0))
        edit->modified = 1;
    // The annotation belongs to the line, not to its text: it stays.
    if (line->text) MemFree(line->text);
    LineDisplayCopyFree(line);
    LineColorBufsFree(edit, line);
    line->text = copy->text;
    line->textCapacity = copy->textCapacity;
    line->textLength = copy->textLength;
    copy->text = nullptr;
    copy->textCapacity = copy->textLength = 0;
    LineRecordFree(edit, copy);
    e->saved = nullptr;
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
    edit->renumberPending = 1;
    EditRecord* current = EditOfTopTask(s);
    if ((following->type == LINE_EXCLUDED && current && current->hideX) || !following->visible) {
        MsgShow(s, "UNDO07", "Excluded lines reset by UNDO");
        EditResetCmd(edit, "EXCLUDED");
    }
    DListInsertBefore(&edit->lines, LineNode(following), LineNode(line));
    line->numberChecked = 0;
    e->line = nullptr;
    if (edit->frame[0] == following) edit->frame[0] = line;
    EditFrameBuild(edit);
}

static void InsertTakeBack(EditRecord* edit, UndoEntry* e) {
    LineRecord* line = e->line;
    edit->modified = 1;
    edit->renumberPending = 1;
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
    LineRecordFree(edit, line);
    EditFrameBuild(edit);
    if (edit->cursorRow == 0) edit->cursorRow = 1;
    while (edit->cursorRow > 1 && !edit->frame[edit->cursorRow - 1]) edit->cursorRow--;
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
        if (e->kind == UNDO_CHANGED) ChangeTakeBack(edit, e);
        else if (e->kind == UNDO_DELETED) DeleteTakeBack(edit, e);
        else if (e->kind == UNDO_INSERTED) InsertTakeBack(edit, e);
        MemFree(e);
    }
    EditAreaRepaint(edit);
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
