// Scripted user interface for unit tests: records every message box and answers from a queue, and
// records everything else shared code asks of the screen (core/ui.h).
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/edition.h"
#include "core/session.h"
#include "core/ui.h"
#include "support/install_tree.h"

// The printer the scripted printer dialog chooses unless a test says otherwise.
void* UiScriptPrinter();

struct UiScript {
    std::vector<std::string> messages;  // texts of every message box, in order
    std::vector<int> answers;           // answers to give, in order (UI_ANSWER_YES, UI_ANSWER_NO, ...); UI_ANSWER_OK/UI_ANSWER_NO when empty
    std::vector<std::string> dialogs;   // names of dialogs run
    std::vector<int> dialogResults;
    // When set, runs in place of each dialog (after it is recorded) and gives its result; lets a
    // test act as the dialog runner and the user (push the dialog's task, change its variables).
    std::function<int(SessionContext*, const char*)> onDialog;
    std::vector<std::string> processes;
    std::vector<int> processWaits;      // how long each start was to wait (UI_WAIT_*)
    int processStartResult = 0;         // what each process start answers (-1: it failed)
    // Simulated keys: "<target> key <virtual key>" or "<target> char <character>", the target
    // named as for focus.
    std::vector<std::string> keys;
    int exitCount = 0;
    int lastExitCode = -1;
    std::vector<int> sounds;  // the system sounds played, by their kinds (1 to 4)

    // What shared code asked of the screen. Events are recorded as short texts, in order.
    std::string status;                    // the status line's text now (tests may set it)
    std::vector<std::string> statusTexts;  // every text put on the status line
    std::string title;                     // the main window's caption as last shown
    std::string cmdField;                  // the command field's text (tests type into it)
    // Focus moves: "cmdfield", "editarea", "main", "task".
    std::vector<std::string> focus;
    // Edit area: "rows F-L" or "area" (with " erase" when erased first), "fieldbar", "place",
    // "hide", "command N".
    std::vector<std::string> edit;
    int caretRow = 0, caretCol = 0;        // the caret's last cell (0: never placed)
    int vScroll = -1, hScroll = -1;        // the scroll bars' last positions (-1: never set)
    int clientWidth = 0, clientHeight = 0;  // the main window's client size
    // The main window's outer rectangle as last placed (mainWindowPlace, recorded in bars as
    // "place X,Y WxH"); only a placed window answers mainWindowRect.
    bool windowPlaced = false;
    int windowX = 0, windowY = 0, windowWidth = 0, windowHeight = 0;
    // Bars and the main window: the parts laid out, "taskbar on" / "taskbar off" (by the task
    // tabs), "cmdarea", "statusline", "pfbar", and "move",
    // "scroll <caption>", "editfont" (the edit font made anew), "cmdfont" (the command
    // area given the edit font), "fontfaces" (the fixed-pitch faces asked for).
    std::vector<std::string> bars;
    // Progress window: "show <caption>", "text <text>", "hide".
    std::vector<std::string> progress;
    int progressShowResult = 0;            // what the progress window's show answers
    std::vector<std::string> posted;       // command texts queued for the main window
    std::vector<const char*> postedAt;     // the addresses handed over with them (PostedCommandTake)
    int closeRequests = 0;                 // close requests to the main window
    // Common dialogs: when set, answers the Open dialog (fills the request as the user would) and
    // gives its result (0 cancelled, 1 one file, 2 several); unset, the dialog is cancelled. Each
    // request is recorded in openFiles as "<title>|<initial dir>|<filter index>".
    std::function<int(SessionContext*, UiOpenFileRequest*)> onOpenFile;
    std::vector<std::string> openFiles;
    // The printer dialog: printerChosen is what it answers (null: cancelled; by default the
    // script's printer, UiScriptPrinter); each call records the preset it was given.
    void* printerChosen = UiScriptPrinter();
    std::vector<void*> printerPresets;
    // The folder browser: folderChosen is what it answers ("" cancelled); each call is recorded
    // by its title.
    std::string folderChosen;
    // The font seam: the fixed-pitch faces the display reports, in the order reported (each call
    // recorded in bars), and the full-screen width.
    std::vector<std::string> fixedFaces;
    int fullScreenWidth = 1024;
    std::vector<std::string> folderBrowses;
    // File List header controls (FLC_* codes): the items and selection each choice box got last,
    // the Recurs box (-1: never set), the directory-mask field's text (dirMaskField: the field
    // exists; tests type into dirMask) and the path field's text.
    std::map<int, std::vector<std::string>> flistComboItems;
    std::map<int, int> flistComboSelected;
    int flistRecurs = -1;
    bool dirMaskField = false;
    std::string dirMask;
    std::string flistPath;
    // Drives of the machine by letter; a drive whose volume is unreadable has readable false.
    // driveSpaceBound: whether the disk-space query can be bound. Each query is recorded in
    // driveQueries as "volume <root>" or "space <root>".
    struct Drive {
        std::string fileSystem, volume;
        unsigned long long total = 0, free = 0;
        bool readable = true;
    };
    std::map<char, Drive> drives;
    bool driveSpaceBound = true;
    std::vector<std::string> driveQueries;
};

