// The task bar: one tab per open edit and File List, shown while any is open.
#pragma once

struct SessionContext;

// Shows or hides the task bar for the tasks open now.
void TaskBarUpdate(SessionContext* s);
