#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "core/memory.h"
#include "core/tasks.h"
#include "shell/taskactivate.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "support/ui_script.h"

namespace {

// Names of the tasks, head (active task) first.
std::string Order(SessionContext* s) {
    std::string out;
    for (DListNode* n = s->taskList.head; n; n = n->next) {
        if (!out.empty()) out += ",";
        out += reinterpret_cast<TaskNode*>(n)->name;
    }
    return out;
}

// Builds the list from a description such as "A:task B:dialog C:filelist" (the first one active).
void Build(SessionContext* s, const std::string& tasks) {
    std::vector<std::pair<std::string, std::string>> items;
    size_t p = 0;
    while (p < tasks.size()) {
        size_t e = tasks.find(' ', p);
        if (e == std::string::npos) e = tasks.size();
        std::string item = tasks.substr(p, e - p);
        size_t c = item.find(':');
        items.push_back({item.substr(0, c), item.substr(c + 1)});
        p = e + 1;
    }
    for (auto it = items.rbegin(); it != items.rend(); ++it) TaskNew(s, it->second.c_str(), it->first.c_str());
}

// What the task list asked of the main window: the queued commands (taken off the queue as the
// main window takes them) and the close requests. The script is emptied.
struct Posted {
    std::vector<std::string> commands;
    int closes = 0;
};

Posted Drain(SessionContext* s) {
    Posted out;
    for (const char* posted : Ui().postedAt) {
        char text[1024];
        if (PostedCommandTake(s, posted, text, sizeof text) == 0) out.commands.push_back(text);
    }
    out.closes = Ui().closeRequests;
    Ui().posted.clear();
    Ui().postedAt.clear();
    Ui().closeRequests = 0;
    return out;
}

const char kNoOther[] =
    "No other Edit/Browse tasks in this session.\n\nTo SWAP between independent Vyn sessions use the Windows task bar.";

}  // namespace

TEST(Tasks, NewGivesKindAndBoundedName) {
    TestSession t;
    struct {
        const char* word;
        uint32_t kind;
    } cases[] = {{"filelist", TASK_FLIST}, {"task", TASK_EDIT}, {"dialog", TASK_DIALOG},
                 {"menu", TASK_MENU},     {"dummy", TASK_DUMMY}, {"edit", 0},           {"", 0}};
    for (auto& c : cases) {
        TaskNode* n = TaskNew(t.s, c.word, "x");
        ASSERT_EQ(n, TaskTop(t.s));
        EXPECT_EQ(c.kind, n->kind) << c.word;
        EXPECT_EQ(nullptr, n->edit);
        EXPECT_EQ(nullptr, n->flist);
    }
    std::string longName(300, 'N');
    TaskNode* n = TaskNew(t.s, "dialog", longName.c_str());
    EXPECT_EQ(std::string(255, 'N'), n->name);
    EXPECT_EQ(8u, t.s->taskList.count);
}

TEST(Tasks, OrderAfterSwapPopFreeAndMakeTop) {
    struct Case {
        const char* tasks;
        const char* ops;  // S swap, B swapback, P pop, T free top, 2 free second, M<name> make top
        const char* order;
        bool noOtherMessage;
    } cases[] = {
        {"A:task B:task C:task", "S", "B,A,C", false},
        {"A:task B:task C:task", "SS", "A,B,C", false},
        {"A:task B:task C:task", "B", "C,A,B", false},
        {"A:task B:task C:task", "BB", "B,C,A", false},
        {"A:task B:task C:task", "BBB", "A,B,C", false},
        {"A:task D:dialog B:filelist", "S", "B,A,D", false},      // dialogs are passed over
        {"A:task B:task D:dialog", "B", "B,A,D", false},
        {"A:task D:dialog E:dialog", "S", "A,D,E", true},         // one pane and two dialogs
        {"A:task D:dialog E:dialog", "B", "A,D,E", true},
        {"A:task M:menu B:filelist", "S", "B,A,M", false},        // so are menus and placeholders
        {"A:task U:dummy M:menu", "B", "A,U,M", true},
        {"", "S", "", true},
        {"A:task B:task C:task", "P", "B,C", false},
        {"A:task B:task C:task", "T", "B,C", false},
        {"A:task B:task C:task", "2", "A,C", false},
        {"A:task", "2", "A", false},
        {"", "PT2", "", false},
        {"A:task B:task C:task", "MC", "C,A,B", false},
        {"A:task B:task C:task", "MA", "A,B,C", false},
        {"A:task B:task", "SPS", "A", true},
    };
    for (const Case& c : cases) {
        TestSession t;
        Build(t.s, c.tasks);
        for (const char* op = c.ops; *op; op++) {
            switch (*op) {
            case 'S': TaskSwap(t.s); break;
            case 'B': TaskSwapBack(t.s); break;
            case 'P': TaskPop(t.s); break;
            case 'T': TaskFreeTop(t.s); break;
            case '2': TaskFreeSecond(t.s); break;
            case 'M': {
                char name[2] = {*++op, 0};
                for (DListNode* n = t.s->taskList.head; n; n = n->next)
                    if (!strcmp(reinterpret_cast<TaskNode*>(n)->name, name)) {
                        TaskMakeTop(t.s, reinterpret_cast<TaskNode*>(n));
                        break;
                    }
                break;
            }
            }
        }
        EXPECT_EQ(c.order, Order(t.s)) << c.tasks << " / " << c.ops;
        std::vector<std::string> expected;
        if (c.noOtherMessage) expected.push_back(kNoOther);
        EXPECT_EQ(expected, Ui().messages) << c.tasks << " / " << c.ops;
        Drain(t.s);
    }
}

