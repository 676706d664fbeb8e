// Files dropped on a main window, read from the system's drop record: both editions take them the
// same way.
#pragma once
#include <windows.h>
#include <shellapi.h>

struct SessionContext;

// Each dropped file is opened for editing (MainWndFileDropped), in the order of the drop; a name
// too long to be read whole is passed over, and one holding a character the system's code page
// cannot hold is refused with a message naming it. Frees the drop record.
void MainWndFilesDrop(SessionContext* s, HDROP drop);
