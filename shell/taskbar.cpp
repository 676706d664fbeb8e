// The task bar: one tab per open edit and File List, shown while any is open.
#include "shell/taskbar.h"

#include <windows.h>

#include "core/session.h"
#include "core/tasks.h"

void TaskBarUpdate(SessionContext* s) {
    if (!s->taskBar) return;
    // The bar is shown only while an edit or a File List is open; the command area takes its place.
    if (TaskCount(s) == 0) {
        MoveWindow(s->taskBar, 0, 0, 0, 0, TRUE);
        return;
    }
    RECT c;
    GetClientRect(s->mainWindow, &c);
    MoveWindow(s->taskBar, 0, s->menuBarHeight + 1, c.right, s->taskBarHeight, TRUE);
}
