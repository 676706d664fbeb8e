// The DIALOG primary command: reaches every dialog by name through the handler table.
#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/about.h"
#include "dialogs/aliasdlg.h"
#include "dialogs/annotate.h"
#include "dialogs/attributes.h"
#include "dialogs/backupdlg.h"
#include "dialogs/clrdlg.h"
#include "dialogs/commondlg.h"
#include "dialogs/comparedlg.h"
#include "dialogs/compdir.h"
#include "dialogs/convchain.h"
#include "dialogs/copydlg.h"
#include "dialogs/copyobj.h"
#include "dialogs/dialogcmd.h"
#include "dialogs/dialogdef.h"
#include "dialogs/displaydlg.h"
#include "dialogs/drivedlg.h"
#include "dialogs/fontdlg.h"
#include "dialogs/recentdlg.h"
#include "dialogs/filters.h"
#include "dialogs/flistdlgs.h"
#include "dialogs/helpix.h"
#include "dialogs/hexin.h"
#include "dialogs/fileprofdlg.h"
#include "dialogs/edoptions.h"
#include "dialogs/filetypeprompt.h"
#include "dialogs/findchange.h"
#include "dialogs/labels.h"
#include "dialogs/pathassocdlg.h"
#include "dialogs/pathsdlg.h"
#include "dialogs/pfshow.h"
#include "dialogs/genoptions.h"
#include "dialogs/recover.h"
#include "dialogs/tasklist.h"
#include "dialogs/varsdlg.h"
#include "dialogs/windlg.h"
#include "dialogs/xcmddlg.h"
#include "edit/locate.h"
#include "dialogs/xlatedlg.h"
#include "dialogs/encryptdlg.h"
#include "dialogs/import.h"
#include "dialogs/keymapdlg.h"
#include "dialogs/pfkeysdlg.h"
#include "dialogs/mergelines.h"
#include "dialogs/messageedit.h"
#include "dialogs/multopen.h"
#include "dialogs/fileopen.h"
#include "dialogs/namedlist.h"
#include "dialogs/prnstyledlg.h"
#include "dialogs/regextdlg.h"
#include "dialogs/savedeldlg.h"
#include "dialogs/usercmddlg.h"
#include "filelist/convert.h"

// DIALOG CONVERT1 .. CONVERT4: the conversion chosen last runs again.
static void ConvertReopen(SessionContext* s) { FileConvertRun(s, VarGet(s, "ZCONVERT.MODE")); }

// DIALOG MENU: the shell keeps the menus and their dialog.
static void MenuOpen(SessionContext* s) {
    // A nonzero result means the menu dialog was not run, and the user is told so under the full
    // command name.
    if (CallDialogMenu(s) != 0) PcmdNotAvailable(s, "DIALOG MENU");
}

// The help table of contents belongs to the help system, reached through the HELP command.
static void HelpTocOpen(SessionContext* s) { CallHelpCmd(s, "DIALOG HELPTOC"); }

