// The primary-command dispatcher: every command line, from any source, runs through PcmdExecute.
#include "shell/dispatch.h"

#include <cctype>
#include <cstring>

#include "core/alias.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "edit/editrec.h"
#include "edit/editstate.h"
#include "edit/editwnd.h"
#include "edit/line.h"
#include "editcmd/editcmddispatch.h"
#include "editcmd/lcmd.h"
#include "filelist/flistpcmdswitch.h"
#include "macro/macrorun.h"
#include "edit/typing.h"

// Splits command lines at ';' into segments, keeps them on the session's command stack and runs
// them one by one. PcmdExecute offers the line to UiCommandRoute first; otherwise PcmdRoute pushes
// its segments and pops until the stack is empty, trying for each the line commands, the context's
// table, the general table and at last a macro. The stack belongs to the session, so a command
// that calls PcmdExecute again runs its own line first and then the rest of the outer one. The
// table below is read at each call, so a replaced entry takes effect at once.
PcmdSwitches g_pcmdSwitches = {EditCmdDispatch, FListPcmdSwitch, GeneralPcmdSwitch, MacroRun, PcmdLineCmdRun};

void PcmdSwitchesReset() {
    g_pcmdSwitches.edit = EditCmdDispatch;
    g_pcmdSwitches.flist = FListPcmdSwitch;
    g_pcmdSwitches.general = GeneralPcmdSwitch;
    g_pcmdSwitches.macro = MacroRun;
    g_pcmdSwitches.lineCmd = PcmdLineCmdRun;
}

void PcmdQueuePush(SessionContext* s, const char* text) {
    if (!s || !text) return;
    size_t length = strlen(text);
    // A longer line is refused whole, not cut. The message shows its first 128 characters; the 4
    // bytes copied after them are "..." and its NUL, which fills shown exactly. The limit also
    // lets any segment fit its 1024 bytes.
    if (length > (size_t)PCMD_TEXT_MAX) {
        char shown[132];
        memcpy(shown, text, 128);
        memcpy(shown + 128, "...", 4);
        MsgShowF(s, "", "Primary command exceeds max length allowed.\nCommand not processed:\n\n%s", shown);
        return;
    }

    // The segments in order on a local list first.
    DList segments = {};
    const char* p = text;
    for (;;) {
        while (*p == ' ') p++;
        while (*p == ';') p++;
        while (*p == ' ') p++;
        if (!*p) break;
        char segment[1024];
        size_t n = 0;
        while (*p && *p != ';') {
            // A ';' between quotes does not split, and the quotes stay in the segment: FIND
            // "a;b";TOP gives FIND "a;b" and TOP. An unclosed quote runs to the end of the line.
            if (*p == '"' || *p == '\'') {
                char quote = *p;
                segment[n++] = *p++;
                while (*p && *p != quote) segment[n++] = *p++;
                if (*p) segment[n++] = *p++;
                continue;
            }
            segment[n++] = *p++;
        }
        segment[n] = '\0';
        // "; ;END" gets here with nothing read, as the skipping above stops at the second ';'. An
        // empty node must not be queued, since PcmdRoute takes an empty segment for the end of the
        // stack.
        if (n == 0) continue;
        PcmdQueueNode* node = MemNew<PcmdQueueNode>();
        StrCopyField(node->text, segment);
        DListAppend(&segments, &node->link);
    }

    // Last segment first onto the head: the line runs in order, before whatever was waiting.
    while (segments.tail) {
        DListNode* node = segments.tail;
        DListRemove(&segments, node);
        DListPush(&s->pcmdStack, node);
    }
}

char* PcmdQueuePop(SessionContext* s) {
    s->pcmdCurrent[0] = '\0';
    DListNode* head = s->pcmdStack.head;
    if (!head) return s->pcmdCurrent;
    DListRemove(&s->pcmdStack, head);
    // The cast relies on link being the first member of PcmdQueueNode.
    PcmdQueueNode* node = reinterpret_cast<PcmdQueueNode*>(head);
    StrCopyField(s->pcmdCurrent, node->text);
    MemFree(node);
    return s->pcmdCurrent;
}

int PcmdTableLookup(const PcmdTableEntry* table, const char* word) {
    if (!table || !word || strlen(word) > (size_t)PCMD_VERB_MAX) return -1;
    for (int i = 0; table[i].word[0]; i++) {
        if (table[i].word[0] != word[0]) continue;
        if (strcmp(table[i].word, word) == 0) return i;
    }
    return -1;
}

// A result of 0 can only mean not found, as no command row has that code.
uint32_t PcmdCodeOf(const PcmdTableEntry* table, const char* word) {
    const int i = PcmdTableLookup(table, word);
    return i >= 0 ? table[i].code : 0;
}

const char* PcmdWordOf(const PcmdTableEntry* table, uint32_t code) {
    for (int i = 0; table && table[i].word[0]; i++)
        if (table[i].code == code) return table[i].word;
    return "";
}

