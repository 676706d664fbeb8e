// The one table through which TobelEdition's lower rooms (the screen, its painter and its panel
// stack; the File List panels) call up into the rooms above them: the panels shown (the edit area,
// File Lists), the dialogs opened and run and the window procedure registered. The top room fills g_teCalls at start
// (TeCallsInstall, tobel/shell/calls_install_te.h); each Call...Te wrapper does nothing and gives a
// cautious answer while its field is unset.
#pragma once
#include <windows.h>

#include <cstdint>

struct SessionContext;
struct PanelStackEntry;

struct TeCalls {
    // Composes edit row k (1-based in the edit band) of the edit on top, W cells wide, as
    // DLMRowCompose does for an edit line (unset: nothing composed, 0).
    int (*editRowCompose)(SessionContext* s, char* chars, uint8_t* fg, uint8_t* bg, int* outLength, int W, int k);
    // Shows the edit panel of a "task" entry going back onto it.
    void (*editPanelShow)(SessionContext* s, PanelStackEntry* entry);
    // Shows the File List of a "filelist" entry going back onto it (the entry's own File List, or
    // the current one when the entry names none), made the current one.
    void (*flistPanelShow)(SessionContext* s, PanelStackEntry* entry);
    // 1 while a File List panel exists (unset: 0).
    int (*flistExists)();
    // Where the list area of the current File List stands for its scroll bar: the lines above its
    // first row and the lines of the list. 1 when there is a File List (unset: 0).
    int (*flistScrollPos)(int64_t* index, int64_t* count);
    // Opens a dialog by its name as DIALOG does (unset: -1).
    int (*dialogLaunch)(SessionContext* s, const char* name);
    // Shows a dialog definition by its name, as the dialog engine runs one (unset: -1).
    int (*dialogRun)(SessionContext* s, const char* name);
    // Keeps the fields of the dialog shown as they were typed, for when it is shown again (unset:
    // nothing kept, 0).
    int (*dialogFieldsTake)(SessionContext* s);
    // The main window's procedure (unset: the system's default procedure).
    WNDPROC mainWndProc;
};

extern TeCalls g_teCalls;

int CallEditRowComposeTe(SessionContext* s, char* chars, uint8_t* fg, uint8_t* bg, int* outLength, int W, int k);
void CallEditPanelShowTe(SessionContext* s, PanelStackEntry* entry);
void CallFListPanelShowTe(SessionContext* s, PanelStackEntry* entry);
int CallFListExistsTe();
int CallFListScrollPosTe(int64_t* index, int64_t* count);
int CallDialogLaunchTe(SessionContext* s, const char* name);
int CallDialogRunTe(SessionContext* s, const char* name);
int CallDialogFieldsTakeTe(SessionContext* s);
WNDPROC CallMainWndProcTe();
