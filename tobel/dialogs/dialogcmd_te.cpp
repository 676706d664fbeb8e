// Dialog launch and commit dispatch: one table of dialog names with the open step DIALOG <name>
// runs and the commit step ENTER runs. Shared openers show their dialog through the edition's
// runner and keep their commit with the dialog task; ENTER hands that task its answer.
#include "tobel/dialogs/dialogcmd_te.h"

#include <cassert>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/backupdlg.h"
#include "dialogs/dialogcmd.h"
#include "dialogs/dialogdef.h"
#include "dialogs/dialogstart.h"
#include "dialogs/listwalk.h"
#include "dialogs/menubtnlist.h"
#include "dialogs/propsheet.h"
#include "filelist/fileserv.h"
#include "shell/rpcmd.h"
#include "tobel/core/chrome_te.h"
#include "tobel/dialogs/clrdlg_te.h"
#include "tobel/dialogs/clrlist_te.h"
#include "tobel/dialogs/convert_te.h"
#include "tobel/dialogs/copyl_te.h"
#include "tobel/dialogs/displaydlg_te.h"
#include "tobel/dialogs/drivedlg_te.h"
#include "tobel/dialogs/encryptdlg_te.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/favorites_te.h"
#include "tobel/dialogs/fileprofdlg_te.h"
#include "tobel/dialogs/filters_te.h"
#include "tobel/dialogs/pfkeysdlg_te.h"
#include "tobel/dialogs/tasklist_te.h"
#include "tobel/dialogs/usercmddlg_te.h"
#include "tobel/dialogs/xlatedlg_te.h"
#include "tobel/filelist/fileserv_te.h"
#include "tobel/filelist/flistcopy_te.h"
#include "tobel/filelist/flistlcmd_te.h"
#include "tobel/dialogs/fontdlg_te.h"
#include "tobel/dialogs/genoptions_te.h"
#include "tobel/dialogs/help_te.h"
#include "tobel/dialogs/msgpaths_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/dialogs/optdlg_te.h"
#include "tobel/core/panel_te.h"
#include "tobel/dialogs/prnstyledlg_te.h"
#include "tobel/dialogs/propsheet_te.h"
#include "tobel/dialogs/recentdlg_te.h"
#include "tobel/dialogs/replacedlg_te.h"
#include "tobel/dialogs/saveas_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"
#include "tobel/core/sessionsvc_te.h"

