// TobelEdition's session helpers: what the command history keeps, the title with its memory
// figures and the panel ID, the favorites, and switching between the edits and File Lists on the
// panel stack.
#include <algorithm>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/edition.h"
#include "core/histfile.h"
#include "core/history.h"
#include "core/memory.h"
#include "core/tasks.h"
#include "edit/editrec.h"
#include "edit/profile.h"
#include "core/ui.h"
#include "shell/dispatch.h"
#include "shell/title.h"
#include "tobel/shell/edition_te.h"
#include "tobel/shell/gencmds_te.h"
#include "tobel/core/sessionsvc_te.h"
#include "tobel/core/chrome_te.h"
#include "tobel/core/stack_te.h"
#include "tobel_fixture.h"

namespace {

struct SessionTe : TobelTest {
    std::vector<EditRecord*> edits;
    void SetUp() override {
        TobelTest::SetUp();
        EditionInstall(TobelEditionRecord());
        Panel(24, 80);
    }
    void TearDown() override {
        PanelStackClear();
        while (TaskTop(s)) TaskFreeTop(s);
        for (EditRecord* e : edits) EditFree(e);
        TobelTest::TearDown();
    }
    // An open edit of the file: its task and its panel entry (pushed on top).
    EditRecord* Edit(const char* fileSpec) {
        EditRecord* e = MemNew<EditRecord>();
        e->session = s;
        e->mode = 'E';
        e->taskNumber = ++s->taskNumber;
        EditNameSplit(e, fileSpec);
        edits.push_back(e);
        TaskNode* t = TaskNew(s, "task", e->fileName);
        t->edit = e;
        PanelStackPush(s, "task", e->fileName);
        PanelStackTop()->edit = e;
        return e;
    }
    // The panel stack from the top: kind, or the file of an edit entry.
    std::string Stack() {
        std::string out;
        for (DListNode* n = Te()->panelStack.head; n; n = n->next) {
            PanelStackEntry* e = reinterpret_cast<PanelStackEntry*>(n);
            out += e->edit ? std::string(e->edit->fileName) : std::string(e->kind) + ":" + e->name;
            out += " ";
        }
        return out;
    }
    std::string History() {
        std::string out;
        for (int i = 0; i < VYN_HISTORY_ENTRIES && s->commandHistory[i][0]; i++) out += std::string(s->commandHistory[i]) + "|";
        return out;
    }
};

// What the command history keeps in this edition: lines of 2 to 1023 characters, line numbers
// too; the bare scrolling, clipboard and recall verbs (SWAPBACK among them) only with operands;
// CMDHISTORYSAVE and every cipher verb never, whatever follows.
TEST_F(SessionTe, CommandHistoryFilters) {
    struct Case {
        std::string line;
        bool kept;
    } cases[] = {
        {"UP", false},
        {"up", false},
        {"UP 5", true},
        {"swapback", false},
        {"SWAPBACK;UP", true},
        {"SWAP", false},
        {"RFIND", false},
        {"F", false},
        {"TF", true},
        {"12", true},
        {"CMDHISTORYSAVE MINE", false},
        {"cmdhistorysave", false},
        {"ENCRYPT", false},
        {"encrypt file='a' key='k'", false},
        {"ENCRYPT4 FILE='a' KEY='k'", false},
        {"DECRYPT", false},
        {"decrypt c:\\a.txt.vynenc4 Secret12", false},
        {"DECRYPT2 c:\\a x", false},
        {"DECRYPT3 c:\\a x", false},
        {"DECRYPT4 c:\\a x", false},
        {"ENCRYPTSTRING 123 text", false},
        {"DECRYPTSTRING 123 text", false},
        {"nop;decryptstring 1 a", false},
        {"FIND ABC", true},
        {std::string(1023, 'x'), true},
        {std::string(1024, 'y'), false},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < VYN_HISTORY_ENTRIES; i++) s->commandHistory[i][0] = '\0';
        PcmdHistoryRecord(s, c.line.c_str());
        EXPECT_EQ(std::string(s->commandHistory[0]) == c.line, c.kept) << c.line.substr(0, 40);
        if (!c.kept) EXPECT_STREQ(s->commandHistory[0], "") << c.line.substr(0, 40);
    }
}

