// The edit record's life cycle (start, load, end, free), its frame buffer and small lookups.
#include "edit/lineprim.h"
#include "edit/editrec.h"
#include "edit/hits.h"

#include <windows.h>

#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/history.h"
#include "core/memory.h"
#include "core/edition.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "core/ui.h"
#include "edit/clrspec.h"
#include "edit/editstate.h"
#include "edit/editwnd.h"
#include "edit/line.h"
#include "edit/load.h"
#include "edit/save.h"
#include "edit/sidefile.h"
#include "edit/typing.h"
#include "edit/undo.h"
#include "edit/xstack.h"

// Builds edit records, fills their line list and frame, and takes them apart again. EditStart goes
// in the order record, task, window, profile, load, and EditStartFail undoes record and task when
// a later step fails. A set session->noDsnUpdate means a background edit, which gets neither task
// nor window. EditFrameBuild derives the visible rows from frame[0] and the line list, so it must
// run again after either changes, and the row lookups read its result. EditEnd returns 0 while the
// record lives on and 1 once it is freed, after which the pointer is dead.
EditRecord* EditOfTopTask(SessionContext* s) {
    TaskNode* t = s ? TaskTop(s) : nullptr;
    return (t && t->kind == TASK_EDIT) ? static_cast<EditRecord*>(t->edit) : nullptr;
}

int TaskFileInEdit(SessionContext* s, const char* fileName) {
    if (!s || !fileName) return 0;
    for (DListNode* n = s->taskList.head; n; n = n->next) {
        // The cast needs the list link to be the first member of TaskNode; the other walks over
        // taskList rest on the same layout.
        TaskNode* t = reinterpret_cast<TaskNode*>(n);
        // A file open in Browse does not count as being edited. Background edits are not found, as
        // they have no task.
        if (!t->edit || t->edit->mode == 'B') continue;
        if (!_stricmp(t->edit->fullName, fileName)) return 1;
    }
    return 0;
}

TaskNode* EditTaskOf(SessionContext* s, EditRecord* e) {
    for (DListNode* n = s->taskList.head; n; n = n->next) {
        TaskNode* t = reinterpret_cast<TaskNode*>(n);
        if (t->edit == e) return t;
    }
    return nullptr;
}

void EditNameSplit(EditRecord* e, const char* fileSpec) {
    StrCopyField(e->fullName, fileSpec ? fileSpec : "");
    e->fileName[0] = e->directory[0] = e->extension[0] = 0;
    // C:\src\a.tar.gz gives directory C:\src\, name a.tar.gz and extension tar.gz, since the first
    // dot counts. A name that begins with that dot has no extension, and without a backslash only
    // fullName is filled.
    const char* slash = strrchr(e->fullName, '\\');
    if (!slash) return;
    size_t dlen = static_cast<size_t>(slash - e->fullName) + 1;
    memcpy(e->directory, e->fullName, dlen);
    e->directory[dlen] = 0;
    StrCopyField(e->fileName, slash + 1);
    const char* dot = strchr(e->fileName, '.');
    if (dot && dot != e->fileName) StrCopyField(e->extension, dot + 1);
}

int EditIsHelpFile(SessionContext* s, const char* fullName) {
    if (!s->installDir[0] || !fullName) return 0;
    char prefix[VYN_PATH_MAX + 8];
    if (PathJoin(prefix, sizeof prefix, s->installDir, "help") != 0) return 0;
    // A path counts as a help file when it begins with the joined help path, upper and lower case
    // being equal.
    size_t n = strlen(prefix);
    if (strlen(fullName) < n) return 0;
    return _strnicmp(fullName, prefix, n) == 0;
}

// A start that failed half way: the record goes, and the task pushed for it must not outlive it.
static EditRecord* EditStartFail(SessionContext* s, EditRecord* e) {
    // Cleared so that the next start is not taken for a background edit.
    s->noDsnUpdate = 0;
    // Looked up while the record still exists, then put on top, because TaskPop is not told which
    // task to take.
    TaskNode* t = EditTaskOf(s, e);
    if (t) TaskMakeTop(s, t);
    EditFree(e);
    if (t) TaskPop(s);
    return nullptr;
}

