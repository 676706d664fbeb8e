// KalverEdition's own record of its windows: the handles of the command area, bars, progress
// window, menu buttons and menus, the window procedures they replace, and the fonts of its dialogs, menu
// buttons and progress window. The shared session record holds none of them.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/session.h"

const int VYN_MENU_BUTTONS = 9;
const int VYN_PF_BUTTONS = 48;

struct KalverWindows {
    HWND cmdFrame;
    HWND cmdPrevButton, cmdLabel, cmdField, cmdBackButton, cmdEnterButton, scrollField, cmdClearButton;
    WNDPROC oldProcCmdField, oldProcBackButton, oldProcEnterButton, oldProcScrollField, oldProcClearButton,
        oldProcMenuButton;
    HWND taskBar;
    HWND taskTabs[VYN_TASK_TABS];  // the tab of each slot of the session's taskTabList, in its order
    HWND pfBar;
    HWND pfButtons[VYN_PF_BUTTONS];
    HWND statusWindow;
    HWND progressWindow, progressText;
    uint32_t progressShown;
    HWND menuButtons[VYN_MENU_BUTTONS];
    HFONT dialogFont, menuFont, progressFont;
    int32_t dialogCharWidth, dialogLineHeight;  // the dialog font's average width and line height
    int32_t editAreaBottom;  // the bottom of the edit area as last placed, in pixels
    WNDPROC oldProcStripButton;  // the button class's own procedure
    int32_t cmdAreaHeight, taskBarHeight;  // the command area's and task bar's heights, in pixels
    // The edit windows' field bar height and scroll strip, in pixels.
    int32_t fieldbarHeight;
    int32_t stripHeight, stripButtonWidth, vbarWidth;
    HMENU editContextMenu;       // the edit area's right-click menu
    HMENU popupMenus[VYN_POPUP_MENUS];            // the menu bar's pop-ups, built at start
    const char* popupMenuNames[VYN_POPUP_MENUS];  // the built-in menu name of each pop-up
};

// The one record of the running program (one session per process).
extern KalverWindows g_kalver;
// Forgets every handle and font (nothing is destroyed): the state of a program that has made no
// window yet. Tests call it before they make windows of their own.
void KalverWindowsReset();
