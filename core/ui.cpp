// The seam's wrappers with their cautious defaults, and the Win32 forms of the modal services.
#include "core/ui.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "core/session.h"
#include "core/tasks.h"

// Gives the program one table of user interface hooks and a wrapper around each use of it. A
// wrapper tidies its arguments, calls the hook when one is set, and otherwise gives a default, so
// callers work with no window at all. UiInstallWin32 fills in the message box, process and drive
// hooks with the Win32 functions defined here; the other hooks must be set elsewhere. Wrappers
// that put up a modal box hold a ModalScope while the hook runs, and UiInputRefused reads that
// shared depth to hold back input meanwhile.
UiHooks g_ui = {};

static void TextEmpty(char* out, int size) {
    if (out && size > 0) out[0] = '\0';
}

// Boxes up now; only the modal services below change it, and each puts back what it took.
static int s_modalDepth = 0;

namespace {
// Counts a box for as long as the enclosing function runs. The destructor comes after the hook has
// returned, on whichever return is taken, so nested boxes count up and down in step.
struct ModalScope {
    ModalScope() { ++s_modalDepth; }
    ~ModalScope() {
        --s_modalDepth;
        assert(s_modalDepth >= 0);
    }
};
}  // namespace

int UiModalDepth() { return s_modalDepth; }

// With a box up, input is refused while messages such as WM_PAINT still pass, so the windows
// underneath go on drawing themselves.
int UiInputRefused(unsigned msg) {
    if (s_modalDepth <= 0) return 0;
    // The two ranges cover the keyboard and client-area mouse messages; the scroll, timer, command
    // and context menu messages lie outside them and are named one by one.
    const bool input = (msg >= WM_KEYFIRST && msg <= WM_KEYLAST) || (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) ||
                       msg == WM_HSCROLL || msg == WM_VSCROLL || msg == WM_TIMER || msg == WM_COMMAND ||
                       msg == WM_CONTEXTMENU;
    return input ? 1 : 0;
}

int UiMessageBox(SessionContext* s, const char* text, const char* caption, int style) {
    // The button value also indexes a table of four entries in Win32MessageBox, so a larger one
    // must not get through.
    assert((style & UI_BOX_BUTTONS) <= UI_BOX_YESNOCANCEL);
    ModalScope box;
    if (g_ui.messageBox) return g_ui.messageBox(s, text ? text : "", caption ? caption : "", style);
    // No user interface: say it on the error stream and take the cautious answer.
    fprintf(stderr, "%s\n", text ? text : "");
    // A yes/no box has no Cancel button, so its cautious answer is No; the two kinds with Cancel
    // take that, and a plain box can only be acknowledged.
    const int buttons = style & UI_BOX_BUTTONS;
    if (buttons == UI_BOX_YESNO) return UI_ANSWER_NO;
    if (buttons == UI_BOX_YESNOCANCEL || buttons == UI_BOX_OKCANCEL) return UI_ANSWER_CANCEL;
    return UI_ANSWER_OK;
}

void UiProcessExit(int code) {
    if (g_ui.processExit) g_ui.processExit(code);
    // Reached when no hook is set or the hook returned, so callers can count on not coming back.
    exit(code);
}

// The name is emptied before the hook is asked, so it must point to a real buffer whenever size is
// above 0. Without a hook the top of the task list decides, and a name too long for the buffer is
// cut.
int UiDialogShown(SessionContext* s, char* name, int size) {
    if (size > 0) name[0] = '\0';
    if (g_ui.dialogShown) return g_ui.dialogShown(s, name, size);
    TaskNode* top = TaskTop(s);
    if (!top || top->kind != TASK_DIALOG || size < 1) return 0;
    snprintf(name, static_cast<size_t>(size), "%s", top->name);
    return 1;
}

int UiDialogRun(SessionContext* s, const char* name) {
    ModalScope box;
    if (g_ui.dialogRun) return g_ui.dialogRun(s, name);
    return 4;
}

