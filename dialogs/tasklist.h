// The task list dialog: the File Lists and open files of the session with their paths; the chosen
// one is brought to the top.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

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
// One row of a task list: a name and the detail after the arrow, or (arrow false) the name alone.
struct TaskListItem {
    std::string name;
    std::string detail;
    bool arrow = true;
};
// Writes the rows into <list>.1 .. <list>.<n> and <list>.0 and returns n. A row with an arrow is
// its name (one longer than TASKLIST_NAME_MAX keeps its first characters and ends in "..."),
// blanks up to the longest such name shown, " --> " and the detail; a row without one is its name.
int TaskListRowsPut(SessionContext* s, const char* list, const std::vector<TaskListItem>& items);
// A row back to its two parts: the name without the blanks after it, and the detail after the
// arrow without the blanks before it ("" for a row without an arrow).
void TaskListRowSplit(const std::string& row, std::string* name, std::string* detail);