TEST(Tasks, SwapRunsTaskListFromThreeTasksWhenWanted) {
    struct {
        const char* tasks;
        const char* order;
        std::vector<std::string> dialogs;
    } cases[] = {
        // TASKLIST runs instead of the swap; these tasks carry no edit or File List records, so
        // it refuses with its pop-up message (TASKLIST05).
        {"A:task B:task C:filelist", "A,B,C", {"PopupMsg"}},
        {"A:task B:task D:dialog", "B,A,D", {}},  // two panes: swaps
    };
    for (auto& c : cases) {
        TestSession t;
        VarPut(t.s, "ZWANTTASKLIST", "TRUE");
        Build(t.s, c.tasks);
        TaskSwap(t.s);
        EXPECT_EQ(c.order, Order(t.s)) << c.tasks;
        EXPECT_EQ(c.dialogs, Ui().dialogs) << c.tasks;
        EXPECT_TRUE(Ui().messages.empty()) << c.tasks;
    }
}

TEST(Tasks, CountLeavesOutDialogs) {
    TestSession t;
    EXPECT_EQ(0, TaskCount(t.s));
    Build(t.s, "D:dialog A:task E:dialog F:filelist");
    EXPECT_EQ(2, TaskCount(t.s));
}

TEST(Tasks, PopReopensTheDialogBelow) {
    struct {
        const char* tasks;
        int noActivation;
        std::vector<std::string> posted;
    } cases[] = {
        {"A:task Find:dialog", 0, {"DIALOG Find"}},
        {"A:task NULL:dialog", 0, {}},
        {"A:task Find:dialog", 1, {}},
        {"A:task B:task Find:dialog", 0, {}},
    };
    for (auto& c : cases) {
        TestSession t;
        Drain(t.s);
        Build(t.s, c.tasks);
        t.s->noTaskActivation = c.noActivation;
        TaskPop(t.s);
        Posted p = Drain(t.s);
        EXPECT_EQ(c.posted, p.commands) << c.tasks;
        EXPECT_EQ(0, p.closes);
        EXPECT_EQ(nullptr, t.s->postedCommands.head);
    }
}

TEST(Tasks, CommandsPostedBeforeTheFirstIsHandledEachRunOnce) {
    TestSession t;
    Drain(t.s);
    // Two dialogs left waiting below two edits that end in one go.
    Build(t.s, "A:task Second:dialog B:task First:dialog");
    TaskPop(t.s);      // Second is on top: posted again
    TaskFreeTop(t.s);  // B is on top
    TaskPop(t.s);      // First is on top: posted again
    EXPECT_EQ(0, PostedCommandSend(t.s, "RPCMD"));
    Posted p = Drain(t.s);
    EXPECT_EQ((std::vector<std::string>{"DIALOG Second", "DIALOG First", "RPCMD"}), p.commands);
    EXPECT_EQ(nullptr, t.s->postedCommands.head);

    // A text that was not queued (a button's own text) is taken as it is.
    char out[64];
    EXPECT_EQ(0, PostedCommandTake(t.s, "END", out, sizeof out));
    EXPECT_STREQ("END", out);
    EXPECT_EQ(-1, PostedCommandTake(t.s, nullptr, out, sizeof out));
    EXPECT_STREQ("", out);
}

