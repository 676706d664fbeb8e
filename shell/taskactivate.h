// Task activation: what the main window shows when a task comes on top, goes out of sight or ends
// (its pane placed, the title, task bar, status line and focus), and the ending of the session.
// The task list itself (core/tasks.h) reaches these through g_calls.
#pragma once

struct SessionContext;

// The pane shown goes out of sight: the File List frame or edit window of the first File List or
// edit task (dialogs and menus above it have none).
void TaskPaneHide(SessionContext* s);
// The pane of the task on top becomes active: TaskEditActivate or TaskFlistActivate by its kind;
// nothing for other kinds.
void TaskPaneActivate(SessionContext* s);
void TaskEditActivate(SessionContext* s);
// A File List built for another window size is made again from the ZFLIST.* variables; one a file
// service changed runs REFRESH.
void TaskFlistActivate(SessionContext* s);
// After the task on top ended: a dialog now on top is shown again (posted), a pane becomes
// active; an empty task list leaves the idle main window, or closes it when the session was
// started with files to edit.
void TaskEnded(SessionContext* s);
// EXIT: forgets the encryption keys and asks the main window to close.
void SessionExit(SessionContext* s);
