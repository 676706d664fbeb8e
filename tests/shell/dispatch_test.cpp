// The dispatcher: splitting, quoting, the command stack, aliases, the table chosen by the task on
// top, macros for unknown verbs, the limits; the Enter key signals of the command field.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/memory.h"
#include "core/services.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "shell/dispatch.h"
#include "support/ui_script.h"

namespace {

// Every switch call, in order: "E FIND|params|29", "F |params|87", "G END|params|138", "M text",
// "L text". A verb in `chain` runs its command line through the dispatcher while it is handled,
// as a command handler or a macro issuing commands does.
std::vector<std::string> g_calls;
std::map<std::string, std::string> g_chain;
std::vector<unsigned> g_stackAtMacro;  // commands waiting on the stack when each macro starts

std::string FirstWord(const char* text) {
    std::string t = text;
    return t.substr(0, t.find(' '));
}

void Chain(SessionContext* s, const std::string& key) {
    auto it = g_chain.find(key);
    if (it != g_chain.end()) PcmdExecute(s, it->second.c_str());
}

void RecEdit(SessionContext* s, const char* verb, const char* params, uint32_t code) {
    g_calls.push_back(std::string("E ") + verb + "|" + params + "|" + std::to_string(code));
    Chain(s, verb);
}
void RecFlist(SessionContext* s, const char* params, uint32_t code) {
    g_calls.push_back(std::string("F |") + params + "|" + std::to_string(code));
}
void RecGeneral(SessionContext* s, const char* verb, const char* params, uint32_t code) {
    g_calls.push_back(std::string("G ") + verb + "|" + params + "|" + std::to_string(code));
    Chain(s, verb);
}
int RecMacro(SessionContext* s, const char* text) {
    g_calls.push_back(std::string("M ") + text);
    g_stackAtMacro.push_back(s->pcmdStack.count);
    Chain(s, FirstWord(text));
    return 0;
}
void RecLineCmd(SessionContext* s, EditRecord* edit, const char* text) { g_calls.push_back(std::string("L ") + text); }

enum Context { NONE, EDIT, EDIT_NO_RECORD, FLIST, DIALOG };

struct Dispatch : ::testing::Test {
    TestSession t;
    EditRecord editRecord = {};  // the recording switches never look inside
    std::vector<TaskNode*> tasks;