TEST(Tasks, LastTaskEndsTheProgramOnlyWhenStartedWithFiles) {
    struct {
        int startedWithFiles, keepOpen;
        int closes;
    } cases[] = {{1, 0, 1}, {1, 1, 0}, {0, 0, 0}};
    for (auto& c : cases) {
        TestSession t;
        Drain(t.s);
        Build(t.s, "A:task");
        t.s->startedWithFiles = c.startedWithFiles;
        t.s->keepOpen = c.keepOpen;
        VarPut(t.s, "ZFLIST.SHOW", "File");
        TaskPop(t.s);
        Posted p = Drain(t.s);
        EXPECT_EQ(c.closes, p.closes);
        EXPECT_EQ(nullptr, TaskTop(t.s));
        if (c.closes) {
            EXPECT_STREQ("File", VarGet(t.s, "ZFLIST.SHOW"));
        } else {
            EXPECT_STREQ("Dir+File", VarGet(t.s, "ZFLIST.SHOW"));
            EXPECT_STREQ("FALSE", VarGet(t.s, "ZFLIST.RECURS"));
            EXPECT_EQ(0u, t.s->startedWithFiles);
            EXPECT_EQ(0u, t.s->keepOpen);
        }
    }
}

TEST(Tasks, EndingTheLastFileListResetsItsOptions) {
    struct {
        const char* tasks;
        const char* show;
    } cases[] = {{"F:filelist A:task", "Dir+File"}, {"F:filelist A:task G:filelist", "File"}};
    for (auto& c : cases) {
        TestSession t;
        Build(t.s, c.tasks);
        VarPut(t.s, "ZFLIST.SHOW", "File");
        VarPut(t.s, "ZFLIST.RECURS", "TRUE");
        t.s->ctrlCombination = 1;
        TaskPop(t.s);
        EXPECT_STREQ(c.show, VarGet(t.s, "ZFLIST.SHOW")) << c.tasks;
        EXPECT_EQ(0u, t.s->ctrlCombination);
        Drain(t.s);
    }
}

TEST(Tasks, FileInEditSkipsBrowse) {
    struct {
        char mode;
        const char* file;
        const char* asked;
        int found;
    } cases[] = {
        {'E', "c:\\a\\x.txt", "C:\\A\\X.TXT", 1},
        {'V', "c:\\a\\x.txt", "C:\\A\\X.TXT", 1},
        {'B', "c:\\a\\x.txt", "C:\\A\\X.TXT", 0},
        {'E', "c:\\a\\x.txt", "C:\\A\\X.TX", 0},
    };
    for (auto& c : cases) {
        TestSession t;
        Build(t.s, "A:task D:dialog");
        EditRecord* e = MemNew<EditRecord>();
        e->mode = c.mode;
        StrCopyField(e->fullName, c.file);
        TaskTop(t.s)->edit = e;
        EXPECT_EQ(c.found, TaskFileInEdit(t.s, c.asked)) << c.mode << " " << c.asked;
        TaskTop(t.s)->edit = nullptr;
        MemFree(e);
    }
}

