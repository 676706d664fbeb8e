// TobelEdition's general primary commands: what each does before and after it hands over to the
// operation of another subsystem, its operand rules and its messages.
#include "tobel/shell/gencmds_te.h"

#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/history.h"
#include "core/optgroups.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "dialogs/about.h"
#include "dialogs/browsebutton.h"
#include "dialogs/commondlg.h"
#include "dialogs/encryptdlg.h"
#include "dialogs/fileopen.h"
#include "dialogs/multopen.h"
#include "dialogs/namedlist.h"
#include "filelist/flist.h"
#include "filelist/flistbar.h"
#include "filelist/flistcmds.h"
#include "filelist/flistlayout.h"
#include "filelist/flistword.h"
#include "shell/cmdoperands.h"
#include "shell/dispatch.h"
#include "shell/gencmds.h"
#include "shell/help.h"
#include "shell/scrollturn.h"
#include "shell/taskactivate.h"
#include "tobel/core/chrome_te.h"
#include "tobel/dialogs/clrdlg_te.h"
#include "tobel/dialogs/drivedlg_te.h"
#include "tobel/dialogs/dialogrun_te.h"
#include "tobel/dialogs/favorites_te.h"
#include "tobel/dialogs/filters_te.h"
#include "tobel/dialogs/dialogcmd_te.h"
#include "tobel/dialogs/edoptions_te.h"
#include "tobel/filelist/flistcopy_te.h"
#include "tobel/filelist/flistlcmd_te.h"
#include "tobel/filelist/flistpanel_te.h"
#include "tobel/filelist/flistsel_te.h"
#include "tobel/filelist/flist_te.h"
#include "tobel/dialogs/help_te.h"
#include "tobel/shell/jump_te.h"
#include "tobel/core/keys_te.h"
#include "tobel/shell/menu_te.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/options_te.h"
#include "tobel/core/panel_te.h"
#include "tobel/shell/popup_te.h"
#include "tobel/core/primeopt_te.h"
#include "tobel/shell/screenprint_te.h"
#include "tobel/core/sessionsvc_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/startup_te.h"
#include "tobel/core/session_te.h"

const PcmdTableEntry GeneralCmdTableTe[] = {
#define GENERAL_CMD_ROW_TE(word, code, listed) {#word, GCMD_##word, listed},
#define GENERAL_CMD_WORD_ROW_TE(word, name, listed) {word, GCMD_##name, listed},
    GENERAL_CMD_ROWS_TE(GENERAL_CMD_ROW_TE, GENERAL_CMD_WORD_ROW_TE)
#undef GENERAL_CMD_ROW_TE
#undef GENERAL_CMD_WORD_ROW_TE
    {"", 0, 0},
};

