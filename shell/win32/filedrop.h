// Files dropped on a main window, read from the system's drop record: both editions take them the
// same way.
#pragma once
#include <windows.h>
#include <shellapi.h>

struct SessionContext;

// Each dropped file is opened for editing (MainWndFileDropped), in the order of the drop; a name
// too long to be read whole is passed over. Frees the drop record.
void MainWndFilesDrop(SessionContext* s, HDROP drop);