// Holds no ModalScope, so input is not refused on account of a pop-up. Without a hook the -1 tells
// the caller that nothing was shown.
int UiMessagePopup(SessionContext* s, const char* msgId, const char* text) {
    if (g_ui.messagePopup) return g_ui.messagePopup(s, msgId ? msgId : "", text ? text : "");
    return -1;
}

// The result is written only when 1 is returned; after a 0 the caller's variable is unchanged and
// the command is still the caller's to run.
int UiCommandRoute(SessionContext* s, const char* commandLine, int* result) {
    if (!g_ui.commandRoute) return 0;
    *result = g_ui.commandRoute(s, commandLine);
    return 1;
}

int UiShortMessageShow(SessionContext* s, const char* text) {
    if (!g_ui.shortMessageShow) return 0;
    g_ui.shortMessageShow(s, text ? text : "");
    return 1;
}

// The text is emptied first, so the caller reads an empty name when there is no hook or the hook
// writes nothing.
void UiTitlePanelName(SessionContext* s, char* out, int size) {
    TextEmpty(out, size);
    if (g_ui.titlePanelName && out && size > 0) g_ui.titlePanelName(s, out, size);
}

int UiProcessStart(SessionContext* s, const char* commandLine, const char* directory, int wait,
                   DWORD* exitCode) {
    if (g_ui.processStart) return g_ui.processStart(s, commandLine, directory, wait, exitCode);
    return -1;
}

// The viewer started last (Win32ProcessStart with UI_WAIT_READY).
static DWORD s_viewerProcess;

// Zero until a program has been started with UI_WAIT_READY; afterwards the id stays, even when
// that program has ended.
DWORD UiViewerProcessId() { return s_viewerProcess; }

void UiViewerKeepFront(SessionContext* s) {
    if (g_ui.viewerKeepFront) g_ui.viewerKeepFront(s);
}

// ---- Main window and its bars: without a user interface nothing is shown.

void UiStatusTextSet(SessionContext* s, const char* text) {
    if (g_ui.statusTextSet) g_ui.statusTextSet(s, text ? text : "");
}

void UiStatusTextGet(SessionContext* s, char* out, int size) {
    TextEmpty(out, size);
    if (g_ui.statusTextGet && out && size > 0) g_ui.statusTextGet(s, out, size);
}

void UiTitleSet(SessionContext* s, const char* caption) {
    if (g_ui.titleSet) g_ui.titleSet(s, caption ? caption : "");
}

// The caller may name any mix of known parts, but at least one. Parts the installed interface does
// not list in layoutParts are masked out, and the hook is not called when none remain: asked for
// parts 1 and 2 with only 2 supported, it gets 2.
void UiLayoutChanged(SessionContext* s, int parts) {
    assert(parts > 0 && (parts & ~UI_PARTS_ALL) == 0);
    parts &= g_ui.layoutParts;
    if (parts && g_ui.layoutChanged) g_ui.layoutChanged(s, parts);
}

int UiLayoutHas(int part) { return g_ui.layoutChanged && (g_ui.layoutParts & part) ? 1 : 0; }

void UiScrollAmountShow(SessionContext* s, const char* caption) {
    if (g_ui.scrollAmountShow) g_ui.scrollAmountShow(s, caption ? caption : "");
}

void UiMainWindowMove(SessionContext* s) {
    if (g_ui.mainWindowMove) g_ui.mainWindowMove(s);
}

void UiClientSize(SessionContext* s, int* width, int* height) {
    *width = *height = 0;
    // Both sizes are already 0 here, so with no window the caller gets an empty area and not stale
    // numbers.
    if (g_ui.clientSize) g_ui.clientSize(s, width, height);
}

void UiEditAreaGrid(SessionContext* s, int clientWidth, int clientHeight, int* columns, int* rows) {
    *columns = *rows = 0;
    if (g_ui.editAreaGrid) g_ui.editAreaGrid(s, clientWidth, clientHeight, columns, rows);
}

void UiPaneArea(SessionContext* s, int clientHeight, int* top, int* height) {
    *top = 0;
    *height = clientHeight;
    // The defaults set above give the pane the whole client height from the top, as if there were
    // no bars to make room for.
    if (g_ui.paneArea) g_ui.paneArea(s, clientHeight, top, height);
}