namespace {

// The codes of the general table, first and last.
const uint32_t GCMD_FIRST = GCMD_N3270ENTER;
const uint32_t GCMD_LAST = GCMD_XLATETBLRESTORE;

void ContextMessage(SessionContext* s, const char* id, const char* word) {
    if (!Te()->panel) return;
    MsgShowTeF(s, id, "%s command has no meaning in current context.", word);
}

// END and CANCEL on a File List panel: the File List ends (a result list goes back one level and
// stays), and its panel with it.
void FListEnd(SessionContext* s) {
    FList* before = FListCurrent(s);
    FListClose(s);
    PanelStackEntry* top = PanelStackTop();
    if (!before || FListTeOf(before)) return;  // still listed: a result level went
    if (top && !strcmp(top->kind, "filelist")) PanelBack(s);
}

// The edit of the top panel (or of the top task).
EditRecord* TopEdit(SessionContext* s) {
    if (PanelStackEntry* top = PanelStackTop())
        if (top->edit) return top->edit;
    return EditOfTopTask(s);
}

// END on an edit panel: the edit ends (asking first as the options say); its panel goes with it.
void EditPanelEnd(SessionContext* s) {
    EditRecord* e = TopEdit(s);
    if (!e || !EditEnd(e)) return;
    // The edit's entry left the stack with the edit (the edit area's hook): what is on top now is
    // shown, unless the window is closing.
    PanelStackEntry* top = PanelStackTop();
    if (top && !strcmp(top->kind, "task") && top->edit == e) PanelBack(s);
    else if (!Te()->closing) PanelReshow(s);
}

void End(SessionContext* s) {
    PanelStackEntry* top = PanelStackTop();
    if (!top) return SessionExit(s);
    // While the window closes, every END ends the task on top, whatever panel shows.
    if (Te()->closing) {
        TaskNode* task = TaskTop(s);
        if (task && task->kind == TASK_FLIST) return FListEnd(s);
        if (task && task->kind == TASK_EDIT && task->edit) {
            EditEnd(task->edit);
            return;
        }
    }
    const std::string kind = top->kind;
    if (kind == "menu") return PanelBack(s);
    if (kind == "filelist") return FListEnd(s);
    if (kind == "task") return EditPanelEnd(s);
    if (kind == "dialog") {
        const std::string name = StrUpperCopy(top->name);
        const std::string last = VarGet(s, "ZLASTMEMBERLIST");
        if (name == "HELPMEMBERLIST" && !last.empty()) {
            // The list's answer is not awaited; the contents come in its place, or what it came over.
            const bool contents = HelpListFromContents(last.c_str());
            DialogPanelDrop(s, "HELPMEMBERLIST", !contents);
            if (contents) {
                VarPut(s, "ZLASTMEMBERLIST", "");
                DialogLaunch(s, "HELPTOC");
            }
            return;
        }
        // A dialog whose answer is still awaited is cancelled: its task goes with its panel.
        if (DialogTaskOnTop(s, name.c_str())) TaskPop(s);
        // The information and rename dialogs of File List line commands go on with the next entry.
        if (FListTeCurrent() && (name == "PROPERTY" || name == "RENAME"))
            return FListLcmdRunNext(s, name == "PROPERTY" ? "I" : "R");
        Te()->userDialog = 0;
        return PanelBack(s);
    }
}

// PFSHOW: the function-key rows drawn anew when the operand set them, the panel shown again.
void PfShow(SessionContext* s, const char* operand) {
    if (PfShowOperandPut(s, operand, MsgShowTe)) PfLinesRedraw(s);
    PanelReshow(s);
}

void DynListNew(SessionContext* s) {
    VarPut(s, "ZDYNLISTCOMPILED", "FALSE");
    // A new list: its title says so, and a file of its name is not replaced without a question.
    DynListNewStart(s, kDynListFormTe);
    DialogLaunch(s, "DYNLISTNEW");
}

// This edition's own words that open a dialog by name.
const DialogCmdRow kDialogCmdsTe[] = {
    {GCMD_COLORS, "clrlist"}, {GCMD_DECRYPT, "DECRYPT"},       {GCMD_ENCRYPT, "ENCRYPT"},
    {GCMD_GENOPTIONS, "genopt"}, {GCMD_MULTILIST, "multopen"}, {GCMD_PATHS, "paths"},
    {GCMD_PRINTSETUP, "PRINTSETUP"}, {GCMD_PRINTSTYLE, "pstllist"}, {0, nullptr},
};

// The dialog on top shown again from its variables.
void DialogShownAgain(SessionContext* s) {
    PanelStackEntry* top = PanelStackTop();
    if (!top || strcmp(top->kind, "dialog")) return;
    char name[sizeof top->name];
    StrCopyField(name, top->name);
    DialogRunTe(s, name);
}

// The browse buttons of dialogs: the fields typed so far are taken into their variables first, so
// that they come back as typed; a cancel that changes nothing leaves the dialog as it is.
const BrowseWordForm kBrowseTe = {{DialogFieldsValidate, DialogShownAgain, false}, {nullptr, PanelReshow, true}};

// OPTIONSRESTORE: the palette's colours back to their defaults and its dialog shown.
void PaletteRestoreTe(SessionContext* s) {
    PaletteDefaultsTe(s);
    DlgClrPaletteOpen(s);
}

// PANELID: the panel ID shown in the title, or no longer.
void PanelIdToggle(SessionContext* s) {
    TobelSession* t = Te();
    t->panelIdShown = !t->panelIdShown;
    MsgShowTe(s, "GPCMD50", t->panelIdShown ? "Panel ID is now ON" : "Panel ID is now OFF");
    CallMainTitleUpdate(s, s->titleText);
}

// MENUSTYLE: the menu bar or the legacy menus, chosen at the primary option panel only.
void MenuStyle(SessionContext* s, const char* operand) {
    if (!PanelStackTop()) return;
    if (Te()->panelStack.count > 1)
        return MsgShowTe(s, "", "Only allowed to use MENUSTYLE command at primary option panel or idle screen.");
    TaskFreeTopTe(s);
    Te()->menuBarStyle = MenuStyleWrite(s, operand);
    PrimeTitleSet(s);
    if (TextPanel* p = Te()->panel) {
        DLMChromeRedraw(p);
        DLMPanelInvalidate(p);
    }
    PrimeOptShow(s);
}

// FILELIST NEWSTANDARD: a File List made anew from the panel's fields, of one path.
void FListNewStandard(SessionContext* s) {
    VarPut(s, "ZMULTILIST", "FALSE");
    FListLaunchTe(s);
}

// FILELIST RESIZE: the current File List laid out again for the panel as it is now.
void FListResizeTe(SessionContext* s) {
    FListTe* ft = FListTeCurrent();
    if (!ft) return;
    ft->nameLimit = FListNameLimitTe(s, Te()->panel);
    FListLayoutComputeTe(s, ft);
    FListPanelBuild(s, ft);
}

// FILELIST NEWSTANDARD, RESIZE and SHOW; another operand, or none, is named.
void FileListCmd(SessionContext* s, const char* operand) {
    static const FListWord kWords[] = {
        {"NEWSTANDARD", FListNewStandard}, {"RESIZE", FListResizeTe}, {"SHOW", FListShowAll}, {nullptr, nullptr},
    };
    FListWordRun(s, operand, kWords, MsgShowTe);
}

// A panel's button run where its panel is not on top.
const MsgForm kButtonOffContext = {"DLM136", "Button not operative in this context."};

// The File List panel's combo buttons: their refusals, then their drop-downs.
void FListCombo(SessionContext* s, const char* word, uint32_t code) {
    FListTe* ft = FListTeCurrent();
    const bool onList = ft && !strcmp(PanelTopKind(), "filelist");
    if ((code == GCMD_FLISTCOMBOSHOW || code == GCMD_FLISTCOMBOPROF) && !onList) {
        MsgFormShow(s, MsgShowTe, kButtonOffContext);
        return;
    }
    if (code == GCMD_FLISTCOMBOSHOW) {
        const FList* fl = ft->fl;
        if (FListShowRefused(s, fl, fl->paths.head && fl->paths.head->next, MsgShowTe)) return;
    }
    PopupMenuShow(s, word);
}

// The Merge Lines dialog anew in place of its task.
void MergeLinesAgain(SessionContext* s) {
    TaskFreeTopTe(s);
    DialogLaunch(s, "MERGELINES");
}

// CODMRGLINES n: a file for From file n of the Merge Lines dialog, which is then shown again.
void MergeLinesFileBrowse(SessionContext* s, const char* operand) {
    const std::string var = "MergeLines.FromFile" + StrFirstWordUpper(operand);
    const BrowseButton b = {BROWSE_OPEN, var.c_str(), nullptr, "Navigate then specify merge file name", "ZDSNPATH"};
    BrowseButtonRun(s, b, {DialogFieldsValidate, MergeLinesAgain, false});
}

// CODFLISTPXBPATH, the New button of the File List panel: a folder chosen becomes the panel's path
// and is entered, so that the list shows it.
void FListPathBrowse(SessionContext* s) {
    TextPanel* p = Te()->panel;
    PanelObj* field = p ? DLMObjFind(p, "FLISTPXBPATH") : nullptr;
    if (!field) {
        MsgFormShow(s, MsgShowTe, kButtonOffContext);
        return;
    }
    char folder[VYN_PATH_MAX] = "";
    FolderBrowseDialog(s, folder, sizeof folder - 1);
    if (!folder[0]) return;
    PathAddBackslash(folder);
    DLMObjSetText(field, folder);
    FListPanelInput(s);
}

// TOGGLESCROLL, the scroll button: the new amount on the status line of the edit (the File List's
// on the message row) and on the button.
void ScrollAmountShownTe(SessionContext* s, uint32_t kind) {
    if (kind == TASK_EDIT) CallStatusLineUpdate(s);
    else if (FListTe* ft = FListTeCurrent()) FListStatusLine(s, ft->fl);
    ScrollBtnLabelUpdate(s);
}
// A File List's amounts in their own turn (DATA before PAGE), written to its option group;
// elsewhere DLM136.
const char* const kFListScrollTurnTe[] = {"CSR", "HALF", "DATA", "PAGE", "MAX", nullptr};
const ScrollTurnForm kScrollTurnTe = {MsgShowTe, kButtonOffContext,
                                      kFListScrollTurnTe, 1, 0, ScrollAmountShownTe};

void ScrollAmountToggle(SessionContext* s) {
    const char* kind = PanelTopKind();
    const bool edit = !strcmp(kind, "task") && TopEdit(s);
    ScrollAmountTurn(s, edit ? TASK_EDIT : !strcmp(kind, "filelist") ? TASK_FLIST : 0, kScrollTurnTe);
}

// A 16-character key suggested into Encrypt.Key (shown to the user once) and DIALOG ENCRYPT run again.
void EncSuggestCmd(SessionContext* s) {
    // The key field shows stars: the suggestion is shown to the user once.
    EncryptKeySuggestInto(s, "Encrypt.Key");
    TaskFreeTopTe(s);
    DialogLaunch(s, "ENCRYPT");
}

// The forms of the general commands this edition words or carries out in its own way.
void EnterTe(SessionContext* s) {
    if (TextPanel* p = Te()->panel) PanelEnterAction(p);
}
void CancelTe(SessionContext* s) {
    const char* kind = PanelTopKind();
    if (!strcmp(kind, "menu") || !strcmp(kind, "dialog")) {
        // A dialog's task still awaiting its answer goes with it, and a macro's dialog is over, as
        // after END.
        PanelStackEntry* top = PanelStackTop();
        if (!strcmp(kind, "dialog")) {
            if (DialogTaskOnTop(s, top->name)) TaskPop(s);
            Te()->userDialog = 0;
        }
        return PanelBack(s);
    }
    if (!strcmp(kind, "filelist")) return FListEnd(s);
    if (!strcmp(kind, "task")) return EditCancel(s, TopEdit(s));
}
// A dialog a macro opened ends before RETURN ends the tasks.
void ReturnFirstTe(SessionContext* s) {
    if (Te()->userDialog) End(s);
}
void HelpTocTe(SessionContext* s) { DialogLaunch(s, "HELPTOC"); }
// Files are converted through the conversion dialogs in this edition, so CONVERT says where.
void ConvertTe(SessionContext* s, const char*) {
    MsgShowTe(s, "", "CONVERT: files are converted with the conversion dialogs (DIALOG CONVERT1 to CONVERT5).");
}
void KeyTe(SessionContext* s, const char* operand) {
    if (!KeyInsertToggle(s, operand, MsgShowTe)) return;
    if (TextPanel* p = Te()->panel) DLMCaretReset(p);
}
void KeysTe(SessionContext* s) {
    if (!strcmp(VarGet(s, "ZMENUSTYLE"), "MenuBar"))
        return MsgShowTe(s, "", "KEYS command is not operational when menu style = 'MenuBar'.\n\nUse menu OPTIONS, item KEYS to access all key mappings.");
    MenuShowTe(s, "keys");
}
void MenuCmdTe(SessionContext* s, const char* operand) {
    if (StrFirstWordUpper(operand) == "END") {
        if (!strcmp(PanelTopKind(), "menu")) PanelBack(s);
        return;
    }
    MenuShowTe(s, operand);
}

}  // namespace