namespace {

// What DIALOG <name> does.
enum OpenKind {
    OPEN_NONE,     // not opened through DIALOG
    OPEN_SHARED,   // the shared table's row of the name, or the row's own opener (it shows the
                   // dialog and keeps its commit)
    OPEN_STEP,     // shows the definition with the row's commit kept for the answer
    OPEN_SHOW,     // shows the definition; ENTER does what the commit kind says
    OPEN_COMMAND,  // runs a primary command
};
// What ENTER does.
enum CommitKind {
    COMMIT_NONE,    // the name is unknown at ENTER (DIALOG10)
    COMMIT_ANSWER,  // the answer of the dialog task (the step its opener kept)
    COMMIT_BELOW,   // the same, given on the panel beneath: the command it runs acts on that edit
    COMMIT_BACK,    // back to the previous panel
    COMMIT_NOTHING, // the dialog stays
    COMMIT_DLGTEST, // the definition named by DlgTest.Name, else back
    COMMIT_CALL,    // this edition's own commit (the row's commit); a task its opener left goes first
};

struct DialogRow {
    const char* name;      // upper case
    OpenKind open;
    // OPEN_STEP, OPEN_SHOW: the definition; OPEN_COMMAND: the command.
    const char* definition;
    // OPEN_SHARED: the opener (null: the shared table's); OPEN_SHOW: variables set first.
    void (*opener)(SessionContext* s);
    DialogCommitFn commit;       // OPEN_STEP: the commit kept for the answer; COMMIT_CALL: the commit
    CommitKind enter;
    // COMMIT_ANSWER: the File List line commands whose next entry follows the answer ("I" for
    // the information dialog); null for none.
    const char* lcmdNext;
};

// The menu-bar options' logo is centred on the panel.
void PrimeOptMenuBarVars(SessionContext* s) {
    const int cols = Te()->panel ? Te()->panel->cols : 0;
    const int logo = (cols - 40) / 2 + 1;
    VarPutInt(s, "ZLOGOCOL", logo > 2 ? logo : 2);
}

// MENUBTNLIST: one entry per menu-bar button, its legend and the menu it drops down (or the command
// it runs).
void MenuBtnListVars(SessionContext* s) {
    std::vector<MenuButton> buttons;
    for (const MenuBarItem* i = MenuBarItems(); i; i = i->next) buttons.push_back({i->legend, i->submenu, i->command});
    MenuButtonListPut(s, "MenuBtnList.List", buttons);
}

// The open step of DIALOG PROPERTY: the information dialog of ZFILEPROPSPEC.
void PropertyOpen(SessionContext* s) { FileInfoDialog(s, VarGet(s, "ZFILEPROPSPEC")); }

// Both... rows are dialogs of both editions: DIALOG opens them by the shared table's row of the name
// (its opener, or the definition and commit it runs).
using OpenFn = void (*)(SessionContext* s);
constexpr DialogRow Both(const char* n) { return {n, OPEN_SHARED, nullptr, nullptr, nullptr, COMMIT_ANSWER, nullptr}; }
constexpr DialogRow BothOwn(const char* n, DialogCommitFn c) { return {n, OPEN_SHARED, nullptr, nullptr, c, COMMIT_CALL, nullptr}; }
constexpr DialogRow Shared(const char* n, OpenFn f) { return {n, OPEN_SHARED, nullptr, f, nullptr, COMMIT_ANSWER, nullptr}; }
constexpr DialogRow Below(const char* n) { return {n, OPEN_SHARED, nullptr, nullptr, nullptr, COMMIT_BELOW, nullptr}; }
constexpr DialogRow Step(const char* n, const char* d, DialogCommitFn c) { return {n, OPEN_STEP, d, nullptr, c, COMMIT_ANSWER, nullptr}; }
constexpr DialogRow Show(const char* n, const char* d, CommitKind k) { return {n, OPEN_SHOW, d, nullptr, nullptr, k, nullptr}; }
constexpr DialogRow Own(const char* n, OpenFn open, DialogCommitFn c) { return {n, OPEN_SHARED, nullptr, open, c, COMMIT_CALL, nullptr}; }
constexpr DialogRow ShowOwn(const char* n, const char* d, DialogCommitFn c) { return {n, OPEN_SHOW, d, nullptr, c, COMMIT_CALL, nullptr}; }
constexpr DialogRow OpenOnly(const char* n, OpenFn open) { return {n, OPEN_SHARED, nullptr, open, nullptr, COMMIT_NONE, nullptr}; }

void TocFindCommit(SessionContext* s) { HelpTocFind(s); }

const DialogRow kDialogs[] = {
    Both("ABOUT"),
    Both("AEDITCMD"),
    Both("AEDITPRF"),
    BothOwn("ALIASCMD", DlgAliasCmdCommit),
    BothOwn("ALIASPRF", DlgAliasPrfCommit),
    // The ANN line command's dialog: its commit annotates the block's lines.
    Both("ANNOTATE"),
    Own("ATTRIBUTES", DlgAttributesOpenTe, DlgAttributesCommitTe),
    Own("BACKSPACE", DlgBackspaceOpen, DlgBackspaceCommit),
    BothOwn("BACKUP", DlgBackupCommit),
    Step("BACKUPNEW", "BackupNew", DlgBackupNewCommit),
    Below("CHANGE"),
    Both("CLRFIELD"),
    ShowOwn("CLRFIELDNEWNAME", "ClrFieldNewName", DlgClrFieldNewNameCommit),
    Own("CLRLIST", DlgClrListOpen, DlgClrListCommit),
    OpenOnly("CLRPALETTE", DlgClrPaletteOpen),
    Both("CLRWORD"),
    ShowOwn("CLRWORDNEW", "ClrWordNew", DlgClrWordNewCommit),
    ShowOwn("CLRWORDNEWNAME", "ClrWordNewName", DlgClrWordNewNameCommit),
    Own("CLRWORDS", DlgClrWordsOpen, DlgClrWordsCommit),
    Own("COLORLIST", DlgColorListOpen, DlgColorListCommit),
    Own("COLORS", DlgColorsOpen, DlgColorsCommit),
    Both("COMPARE"),
    Both("COMPDIR"),
    Own("CONVERT1", DlgConvert1Open, DlgConvert1Commit),
    ShowOwn("CONVERT2", "convert2", DlgConvert2Commit),
    ShowOwn("CONVERT3", "convert3", DlgConvert3Commit),
    ShowOwn("CONVERT4", "convert4", DlgConvert4Commit),
    Own("CONVERT5", DlgConvert5Open, DlgConvert5Commit),
    Shared("COPY", FListCopyOpenTe),
    Own("COPYL", DlgCopyLOpen, DlgCopyLCommit),
    Shared("COPYMANY", FListCopyManyOpen),
    Both("COPYOBJ"),
    Own("CREATE", DlgCreateOpen, DlgCreateCommit),
    Own("DECRYPT", DlgDecryptOpenTe, DlgDecryptCommitTe),
    Both("DISPLAYCODES"),
    Own("DISPLAYOPT", DlgDisplayOptOpen, DlgDisplayOptCommit),
    Show("DLGTEST", "dlgtest", COMMIT_DLGTEST),
    BothOwn("DRIVELIST", DlgDriveListCommitTe),
    BothOwn("DRIVETOURL", DlgDriveToURLCommitTe),
    Both("DRIVETOURL2"),
    Shared("DYNLISTNEW", DlgDynListNewOpenTe),
    Own("DYNLISTOPEN", DlgDynListOpenOpenTe, DlgDynListOpenCommitTe),
    Own("ENCRYPT", DlgEncryptOpenTe, DlgEncryptCommitTe),
    Own("ENTERKEY", DlgEnterKeyOpen, DlgEnterKeyCommit),
    Own("FAVORITES", DlgFavoritesOpenTe, DlgFavoritesCommitTe),
    ShowOwn("FILEOPEN", "FileOpen", DlgFileOpenCommit),
    Own("FILTERS", DlgFiltersOpenTe, DlgFiltersCommitTe),
    Below("FIND"),
    Own("FLISTHISTORYEXT", DlgFlistHistoryExtOpen, DlgFlistHistoryExtCommit),
    Own("FLISTHISTORYPATH", DlgFlistHistoryPathOpen, DlgFlistHistoryPathCommit),
    ShowOwn("FLISTLCMDEDIT", "FLISTLCMDEDIT", DlgFlistLcmdEditCommit),
    Own("FLISTLCMDLIST", DlgFlistLcmdListOpen, DlgFlistLcmdListCommit),
    Own("FLISTOPTIONS", DlgFlistOptionsOpenTe, DlgFlistOptionsCommitTe),
    Own("FONT", DlgFontOpen, DlgFontCommit),
    Own("FONTLIST", DlgFontListOpen, DlgFontListCommit),
    ShowOwn("FPNEW", "fpnew", DlgFPNewCommitTe),
    // The sheets are shown as the property-sheet panel: no ENTER of their own.
    OpenOnly("FPRECFMF", DlgFPRecfmFOpenTe), OpenOnly("FPRECFMR", DlgFPRecfmROpenTe),
    OpenOnly("FPRECFMV", DlgFPRecfmVOpenTe),
    Own("FPTYPE", DlgFPTypeOpenTe, DlgFPTypeCommitTe),
    Show("FSRESULT", "fsresult", COMMIT_NONE),
    Own("GENOPT", DlgGenOptOpen, DlgGenOptCommit),
    Show("HELPEDIT", "HelpEdit", COMMIT_BACK),
    Show("HELPFLIST", "HelpFlist", COMMIT_BACK),
    Both("HELPIX"),
    // Shown by the HELP command's lists, not through DIALOG.
    {"HELPMEMBERLIST", OPEN_NONE, nullptr, nullptr, HelpMemberListSelect, COMMIT_CALL, nullptr},
    Own("HELPTOC", HelpTocShowTe, HelpTocSelectTe),
    Own("HEXIN", DlgHexInOpen, DlgHexInCommit),
    {"JVCONNECTIONS", OPEN_COMMAND, "JOBVIEW CONNECTIONS", nullptr, nullptr, COMMIT_NONE, nullptr},
    Own("KEYSALT", DlgKeysAltOpenTe, DlgKeysAltCommit),
    Own("KEYSALTSHIFT", DlgKeysAltShiftOpen, DlgKeysAltShiftCommit),
    Own("KEYSCTRL", DlgKeysCtrlOpenTe, DlgKeysCtrlCommit),
    Own("KEYSCTRLSHIFT", DlgKeysCtrlShiftOpen, DlgKeysCtrlShiftCommit),
    Own("LABELS", DlgLabelsOpenTe, DlgLabelsCommitTe),
    Shared("LOCATE", DlgLocateOpen),
    {"MENUBTNLIST", OPEN_SHOW, "MenuBtnList", MenuBtnListVars, nullptr, COMMIT_BACK, nullptr},
    Both("MERGELINES"),
    Shared("MESSAGEEDIT", DlgMessageEditOpenTe),
    BothOwn("MESSAGES", DlgMessagesCommitTe),
    Show("MODCOLOR", "modcolor", COMMIT_NOTHING), Show("MODCOLOR2", "modcolor2", COMMIT_NOTHING),
    Show("MODCOLOR3", "modcolor3", COMMIT_NOTHING), Show("MODCONVERT", "modconvert", COMMIT_NOTHING),
    Show("MODDLGTEST", "moddlgtest", COMMIT_NOTHING), Show("MODFILES", "modfiles", COMMIT_NOTHING),
    Show("MODFONT", "modfont", COMMIT_NOTHING), Show("MODHELP", "modhelp", COMMIT_NOTHING),
    Show("MODHELPCTAGS", "modhelpctags", COMMIT_NOTHING), Show("MODHELPQREF", "modhelpqref", COMMIT_NOTHING),
    Show("MODHELPREADME", "modhelpreadme", COMMIT_NOTHING), Show("MODKEYS", "modkeys", COMMIT_NOTHING),
    Show("MODOPTIONS", "modoptions", COMMIT_NOTHING), Show("MODPFKEYS", "modpfkeys", COMMIT_NOTHING),
    Show("MODUTILITIES", "modutilities", COMMIT_NOTHING), Show("MODWINDOW", "modwindow", COMMIT_NOTHING),
    Both("MULTOPEN"),
    ShowOwn("NEWSCHEME", "NewScheme", DlgNewSchemeCommit),
    BothOwn("PATHASSOCIATE", DlgPathAssociateCommitTe),
    Both("PATHASSOCIATENEW"),
    Own("PATHS", DlgPathsOpenTe, DlgPathsCommitTe),
    Own("PFKEYSALT", DlgPFKeysAltOpen, DlgPFKeysAltCommit),
    Own("PFKEYSBASE", DlgPFKeysBaseOpen, DlgPFKeysBaseCommit),
    Own("PFKEYSCTRL", DlgPFKeysCtrlOpen, DlgPFKeysCtrlCommit),
    Own("PFKEYSSHIFT", DlgPFKeysShiftOpen, DlgPFKeysShiftCommit),
    Own("PFKEYSSHOW", DlgPFKeysShowOpen, DlgPFKeysShowCommit),
    {"PRIMEOPTMENUBAR", OPEN_SHOW, "PrimeOptMenuBar", PrimeOptMenuBarVars, nullptr, COMMIT_NOTHING, nullptr},
    OpenOnly("PRINTSETUP", DlgPrintSetupOpen),
    {"PROPERTY", OPEN_SHARED, nullptr, PropertyOpen, nullptr, COMMIT_ANSWER, "I"},
    Own("PSBOOL", PsEditorOpenOf<PS_BOOL>, PsEditorApplyOf<PS_BOOL>),
    Own("PSCHOICE", PsEditorOpenOf<PS_CHOICE>, PsEditorApplyOf<PS_CHOICE>),
    Own("PSLIST", PropSheetRunTe, PsListCommit),
    Own("PSNUMBER", PsEditorOpenOf<PS_NUMBER>, PsEditorApplyOf<PS_NUMBER>),
    Own("PSSTRING", PsEditorOpenOf<PS_STRING>, PsEditorApplyOf<PS_STRING>),
    Own("PSTLLIST", DlgPrnStyleOpenTe, DlgPstlListCommit),
    OpenOnly("PSTLNEW", DlgPstlNewOpen),
    Own("RECENT", DlgRecentOpenTe, DlgRecentCommitTe),
    BothOwn("RECOVEROPTIONS", DlgRecoverOptionsCommitTe),
    BothOwn("REGEXT", DlgRegExtCommitTe),
    Both("REGEXTEDIT"),
    Step("RENAME", "rename", DlgRenameCommitTe),
    Both("RENAMEOBJ"),
    Own("REPLACE", DlgReplaceOpen, DlgReplaceCommit),
    Own("RPCMD", DlgRpcmdOpen, DlgRpcmdCommitTe),
    ShowOwn("SAVEAS", "SaveAs", DlgSaveAsCommit),
    Both("SAVEDELETEDNEW"),
    BothOwn("SAVEDELETEDTYPES", DlgSaveDeletedTypesCommitTe),
    Own("SORTACTION", DlgSortActionOpen, DlgSortActionCommit),
    Own("TASKLIST", DlgTaskListOpenTe, DlgTaskListCommitTe),
    Own("TOCFIND", HelpTocFindOpen, TocFindCommit),
    OpenOnly("UCMDNEW", DlgUcmdNewOpen),
    BothOwn("USERCMD", DlgUserCmdCommitTe),
    Both("USERCMD2"),
    ShowOwn("VAREDIT", "VarEdit", DlgVarEditCommitTe),
    ShowOwn("VARFIND", "varfind", DlgVarFindCommitTe),
    OpenOnly("VARNEW", DlgVarNewOpen),
    BothOwn("VARS", DlgVarsCommitTe),
    Show("WINQUICKPOS", "WinQuickPos", COMMIT_NONE),
    Both("WINQUICKSIZE"),
    BothOwn("WINSAVED", DlgWinSavedCommitTe),
    Both("XCMD"),
    Shared("XLATECODE", DlgXlateCodeOpenTe),
    BothOwn("XLATETBLEDIT", DlgXlateTblEditCommitTe),
};

// The row of an upper-cased name of at most 31 characters, or null.
const DialogRow* RowFind(const char* name, char* upper) {
    if (StrCopyField(upper, 32, name) != 0) return nullptr;
    StrUpper(upper);
    for (const DialogRow& r : kDialogs)
        if (!strcmp(r.name, upper)) return &r;
    return nullptr;
}

// The panel of a dialog whose commit ended its task goes back to the one before.
void BackWhenDone(SessionContext* s, const char* name) {
    PanelStackEntry* top = PanelStackTop();
    if (top && !strcmp(top->kind, "dialog") && !_stricmp(top->name, name) && !DialogTaskOnTop(s, name)) PanelBack(s);
}

}  // namespace

