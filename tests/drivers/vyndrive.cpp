// Test driver: acts on a running edition's windows from outside, as end-to-end tests need.
//   vyndrive close <class>        posts WM_CLOSE to the top-level window of that class
//   vyndrive exists <class>       exit code 0 when such a window exists
//   vyndrive text <class> <id>    prints the text of a child control (searched at any depth)
//   vyndrive size <class>         prints the client width and height of that window
//   vyndrive frame <class>        prints the window's own rectangle: left, top, width and height
//   vyndrive rect <class> <id>    prints the screen rectangle (left top right bottom) of a child control
//                                 of that id that the user can see (ids may be shared by hidden controls)
//   vyndrive textrect <class> <text>  prints the screen rectangle of a child control the user can
//                                 see whose text is exactly <text>
//   vyndrive texts <class>        prints the text of every child control of that window, one per line
//   vyndrive items <class>        prints the rows of every list box of that window, one per line
//   vyndrive selected <class>     prints the selected row's index (from 0, -1 for none) of every list
//                                 box of that window, one per line
//   vyndrive box <title>          prints the text of the message box with that title and presses OK
//   vyndrive focus <class>        prints the class name of the window that has the keyboard focus in
//                                 the thread of that window
//   vyndrive focusid <class>      prints the control id of the window that has the keyboard focus in
//                                 the thread of that window
//   vyndrive cell <face> <points> prints the average character width and the character height
//                                 plus external leading of that fixed-pitch font on this screen
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

struct ChildFind {
    int id;
    HWND found;
};

static BOOL CALLBACK ChildById(HWND w, LPARAM lp) {
    ChildFind* f = reinterpret_cast<ChildFind*>(lp);
    if (GetDlgCtrlID(w) == f->id) {
        f->found = w;
        return FALSE;
    }
    return TRUE;
}

// A control the user can see: it and every window it sits in are visible and have a size (a hidden
// edit's windows keep their size inside a parent sized to nothing).
static int ControlShown(HWND w) {
    for (; w; w = GetParent(w)) {
        RECT r;
        if (!IsWindowVisible(w) || !GetWindowRect(w, &r) || r.right <= r.left || r.bottom <= r.top) return 0;
        if (!(GetWindowLongA(w, GWL_STYLE) & WS_CHILD)) break;
    }
    return 1;
}

static BOOL CALLBACK ShownChildById(HWND w, LPARAM lp) {
    ChildFind* f = reinterpret_cast<ChildFind*>(lp);
    if (GetDlgCtrlID(w) == f->id && ControlShown(w)) {
        f->found = w;
        return FALSE;
    }
    return TRUE;
}

struct TextFind {
    const char* text;
    HWND found;
};

static BOOL CALLBACK ShownChildByText(HWND w, LPARAM lp) {
    TextFind* f = reinterpret_cast<TextFind*>(lp);
    char buf[512] = "";
    DWORD_PTR r = 0;
    SendMessageTimeoutA(w, WM_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf), SMTO_ABORTIFHUNG, 5000, &r);
    if (strcmp(buf, f->text) == 0 && ControlShown(w)) {
        f->found = w;
        return FALSE;
    }
    return TRUE;
}

static BOOL CALLBACK ChildTextPrint(HWND w, LPARAM) {
    char buf[4096] = "";
    DWORD_PTR r = 0;
    SendMessageTimeoutA(w, WM_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf), SMTO_ABORTIFHUNG, 5000, &r);
    if (buf[0]) printf("%s\n", buf);
    return TRUE;
}

static BOOL CALLBACK ListRowsPrint(HWND w, LPARAM) {
    char cls[32] = "";
    GetClassNameA(w, cls, sizeof cls);
    if (_stricmp(cls, "ListBox") != 0) return TRUE;
    DWORD_PTR count = 0;
    SendMessageTimeoutA(w, LB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, 5000, &count);
    for (DWORD_PTR i = 0; i < count && (LRESULT)count != LB_ERR; i++) {
        DWORD_PTR length = 0;
        SendMessageTimeoutA(w, LB_GETTEXTLEN, i, 0, SMTO_ABORTIFHUNG, 5000, &length);
        if ((LRESULT)length == LB_ERR || length >= 4096) continue;
        // Asked in UTF-16: across processes the row comes back in that form either way.
        wchar_t wide[4096] = L"";
        DWORD_PTR r = 0;
        SendMessageTimeoutW(w, LB_GETTEXT, i, reinterpret_cast<LPARAM>(wide), SMTO_ABORTIFHUNG, 5000, &r);
        char buf[4096 * 3] = "";
        WideCharToMultiByte(CP_ACP, 0, wide, -1, buf, sizeof buf, nullptr, nullptr);
        printf("%s\n", buf);
    }
    return TRUE;
}

static BOOL CALLBACK ListSelectionPrint(HWND w, LPARAM) {
    char cls[32] = "";
    GetClassNameA(w, cls, sizeof cls);
    if (_stricmp(cls, "ListBox") != 0) return TRUE;
    DWORD_PTR sel = (DWORD_PTR)LB_ERR;
    SendMessageTimeoutA(w, LB_GETCURSEL, 0, 0, SMTO_ABORTIFHUNG, 5000, &sel);
    printf("%ld\n", (LRESULT)sel == LB_ERR ? -1L : (long)sel);
    return TRUE;
}