// A command already in the history moves to the top without growing the count; the 33rd distinct
// command drops the oldest; a long entry is written and read back whole.
TEST_F(SessionTe, CommandHistoryMovesDropsAndKeepsLongLines) {
    PcmdHistoryRecord(s, "FIND A");
    PcmdHistoryRecord(s, "FIND B");
    PcmdHistoryRecord(s, "FIND A");
    EXPECT_EQ(History(), "FIND A|FIND B|");
    EXPECT_EQ(s->commandHistoryCount, 2);
    EXPECT_EQ(s->commandHistoryPos, 1);
    for (int i = 1; i <= 32; i++) PcmdHistoryRecord(s, ("CMD " + std::to_string(i)).c_str());
    EXPECT_EQ(s->commandHistoryCount, 32);
    EXPECT_STREQ(s->commandHistory[0], "CMD 32");
    EXPECT_STREQ(s->commandHistory[31], "CMD 1");
    const std::string long1000 = "CHANGE " + std::string(993, 'q');
    PcmdHistoryRecord(s, long1000.c_str());
    ASSERT_EQ(BufsWrite(s, s->commandHistory, "VynPcmdHistory.txt"), 0);
    for (int i = 0; i < VYN_HISTORY_ENTRIES; i++) s->commandHistory[i][0] = '\0';
    ASSERT_EQ(PcmdHistoryLoad(s, "VynPcmdHistory.txt"), 0);
    EXPECT_EQ(std::string(s->commandHistory[0]), long1000);
    EXPECT_STREQ(s->commandHistory[1], "CMD 32");
}

// The title: the session name once, the text, the panel ID while PANELID is on, and the memory
// in use and at peak in megabytes.
TEST_F(SessionTe, TitleNamesSessionPanelAndMemory) {
    auto ram = [] {
        return "   RAM " + std::to_string(g_memAccounting.bytesInUse / 1000000u) + "M/" +
               std::to_string(g_memAccounting.peakBytes / 1000000u) + "M";
    };
    g_ui.titlePanelName = TitlePanelNameTe;  // as this edition's screen fills it
    StrCopyField(s->sessionName, "TEST");
    MainTitleUpdate(s, "TEST  Edit x.txt");
    EXPECT_EQ(Ui().title, " TEST  Edit x.txt" + ram());
    EXPECT_STREQ(s->titleText, " TEST  Edit x.txt");
    // Rebuilt from the title text itself (PANELID, SETNAME): the name is not repeated.
    MainTitleUpdate(s, s->titleText);
    EXPECT_EQ(Ui().title, " TEST  Edit x.txt" + ram());
    s->sessionName[0] = '\0';
    MainTitleUpdate(s, "   Edit y.txt");
    EXPECT_EQ(Ui().title, " Edit y.txt" + ram());

    Te()->panelIdShown = 1;
    MainTitleUpdate(s, "T");
    EXPECT_EQ(Ui().title, " T  PanelID = none" + ram());
    PanelStackPush(s, "menu", "primeoptlegacy");
    MainTitleUpdate(s, "T");
    EXPECT_EQ(Ui().title, " T  Menu = PRIMEOPTLEGACY" + ram());
    PanelStackPush(s, "dialog", "find");
    MainTitleUpdate(s, "T");
    EXPECT_EQ(Ui().title, " T  Dialog = FIND" + ram());
    PanelStackPush(s, "filelist", "c:\\");
    MainTitleUpdate(s, "T");
    EXPECT_EQ(Ui().title, " T  PanelID = none" + ram());
    EXPECT_STREQ(s->titleText, " T");
    // The figures follow the allocator.
    void* block = MemAlloc(100000);
    MainTitleUpdate(s, "T");
    EXPECT_EQ(Ui().title, " T  PanelID = none" + ram());
    MemFree(block);
}

// A text already in the slots (any case) moves to the top; a new one takes the last slot's buffer,
// so the 33rd distinct file drops the oldest.
TEST_F(SessionTe, RecentSlotsMoveUpOrDropTheOldest) {
    char buffers[32][256] = {};
    char* slots[32];
    for (int i = 0; i < 32; i++) slots[i] = buffers[i];
    for (int i = 1; i <= 33; i++) MruListAdd(slots, ("C:\\f" + std::to_string(i) + ".txt").c_str(), 32);
    EXPECT_STREQ(slots[0], "C:\\f33.txt");
    EXPECT_STREQ(slots[31], "C:\\f2.txt");
    EXPECT_EQ(MruListAdd(slots, "c:\\F10.TXT", 32), 1);
    EXPECT_STREQ(slots[0], "c:\\F10.TXT");
    EXPECT_STREQ(slots[1], "C:\\f33.txt");
    EXPECT_STREQ(slots[31], "C:\\f2.txt");
    EXPECT_EQ(MruListAdd(slots, "C:\\f10.txt", 32), 0);
    EXPECT_STREQ(slots[0], "c:\\F10.TXT");
    // Every buffer is still one of the slots' own.
    for (int i = 0; i < 32; i++) EXPECT_EQ(std::count(slots, slots + 32, slots[i]), 1);
}

