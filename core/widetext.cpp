// Wide names from the system into the ANSI code page (see widetext.h).
#include "core/widetext.h"

#include <windows.h>

#include <cassert>
#include <cstring>
#include <cwchar>

#include "core/msg.h"

// Characters the code page lacks become CMDLINE_UNHELD, not a lookalike, so CmdTextHeld can find
// them. A failed conversion gives an empty text, as empty input does.
std::string TextFromWide(const wchar_t* wide) {
    if (!wide || !*wide) return std::string();
    const char unheld[2] = {CMDLINE_UNHELD, 0};
    const int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, -1, nullptr, 0, unheld, nullptr);
    if (n <= 0) return std::string();
    std::string out(static_cast<size_t>(n), '\0');
    if (WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, -1, &out[0], n, unheld, nullptr) != n)
        return std::string();
    // The length -1 made both calls count the terminator, which is dropped here.
    out.resize(static_cast<size_t>(n) - 1);
    return out;
}

int CmdTextHeld(SessionContext* s, const char* text) {
    if (!strchr(text, CMDLINE_UNHELD)) return 0;
    std::string shown(text);
    for (char& c : shown)
        if (c == CMDLINE_UNHELD) c = '?';
    MsgShowF(s, "CMDLINE10", "Name holds characters that the system's code page cannot hold (shown as '?'):\n\n%s",
             shown.c_str());
    return -1;
}

// Turns a list ended by an empty name into the same form in out: "a" and "bc" become a, 0, b, c,
// 0, 0, which needs 6 bytes.
int WideNamesTake(SessionContext* s, const wchar_t* names, char* out, int size) {
    assert(out && size > 1);
    out[0] = out[1] = '\0';
    // Names are gathered here first, so out still holds an empty list when a name is refused or
    // the size is exceeded.
    std::string all;
    for (const wchar_t* p = names; p && *p; p += wcslen(p) + 1) {
        const std::string name = TextFromWide(p);
        if (CmdTextHeld(s, name.c_str()) != 0) return -1;
        all += name;
        all += '\0';
    }
    all += '\0';
    if (all.size() > static_cast<size_t>(size)) {
        MsgShowF(s, "", "The names of the files chosen exceed %d characters: choose fewer files.", size);
        return -1;
    }
    memcpy(out, all.data(), all.size());
    return 0;
}