// Returns the record, or null after a refusal or failure. A background edit comes back right after
// loading; only a foreground one gets focus, menus, history, labels and annotations.
EditRecord* EditStart(SessionContext* s, const char* fileSpec, char mode) {
    if (s->outOfRam) {
        MsgShow(s, "", "Unable to start Edit/Browse of file due to  'Out of RAM'  condition.");
        s->noDsnUpdate = 0;
        return nullptr;
    }
    // The name fields hold 255 characters: a longer name is refused rather than cut to
    // the name of another file.
    if (!fileSpec || strlen(fileSpec) >= static_cast<size_t>(EDIT_TEXT_FIELD)) {
        MsgShowF(s, "", "Drive+Path+Filename too long:\n%s", fileSpec ? fileSpec : "");
        s->noDsnUpdate = 0;
        return nullptr;
    }
    EditRecord* e = MemNew<EditRecord>();
    if (!e) return nullptr;
    e->session = s;
    e->taskNumber = ++s->taskNumber;
    e->mode = mode;
    e->annotationsShown = 1;
    e->scrollHAtEdge = VarIsTrue(s, "ZEDIT.SCROLL.H.WHENCURSATEDGE");
    e->scrollVAtEdge = VarIsTrue(s, "ZEDIT.SCROLL.V.WHENCURSATEDGE");
    e->writeLock = VarIsTrue(s, "ZEDIT.WRITELOCK");
    EditNameSplit(e, fileSpec);
    if (VarIsTrue(s, "ZEDIT.FIND.GLOBAL")) {
        StrCopyField(e->lastChangeParms, VarGet(s, "ZFIND.LAST.CHANGE.PARMS"));
        StrCopyField(e->lastFindParms, VarGet(s, "ZFIND.LAST.FIND.PARMS"));
        StrCopyField(e->findStr1, VarGet(s, "ZFIND.LAST.STR1"));
        StrCopyField(e->findStr2, VarGet(s, "ZFIND.LAST.STR2"));
    }
    const int background = s->noDsnUpdate != 0;
    if (!background) {
        // The task is created with the file name, so EditNameSplit has to run before it.
        TaskNode* t = TaskNew(s, "task", e->fileName);
        if (!t) {
            EditFree(e);
            return nullptr;
        }
        // Has to be set before the next step can fail: EditStartFail finds the task through this
        // pointer.
        t->edit = e;
        if (EditWndCreate(s, &e->pane) != 0) return EditStartFail(s, e);
        CallScrollFieldShow(s);
        CallStatusLineLayout(s);
    }
    char profName[PROF_NAME_MAX + 1];
    FileProfChoose(s, e->fullName, profName);
    e->profile = FileProfRead(s, profName);
    if (!background) DsnVarsSet(s, e->fullName);
    if (EditLoad(e) != 0) return EditStartFail(s, e);
    // The prefix width comes from one variable for Browse and another for Edit and View; hex
    // offset numbering then overrides both with 9 columns.
    e->prefixWidth =
        static_cast<int32_t>(VarGetInt(s, e->mode == 'B' ? "ZEDIT.LCMDCOLS.BROWSE" : "ZEDIT.LCMDCOLS.EDIT"));
    if (e->profile->NumberType == NUMTYPE_HEXOFFSET) e->prefixWidth = 9;
    // noDsnUpdate is left set: EditEnd reads it again to learn whether there is a window and a
    // task to take down.
    if (background) return e;

    EditCmdFieldFocusGive(e);
    CallMenuEnableByContext(s);
    if (e->mode == 'V') MsgShow(s, "VIEW05", "In VIEW mode, if you modify this file, you can not save changes.");
    EditRowsInvalidate(e, 1, s->textRows, 1);
    if (!EditIsHelpFile(s, e->fullName)) FileHistoryRecord(s, e->fullName);
    CallMainTitleUpdate(s, nullptr);
    // Labels are set straight into their lines, so the view stays at the top of the file.
    if (VarIsTrue(s, "ZEDIT.STICKY.LABELS")) LabelsFileRestore(e);
    AnnotFileRead(e);
    if (e->profile->BOOLhexview) CallPcmdExecute(s, "HEX ON");
    CallTaskBarUpdate(s);
    EditWndPlace(s);
    return e;
}

