// The scripted user interface of the tests and the fresh session each test starts from.
#include "support/ui_script.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "filelist/encrypt.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/startup.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "core/xlate.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "edit/save.h"
#include "edit/seqnum.h"
#include "editcmd/lcmdrange.h"
#include "filelist/printdevice.h"
#include "filelist/dirlist.h"
#include "filelist/flist.h"
#include "shell/calls_install.h"
#include "shell/dispatch.h"

// The hooks are plain functions with no object of their own, so they all record into this one
// script and take their scripted answers from it. TestSession replaces it as a whole, which drops
// leftover records, answers and callbacks of the test before.
static UiScript g_script;

// Names the seed of each shuffled run of the cases (the brief output leaves it out), so that an
// order that failed can be run again with --gtest_shuffle --gtest_random_seed=N.
class ShuffleSeedReport : public ::testing::EmptyTestEventListener {
    void OnTestIterationStart(const ::testing::UnitTest& unit, int) override {
        // Printed at the start of each iteration, because a repeated shuffled run uses a new seed
        // every time.
        if (GTEST_FLAG_GET(shuffle)) printf("Cases in shuffled order, --gtest_random_seed=%d\n", unit.random_seed());
    }
};
// Registered while statics are initialised, so it is in place before main runs. The listener list
// owns the object from then on, and it must not be deleted here.
static const bool g_shuffleSeedReported =
    (::testing::UnitTest::GetInstance()->listeners().Append(new ShuffleSeedReport), true);

UiScript& Ui() { return g_script; }

// Scripted answers are used up in order, one for each box, and are not checked against the buttons
// the box has. Without one, a box with Yes and No gets No and the others get OK, so an unexpected
// question is declined.
static int ScriptMessageBox(SessionContext*, const char* text, const char*, int style) {
    g_script.messages.push_back(text ? text : "");
    if (!g_script.answers.empty()) {
        int a = g_script.answers.front();
        g_script.answers.erase(g_script.answers.begin());
        return a;
    }
    const int b = style & UI_BOX_BUTTONS;
    return (b == UI_BOX_YESNO || b == UI_BOX_YESNOCANCEL) ? UI_ANSWER_NO : UI_ANSWER_OK;
}

// A message laid out as an ID, an empty line, the text and a closing rule is shortened to the ID
// and the text: "ID:  FIND10", an empty line, "Not found" and the rule become "FIND10: Not found".
// Other messages are kept whole, and all are joined with " | ".
std::string UiMessagesJoined() {
    std::string all;
    for (std::string m : g_script.messages) {
        if (m.compare(0, 5, "ID:  ") == 0) {
            size_t idEnd = m.find("\n\n");
            // The last rule is looked for, so a rule inside the text stays part of the text.
            size_t textEnd = m.rfind("\n___");
            if (idEnd != std::string::npos && textEnd != std::string::npos && textEnd > idEnd)
                m = m.substr(5, idEnd - 5) + ": " + m.substr(idEnd + 2, textEnd - idEnd - 2);
        }
        all += (all.empty() ? "" : " | ") + m;
    }
    return all;
}

static void ScriptProcessExit(int code) {
    g_script.exitCount++;
    g_script.lastExitCode = code;
    // A real exit does not return to its caller. The exception keeps the code after the call from
    // running on, and carries the exit code to the test that catches it.
    throw ProcessExitCalled{code};
}

// A callback in onDialog decides alone and leaves dialogResults untouched. Otherwise the results
// are used up in order, and once they run out the answer is 3.
static int ScriptDialogRun(SessionContext* s, const char* name) {
    g_script.dialogs.push_back(name ? name : "");
    if (g_script.onDialog) return g_script.onDialog(s, name);
    if (!g_script.dialogResults.empty()) {
        int r = g_script.dialogResults.front();
        g_script.dialogResults.erase(g_script.dialogResults.begin());
        return r;
    }
    return 3;
}