// In lookup order. Each handler fills in its row (opener, or commit of a dialog run here) when it
// is built; until then its name answers like an unknown one.
const DialogHandler kDialogHandlers[] = {
    {"ABOUT", DlgAboutOpen, nullptr, nullptr, 0},
    {"ALIASCMD", DlgAliasCmdOpen, nullptr, nullptr, 0},
    {"AEDITCMD", DlgAEditCmdOpen, nullptr, nullptr, 0},
    {"AEDITPRF", DlgAEditPrfOpen, nullptr, nullptr, 0},
    {"ALIASPRF", DlgAliasPrfOpen, nullptr, nullptr, 0},
    {"ANNOTATE", DlgAnnotateOpen, nullptr, nullptr, 0},
    {"ATTRIBUTES", DlgAttributesOpen, nullptr, nullptr, 0},
    {"BACKUP", DlgBackupOpen, nullptr, nullptr, 0},
    {"BACKUPNEW", DlgBackupNewOpen, nullptr, nullptr, 0},
    {"CHANGE", DlgChangeOpen, nullptr, nullptr, 0},
    {"CLRFIELD", DlgClrFieldOpen, nullptr, nullptr, 0},
    {"CLRMODE", nullptr, "ClrMode", DlgClrModeCommit, 0},
    {"CLRNEW", DlgClrNewOpen, nullptr, nullptr, 0},
    {"CLRPALETTE", ClrPaletteEdit, nullptr, nullptr, 0},
    {"CLRTYPE", DlgClrTypeOpen, nullptr, nullptr, 0},
    {"CLRWORD", DlgClrWordOpen, nullptr, nullptr, 0},
    {"COD", DlgCodOpen, nullptr, nullptr, 0},
    {"COLORSDISPLAY", DlgColorsDisplayOpen, nullptr, nullptr, 0},
    {"COMPARE", CompareFile, nullptr, nullptr, 0},
    {"COMPDIR", DlgCompDirOpen, nullptr, nullptr, 0},
    {"CONVERT1", ConvertReopen, nullptr, nullptr, DLGH_CONVERT},
    {"CONVERT2", ConvertReopen, nullptr, nullptr, DLGH_CONVERT},
    {"CONVERT3", ConvertReopen, nullptr, nullptr, DLGH_CONVERT},
    {"CONVERT4", ConvertReopen, nullptr, nullptr, DLGH_CONVERT},
    {"CONVV1", nullptr, "convv1", DlgConvv1Commit, 0},
    {"CONVV2", DlgConvv2Open, nullptr, nullptr, 0},
    {"CONVF1", DlgConvf1Open, nullptr, nullptr, 0},
    {"CONVF2", nullptr, "convf2", DlgConvf2Commit, 0},
    {"CONVF3", DlgConvf3Open, nullptr, nullptr, 0},
    {"CONVF4", DlgConvf4Open, nullptr, nullptr, 0},
    {"CONVC1", DlgConvc1Open, nullptr, nullptr, 0},
    {"COPY", DlgCopyCommand, nullptr, nullptr, 0},
    {"COPYOBJ", nullptr, "CopyObj", DlgCopyObjCommit, 0},
    {"DISPLAY", DlgDisplayOpen, nullptr, nullptr, 0},
    {"DISPLAYCODES", DlgDisplayCodesOpen, nullptr, nullptr, 0},
    {"DLGTEST", DlgDlgTestOpen, nullptr, nullptr, 0},
    {"DRIVELIST", DlgDriveListOpen, nullptr, nullptr, 0},
    {"DRIVETOURL", DlgDriveToURLOpen, nullptr, nullptr, 0},
    {"DRIVETOURL2", nullptr, "DriveToURL2", DlgDriveToURL2Commit, 0},
    {"DYNLISTNEW", DlgDynListNewOpen, nullptr, nullptr, 0},
    {"DYNLISTOPEN", DlgDynListOpenOpen, nullptr, nullptr, 0},
    {"EDITHELP", DlgEditHelpOpen, nullptr, nullptr, 0},
    {"EDOPT", nullptr, "edopt", DlgEdOptCommit, 0},
    {"EDOPTGEN", DlgEdOptGenOpen, nullptr, nullptr, 0},
    {"ENCRYPT", DlgEncryptOpen, nullptr, nullptr, 0},
    {"ENCRYPTPATHLOGON", DlgEncryptPathLogonOpen, nullptr, nullptr, 0},
    {"ENCRYPTPATHON", DlgEncryptPathOnOpen, nullptr, nullptr, 0},
    {"ENCRYPTPATHOFF", DlgEncryptPathOffOpen, nullptr, nullptr, 0},
    {"ENCRYPTPATHSSHOW", DlgEncryptPathsShowOpen, nullptr, nullptr, 0},
    {"DECRYPT", DlgDecryptOpen, nullptr, nullptr, 0},
    {"FAVORITES", DlgFavoritesOpen, nullptr, nullptr, 0},
    {"FILEOPEN", DlgFileOpenOpen, nullptr, nullptr, 0},
    {"FILTERS", DlgFiltersOpen, nullptr, nullptr, 0},
    {"FILTERS2", DlgFilters2Open, nullptr, nullptr, 0},
    {"FIND", DlgFindOpen, nullptr, nullptr, 0},
    {"FLISTHELP", DlgFlistHelpOpen, nullptr, nullptr, 0},
    {"FLISTOPTIONS", DlgFlistOptionsOpen, nullptr, nullptr, 0},
    {"FLISTLCMDS", DlgFlistLcmdsOpen, nullptr, nullptr, 0},
    {"FONT1", DlgFont1Open, nullptr, nullptr, 0},
    {"FONT2", DlgFont2Open, nullptr, nullptr, 0},
    {"FPNEW", nullptr, "fpnew", DlgFPNewCommit, 0},
    {"FPTYPE", DlgFPTypeOpen, nullptr, nullptr, 0},
    {"FPRECFMF", DlgFPRecfmFOpen, nullptr, nullptr, 0},
    {"FPRECFMR", DlgFPRecfmROpen, nullptr, nullptr, 0},
    {"FPRECFMV", DlgFPRecfmVOpen, nullptr, nullptr, 0},
    {"GENOPTIONS", DlgGenOptionsOpen, nullptr, nullptr, 0},
    {"HELPIX", nullptr, "HelpIx", DlgHelpIxCommit, 0},
    {"HELPTOC", HelpTocOpen, nullptr, nullptr, 0},
    {"HEXIN", DlgHexinOpen, nullptr, nullptr, 0},
    {"IMPORT", DlgImportOpen, nullptr, nullptr, 0},
    {"KEYMAP", nullptr, "KeyMap", DlgKeyMapCommit, 0},
    {"KEYSALT", DlgKeysAltOpen, nullptr, nullptr, 0},
    {"KEYSCTRL", DlgKeysCtrlOpen, nullptr, nullptr, 0},
    {"KEYSESC", DlgKeysEscOpen, nullptr, nullptr, 0},
    {"KEYSMAP", DlgKeysMapOpen, nullptr, nullptr, 0},
    {"KEYSENTER", DlgKeysEnterOpen, nullptr, nullptr, 0},
    {"KEYVYNALT", DlgKeysPFAltOpen, nullptr, nullptr, 0},
    {"KEYVYNBASE", DlgKeysPFBaseOpen, nullptr, nullptr, 0},
    {"KEYVYNCTRL", DlgKeysPFCtrlOpen, nullptr, nullptr, 0},
    {"KEYVYNSHIFT", DlgKeysPFShiftOpen, nullptr, nullptr, 0},
    {"LABELS", DlgLabelsOpen, nullptr, nullptr, 0},
    {"LOCATE", LocateDialogRun, nullptr, nullptr, 0},
    {"MENU", MenuOpen, nullptr, nullptr, 0},
    {"MERGELINES", nullptr, "mergelines", DlgMergeLinesCommit, 0},
    {"MESSAGES", DlgMessagesOpen, nullptr, nullptr, 0},
    {"MESSAGEEDIT", DlgMessageEditOpen, nullptr, nullptr, 0},
    {"MULTOPEN", DlgMultopenOpen, nullptr, nullptr, 0},
    {"NEWEXT", nullptr, "NewExt", DlgNewExtCommit, 0},
    {"NOMATCHONFP", nullptr, "NoMatchOnFP", DlgNoMatchOnFPCommit, DLGH_FREE_ON_FAIL},
    {"PATHASSOCIATE", DlgPathAssociateOpen, nullptr, nullptr, 0},
    {"PATHASSOCIATENEW", nullptr, "PathAssociateNew", DlgPathAssociateNewCommit, 0},
    {"PATHS", DlgPathsOpen, nullptr, nullptr, 0},
    {"PATHHISTORY", DlgPathHistoryOpen, nullptr, nullptr, 0},
    {"PFSHOW", nullptr, "PFShow", DlgPFShowCommit, 0},
    {"PRNSETUP", DlgPrnSetupOpen, nullptr, nullptr, 0},
    {"PRNSTYLE", DlgPrnStyleOpen, nullptr, nullptr, 0},
    {"RECENT", DlgRecentOpen, nullptr, nullptr, 0},
    {"RECOVEROPTIONS", DlgRecoverOptionsOpen, nullptr, nullptr, 0},
    {"REGEXT", DlgRegExtOpen, nullptr, nullptr, 0},
    {"REGEXTEDIT", nullptr, "RegExtEdit", DlgRegExtEditCommit, 0},
    {"RENAMEOBJ", nullptr, "RenameObj", DlgRenameObjCommit, 0},
    {"RPCMD", DlgRpcmdRun, nullptr, nullptr, 0},
    {"SAVEDELETEDNEW", DlgSaveDeletedNewOpen, nullptr, nullptr, 0},
    {"SAVEDELETEDTYPES", DlgSaveDeletedTypesOpen, nullptr, nullptr, 0},
    {"TASKLIST", DlgTaskListOpen, nullptr, nullptr, 0},
    {"USERCMD", DlgUserCmdOpen, nullptr, nullptr, 0},
    {"VARS", DlgVarsOpen, nullptr, nullptr, 0},
    {"VARS2", nullptr, "vars2", DlgVars2Commit, 0},
    {"USERCMD2", nullptr, "usercmd2", DlgUserCmd2Commit, 0},
    {"WINSAVED", DlgWinSavedOpen, nullptr, nullptr, 0},
    {"WINQUICKPOS", nullptr, "WinQuickPos", DlgWinQuickPosCommit, 0},
    {"WINQUICKSIZE", DlgWinQuickSizeOpen, nullptr, nullptr, 0},
    {"WORDNEW", nullptr, "WordNew", DlgWordNewCommit, 0},
    {"WORDS", DlgWordsOpen, nullptr, nullptr, 0},
    {"XCMD", DlgXcmdOpen, nullptr, nullptr, 0},
    {"XLATECODE", DlgXlateCodeOpen, nullptr, nullptr, 0},
    {"XLATETBLEDIT", DlgXlateTblEditOpen, nullptr, nullptr, 0},
    {nullptr, nullptr, nullptr, nullptr, 0},
};

