// TobelEdition's start-up pieces.
#include "tobel/startup_te.h"

#include <cstdio>
#include <cstring>

#include "core/session.h"
#include "core/vars.h"
#include "tobel/wndproc.h"

void TeWindowClassRegister(HINSTANCE instance) {
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = MainWndProcTe;
    wc.hInstance = instance;
    wc.hIcon = LoadIconA(instance, "VYN");
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.lpszClassName = "VYN";
    RegisterClassExA(&wc);
}

void TeDisplayDefaults(SessionContext* s) {
    static const char* const kDefaults[][2] = {
        {"ZMENUSTYLE", "Legacy"},
        {"ZFIELDEFFECT", "OpenOutline"},
        {"ZOUTLINECOLOR", "Gray"},
        {"ZPCMDLBLCOMMAND", "COMMAND ===>"},
        {"ZPCMDLBLOPTION", "OPTION ===>"},
        {"ZHISTORYBTN", "TRUE"},
        {"Z3270ENTERBTN", "FALSE"},
        {"ZSCROLLBTN", "TRUE"},
        {"ZCLOSEBTN", "TRUE"},
        {"ZMSGROW", "2 Bottom of window"},
        {"ZSCROLLBAR.V", "TRUE"},
        {"ZCURSOR.INSERT", "VerticalBar"},
        {"ZCURSOR.OVERTYPE", "HorizBar"},
        {"ZFONT.DISPLAY", "Courier New,10,Normal,DEFAULT"},
    };
    for (const auto& d : kDefaults)
        if (!*VarGet(s, d[0])) VarPut(s, d[0], d[1]);
}

void StartRootTe(SessionContext* s, char* out, int size) {
    const char* dir = s->installDir;
    if (dir[0] == '\\' && dir[1] == '\\') {
        const char* pf = strstr(dir, "Program Files");
        const size_t n = pf ? static_cast<size_t>(pf - dir) : strlen(dir);
        snprintf(out, static_cast<size_t>(size), "%.*s", static_cast<int>(n), dir);
        const size_t len = strlen(out);
        if (len && out[len - 1] != '\\' && len + 1 < static_cast<size_t>(size)) strcat(out, "\\");
        return;
    }
    snprintf(out, static_cast<size_t>(size), "%c:\\", dir[0] ? dir[0] : 'C');
}
