// Fills the table of upward calls (core/calls.h) with the real functions of the higher layers.
#include "shell/calls_install.h"

#include "core/calls.h"
#include "dialogs/commondlg.h"
#include "dialogs/copydlg.h"
#include "dialogs/dialogdef.h"
#include "dialogs/fileprofdlg.h"
#include "dialogs/messageedit.h"
#include "dialogs/recover.h"
#include "dialogs/usercmddlg.h"
#include "edit/editrec.h"
#include "edit/editwnd.h"
#include "editcmd/clipboard.h"
#include "editcmd/findparms.h"
#include "editcmd/lcmd.h"
#include "filelist/encrypt.h"
#include "filelist/encryptedit.h"
#include "filelist/flistbatch.h"
#include "filelist/flistpaths.h"
#include "filelist/flisttask.h"
#include "filelist/print.h"
#include "shell/cmdarea.h"
#include "shell/dispatch.h"
#include "shell/frame.h"
#include "shell/help.h"
#include "core/history.h"
#include "shell/keys.h"
#include "shell/menudlg.h"
#include "shell/menus.h"
#include "shell/status.h"
#include "shell/taskactivate.h"
#include "shell/taskbar.h"
#include "shell/title.h"
#include "shell/rpcmd.h"
#include "shell/xcmd.h"

// Binds the global table g_calls to concrete functions, so that code holding only the table can
// reach the command, window, key, task and dialog layers. The table is first reset as a whole and
// then filled entry by entry through a reference, so each assignment takes effect in the global at
// once. It has to run before anything calls through the table.
void SessionCallsInstall() {
    SessionCalls& c = g_calls;
    // Must stay ahead of the assignments: it overwrites the whole table, so an entry set earlier
    // would be lost.
    c = SessionCalls();
    // Commands: the dispatcher, which hands each line to the edition's router where it has one.
    c.pcmdExecute = PcmdExecute;
    c.pcmdIsKnown = PcmdIsKnown;
    c.helpCmd = HelpCmd;
    c.helpNotepadRun = HelpNotepadRun;
    // With both signals set the 3270 one wins and the Carriage Return is ignored; null text counts
    // as empty.
    c.pcmdCarriageReturn = PcmdCarriageReturn;
    // Line commands and FIND.
    c.lcmdLineRegister = LcmdLineRegister;
    c.lcmdProcess = LcmdProcess;
    c.editFindParmsFree = FindParmsFree;
    c.selectionCut = SelectionCut;
    // Main window.
    c.statusLineIdle = StatusLineIdle;
    c.statusColRange = StatusColRange;
    c.statusLineLayout = StatusLineLayout;
    c.statusLineUpdate = StatusLineUpdate;
    c.statusMsgShow = StatusMsgShow;
    c.mainTitleBase = MainTitleBase;
    c.mainTitleUpdate = MainTitleUpdate;
    c.taskBarUpdate = TaskBarUpdate;
    c.cmdAreaLayout = CmdAreaLayout;
    // Runs CmdAreaLayout first, so a refresh of the caption also clears the command field and
    // moves the focus there.
    c.scrollFieldShow = ScrollFieldShow;
    c.escMarkShow = EscMarkShow;
    c.menuEnableByContext = MenuEnableByContext;
    // Keys.
    c.keyAltPress = KeyAltPress;
    c.keyCtrlPress = KeyCtrlPress;
    c.keyEscPress = KeyEscPress;
    c.pfKeyPress = PfKeyPress;
    // Sets exactly one signal: 3270 when the key's name equals enterKeyName, else Carriage Return.
    // Ctrl is tested before the keypad, so Ctrl with keypad Enter counts as "Ctrl+Enter".
    c.enterKeyClassify = EnterKeyClassify;
    // Unlike enterKeyClassify, this may leave both signals 0, when neither key name is
    // "RightCtrl".
    c.rightCtrlClassify = RightCtrlClassify;
    // Flags 0xC11D0001 give 1 (repeat count 1, scan code 0x1D, top byte 0xC1); 0xC01D0001, the
    // left key, gives 0.
    c.keyIsRightCtrlUp = KeyIsRightCtrlUp;
    // Tasks.
    c.taskPaneHide = TaskPaneHide;
    c.taskPaneActivate = TaskPaneActivate;
    c.taskEnded = TaskEnded;
    // Encryption, printing.
    c.encryptPathCovers = EncryptPathCovers;
    c.editEncryptOnEnd = EditEncryptOnEnd;
    c.fListEntryRefresh = FListEntryRefresh;
    c.filePrintByName = FilePrintByName;
    c.printFileLines = PrintFileLines;
    // Dialogs.
    c.fileBrowseDialog = FileBrowseDialog;
    c.dlgPrnSetupOpen = DlgPrnSetupOpen;
    c.dlgMessageEditCommit = DlgMessageEditCommit;
    c.dlgRecoverOptionsCommit = DlgRecoverOptionsCommit;
    c.dlgRpcmdOpen = DlgRpcmdOpen;
    c.dialogMenu = DialogMenu;
    c.xcmdRun = XcmdRun;
    c.fileProfileEditBegin = FileProfileEditBegin;
    c.dlgCopyOpen = DlgCopyOpen;
    c.dlgCopyCommit = DlgCopyCommit;
    c.userCmdRun = UserCmdRun;
}
