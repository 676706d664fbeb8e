// The task bar: shown while an edit or a File List is open; the command area takes its place
// otherwise.
#include "shell/taskbar.h"

#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"

void TaskBarUpdate(SessionContext* s) { UiTaskBarPlace(s, TaskCount(s) > 0); }