// Nothing is started. The command and its wait flag are added together, so the same index in both
// lists belongs to the same call. A caller that asks for the exit code gets 0, whatever
// processStartResult says.
static int ScriptProcessStart(SessionContext*, const char* cmd, const char*, int wait, DWORD* exitCode) {
    g_script.processes.push_back(cmd ? cmd : "");
    g_script.processWaits.push_back(wait);
    if (exitCode) *exitCode = 0;
    return g_script.processStartResult;
}

// A text too long for the buffer is cut to size - 1 characters and still terminated.
static void ScriptCopy(const std::string& from, char* out, int size) {
    snprintf(out, static_cast<size_t>(size), "%s", from.c_str());
}

// The current text and the list of all texts are both kept, so that a test can tell a text set
// again from one never touched.
static void ScriptStatusTextSet(SessionContext*, const char* text) {
    g_script.status = text;
    g_script.statusTexts.push_back(text);
}

static void ScriptStatusTextGet(SessionContext*, char* out, int size) { ScriptCopy(g_script.status, out, size); }


static void ScriptTitleSet(SessionContext*, const char* caption) { g_script.title = caption; }

// Each part laid out, by its name (the menu bar's is left out); the task bar as shown or not by
// its slots.
static void ScriptLayoutChanged(SessionContext* s, int parts) {
    if (parts & UI_PART_COMMAND) g_script.bars.push_back("cmdarea");
    if (parts & UI_PART_COMMAND_FONT) g_script.bars.push_back("cmdfont");
    if (parts & UI_PART_STATUS) g_script.bars.push_back("statusline");
    if (parts & UI_PART_KEYS) g_script.bars.push_back("pfbar");
    if (parts & UI_PART_TASKS) {
        bool shown = false;
        // One slot of a kind other than TASKTAB_NONE is enough for the bar to count as shown. The
        // cast needs the list link at the start of TaskTabSlot.
        for (SListNode* n = s->taskTabList.head; n; n = n->next)
            shown = shown || reinterpret_cast<TaskTabSlot*>(n)->kind != TASKTAB_NONE;
        g_script.bars.push_back(shown ? "taskbar on" : "taskbar off");
    }
}

static void ScriptScrollAmountShow(SessionContext*, const char* caption) {
    g_script.bars.push_back(std::string("scroll ") + caption);
}

static void ScriptMainWindowMove(SessionContext*) { g_script.bars.push_back("move"); }

static int ScriptMainWindowRect(SessionContext*, int* x, int* y, int* width, int* height) {
    // Until a test or a place call has set a position the outputs stay untouched, and the caller
    // must go by the result.
    if (!g_script.windowPlaced) return -1;
    *x = g_script.windowX;
    *y = g_script.windowY;
    *width = g_script.windowWidth;
    *height = g_script.windowHeight;
    return 0;
}

// From here on ScriptMainWindowRect reports this position, so code that places the window and
// reads it back sees its own values. The entry reads like "place 10,20 640x480".
static void ScriptMainWindowPlace(SessionContext*, int x, int y, int width, int height) {
    g_script.windowPlaced = true;
    g_script.windowX = x;
    g_script.windowY = y;
    g_script.windowWidth = width;
    g_script.windowHeight = height;
    g_script.bars.push_back("place " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(width) +
                            "x" + std::to_string(height));
}

static void ScriptClientSize(SessionContext*, int* width, int* height) {
    *width = g_script.clientWidth;
    *height = g_script.clientHeight;
}

// The edit area fills the client area but for a frame of 2 pixels at each side and 3 above and
// below: the grid of an edition without bars.
static void ScriptEditAreaGrid(SessionContext* s, int clientWidth, int clientHeight, int* columns, int* rows) {
    const int w = clientWidth - 4, h = clientHeight - 6;
    // Leaves the caller's grid as it was when no room is left, and keeps a character size not yet
    // known from causing a division by zero. Partial cells are dropped: a client height of 606
    // leaves 600, which is 37 rows of 16.
    if (w < 1 || h < 1 || s->charWidth < 1 || s->rowHeight < 1) return;
    *columns = w / s->charWidth;
    *rows = h / s->rowHeight;
}