// Without a main window there is no rectangle: the caller keeps what it had.
int UiMainWindowRect(SessionContext* s, int* x, int* y, int* width, int* height) {
    return g_ui.mainWindowRect ? g_ui.mainWindowRect(s, x, y, width, height) : -1;
}

void UiMainWindowPlace(SessionContext* s, int x, int y, int width, int height) {
    assert(width >= 0 && height >= 0);
    if (g_ui.mainWindowPlace) g_ui.mainWindowPlace(s, x, y, width, height);
}

// ---- Focus and command field: without a user interface there is no focus and the field is empty.

void UiFocus(SessionContext* s, EditRecord* e, int target) {
    assert(target >= UI_FOCUS_CMDFIELD && target <= UI_FOCUS_TASK);
    // An edit record is needed only when the edit area is the target; for the other targets it may
    // be null.
    assert(target != UI_FOCUS_EDITAREA || e);
    if (g_ui.focus) g_ui.focus(s, e, target);
}

// Without a user interface there is no window to receive a key.
void UiKeySimulate(SessionContext* s, EditRecord* e, int target, int virtualKey, int character) {
    assert(target >= UI_FOCUS_CMDFIELD && target <= UI_FOCUS_TASK);
    assert(target != UI_FOCUS_EDITAREA || e);
    // Exactly one of the two must be non-zero: either a virtual key or a character is simulated,
    // never both in one call.
    assert((virtualKey != 0) != (character != 0));
    if (g_ui.keySimulate) g_ui.keySimulate(s, e, target, virtualKey, character);
}

void UiCmdFieldGet(SessionContext* s, char* out, int size) {
    TextEmpty(out, size);
    if (g_ui.cmdFieldGet && out && size > 0) g_ui.cmdFieldGet(s, out, size);
}

void UiCmdFieldSet(SessionContext* s, const char* text) {
    if (g_ui.cmdFieldSet) g_ui.cmdFieldSet(s, text ? text : "");
}

void UiCmdFieldClear(SessionContext* s) { UiCmdFieldSet(s, ""); }

// Reads the field and clears it in one step, so the same text is not taken twice. An empty field,
// or no buffer to read into, returns 0 and leaves the field alone.
int UiCmdFieldTake(SessionContext* s, char* out, int size) {
    UiCmdFieldGet(s, out, size);
    if (!out || size <= 0 || !out[0]) return 0;
    UiCmdFieldClear(s);
    return 1;
}

// ---- The edit's pane and its area: without a user interface no edit has a pane or is shown.

int UiEditPaneOpen(SessionContext* s, EditPane** out) {
    *out = nullptr;
    return g_ui.editPaneOpen ? g_ui.editPaneOpen(s, out) : 0;
}

void UiEditPaneClose(EditPane* pane) {
    if (pane && g_ui.editPaneClose) g_ui.editPaneClose(pane);
}

int UiEditRepaint(EditRecord* e, int firstRow, int lastRow, int erase) {
    if (!e || !g_ui.editRepaint) return 0;
    // A first row of 0 is let through whatever the last row is; otherwise the rows must be in
    // order.
    assert(firstRow == 0 || firstRow <= lastRow);
    return g_ui.editRepaint(e, firstRow, lastRow, erase);
}

void UiFieldbarRepaint(EditRecord* e) {
    if (e && g_ui.fieldbarRepaint) g_ui.fieldbarRepaint(e);
}

void UiCaretPlace(EditRecord* e, int row, int col) {
    // Rows and columns count from 1, so a position counted from 0 must be raised by one before the
    // call.
    assert(row >= 1 && col >= 1);
    if (e && g_ui.caretPlace) g_ui.caretPlace(e, row, col);
}

void UiPositionShow(EditRecord* e, int vPercent, int hPercent) {
    if (e && g_ui.positionShow) g_ui.positionShow(e, vPercent, hPercent);
}

int UiEditPanePlace(EditRecord* e) { return e && g_ui.editPanePlace ? g_ui.editPanePlace(e) : 0; }

void UiEditPaneHide(EditRecord* e) {
    if (e && g_ui.editPaneHide) g_ui.editPaneHide(e);
}