TEST_F(SessionTe, FavoritesFillTheFirstEmptySlotUntilFull) {
    int count = 0;
    char* const* favorites = HistorySlots(s, HISTORY_FAVORITES, &count);
    ASSERT_EQ(count, 32);
    StrCopyField(favorites[0], 256, "C:\\a.txt");
    EXPECT_EQ(FavoriteAdd(s, "C:\\b.txt"), 0);
    EXPECT_STREQ(favorites[1], "C:\\b.txt");
    EXPECT_EQ(FileRead(t.Path("VynFavorites.txt")), "C:\\a.txt\r\nC:\\b.txt\r\n");
    for (int i = 2; i < 32; i++) EXPECT_EQ(FavoriteAdd(s, ("C:\\f" + std::to_string(i)).c_str()), 0);
    Ui().messages.clear();
    EXPECT_EQ(FavoriteAdd(s, "C:\\late.txt"), -1);
    EXPECT_EQ(LastMessage(), "Favorites List is full, delete an entry to make room for new entry.");
    EXPECT_EQ(FileRead(t.Path("VynFavorites.txt")).find("late"), std::string::npos);
}

// SWAP and SWAPBACK go round the edits in the order they were opened, through SWAPDIRECT with
// the file's name in quotes; with ZWANTTASKLIST the task list comes instead from three edits on.
TEST_F(SessionTe, SwapGoesRoundTheEditsThroughSwapdirect) {
    CommandsRecorded run;
    Edit("C:\\d\\one.txt");
    Ui().messages.clear();
    TaskSwapTe(s);
    EXPECT_TRUE(Said("SESSION20", "SWAP only allowed when total Edits >= 2.")) << LastMessage();
    EXPECT_TRUE(run.Lines().empty());
    Edit("C:\\my files\\two;x.txt");
    VarPut(s, "ZWANTTASKLIST", "TRUE");
    TaskSwapTe(s);
    EXPECT_EQ(run.Last(), "swapdirect \"C:\\d\\one.txt\"");
    EXPECT_STREQ(PanelTopKind(), "dialog");
    TaskFreeTopTe(s);
    TaskSwapBackTe(s);
    EXPECT_EQ(run.Last(), "swapdirect \"C:\\d\\one.txt\"");
    TaskFreeTopTe(s);
    Edit("C:\\d\\three.txt");
    TaskSwapTe(s);
    EXPECT_EQ(run.Last(), "TASKLIST");
    VarPut(s, "ZWANTTASKLIST", "");
    TaskSwapTe(s);  // from the last opened: round to the first
    EXPECT_EQ(run.Last(), "swapdirect \"C:\\d\\one.txt\"");
    TaskFreeTopTe(s);
    TaskSwapBackTe(s);
    EXPECT_EQ(run.Last(), "swapdirect \"C:\\my files\\two;x.txt\"");
    TaskFreeTopTe(s);
    // From the first opened: SWAP to the next one, SWAPBACK round to the last.
    PanelStackTop()->edit->taskNumber = 0;
    TaskSwapTe(s);
    EXPECT_EQ(run.Last(), "swapdirect \"C:\\d\\one.txt\"");
    TaskFreeTopTe(s);
    TaskSwapBackTe(s);
    EXPECT_EQ(run.Last(), "swapdirect \"C:\\my files\\two;x.txt\"");
    TaskFreeTopTe(s);
    PanelStackPush(s, "menu", "m");
    Ui().messages.clear();
    TaskSwapTe(s);
    EXPECT_TRUE(Said("SESSION25", "SWAP only allowed when Edit/Browse is top dialog.")) << LastMessage();
}

// SWAP reaches an edit whatever its name holds: the name goes to SWAPDIRECT whole.
TEST_F(SessionTe, SwapReachesEditsOfAnyName) {
    GeneralCommandsRouted routed;
    for (const char* name : {"C:\\d\\y&notepad&.txt", "C:\\d\\a|b^c.txt", "C:\\d\\a%TEMP%.txt", "C:\\my d\\a b;x.txt"}) {
        PanelStackClear();
        while (TaskTop(s)) TaskFreeTop(s);
        Edit(name);
        Edit("C:\\d\\one.txt");
        TaskSwapTe(s);
        EXPECT_EQ(GeneralCommandsRouted::Lines().back(), std::string("swapdirect \"") + name + "\"");
        EXPECT_EQ(Stack(), std::string(strrchr(name, '\\') + 1) + " one.txt ") << name;
    }
}