std::vector<const char*> DialogNamesTe() {
    std::vector<const char*> names;
    for (const DialogRow& r : kDialogs)
        if (r.open != OPEN_NONE) names.push_back(r.name);
    return names;
}

int DialogShownTe(SessionContext* s, char* name, int size) {
    const PanelStackEntry* top = PanelStackTop();
    if (!top || strcmp(top->kind, "dialog") != 0 || size < 1) return 0;
    snprintf(name, static_cast<size_t>(size), "%s", top->name);
    return 1;
}

int DialogRunShownTe(SessionContext* s, const char* name) {
    if (DialogRunTe(s, name) != 0) return DLGRUN_FAILED;
    if (!DialogTaskOnTop(s, name)) TaskNew(s, "dialog", name);
    return DLGRUN_SHOWN;
}

int DialogLaunch(SessionContext* s, const char* name) {
    if (UserDialogBlocks(s, "Not allowed to launch an Vyn dialog")) return -1;
    char upper[32];
    const DialogRow* r = RowFind(name, upper);
    if (!r || r->open == OPEN_NONE) {
        MsgShowTeF(s, "DIALOG5", "Dialog unknown:  %s", name);
        return -1;
    }
    DialogFieldsStartPut(s, r->name);
    const DialogHandler* both = DialogHandlerOf(r->name);
    assert((r->open != OPEN_SHARED || r->opener || both) && (r->open != OPEN_STEP || r->definition));
    switch (r->open) {
    case OPEN_SHARED:
        if (r->opener) r->opener(s);
        else DialogHandlerRun(s, both);
        break;
    case OPEN_STEP: DialogOpen(s, r->definition, r->commit); break;
    case OPEN_SHOW:
        if (r->opener) r->opener(s);
        DialogRunTe(s, r->definition);
        break;
    case OPEN_COMMAND: CallPcmdExecute(s, r->definition); break;
    case OPEN_NONE: break;
    }
    return 0;
}