// This edition's words and steps of the shared general commands.
const GeneralCmdForms kGeneralCmdFormsTe = {
    .message = MsgShowTe,
    .backupMissing = {"GPCMD45", "BACKUP command requires 1 parameter:\n\nP1 = ALWAYS | NEVER | FILEPROF"},
    .backupInvalid = {"GPCMD40", "BACKUP mode must be one of: ALWAYS, NEVER, FILEPROF"},
    .diagnoseUnknown = {"GPCMD47", "DIAGNOSE:  diagnostic '%s' not found."},
    .setNameInvalid = {"GPCMD60", "Session name must be alphanumeric (from set:  A to Z,  0 to 9)"},
    .refused = UserDialogBlocks,
    .folderPathVar = "ZFLISTPXBPATH",
    .folderTypeVar = "ZFLISTPXBEXT",
    .dialogOpen = DialogLaunch,
    .showAgain = PanelReshow,
    .cascadeWhileMaximized = 1,
    .userCmdNameUpper = 1,
    .retrieveDialogWhenSet = 1,
    .returnFirst = ReturnFirstTe,
    .helpToc = HelpTocTe,
    .enter3270 = EnterTe,
    .end = End,
    .cancel = CancelTe,
    .swap = TaskSwapTe,
    .swapBack = TaskSwapBackTe,
    .convert = ConvertTe,
    .fileList = FileListCmd,
    .function = FunctionCmd,
    .key = KeyTe,
    .keys = KeysTe,
    .menu = MenuCmdTe,
    .pfShow = PfShow,
};

