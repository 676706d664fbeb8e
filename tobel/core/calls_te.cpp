// The upcall table's wrappers with their cautious defaults.
#include "tobel/core/calls_te.h"

// Forwards each upcall to the function pointer in g_teCalls, or gives a fixed fallback while that
// pointer is null. The table starts zeroed and is tested again on every call, so a pointer filled
// in later takes effect from the next call on.
TeCalls g_teCalls = {};

int CallEditRowComposeTe(SessionContext* s, char* chars, uint8_t* fg, uint8_t* bg, int* outLength, int W, int k) {
    *outLength = 0;
    return g_teCalls.editRowCompose ? g_teCalls.editRowCompose(s, chars, fg, bg, outLength, W, k) : 0;
}

void CallEditPanelShowTe(SessionContext* s, PanelStackEntry* entry) {
    if (g_teCalls.editPanelShow) g_teCalls.editPanelShow(s, entry);
}

void CallFListPanelShowTe(SessionContext* s, PanelStackEntry* entry) {
    if (g_teCalls.flistPanelShow) g_teCalls.flistPanelShow(s, entry);
}

int CallFListExistsTe() { return g_teCalls.flistExists ? g_teCalls.flistExists() : 0; }

int CallFListScrollPosTe(int64_t* index, int64_t* count) {
    *index = *count = 0;
    return g_teCalls.flistScrollPos ? g_teCalls.flistScrollPos(index, count) : 0;
}

int CallDialogLaunchTe(SessionContext* s, const char* name) {
    return g_teCalls.dialogLaunch ? g_teCalls.dialogLaunch(s, name) : -1;
}

int CallDialogRunTe(SessionContext* s, const char* name) {
    return g_teCalls.dialogRun ? g_teCalls.dialogRun(s, name) : -1;
}

int CallDialogFieldsTakeTe(SessionContext* s) { return g_teCalls.dialogFieldsTake ? g_teCalls.dialogFieldsTake(s) : 0; }

// This hands out the procedure itself: a window class registered while the field is unset keeps
// DefWindowProcA even if the field is filled later.
WNDPROC CallMainWndProcTe() { return g_teCalls.mainWndProc ? g_teCalls.mainWndProc : DefWindowProcA; }