int DialogCommitDispatch(SessionContext* s, const char* name) {
    char upper[32];
    const DialogRow* r = RowFind(name, upper);
    if (!r || r->enter == COMMIT_NONE) {
        MsgShowTeF(s, "DIALOG10", "DialogComplete: dialog '%s' unknown", name);
        return -1;
    }
    switch (r->enter) {
    case COMMIT_ANSWER:
    case COMMIT_BELOW: {
        // The shared steps tell the confirming button by BtnPushed: ENTER is their OK (the
        // dialog's other buttons run commands of their own).
        char pushed[48];
        snprintf(pushed, sizeof pushed, "%s.BtnPushed", upper);
        VarPut(s, pushed, "OK");
        if (r->enter == COMMIT_BELOW && DialogAnswerPending(s)) {
            // The panel beneath is on top while the answer runs its command there, and shown.
            TaskFreeTopTe(s);
            DialogAnswered(s, DLGRUN_OK);
            if (PanelStackTop()) PanelReshow(s);
            break;
        }
        if (DialogAnswered(s, DLGRUN_OK) != 0) {
            // Shown again without its opener (going back onto it): the opener shows it anew.
            MsgShowTeF(s, "", "Dialog %s has no step waiting for its answer; open it again with DIALOG %s.", upper, upper);
            return 0;
        }
        if (r->lcmdNext && !DialogTaskOnTop(s, upper)) FListLcmdRunNext(s, r->lcmdNext);
        else BackWhenDone(s, upper);
        break;
    }
    case COMMIT_BACK: PanelBack(s); break;
    case COMMIT_DLGTEST: {
        std::string next = VarGet(s, "DlgTest.Name");
        if (!next.empty()) DialogRunTe(s, next.c_str());
        else PanelBack(s);
        break;
    }
    case COMMIT_CALL:
        // A shared opener kept a step of its own with the dialog's task: this commit replaces it.
        if (DialogTaskOnTop(s, upper)) TaskFreeTop(s);
        r->commit(s);
        break;
    case COMMIT_NOTHING:
    case COMMIT_NONE: break;
    }
    return 0;
}

