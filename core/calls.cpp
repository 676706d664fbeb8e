// The table of upward calls and its wrappers, each with its cautious answer while unset.
#include "core/calls.h"

#include <string>

#include "core/msg.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"

// The empty initializer makes every pointer null before any code runs, so the wrappers below can
// be called before the table is filled. They look at their field on each call, so a function
// installed later takes effect from the next call on.
SessionCalls g_calls = {};

int CallPcmdExecute(SessionContext* s, const char* commandLine) {
    return g_calls.pcmdExecute ? g_calls.pcmdExecute(s, commandLine) : -1;
}

int CallPcmdWithName(SessionContext* s, const char* verb, const char* name) {
    // The two extra bytes hold the quotes. If VYN_PATH_MAX were 260, the longest accepted name
    // would have 259 characters: with 2 quotes and the terminating zero that makes 262, exactly
    // the buffer.
    char quoted[VYN_PATH_MAX + 2];
    if (PathQuoteForCommand(name, quoted, sizeof quoted) != 0) return -1;
    // The joined string is a temporary that lives until this statement ends, so the command line
    // must be copied by whatever wants to keep it. The command's own result is dropped here: -1
    // from this function tells only that the name could not be quoted.
    CallPcmdExecute(s, (std::string(verb) + " " + quoted).c_str());
    return 0;
}

int CallPcmdIsKnown(const char* word) {
    return g_calls.pcmdIsKnown ? g_calls.pcmdIsKnown(word) : 0;
}










void CallHelpCmd(SessionContext* s, const char* operand) {
    if (g_calls.helpCmd) g_calls.helpCmd(s, operand);
}

void CallHelpNotepadRun(SessionContext* s, const char* path) {
    // Unlike the silent wrappers, this one names the path in a message while the field is unset,
    // so the user learns why no window opened.
    if (g_calls.helpNotepadRun) g_calls.helpNotepadRun(s, path);
    else MsgShowF(s, "", "Unable to open in Notepad:\n\n%s", path);
}

void CallPcmdCarriageReturn(SessionContext* s, const char* text, int signal3270, int signalCr) {
    if (g_calls.pcmdCarriageReturn) g_calls.pcmdCarriageReturn(s, text, signal3270, signalCr);
}

void CallLcmdLineRegister(EditRecord* e, LineRecord* line) {
    if (g_calls.lcmdLineRegister) g_calls.lcmdLineRegister(e, line);
}

// The 0 given while unset lets the Enter key's handling go on as if no prefix entry were pending.
int CallLcmdProcess(EditRecord* e) {
    return g_calls.lcmdProcess ? g_calls.lcmdProcess(e) : 0;
}

void CallEditFindParmsFree(EditRecord* e) {
    if (g_calls.editFindParmsFree) g_calls.editFindParmsFree(e);
}

void CallSelectionCut(EditRecord* e, const char* filter) {
    if (g_calls.selectionCut) g_calls.selectionCut(e, filter);
}

void CallStatusLineIdle(SessionContext* s) {
    if (g_calls.statusLineIdle) g_calls.statusLineIdle(s);
}

void CallStatusColRange(EditRecord* e, char* out) {
    // Emptied before the field is tested, so the caller can show out even when nothing is
    // installed.
    out[0] = '\0';
    if (g_calls.statusColRange) g_calls.statusColRange(e, out);
}

void CallStatusLineLayout(SessionContext* s) {
    if (g_calls.statusLineLayout) g_calls.statusLineLayout(s);
}

void CallStatusLineUpdate(SessionContext* s) {
    if (g_calls.statusLineUpdate) g_calls.statusLineUpdate(s);
}

void CallStatusMsgShow(SessionContext* s, const char* text) {
    if (g_calls.statusMsgShow) g_calls.statusMsgShow(s, text);
}

void CallMainTitleBase(SessionContext* s) {
    if (g_calls.mainTitleBase) g_calls.mainTitleBase(s);
}

void CallMainTitleUpdate(SessionContext* s, const char* text) {
    if (g_calls.mainTitleUpdate) g_calls.mainTitleUpdate(s, text);
}

void CallTaskBarUpdate(SessionContext* s) {
    if (g_calls.taskBarUpdate) g_calls.taskBarUpdate(s);
}

void CallCmdAreaLayout(SessionContext* s) {
    if (g_calls.cmdAreaLayout) g_calls.cmdAreaLayout(s);
}

void CallScrollFieldShow(SessionContext* s) {
    if (g_calls.scrollFieldShow) g_calls.scrollFieldShow(s);
}

// While unset, neither the flag nor the mark changes; a caller can't take the flag as set just
// because it made this call.
void CallEscMarkShow(SessionContext* s, int on) {
    if (g_calls.escMarkShow) g_calls.escMarkShow(s, on);
}

void CallMenuEnableByContext(SessionContext* s) {
    if (g_calls.menuEnableByContext) g_calls.menuEnableByContext(s);
}

// The default here is 1, not 0 as in most of the int wrappers: 0 would claim that a mapping ran,
// and the key would be lost. CallKeyEscPress defaults to 1 for the same reason.
int CallKeyAltPress(SessionContext* s, int virtualKey, LPARAM keyData) {
    return g_calls.keyAltPress ? g_calls.keyAltPress(s, virtualKey, keyData) : 1;
}

void CallKeyCtrlPress(SessionContext* s, int controlCode) {
    if (g_calls.keyCtrlPress) g_calls.keyCtrlPress(s, controlCode);
}

int CallKeyEscPress(SessionContext* s, int character) {
    return g_calls.keyEscPress ? g_calls.keyEscPress(s, character) : 1;
}