// SWAPDIRECT shows the edit of the file named (quoted or not): its entry goes directly below the
// top one, which goes. An edit on top stays below; an unknown name shows the panel below again.
TEST_F(SessionTe, SwapdirectAndSwapflistShowTheEntryNamed) {
    Edit("C:\\d\\one.txt");
    Edit("C:\\my files\\two;x.txt");
    Edit("C:\\d\\three.txt");
    PanelStackPush(s, "dialog", "dummy");
    TaskSwapDirect(s, "\"C:\\my files\\two;x.txt\"");
    EXPECT_EQ(Stack(), "two;x.txt three.txt one.txt ");
    EXPECT_STREQ(VarGet(s, "ZDSNNAME"), "two;x.txt");
    // Typed on an edit panel: that edit is not dropped.
    TaskSwapDirect(s, "C:\\d\\one.txt");
    EXPECT_EQ(Stack(), "one.txt two;x.txt three.txt ");
    TaskSwapDirect(s, "C:\\d\\nosuch.txt");
    EXPECT_EQ(Stack(), "one.txt two;x.txt three.txt ");
    Ui().messages.clear();
    TaskSwapDirect(s, "  ");
    EXPECT_TRUE(Said("SESSION28", "SWAPDIRECT requires one parameter")) << LastMessage();
    EXPECT_EQ(Stack(), "one.txt two;x.txt three.txt ");
    PanelStackPush(s, "dialog", "tasklist");
    TaskSwapFlist(s, "C:\\nowhere\\");
    EXPECT_EQ(Stack(), "one.txt two;x.txt three.txt ");
    TaskSwapFlist(s, "");
    EXPECT_TRUE(Said("SESSION27", "SWAPFLIST requires one parameter:\n\nP1 = path")) << LastMessage();
}

TEST_F(SessionTe, EntryMovesBelowTheTopOrToTheBottom) {
    PanelStackPush(s, "menu", "a");
    PanelStackEntry* a = PanelStackTop();
    PanelStackPush(s, "menu", "b");
    PanelStackEntryMoveNext(a);  // already there
    PanelStackPush(s, "menu", "c");
    PanelStackPush(s, "menu", "d");
    PanelStackEntryMoveNext(a);
    EXPECT_EQ(Stack(), "menu:D menu:A menu:C menu:B ");
    PanelStackEntry* b = reinterpret_cast<PanelStackEntry*>(Te()->panelStack.tail);
    PanelStackEntryMoveNext(b);
    EXPECT_EQ(Stack(), "menu:D menu:B menu:A menu:C ");
    EXPECT_EQ(Te()->panelStack.count, 4u);
    PanelStackEntryMoveNext(PanelStackTop());  // the top stays
    EXPECT_EQ(Stack(), "menu:D menu:B menu:A menu:C ");
}

// The general commands reach these helpers: SWAP, PRINT on a menu, HELPTOCRFIND, HELP DIALOG
// HELPTOC (this edition's contents).
TEST_F(SessionTe, GeneralCommandsReachTheHelpers) {
    auto run = [&](const std::string& line) {
        const std::string word = line.substr(0, line.find(' '));
        const std::string operand = line.size() > word.size() ? line.substr(word.size() + 1) : "";
        for (const PcmdTableEntry* r = GeneralCmdTableTe; r->word[0]; r++)
            if (word == r->word) return GeneralPcmdSwitchTe(s, word.c_str(), operand.c_str(), r->code);
        ADD_FAILURE() << word;
    };
    Ui().answers.assign(10, UI_ANSWER_YES);
    DLMChromeRedraw(Te()->panel);  // the rows a dialog is laid out below
    VarPut(s, "ZPATH.DIALOGS", t.dir.c_str());
    FileWrite(t.Path("vyndialog.helptoc.txt"), "DIALOG { TITLE=T }\nOBJ { TYPE=LIST ROW=1 VAR=&List }\n");
    PanelStackPush(s, "menu", "prime");
    run("SWAP");
    EXPECT_TRUE(Said("SESSION25", "SWAP only allowed when Edit/Browse is top dialog.")) << LastMessage();
    run("HELPTOCRFIND");
    EXPECT_TRUE(Said("HELP30", "Table of Contents, RFIND requires previous FIND.")) << LastMessage();
    EXPECT_STREQ(PanelStackTop()->name, "HELPTOC");  // the contents in the menu's place
    PanelStackClear();
    while (TaskTop(s)) TaskFreeTop(s);
    PanelStackPush(s, "menu", "prime");
    VarPut(s, "ZPATH.TEMP", t.dir.c_str());
    auto saved = g_calls.filePrintByName;
    g_calls.filePrintByName = [](SessionContext*, const char*, const char* name) {
        Ui().messages.push_back(std::string("printed ") + name);
        return 0;
    };
    run("PRINT");
    g_calls.filePrintByName = saved;
    EXPECT_EQ(LastMessage(), "printed Menu 'PRIME'");
    EXPECT_EQ(FileRead(t.Path("VynPrintScreen.txt")).rfind("Title = ", 0), 0u);
    run("HELP dialog  helptoc");
    EXPECT_STREQ(PanelStackTop()->name, "HELPTOC");
    EXPECT_STREQ(VarGet(s, "HelpTOC.List.0"), "26");
}

}  // namespace