int EditLoad(EditRecord* e) {
    // The top line goes in before the file is opened, so it heads the list and can serve as the
    // first frame[0].
    LineRecord* top = LineNew(e, LINE_TEXT_TOP, static_cast<int>(strlen(LINE_TEXT_TOP)));
    if (!top) return -1;
    top->type = LINE_TOP;
    DListAppend(&e->lines, LineNode(top));
    int rc = EditFileOpen(e);
    // Lines already linked are not freed here; EditStart answers the error with EditStartFail,
    // whose EditFree releases them.
    if (rc != 0) return rc;
    e->frame[0] = top;
    EditFrameBuild(e);
    // The field bar appears only if the colour spec defines fields. fieldBarShown is settled
    // before EditWndPlace lays out the window.
    if (!e->session->noDsnUpdate) {
        ClrSpec* spec = EditClrSpec(e);
        e->fieldBarShown = (spec && ClrSpecFieldCount(spec) > 0) ? 1 : 0;
        EditWndPlace(e->session);
    }
    return 0;
}

int EditEnd(EditRecord* e, int how) {
    SessionContext* s = e->session;
    const int background = s->noDsnUpdate != 0;
    // Set up front and taken back on the ways that keep the edit open: Cancel, changes in View
    // mode, a failed save or a failed encryption.
    e->ending = 1;
    const int checkpoint = strstr(e->fileName, "-VynCheckpoint") != nullptr;
    int saveFailed = 0, saved = 0;
    if (e->modified) {
        if (e->mode == 'E') {
            // Saving is the default. The question comes only for EDIT_END_PROMPT with
            // ZEDIT.PROMPTONEXIT on and a name without the checkpoint mark. No ends the edit
            // unsaved, while Cancel also keeps it open.
            int save = 1;
            if (how == EDIT_END_PROMPT && VarIsTrue(s, "ZEDIT.PROMPTONEXIT") && !checkpoint) {
                char ask[MSG_TEXT_MAX + 1];
                MsgSound(s);
                snprintf(ask, sizeof ask, "File modified, save changes?\n\n%s", e->fullName);
                const int answer = MsgAskYesNoCancel(s, ask);
                if (answer == UI_ANSWER_CANCEL) {
                    e->ending = 0;
                    save = 0;
                } else if (answer == UI_ANSWER_NO) {
                    save = 0;
                }
            }
            // Set before the save; any value from 1 up makes CallEditEncryptOnEnd run further
            // down.
            if (save && CallEncryptPathCovers(s, e->fullName)) e->encryptOnEnd = 4;
            if (save && FileSave(e, 1) != 0) saveFailed = 1;
            saved = save && !saveFailed;
        } else if (e->mode == 'V') {
            e->ending = 0;
            MsgShow(s, "",
                    "Modified file is in View mode.\n\nIf you want to save changes, use primary command SAVEAS.\n\n"
                    "If you do not want to save changes, use primary command CANCEL.");
        }
    }
    if (!e->ending || saveFailed) {
        // Nothing of the record has been released yet, so the user can go on working in it.
        e->ending = 0;
        EditCmdFieldFocusGive(e);
        return 0;
    }
    FileLoadClose(e);
    int listed = saved;  // File Lists show the file as the save left it
    if (e->newFile && !PathIsDirectory(e->fullName)) {
        WIN32_FILE_ATTRIBUTE_DATA fa;
        // Both halves of the size are tested, since a file of exactly 4 GB has a low half of 0.
        if (GetFileAttributesExA(e->fullName, GetFileExInfoStandard, &fa) && fa.nFileSizeHigh == 0 &&
            fa.nFileSizeLow == 0) {
            // A new file that ends empty is no file: nothing of it is kept, encrypted or listed.
            listed = saved = 0;
            if (!DeleteFileA(e->fullName)) MsgShowF(s, "TASK5", "Unable to delete file:\n\n%s", e->fullName);
        } else {
            // Also taken when the attributes can't be read, or when this end saved nothing itself.
            listed = 1;
        }
    }
    // A save made in the background (a File List CHANGE) shows in the File Lists as well.
    if (listed) CallFListEntryRefresh(s, e->fullName);
    // A failure here keeps the edit open although a save may already be on disk. For a deleted
    // empty file saved is 0 by now.
    if (e->encryptOnEnd >= 1 && CallEditEncryptOnEnd(e, saved) != 0) {
        e->ending = 0;
        EditCmdFieldFocusGive(e);
        return 0;
    }
    VarPut(s, "ZEDITVIACMDLINE", "FALSE");
    if (!background) EditWndHide(s);
    TaskNode* t = background ? nullptr : EditTaskOf(s, e);
    // The task is found and put on top while e is still valid; TaskPop takes it off after the
    // record is freed.
    if (t && t != TaskTop(s)) TaskMakeTop(s, t);
    EditFree(e);
    if (background) return 1;
    CallStatusLineLayout(s);
    CallMenuEnableByContext(s);
    if (t) TaskPop(s);
    CallStatusLineIdle(s);
    if (TaskCount(s) <= 1) CallMenuEnableByContext(s);
    return 1;
}

