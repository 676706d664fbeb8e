// The task bar: one tab per open edit and File List (at most 16), in task-list order, shown while
// any is open; a click on a tab brings its task to the top.
#pragma once

struct SessionContext;
struct TaskTabSlot;

// Rebuilds the tabs for the tasks open now and shows or hides the bar.
void TaskBarUpdate(SessionContext* s);
// Fills the tab slots for a bar of room characters, shortening texts that do not fit: each time
// the longest text of at least 7 characters other than the first tab's loses one, and shortened
// texts end in "...". Returns the number of tabs filled; *clipped is 1 when any text was shortened.
int TaskTabsBuild(SessionContext* s, int room, int* clipped);
// A click on a tab: its task comes to the top, or "Already top task" when it is there.
void TaskTabClick(SessionContext* s, const TaskTabSlot* tab);
