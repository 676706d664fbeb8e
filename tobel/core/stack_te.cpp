// Pushing panels and going back over them.
#include "tobel/core/stack_te.h"

#include <cassert>
#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/memory.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "filelist/flistshown.h"
#include "shell/help.h"
#include "shell/taskactivate.h"
#include "tobel/core/calls_te.h"
#include "tobel/core/chrome_te.h"
#include "tobel/core/primeopt_te.h"
#include "tobel/core/session_te.h"

static PanelStackEntry* EntryOf(DListNode* n) { return reinterpret_cast<PanelStackEntry*>(n); }

PanelStackEntry* PanelStackTop() { return EntryOf(Te()->panelStack.head); }

const char* PanelTopKind() {
    PanelStackEntry* e = PanelStackTop();
    return e ? e->kind : "";
}

void PanelStackPush(SessionContext* s, const char* kind, const char* name) {
    PanelStackEntry* e = MemNew<PanelStackEntry>();
    StrCopyField(e->kind, kind ? kind : "");
    StrCopyField(e->name, name ? name : "");  // cut to 63 characters
    StrUpper(e->name);
    DListPush(&Te()->panelStack, &e->link);
    assert(Te()->panelStack.head == &e->link);
    PcmdRowScrollBtnsSet(Te()->panel, e->kind);
}

void TaskFreeTopTe(SessionContext* s) {
    DListNode* n = Te()->panelStack.head;
    if (!n) return;
    DListRemove(&Te()->panelStack, n);
    MemFree(n);
}

void DialogPanelDrop(SessionContext* s, const char* name, int showBeneath) {
    PanelStackEntry* top = PanelStackTop();
    const bool dialogOnTop = top && !strcmp(top->kind, "dialog");
    if (!name) {
        if (!dialogOnTop) return;
        name = top->name;
    }
    if (DialogTaskOnTop(s, name)) TaskFreeTop(s);
    if (!dialogOnTop) return;
    if (showBeneath) PanelBack(s);
    else TaskFreeTopTe(s);
}

void PanelStackClear() {
    while (Te()->panelStack.head) TaskFreeTopTe(nullptr);
}

void PanelReshow(SessionContext* s) {
    PanelStackPush(s, "dialog", "dummy");
    PanelBack(s);
}

const FListPathVarForm kFListPathVarTe = {1, 0};

void PanelBackCommand(const PanelStackEntry* e, int closing, char* out, int size) {
    out[0] = '\0';
    if (!e || closing) return;
    if (!strcmp(e->kind, "menu")) snprintf(out, size, "MENU %s", e->name);
    else if (!strcmp(e->kind, "dialog")) snprintf(out, size, "DIALOG %s", e->name);
}

void PanelBack(SessionContext* s) {
    TobelSession* t = Te();
    t->ctrlMark = 0;
    TaskFreeTopTe(s);
    PanelStackEntry* top = PanelStackTop();
    if (!top) {
        if (t->commandLine && t->keepAlive) {
            t->commandLine = 0;
            t->keepAlive = 0;
            FListFieldsDefault(s);
            // The primary option panel comes back as the first panel.
            PrimeOptShow(s);
            return;
        }
        SessionExit(s);
        return;
    }
    PcmdRowScrollBtnsSet(t->panel, top->kind);
    if (!strcmp(top->kind, "dialog") && !strcmp(top->name, "HELPMEMBERLIST")) {
        if (!t->closing) HelpMemberList(s, VarGet(s, "ZHELP.SELECTOR"));
    } else if (!strcmp(top->kind, "menu") || !strcmp(top->kind, "dialog")) {
        // Menus and dialogs are shown again by their own command; the primary option panel comes
        // back with its title (and its logo rows) made afresh.
        char command[96];
        PanelBackCommand(top, t->closing, command, sizeof command);
        if (command[0] && !strcmp(top->kind, "menu") && !strcmp(top->name, "PRIMEOPTLEGACY")) PrimeTitleSet(s);
        if (command[0] && !strcmp(top->kind, "dialog") && !strcmp(top->name, "PRIMEOPTMENUBAR")) {
            PrimeTitleSet(s);
            PrimeLogoRowsSet(s);
        }
        if (command[0]) CallPcmdExecute(s, command);
    } else if (!strcmp(top->kind, "filelist")) {
        // The entry's own File List (SWAPFLIST may bring an older one back), made the current one.
        if (!t->closing) CallFListPanelShowTe(s, top);
    } else if (!strcmp(top->kind, "task")) {
        if (!t->closing) CallEditPanelShowTe(s, top);
    }
    // The File List fields start from their defaults the next time a File List is made.
    if (!CallFListExistsTe()) FListFieldsDefault(s);
}