void EditFree(EditRecord* e) {
    if (!e) return;
    assert(!e->profile || FileProfIsLive(e->profile));
    // The window goes first, while the record it belongs to is still whole. The record itself goes
    // last, since all the lists below hang on it.
    EditWndDestroy(e);
    FileProfFree(e->profile);
    e->profile = nullptr;
    UndoJournalFree(e);
    EditHitsClear(e);
    e->paddedCount = 0;  // the lines go below: none needs its padding taken off
    EditPaddedTake(e);
    XstackFlush(e);
    CallEditFindParmsFree(e);
    while (e->prefixEntries.head) {
        DListNode* n = e->prefixEntries.head;
        // Unlinking before freeing keeps head on a live node, so the loop can just take the head
        // until the list is empty.
        DListRemove(&e->prefixEntries, n);
        MemFree(n);
    }
    while (e->scratchBufs.head) {
        DListNode* n = e->scratchBufs.head;
        DListRemove(&e->scratchBufs, n);
        MemFree(n);
    }
    while (e->lines.head) {
        LineRecord* line = LineFirst(&e->lines);
        DListRemove(&e->lines, LineNode(line));
        // The full capacity is wiped, not only textLength, so remains of longer earlier text go
        // too. SecureZeroMemory is used because a plain memset before a free may be optimised
        // away.
        if (line->Text() && line->TextCapacity() > 0) SecureZeroMemory(line->Text(), static_cast<size_t>(line->TextCapacity()));
        // The display copy is wiped with the line's capacity, so the two buffers have to be
        // equally large.
        if (LineExtrasOf(line)->displayCopy && line->TextCapacity() > 0)
            SecureZeroMemory(LineExtrasOf(line)->displayCopy, static_cast<size_t>(line->TextCapacity()));
        LineFree(e, line);
    }
    if (e->loadBuffer) LoadBufferFree(e->loadBuffer);
    e->loadBuffer = nullptr;
    MemFree(e);
}

// ---------------------------------------------------------------------------------------------
// Frame buffer

// Screen rows the frame uses: at most 200, whole hex groups in HEX mode.
static int EditFrameRows(EditRecord* e) {
    int rows = e->session->textRows;
    if (rows > EDIT_FRAME_ROWS) rows = EDIT_FRAME_ROWS;
    if (e->hexMode) {
        // 26 rows with hexRowsPerLine 3 give 26 / 4 * 4 = 24, leaving two rows empty. A view
        // smaller than one group gives 0.
        int group = e->hexRowsPerLine + 1;
        if (group > 0) rows = (rows / group) * group;
    }
    return rows;
}