int PcmdIsKnown(const char* word) {
    return PcmdTableLookup(GeneralCmdTable, word) >= 0 || PcmdTableLookup(EditCmdTable, word) >= 0 ||
           PcmdTableLookup(FListCmdTable, word) >= 0;
}

// Each call keeps the set-aside stack of any outer macro call, so nesting restores every level.
void PcmdMacroRun(SessionContext* s, const char* text) {
    DList outer = s->pcmdStackSaved;
    s->pcmdStackSaved = s->pcmdStack;
    s->pcmdStack = DList{};
    g_pcmdSwitches.macro(s, text);
    // The macro's own command lines have emptied the stack; anything pushed and never run goes.
    while (s->pcmdStack.head) PcmdQueuePop(s);
    // The stack is put back before pcmdStackSaved is overwritten with the outer level's list; the
    // other way round the waiting segments would be lost.
    s->pcmdStack = s->pcmdStackSaved;
    s->pcmdStackSaved = outer;
}

int PcmdRoute(SessionContext* s, const char* commandLine, const PcmdRouter& router) {
    if (!s || !commandLine || !*commandLine) return 0;
    PcmdQueuePush(s, commandLine);
    for (;;) {
        char segment[1024];
        // Copied because the next pop, also one made by a nested command, overwrites pcmdCurrent.
        StrCopyField(segment, PcmdQueuePop(s));
        if (!segment[0]) break;

        // Verb up to the first blank, upper-cased; the parameters after the blanks that follow it.
        char verb[1024];
        size_t n = strcspn(segment, " ");
        memcpy(verb, segment, n);
        verb[n] = '\0';
        StrUpper(verb);
        const char* params = segment + n;
        while (*params == ' ') params++;
        if (router.before && router.before(s, verb)) continue;

        AliasNode* alias = AliasFind(&s->cmdAliases, verb);
        // Only the verb is replaced. The segment keeps its typed text, which is what line commands
        // and macros receive.
        if (alias) StrCopyField(verb, alias->actual);

        // Asked again for each segment, since the one before may have changed the task on top.
        const PcmdContext c = router.context(s);
        if (c.lineCmds && (segment[0] == ':' || segment[0] == '.')) {
            if (!c.edit) {
                router.message(s, router.noEditMsgId, "Not in EDIT, command ignored.");
                continue;
            }
            // Every leading ':' goes but a '.' stays: "::D3" becomes "D3", ".X" stays ".X".
            const char* text = segment;
            while (*text == ':') text++;
            g_pcmdSwitches.lineCmd(s, c.edit, text);
            continue;
        }
        int i;
        if (c.table && (i = PcmdTableLookup(c.table, verb)) >= 0) {
            c.run(s, verb, params, c.table[i].code);
            continue;
        }
        if ((i = PcmdTableLookup(router.general, verb)) >= 0) {
            router.generalRun(s, verb, params, router.general[i].code);
            continue;
        }
        PcmdMacroRun(s, segment);
    }
    return 0;
}

// KalverEdition's contexts: the task on top, through the switches' table.
static void EditRun(SessionContext* s, const char* verb, const char* params, uint32_t code) {
    g_pcmdSwitches.edit(s, verb, params, code);
}
static void FlistRun(SessionContext* s, const char* verb, const char* params, uint32_t code) {
    g_pcmdSwitches.flist(s, params, code);
}
static void GeneralRun(SessionContext* s, const char* verb, const char* params, uint32_t code) {
    g_pcmdSwitches.general(s, verb, params, code);
}
static PcmdContext TaskContext(SessionContext* s) {
    TaskNode* task = TaskTop(s);
    const uint32_t kind = task ? task->kind : 0;
    if (kind == TASK_EDIT) return {EditCmdTable, EditRun, 1, task->edit};
    if (kind == TASK_FLIST) return {FListCmdTable, FlistRun, 0, nullptr};
    return {nullptr, nullptr, 0, nullptr};
}
static const PcmdRouter kTaskRouter = {TaskContext, GeneralCmdTable, GeneralRun, nullptr, MsgShow, ""};

int PcmdExecute(SessionContext* s, const char* commandLine) {
    int routed = 0;
    // A nonzero return means the line was taken there, and routed holds the result.
    if (UiCommandRoute(s, commandLine, &routed)) return routed;
    return PcmdRoute(s, commandLine, kTaskRouter);
}

void PcmdLineCmdRun(SessionContext* s, EditRecord* e, const char* text) {
    if (!e) return;
    LineRecord* line = EditCursorLine(e);
    if (!line) {
        // No line on the cursor row: the line on screen row 1, with the cursor moved there.
        line = e->frame[0];
        if (!line) return;
        EditCursorRowSet(e, 1);
        e->cursorCol = 1;
        EditAreaFocusGive(e);
    }
    // LcmdProcess gets the edit but not the line, so the text is set and the line registered
    // before it runs.
    LineCmdFieldSet(e, line, text);
    LcmdLineRegister(e, line);
    LcmdProcess(e);
    e->repaintAll = 1;
}