// A pane fills the client area but for 2 pixels below.
static void ScriptPaneArea(SessionContext*, int clientHeight, int* top, int* height) {
    *top = 0;
    *height = clientHeight - 2;
}

static const char* FocusName(int target) {
    static const char* const kNames[] = {"?", "cmdfield", "editarea", "main", "task"};
    // A target outside the table is recorded as "?" and does not read past the names.
    return target >= 1 && target <= 4 ? kNames[target] : "?";
}

static void ScriptFocus(SessionContext*, EditRecord*, int target) { g_script.focus.push_back(FocusName(target)); }

static void ScriptKeySimulate(SessionContext*, EditRecord*, int target, int virtualKey, int character) {
    // A virtual key other than 0 wins over the character: target 2 with key 13 gives "editarea key
    // 13", and target 1 with no key and an a gives "cmdfield char a".
    std::string what = virtualKey ? " key " + std::to_string(virtualKey) : std::string(" char ") + (char)character;
    g_script.keys.push_back(FocusName(target) + what);
}

static void ScriptEditFontSet(SessionContext*) { g_script.bars.push_back("editfont"); }
static void ScriptFixedFontFaces(SessionContext* s, void (*add)(SessionContext*, const char*)) {
    g_script.bars.push_back("fontfaces");
    for (const std::string& face : g_script.fixedFaces) add(s, face.c_str());
}
static int ScriptFullScreenWidth(SessionContext*) { return g_script.fullScreenWidth; }

static void ScriptCmdFieldGet(SessionContext*, char* out, int size) { ScriptCopy(g_script.cmdField, out, size); }

static void ScriptCmdFieldSet(SessionContext*, const char* text) {
    g_script.cmdField = text;
}

static int ScriptEditRepaint(EditRecord*, int firstRow, int lastRow, int erase) {
    // First row 0 stands for the whole area; otherwise the entry names the range, such as "rows
    // 3-5 erase".
    std::string what = firstRow ? "rows " + std::to_string(firstRow) + "-" + std::to_string(lastRow) : "area";
    g_script.edit.push_back(what + (erase ? " erase" : ""));
    return 1;
}

static void ScriptFieldbarRepaint(EditRecord*) { g_script.edit.push_back("fieldbar"); }

static void ScriptCaretPlace(EditRecord*, int row, int col) {
    g_script.caretRow = row;
    g_script.caretCol = col;
}

static void ScriptScrollBarsSet(EditRecord*, int v, int h) {
    g_script.vScroll = v;
    g_script.hScroll = h;
}

// The scripted edits have no windows: placing reports none placed, as for a background edit.
static int ScriptEditPlace(EditRecord*) {
    g_script.edit.push_back("place");
    return 0;
}

static void ScriptEditHide(EditRecord*) { g_script.edit.push_back("hide"); }

static void ScriptEditCommandPost(EditRecord*, int id) { g_script.edit.push_back("command " + std::to_string(id)); }

static int ScriptProgressShow(SessionContext*, const char* caption) {
    g_script.progress.push_back(std::string("show ") + caption);
    return g_script.progressShowResult;
}

static void ScriptProgressText(SessionContext*, const char* text) {
    g_script.progress.push_back(std::string("text ") + text);
}

static void ScriptProgressHide(SessionContext*) { g_script.progress.push_back("hide"); }

// The command is recorded but not run, so a test that needs its effect has to run it itself.
static int ScriptCommandPost(SessionContext*, const char* text) {
    g_script.posted.push_back(text);
    g_script.postedAt.push_back(text);
    return 0;
}

static void ScriptCloseRequest(SessionContext*) { g_script.closeRequests++; }

