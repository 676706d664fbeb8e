// Dialog launch and commit dispatch: one table of dialog names with the open step DIALOG <name>
// runs and the commit step ENTER runs. Shared openers show their dialog through the edition's
// runner and keep their commit with the dialog task; ENTER hands that task its answer.
#include "tobel/dialogs/dialogcmd_te.h"

#include <cassert>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/backupdlg.h"
#include "dialogs/copyobj.h"
#include "dialogs/dialogcmd.h"
#include "dialogs/dialogdef.h"
#include "dialogs/listwalk.h"
#include "dialogs/aliasdlg.h"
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
    OPEN_SHARED,   // the shared opener (it shows the dialog and keeps its commit)
    OPEN_STEP,     // shows the definition with the shared commit kept for the answer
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
    // OPEN_STEP, OPEN_SHOW: the definition; OPEN_COMMAND: the command. OPEN_STEP without one: the
    // shared table's definition and commit, or its opener.
    const char* definition;
    // OPEN_SHARED: the opener (null: the shared table's); OPEN_STEP: variables set first.
    void (*opener)(SessionContext* s);
    DialogCommitFn commit;       // OPEN_STEP: the shared commit; COMMIT_CALL: the commit
    CommitKind enter;
    // COMMIT_ANSWER: the File List line commands whose next entry follows the answer ("I" for
    // the information dialog); null for none.
    const char* lcmdNext;
};

// The fields a definition shown by DIALOG starts from, whatever was typed into it before.
const struct {
    const char* dialog;  // upper case
    const char* var;
    const char* value;
} kFieldsAtOpen[] = {
    {"AEDITCMD", "AEditCmd.Alias", ""},         {"AEDITCMD", "AEditCmd.Actual", ""},
    {"AEDITPRF", "AEditPrf.Alias", ""},         {"AEDITPRF", "AEditPrf.Actual", ""},
    {"FPNEW", "FPNew.Type", ""},                {"FPNEW", "FPNew.Recfm", "VARIABLE"},
    {"SAVEDELETEDNEW", "SaveDeletedNew.FileType", ""}, {"CLRWORDNEW", "ClrWordNew.Words", ""},
    {"FILEOPEN", "FileOpen.OpenWith", "Edit"},
};

void FieldsAtOpenPut(SessionContext* s, const char* dialog) {
    for (const auto& f : kFieldsAtOpen)
        if (!strcmp(f.dialog, dialog)) VarPut(s, f.var, f.value);
}
void PrimeOptMenuBarVars(SessionContext* s) {
    char line[200];
    snprintf(line, sizeof line, "Menu style is '%.150s'.", VarGet(s, "ZMENUSTYLE"));
    VarPut(s, "PrimeOptMenuBar.MsgLine", line);
    const int cols = DLMCols(Te()->panel);
    const int logo = (cols - 40) / 2 + 1;
    VarPutInt(s, "ZLOGOCOL", logo > 2 ? logo : 2);
}

// FSRESULT before any file service request has run says so in its result line.
void FsResultVars(SessionContext* s) {
    if (!*VarGet(s, "FsResult.Verb")) VarPut(s, "FsResult.Result", "No file service request has run in this session.");
}

// MENUBTNLIST: one entry per menu-bar button, its legend and the menu it drops down (or the command
// it runs).
void MenuBtnListVars(SessionContext* s) {
    int n = 0;
    for (MenuBarItem* i = MenuBarItems(); i; i = i->next) {
        char line[120];
        const char* opens = i->submenu[0] ? "menu " : i->command[0] ? "command " : "menu ";
        const char* what = i->submenu[0] ? i->submenu : i->command[0] ? i->command : i->legend;
        snprintf(line, sizeof line, "  %-16s %s%s", i->legend, opens, what);
        char var[32];
        snprintf(var, sizeof var, "MenuBtnList.List.%d", ++n);
        VarPut(s, var, line);
    }
    VarPutInt(s, "MenuBtnList.List.0", n);
}

// The open step of DIALOG PROPERTY: the information dialog of ZFILEPROPSPEC.
void PropertyOpen(SessionContext* s) { FileInfoDialog(s, VarGet(s, "ZFILEPROPSPEC")); }

