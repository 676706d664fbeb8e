// The Windows clipboard's text: placing and reading CF_TEXT, the clipboard open only within a call.
#include "core/clipboard.h"

#include <windows.h>

#include <cstring>

#include "core/memory.h"
#include "core/session.h"

// The clipboard is opened for the main window when there is one. Another program may hold it for
// a moment: a few tries before giving up.
static int ClipboardOpen(SessionContext* s) {
    HWND owner = s ? s->mainWindow : nullptr;
    for (int i = 0; i < 10; ++i) {
        if (OpenClipboard(owner)) return 1;
        Sleep(20);
    }
    return 0;
}

int ClipboardTextPut(SessionContext* s, const char* text, size_t length) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, length + 1);
    if (!block) return -1;
    char* p = static_cast<char*>(GlobalLock(block));
    if (!p) {
        GlobalFree(block);
        return -1;
    }
    memcpy(p, text, length);
    p[length] = 0;
    GlobalUnlock(block);
    if (!ClipboardOpen(s)) {
        GlobalFree(block);
        return -1;
    }
    EmptyClipboard();
    const int placed = SetClipboardData(CF_TEXT, block) != nullptr;
    CloseClipboard();
    if (!placed) {
        GlobalFree(block);
        return -1;
    }
    return 0;
}

char* ClipboardTextGet(SessionContext* s, size_t* length) {
    *length = 0;
    if (!ClipboardOpen(s)) return nullptr;
    char* copy = nullptr;
    HANDLE h = GetClipboardData(CF_TEXT);
    if (h) {
        const char* p = static_cast<const char*>(GlobalLock(h));
        if (p) {
            // Never beyond the block: a text without its terminator ends at the block's end.
            const size_t size = GlobalSize(h);
            const size_t n = strnlen(p, size);
            copy = static_cast<char*>(MemAlloc(static_cast<uint32_t>(n + 1)));
            if (copy) {
                memcpy(copy, p, n);
                copy[n] = 0;
                *length = n;
            }
            GlobalUnlock(h);
        }
    }
    CloseClipboard();
    return copy;
}