    void SetUp() override {
        g_calls.clear();
        g_chain.clear();
        g_stackAtMacro.clear();
        g_pcmdSwitches = {RecEdit, RecFlist, RecGeneral, RecMacro, RecLineCmd};
    }
    void TearDown() override {
        PcmdSwitchesReset();
        for (TaskNode* n : tasks) {
            DListRemove(&t.s->taskList, &n->link);
            MemFree(n);
        }
        while (t.s->cmdAliases.head) AliasDelete(&t.s->cmdAliases, reinterpret_cast<AliasNode*>(t.s->cmdAliases.head));
    }
    void Enter(Context c) {
        if (c == NONE) return;
        TaskNode* n = MemNew<TaskNode>();
        n->kind = c == FLIST ? TASK_FLIST : c == DIALOG ? TASK_DIALOG : TASK_EDIT;
        if (c == EDIT) n->edit = &editRecord;
        DListPush(&t.s->taskList, &n->link);
        tasks.push_back(n);
    }
};

struct LineCase {
    const char* what;
    Context context;
    std::vector<std::string> aliases;
    std::map<std::string, std::string> chain;
    std::string line;
    std::vector<std::string> calls;
    std::vector<std::string> messages;
};

std::string Repeat(char c, size_t n) { return std::string(n, c); }

const std::string kLine1023 = "NOP " + Repeat('x', 1019);
const std::string kLine1024 = "NOP " + Repeat('x', 1020);

const LineCase kLines[] = {
    {"parts run in order, empty parts dropped", EDIT, {}, {}, "FIND A;;  ;CHANGE B C",
     {"E FIND|A|29", "E CHANGE|B C|5"}, {}},
    {"a quoted ';' does not split; quotes stay", EDIT, {}, {}, "FIND 'A;B'", {"E FIND|'A;B'|29"}, {}},
    {"double quotes too; blanks before ';' stay", EDIT, {}, {}, "find \"x;y\" ; save",
     {"E FIND|\"x;y\" |29", "E SAVE||59"}, {}},
    {"an unclosed quote runs to the end", EDIT, {}, {}, "FIND 'A;B;TOP", {"E FIND|'A;B;TOP|29"}, {}},
    {"verb upper-cased, parameters in their own case", EDIT, {}, {}, "Find abC  def",
     {"E FIND|abC  def|29"}, {}},
    {"leading blanks and semicolons skipped", EDIT, {}, {}, "  ;; TOP  ", {"E TOP||72"}, {}},
    {"alias replaces the verb only", EDIT, {"F FIND"}, {}, "f abc", {"E FIND|abc|29"}, {}},
    {"a macro gets the segment as typed, not the alias", NONE, {"ZZ MYMAC"}, {}, "zz 1 2", {"M zz 1 2"}, {}},
    {"an alias in lower case never applies", EDIT, {"ff FIND"}, {}, "ff x", {"M ff x"}, {}},
    {"Edit table before the general table", EDIT, {}, {}, "HELP x;END", {"E HELP|x|33", "G END||138"}, {}},
    {"File List table, SEARCH has FIND's code", FLIST, {}, {}, "FIND a;SEARCH b;HELP",
     {"F |a|87", "F |b|87", "F ||89"}, {}},
    {"a File List knows no NUMBER: macro", FLIST, {}, {}, "NUMBER 5", {"M NUMBER 5"}, {}},
    {"no task: Edit words are macros, general words run", NONE, {}, {}, "FIND x;END;HELP",
     {"M FIND x", "G END||138", "G HELP||147"}, {}},
    {"a dialog task gives the general table", DIALOG, {}, {}, "SAVE;SPLITH", {"M SAVE", "G SPLITH||172"}, {}},
    {"':' drops its colons, '.' stays", EDIT, {}, {}, ":cc;.lab;::d", {"L cc", "L .lab", "L d"}, {}},
    {"':' is a line command only in an edit", NONE, {}, {}, ":cc", {"M :cc"}, {}},
    {"an edit task without record ignores a line command", EDIT_NO_RECORD, {}, {}, ":cc;TOP",
     {"E TOP||72"}, {"Not in EDIT, command ignored."}},
    {"a verb of 32 characters is in no table", EDIT, {}, {}, "FIND" + Repeat('X', 28) + " a",
     {"M FIND" + Repeat('X', 28) + " a"}, {}},
    {"1023 characters are accepted", NONE, {}, {}, kLine1023, {"G NOP|" + Repeat('x', 1019) + "|156"}, {}},
    {"1024 characters run nothing", NONE, {}, {}, kLine1024, {},
     {"Primary command exceeds max length allowed.\nCommand not processed:\n\n" + kLine1024.substr(0, 128) + "..."}},
    {"a line issued by a running command runs before the rest", EDIT, {}, {{"PCMDEDIT", "TOP;BOTTOM"}},
     "PCMDEDIT;SAVE", {"G PCMDEDIT||158", "E TOP||72", "E BOTTOM||2", "E SAVE||59"}, {}},
    {"nested macros keep the rest of the outer line", EDIT, {}, {{"MYMACRO", "INNER;TOP"}, {"INNER", "LEFT"}},
     "MYMACRO;SAVE", {"M MYMACRO", "M INNER", "E LEFT||40", "E TOP||72", "E SAVE||59"}, {}},
    {"a command in a macro starting a macro", EDIT, {}, {{"OUTER", "RFIND;SAVE"}, {"RFIND", "INNER"}},
     "OUTER;BOTTOM", {"M OUTER", "E RFIND||56", "M INNER", "E SAVE||59", "E BOTTOM||2"}, {}},
    {"an empty line does nothing", EDIT, {}, {}, "", {}, {}},
    {"only separators do nothing", EDIT, {}, {}, " ; ;; ", {}, {}},
};

TEST_F(Dispatch, CommandLines) {
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(c.what);
        SetUp();
        Ui().messages.clear();
        for (TaskNode* n : tasks) {
            DListRemove(&t.s->taskList, &n->link);
            MemFree(n);
        }
        tasks.clear();
        while (t.s->cmdAliases.head)
            AliasDelete(&t.s->cmdAliases, reinterpret_cast<AliasNode*>(t.s->cmdAliases.head));
        Enter(c.context);
        for (const std::string& a : c.aliases) ASSERT_EQ(AliasAdd(t.s, &t.s->cmdAliases, a.c_str(), 1), 0);
        g_chain = c.chain;

        PcmdExecute(t.s, c.line.c_str());

        EXPECT_EQ(g_calls, c.calls);
        EXPECT_EQ(Ui().messages, c.messages);
        EXPECT_EQ(t.s->pcmdStack.count, 0u);
        EXPECT_EQ(t.s->pcmdStack.head, nullptr);
        EXPECT_EQ(t.s->pcmdStackSaved.head, nullptr);
    }
}

