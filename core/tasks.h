// The task list: every edit, File List and dialog of the session, most recently active first.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/lists.h"
#include "core/msg.h"

struct SessionContext;
struct EditRecord;
struct FList;

// Task kinds: a dialog, an edit, a File List, a text menu, and a placeholder that shows nothing of
// its own (an edition that draws its menus as tasks, or keeps a place on the list for a jump or a
// dialog to come, uses the last two; edits and File Lists are the panes).
enum { TASK_DIALOG = 1, TASK_EDIT = 2, TASK_FLIST = 3, TASK_MENU = 4, TASK_DUMMY = 5 };

// One task; a node of the session's taskList. The node owns neither record: the edit's and the
// File List's own code makes and frees them.
struct TaskNode {
    DListNode link;
    FList* flist;       // the File List record of a File List task, else null
    EditRecord* edit;   // the edit record of an edit task, else null
    uint32_t kind;      // TASK_DIALOG, TASK_EDIT, TASK_FLIST, TASK_MENU, TASK_DUMMY (0 for an unknown kind word)
    char name[256];     // the dialog's name for a dialog task; the creator's name otherwise
    // A shown dialog's answer step, kept until the answer comes (core/dialogstep.h): the
    // handler of its result, or else the commit its result runs. Both null otherwise.
    int (*dialogAnswer)(SessionContext* s, const char* name, int result);
    void (*dialogCommit)(SessionContext* s);
};

// One entry of the session's saveDeletedTypes list: a file type in upper case.
struct SaveDeletedType {
    SListNode link;
    char type[32];
};

// Asserts the list's shape in debug builds (links and count, kinds, each record on one task of its
// kind); nothing in other builds.
void TaskListCheck(SessionContext* s);
// The active task (head of the list), or null.
TaskNode* TaskTop(SessionContext* s);
// The topmost edit or File List task: the pane in sight under any dialogs and menus; null when
// there is none.
TaskNode* TaskPaneShown(SessionContext* s);
// Kind word "filelist", "task" (an edit), "dialog", "menu" or "dummy"; a File List or an edit
// hides the pane shown (CallTaskPaneHide), a dialog, menu or placeholder leaves it in sight; pushes
// a new node with both record pointers null and returns it (the caller hangs its record on it).
TaskNode* TaskNew(SessionContext* s, const char* kindWord, const char* name);
// Removes the active task; the one below becomes active (CallTaskEnded).
void TaskPop(SessionContext* s);
// Remove the head node / the node below the head without activating anything.
void TaskFreeTop(SessionContext* s);
void TaskFreeSecond(SessionContext* s);
// Brings the node to the top: the active pane is hidden and the node's activated
// (CallTaskPaneHide, CallTaskPaneActivate).
void TaskMakeTop(SessionContext* s, TaskNode* node);
void TaskSwap(SessionContext* s);
void TaskSwapBack(SessionContext* s);
// Number of File List and edit tasks (dialog tasks are not counted).
int TaskCount(SessionContext* s);
// Whether the task on top is a dialog task of this name (compared without regard to case).
int DialogTaskOnTop(SessionContext* s, const char* name);
// 1 when the file type, upper-cased, is in saveDeletedTypes.
int SaveDeletedTypeFind(SessionContext* s, const char* fileType);

// Commands posted to the main window to run after the current command has finished: a command
// message with identifier 0 whose parameter is the address of the text. Each post gets its own
// copy of the text, so commands posted before the first is handled each run once.
// Returns 0 when posted, -1 when the text could not be queued or posted.
int PostedCommandSend(SessionContext* s, const char* text);
// For the main window's handler: copies the posted text into out (a posted copy is taken off the
// queue and freed; any other text, e.g. a button's, is copied as it is). Returns 0 when out holds
// a command, -1 when there is none.
int PostedCommandTake(SessionContext* s, const char* posted, char* out, size_t size);
// Takes the posted text and runs it through the dispatcher.
void PostedCommandRun(SessionContext* s, const char* posted);

// How an edition words the refusal of SWAP and SWAPBACK with fewer than two tasks to swap between:
// the message and the display that shows it.
struct TaskSwapForm {
    MsgForm tooFew;
    void (*show)(SessionContext* s, const char* msgId, const char* text);
};
// Whether SWAP or SWAPBACK goes on to pick one of `count` tasks: with fewer than two the form's
// refusal, with three or more under ZWANTTASKLIST TRUE the task list instead; 1 to go on.
int TaskSwapAllowedAs(SessionContext* s, int count, const TaskSwapForm& form);