static void DialogAgainTe(SessionContext* s, int way, const ListForm& f, int row) {
    char command[96];
    ListAgainCommand(f, command, sizeof command);
    // Reopening and posting drop the dialog on top first, without anything beneath being shown.
    if (way == DLG_AGAIN_REOPEN || way == DLG_AGAIN_POSTED || way == DLG_AGAIN_DROP) DialogPanelDrop(s, nullptr, 0);
    switch (way) {
    // A posted command is a copy: the text here is gone when the post is taken.
    case DLG_AGAIN_POSTED: PostedCommandSend(s, command); break;
    case DLG_AGAIN_BACK: PanelBack(s); break;
    case DLG_AGAIN_PANEL: PanelReshow(s); break;
    case DLG_AGAIN_RERUN: DialogRunTe(s, f.definition ? f.definition : f.name); break;
    case DLG_AGAIN_AT_ROW: DialogListRefusedAt(s, row); break;
    case DLG_AGAIN_REOPEN:
    case DLG_AGAIN_RUN: CallPcmdExecute(s, command); break;
    default: break;
    }
}

// Another dialog is opened by its launcher itself.
static void DialogOpenTe(SessionContext* s, const char* name) { DialogLaunch(s, name); }

const DialogDialect kDialectTe = {MsgShowTe, DialogAgainTe, DialogLcmdTake, DialogOpenTe};