// The edit that becomes active sets the file variables (unless they are held), and is marked for a
// full repaint; a File List or dialog on top activates nothing of the edits.
TEST(Tasks, ActivatedEditSetsTheFileVariables) {
    struct {
        const char* what;
        const char* tasks;  // the edit records hang on the tasks named A and B
        const char* op;     // P pop, S swap, B swapback
        uint32_t noDsnUpdate, noTaskActivation;
        const char* dsn;  // ZDSN afterwards ("" when no edit was activated)
        bool repaintA, repaintB;
    } cases[] = {
        {"pop to the edit below", "X:task B:task A:task", "P", 0, 0, "C:\\data\\b.cbl", false, true},
        {"pop while closing still activates an edit", "X:task B:task", "P", 0, 1, "C:\\data\\b.cbl", false, true},
        {"file variables held", "X:task B:task", "P", 1, 0, "", false, true},
        {"swap", "A:task D:dialog B:task", "S", 0, 0, "C:\\data\\b.cbl", false, true},
        {"swapback to the oldest", "A:task B:task", "B", 0, 0, "C:\\data\\b.cbl", false, true},
        {"pop to a dialog", "X:task D:dialog A:task", "P", 0, 0, "", false, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestSession t;
        Build(t.s, c.tasks);
        EditRecord* records[2] = {MemNew<EditRecord>(), MemNew<EditRecord>()};
        StrCopyField(records[0]->fullName, "C:\\data\\a.cbl");
        StrCopyField(records[1]->fullName, "C:\\data\\b.cbl");
        for (DListNode* n = t.s->taskList.head; n; n = n->next) {
            TaskNode* task = reinterpret_cast<TaskNode*>(n);
            if (!strcmp(task->name, "A")) task->edit = records[0];
            if (!strcmp(task->name, "B")) task->edit = records[1];
        }
        t.s->noDsnUpdate = c.noDsnUpdate;
        t.s->noTaskActivation = c.noTaskActivation;
        if (*c.op == 'P') TaskPop(t.s);
        else if (*c.op == 'S') TaskSwap(t.s);
        else TaskSwapBack(t.s);
        EXPECT_STREQ(c.dsn, VarGet(t.s, "ZDSN"));
        if (*c.dsn) {
            EXPECT_STREQ("C:\\data", VarGet(t.s, "ZDSNPATH"));
            EXPECT_STREQ("b.cbl", VarGet(t.s, "ZDSNNAME"));
        }
        EXPECT_EQ(c.repaintA ? 1 : 0, records[0]->repaintAll);
        EXPECT_EQ(c.repaintB ? 1 : 0, records[1]->repaintAll);
        for (DListNode* n = t.s->taskList.head; n; n = n->next) reinterpret_cast<TaskNode*>(n)->edit = nullptr;
        for (EditRecord* e : records) MemFree(e);
        Drain(t.s);
    }
}

// Activating an edit asks the running edition to hide the edit that was on top, place the new
// one and give the focus back where the edit had it; a File List on top takes the command field.
TEST(Tasks, ActivationHidesPlacesAndFocusesThroughTheSeam) {
    struct {
        const char* what;
        int focusPlace;     // of the edit B that comes on top
        const char* focus;  // the last focus move
    } cases[] = {
        {"edit area kept", 3, "editarea"},
        {"command field kept", 2, "cmdfield"},
        {"never focused yet", 0, "cmdfield"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestSession t;
        Build(t.s, "A:task B:task");
        EditRecord* records[2] = {MemNew<EditRecord>(), MemNew<EditRecord>()};
        for (DListNode* n = t.s->taskList.head; n; n = n->next) {
            TaskNode* task = reinterpret_cast<TaskNode*>(n);
            task->edit = records[!strcmp(task->name, "A") ? 0 : 1];
        }
        records[1]->focusPlace = c.focusPlace;
        Ui().edit.clear();
        Ui().focus.clear();
        TaskSwap(t.s);
        EXPECT_EQ((std::vector<std::string>{"hide", "place"}), Ui().edit);
        ASSERT_FALSE(Ui().focus.empty());
        EXPECT_EQ(c.focus, Ui().focus.back());
        EXPECT_EQ(c.focusPlace, records[1]->focusPlace);  // the edit's own record is left as it was
        for (DListNode* n = t.s->taskList.head; n; n = n->next) reinterpret_cast<TaskNode*>(n)->edit = nullptr;
        for (EditRecord* e : records) MemFree(e);
    }
}

// A dialog, menu or placeholder pushed over an edit leaves it in sight (a box's lines stay drawn);
// an edit or File List pushed, over the edit or over a dialog above it, hides the edit.
TEST(Tasks, OnlyAPaneHidesThePaneShown) {
    struct {
        const char* tasks;  // the list before the push, the first on top
        const char* kind;   // pushed
        int hides;
    } cases[] = {
        {"A:task", "dialog", 0},  {"A:task", "menu", 0},        {"A:task", "dummy", 0},
        {"A:task", "task", 1},    {"Find:dialog A:task", "task", 1}, {"A:task", "filelist", 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.tasks) + " + " + c.kind);
        TestSession t;
        Build(t.s, c.tasks);
        EditRecord* a = MemNew<EditRecord>();
        for (DListNode* n = t.s->taskList.head; n; n = n->next)
            if (reinterpret_cast<TaskNode*>(n)->kind == TASK_EDIT) reinterpret_cast<TaskNode*>(n)->edit = a;
        Ui().edit.clear();
        TaskNew(t.s, c.kind, "new");
        EXPECT_EQ(c.hides ? std::vector<std::string>{"hide"} : std::vector<std::string>{}, Ui().edit);
        for (DListNode* n = t.s->taskList.head; n; n = n->next) reinterpret_cast<TaskNode*>(n)->edit = nullptr;
        MemFree(a);
        Drain(t.s);
    }
}

TEST(Tasks, SaveDeletedTypeFindUpperCasesTheType) {
    TestSession t;
    for (const char* type : {"CBL", "TXT"}) {
        SaveDeletedType* d = MemNew<SaveDeletedType>();
        StrCopyField(d->type, type);
        SListAppend(&t.s->saveDeletedTypes, &d->link);
    }
    struct {
        const char* type;
        int found;
    } cases[] = {{"cbl", 1}, {"CBL", 1}, {"Txt", 1}, {"CB", 0}, {"CBLX", 0}, {"", 0},
                 {"cblcblcblcblcblcblcblcblcblcblcblcbl", 0}};
    for (auto& c : cases) EXPECT_EQ(c.found, SaveDeletedTypeFind(t.s, c.type)) << c.type;
}

TEST(Tasks, ExitAsksTheMainWindowToClose) {
    TestSession t;
    Drain(t.s);
    SessionExit(t.s);
    EXPECT_EQ(1, Drain(t.s).closes);
}
