// KalverEdition: program entry, start-up order, message loop and shut-down.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstring>

#include "core/defaults.h"

#include "core/kalver/kwindows.h"
#include "core/fonts.h"
#include "core/kalver/fonts_kalver.h"
#include "core/win32/fonts_win32.h"
#include "core/win32/wndclass.h"
#include "core/kalver/layout.h"
#include "core/kalver/progress.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/options.h"
#include "core/session.h"
#include "core/startup.h"
#include "core/ui.h"
#include "core/vars.h"
#include "shell/kalver/bars.h"
#include "shell/kalver/edition_kalver.h"
#include "dialogs/kalver/dialogwin.h"
#include "edit/editwnd.h"
#include "edit/kalver/editwnd_kalver.h"
#include "filelist/encrypt.h"
#include "shell/win32/mainwindow.h"
#include "filelist/win32/printgdi.h"
#include "filelist/kalver/flistwnd.h"
#include "shell/calls_install.h"
#include "shell/cmdarea.h"
#include "shell/cmdline.h"
#include "shell/dispatch.h"
#include "core/history.h"
#include "shell/kalver/cmdfield.h"
#include "shell/kalver/mainwnd.h"
#include "shell/kalver/menubar.h"
#include "shell/kalver/ui_kalver.h"
#include "shell/menus.h"
#include "shell/status.h"
#include "shell/taskbar.h"
#include "shell/title.h"

// Starts the program: makes the session, the main window and its controls, runs the start-up macro
// and command line, then stays in the message loop until the end. The order matters, since later
// steps read what earlier ones store in the session, such as the saved rectangle, the edit font
// and the character size. Window handles, menus and bar heights go into g_kalver, which the window
// procedures and layout code share. Controls are created without a size and get their places only
// when the layout calls run, after the window is shown.
static const char* const kBuiltinMenusEz[] = {"ZuzOV", "EZList", "EZOpen", "EZClose", "EZSave", "EZEncrypt"};
static const char* const kBuiltinMenusPlain[] = {"File", "FileEncrypt"};
static const char* const kBuiltinMenusAlways[] = {
    "Edit",          "Search",       "Utility",       "UtilityCnv",     "Window",
    "MyMenu",        "Options",      "OptionsAlias",  "OptionsColor",   "OptionsFont",
    "OptionsKeys",   "OptionsKeysPF", "OptionsMenu",  "OptionsTranslateTbls", "OptionsRD",
    "OptionsRDMenu", "OptionsRDTranslateTbls", "Help", "HelpQuick", "HelpReadme", "HelpCTAGS"};
// Each caption is also a menu name: MenuBarLayout reads the button's text back and looks up the
// session menu with it. A caption changed here without its menu makes the button vanish, except
// for Options and Help.
static const char* const kMenuButtons[VYN_MENU_BUTTONS] = {"ZuzOV",  "File",   "Edit",    "Search", "Utility",
                                                          "Window", "MyMenu", "Options", "Help"};

// Has to run before the first window of these classes is created, or CreateWindowExA fails. Only
// the classes with CS_DBLCLKS receive double-click messages; the others see two single clicks.
static void RegisterClasses(HINSTANCE inst) {
    const Win32WindowClass classes[] = {
        {"VynMain", CS_HREDRAW | CS_VREDRAW, MainWndProc, LTGRAY_BRUSH, "VYNICON", 16},
        {"VynFlistGlobal", CS_HREDRAW | CS_VREDRAW, FListFrameProc, LTGRAY_BRUSH, nullptr, 16},
        {"VynFlistList", CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS, FListPaneProc, LTGRAY_BRUSH, nullptr, 16},
        {"VynProgress", CS_HREDRAW | CS_VREDRAW, ProgressWndProc, LTGRAY_BRUSH, nullptr, 16},
        {"VynClient", CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS, ClientWndProc, LTGRAY_BRUSH, nullptr, 16},
        {"VynTaskBar", CS_HREDRAW | CS_VREDRAW, DefWindowProcA, LTGRAY_BRUSH, nullptr, 16},
        {"VynPFShow", CS_HREDRAW | CS_VREDRAW, PfShowWndProc, GRAY_BRUSH, nullptr, 16},
        {"VynEdit", CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS, EditWndProc, LTGRAY_BRUSH, nullptr, 16},
        {"VynFieldbar", CS_HREDRAW | CS_VREDRAW, FieldbarWndProc, LTGRAY_BRUSH, nullptr, 16},
    };
    for (const Win32WindowClass& c : classes) Win32WindowClassRegister(inst, c);
}

