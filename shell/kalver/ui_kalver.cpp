// KalverEdition's filling of the seam: the table of hooks gets the Win32 forms both editions share
// (core/ui.cpp, core/win32) and KalverEdition's own, which live beside the windows they drive
// (core/kalver, edit/kalver, shell/kalver, dialogs/kalver).
#include "shell/kalver/ui_kalver.h"

#include <windows.h>

#include "core/kalver/kwindows.h"
#include "shell/kalver/mainwnd.h"
#include "core/kalver/fonts_kalver.h"
#include "core/kalver/progress.h"
#include "core/win32/choosers.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "dialogs/kalver/dialogwin.h"
#include "dialogs/dialogdef.h"
#include "edit/editrec.h"
#include "edit/editwnd.h"
#include "filelist/flisttask.h"
#include "filelist/kalver/flistwnd.h"
#include "edit/kalver/editwnd_kalver.h"
#include "shell/kalver/bars.h"
#include "shell/kalver/cmdfield.h"
#include "shell/kalver/keysim.h"
#include "core/kalver/layout.h"
#include "shell/kalver/menubar.h"
#include "shell/win32/mainwindow.h"

HWND TaskFocusWindow(SessionContext* s) {
    if (!s) return nullptr;
    TaskNode* t = TaskTop(s);
    if (t && t->kind == TASK_DIALOG) return DialogWindowShown(s);
    if (t && t->kind == TASK_FLIST && t->flist) {
        HWND pane = FListPaneWindow(t->flist);
        return pane ? pane : g_kalver.cmdField;
    }
    if (t && t->kind == TASK_EDIT && t->edit && t->edit->focusPlace == 3) {
        HWND area = EditAreaWindow(t->edit);
        if (area) return area;
    }
    return g_kalver.cmdField;
}

HWND KalverTargetWindow(SessionContext* s, EditRecord* e, int target) {
    switch (target) {
    case UI_FOCUS_CMDFIELD:
        // An edit loaded in the background has no window and hands over no focus.
        if (e && !e->pane) return nullptr;
        return g_kalver.cmdField;
    case UI_FOCUS_EDITAREA: return EditAreaWindow(e);
    case UI_FOCUS_MAIN: return s->mainWindow;
    case UI_FOCUS_TASK: return TaskFocusWindow(s);
    default: return nullptr;
    }
}

void KalverFocus(SessionContext* s, EditRecord* e, int target) {
    HWND w = KalverTargetWindow(s, e, target);
    if (w) SetFocus(w);
}

// KalverEdition's dialogs run modally: a dialog task on top is a run waiting for its answer, which
// the close does not take away from under it.
static int KalverTaskCloseRefused(SessionContext*, const TaskNode* top) { return top->kind == TASK_DIALOG; }

// The function-key bar is collapsed while the Open dialog is up.
static int KalverOpenFileDialog(SessionContext* s, UiOpenFileRequest* r) {
    if (g_kalver.pfBar) MoveWindow(g_kalver.pfBar, 0, 0, 0, 0, TRUE);
    const int result = Win32OpenFileDialog(s, r);
    PfShowLayout(s);
    return result;
}

void KalverLayoutChanged(SessionContext* s, int parts) {
    if (parts & UI_PART_COMMAND) KalverCmdAreaPlace(s);
    if (parts & UI_PART_COMMAND_FONT) CmdAreaFontSet(s);
    if (parts & UI_PART_STATUS) KalverStatusLinePlace(s);
    if (parts & UI_PART_KEYS) PfShowLayout(s);
    if (parts & UI_PART_TASKS) KalverTaskBarPlace(s);
    if (parts & UI_PART_MENUS) MenuBarLayout(s);
}

void UiInstallKalver() {
    UiInstallWin32();
    UiInstallWin32Choosers();
    UiInstallWin32MainWindow();
    g_ui.dialogRun = DialogRun;
    g_ui.viewerKeepFront = KalverViewerKeepFront;
    g_ui.messagePopup = MsgPopupDialog;
    g_ui.openFileDialog = KalverOpenFileDialog;
    g_ui.menuItemEnable = KalverMenuItemEnable;

    g_ui.statusTextSet = KalverStatusTextSet;
    g_ui.statusTextGet = KalverStatusTextGet;
    g_ui.layoutChanged = KalverLayoutChanged;
    g_ui.layoutParts = UI_PARTS_ALL;
    g_ui.scrollAmountShow = KalverScrollAmountShow;
    g_ui.mainWindowMove = KalverMainWindowMove;

    g_ui.focus = KalverFocus;
    g_ui.keySimulate = KalverKeySimulate;
    g_ui.cmdFieldGet = KalverCmdFieldGet;
    g_ui.cmdFieldSet = KalverCmdFieldSet;

    EditWndClassesInit();
    g_ui.editPaneOpen = KalverEditWindowsCreate;
    g_ui.editPaneClose = KalverEditWindowsDestroy;
    g_ui.editRepaint = KalverEditRepaint;
    g_ui.fieldbarRepaint = KalverFieldbarRepaint;
    g_ui.caretPlace = KalverCaretPlace;
    g_ui.positionShow = KalverScrollBarsSet;
    g_ui.editPanePlace = KalverEditPlace;
    g_ui.editAreaGrid = KalverEditAreaGrid;
    g_ui.paneArea = KalverPaneArea;
    g_ui.editPaneHide = KalverEditHide;
    g_ui.editCommandDefer = KalverEditCommandPost;
    g_ui.escapeTaken = EditEscapeTaken;

    g_ui.progressShow = KalverProgressShow;
    g_ui.progressText = KalverProgressText;
    g_ui.progressHide = KalverProgressHide;

    g_ui.taskCloseRefused = KalverTaskCloseRefused;

    g_ui.menuOpen = KalverMenuOpen;
    g_ui.editFontSet = EditFontSet;
    FListUiInstallKalver();
}