void GeneralPcmdSwitchTe(SessionContext* s, const char* word, const char* operand, uint32_t code) {
    if (code < GCMD_FIRST || code > GCMD_LAST) return;
    const char* op = operand ? operand : "";
    if (DialogCmdOpen(s, word, code, kDialogCmdsTe, kGeneralCmdFormsTe)) return;
    if (BrowseWordRun(s, word, kBrowseTe)) return;
    TextPanel* p = Te()->panel;
    switch (code) {
    case GCMD_UP: return ContextMessage(s, "GPCMD10", "UP");
    case GCMD_DOWN: return ContextMessage(s, "GPCMD15", "DOWN");
    case GCMD_LEFT: return ContextMessage(s, "GPCMD20", "LEFT");
    case GCMD_RIGHT: return ContextMessage(s, "GPCMD25", "RIGHT");
    case GCMD_TOP: return ContextMessage(s, "GPCMD30", "TOP");
    case GCMD_BOTTOM: return ContextMessage(s, "GPCMD35", "BOTTOM");
    case GCMD_RECENTCLEARALL: return FileHistoryClear(s);
    case GCMD_DELEOL: {
        // On an edit's line row the edit's DELEOL, on a field the field's.
        const char* kind = PanelTopKind();
        if (p && (!strcmp(kind, "menu") || !strcmp(kind, "dialog") || !strcmp(kind, "filelist") || !strcmp(kind, "task")))
            FieldDelEol(p);
        return;
    }
    case GCMD_EDITOPTIONS: return DlgEditOptionsOpen(s);
    case GCMD_EDITCLRWORDS:
        VarPut(s, "ZWORDSET", op);
        DialogLaunch(s, "clrwords");
        return;
    case GCMD_DYNLISTNEW: return DynListNew(s);
    case GCMD_FONTLIST:
        FontContextPut(s, op);
        DialogLaunch(s, "FONTLIST");
        return;
    case GCMD_ABOUTCOPY: return AboutInfoCopy(s);
    case GCMD_MENUBAR: return MenuBarCmd(s, op);
    case GCMD_MAINMENU: return PopupMenuShow(s, "MAINMENU");
    case GCMD_POPUPMENU: return PopupMenuShow(s, StrFirstWordUpper(op).c_str());
    case GCMD_SUBMENU: return MsgShowTe(s, "", "SUBMENU names a sub-menu in a menu definition; it is not a command.");
    case GCMD_EPCMD: CallPcmdExecute(s, op); return;
    case GCMD_SETSAVEDELETED:
        OptSaveDeletedTypesWrite(s);
        return PanelBack(s);
    case GCMD_ENCSUGGEST: return EncSuggestCmd(s);
    case GCMD_CODFILEOPEN: return FileOpenBrowse(s);
    case GCMD_FAVORITENEW: return FavoriteNewCmd(s);
    case GCMD_CLEARVYNFILTERS: return FiltersResetCmd(s);
    case GCMD_TOGGLESCROLL: return ScrollAmountToggle(s);
    case GCMD_OPTIONSRESTORE: return OptionsRestoreRun(s, op, PaletteRestoreTe);
    case GCMD_PANELID: return PanelIdToggle(s);
    case GCMD_MENUSTYLE: return MenuStyle(s, op);
    case GCMD_FLISTMENUBAR:
        FListStartRootAsked(s, kFListRootTe);
        CallPcmdExecute(s, "FILELIST NEWSTANDARD");
        return;
    case GCMD_FLISTCOMBOSHOW:
    case GCMD_FLISTCOMBOPROF:
    case GCMD_FLISTCOMBOMODE:
    case GCMD_FLISTCOMBOSORT:
    case GCMD_FLISTCOMBOSORTDIRECTION: return FListCombo(s, word, code);
    case GCMD_CODCOPY: return DlgCopyToBrowse(s);
    case GCMD_CODMLISTPATH: return DlgMultopenPathBrowse(s, StrFirstWordUpper(op).c_str());
    case GCMD_CODMRGLINES: return MergeLinesFileBrowse(s, op);
    case GCMD_CODFLISTPXBPATH: return FListPathBrowse(s);
    case GCMD_SWAPDIRECT: return TaskSwapDirect(s, op);
    case GCMD_SWAPFLIST: return TaskSwapFlist(s, op);
    case GCMD_PRINT: {
        // Menus and dialogs print their screen; edits and File Lists print through their own tables.
        const char* kind = PanelTopKind();
        if (p && (!strcmp(kind, "menu") || !strcmp(kind, "dialog"))) PanelScreenPrint(p);
        return;
    }
    case GCMD_HELPTOCRFIND: return HelpTocFind(s, 1);
    default: {
        // A word both editions have: the shared general command of that word, in this edition's forms.
        if (const uint32_t shared = PcmdCodeOf(GeneralCmdTable, word)) return GeneralCmdRun(s, word, op, shared, kGeneralCmdFormsTe);
        return PcmdNotAvailable(s, word);
    }
    }
}