// Widens the prefix area once the last line number no longer fits beside one spare column, and
// never narrows it. Prefix 7 holds six digits; at number 1000000 it becomes 8. Widths below 4 or
// from LINE_FIELD_WIDTH up are left alone, as is the prefix when line numbers are off.
void EditPrefixFit(EditRecord* e) {
    const int p = e->prefixWidth;
    if (p < 4 || p >= LINE_FIELD_WIDTH || !VarIsTrue(e->session, "ZEDIT.SHOWLINENUM")) return;
    int digits = 1;
    for (int n = EditLastNumber(e); n >= 10; n /= 10) ++digits;
    if (digits <= p - 1) return;
    const int wider = digits + 1 < LINE_FIELD_WIDTH ? digits + 1 : LINE_FIELD_WIDTH;
    // A cursor in the text moves along with it and stays on its character; one inside the prefix
    // keeps its column.
    if (e->cursorCol > p) e->cursorCol += wider - p;
    e->prefixWidth = wider;
    e->repaintAll = 1;
}

void EditFramesBuild(SessionContext* s) {
    for (DListNode* n = s->taskList.head; n; n = n->next)
        if (TaskNode* t = reinterpret_cast<TaskNode*>(n); t->edit) EditFrameBuild(t->edit);
}

// Takes frame[0] as the wanted top line and fills the rows with the shown lines from there on. The
// result has no gaps: lines first, then nulls, which the loops that stop at the first null depend
// on.
void EditFrameBuild(EditRecord* e) {
    EditPrefixFit(e);
    int rows = EditFrameRows(e);
    e->framePixelHeight = 0;
    if (rows < 1) {
        // This clears frame[0] as well, so a later build shows lines only after a top line has
        // been set again.
        memset(e->frame, 0, sizeof e->frame);
        return;
    }
    LineRecord* line = e->frame[0];
    int row = 0;
    for (; row < rows; ++row) {
        // A hidden line takes its hex rows with it. If the wanted top line itself is hidden, the
        // next shown one takes its place in frame[0].
        while (line && !LineIsShown(e, line)) {
            line = line->next;
            while (line && LineIsHexRow(line)) line = line->next;
        }
        e->frame[row] = line;
        if (line) {
            // Only filled rows count: 10 lines of 16 pixels make 160, however tall the view is.
            e->framePixelHeight += e->session->rowHeight;
            line = line->next;
        }
    }
    // Runs up to and including EDIT_FRAME_ROWS, so the array needs one entry more than there are
    // rows. A full frame thus still ends in null, and CursorDown may read one row past the cursor.
    for (; row <= EDIT_FRAME_ROWS; ++row) e->frame[row] = nullptr;
}

int EditLineInFrame(EditRecord* e, LineRecord* line) {
    int rows = EditFrameRows(e);
    for (int i = 0; i < rows; ++i)
        if (e->frame[i] == line) return 1;
    return 0;
}

// Frees the buffers of hex rows outside the view while leaving the rows themselves in the list.
void EditHexRowsTrim(EditRecord* e) {
    if (!e->hexRowsPresent) return;
    e->hexRowsPresent = 0;
    LineRecord* first = e->frame[0];
    LineRecord* last = EditFrameLastLine(e);
    int inFrame = 0;
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next) {
        // The mark goes up before the test and down after it, so the first and last framed lines
        // both count as inside the view.
        if (l == first) inFrame = 1;
        if (!inFrame && LineIsHexRow(l) && l->Text()) LineBufsFree(e, l);
        if (l == last) inFrame = 0;
    }
}

// ---------------------------------------------------------------------------------------------
// References held by the record