// HandlerFind and DialogCommandAnswer both walk the table through this pointer, so pointing it
// elsewhere changes the lookup and the answer together. Both walks stop at the row with a null
// name and have no other bound, so a table without that row would be read past its end.
const DialogHandler* g_dialogHandlers = kDialogHandlers;

// Tells whether a row can be run, by the one function pointer its kind needs. CLRMODE has a
// definition, so its commit counts and its null opener does not matter; ABOUT has no definition,
// so its opener counts.
static int HandlerReady(const DialogHandler* h) {
    // CONVERT rows pass even without an opener, because DialogCommand tests the opener itself
    // together with the stored mode and has its own message for them.
    if (h->flags & DLGH_CONVERT) return 1;
    return h->definition ? h->commit != nullptr : h->open != nullptr;
}

// Walks the table from the top and takes the first row whose name is equal, case included. Names
// in the table are upper case, so a caller has to fold its text first, as DialogCommand does;
// "about" finds nothing. The name must not be null.
static const DialogHandler* HandlerFind(const char* name) {
    const DialogHandler* h = g_dialogHandlers;
    while (h->name && strcmp(h->name, name) != 0) h++;
    // The walk also stops on the end row, which must not be handed out as a dialog, so its null
    // name is turned into a null result.
    return h->name ? h : nullptr;
}