// BOTH... rows are dialogs of both editions: DIALOG opens them by the shared table's row of the name
// (its opener, or the definition and commit it runs).
#define BOTH(n) {n, OPEN_SHARED, nullptr, nullptr, nullptr, COMMIT_ANSWER, nullptr}
#define BOTH_STEP(n) {n, OPEN_STEP, nullptr, nullptr, nullptr, COMMIT_ANSWER, nullptr}
#define BOTH_OWN(n, c) {n, OPEN_SHARED, nullptr, nullptr, c, COMMIT_CALL, nullptr}
#define SHARED(n, f) {n, OPEN_SHARED, nullptr, f, nullptr, COMMIT_ANSWER, nullptr}
#define BELOW(n) {n, OPEN_SHARED, nullptr, nullptr, nullptr, COMMIT_BELOW, nullptr}
#define STEP(n, d, vars, c) {n, OPEN_STEP, d, vars, c, COMMIT_ANSWER, nullptr}
#define SHOW(n, d, k) {n, OPEN_SHOW, d, nullptr, nullptr, k, nullptr}
#define OWN(n, open, c) {n, OPEN_SHARED, nullptr, open, c, COMMIT_CALL, nullptr}
#define SHOW_OWN(n, d, c) {n, OPEN_SHOW, d, nullptr, c, COMMIT_CALL, nullptr}
#define OPEN_ONLY(n, open) {n, OPEN_SHARED, nullptr, open, nullptr, COMMIT_NONE, nullptr}

void TocFindCommit(SessionContext* s) { HelpTocFind(s); }