void UiEditCommandDefer(EditRecord* e, int id) {
    if (e && g_ui.editCommandDefer) g_ui.editCommandDefer(e, id);
}

// ---- Progress: without a user interface nothing is shown and nothing is reported.

int UiProgressShow(SessionContext* s, const char* caption) {
    return g_ui.progressShow ? g_ui.progressShow(s, caption ? caption : "") : 0;
}

void UiProgressText(SessionContext* s, const char* text) {
    if (g_ui.progressText) g_ui.progressText(s, text ? text : "");
}

void UiProgressHide(SessionContext* s) {
    if (g_ui.progressHide) g_ui.progressHide(s);
}

// ---- Requests to the main window: without one a command cannot be queued.

int UiCommandPost(SessionContext* s, const char* text) {
    // The -1 matters to PostedCommandSend, which then takes its queued copy back and frees it.
    return g_ui.commandPost && text ? g_ui.commandPost(s, text) : -1;
}

void UiCloseRequest(SessionContext* s) {
    if (g_ui.closeRequest) g_ui.closeRequest(s);
}

// By default only a dialog on top while a modal box is up refuses to close; an edit or File List
// there can close, as can a dialog with no box up. The task must not be null.
int UiTaskCloseRefused(SessionContext* s, const TaskNode* top) {
    assert(top);
    if (g_ui.taskCloseRefused) return g_ui.taskCloseRefused(s, top);
    return top->kind == TASK_DIALOG && UiModalDepth() > 0 ? 1 : 0;
}

// ---- Fonts and menus: without a user interface there is no font to make and no pop-up opens.

void UiEditFontSet(SessionContext* s) {
    if (g_ui.editFontSet) g_ui.editFontSet(s);
}

int UiMenuOpen(SessionContext* s, const char* name) {
    if (g_ui.menuOpen) return g_ui.menuOpen(s, name);
    return -1;
}

// ---- Common dialogs: modal boxes like the others; without a user interface each is cancelled.

int UiOpenFileDialog(SessionContext* s, UiOpenFileRequest* r) {
    ModalScope box;
    if (g_ui.openFileDialog) return g_ui.openFileDialog(s, r);
    return 0;
}

// The output is emptied before the box opens, so a cancelled choice does not leave an earlier
// folder in it.
int UiFolderBrowse(SessionContext* s, const char* title, char* out, int size) {
    if (out && size > 0) out[0] = '\0';
    ModalScope box;
    if (g_ui.folderBrowse) return g_ui.folderBrowse(s, title, out, size);
    return 0;
}

// Without a hook the colors stay as the caller passed them and 0 is returned.
int UiPaletteChoose(SessionContext* s, uint32_t colors[16]) {
    ModalScope box;
    if (g_ui.paletteChoose) return g_ui.paletteChoose(s, colors);
    return 0;
}

// The face names come back through the add callback, which is not called at all when there is no
// hook.
void UiFixedFontFaces(SessionContext* s, void (*add)(SessionContext* s, const char* face)) {
    if (g_ui.fixedFontFaces) g_ui.fixedFontFaces(s, add);
}

int UiFullScreenWidth(SessionContext* s) {
    return g_ui.fullScreenWidth ? g_ui.fullScreenWidth(s) : 0;
}

// Without a hook null is returned and the previous value is left untouched, so it stays with the
// caller.
void* UiPrinterChoose(SessionContext* s, void* previous) {
    ModalScope box;
    if (g_ui.printerChoose) return g_ui.printerChoose(s, previous);
    return nullptr;
}

// ---- The Win32 forms of the modal services

int UiEscapeTaken(EditRecord* e) {
    if (g_ui.escapeTaken) return g_ui.escapeTaken(e);
    return 0;
}

int UiFListPaneOpen(SessionContext* s, FList* fl) {
    return (fl && g_ui.flistPaneOpen) ? g_ui.flistPaneOpen(s, fl) : 0;
}

void UiFListPaneClose(FList* fl) {
    if (fl && g_ui.flistPaneClose) g_ui.flistPaneClose(fl);
}