// The repeat count kept with a slot pair, or -1.
static int SlotRepeatIndex(int slot) {
    switch (slot) {
    case SLOT_COLSHIFTL: return REPEAT_COLSHIFTL;
    case SLOT_COLSHIFTR: return REPEAT_COLSHIFTR;
    case SLOT_DATASHIFTL: return REPEAT_DATASHIFTL;
    case SLOT_DATASHIFTR: return REPEAT_DATASHIFTR;
    case SLOT_RR: return REPEAT_RR;
    // SLOT_AB is not in the list because it has two counts, A and B; EditLineRefsForget resets
    // those itself.
    default: return -1;
    }
}

// Removes what the record remembers about a line that is going away. Without it a prefix entry,
// slot or restore point would go on pointing at the line.
void EditLineRefsForget(EditRecord* e, LineRecord* line) {
    for (DListNode* n = e->prefixEntries.head; n; n = n->next) {
        LcmdLineRef* r = reinterpret_cast<LcmdLineRef*>(n);
        if (r->line == line) {
            DListRemove(&e->prefixEntries, n);
            MemFree(r);
            // The node is freed, so the loop must not read its next link; one entry per line is
            // assumed.
            break;
        }
    }
    for (int i = 0; i < EDIT_LINE_SLOTS; ++i) {
        if (e->slots[i].first != line && e->slots[i].last != line) continue;
        // A range with one end missing is no range, so losing either line clears both ends and the
        // repeat count.
        e->slots[i].first = e->slots[i].last = nullptr;
        int r = SlotRepeatIndex(i);
        if (r >= 0) e->repeatCounts[r] = 0;
        if (i == SLOT_AB) e->repeatCounts[REPEAT_A] = e->repeatCounts[REPEAT_B] = 0;
    }
    if (e->viewRestoreTop == line) e->viewRestoreTop = nullptr;
    if (e->viewRestoreCursor == line) e->viewRestoreCursor = nullptr;
    // These two pointers are not cleared; viewRestoreSpans 2 is the mark that one of their lines
    // is gone.
    if (e->viewRestoreFirst == line || e->viewRestoreLast == line) e->viewRestoreSpans = 2;
}

// Milder than EditLineRefsForget: only the end that names the line is cleared, while the other end
// and the repeat counts stay.
void EditLineSlotsClear(EditRecord* e, LineRecord* line) {
    for (int i = 0; i < EDIT_LINE_SLOTS; ++i) {
        if (e->slots[i].first == line) e->slots[i].first = nullptr;
        if (e->slots[i].last == line) e->slots[i].last = nullptr;
    }
}

// Returns room for the longest record plus 8 bytes, or null when memory runs out. The pointer lies
// just behind a ScratchRecBuf header, whose inUse flag keeps the buffer from being handed out
// twice. A reused buffer is not cleared here.
char* EditScratchBufGet(EditRecord* e) {
    int needed = EditMaxRecLen(e) + 8;
    for (DListNode* n = e->scratchBufs.head; n; n = n->next) {
        ScratchRecBuf* b = reinterpret_cast<ScratchRecBuf*>(n);
        assert(b->marker == SCRATCH_MARKER);
        if (b->inUse) continue;
        if (b->capacity >= needed) {
            b->inUse = 1;
            return reinterpret_cast<char*>(b + 1);
        }
        // A free buffer made for shorter records is replaced: one of 88 bytes goes when 140 are
        // needed. The search stops there, since n no longer exists.
        DListRemove(&e->scratchBufs, n);
        MemFree(b);
        break;
    }
    ScratchRecBuf* b = static_cast<ScratchRecBuf*>(MemAlloc(static_cast<uint32_t>(sizeof(ScratchRecBuf) + needed)));
    if (!b) return nullptr;
    b->marker = SCRATCH_MARKER;
    b->capacity = needed;
    b->inUse = 1;
    DListAppend(&e->scratchBufs, &b->link);
    return reinterpret_cast<char*>(b + 1);
}