const DialogRow kDialogs[] = {
    BOTH("ABOUT"),
    BOTH_STEP("AEDITCMD"),
    BOTH_STEP("AEDITPRF"),
    BOTH_OWN("ALIASCMD", DlgAliasCmdCommit),
    BOTH_OWN("ALIASPRF", DlgAliasPrfCommit),
    // The ANN line command's dialog: its commit annotates the block's lines.
    BOTH("ANNOTATE"),
    OWN("ATTRIBUTES", DlgAttributesOpenTe, DlgAttributesCommitTe),
    OWN("BACKSPACE", DlgBackspaceOpen, DlgBackspaceCommit),
    BOTH_OWN("BACKUP", DlgBackupCommit),
    STEP("BACKUPNEW", "BackupNew", nullptr, DlgBackupNewCommit),
    BELOW("CHANGE"),
    BOTH("CLRFIELD"),
    SHOW_OWN("CLRFIELDNEWNAME", "ClrFieldNewName", DlgClrFieldNewNameCommit),
    OWN("CLRLIST", DlgClrListOpen, DlgClrListCommit),
    {"CLRPALETTE", OPEN_SHARED, nullptr, DlgClrPaletteOpen, nullptr, COMMIT_NONE, nullptr},
    BOTH("CLRWORD"),
    SHOW_OWN("CLRWORDNEW", "ClrWordNew", DlgClrWordNewCommit),
    SHOW_OWN("CLRWORDNEWNAME", "ClrWordNewName", DlgClrWordNewNameCommit),
    OWN("CLRWORDS", DlgClrWordsOpen, DlgClrWordsCommit),
    OWN("COLORLIST", DlgColorListOpen, DlgColorListCommit),
    OWN("COLORS", DlgColorsOpen, DlgColorsCommit),
    BOTH("COMPARE"),
    BOTH("COMPDIR"),
    OWN("CONVERT1", DlgConvert1Open, DlgConvert1Commit),
    SHOW_OWN("CONVERT2", "convert2", DlgConvert2Commit),
    SHOW_OWN("CONVERT3", "convert3", DlgConvert3Commit),
    SHOW_OWN("CONVERT4", "convert4", DlgConvert4Commit),
    OWN("CONVERT5", DlgConvert5Open, DlgConvert5Commit),
    SHARED("COPY", FListCopyOpenTe),
    OWN("COPYL", DlgCopyLOpen, DlgCopyLCommit),
    SHARED("COPYMANY", FListCopyManyOpen),
    STEP("COPYOBJ", "copyobj", nullptr, DlgCopyObjCommit),
    OWN("CREATE", DlgCreateOpen, DlgCreateCommit),
    OWN("DECRYPT", DlgDecryptOpenTe, DlgDecryptCommitTe),
    BOTH("DISPLAYCODES"),
    OWN("DISPLAYOPT", DlgDisplayOptOpen, DlgDisplayOptCommit),
    SHOW("DLGTEST", "dlgtest", COMMIT_DLGTEST),
    OWN("DRIVELIST", DlgDriveListOpenTe, DlgDriveListCommitTe),
    OWN("DRIVETOURL", DlgDriveToURLOpenTe, DlgDriveToURLCommitTe),
    BOTH_STEP("DRIVETOURL2"),
    SHARED("DYNLISTNEW", DlgDynListNewOpenTe),
    OWN("DYNLISTOPEN", DlgDynListOpenOpenTe, DlgDynListOpenCommitTe),
    OWN("ENCRYPT", DlgEncryptOpenTe, DlgEncryptCommitTe),
    OWN("ENTERKEY", DlgEnterKeyOpen, DlgEnterKeyCommit),
    OWN("FAVORITES", DlgFavoritesOpenTe, DlgFavoritesCommitTe),
    SHOW_OWN("FILEOPEN", "FileOpen", DlgFileOpenCommit),
    OWN("FILTERS", DlgFiltersOpenTe, DlgFiltersCommitTe),
    BELOW("FIND"),
    OWN("FLISTHISTORYEXT", DlgFlistHistoryExtOpen, DlgFlistHistoryExtCommit),
    OWN("FLISTHISTORYPATH", DlgFlistHistoryPathOpen, DlgFlistHistoryPathCommit),
    SHOW_OWN("FLISTLCMDEDIT", "FLISTLCMDEDIT", DlgFlistLcmdEditCommit),
    OWN("FLISTLCMDLIST", DlgFlistLcmdListOpen, DlgFlistLcmdListCommit),
    OWN("FLISTOPTIONS", DlgFlistOptionsOpenTe, DlgFlistOptionsCommitTe),
    OWN("FONT", DlgFontOpen, DlgFontCommit),
    OWN("FONTLIST", DlgFontListOpen, DlgFontListCommit),
    SHOW_OWN("FPNEW", "fpnew", DlgFPNewCommitTe),
    // The sheets are shown as the property-sheet panel: no ENTER of their own.
    OPEN_ONLY("FPRECFMF", DlgFPRecfmFOpenTe), OPEN_ONLY("FPRECFMR", DlgFPRecfmROpenTe),
    OPEN_ONLY("FPRECFMV", DlgFPRecfmVOpenTe),
    OWN("FPTYPE", DlgFPTypeOpenTe, DlgFPTypeCommitTe),
    {"FSRESULT", OPEN_SHOW, "fsresult", FsResultVars, nullptr, COMMIT_NONE, nullptr},
    OWN("GENOPT", DlgGenOptOpen, DlgGenOptCommit),
    SHOW("HELPEDIT", "HelpEdit", COMMIT_BACK),
    SHOW("HELPFLIST", "HelpFlist", COMMIT_BACK),
    BOTH_STEP("HELPIX"),
    // Shown by the HELP command's lists, not through DIALOG.
    {"HELPMEMBERLIST", OPEN_NONE, nullptr, nullptr, HelpMemberListSelect, COMMIT_CALL, nullptr},
    OWN("HELPTOC", HelpTocShowTe, HelpTocSelectTe),
    OWN("HEXIN", DlgHexInOpen, DlgHexInCommit),
    {"JVCONNECTIONS", OPEN_COMMAND, "JOBVIEW CONNECTIONS", nullptr, nullptr, COMMIT_NONE, nullptr},
    OWN("KEYSALT", DlgKeysAltOpenTe, DlgKeysAltCommit),
    OWN("KEYSALTSHIFT", DlgKeysAltShiftOpen, DlgKeysAltShiftCommit),
    OWN("KEYSCTRL", DlgKeysCtrlOpenTe, DlgKeysCtrlCommit),
    OWN("KEYSCTRLSHIFT", DlgKeysCtrlShiftOpen, DlgKeysCtrlShiftCommit),
    OWN("LABELS", DlgLabelsOpenTe, DlgLabelsCommitTe),
    SHARED("LOCATE", DlgLocateOpen),
    {"MENUBTNLIST", OPEN_SHOW, "MenuBtnList", MenuBtnListVars, nullptr, COMMIT_BACK, nullptr},
    BOTH_STEP("MERGELINES"),
    SHARED("MESSAGEEDIT", DlgMessageEditOpenTe),
    BOTH_OWN("MESSAGES", DlgMessagesCommitTe),
    SHOW("MODCOLOR", "modcolor", COMMIT_NOTHING), SHOW("MODCOLOR2", "modcolor2", COMMIT_NOTHING),
    SHOW("MODCOLOR3", "modcolor3", COMMIT_NOTHING), SHOW("MODCONVERT", "modconvert", COMMIT_NOTHING),
    SHOW("MODDLGTEST", "moddlgtest", COMMIT_NOTHING), SHOW("MODFILES", "modfiles", COMMIT_NOTHING),
    SHOW("MODFONT", "modfont", COMMIT_NOTHING), SHOW("MODHELP", "modhelp", COMMIT_NOTHING),
    SHOW("MODHELPCTAGS", "modhelpctags", COMMIT_NOTHING), SHOW("MODHELPQREF", "modhelpqref", COMMIT_NOTHING),
    SHOW("MODHELPREADME", "modhelpreadme", COMMIT_NOTHING), SHOW("MODKEYS", "modkeys", COMMIT_NOTHING),
    SHOW("MODOPTIONS", "modoptions", COMMIT_NOTHING), SHOW("MODPFKEYS", "modpfkeys", COMMIT_NOTHING),
    SHOW("MODUTILITIES", "modutilities", COMMIT_NOTHING), SHOW("MODWINDOW", "modwindow", COMMIT_NOTHING),
    BOTH("MULTOPEN"),
    SHOW_OWN("NEWSCHEME", "NewScheme", DlgNewSchemeCommit),
    BOTH_OWN("PATHASSOCIATE", DlgPathAssociateCommitTe),
    BOTH_STEP("PATHASSOCIATENEW"),
    OWN("PATHS", DlgPathsOpenTe, DlgPathsCommitTe),
    OWN("PFKEYSALT", DlgPFKeysAltOpen, DlgPFKeysAltCommit),
    OWN("PFKEYSBASE", DlgPFKeysBaseOpen, DlgPFKeysBaseCommit),
    OWN("PFKEYSCTRL", DlgPFKeysCtrlOpen, DlgPFKeysCtrlCommit),
    OWN("PFKEYSSHIFT", DlgPFKeysShiftOpen, DlgPFKeysShiftCommit),
    OWN("PFKEYSSHOW", DlgPFKeysShowOpen, DlgPFKeysShowCommit),
    {"PRIMEOPTMENUBAR", OPEN_SHOW, "PrimeOptMenuBar", PrimeOptMenuBarVars, nullptr, COMMIT_NOTHING, nullptr},
    OPEN_ONLY("PRINTSETUP", DlgPrintSetupOpen),
    {"PROPERTY", OPEN_SHARED, nullptr, PropertyOpen, nullptr, COMMIT_ANSWER, "I"},
    OWN("PSBOOL", PsBoolOpen, PsBoolApply),
    OWN("PSCHOICE", PsChoiceOpen, PsChoiceApply),
    OWN("PSLIST", PropSheetRunTe, PsListCommit),
    OWN("PSNUMBER", PsNumberOpen, PsNumberApply),
    OWN("PSSTRING", PsStringOpen, PsStringApply),
    OWN("PSTLLIST", DlgPrnStyleOpenTe, DlgPstlListCommit),
    OPEN_ONLY("PSTLNEW", DlgPstlNewOpen),
    OWN("RECENT", DlgRecentOpenTe, DlgRecentCommitTe),
    BOTH_OWN("RECOVEROPTIONS", DlgRecoverOptionsCommitTe),
    BOTH_OWN("REGEXT", DlgRegExtCommitTe),
    BOTH_STEP("REGEXTEDIT"),
    STEP("RENAME", "rename", nullptr, DlgRenameCommitTe),
    STEP("RENAMEOBJ", "renameobj", nullptr, DlgRenameObjCommit),
    OWN("REPLACE", DlgReplaceOpen, DlgReplaceCommit),
    OWN("RPCMD", DlgRpcmdOpen, DlgRpcmdCommitTe),
    SHOW_OWN("SAVEAS", "SaveAs", DlgSaveAsCommit),
    BOTH_STEP("SAVEDELETEDNEW"),
    BOTH_OWN("SAVEDELETEDTYPES", DlgSaveDeletedTypesCommitTe),
    OWN("SORTACTION", DlgSortActionOpen, DlgSortActionCommit),
    OWN("TASKLIST", DlgTaskListOpenTe, DlgTaskListCommitTe),
    OWN("TOCFIND", HelpTocFindOpen, TocFindCommit),
    OPEN_ONLY("UCMDNEW", DlgUcmdNewOpen),
    BOTH_OWN("USERCMD", DlgUserCmdCommitTe),
    BOTH_STEP("USERCMD2"),
    SHOW_OWN("VAREDIT", "VarEdit", DlgVarEditCommitTe),
    SHOW_OWN("VARFIND", "varfind", DlgVarFindCommitTe),
    OPEN_ONLY("VARNEW", DlgVarNewOpen),
    BOTH_OWN("VARS", DlgVarsCommitTe),
    SHOW("WINQUICKPOS", "WinQuickPos", COMMIT_NONE),
    BOTH("WINQUICKSIZE"),
    BOTH_OWN("WINSAVED", DlgWinSavedCommitTe),
    BOTH("XCMD"),
    SHARED("XLATECODE", DlgXlateCodeOpenTe),
    BOTH_OWN("XLATETBLEDIT", DlgXlateTblEditCommitTe),
};

