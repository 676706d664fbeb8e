// TobelEdition's edition record and its own session part.
#include "tobel/shell/edition_te.h"

#include <cstring>

#include "core/history.h"
#include "core/msg.h"
#include "core/options.h"

#include "tobel/core/colours_te.h"
#include "tobel/dialogs/dialogdef_te.h"
#include "tobel/dialogs/fileprofdlg_te.h"
#include "tobel/edit/edforms_te.h"
#include "tobel/filelist/flistcmds_te.h"
#include "tobel/filelist/flistlcmd_te.h"
#include "tobel/filelist/flistsel_te.h"
#include "tobel/shell/calls_install_te.h"
#include "tobel/shell/menu_te.h"
#include "tobel/core/optgroups_te.h"
#include "tobel/core/options_te.h"
#include "tobel/core/panel_te.h"
#include "tobel/shell/popup_te.h"
#include "tobel/dialogs/sort_te.h"
#include "tobel/core/stack_te.h"
#include "tobel/core/session_te.h"

// The command history keeps lines of 2 to 1023 characters, line numbers too; SWAPBACK alone joins
// the shared verbs that are typed again rather than recalled, and CMDHISTORYSAVE is never kept (the
// cipher verbs never are, in either edition).
static const char* const kBareVerbsToo[] = {"SWAPBACK", nullptr};
static const char* const kNeverVerbs[] = {"CMDHISTORYSAVE", nullptr};
static const PcmdHistoryRules kHistory = {2, 1023, 1, nullptr, kBareVerbsToo, kNeverVerbs};

// The Editor option rows only this edition keeps: the sticky edits (its Display, Misc and Flist
// rows are with its option reading, tobel/core/options_te.h).
static const OptKeyword kEditorRows[] = {{"StickyEdits", "ZEDIT.STICKY.EDITS", "FALSE", "TRUE|FALSE"}};

static const MsgForm kRenameRefusalsTe[] = {
    {"FILESERV45", "%s does not exist."},
    {"FILESERV50", "RENAME requires fully qualified file name."},
};

// The favourites fill the first empty one of 32 slots; the path and type histories keep the 16
// latest, each file one entry a line.
static const HistoryForm kHistoryFormsTe[HISTORY_STORES] = {
    {HISTORY_IN_FILE, "VynFavorites.txt", 32, 0},
    {HISTORY_IN_FILE, "VynPathHistory.txt", 16, 1},
    {HISTORY_IN_FILE, "VynTypeHistory.txt", 16, 1},
};

static const char* const kFindDialogsNoEditIds[] = {"DLGFIND5", "DLGCHANGE5"};

static const MsgForm kCursorNotInFrame = {"TASK115", "Cursor line not in frame buffer, cursor put on top display line."};

static const MsgForm kHelpInstanceFailed = {"HELP65", "Unable to start new VYN process to browse HELP document."};

// EXCLUDE counts its lines in single blanks; BOTTOM takes the view back from Bottom of File as the
// cursor moving up from the first row would, which only an edge-scrolling view does, and shows the
// title anew; labels restored from a side file that no longer fits the file are passed over quietly.
static const EditionRecord kTobel = {
    .optionsEnvVar = "VYNTEZELLRW",
    .optionsFolder = "Tobel",
    .programName = "TobelEdition",
    .editionWord = "Tobel",
    .titleWord = "Tobel Edition",
    .earlierVersionDir = "\\VYNTE\\V70\\Tobel\\System\\",
    .optionWriteFailed = "Unable to write option file '%s'",
    .pcmdHistory = &kHistory,
    .sortFieldRefusals = kSortFieldRefusalsTe,
    .traceQuestion = "Yes=step-instruction,  No=end-trace,  Cancel=end-macro\n\n",
    .excludedCount = "Excluded %d lines",
    .bottomBackOnlyAtEdge = 1,
    .helpInstanceFailed = &kHelpInstanceFailed,
    .fontContexts = "DISPLAY|PRINT",
    .fontSetUsageId = "FONTSET15",
    .fontSetContextId = "FONTSET14",
    .miscRows = kMiscRowsTe,
    .miscRowCount = kMiscRowCountTe,
    .editorRows = kEditorRows,
    .editorRowCount = 1,
    .dataLineCmd = DatalineCmdTe,
    .sortCmd = SortCmdTe,
    .tagSourceLaunch = TagfindLaunchTe,
    .decryptModeVar = "ZDECMODE",
    .displayRows = kDisplayRowsTe,
    .displayRowCount = kDisplayRowCountTe,
    .flistRows = kFlistRowsTe,
    .flistRowCount = kFlistRowCountTe,
    .profileSheetRowsAdd = FileProfRulerPropertyAdd,
    .labelsSideSuffix = ".Labels.txt",
    .lcmdConflictByFields = 1,
    .lcmdMoveBoundsUp = 1,
    .selLinesEndExclusive = 1,
    .selNonDataRefused = 1,
    .selLinesCaseInBounds = 1,
    .selNoneFmt = "%s: no selection, ignored.",
    .sxcludeLinesOnly = "SXCLUDE: only allowed to exclude whole lines, ignored.",
    .cutBrowseId = "SELECT225",
    .flistLcmdForm = &kFListLcmdTobel,
    .flistViewForm = &kFListViewTobel,
    .nameCheckSubject = "Filename element",
    .renameRefusals = kRenameRefusalsTe,
    .findDialogsNoEditIds = kFindDialogsNoEditIds,
    .winSavedNoneId = "DLGWINSAVED05",
    .editHelpDialog = "HELPEDIT",
    .cursorNotInFrame = &kCursorNotInFrame,
    .dataShiftIncompleteId = "LINE90",
    .noContextHelp = "There is no specific help for the current context.\n\nFor the help's table of contents, "
                     "enter  HELP DIALOG HELPTOC  on the command line.",
    .helpPageVariant = "Tobel",
    .keyboardMsg = "Windows applications use the  'Enter'  key to apply commands, and so does Vyn:\n\nthe  "
                   "'Enter'  key, the  'RightCTRL'  key and the  'Enter'  key of the numeric keypad are the 3270 "
                   "Enter, which applies the command typed and the line commands.  'Ctrl+Enter'  moves the cursor "
                   "to column one of the next line.\n\nThe window's caption names the action of the  'Enter'  "
                   "key.\n\nTo change the action keys, use DIALOG ENTERKEY.\n\nThis message will not repeat.",
    .quickDir = FListQuickDirTe,
    .historyForms = kHistoryFormsTe,
    .msgLogHeader = "Message# %d    ",
    .labelsRestoreQuiet = 1,
    .bottomTitleShown = 1,
    .generalRows = kGeneralRowsTe,
    .generalRowCount = kGeneralRowCountTe,
};

const EditionRecord* TobelEditionRecord() { return &kTobel; }

static TobelSession g_te;

TobelSession* Te() { return &g_te; }

int TeLineHeight() { return g_te.charHeight + g_te.rowGap; }

void TeReset(SessionContext* s) {
    DialogDefFreeTe(s, g_te.dialog);
    MenuTeFree();
    PopupMenuFree();
    DLMPanelFree(g_te.panel);
    PanelStackClear();
    MenuBarFree();
    memset(&g_te, 0, sizeof g_te);
    g_te.s = s;
    TeCallsInstall();
    g_te.charWidth = 8;
    g_te.charHeight = 16;
    // The action keys as their Misc option rows give them when unset.
    for (int i = 0; i < ACTION_KEYS; i++) StrCopyField(ActionKeySlot(i), TE_ACTION_NAME, kMiscRowsTe[i].def);
    SchemeElementsDefault();
}