TEST_F(Dispatch, MacroStartsOnAnEmptyStack) {
    Enter(EDIT);
    g_chain = {{"MAC1", "MAC2;TOP"}};
    PcmdExecute(t.s, "TOP;MAC1;SAVE;BOTTOM");
    EXPECT_EQ(g_stackAtMacro, (std::vector<unsigned>{0, 0}));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"E TOP||72", "M MAC1", "M MAC2", "E TOP||72", "E SAVE||59",
                                                 "E BOTTOM||2"}));
}

TEST_F(Dispatch, TooLongLineKeepsWhatTheStackHeld) {
    Enter(EDIT);
    g_chain = {{"PCMDEDIT", kLine1024}};
    PcmdExecute(t.s, "PCMDEDIT;SAVE");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"G PCMDEDIT||158", "E SAVE||59"}));
    ASSERT_EQ(Ui().messages.size(), 1u);
}

TEST_F(Dispatch, PushAndPop) {
    PcmdQueuePush(t.s, "A 1; B 2");
    PcmdQueuePush(t.s, "C");
    EXPECT_EQ(t.s->pcmdStack.count, 3u);
    EXPECT_STREQ(PcmdQueuePop(t.s), "C");
    EXPECT_STREQ(PcmdQueuePop(t.s), "A 1");
    EXPECT_STREQ(PcmdQueuePop(t.s), "B 2");
    EXPECT_STREQ(PcmdQueuePop(t.s), "");
    EXPECT_EQ(PcmdQueuePop(t.s), t.s->pcmdCurrent);
}

TEST(CommandTables, RowsAndCodes) {
    struct TableCase {
        const PcmdTableEntry* table;
        int rows;
        uint32_t low, high;
        std::vector<uint32_t> missing;
    };
    const TableCase tables[] = {
        {EditCmdTable, 75, 1, 76, {45}},
        {FListCmdTable, 37, 77, 114, {96, 107}},
        {GeneralCmdTable, 71, 115, 183, {}},
    };
    for (const TableCase& c : tables) {
        int n = 0;
        std::map<uint32_t, int> codes;
        for (; c.table[n].word[0]; n++) {
            EXPECT_LE(strlen(c.table[n].word), 31u);
            EXPECT_GE(c.table[n].code, c.low);
            EXPECT_LE(c.table[n].code, c.high);
            codes[c.table[n].code]++;
            EXPECT_EQ(PcmdTableLookup(c.table, c.table[n].word) <= n, true);
        }
        EXPECT_EQ(n, c.rows);
        for (uint32_t code = c.low; code <= c.high; code++) {
            bool missing = std::find(c.missing.begin(), c.missing.end(), code) != c.missing.end();
            EXPECT_EQ(codes.count(code) == 0, missing) << code;
        }
    }
    struct Word {
        const PcmdTableEntry* table;
        const char* word;
        uint32_t code;
        uint32_t listed;
    };
    const Word words[] = {
        {EditCmdTable, "NOTELINE", 46, 1}, {EditCmdTable, "XSTACK", 76, 1},  {EditCmdTable, "SHOWRAM", 64, 0},
        {EditCmdTable, "TABS", 71, 0},     {FListCmdTable, "SEARCH", 87, 0}, {FListCmdTable, "MAKEDIR", 95, 1},
        {FListCmdTable, "LEFT", 91, 0},    {GeneralCmdTable, "3270ENTER", 139, 0},
        {GeneralCmdTable, "SPLITV", 172, 0}, {GeneralCmdTable, "LISTDRIVE", 152, 0},
        {GeneralCmdTable, "XLATETBLRESTORE", 183, 0}, {GeneralCmdTable, "END", 138, 1},
    };
    for (const Word& w : words) {
        int i = PcmdTableLookup(w.table, w.word);
        ASSERT_GE(i, 0) << w.word;
        EXPECT_EQ(w.table[i].code, w.code) << w.word;
        EXPECT_EQ(w.table[i].listed, w.listed) << w.word;
    }
    EXPECT_EQ(PcmdTableLookup(EditCmdTable, "find"), -1);
    EXPECT_EQ(PcmdTableLookup(EditCmdTable, ""), -1);
    EXPECT_EQ(PcmdTableLookup(GeneralCmdTable, "CMDHISTORYRESTORE"), 7);
    EXPECT_EQ(PcmdIsKnown("SORT"), 1);      // Edit and File List
    EXPECT_EQ(PcmdIsKnown("ALLLOWER"), 1);  // File List only
    EXPECT_EQ(PcmdIsKnown("SWAP"), 1);
    EXPECT_EQ(PcmdIsKnown("swap"), 0);
    EXPECT_EQ(PcmdIsKnown("MYMAC"), 0);
}