static int ScriptOpenFileDialog(SessionContext* s, UiOpenFileRequest* r) {
    // One entry holds title, starting directory and filter number, parted by bars, with null texts
    // as empty ones. It is written before the callback runs, so it shows the request as it came
    // in.
    g_script.openFiles.push_back(std::string(r->title ? r->title : "") + "|" + (r->initialDir ? r->initialDir : "") +
                                 "|" + std::to_string(r->filterIndex));
    return g_script.onOpenFile ? g_script.onOpenFile(s, r) : 0;
}

void* UiScriptPrinter() {
    // Only the address matters. It lives for the whole process and is not null, so a test can hand
    // it out as the chosen printer and recognise it when it comes back as a preset.
    static int printer;
    return &printer;
}

static int ScriptFolderBrowse(SessionContext*, const char* title, char* out, int size) {
    g_script.folderBrowses.push_back(title ? title : "");
    snprintf(out, static_cast<size_t>(size), "%s", g_script.folderChosen.c_str());
    // An empty folderChosen acts as a dialog left without a choice.
    return out[0] ? 1 : 0;
}

static void* ScriptPrinterChoose(SessionContext*, void* previous) {
    g_script.printerPresets.push_back(previous);
    return g_script.printerChosen;
}

// The new list replaces the control's earlier one, so a test sees what the field offers now and
// not a history.
static void ScriptFListChoicesShow(FList*, int control, const char* const* items, int count, int selected) {
    std::vector<std::string>& v = g_script.flistComboItems[control];
    v.assign(items, items + count);
    g_script.flistComboSelected[control] = selected;
}

// Null means the list has no such field at present. The directory mask counts as present only
// while dirMaskField is set.
static std::string* ScriptFListField(int control) {
    if (control == FLC_DIRMASK) return g_script.dirMaskField ? &g_script.dirMask : nullptr;
    if (control == FLC_PATH) return &g_script.flistPath;
    return nullptr;
}

static void ScriptFListFieldSet(FList*, int field, const char* value) {
    if (field == FLC_RECURS) g_script.flistRecurs = strcmp(value, "TRUE") == 0;
    // The mask is stored even while its field is absent, unlike in the read below, which then
    // reports -1. A test can so see what was set before the field existed.
    if (std::string* text = field == FLC_DIRMASK ? &g_script.dirMask : ScriptFListField(field)) *text = value;
}

static int ScriptFListFieldGet(FList*, int field, char* out, int size) {
    const std::string* text = ScriptFListField(field);
    if (!text) return -1;
    snprintf(out, static_cast<size_t>(size), "%s", text->c_str());
    return 0;
}

// Three outcomes: -1 for a drive the script does not have, 1 for one that is there but cannot be
// read, and 0 with both names filled in. The query is recorded in all three. Drives are found by
// the first character of the root, so its case must match the script's.
static int ScriptDriveVolume(const char* root, char* fsName, int fsSize, char* volName, int volSize) {
    g_script.driveQueries.push_back(std::string("volume ") + root);
    auto d = g_script.drives.find(root[0]);
    if (d == g_script.drives.end()) return -1;
    if (!d->second.readable) return 1;
    snprintf(fsName, static_cast<size_t>(fsSize), "%s", d->second.fileSystem.c_str());
    snprintf(volName, static_cast<size_t>(volSize), "%s", d->second.volume.c_str());
    return 0;
}

static int ScriptDriveSpaceBind() { return g_script.driveSpaceBound ? 1 : 0; }

static int ScriptDriveSpace(const char* root, uint64_t* total, uint64_t* freeBytes) {
    g_script.driveQueries.push_back(std::string("space ") + root);
    auto d = g_script.drives.find(root[0]);
    // The readable flag is not looked at here: an unreadable drive still reports its sizes as long
    // as the space call is bound.
    if (!g_script.driveSpaceBound || d == g_script.drives.end()) return -1;
    *total = d->second.total;
    *freeBytes = d->second.free;
    return 0;
}

