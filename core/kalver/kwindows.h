// KalverEdition's own record of its windows: the handles of the command area, bars, progress
// window and menu buttons, the window procedures they replace, and the fonts of its dialogs, menu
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
};

// The one record of the running program (one session per process).
extern KalverWindows g_kalver;
// Forgets every handle and font (nothing is destroyed): the state of a program that has made no
// window yet. Tests call it before they make windows of their own.
void KalverWindowsReset();