static void DialogFontMake(SessionContext* s) {
    const char* spec = VarGet(s, "ZFONT.DIALOG");
    char face[LF_FACESIZE], weight[32], charset[32];
    int size = 0;
    // Only face is used from this split, for the message below; FontFromSpec reads the spec
    // itself.
    FontSpecSplit(spec, face, sizeof face, &size, weight, sizeof weight, charset, sizeof charset);
    HFONT font = FontFromSpec(spec, nullptr);
    if (!font) {
        char sizeText[32];
        FontSpecSizeText(spec, sizeText, sizeof sizeText);
        MsgShowF(s, "", "Unable to set dialog font, '%s, %s', using default font.", face, sizeText);
        // A stock font belongs to the system, so dialogFont may hold a handle that was not created
        // here.
        font = static_cast<HFONT>(GetStockObject(SYSTEM_FIXED_FONT));
    }
    g_kalver.dialogFont = font;
    // Measured after the fallback is chosen, so that the dialog cell size matches the font really
    // in use.
    FontMeasure(font, &g_kalver.dialogCharWidth, &g_kalver.dialogLineHeight);
}

// Makes a visible child of zero size, so nothing shows until a layout function moves it.
static HWND Child(const char* cls, const char* text, DWORD style, DWORD exStyle, HWND parent, int id,
                  HINSTANCE inst) {
    // For a WS_CHILD window the menu argument carries the control id, hence the cast of a number
    // to HMENU.
    return CreateWindowExA(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), inst, nullptr);
}

