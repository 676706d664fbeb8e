// The task list dialogs: the File Lists and open files of the session with their paths, the chosen
// one brought to the top; and the task list of the panels a screen stacks, a panel shown again.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

struct DialogAnswer;
struct DialogDialect;
struct EditRecord;
struct FList;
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

// ---------------------------------------------------------------------------------------------
// A task list of the panels a screen stacks: one row for each edit ("<mode>  <name> --> <file>")
// and each File List of one path ("Flist   <path>"), top first, and the answer of a line command
// beside a row, which shows that panel again by a command of the screen's.

// A panel of the stack: its edit or its File List (both null: neither, not counted).
struct TaskPanel {
    EditRecord* edit;
    FList* flist;
};
// The variables of the list of panels: the TASKLIST dialog's list.
inline constexpr char kTaskPanelList[] = "TaskList.List";
// How a screen shows a panel of the list again and tells the user.
struct TaskPanelForm {
    const DialogDialect* dialect;
    const char* flistCommand;  // shows the File List of the path that follows it ("swapflist")
    const char* editCommand;   // shows the edit of the file that follows it ("swapdirect")
};
// The rows of the list (kTaskPanelList) from the top (a File List of several paths counts, and has
// no row): 0. With fewer than two edits and File Lists no rows are put, the panel on top is shown
// again and TASKLIST05 says why: -1.
int TaskPanelRowsPut(SessionContext* s, const TaskPanelForm& f, const std::vector<TaskPanel>& panels);
// ENTER on the list: a File List's row is shown again whatever its line command; S beside an edit's
// row shows that edit once its file is whole after the arrow. Another command beside an edit, or
// an edit row without its file, is refused and the list shown from that row; no line command at
// all is refused too.
void TaskPanelAnswer(SessionContext* s, const DialogAnswer& a, const TaskPanelForm& f);
