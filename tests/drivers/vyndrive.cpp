// Test driver: acts on a running edition's windows from outside, as end-to-end tests need.
//   vyndrive close <class>        posts WM_CLOSE to the top-level window of that class
//   vyndrive exists <class>       exit code 0 when such a window exists
//   vyndrive text <class> <id>    prints the text of a child control (searched at any depth)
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

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: vyndrive close|exists|text <class> [id]\n");
        return 2;
    }
    HWND w = FindWindowA(argv[2], nullptr);
    if (!w) return 1;
    if (strcmp(argv[1], "exists") == 0) return 0;
    if (strcmp(argv[1], "close") == 0) return PostMessageA(w, WM_CLOSE, 0, 0) ? 0 : 1;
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
