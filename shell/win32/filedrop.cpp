// Files dropped on a main window (see filedrop.h).
#include "shell/win32/filedrop.h"

#include "shell/mainframe.h"

void MainWndFilesDrop(SessionContext* s, HDROP drop) {
    UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; i++) {
        // A name that does not fit whole is not opened under a shortened name.
        char name[MAX_PATH];
        UINT n = DragQueryFileA(drop, i, nullptr, 0);
        if (n == 0 || n >= sizeof name || DragQueryFileA(drop, i, name, sizeof name) != n) continue;
        MainWndFileDropped(s, name);
    }
    DragFinish(drop);
}