TEST(Aliases, AddFindDelete) {
    TestSession t;
    SList list = {};
    EXPECT_EQ(AliasAdd(t.s, &list, "FIND X", 1), -1);
    EXPECT_EQ(Ui().messages,
              (std::vector<std::string>{"'FIND' is an existing Vyn primary command, it can not be used as an alias."}));
    EXPECT_EQ(AliasAdd(t.s, &list, "", 1), -1);
    EXPECT_EQ(AliasAdd(t.s, &list, nullptr, 1), -1);
    EXPECT_EQ(AliasAdd(t.s, &list, "COBOL CBL", 0), 0);  // the refuse flag clear: no check
    EXPECT_EQ(AliasAdd(t.s, &list, "FIND CBLX", 0), 0);
    EXPECT_EQ(AliasAdd(t.s, &list, "C   CHANGE ALL ", 1), 0);
    EXPECT_EQ(AliasAdd(t.s, &list, "C CHANGE", 1), 0);  // duplicates are kept
    EXPECT_EQ(AliasAdd(t.s, &list, "ABCDEFGHIJKLMNOPQ ABCDEFGHIJKLMNOPQRS", 1), 0);
    EXPECT_EQ(Ui().messages.size(), 1u);

    AliasNode* c = AliasFind(&list, "C");
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->actual, "CHANGE ALL ");
    EXPECT_EQ(AliasFind(&list, "c"), nullptr);
    EXPECT_STREQ(AliasFind(&list, "ABCDEFGHIJKLMN")->actual, "ABCDEFGHIJKLMNO");  // words cut to their fields

    AliasDelete(&list, c);
    EXPECT_STREQ(AliasFind(&list, "C")->actual, "CHANGE");
    EXPECT_STREQ(AliasFind(&list, "COBOL")->actual, "CBL");
    while (list.head) AliasDelete(&list, reinterpret_cast<AliasNode*>(list.head));
}

TEST(Dispatcher, UnknownVerbReachesTheMacroDriver) {
    TestSession t;
    PcmdSwitchesReset();
    const struct {
        const char* line;
        const char* shown;
    } cases[] = {
        {"mymac a b", "MYMAC.C"},
        {"NOSUCH", "NOSUCH.C"},
        {"C:\\macros\\tool.c x", "TOOL.C"},
        {"\"C:\\my macros\\fix.c\" y", "FIX.C"},
    };
    for (const auto& c : cases) {
        Ui().messages.clear();
        PcmdExecute(t.s, c.line);
        EXPECT_EQ(Ui().messages, (std::vector<std::string>{std::string("Unable to find macro source file:\n\n") + c.shown}))
            << c.line;
    }
}

// ---- The two Enter signals of the command field -------------------------------------------------