// The script in force; reset by each TestSession.
UiScript& Ui();
// Every message box text recorded, " | " between them; a message shown with an id (the pop-up's
// "ID:  <id>" form) as "<id>: <text>".
std::string UiMessagesJoined();
// Fills g_ui with the scripted hooks (each TestSession does).
void UiScriptInstall();

// Thrown by the scripted process exit so that a test can observe a fatal end.
struct ProcessExitCalled {
    int code;
};

// Edition records for tests: a Kalver-like one, which each TestSession installs (and which is in force
// before any), and a Tobel-like one that a test installs after making its session.
extern const EditionRecord kTestEditionKalver;
extern const EditionRecord kTestEditionTobel;

// A fresh session for one test: the Kalver-like edition installed, zero-filled, initialised, set as
// the process's session, with
// options directories in a temporary folder of its own (removed at the end).
class TestSession {
public:
    TestSession();
    ~TestSession();
    SessionContext* s;
    std::string dir;   // the test's temporary folder (also both options directories)
    std::string Path(const std::string& name) const { return dir + "\\" + name; }
    // Separate user, all-users and install directories (the last with its Profiles folder)
    // inside the test folder, made and set on the session in place of the shared one.
    void OptionDirsSplit(std::string* user, std::string* all, std::string* inst);
    // Ends every task left on the session: edits as unmodified (nothing asked, nothing saved).
    void TasksEnd();
};

// A user answering modal dialogs in turn: each run of a dialog takes the next step: its name is
// checked, its task pushed as the real run does (not when its own task is on top already), its
// fields filled and its result given; runs past the last step are cancelled (3). A message pop-up
// is answered 4 (shown as a plain box), or with popupsShown as the real pop-up: its task pushed,
// "<id>: <first line>" recorded in Ui().messages, and OK (0).
struct DialogStep {
    std::string dialog;
    std::map<std::string, std::string> fields;
    int result;
};
void DialogStepsInstall(std::vector<DialogStep>* steps, size_t* at, bool popupsShown = false);

// The reason a test that makes windows gives when it cannot make one: such tests need a display,
// which the test command gives (DISPLAY); without it they fail rather than check less.
const char* const kNoDisplay = "no window could be made: this test needs an X display (DISPLAY), as tools/setup-and-test gives";

std::string TempDirMake();
void DirRemoveTree(const std::string& dir);
std::string FileRead(const std::string& path);
void FileWrite(const std::string& path, const std::string& text);
// The folder of the shipped translate tables and print styles: Profiles of KalverEdition's install
// tree in the build.
std::string ShippedProfilesDir();
