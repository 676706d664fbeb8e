// What TobelEdition's end-to-end tests read from its running window: the caret's place, the
// client area's corner on the screen (the panel has no controls to ask) and the pop-up menu shown.
#include <windows.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: tobeldrive caret|origin|menu\n");
        return 2;
    }
    HWND w = FindWindowA("VYN", nullptr);
    if (!w) return 1;
    if (!strcmp(argv[1], "caret")) {
        // The caret's client position within the main window, "x y".
        GUITHREADINFO gti = {};
        gti.cbSize = sizeof gti;
        if (!GetGUIThreadInfo(GetWindowThreadProcessId(w, nullptr), &gti) || gti.hwndCaret != w) return 1;
        printf("%ld %ld\n", gti.rcCaret.left, gti.rcCaret.top);
        return 0;
    }
    if (!strcmp(argv[1], "origin")) {
        POINT p = {0, 0};
        if (!ClientToScreen(w, &p)) return 1;
        RECT c;
        GetClientRect(w, &c);
        printf("%ld %ld %ld %ld\n", p.x, p.y, c.right, c.bottom);
        return 0;
    }
    if (!strcmp(argv[1], "menu")) {
        // The pop-up menu shown (the system's menu window class), "x y width height" on the screen;
        // exit code 1 when none is shown.
        HWND m = FindWindowA("#32768", nullptr);
        RECT r;
        if (!m || !IsWindowVisible(m) || !GetWindowRect(m, &r)) return 1;
        printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
        return 0;
    }
    return 2;
}