void CallPfKeyPress(SessionContext* s, int virtualKey) {
    if (g_calls.pfKeyPress) g_calls.pfKeyPress(s, virtualKey);
}

// Both outputs are written on the unset path too, so callers may pass uninitialized ints but never
// null. An installed function takes over the duty to set both.
void CallEnterKeyClassify(SessionContext* s, int virtualKey, LPARAM keyFlags, int* signal3270, int* signalCr) {
    if (g_calls.enterKeyClassify) {
        g_calls.enterKeyClassify(s, virtualKey, keyFlags, signal3270, signalCr);
        return;
    }
    *signal3270 = 0;
    *signalCr = 0;
}

void CallRightCtrlClassify(SessionContext* s, int* signal3270, int* signalCr) {
    if (g_calls.rightCtrlClassify) {
        g_calls.rightCtrlClassify(s, signal3270, signalCr);
        return;
    }
    *signal3270 = 0;
    *signalCr = 0;
}

int CallKeyIsRightCtrlUp(LPARAM keyFlags) {
    return g_calls.keyIsRightCtrlUp ? g_calls.keyIsRightCtrlUp(keyFlags) : 0;
}

void CallTaskPaneHide(SessionContext* s) {
    if (g_calls.taskPaneHide) g_calls.taskPaneHide(s);
}

void CallTaskPaneActivate(SessionContext* s) {
    if (g_calls.taskPaneActivate) g_calls.taskPaneActivate(s);
}

void CallTaskEnded(SessionContext* s) {
    if (g_calls.taskEnded) g_calls.taskEnded(s);
}

int CallEncryptPathCovers(SessionContext* s, const char* filePath) {
    return g_calls.encryptPathCovers ? g_calls.encryptPathCovers(s, filePath) : 0;
}

int CallEditEncryptOnEnd(EditRecord* e, int saved) {
    return g_calls.editEncryptOnEnd ? g_calls.editEncryptOnEnd(e, saved) : 0;
}

int CallFListEntryRefresh(SessionContext* s, const char* fullPath) {
    return g_calls.fListEntryRefresh ? g_calls.fListEntryRefresh(s, fullPath) : 0;
}

// Unset counts as a failure, since 0 would report a print that never took place.
int CallFilePrintByName(SessionContext* s, const char* path, const char* printName) {
    return g_calls.filePrintByName ? g_calls.filePrintByName(s, path, printName) : -1;
}

void CallPrintFileLines(SessionContext* s, FileProfile* profile, LineRecord* first, LineRecord* last,
                        const char* name, int selector) {
    if (g_calls.printFileLines) g_calls.printFileLines(s, profile, first, last, name, selector);
}

void CallDlgMessageEditCommit(SessionContext* s) {
    if (g_calls.dlgMessageEditCommit) g_calls.dlgMessageEditCommit(s);
}

void CallFileBrowseDialog(SessionContext* s, char* out, size_t size, const char* initialDir, const char* initialName) {
    // A zero size leaves no byte for the terminator, hence the test. Clearing first makes an unset
    // field look like a cancelled dialog to the caller.
    if (size) out[0] = 0;
    if (g_calls.fileBrowseDialog) g_calls.fileBrowseDialog(s, out, size, initialDir, initialName);
}

void CallDlgPrnSetupOpen(SessionContext* s) {
    if (g_calls.dlgPrnSetupOpen) g_calls.dlgPrnSetupOpen(s);
}

void CallDlgRecoverOptionsCommit(SessionContext* s) {
    if (g_calls.dlgRecoverOptionsCommit) g_calls.dlgRecoverOptionsCommit(s);
}

void CallDlgRpcmdOpen(SessionContext* s) {
    if (g_calls.dlgRpcmdOpen) g_calls.dlgRpcmdOpen(s);
}

// The table's function returns nothing, so the status is made here: 0 says that the function was
// called, not what the user did in the dialog. CallFileProfileEditBegin and CallUserCmdRun work
// the same way.
int CallDialogMenu(SessionContext* s) {
    if (!g_calls.dialogMenu) return -1;
    g_calls.dialogMenu(s);
    return 0;
}

int CallXcmdRun(SessionContext* s, const char* command, const char* interpret, const char* stop, const char* batch) {
    return g_calls.xcmdRun ? g_calls.xcmdRun(s, command, interpret, stop, batch) : -1;
}

int CallFileProfileEditBegin(SessionContext* s, const char* name) {
    if (!g_calls.fileProfileEditBegin) return -1;
    g_calls.fileProfileEditBegin(s, name);
    return 0;
}

// The installed function's outcome is passed through unchanged. While unset, the user gets a
// message and the 0 stands for nothing copied, not for success.
int CallDlgCopyOpen(SessionContext* s) {
    if (g_calls.dlgCopyOpen) return g_calls.dlgCopyOpen(s);
    PcmdNotAvailable(s, "DIALOG COPY");
    return 0;
}

// Call it only with the dialog's task on top: the fallback frees whichever task is there.
// CallDlgCopyOpen frees none in its own fallback, so the two can't be swapped.
int CallDlgCopyCommit(SessionContext* s) {
    if (g_calls.dlgCopyCommit) return g_calls.dlgCopyCommit(s);
    // The caller pushed the dialog task that the commit would have dropped.
    TaskFreeTop(s);
    PcmdNotAvailable(s, "DIALOG COPY");
    return 0;
}

// The test comes first so that -1 always means nothing was started; an error inside the user
// command does not show in the 0.
int CallUserCmdRun(SessionContext* s, const char* name) {
    if (!g_calls.userCmdRun) return -1;
    g_calls.userCmdRun(s, name);
    return 0;
}
