// TobelEdition: program entry, start-up order, message loop and shut-down.
#include <windows.h>
#include <shellapi.h>

#include <cstring>
#include <string>

#include "core/options.h"
#include "core/session.h"
#include "core/startup.h"
#include "core/vars.h"
#include "filelist/win32/printgdi.h"
#include "shell/calls_install.h"
#include "shell/cmdline.h"
#include "core/history.h"
#include "shell/win32/mainwindow.h"
#include "tobel/shell/edition_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/options_te.h"
#include "tobel/core/panel_te.h"
#include "tobel/core/primeopt_te.h"
#include "tobel/core/startup_te.h"
#include "tobel/core/session_te.h"
#include "tobel/shell/ui_te.h"
#include "tobel/shell/wndproc_te.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int showCmd) {
    EditionInstall(TobelEditionRecord());
    SessionCallsInstall();
    UiInstallTobel();
    PrintDeviceInstallWin32();

    // The session, its own part, the program's paths and the user.
    SessionContext* s = StartupSessionMake(instance, prevInstance);
    if (!s) return 0;
    TeReset(s);

    // Options directories, option files, the window class. A run that cannot go on ends with a
    // failure's exit code.
    if (OptDirsResolve(s) != 0) return 1;
    OptKindsMigrate(s);
    TeWindowClassRegister(instance);
    OptionsLoadTe(s);

    // The saved position, nudged by the adjust options.
    TobelSession* t = Te();
    s->captionHeight = GetSystemMetrics(SM_CYCAPTION);
    t->frameWidth = GetSystemMetrics(SM_CXFRAME) + 5;
    int x, y, width, height;
    StartupPositionRead(s, &x, &y, &width, &height);

    // The main window: the saved rectangle is the window's own, and comes back unchanged.
    HWND w = CreateWindowExA(0, "VYN", "VYN", WS_OVERLAPPEDWINDOW, x, y, width, height, nullptr, nullptr, instance,
                             nullptr);
    if (!w) return 1;
    s->mainWindow = w;
    t->menuBarStyle = !strcmp(VarGet(s, "ZMENUSTYLE"), "MenuBar");
    StartupAttrChoiceSet(s);

    // The display font and the first panel, under the option label of the primary option panel.
    DisplayFontSet(s);
    PcmdLabelSetFor(s, 'O');
    RECT client;
    GetClientRect(w, &client);
    MainWndPanelRebuild(s, client.right, client.bottom, 0);

    Win32MainWindowShow(s, showCmd, 20, 20, width - 40, height - 40);

    // A first run offers the options of an earlier version; taking them ends the run, so nothing
    // of the run's own (first panel, start-up macro, histories) is started.
    const bool recovering = StartupFirstRun(s) != 0;
    if (!recovering) {
        // The first panel: the command line, else what the File List options choose.
        if (cmdLine && *cmdLine) {
            t->commandLine = 1;
            s->startedWithFiles = 1;
            // From the system's wide text: a character the code page cannot hold is refused, never a '?'.
            const std::string line = CmdLineFromWide(GetCommandLineW());
            // A mode chosen by /B or /V keeps the run alive after its last panel.
            char mode = 'E';
            CmdLineParse(s, line.empty() ? cmdLine : line.c_str(), &mode);
            if (mode == 'B' || mode == 'V') t->keepAlive = 1;
            if (!t->panelStack.head) {
                PrimeTitleSet(s);
                PrimeOptShow(s);
            }
        } else {
            TeFirstPanelShow(s);
        }

        // The start-up macro, its path quoted so that one with blanks runs whole.
        StartupMacroRun(s);

        HistoriesLoad(s);
    }

    s->shortMessages = 1;
    s->insertMode = VarIsTrue(s, "ZINSERT.LAUNCH") ? 1 : 0;
    DLMCaretReset(t->panel);
    PcmdFieldFocus(t->panel);
    MsgRowSet(t->panel, "");
    DragAcceptFiles(w, TRUE);
    DLMPanelInvalidate(t->panel);
    // The misc options and histories are saved at the end only when they were read.
    return Win32MainRun(s, recovering ? 0 : 1);
}