void UiFListPanePlace(FList* fl) {
    if (fl && g_ui.flistPanePlace) g_ui.flistPanePlace(fl);
}

void UiFListPaneShow(FList* fl, int shown) {
    if (fl && g_ui.flistPaneShow) g_ui.flistPaneShow(fl, shown);
}

void UiFListRepaint(FList* fl) {
    if (fl && g_ui.flistRepaint) g_ui.flistRepaint(fl);
}

void UiFListCaretPlace(FList* fl, int row, int col) {
    assert(row >= 1 && col >= 1);
    if (fl && g_ui.flistCaretPlace) g_ui.flistCaretPlace(fl, row, col);
}

void UiFListPositionShow(FList* fl, int vPercent, int hPercent) {
    if (fl && g_ui.flistPositionShow) g_ui.flistPositionShow(fl, vPercent, hPercent);
}

void UiFListPaneFocus(FList* fl) {
    if (fl && g_ui.flistPaneFocus) g_ui.flistPaneFocus(fl);
}

void UiFListFieldChoices(FList* fl, int field, const char* const* items, int count, int selected) {
    // The selected index is checked only against a list that has items; with a count of 0 it may
    // hold any value.
    assert(count == 0 || (selected >= 0 && selected < count));
    if (fl && g_ui.flistFieldChoices) g_ui.flistFieldChoices(fl, field, items, count, selected);
}

void UiFListFieldSet(FList* fl, int field, const char* value) {
    if (fl && g_ui.flistFieldSet) g_ui.flistFieldSet(fl, field, value ? value : "");
}

// Separates failure from an empty field: -1 means there was no File List or no hook, and the
// output is then empty too.
int UiFListFieldGet(FList* fl, int field, char* out, int size) {
    TextEmpty(out, size);
    return fl && g_ui.flistFieldGet ? g_ui.flistFieldGet(fl, field, out, size) : -1;
}

int UiMainEscapeTaken(SessionContext* s) { return g_ui.mainEscapeTaken ? g_ui.mainEscapeTaken(s) : 0; }
int UiBusyInputTake(SessionContext* s, int* dropped) {
    *dropped = 0;
    // The dropped count is already zeroed, so a caller may read it even when no hook is set.
    return g_ui.busyInputTake ? g_ui.busyInputTake(s, dropped) : UI_STOP_NONE;
}

static const DWORD KEY_RELEASE_WAIT_MS = 2000;  // how long a release is waited for

// The key whose release is taken as it comes (KeyReleaseTake), since when, and the hook that sees
// each message as a message loop takes it.
static HHOOK s_releaseHook;
static WPARAM s_releaseKey;
static DWORD s_releaseSince;

// Runs for each message this thread takes from its queue while a key release is awaited. The other
// hooks are called first, so they see the message before it may be blanked, and their result is
// what is returned.
static LRESULT CALLBACK ReleaseHook(int code, WPARAM wp, LPARAM lp) {
    const LRESULT next = CallNextHookEx(s_releaseHook, code, wp, lp);
    // A message only peeked at stays in the queue and comes past again, so it is acted on when it
    // is really removed.
    if (code != HC_ACTION || wp != PM_REMOVE) return next;
    MSG* m = reinterpret_cast<MSG*>(lp);
    // The subtraction is unsigned and so stays right when the tick count wraps: from 0xFFFFFF00 to
    // 0x00000100 gives 0x200, which is 512 ms. The limit is tested only when a message arrives, as
    // no timer is set.
    bool done = GetTickCount() - s_releaseSince > KEY_RELEASE_WAIT_MS;
    if (!done && m->message >= WM_KEYFIRST && m->message <= WM_KEYLAST) {
        // Bit 30 of lParam is set when the key was already down, which marks an auto-repeat; a
        // fresh press of the same key is not held back.
        const bool held = m->message == WM_KEYDOWN && m->wParam == s_releaseKey && (m->lParam & (1 << 30));
        const bool release = m->message == WM_KEYUP && m->wParam == s_releaseKey;
        if (held || release) m->message = WM_NULL;  // no window sees it
        // A repeat keeps the hook waiting. The release itself, or any other keyboard message, ends
        // it, and that other message goes through unchanged.
        done = !held;
    }
    if (done) {
        UnhookWindowsHookEx(s_releaseHook);
        // Cleared so that the next KeyReleaseTake installs the hook again.
        s_releaseHook = nullptr;
    }
    return next;
}