// Takes the first blank-delimited word of the operand as the dialog name and ignores what follows
// it: "  about x" looks up ABOUT. The tests run from unknown name to row not ready to CONVERT row,
// and what is left goes to DialogHandlerRun. A null or blank operand gives an empty name, which
// matches no row and ends in the unknown-dialog message.
void DialogCommand(SessionContext* s, const char* operand) {
    const char* p = operand ? operand : "";
    while (*p == ' ') p++;
    char name[1024];
    size_t n = strcspn(p, " ");
    // A word longer than the buffer is cut to 1023 characters, which leaves name[1023] for the
    // terminator written below.
    if (n >= sizeof name) n = sizeof name - 1;
    // Folded here because HandlerFind compares with case.
    for (size_t i = 0; i < n; i++) name[i] = AsciiUpper(p[i]);
    name[n] = '\0';

    const DialogHandler* h = HandlerFind(name);
    if (!h) {
        MsgShowF(s, "", "Dialog unknown:  %s", name);
        return;
    }
    // This has to come before DialogHandlerRun, which calls the row's opener without testing it
    // for null.
    if (!HandlerReady(h)) {
        // A known dialog whose handler is not built yet.
        char what[1040];
        // The longest name fits: 7 characters of "DIALOG ", 1023 of name and the terminator make
        // 1031 of the 1040 bytes.
        snprintf(what, sizeof what, "DIALOG %s", name);
        PcmdNotAvailable(s, what);
        return;
    }
    // CONVERT rows are finished here and do not reach DialogHandlerRun, since their opener depends
    // on a mode that an earlier CONVERT left in ZCONVERT.MODE.
    if (h->flags & DLGH_CONVERT) {
        // With an empty mode there is nothing to repeat, so the user is told how to choose one. A
        // CONVERT row without an opener ends in the same message, as HandlerReady let it through.
        if (*VarGet(s, "ZCONVERT.MODE") && h->open) h->open(s);
        else MsgShowF(s, "", "DIALOG %s asks for the files of a CONVERT mode, and no mode was chosen yet.\n\nUse "
                              "CONVERT with a mode, for example  CONVERT CRLFTOLF", name);
        return;
    }
    DialogHandlerRun(s, h);
}

