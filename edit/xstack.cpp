// XSTACK PUSH, POP and FLUSH: excluded-line sets saved on a stack of the edit and restored.
#include "edit/xstack.h"

#include <cassert>
#include <cstring>

#include "core/calls.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "edit/editrec.h"
#include "edit/editstate.h"
#include "edit/excluded.h"
#include "edit/line.h"

// Numbers the PUSHes of the whole run of the program, so that the runs of one PUSH are known.
static uint32_t g_xstackGeneration = 1;

// Frees the line array and the run, never the lines themselves, which belong to the edit. The
// caller unlinks the run first.
static void RunFree(XstackRun* run) {
    MemFree(run->lines);
    MemFree(run);
}

// Saves the lines first..last (count data lines, all hidden) as one run at the head of the stack.
static int RunPush(EditRecord* e, LineRecord* first, int count, uint32_t generation) {
    XstackRun* run = MemNew<XstackRun>();
    LineRecord** lines = run ? static_cast<LineRecord**>(MemAlloc(static_cast<uint32_t>(sizeof(LineRecord*) * count)))
                             : nullptr;
    // The array is asked for only once the run exists, so on failure at most the run itself has to
    // be given back.
    if (!run || !lines) {
        MemFree(run);
        return -1;
    }
    int n = 0;
    // Other line types between the hidden data lines are skipped, just as XstackPush skipped them
    // when it counted, so both walks agree on count.
    for (LineRecord* l = first; l && n < count; l = l->next) {
        if (l->type != LINE_DATA) continue;
        assert(!l->visible);
        // Lets XstackLineForget return at once for a line that was never saved. POP and FLUSH
        // leave the mark set, so it does not prove that the line is still on the stack.
        l->xstacked = 1;
        lines[n++] = l;
    }
    run->generation = generation;
    run->count = n;
    run->lines = lines;
    DListPush(&e->xstack, &run->link);
    return 0;
}

static void XstackPush(EditRecord* e) {
    SessionContext* s = e->session;
    const uint32_t generation = g_xstackGeneration;
    LineRecord* runFirst = nullptr;
    int runCount = 0, found = 0, failed = 0;
    // Only a visible data line ends a run: with data lines hidden, hidden, visible, hidden, the
    // stack gets a run of 2 and then a run of 1.
    for (LineRecord* l = LineFirst(&e->lines); l; l = l->next) {
        if (l->type != LINE_DATA) continue;
        if (!l->visible) {
            if (!runFirst) runFirst = l;
            ++runCount;
            found = 1;
        } else if (runFirst) {
            failed |= RunPush(e, runFirst, runCount, generation);
            runFirst = nullptr;
            runCount = 0;
        }
    }
    // A run that reaches the end of the file has no visible line after it to close it.
    if (runFirst) failed |= RunPush(e, runFirst, runCount, generation);
    if (!found) {
        MsgShow(s, "", "XSTACK:  No EXCLUDED lines found.");
        return;
    }
    // Moves on only when lines were found, so the next PUSH cannot share a number with these runs
    // and POP can tell the sets apart.
    ++g_xstackGeneration;
    if (failed) MsgShow(s, "", "XSTACK:  not enough memory to save every EXCLUDED line, the set is incomplete.");
}

static void XstackPop(EditRecord* e) {
    SessionContext* s = e->session;
    if (!e->xstack.head) {
        MsgShow(s, "", "XSTACK:  No EXCLUDE lines on stack.");
        return;
    }
    EditResetCmd(e, nullptr);
    // The cast relies on link being the first member of XstackRun. The newest run's number selects
    // the set, and the loop stops at the first run with another one.
    const uint32_t generation = reinterpret_cast<XstackRun*>(e->xstack.head)->generation;
    int hidden = 0, aborted = 0;
    while (e->xstack.head && !aborted) {
        XstackRun* run = reinterpret_cast<XstackRun*>(e->xstack.head);
        if (run->generation != generation) break;
        for (int i = 0; i < run->count; ++i) {
            LineRecord* l = run->lines[i];
            // A struck-out line stops the POP: lines already hidden stay hidden, this run is still
            // freed, and further runs of the same PUSH remain stacked.
            if (!l) {
                aborted = 1;
                break;
            }
            l->visible = 0;
            hidden = 1;
        }
        DListRemove(&e->xstack, &run->link);
        RunFree(run);
    }
    if (hidden) {
        ExcludedMarkersRebuild(e);
        CallPcmdExecute(s, "CURSOR");
    }
    if (aborted) MsgShow(s, "", "XSTACK:  EXCLUDE line on stack but not in file, command aborted.");
}

void XstackFlush(EditRecord* e) {
    while (e->xstack.head) {
        XstackRun* run = reinterpret_cast<XstackRun*>(e->xstack.head);
        DListRemove(&e->xstack, &run->link);
        RunFree(run);
    }
}

void XstackLineForget(EditRecord* e, LineRecord* line) {
    if (!line->xstacked) return;
    for (DListNode* n = e->xstack.head; n; n = n->next) {
        XstackRun* run = reinterpret_cast<XstackRun*>(n);
        // The search goes on after a match because several PUSHes may have saved the same line.
        // The slot is kept as null so that POP notices the gap.
        for (int i = 0; i < run->count; ++i)
            if (run->lines[i] == line) run->lines[i] = nullptr;
    }
}

void EditXstackCmd(EditRecord* e, const char* tail) {
    SessionContext* s = e->session;
    char text[EDIT_TEXT_FIELD * 4];
    // Works on an upper-cased copy, so " push " matches PUSH while the error message can show the
    // operand as typed. A null tail becomes empty text and gets the usage message.
    StrCopyField(text, tail ? tail : "");
    StrUpper(text);
    char* word = text;
    while (*word == ' ') ++word;
    char* end = word + strlen(word);
    while (end > word && end[-1] == ' ') *--end = 0;
    if (!*word) {
        MsgShow(s, "", "XSTACK requires one parameter:\n\nP1 = PUSH | POP | FLUSH");
        return;
    }
    if (strcmp(word, "PUSH") == 0)
        XstackPush(e);
    else if (strcmp(word, "POP") == 0)
        XstackPop(e);
    else if (strcmp(word, "FLUSH") == 0)
        XstackFlush(e);
    else
        MsgShowF(s, "", "XSTACK:  invalid parameter  '%s', specify valid parameter:\n\nPUSH  or  POP  or  FLUSH",
                 tail);
}