// Needs the main window, the edit font and textHeight, so EditFontSet must have run. Parents are
// made before their children: the command frame, task bar and key bar each hold controls of their
// own.
static void ChildWindowsCreate(SessionContext* s) {
    HINSTANCE inst = s->instance;
    HWND main = s->mainWindow;
    g_kalver.cmdFrame = Child("static", "", WS_BORDER, 0, main, 1020, inst);
    for (int i = 0; i < VYN_MENU_BUTTONS; i++)
        g_kalver.menuButtons[i] = Child("BUTTON", kMenuButtons[i], BS_PUSHBUTTON, 0, main, 1100, inst);
    // Taken from the window class and not from one window: all menu buttons are of class BUTTON,
    // so one procedure serves them all.
    g_kalver.oldProcMenuButton = reinterpret_cast<WNDPROC>(GetClassLongPtrA(g_kalver.menuButtons[0], GCLP_WNDPROC));
    MenuBarSubclass(s);
    g_kalver.menuFont = s->editFont;
    MenuButtonsFontSet(s);
    HDC dc = GetDC(main);
    // Text metrics describe the font selected into the DC, so the edit font goes in first and the
    // former one is put back before the DC is released.
    HGDIOBJ old = SelectObject(dc, s->editFont);
    TEXTMETRICA tm = {};
    GetTextMetricsA(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(main, dc);
    int h = tm.tmHeight + tm.tmExternalLeading;
    bool highViz = VarIsTrue(s, "ZHIGHVIZ");
    // With h = 16 the bar is 16 + 5 = 21 pixels high, or 32 in high visibility.
    s->menuBarHeight = highViz ? 2 * h : h + h / 3;

    g_kalver.taskBar = Child("VynTaskBar", "", 0, 0, main, 4094, inst);
    int tab = 0;
    // Window i shows whatever slot is at position i of the list; the code that places, paints and
    // clicks tabs pairs them by counting in the same way.
    for (SListNode* n = s->taskTabList.head; n && tab < VYN_TASK_TABS; n = n->next, tab++) {
        HWND w = Child("STATIC", " ", WS_BORDER, 0, g_kalver.taskBar, 0, inst);
        g_kalver.taskTabs[tab] = w;
        SendMessageA(w, WM_SETFONT, reinterpret_cast<WPARAM>(s->editFont), FALSE);
    }
    // A textHeight of 16 gives 24 pixels, or 32 in high visibility.
    g_kalver.taskBarHeight = highViz ? 2 * s->textHeight : s->textHeight + s->textHeight / 2;
    // Comes after the loop because it walks taskTabs and skips entries that have no window.
    KalverTaskTabsSubclass(s);

    HWND f = g_kalver.cmdFrame;
    g_kalver.cmdPrevButton = Child("BUTTON", "<", 0, 0, f, 1025, inst);
    g_kalver.cmdLabel = Child("STATIC", "Command", 0, 0, f, 1021, inst);
    g_kalver.cmdField = Child("Edit", "", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, f, 1022, inst);
    g_kalver.cmdBackButton = Child("BUTTON", "<-", 0, 0, f, 1023, inst);
    // Clicks on these buttons are handled by the procedures CmdAreaSubclass gives them, not by
    // control id; 1024 and 1025 each occur twice.
    g_kalver.cmdEnterButton = Child("BUTTON", "3270Enter", 0, 0, f, 1024, inst);
    g_kalver.scrollField = Child("BUTTON", " ", 0, 0, f, 1024, inst);
    g_kalver.cmdClearButton = Child("BUTTON", "x", 0, 0, f, 1025, inst);
    // A textHeight of 16 gives 28 pixels, or 36 in high visibility.
    g_kalver.cmdAreaHeight = s->textHeight + 12 + (highViz ? s->textHeight / 2 : 0);
    HWND cmdControls[] = {g_kalver.cmdPrevButton, g_kalver.cmdLabel,       g_kalver.cmdField,      g_kalver.cmdBackButton,
                          g_kalver.cmdEnterButton, g_kalver.scrollField, g_kalver.cmdClearButton};
    for (HWND c : cmdControls) SendMessageA(c, WM_SETFONT, reinterpret_cast<WPARAM>(s->editFont), FALSE);

    g_kalver.pfBar = Child("VynPFShow", "", 0, 0, main, 4094, inst);
    for (int i = 0; i < VYN_PF_BUTTONS; i++) {
        // The id is the key's index from 0, and PfShowWndProc adds 1 to it: button 0 acts as key
        // 1. The parent must be pfBar, because a button sends its WM_COMMAND to its parent.
        g_kalver.pfButtons[i] = Child("BUTTON", "", 0, 0, g_kalver.pfBar, i, inst);
        SendMessageA(g_kalver.pfButtons[i], WM_SETFONT, reinterpret_cast<WPARAM>(s->editFont), FALSE);
    }
    g_kalver.statusWindow = Child("static", "", 0, WS_EX_STATICEDGE, main, 0, inst);
    SendMessageA(g_kalver.statusWindow, WM_SETFONT, reinterpret_cast<WPARAM>(s->editFont), FALSE);
}

// Returns 0 when no session is made, 1 when the option directories or the main window fail, and
// otherwise the result of Win32MainRun.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int showCmd) {
    // The edition, its calls and its user interface are installed before any session work, so the
    // shared code started below finds them in place.
    EditionInstall(&kEditionKalver);
    SessionCallsInstall();
    UiInstallKalver();
    PrintDeviceInstallWin32();

    // 1-5: the session, the program's paths and the user.
    SessionContext* s = StartupSessionMake(instance, prevInstance);
    if (!s) return 0;

    // 6: options directories.
    if (OptDirsResolve(s) != 0) return 1;

    // 7-9: defaults and option files, session menus, window classes.
    SessionDefaults(s);
    SessionMenusBuild(s);
    s->captionHeight = GetSystemMetrics(SM_CYCAPTION);
    // Win32 passes a null prevInstance to every process, so this block runs at each start; window
    // classes are registered per process.
    if (!prevInstance) {
        OptKindsMigrate(s);
        RegisterClasses(instance);
    }

    // 10-11: the saved position.
    int x, y, width, height;
    StartupPositionRead(s, &x, &y, &width, &height);
    // The saved rectangle is the window's own outer one: the window gets it back unchanged.
    s->windowWidth = width;
    s->windowHeight = height;
    // Stored before the window exists because CreateWindowExA already sends messages to
    // MainWndProc before it returns.
    s->outerX = x;
    s->outerY = y;
    s->outerWidth = width;
    s->outerHeight = height;

    // 12: the main window.
    s->mainWindow = CreateWindowExA(0, "VynMain", "Vyn", WS_OVERLAPPEDWINDOW, x, y, width, height, nullptr, nullptr,
                                    instance, nullptr);
    if (!s->mainWindow) return 1;
    g_kalver.editContextMenu = CreatePopupMenu();
    EditPopupMenuBuild(s);

    // 13: built-in pop-up menus.
    int m = 0;
    // m is captured by reference, so the second call goes on where the first stopped. With the EZ
    // set, "Edit" lands in slot 6, with the plain set in slot 2; a fixed slot number therefore
    // does not identify a menu. Names beyond VYN_POPUP_MENUS are dropped without a message.
    auto menus = [&](const char* const* names, size_t count) {
        for (size_t i = 0; i < count && m < VYN_POPUP_MENUS; i++) {
            g_kalver.popupMenus[m] = CreatePopupMenu();
            g_kalver.popupMenuNames[m] = names[i];
            // m moves on only here, after handle and name went into the same slot, which keeps the
            // two arrays parallel.
            InitMenu(s, g_kalver.popupMenus[m++], names[i]);
        }
    };
    if (VarIsTrue(s, "ZMENU.EZ")) menus(kBuiltinMenusEz, sizeof kBuiltinMenusEz / sizeof *kBuiltinMenusEz);
    else menus(kBuiltinMenusPlain, sizeof kBuiltinMenusPlain / sizeof *kBuiltinMenusPlain);
    menus(kBuiltinMenusAlways, sizeof kBuiltinMenusAlways / sizeof *kBuiltinMenusAlways);

    // 14-17: the attribute choice list, fonts, text grid.
    StartupAttrChoiceSet(s);
    DialogFontMake(s);
    EditFontSet(s);
    // Uses the outer window width, borders included: 1200 pixels at charWidth 8 make 150 columns.
    // A zero character size or a window narrower than one character falls back to 80, and the rows
    // likewise to 25.
    s->textColumns = s->charWidth > 0 ? s->windowWidth / s->charWidth : 0;
    if (s->textColumns <= 0) s->textColumns = 80;
    s->textRows = s->textHeight > 0 ? s->windowHeight / s->textHeight : 0;
    if (s->textRows <= 0) s->textRows = 25;

    // 18-20: child windows.
    ChildWindowsCreate(s);
    // Needs the handles ChildWindowsCreate has just stored; a control still null would be passed
    // over.
    CmdAreaSubclass(s);

    // 21: show.
    Win32MainWindowShow(s, showCmd, x, y, x + width, y + height);

    // 22: first run.
    StartupFirstRun(s);

    // 23-24: layout, dropped files.
    MenuBarLayout(s);
    TaskBarUpdate(s);
    CmdAreaLayout(s);
    PfShowLayout(s);
    StatusLineLayout(s);
    s->messagePending = 0;
    StatusLineIdle(s);
    // From here on the main window receives WM_DROPFILES.
    DragAcceptFiles(s->mainWindow, TRUE);

    // 25: the start-up macro.
    StartupMacroRun(s);

    // 26-27: histories and title.
    HistoriesLoad(s);
    s->shortMessages = 1;
    MainTitleBase(s);
    // When a task is already open, for instance from the start-up macro, the title is left as it
    // is.
    if (!s->taskList.head) MainTitleUpdate(s, s->baseTitle);

    // 28: the command line, or the automatic File List.
    // From the system's wide text: a character the code page cannot hold is refused, never a '?'.
    const std::string line = cmdLine && *cmdLine ? CmdLineFromWide(GetCommandLineW()) : std::string();
    // Without arguments line stays empty and cmdLine itself is passed on.
    StartupCommandLineRun(s, line.empty() ? cmdLine : line.c_str());

    // 29-30: menus, then keyboard hint, encrypted paths and the message loop.
    MenuEnableByContext(s);
    return Win32MainRun(s, 1);
}