// Called back with the outcome of a dialog that DialogHandlerRun started. It is given the
// definition name and not the row, so it searches the table again, this time by definition and
// without regard to case. The first match supplies the commit and the flags, so two rows must not
// share a definition unless they share those too.
int DialogCommandAnswer(SessionContext* s, const char* definition, int result) {
    const DialogHandler* h = g_dialogHandlers;
    while (h->name && !(h->definition && _stricmp(h->definition, definition) == 0)) h++;
    // A definition arrives here from a row of the table, so a miss means the table and the dialog
    // disagree. Where asserts are compiled out, the test below keeps the end row's null commit
    // from being called.
    assert(h->name);
    if (!h->name) return 0;
    // After OK the commit runs and no task is removed here. After a cancel the dialog's task is
    // removed. After a failure it is removed only if this dialog's task is on top, as otherwise
    // the removal would hit the task of something else. Other results change nothing.
    if (result == DLGRUN_OK) {
        h->commit(s);
    } else if (result == DLGRUN_CANCEL || (result == DLGRUN_FAILED && DialogTaskOnTop(s, definition))) {
        // The flag decides for a cancel as well as for a failure. NOMATCHONFP is the row that
        // carries it; the other rows take the ordinary pop.
        if (h->flags & DLGH_FREE_ON_FAIL) TaskFreeTop(s);
        else TaskPop(s);
    }
    return 0;
}

// Meant for rows with a plain opener. The name is compared as given, so it must be upper case
// already; a null name is treated as empty and finds no row.
void DialogOpenerRun(SessionContext* s, const char* name, const char* verb) {
    const DialogHandler* h = HandlerFind(name ? name : "");
    // Rows with a definition need DialogHandlerRun, and CONVERT rows need the mode test in
    // DialogCommand, so neither kind may be asked for here. A row whose opener is still null
    // passes the assert and gets the message below.
    assert(h && !h->definition && !(h->flags & DLGH_CONVERT));
    if (h && h->open) h->open(s);
    else PcmdNotAvailable(s, verb);
}

// The result points into the table itself, so it is not the caller's to free. A null name is not
// caught here, unlike in DialogOpenerRun.
const DialogHandler* DialogHandlerOf(const char* name) { return HandlerFind(name); }

// Makes no checks of its own: the caller must have a row that is ready. A CONVERT row sent here
// would run its opener without the test for a chosen mode.
void DialogHandlerRun(SessionContext* s, const DialogHandler* h) {
    // A definition takes precedence over an opener. DialogCommandAnswer goes along as the
    // callback, which is how the row's commit gets to run once the dialog has been answered.
    if (!h->definition) h->open(s);
    else DialogOpenWith(s, h->definition, DialogCommandAnswer);
}