// The hook covers the calling thread only, so this must be called on the thread whose loop will
// take the release. A second call while the hook is in place just changes the key and restarts the
// wait, so there is one hook at most.
void KeyReleaseTake(int virtualKey) {
    s_releaseKey = static_cast<WPARAM>(virtualKey);
    s_releaseSince = GetTickCount();
    if (!s_releaseHook) s_releaseHook = SetWindowsHookExA(WH_GETMESSAGE, ReleaseHook, nullptr, GetCurrentThreadId());
}

// The box stands over the window in front (a dialog of the program up, or the main window).
static int Win32MessageBox(SessionContext* s, const char* text, const char* caption, int style) {
    // Indexed by the button part of the style, so the order here must follow the UI_BOX_ button
    // values.
    static const UINT kButtons[] = {MB_OK, MB_OKCANCEL, MB_YESNO, MB_YESNOCANCEL};
    UINT type = kButtons[style & UI_BOX_BUTTONS];
    if (style & UI_BOX_QUESTION) type |= MB_ICONQUESTION;
    HWND owner = GetActiveWindow();
    // GetActiveWindow knows only the calling thread's windows and gives null when none of them is
    // active; the main window then owns the box, provided there is a session.
    if (!owner && s) owner = s->mainWindow;
    const int answer = MessageBoxA(owner, text, caption, type);
    // A box answered with ESC closes on the key's press; the release still to come goes with it.
    if (GetKeyState(VK_ESCAPE) < 0) KeyReleaseTake(VK_ESCAPE);
    switch (answer) {
    case IDOK: return UI_ANSWER_OK;
    case IDYES: return UI_ANSWER_YES;
    case IDNO: return UI_ANSWER_NO;
    case IDCANCEL: return UI_ANSWER_CANCEL;
    // MessageBoxA returns 0 when it could not show the box, and that comes through here as 0.
    default: return 0;
    }
}

// Returns 0 once the program has been started, whatever its own exit code, and -1 when it was not.
// The wait decides whether to return at once, after the program has ended, or when it is ready for
// input.
static int Win32ProcessStart(SessionContext*, const char* commandLine, const char* directory, int wait,
                             DWORD* exitCode) {
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    // Holds up to 4095 characters and the closing null. snprintf returns the full length it
    // needed, so a text of 4096 characters is already refused.
    char cmd[4096];
    // A command line that would be cut is not started: the cut text could name another program.
    if (!commandLine || snprintf(cmd, sizeof cmd, "%s", commandLine) >= (int)sizeof cmd) return -1;
    // With no separate program name, Windows takes the program from the start of the command line,
    // so a path with blanks in it needs quotes there.
    if (!CreateProcessA(nullptr, cmd, nullptr, nullptr, FALSE,
                        CREATE_NEW_CONSOLE | CREATE_NEW_PROCESS_GROUP | CREATE_DEFAULT_ERROR_MODE, nullptr,
                        directory && *directory ? directory : nullptr, &si, &pi))
        return -1;
    if (wait == UI_WAIT_END) {
        // Blocks the calling thread with no time limit, and no messages are handled meanwhile. The
        // exit code is filled in on this branch only.
        WaitForSingleObject(pi.hProcess, INFINITE);
        if (exitCode) GetExitCodeProcess(pi.hProcess, exitCode);
    } else if (wait == UI_WAIT_READY) {
        s_viewerProcess = pi.dwProcessId;
        // A program without windows never becomes ready for input: stop when it has ended, when
        // it has no message queue to wait on, or after the last round.
        for (int round = 0; round < UI_WAIT_READY_ROUNDS; round++) {
            // Each round waits up to two seconds. Only a timeout leads to another round; ready and
            // failed both end the loop.
            DWORD r = WaitForInputIdle(pi.hProcess, 2000);
            if (r != WAIT_TIMEOUT) break;
            // A timeout of 0 only asks whether the process has ended and does not wait.
            if (WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0) break;
        }
    }
    // Closing the handles does not end the program; it only gives up this process's hold on it,
    // and both must be closed on every path after a successful start.
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return 0;
}

