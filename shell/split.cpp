// SPLIT: a second instance of the program started beside, over or instead of this one.
#include "shell/split.h"

#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"
#include "core/winpos.h"
#include "shell/dispatch.h"
#include "shell/gencmds.h"

// What a layout changes in this instance before the new one starts, kept to be put back when the
// new instance cannot be started.
struct SplitSaved {
    int32_t x, y, width, height;
    int32_t outerX, outerY, outerWidth, outerHeight;  // the window's own rectangle as last known
    uint32_t maximized;
    char sessionName[32];
};

// Changes this instance as the layout asks (hereCommand, may be empty), leaves the persistent
// variables and the window position "Current" for the new instance and starts it with the
// arguments. A start that fails puts this window back as it was.
static int SplitStart(SessionContext* s, const char* hereCommand, const char* arguments) {
    PersistentVarsWrite(s);
    SplitSaved saved = {s->windowX, s->windowY, s->windowWidth, s->windowHeight,
                        s->outerX,  s->outerY,  s->outerWidth,  s->outerHeight,
                        s->maximized, ""};
    StrCopyField(saved.sessionName, s->sessionName);
    if (*hereCommand) CallPcmdExecute(s, hereCommand);
    WinPosWrite(s, "Current");
    if (ProcessStart(s, s->programFile, arguments) == 0) return 0;

    if (strcmp(saved.sessionName, s->sessionName) != 0) SessionNameSet(s, saved.sessionName);
    if (s->windowX != saved.x || s->windowY != saved.y || s->windowWidth != saved.width ||
        s->windowHeight != saved.height || s->maximized != saved.maximized) {
        s->windowX = saved.x;
        s->windowY = saved.y;
        s->windowWidth = saved.width;
        s->windowHeight = saved.height;
        s->maximized = saved.maximized;
        UiMainWindowMove(s);
    }
    s->outerX = saved.outerX;
    s->outerY = saved.outerY;
    s->outerWidth = saved.outerWidth;
    s->outerHeight = saved.outerHeight;
    WinPosWrite(s, "Current");
    return -1;
}

int SplitCascade(SessionContext* s) { return SplitStart(s, "", "/s'window cascade'"); }

int SplitFull(SessionContext* s) { return SplitStart(s, "setname SplitF1", "/h /s'setname SplitF2'"); }

int SplitSideBySide(SessionContext* s) {
    return SplitStart(s, "window hsize 50 hpos right;setname SplitH1", "/h /s'window hpos left;setname SplitH2'");
}

int SplitOverUnder(SessionContext* s) {
    return SplitStart(s, "window vsize 50 vpos bottom;setname SplitV1", "/h /s'window vpos top;setname SplitV2'");
}

void SplitCmd(SessionContext* s, const char* params) {
    char choice = params ? AsciiUpper(params[0]) : '\0';
    if (choice == 'F') {
        SplitFull(s);
        return;
    }
    if (s->maximized) {
        char shown[2] = {choice, '\0'};
        MsgShowF(s, "", "SPLIT %s command not allowed when Vyn is maximized.", shown);
        return;
    }
    if (choice == 'C') {
        SplitCascade(s);
    } else if (choice == 'H') {
        SplitSideBySide(s);
    } else if (choice == 'V') {
        SplitOverUnder(s);
    } else {
        char mode[64];
        StrCopyField(mode, VarGet(s, "ZEDIT.NEWEDITS"));
        StrUpper(mode);
        if (!strcmp(mode, "KEEPINCURRENTSESSION") || !strcmp(mode, "NEWSESSIONOVERUNDER")) SplitOverUnder(s);
        else if (!strcmp(mode, "NEWSESSIONCASCADE")) SplitCascade(s);
        else if (!strcmp(mode, "NEWSESSIONFULLOVERLAY")) SplitFull(s);
        else if (!strcmp(mode, "NEWSESSIONSIDEBYSIDE")) SplitSideBySide(s);
        else
            MsgShowF(s, "", "SPLIT needs a layout:  C, H, V or F  (ZEDIT.NEWEDITS chooses none:  '%s').",
                     VarGet(s, "ZEDIT.NEWEDITS"));
    }
}
