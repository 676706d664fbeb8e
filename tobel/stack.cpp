// Pushing panels and going back over them.
#include "tobel/stack.h"

#include <windows.h>

#include <cassert>
#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/memory.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"
#include "shell/dispatch.h"
#include "tobel/chrome.h"
#include "tobel/primeopt_te.h"
#include "tobel/tobel.h"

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

void PanelStackClear() {
    while (Te()->panelStack.head) TaskFreeTopTe(nullptr);
}

void PanelReshow(SessionContext* s) {
    PanelStackPush(s, "dialog", "dummy");
    PanelBack(s);
}

void MainWndClosePost(SessionContext* s) {
    if (s && s->mainWindow) PostMessageA(s->mainWindow, WM_CLOSE, 0, 0);
    else UiCloseRequest(s);
}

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
            VarPut(s, "ZFLIST.SHOW", "Dir+File");
            VarPut(s, "ZFLIST.RECURS", "FALSE");
            // The primary option panel comes back as the first panel.
            PrimeOptShow(s);
            return;
        }
        MainWndClosePost(s);
        return;
    }
    PcmdRowScrollBtnsSet(t->panel, top->kind);
    // The bodies of menus, dialogs, File Lists and edits are laid out by their own code; going back
    // runs the command that shows a menu or a dialog again.
    char command[96];
    PanelBackCommand(top, t->closing, command, sizeof command);
    if (!strcmp(top->kind, "dialog") && !strcmp(top->name, "HELPMEMBERLIST")) command[0] = '\0';
    // The primary option panel comes back with its title (and its logo rows) made afresh.
    if (command[0] && !strcmp(top->kind, "menu") && !strcmp(top->name, "PRIMEOPTLEGACY")) PrimeTitleSet(s);
    if (command[0] && !strcmp(top->kind, "dialog") && !strcmp(top->name, "PRIMEOPTMENUBAR")) {
        PrimeTitleSet(s);
        PrimeLogoRowsSet(s);
    }
    if (command[0]) CallPcmdExecute(s, command);
    VarPut(s, "ZFLIST.SHOW", "Dir+File");
    VarPut(s, "ZFLIST.RECURS", "FALSE");
}
