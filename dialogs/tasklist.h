// The task list dialog: the File Lists and open files of the session with their paths; the chosen
// one is brought to the top.
#pragma once
#include <cstddef>
#include <string>

struct SessionContext;
struct TaskNode;

// The name and detail a task shows in the list (name not yet shortened); 0 for a task not listed
// (a dialog).
int TaskListNameDetail(TaskNode* t, char* name, unsigned nameSize, char* detail, unsigned detailSize);
// Builds the rows and runs the dialog; with fewer than two File List or edit tasks it says so
// (TASKLIST05) instead.
void DlgTaskListOpen(SessionContext* s);
// Brings the chosen task to the top; a wrong verb or selection shows the list again.
void DlgTaskListCommit(SessionContext* s);

// The longest name a row of the list shows in full.
const int TASKLIST_NAME_MAX = 32;
// A row of the list: the name (one longer than TASKLIST_NAME_MAX keeps its first characters and
// ends in "..."), blanks up to width, " --> " and the detail.
std::string TaskListRow(const std::string& name, size_t width, const char* detail);