static void ScriptBeep(int sound) { g_script.sounds.push_back(sound); }

void UiScriptInstall() {
    // Starts from an empty set, so a hook that an earlier test replaced does not live on, and one
    // not assigned below keeps its default.
    g_ui = UiHooks();
    g_ui.messageBox = ScriptMessageBox;
    g_ui.processExit = ScriptProcessExit;
    g_ui.dialogRun = ScriptDialogRun;
    g_ui.messagePopup = MsgPopupDialog;  // the pop-up as KalverEdition shows it
    g_ui.processStart = ScriptProcessStart;
    g_ui.statusTextSet = ScriptStatusTextSet;
    g_ui.statusTextGet = ScriptStatusTextGet;
    g_ui.titleSet = ScriptTitleSet;
    g_ui.layoutChanged = ScriptLayoutChanged;
    g_ui.layoutParts = UI_PARTS_ALL;
    g_ui.scrollAmountShow = ScriptScrollAmountShow;
    g_ui.mainWindowMove = ScriptMainWindowMove;
    g_ui.clientSize = ScriptClientSize;
    g_ui.editAreaGrid = ScriptEditAreaGrid;
    g_ui.paneArea = ScriptPaneArea;
    g_ui.mainWindowRect = ScriptMainWindowRect;
    g_ui.mainWindowPlace = ScriptMainWindowPlace;
    g_ui.focus = ScriptFocus;
    g_ui.keySimulate = ScriptKeySimulate;
    g_ui.editFontSet = ScriptEditFontSet;
    g_ui.fixedFontFaces = ScriptFixedFontFaces;
    g_ui.fullScreenWidth = ScriptFullScreenWidth;
    g_ui.cmdFieldGet = ScriptCmdFieldGet;
    g_ui.cmdFieldSet = ScriptCmdFieldSet;
    g_ui.editRepaint = ScriptEditRepaint;
    g_ui.fieldbarRepaint = ScriptFieldbarRepaint;
    g_ui.caretPlace = ScriptCaretPlace;
    g_ui.positionShow = ScriptScrollBarsSet;
    g_ui.editPanePlace = ScriptEditPlace;
    g_ui.editPaneHide = ScriptEditHide;
    g_ui.editCommandDefer = ScriptEditCommandPost;
    g_ui.progressShow = ScriptProgressShow;
    g_ui.progressText = ScriptProgressText;
    g_ui.progressHide = ScriptProgressHide;
    g_ui.commandPost = ScriptCommandPost;
    g_ui.closeRequest = ScriptCloseRequest;
    g_ui.openFileDialog = ScriptOpenFileDialog;
    g_ui.printerChoose = ScriptPrinterChoose;
    g_ui.folderBrowse = ScriptFolderBrowse;
    g_ui.flistFieldChoices = ScriptFListChoicesShow;
    g_ui.flistFieldSet = ScriptFListFieldSet;
    g_ui.flistFieldGet = ScriptFListFieldGet;
    g_ui.driveVolume = ScriptDriveVolume;
    g_ui.driveSpaceBind = ScriptDriveSpaceBind;
    g_ui.driveSpace = ScriptDriveSpace;
    g_ui.beep = ScriptBeep;
}

// The process id keeps test programs running side by side apart, and the counter separates the
// sessions of one program. A name left over from an earlier process fails to be created and the
// next number is tried. The temporary path already ends in a backslash, so none is added.
std::string TempDirMake() {
    char base[MAX_PATH];
    GetTempPathA(sizeof base, base);
    static int counter = 0;
    for (;;) {
        char dir[MAX_PATH];
        snprintf(dir, sizeof dir, "%svyntest-%lu-%d", base, GetCurrentProcessId(), ++counter);
        if (CreateDirectoryA(dir, nullptr)) return dir;
    }
}