struct Signals {
    int s3270, cr;
    bool operator==(const Signals& o) const { return s3270 == o.s3270 && cr == o.cr; }
};
std::ostream& operator<<(std::ostream& o, const Signals& s) { return o << "{3270 " << s.s3270 << ", CR " << s.cr << "}"; }

void CtrlHeld(bool held) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_CONTROL] = held ? 0x80 : 0;
    SetKeyboardState(keys);
}

TEST(EnterKeys, EnterKeyClassify) {
    TestSession t;
    const DWORD kMain = 0x001C0001, kKeypad = 0x011C0001, kKeypadRepeat = 0x411C0001, kMainRepeat = 0x401C0001;
    const struct {
        const char* key3270;
        DWORD flags;
        bool ctrl;
        Signals expect;
    } cases[] = {
        {"RightCtrl", kMain, false, {0, 1}},         // the defaults: Enter is Carriage Return
        {"RightCtrl", kKeypad, false, {0, 1}},
        {"RightCtrl", kMain, true, {0, 1}},
        {"Enter", kMain, false, {1, 0}},
        {"Enter", kMainRepeat, false, {1, 0}},
        {"Enter", kKeypad, false, {0, 1}},           // keypad Enter then gives Carriage Return
        {"Enter", kMain, true, {0, 1}},              // Ctrl+Enter is another key
        {"NumKeypadEnter", kKeypad, false, {1, 0}},
        {"NumKeypadEnter", kKeypadRepeat, false, {1, 0}},
        {"NumKeypadEnter", kMain, false, {0, 1}},
        {"NumKeypadEnter", kKeypad, true, {0, 1}},
        {"Ctrl+Enter", kMain, true, {1, 0}},
        {"Ctrl+Enter", kKeypad, true, {1, 0}},
        {"Ctrl+Enter", kMain, false, {0, 1}},
    };
    for (const auto& c : cases) {
        StrCopyField(t.s->enterKeyName, c.key3270);
        StrCopyField(t.s->crKeyName, strcmp(c.key3270, "Enter") ? "Enter" : "NumKeypadEnter");
        CtrlHeld(c.ctrl);
        Signals got = {-1, -1};
        EnterKeyClassify(t.s, VK_RETURN, (LPARAM)c.flags, &got.s3270, &got.cr);
        EXPECT_EQ(got, c.expect) << c.key3270 << " flags " << std::hex << c.flags << " ctrl " << c.ctrl;
    }
    CtrlHeld(false);
}

TEST(EnterKeys, RightCtrlClassify) {
    TestSession t;
    const struct {
        const char* key3270;
        const char* keyCr;
        Signals expect;
    } cases[] = {
        {"RightCtrl", "Enter", {1, 0}},
        {"Enter", "RightCtrl", {0, 1}},
        {"Enter", "NumKeypadEnter", {0, 0}},
        {"Ctrl+Enter", "Enter", {0, 0}},
    };
    for (const auto& c : cases) {
        StrCopyField(t.s->enterKeyName, c.key3270);
        StrCopyField(t.s->crKeyName, c.keyCr);
        Signals got = {-1, -1};
        RightCtrlClassify(t.s, &got.s3270, &got.cr);
        EXPECT_EQ(got, c.expect) << c.key3270 << " / " << c.keyCr;
    }
}

TEST(EnterKeys, CtrlReleases) {
    // Key-up flags as the system delivers them for the right Ctrl key (extended) and the left one.
    const struct {
        DWORD flags;
        int right, left;
    } cases[] = {
        {0xC11D0001, 1, 0},  // right Ctrl released
        {0xC01D0001, 0, 1},  // left Ctrl released
        {0x011D0001, 0, 0},  // right Ctrl pressed
        {0x001D0001, 0, 0},  // left Ctrl pressed
        {0xC11D0002, 0, 0},  // repeat count 2
        {0xC11C0001, 0, 0},  // keypad Enter released
        {0xE11D0001, 0, 0},  // with Alt (context bit)
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyIsRightCtrlUp((LPARAM)c.flags), c.right) << std::hex << c.flags;
        EXPECT_EQ(KeyIsLeftCtrlUp((LPARAM)c.flags), c.left) << std::hex << c.flags;
    }
}