int UiDriveVolume(const char* root, char* fsName, int fsSize, char* volName, int volSize) {
    if (fsName && fsSize > 0) fsName[0] = '\0';
    if (volName && volSize > 0) volName[0] = '\0';
    return g_ui.driveVolume ? g_ui.driveVolume(root, fsName, fsSize, volName, volSize) : -1;
}

int UiDriveSpaceBind() { return g_ui.driveSpaceBind ? g_ui.driveSpaceBind() : 0; }

int UiDriveSpace(const char* root, uint64_t* total, uint64_t* freeBytes) {
    *total = *freeBytes = 0;
    return g_ui.driveSpace ? g_ui.driveSpace(root, total, freeBytes) : -1;
}

// Three results: -1 when the root cannot be reached, 1 when it is there but its volume information
// could not be read, and 0 when both names were filled in.
static int Win32DriveVolume(const char* root, char* fsName, int fsSize, char* volName, int volSize) {
    if (GetFileAttributesA(root) == INVALID_FILE_ATTRIBUTES) return -1;
    UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS);  // no "insert a disk" box
    BOOL ok = GetVolumeInformationA(root, volName, (DWORD)volSize, nullptr, nullptr, nullptr, fsName, (DWORD)fsSize);
    // The error mode belongs to the whole process, so the earlier one is put back whether the call
    // succeeded or not.
    SetErrorMode(oldMode);
    return ok ? 0 : 1;
}

typedef BOOL(WINAPI* DiskFreeSpaceExFn)(LPCSTR, PULARGE_INTEGER, PULARGE_INTEGER, PULARGE_INTEGER);
static DiskFreeSpaceExFn g_diskFreeSpaceEx;

// Looks the function up once and keeps the pointer; after a failure the next call tries again. The
// library is not released, so the pointer stays valid.
static int Win32DriveSpaceBind() {
    if (!g_diskFreeSpaceEx) {
        HMODULE kernel = LoadLibraryA("KERNEL32.DLL");
        if (kernel) g_diskFreeSpaceEx = (DiskFreeSpaceExFn)(void*)GetProcAddress(kernel, "GetDiskFreeSpaceExA");
    }
    return g_diskFreeSpaceEx != nullptr;
}

// Reports all the free bytes on the volume, not the share open to the current user, which is asked
// for but not passed on. On failure the outputs are not written, and UiDriveSpace has already set
// them to 0.
static int Win32DriveSpace(const char* root, uint64_t* total, uint64_t* freeBytes) {
    ULARGE_INTEGER avail, all, free;
    if (!Win32DriveSpaceBind() || !g_diskFreeSpaceEx(root, &avail, &all, &free)) return -1;
    *total = all.QuadPart;
    *freeBytes = free.QuadPart;
    return 0;
}

void UiBeep(int sound) {
    assert(sound >= 1 && sound <= 4);
    if (g_ui.beep) g_ui.beep(sound);
}

void UiMenuItemEnable(SessionContext* s, const char* menu, int item, int enable) {
    assert(item >= 0);
    if (g_ui.menuItemEnable) g_ui.menuItemEnable(s, menu, item, enable);
}

// ExitProcess does not return, so with this hook installed the exit call in UiProcessExit is not
// reached.
static void Win32ProcessExit(int code) { ExitProcess(static_cast<UINT>(code)); }

// Call this before the first box, program start or drive query; until then messages go to the
// error stream and programs are not started. Hooks not named here keep the values they had.
void UiInstallWin32() {
    g_ui.messageBox = Win32MessageBox;
    g_ui.processExit = Win32ProcessExit;
    g_ui.processStart = Win32ProcessStart;
    g_ui.driveVolume = Win32DriveVolume;
    g_ui.driveSpaceBind = Win32DriveSpaceBind;
    g_ui.driveSpace = Win32DriveSpace;
}
