// Files dropped on a main window (see filedrop.h).
#include "shell/win32/filedrop.h"

#include <string>

#include "shell/cmdline.h"
#include "shell/mainframe.h"

void MainWndFilesDrop(SessionContext* s, HDROP drop) {
    UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; i++) {
        // A name that does not fit whole is not opened under a shortened name.
        wchar_t wide[MAX_PATH];
        UINT n = DragQueryFileW(drop, i, nullptr, 0);
        if (n == 0 || n >= MAX_PATH || DragQueryFileW(drop, i, wide, MAX_PATH) != n) continue;
        // A character the code page cannot hold is refused by name, never opened as a '?' mask.
        const std::string name = TextFromWide(wide);
        if (name.empty() || name.size() >= MAX_PATH || CmdTextHeld(s, name.c_str()) != 0) continue;
        MainWndFileDropped(s, name.c_str());
    }
    DragFinish(drop);
}