TEST(EnterKeys, ScrollModeSteps) {
    const struct {
        const char* from;
        const char* to;
    } cases[] = {{"CSR", "HALF"}, {"HALF", "PAGE"}, {"PAGE", "DATA"}, {"DATA", "MAX"},
                 {"MAX", "CSR"},  {"csr", "PAGE"},  {"", "PAGE"},     {"10", "PAGE"}};
    for (const auto& c : cases) EXPECT_STREQ(ScrollModeNext(c.from), c.to) << c.from;
}

// The carriage-return step with no task on top. With a display the field is a real (hidden) edit
// control, so that what the step leaves in it can be checked; without one only the calls are.
struct CarriageReturn : Dispatch {
    HWND field = nullptr;
    void SetUp() override {
        Dispatch::SetUp();
        field = CreateWindowExA(0, "EDIT", "", WS_POPUP | ES_AUTOHSCROLL, 0, 0, 200, 20, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
        t.s->cmdField = field;
    }
    void TearDown() override {
        t.s->cmdField = nullptr;
        if (field) DestroyWindow(field);
        Dispatch::TearDown();
    }
    void Type(const char* text) {
        if (field) SetWindowTextA(field, text);
    }
    void ExpectField(const std::string& expected, const char* what) {
        if (!field) return;
        char text[1024] = "";
        GetWindowTextA(field, text, sizeof text);
        EXPECT_EQ(std::string(text), expected) << what;
    }
};

TEST_F(CarriageReturn, Signal3270RunsTheTextAndClearsTheField) {
    const struct {
        const char* typed;
        std::vector<std::string> calls;
        const char* after;
    } cases[] = {
        {"NOP a;END", {"G NOP|a|156", "G END||138"}, ""},
        {"&NOP a", {"G NOP|a|156"}, "&NOP a"},  // kept for repetition, run without the '&'
        {"&&NOP", {"M &NOP"}, "&&NOP"},          // only one '&' is dropped
        {"mymac", {"M mymac"}, ""},
    };
    for (const auto& c : cases) {
        g_calls.clear();
        Type(c.typed);
        PcmdCarriageReturn(t.s, c.typed, 1, 0);
        EXPECT_EQ(g_calls, c.calls) << c.typed;
        ExpectField(c.after, c.typed);
    }
}

TEST_F(CarriageReturn, CarriageReturnRunsNothing) {
    Type("NOP a");
    PcmdCarriageReturn(t.s, "NOP a", 0, 1);
    EXPECT_TRUE(g_calls.empty());
    ExpectField("NOP a", "after Carriage Return");
    ASSERT_EQ(Ui().dialogs, (std::vector<std::string>{"PopupMsg"}));
    EXPECT_EQ(std::string(VarGet(t.s, "PopupMsg.MsgID")), "PROCPCMD50");

    Ui().dialogs.clear();
    PcmdCarriageReturn(t.s, "NOP a", 0, 0);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(Ui().dialogs.empty());
    EXPECT_TRUE(Ui().messages.empty());
}

TEST_F(CarriageReturn, ThreeTwentyEnterCommandReadsTheField) {
    if (!field) GTEST_SKIP() << "no display for the command field";
    Type("NOP z");
    // The recording general switch took 3270ENTER itself; the real one hands the field on.
    g_pcmdSwitches.general = [](SessionContext* s, const char* verb, const char* params, uint32_t code) {
        if (code == 139) GeneralPcmdSwitch(s, verb, params, code);
        else RecGeneral(s, verb, params, code);
    };
    g_calls.clear();
    PcmdExecute(t.s, "3270enter");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"G NOP|z|156"}));
    ExpectField("", "after 3270ENTER");
}

}  // namespace