#undef BOTH
#undef BOTH_STEP
#undef BOTH_OWN
#undef SHARED
#undef BELOW
#undef STEP
#undef SHOW
#undef OWN
#undef SHOW_OWN
#undef OPEN_ONLY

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

const DialogNameTe* DialogNamesTe() {
    static DialogNameTe names[sizeof kDialogs / sizeof *kDialogs + 1];
    if (!names[0].name) {
        int n = 0;
        for (const DialogRow& r : kDialogs)
            if (r.open != OPEN_NONE) names[n++] = {r.name};
        names[n] = {nullptr};
    }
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
    if (r->open == OPEN_STEP || r->open == OPEN_SHOW) {
        FieldsAtOpenPut(s, r->name);
        if (r->opener) r->opener(s);
    }
    const DialogHandler* both = DialogHandlerOf(r->name);
    assert((r->open != OPEN_SHARED || r->opener || (both && both->open)) && (r->open != OPEN_STEP || r->definition || both));
    switch (r->open) {
    case OPEN_SHARED: (r->opener ? r->opener : both->open)(s); break;
    case OPEN_STEP:
        if (r->definition) DialogOpen(s, r->definition, r->commit);
        else if (both->definition) DialogOpen(s, both->definition, both->commit);
        else both->open(s);
        break;
    case OPEN_SHOW: DialogRunTe(s, r->definition); break;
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

void DialogReopenTe(SessionContext* s, const char* name) { DialogShowAgain(s, kDialectTe, DLG_AGAIN_REOPEN, name); }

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

// The line command beside the row is emptied.
static void LcmdTakeTe(SessionContext* s, const DialogAnswerRow& row) {
    char var[32];
    snprintf(var, sizeof var, "ZLISTLCMD.%d", row.n);
    VarPut(s, var, "");
}

// Another dialog is opened by its launcher itself.
static void DialogOpenTe(SessionContext* s, const char* name) { DialogLaunch(s, name); }

const DialogDialect kDialectTe = {MsgShowTe, DialogAgainTe, LcmdTakeTe, DialogOpenTe};
