// TobelEdition's forms of the seam's hooks.
#include "tobel/shell/ui_te.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"
#include "core/win32/choosers.h"
#include "edit/editrec.h"
#include "tobel/edit/editarea_te.h"
#include "tobel/filelist/flist_te.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "shell/dispatch.h"
#include "shell/win32/mainwindow.h"
#include "tobel/core/keys_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/shell/macro_te.h"
#include "tobel/core/panel_te.h"
#include "tobel/shell/router_te.h"
#include "tobel/core/sessionsvc_te.h"
#include "tobel/core/session_te.h"
#include "tobel/shell/wndproc_te.h"

static void TeStatusTextSet(SessionContext* s, const char* text) { MsgRowSet(Te()->panel, text); }

// The text of the panel's object of that name into out (size bytes; "" when there is none).
static void ObjTextInto(const char* name, char* out, int size) {
    char text[PANEL_MAX_COLS + 260];
    DLMObjTextGet(DLMObjFind(Te()->panel, name), text);
    StrCopyField(out, size, text);
}

static void TeStatusTextGet(SessionContext* s, char* out, int size) { ObjTextInto("MSGROW", out, size); }

static void TeCmdFieldGet(SessionContext* s, char* out, int size) { ObjTextInto("PCMDINFIELD", out, size); }

void TeCmdFieldSet(SessionContext* s, const char* text) { PcmdFieldSet(Te()->panel, text); }

void TeFocus(SessionContext* s, EditRecord* e, int target) {
    if (!s->mainWindow) return;
    SetFocus(s->mainWindow);
    if (target == UI_FOCUS_CMDFIELD) PcmdFieldFocus(Te()->panel);
    // The edit area: the caret to the edit cursor when the edit is shown.
    if (target == UI_FOCUS_EDITAREA && e && e->cursorRow >= 1) EditCaretPlaceHookTe(e, e->cursorRow, e->cursorCol);
}

// A short message of the shared message display: on the message row, in the message colours.
static void TeShortMessageShow(SessionContext* s, const char* text) {
    const char* t = text ? text : "";
    while (*t == ' ') t++;
    MsgRowMessageShow(Te()->panel, t);
}

// A long operation's progress on the message row, in the status line's colours: its caption, then
// the item it is at. The row is drawn at once (the operation keeps the message loop busy); when the
// operation ends, the row shows again what it showed before, unless something else was put there
// meanwhile.
namespace {
struct ProgressRow {
    char caption[128];
    char shown[PANEL_MAX_COLS + 260];   // what the progress put on the row last
    char before[PANEL_MAX_COLS + 260];  // what the row showed when the progress began
    int shortBefore;                    // that was a short message
    int active;
};
ProgressRow s_progress;
}  // namespace

static void ProgressRowWrite(SessionContext* s, const char* text) {
    TobelSession* t = Te();
    t->shortMessage = 0;
    MsgRowSet(t->panel, text);
    TeStatusTextGet(s, s_progress.shown, sizeof s_progress.shown);
    if (s->mainWindow) UpdateWindow(s->mainWindow);
}

int TeProgressShow(SessionContext* s, const char* caption) {
    if (!Te()->panel) return 0;  // nothing is shown yet: nothing to show it on
    if (!s_progress.active) {
        TeStatusTextGet(s, s_progress.before, sizeof s_progress.before);
        s_progress.shortBefore = Te()->shortMessage;
        s_progress.active = 1;
    }
    StrCopyField(s_progress.caption, caption);
    ProgressRowWrite(s, caption);
    return 0;
}

void TeProgressText(SessionContext* s, const char* text) {
    if (!s_progress.active) return;
    char row[sizeof s_progress.shown];
    snprintf(row, sizeof row, "%s  %s", s_progress.caption, text);
    ProgressRowWrite(s, row);
}

void TeProgressHide(SessionContext* s) {
    if (!s_progress.active) return;
    s_progress.active = 0;
    char now[sizeof s_progress.shown];
    TeStatusTextGet(s, now, sizeof now);
    if (strcmp(now, s_progress.shown) != 0) return;
    if (s_progress.shortBefore) MsgRowMessageShow(Te()->panel, s_progress.before);
    else MsgRowSet(Te()->panel, s_progress.before[0] ? s_progress.before : " ");
}

void TeScrollAmountShow(SessionContext* s, const char* caption) {
    if (!VarIsTrue(s, "ZSCROLLBTN")) return;
    PanelObj* btn = Te()->panel ? DLMObjFind(Te()->panel, "SCROLLBTN") : nullptr;
    if (!btn) return;
    const char* amount = caption && !strncmp(caption, "Scroll=", 7) ? caption + 7 : "    ";
    char label[16];
    snprintf(label, sizeof label, " Scroll=%-4.4s ", amount);
    DLMObjSetText(btn, label);
    DLMRowsInvalidate(Te()->panel, btn->row, 1);
}

// A File List's "windows" are its panel.
static void TeFListPaneClose(FList* fl) { FListTeDetach(Te()->s, fl); }
static void TeFListRepaint(FList* fl) { FListTeRepaint(Te()->s, fl); }

// The system's folder chooser; once a folder is chosen, the fields of the dialog shown are taken
// into their variables first, so that the dialog shown again with the folder keeps what was typed.
static int (*s_folderBrowseWin32)(SessionContext* s, const char* title, char* out, int size);
static int TeFolderBrowse(SessionContext* s, const char* title, char* out, int size) {
    const int rc = s_folderBrowseWin32 ? s_folderBrowseWin32(s, title, out, size) : 0;
    if (out[0]) DialogFieldsValidate(s);
    return rc;
}

void UiInstallTobel() {
    UiInstallWin32();
    UiInstallWin32Choosers();
    s_folderBrowseWin32 = g_ui.folderBrowse;
    g_ui.folderBrowse = TeFolderBrowse;
    UiInstallWin32MainWindow();
    g_ui.messagePopup = MsgPopupTe;
    // Its dialogs do not wait for their answers: a macro started while another runs is refused.
    g_ui.nestedMacrosRefused = 1;
    g_ui.statusTextSet = TeStatusTextSet;
    g_ui.statusTextGet = TeStatusTextGet;
    g_ui.scrollAmountShow = TeScrollAmountShow;
    g_ui.cmdFieldGet = TeCmdFieldGet;
    g_ui.cmdFieldSet = TeCmdFieldSet;
    g_ui.focus = TeFocus;
    g_ui.mainWindowMove = TeMainWindowMove;
    g_ui.dialogRun = DialogRunShownTe;
    g_ui.dialogShown = DialogShownTe;
    g_ui.flistPaneOpen = FListTeAttach;
    g_ui.flistPaneClose = TeFListPaneClose;
    g_ui.flistRepaint = TeFListRepaint;
    g_ui.editFontSet = DisplayFontRenew;
    g_ui.progressShow = TeProgressShow;
    g_ui.progressText = TeProgressText;
    g_ui.progressHide = TeProgressHide;
    EditHooksInstallTe();
    // Every command text of this edition goes through its router; macros through its runner, with
    // its service calls.
    g_ui.commandRoute = PcmdExecuteTe;
    g_ui.serviceCall = VynServiceCallTe;
    g_pcmdSwitches.macro = MacroRunTe;
    // The shared message display's short messages go to the row, and the title names the panel
    // shown while PANELID is on.
    g_ui.shortMessageShow = TeShortMessageShow;
    g_ui.titlePanelName = TitlePanelNameTe;
}