namespace {

TEST(MainWindow, FitColumns) {
    const struct {
        const char* what;
        int maximized, current, fitBefore, columns;
        int widthAfter, fitAfter;
    } cases[] = {
        {"wider by 10 columns, first fit remembered", 0, 80, 0, 90, 800 + 10 * 8, 80},
        {"narrower", 0, 80, 0, 70, 800 - 10 * 8, 80},
        {"an earlier remembered count is kept", 0, 90, 80, 80, 800 - 10 * 8, 80},
        {"the current count changes nothing", 0, 80, 0, 80, 800, 0},
        {"maximised: nothing", 1, 80, 0, 100, 800, 0},
        {"a count below 1: nothing", 0, 80, 0, 0, 800, 0},
        {"a resulting width of 0 changes nothing", 0, 200, 0, 100, 800, 0},
    };
    for (const auto& c : cases) {
        TestSession t;
        t.s->maximized = c.maximized;
        t.s->textColumns = c.current;
        t.s->fitColumns = c.fitBefore;
        t.s->windowWidth = 800;
        t.s->charWidth = 8;
        MainWndFitColumns(t.s, c.columns);
        EXPECT_EQ(t.s->windowWidth, c.widthAfter) << c.what;
        EXPECT_EQ(t.s->fitColumns, c.fitAfter) << c.what;
    }
}

}  // namespace

namespace {

// A line command goes into the prefix field of the cursor line, or of the line on row 1 when the
// cursor row shows no line (the cursor then moves there).
TEST(Dispatcher, LineCommandTargetsTheCursorLine) {
    const struct {
        const char* what;
        int cursorRow;
        const char* line;
        int target;  // frame row whose line gets the text
        const char* field;
        int cursorAfter;
    } cases[] = {
        {"cursor on row 2", 2, ":cc", 2, "cc", 2},
        {"colons dropped, label kept", 2, "::.lab", 2, ".lab", 2},
        {"no cursor row: row 1", 0, ":d3", 1, "d3", 1},
        {"cursor row without a line: row 1", 3, ":i", 1, "i", 1},
    };
    for (const auto& c : cases) {
        TestSession t;
        PcmdSwitchesReset();
        EditRecord* e = MemNew<EditRecord>();
        e->session = t.s;
        LineRecord* lines[2] = {MemNew<LineRecord>(), MemNew<LineRecord>()};
        e->frame[0] = lines[0];
        e->frame[1] = lines[1];
        e->cursorRow = c.cursorRow;
        TaskNode* task = MemNew<TaskNode>();
        task->kind = TASK_EDIT;
        task->edit = e;
        DListPush(&t.s->taskList, &task->link);

        PcmdExecute(t.s, c.line);

        std::string field(lines[c.target - 1]->lineCmd);
        EXPECT_EQ(field.substr(0, field.find(' ')), c.field) << c.what;
        EXPECT_EQ(e->cursorRow, c.cursorAfter) << c.what;
        EXPECT_EQ(e->repaintAll, 1) << c.what;
        EXPECT_TRUE(Ui().messages.empty()) << c.what;

        DListRemove(&t.s->taskList, &task->link);
        MemFree(task);
        MemFree(lines[0]);
        MemFree(lines[1]);
        MemFree(e);
    }
}

}  // namespace

namespace {

// The Carriage Return signal in an edit whose cursor row shows a line: column 1 of the next row,
// nothing runs.
TEST(EnterKeys, CarriageReturnInAnEditMovesToTheNextRow) {
    TestSession t;
    g_calls.clear();
    g_pcmdSwitches = {RecEdit, RecFlist, RecGeneral, RecMacro, RecLineCmd};
    t.s->textRows = 20;
    EditRecord* e = MemNew<EditRecord>();
    e->session = t.s;
    LineRecord* lines[2] = {MemNew<LineRecord>(), MemNew<LineRecord>()};
    lines[0]->type = LINE_DATA;
    lines[1]->type = LINE_DATA;
    e->frame[0] = lines[0];
    e->frame[1] = lines[1];
    e->cursorRow = 1;
    e->cursorCol = 17;
    TaskNode* task = MemNew<TaskNode>();
    task->kind = TASK_EDIT;
    task->edit = e;
    DListPush(&t.s->taskList, &task->link);

    PcmdCarriageReturn(t.s, "FIND X", 0, 1);

    EXPECT_EQ(e->cursorRow, 2);
    EXPECT_EQ(e->cursorCol, 1);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(Ui().messages.empty());
    EXPECT_TRUE(Ui().dialogs.empty());

    PcmdSwitchesReset();
    DListRemove(&t.s->taskList, &task->link);
    MemFree(task);
    MemFree(lines[0]);
    MemFree(lines[1]);
    MemFree(e);
}

}  // namespace
