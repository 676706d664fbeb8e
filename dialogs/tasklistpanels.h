// A task list of the panels a screen stacks: one row for each edit ("<mode>  <name> --> <file>")
// and each File List of one path ("Flist   <path>"), top first, and the answer of a line command
// beside a row, which shows that panel again by a command of the screen's.
#pragma once

#include <vector>

struct DialogAnswer;
struct DialogDialect;
struct EditRecord;
struct FList;
struct SessionContext;

// A panel of the stack: its edit or its File List (both null: neither, not counted).
struct TaskPanel {
    EditRecord* edit;
    FList* flist;
};
// How a screen shows a panel of the list again and tells the user.
struct TaskPanelForm {
    const DialogDialect* dialect;
    const char* list;          // the list's variables ("TaskList.List")
    const char* flistCommand;  // shows the File List of the path that follows it ("swapflist")
    const char* editCommand;   // shows the edit of the file that follows it ("swapdirect")
};
// The list's rows from the top (a File List of several paths counts, and has no row): 0. With
// fewer than two edits and File Lists no rows are put, the panel on top is shown again and
// TASKLIST05 says why: -1.
int TaskPanelRowsPut(SessionContext* s, const TaskPanelForm& f, const std::vector<TaskPanel>& panels);
// ENTER on the list: a File List's row is shown again whatever its line command; S beside an edit's
// row shows that edit once its file is whole after the arrow. Another command beside an edit, or
// an edit row without its file, is refused and the list shown from that row; no line command at
// all is refused too.
void TaskPanelAnswer(SessionContext* s, const DialogAnswer& a, const TaskPanelForm& f);
