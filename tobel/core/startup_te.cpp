// TobelEdition's start-up pieces.
#include "tobel/core/startup_te.h"

#include <cstdio>
#include <cstring>

#include "core/session.h"
#include "core/calls.h"
#include "core/vars.h"
#include "core/win32/wndclass.h"
#include "edit/checkpoint.h"
#include "tobel/core/calls_te.h"
#include "tobel/core/primeopt_te.h"
#include "tobel/core/session_te.h"

// Registers the main window class, fills in a missing display font and picks the first panel. That
// choice goes by results: reopened edits skip the File List start, and a panel stack still empty
// at the end brings up the primary option panel.
void TeWindowClassRegister(HINSTANCE instance) {
    const Win32WindowClass main = {"VYN", CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS, CallMainWndProcTe(), LTGRAY_BRUSH,
                                   "VYN", 0};
    Win32WindowClassRegister(instance, main);
}

void TeDisplayDefaults(SessionContext* s) {
    // The Display group's own rows give theirs (kDisplayRowsTe); the display font is the fonts'.
    if (!*VarGet(s, "ZFONT.DISPLAY")) VarPut(s, "ZFONT.DISPLAY", "Courier New,10,Normal,DEFAULT");
}

const FListRootForm kFListRootTe = {"ZFLISTPXBPATH", "ZFLISTPXBEXT", "ZFLIST.SHOW", false};

void TeFirstPanelShow(SessionContext* s) {
    const int reopened = VarIsTrue(s, "ZEDIT.STICKY.EDITS") ? RestartCmd(s, 1) : 0;
    if (!reopened && VarIsTrue(s, "ZFLIST.OPTION.AUTOSTART")) {
        PrimeTitleSet(s);
        // Shown before the File List so that its entry lies beneath, where going back from the
        // list lands.
        PrimeOptShow(s);
        FListStartRootAsked(s, kFListRootTe);
        CallPcmdExecute(s, "FILELIST NEWSTANDARD");
    }
    if (!Te()->panelStack.head) {
        PrimeTitleSet(s);
        PrimeOptShow(s);
    }
}
