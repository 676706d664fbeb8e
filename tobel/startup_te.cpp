// TobelEdition's start-up pieces.
#include "tobel/startup_te.h"

#include <cstdio>
#include <cstring>

#include "core/session.h"
#include "core/calls.h"
#include "core/vars.h"
#include "tobel/stack.h"
#include "tobel/tobel.h"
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
    // The Display group's own rows give theirs (kDisplayRowsTe); the display font is the fonts'.
    if (!*VarGet(s, "ZFONT.DISPLAY")) VarPut(s, "ZFONT.DISPLAY", "Courier New,10,Normal,DEFAULT");
}


void PrimeOptShowTe(SessionContext* s) {
    // The panel's menu and title come with the text menus; its entry stands for it.
    PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
}

void TeFirstPanelShow(SessionContext* s) {
    if (VarIsTrue(s, "ZFLIST.OPTION.AUTOSTART")) {
        PrimeOptShowTe(s);
        if (VarIsTrue(s, "ZFLIST.OPTION.STARTROOT")) {
            VarPut(s, "ZFLIST.SHOW", "Dir+File");
            VarPut(s, "ZFLISTPXBPATH", s->installRoot);
            VarPut(s, "ZFLISTPXBEXT", "*.*");
        }
        CallPcmdExecute(s, "FILELIST NEWSTANDARD");
    }
    if (!Te()->panelStack.head) PrimeOptShowTe(s);
}
