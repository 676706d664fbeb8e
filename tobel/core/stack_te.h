// The panel stack: which panel body is shown and what going back returns to.
#pragma once
#include "core/lists.h"
#include "filelist/flistshown.h"

struct SessionContext;
struct EditRecord;
struct FList;

struct PanelStackEntry {
    DListNode link;  // prev: the newer entry, next: the older one
    FList* flist;
    EditRecord* edit;
    char kind[16];   // "menu", "dialog", "filelist", "task", "dummy"
    char name[64];   // upper-cased
};

void PanelStackPush(SessionContext* s, const char* kind, const char* name);
void PanelBack(SessionContext* s);
// The top entry, or null.
PanelStackEntry* PanelStackTop();
// The top entry's kind ("" when the stack is empty).
const char* PanelTopKind();
// Drops the top entry without showing anything.
void TaskFreeTopTe(SessionContext* s);
// A dialog's panel goes with its task, keeping the task list and the panel stack in step: the task
// on top goes when it is the dialog's (its opener left one waiting for the answer), then the
// dialog's panel entry when a dialog is on top, with showBeneath by going back onto the panel
// beneath it, else without showing anything. name null: the dialog on top (nothing when no
// dialog is on top).
void DialogPanelDrop(SessionContext* s, const char* name, int showBeneath);
// Frees every entry (the end of the run, tests).
void PanelStackClear();
// Shows the current top panel again: pushes a placeholder and goes back over it.
void PanelReshow(SessionContext* s);
// How a File List shown again names its path: a list of several paths' kind that holds one folder
// names it, and the root of the current drive stays as it is.
extern const FListPathVarForm kFListPathVarTe;
// The command that shows an entry again when going back onto it ("" for none), and whether the
// closing mark stops it.
void PanelBackCommand(const PanelStackEntry* e, int closing, char* out, int size);