char* EditFindStrField(EditRecord* e, int n) {
    if (n == 1) return e->findStr1;
    if (n == 2) return e->findStr2;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Small lookups

LineRecord* EditCursorLine(EditRecord* e) {
    // Row 0 stands for no cursor row. A row within range can still be empty, so callers have to
    // expect null in both cases.
    if (e->cursorRow < 1 || e->cursorRow > EDIT_FRAME_ROWS) return nullptr;
    return e->frame[e->cursorRow - 1];
}

LineRecord* EditFrameLastLine(EditRecord* e) {
    int rows = e->session->textRows;
    if (rows > EDIT_FRAME_ROWS) rows = EDIT_FRAME_ROWS;
    // Quick answer for a full view. Near the end of the file, or with rows left over in HEX mode,
    // the last row is empty and the filled rows are walked instead.
    if (rows >= 1 && e->frame[rows - 1]) return e->frame[rows - 1];
    LineRecord* last = nullptr;
    for (int i = 0; i < EDIT_FRAME_ROWS && e->frame[i]; ++i) last = e->frame[i];
    return last;
}

int EditLineRow(EditRecord* e, LineRecord* line) {
    // Without this test a null line would match the first empty row.
    if (!line) return 0;
    for (int i = 0; i < EDIT_FRAME_ROWS; ++i)
        if (e->frame[i] == line) return i + 1;
    return 0;
}

int EditLinePosition(EditRecord* e, LineRecord* line) {
    // Counts from 0 over the whole list, so the top line is 0 and hidden lines and hex rows count
    // too.
    int i = 0;
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next, ++i)
        if (l == line) return i;
    return -1;
}

void EditCursorToLine(EditRecord* e, LineRecord* line) {
    int row = EditLineInFrame(e, line) ? EditLineRow(e, line) : 0;
    if (row < 1) {
        // The edition decides what happens to a line outside the view: without a form the cursor
        // stays where it is, with one it goes to row 1 after the message.
        const MsgForm* form = Edition().cursorNotInFrame;
        if (!form) {
            MsgShow(e->session, "TASK110", "Cursor line not in frame buffer.");
            return;
        }
        MsgShow(e->session, form->id, form->text);
        row = 1;
    }
    EditCursorRowSet(e, row);
    e->cursorMoved = 1;
}

LineRecord* EditNthDataLine(EditRecord* e, int n) {
    // n counts from 1 over data lines only, hidden ones included; the search covers just the lines
    // loaded so far.
    if (n < 1) return nullptr;
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next)
        if (l->type == LINE_DATA && --n == 0) return l;
    return nullptr;
}

int EditMaxRecPercent(EditRecord* e, int percent) {
    long long maxRec = EditMaxRecLen(e);
    if (maxRec < 1) maxRec = 1;
    // 50 percent of 133 gives 66; 1 percent of 80 gives 0 and is raised to 1. The product is taken
    // in long long so that a large record length can't overflow it.
    long long v = static_cast<long long>(percent) * maxRec / 100;
    return v < 1 ? 1 : static_cast<int>(v);
}

int EditShownLinesPercent(EditRecord* e, int percent) {
    // 1 and 100 stand for the two ends and are answered without loading the file. Other values
    // need the full line count: 25 percent of 400 shown lines is 100.
    if (percent == 1) return 0;
    if (percent == 100) return 999999;
    FileLoadAll(e);
    long long shown = 0;
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next)
        if (LineIsShown(e, l)) ++shown;
    return static_cast<int>(shown * percent / 100);
}

int FileProfUsedByEdit(SessionContext* s, const char* profileName) {
    for (DListNode* n = s->taskList.head; n; n = n->next) {
        TaskNode* t = reinterpret_cast<TaskNode*>(n);
        EditRecord* e = static_cast<EditRecord*>(t->edit);
        // Profile names are compared with case, unlike the file names in TaskFileInEdit.
        if (e && e->profile && strcmp(e->profile->profileName, profileName) == 0) return 1;
    }
    return 0;
}

const char* EditModeWord(char mode) { return mode == 'B' ? "Browse" : mode == 'V' ? "View" : "Edit"; }