void DirRemoveTree(const std::string& dir) {
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((dir + "\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            // Following these two entries would send the recursion back into this directory or up
            // into its parent, and delete far more than the tree.
            if (!strcmp(fd.cFileName, ".") || !strcmp(fd.cFileName, "..")) continue;
            std::string p = dir + "\\" + fd.cFileName;
            // A read-only file cannot be deleted, so its attributes are cleared first. The test
            // for a directory below still works, because it uses the attributes found by the
            // search.
            SetFileAttributesA(p.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) DirRemoveTree(p);
            else DeleteFileA(p.c_str());
        } while (FindNextFileA(h, &fd));
        // The search handle has to be closed before the directory is removed, since an open one
        // can keep it in use. The removal itself works only on an empty directory and therefore
        // comes last.
        FindClose(h);
    }
    RemoveDirectoryA(dir.c_str());
}

std::string ShippedProfilesDir() { return InstallTreeDir() + "\\Profiles"; }

// Binary mode keeps line ends as they are in the file, so tests can compare them byte for byte.
// The marker tells a file that cannot be opened from an empty one.
std::string FileRead(const std::string& path) {
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return "<missing>";
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    fclose(f);
    return out;
}

void FileWrite(const std::string& path, const std::string& text) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return;
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
}

const EditionRecord kTestEditionKalver = {
    .optionsEnvVar = "VYNKEZELLRW", .optionsFolder = "Kalver", .programName = "KalverEdition",
    .editionWord = "Kalver", .titleWord = "Kalver Edition", .earlierVersionDir = "\\VYNTE\\V70\\Kalver\\System\\",
    .optionWriteFailed = "Unable to write option file:\n%s",
    .fontContexts = "EDIT|DIALOG|PRINT", .fontSetUsageId = "", .fontSetContextId = "", .labelsSideSuffix = ".Labels",
    .sxcludeLinesOnly = "SXCLUDE operates on whole lines only", .cutBrowseId = "BROWSE05",
};
// Turns on the switches for line commands and selections that the record above does not name and
// so leaves at their defaults. A test of such a difference installs this record for its own scope.
const EditionRecord kTestEditionTobel = {
    .optionsEnvVar = "VYNTEZELLRW", .optionsFolder = "Tobel", .programName = "TobelEdition",
    .editionWord = "Tobel", .titleWord = "Tobel Edition", .earlierVersionDir = "\\VYNTE\\V70\\Tobel\\System\\",
    .optionWriteFailed = "Unable to write option file '%s'",
    .fontContexts = "DISPLAY|PRINT", .fontSetUsageId = "FONTSET15", .fontSetContextId = "FONTSET14", .labelsSideSuffix = ".Labels.txt",
    .lcmdConflictByFields = 1, .lcmdMoveBoundsUp = 1, .selLinesEndExclusive = 1, .selNonDataRefused = 1,
    .selLinesCaseInBounds = 1, .selNoneFmt = "%s: no selection, ignored.",
    .sxcludeLinesOnly = "SXCLUDE: only allowed to exclude whole lines, ignored.", .cutBrowseId = "SELECT225",
};
// In force before the first TestSession, for the tests that read the edition without one.
static const bool kEditionAtStart = (EditionInstall(&kTestEditionKalver), true);

// Puts back what lives for the whole process, so that no test sees what an earlier one left:
// the edition record, the once-in-a-run messages, the longest text a line holds, the backup-path
// list, the dispatcher's switches, the save test hook, and messages (commands posted to the main window) still in the thread's queue.
static void ProcessStateReset() {
    EditionInstall(&kTestEditionKalver);
    SeqNumOnceMessagesReset();
    LinesMoveBoundsUpToldReset();
    MemWatchReset();
    TextBufMaxSet(0);
    DirListStateReset();
    FListStateReset();
    OptBackupPathsReset();
    PcmdSwitchesReset();
    // A test that stops halfway may leave a forced save failure or a print recorder on; without
    // these calls it would spoil the tests that follow.
    SaveFailInject(SAVE_FAIL_NONE, 0);
    PrintRecorderInstall(nullptr);
    EncryptLogonListFree();
    EncryptWriteFailInject(0);
    XlateTblsReset();
    MSG m;
    // Takes the waiting messages out without dispatching them, until the queue is empty, so a
    // command posted by an earlier test does not run in this one.
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
}