static int MessageBoxAnswer(const char* title) {
    HWND box = FindWindowA("#32770", title);
    if (!box) return 1;
    ChildFind f = {0xFFFF, nullptr};
    EnumChildWindows(box, ChildById, reinterpret_cast<LPARAM>(&f));
    char buf[4096] = "";
    if (f.found) {
        DWORD_PTR r = 0;
        SendMessageTimeoutA(f.found, WM_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf), SMTO_ABORTIFHUNG, 5000, &r);
    }
    printf("%s\n", buf);
    return PostMessageA(box, WM_COMMAND, IDOK, 0) ? 0 : 1;
}

static int FontCell(const char* face, int points) {
    HDC dc = GetDC(nullptr);
    int height = points * GetDeviceCaps(dc, LOGPIXELSY) / 72;
    HFONT font = CreateFontA(-height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, face);
    if (!font) return 1;
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA tm = {};
    GetTextMetricsA(dc, &tm);
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    printf("%ld %ld\n", tm.tmAveCharWidth, tm.tmHeight + tm.tmExternalLeading);
    return 0;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: vyndrive close|exists|text|size <class> [id] | box <title> | cell <face> <points>\n");
        return 2;
    }
    if (strcmp(argv[1], "box") == 0) return MessageBoxAnswer(argv[2]);
    if (strcmp(argv[1], "cell") == 0 && argc > 3) return FontCell(argv[2], atoi(argv[3]));
    HWND w = FindWindowA(argv[2], nullptr);
    if (!w) return 1;
    if (strcmp(argv[1], "exists") == 0) return 0;
    if (strcmp(argv[1], "focus") == 0) {
        GUITHREADINFO gti = {};
        gti.cbSize = sizeof gti;
        if (!GetGUIThreadInfo(GetWindowThreadProcessId(w, nullptr), &gti) || !gti.hwndFocus) return 1;
        char cls[128] = "";
        GetClassNameA(gti.hwndFocus, cls, sizeof cls);
        printf("%s\n", cls);
        return 0;
    }
    if (strcmp(argv[1], "focusid") == 0) {
        GUITHREADINFO gti = {};
        gti.cbSize = sizeof gti;
        if (!GetGUIThreadInfo(GetWindowThreadProcessId(w, nullptr), &gti) || !gti.hwndFocus) return 1;
        printf("%d\n", GetDlgCtrlID(gti.hwndFocus));
        return 0;
    }
    if (strcmp(argv[1], "close") == 0) return PostMessageA(w, WM_CLOSE, 0, 0) ? 0 : 1;
    if (strcmp(argv[1], "size") == 0) {
        RECT c;
        if (!GetClientRect(w, &c)) return 1;
        printf("%ld %ld\n", c.right - c.left, c.bottom - c.top);
        return 0;
    }
    if (strcmp(argv[1], "frame") == 0) {
        RECT r;
        if (!GetWindowRect(w, &r)) return 1;
        printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
        return 0;
    }
    if (strcmp(argv[1], "texts") == 0) {
        EnumChildWindows(w, ChildTextPrint, 0);
        return 0;
    }
    if (strcmp(argv[1], "items") == 0) {
        EnumChildWindows(w, ListRowsPrint, 0);
        return 0;
    }
    if (strcmp(argv[1], "selected") == 0) {
        EnumChildWindows(w, ListSelectionPrint, 0);
        return 0;
    }
    if (strcmp(argv[1], "rect") == 0 && argc > 3) {
        ChildFind f = {atoi(argv[3]), nullptr};
        EnumChildWindows(w, ShownChildById, reinterpret_cast<LPARAM>(&f));
        RECT r;
        if (!f.found || !GetWindowRect(f.found, &r)) return 1;
        printf("%ld %ld %ld %ld\n", r.left, r.top, r.right, r.bottom);
        return 0;
    }
    if (strcmp(argv[1], "textrect") == 0 && argc > 3) {
        TextFind f = {argv[3], nullptr};
        EnumChildWindows(w, ShownChildByText, reinterpret_cast<LPARAM>(&f));
        RECT r;
        if (!f.found || !GetWindowRect(f.found, &r)) return 1;
        printf("%ld %ld %ld %ld\n", r.left, r.top, r.right, r.bottom);
        return 0;
    }
    if (strcmp(argv[1], "text") == 0 && argc > 3) {
        ChildFind f = {atoi(argv[3]), nullptr};
        EnumChildWindows(w, ChildById, reinterpret_cast<LPARAM>(&f));
        if (!f.found) return 1;
        char buf[4096] = "";
        DWORD_PTR r = 0;
        SendMessageTimeoutA(f.found, WM_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf), SMTO_ABORTIFHUNG, 5000, &r);
        printf("%s\n", buf);
        return 0;
    }
    return 2;
}
