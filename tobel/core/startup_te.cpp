// TobelEdition's start-up pieces.
#include "tobel/core/startup_te.h"

#include <cstdio>
#include <cstring>

#include "core/session.h"
#include "core/calls.h"
#include "core/vars.h"
#include "edit/checkpoint.h"
#include "tobel/core/calls_te.h"
#include "tobel/core/primeopt_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

void TeWindowClassRegister(HINSTANCE instance) {
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = CallMainWndProcTe();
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


void TeFirstPanelShow(SessionContext* s) {
    const int reopened = VarIsTrue(s, "ZEDIT.STICKY.EDITS") ? RestartCmd(s, 1) : 0;
    if (!reopened && VarIsTrue(s, "ZFLIST.OPTION.AUTOSTART")) {
        PrimeTitleSet(s);
        PrimeOptShow(s);
        if (VarIsTrue(s, "ZFLIST.OPTION.STARTROOT")) {
            VarPut(s, "ZFLIST.SHOW", "Dir+File");
            VarPut(s, "ZFLISTPXBPATH", s->installRoot);
            VarPut(s, "ZFLISTPXBEXT", "*.*");
        }
        CallPcmdExecute(s, "FILELIST NEWSTANDARD");
    }
    if (!Te()->panelStack.head) {
        PrimeTitleSet(s);
        PrimeOptShow(s);
    }
}