// What lives for the process is reset first, then the script and the hooks are renewed, and only
// then is a session made, so that SessionInit already runs against the scripted interface.
TestSession::TestSession() {
    ProcessStateReset();
    g_script = UiScript();
    SessionCallsInstall();
    UiScriptInstall();
    // The global stays null until SessionInit is done, so nothing called meanwhile reaches the
    // session of the test before or one half set up.
    g_session = nullptr;
    s = MemNew<SessionContext>();
    SessionInit(s);
    g_session = s;
    StrCopyField(s->pathSeparator, "\\");
    dir = TempDirMake();
    // User and all-users options share one directory to begin with; a test that must tell them
    // apart calls OptionDirsSplit.
    OptDirUserSet(s, dir.c_str());
    OptDirAllUsersSet(s, dir.c_str());
}

void TestSession::OptionDirsSplit(std::string* user, std::string* all, std::string* inst) {
    *user = Path("user");
    *all = Path("all");
    *inst = Path("inst");
    // The order matters: CreateDirectoryA makes one level at a time, so the install directory has
    // to exist before its Profiles folder.
    for (const std::string& d : {*user, *all, *inst, *inst + "\\Profiles"}) CreateDirectoryA(d.c_str(), nullptr);
    StrCopyField(s->userOptionsDir, user->c_str());
    StrCopyField(s->allUsersOptionsDir, all->c_str());
    StrCopyField(s->installDir, inst->c_str());
}

TestSession::~TestSession() {
    DirRemoveTree(dir);
    g_session = nullptr;
}

// Each pass has to take the top task off the list, or the loop would not end. A task without an
// edit is simply freed; the others go through EditEnd.
void TestSession::TasksEnd() {
    while (TaskTop(s)) {
        EditRecord* e = EditOfTopTask(s);
        if (!e) {
            TaskFreeTop(s);
            continue;
        }
        // Cleared so that ending the edit finds no changes left to save.
        e->modified = 0;
        EditEnd(e);
    }
}

// The steps and the position are held by pointer, so both must outlive the use of the callback. In
// return the caller can read the position afterwards and see how many steps were used.
void DialogStepsInstall(std::vector<DialogStep>* steps, size_t* at, bool popupsShown) {
    Ui().onDialog = [steps, at, popupsShown](SessionContext* s, const char* name) {
        // A message pop-up does not use up a step. When pop-ups are not to be shown it answers 4;
        // otherwise its ID and first text join the messages in the same form UiMessagesJoined
        // gives, and the answer is 0.
        if (!strcmp(name, "PopupMsg")) {
            if (!popupsShown) return 4;
            Ui().messages.push_back(std::string(VarGet(s, "PopupMsg.MsgID")) + ": " + VarGet(s, "PopupMsg.Msg1"));
            if (!DialogTaskOnTop(s, name)) TaskNew(s, "dialog", name);
            return 0;
        }
        // Past the last step the answer is 3, the same as without a script, so an extra dialog
        // ends instead of reading beyond the steps.
        if (*at >= steps->size()) return 3;
        // The position moves on before the name is compared, so a failure names the step counted
        // from 1.
        const DialogStep& step = (*steps)[(*at)++];
        EXPECT_EQ(step.dialog, name) << *at;
        // As the real run: a dialog shown again over its own task keeps that task.
        if (!DialogTaskOnTop(s, name)) TaskNew(s, "dialog", name);
        // The fields are filled in before the result goes back, as if the user had typed them and
        // then left the dialog.
        for (const auto& f : step.fields) VarPut(s, f.first.c_str(), f.second.c_str());
        return step.result;
    };
}
