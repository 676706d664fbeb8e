// The dispatcher: splitting, quoting, the command stack, aliases, the table chosen by the task on
// top, macros for unknown verbs, the limits; the Enter key signals of the command field and what
// the keys, wheels and buttons of the command area run; its layout.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/kalver/kwindows.h"
#include "core/alias.h"
#include "core/calls.h"
#include "core/memory.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "shell/cmdarea.h"
#include "shell/cmdline.h"
#include "shell/dispatch.h"
#include "shell/kalver/cmdfield.h"
#include "shell/kalver/ui_kalver.h"
#include "shell/generalcmdcodes.h"
#include "shell/keys.h"
#include "shell/mainframe.h"
#include "shell/scrollturn.h"
#include "support/ui_script.h"

namespace {

// Every switch call, in order: "E FIND|params|29", "F |params|87", "G END|params|138", "M text",
// "L text". A verb in `chain` runs its command line through the dispatcher while it is handled,
// as a command handler or a macro issuing commands does.
std::vector<std::string> g_calls;
// Keys are matched exactly: the upper-cased verb for the Edit and general recorders, but the first
// word as typed for a macro, since macro text keeps its case.
std::map<std::string, std::string> g_chain;
std::vector<unsigned> g_stackAtMacro;  // commands waiting on the stack when each macro starts

// Without a blank, find gives npos and substr returns the whole text, so a macro name without
// parameters works too.
std::string FirstWord(const char* text) {
    std::string t = text;
    return t.substr(0, t.find(' '));
}

// Re-enters the dispatcher while the outer line's remaining commands still wait, which is the
// situation the nesting tests need. A chained line that contains its own key would recurse without
// end.
void Chain(SessionContext* s, const std::string& key) {
    auto it = g_chain.find(key);
    if (it != g_chain.end()) PcmdExecute(s, it->second.c_str());
}

// The call is recorded before the chained line runs, so an outer command stands before the inner
// ones in g_calls.
void RecEdit(SessionContext* s, const char* verb, const char* params, uint32_t code) {
    g_calls.push_back(std::string("E ") + verb + "|" + params + "|" + std::to_string(code));
    Chain(s, verb);
}
// This switch receives no verb, so synonyms can be told apart only by their code. File List calls
// start no chained line.
void RecFlist(SessionContext* s, const char* params, uint32_t code) {
    g_calls.push_back(std::string("F |") + params + "|" + std::to_string(code));
}
void RecGeneral(SessionContext* s, const char* verb, const char* params, uint32_t code) {
    g_calls.push_back(std::string("G ") + verb + "|" + params + "|" + std::to_string(code));
    Chain(s, verb);
}
// The stack count is taken before the chained line runs; afterwards it would show what the nested
// commands did instead of what the macro found at its start.
int RecMacro(SessionContext* s, const char* text) {
    g_calls.push_back(std::string("M ") + text);
    g_stackAtMacro.push_back(s->pcmdStack.count);
    Chain(s, FirstWord(text));
    return 0;
}
void RecLineCmd(SessionContext* s, EditRecord* edit, const char* text) { g_calls.push_back(std::string("L ") + text); }

// NONE puts no task on the list. EDIT_NO_RECORD gives a task of the edit kind that has no edit
// record attached.
enum Context { NONE, EDIT, EDIT_NO_RECORD, FLIST, DIALOG };

// Runs the real dispatcher against recording switches, so a test sees which switch got which verb,
// parameters and code without any command taking effect. The fixture owns the task nodes in
// `tasks`; the edit record belongs to the fixture itself and is only pointed to.
struct Dispatch : ::testing::Test {
    TestSession t;
    EditRecord editRecord = {};  // the recording switches never look inside
    std::vector<TaskNode*> tasks;

    void SetUp() override {
        g_calls.clear();
        g_chain.clear();
        g_stackAtMacro.clear();
        // The order is that of the switch fields: Edit, File List, general, macro, line command.
        g_pcmdSwitches = {RecEdit, RecFlist, RecGeneral, RecMacro, RecLineCmd};
    }
    // The switches are global and would otherwise go on recording in later tests. Each node is
    // unlinked before it is freed, because the session's task list still refers to it.
    void TearDown() override {
        PcmdSwitchesReset();
        for (TaskNode* n : tasks) {
            DListRemove(&t.s->taskList, &n->link);
            MemFree(n);
        }
        while (t.s->cmdAliases.head) AliasDelete(&t.s->cmdAliases, reinterpret_cast<AliasNode*>(t.s->cmdAliases.head));
    }
    // Pushes the task on top of the list, where the dispatcher looks when it chooses a table.
    // EDIT_NO_RECORD falls through to TASK_EDIT but skips the assignment of the record, so it
    // relies on a new node having a null edit pointer.
    void Enter(Context c) {
        if (c == NONE) return;
        TaskNode* n = MemNew<TaskNode>();
        n->kind = c == FLIST ? TASK_FLIST : c == DIALOG ? TASK_DIALOG : TASK_EDIT;
        if (c == EDIT) n->edit = &editRecord;
        DListPush(&t.s->taskList, &n->link);
        tasks.push_back(n);
    }
};

// One command line with the state it runs in and everything it must cause. `calls` and `messages`
// are compared whole and in order, so an extra call fails as surely as one that is absent.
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

// "NOP " takes 4 characters, so with 1019 more this line is 1023 long, the longest one accepted.
const std::string kLine1023 = "NOP " + Repeat('x', 1019);
// One character more, 4 + 1020 = 1024, and the whole line is refused. The message then quotes its
// first 128 characters followed by "...".
const std::string kLine1024 = "NOP " + Repeat('x', 1020);

// In the first row "FIND A;;  ;CHANGE B C" splits into "FIND A", "", "  " and "CHANGE B C"; the
// two blank parts vanish and two calls remain. Blanks before a semicolon belong to the parameters,
// which is why the third row expects a blank before the bar.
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

// All rows share one fixture and one session, so the loop has to undo by hand what the row before
// left behind: records, messages, tasks and aliases.
TEST_F(Dispatch, CommandLines) {
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(c.what);
        // Called again on purpose: it empties the records and the chain and installs the recorders
        // anew. It does not touch tasks or aliases, which are removed below.
        SetUp();
        Ui().messages.clear();
        // A task left from the previous row would still be on top in a row with the context NONE
        // and would choose the wrong table.
        for (TaskNode* n : tasks) {
            DListRemove(&t.s->taskList, &n->link);
            MemFree(n);
        }
        // The nodes are freed by now; without this the next row and TearDown would free them a
        // second time.
        tasks.clear();
        // The cast from the list head holds only while the link is the first member of AliasNode.
        while (t.s->cmdAliases.head)
            AliasDelete(&t.s->cmdAliases, reinterpret_cast<AliasNode*>(t.s->cmdAliases.head));
        Enter(c.context);
        // The first word is the alias, the rest what it stands for. A refused alias ends the test,
        // since its row would then check something else.
        for (const std::string& a : c.aliases) ASSERT_EQ(AliasAdd(t.s, &t.s->cmdAliases, a.c_str(), 1), 0);
        // Must follow SetUp, which empties the chain.
        g_chain = c.chain;

        PcmdExecute(t.s, c.line.c_str());

        EXPECT_EQ(g_calls, c.calls);
        EXPECT_EQ(Ui().messages, c.messages);
        // A finished line may leave neither waiting commands nor a saved stack behind, also after
        // nested macros and after a refused line.
        EXPECT_EQ(t.s->pcmdStack.count, 0u);
        EXPECT_EQ(t.s->pcmdStack.head, nullptr);
        EXPECT_EQ(t.s->pcmdStackSaved.head, nullptr);
    }
}

// When MAC1 starts, SAVE and BOTTOM are still to run, yet it sees 0 waiting commands; MAC2 sees 0
// as well although TOP follows it. What was set aside comes back as each macro ends: first the
// inner TOP, then SAVE and BOTTOM.
TEST_F(Dispatch, MacroStartsOnAnEmptyStack) {
    Enter(EDIT);
    g_chain = {{"MAC1", "MAC2;TOP"}};
    PcmdExecute(t.s, "TOP;MAC1;SAVE;BOTTOM");
    EXPECT_EQ(g_stackAtMacro, (std::vector<unsigned>{0, 0}));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"E TOP||72", "M MAC1", "M MAC2", "E TOP||72", "E SAVE||59",
                                                 "E BOTTOM||2"}));
}

// The long line is issued while SAVE waits on the stack. Its refusal must cost only that line:
// SAVE still runs, and the message appears once.
TEST_F(Dispatch, TooLongLineKeepsWhatTheStackHeld) {
    Enter(EDIT);
    g_chain = {{"PCMDEDIT", kLine1024}};
    PcmdExecute(t.s, "PCMDEDIT;SAVE");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"G PCMDEDIT||158", "E SAVE||59"}));
    ASSERT_EQ(Ui().messages.size(), 1u);
}

// A pushed line goes above what is already waiting, with its own parts in their order. After both
// pushes the stack reads C, A 1, B 2 from the top, and the blank before "B 2" is gone.
TEST_F(Dispatch, PushAndPop) {
    PcmdQueuePush(t.s, "A 1; B 2");
    PcmdQueuePush(t.s, "C");
    EXPECT_EQ(t.s->pcmdStack.count, 3u);
    EXPECT_STREQ(PcmdQueuePop(t.s), "C");
    EXPECT_STREQ(PcmdQueuePop(t.s), "A 1");
    EXPECT_STREQ(PcmdQueuePop(t.s), "B 2");
    // An empty stack gives an empty string, so a caller can test the text without a null check.
    EXPECT_STREQ(PcmdQueuePop(t.s), "");
    // Even with nothing to pop, the result is the session's own pcmdCurrent, so the caller must
    // not free it.
    EXPECT_EQ(PcmdQueuePop(t.s), t.s->pcmdCurrent);
}

TEST(CommandTables, RowsAndCodes) {
    // Every row reaches its handler: its word is upper case, fits, and is in no other row of the
    // table; its code is one that its switch takes, and no row of another table has it (rows of
    // one table share a code when their words are synonyms).
    struct TableCase {
        const char* name;
        const PcmdTableEntry* table;
        uint32_t low, high;  // the codes its switch takes
    };
    // The ranges adjoin without overlapping (76 then 77, 114 then 115), so a code alone tells
    // which switch it belongs to. A new code at the end of one table therefore means moving the
    // limits of the next.
    const TableCase tables[] = {
        {"Edit", EditCmdTable, 1, 76},
        {"File List", FListCmdTable, 77, 114},
        {"general", GeneralCmdTable, 115, 183},
    };
    std::map<uint32_t, std::string> codes;  // code: the table that has it
    for (const TableCase& c : tables) {
        // A table ends at the row with an empty word.
        for (int n = 0; c.table[n].word[0]; n++) {
            const PcmdTableEntry& row = c.table[n];
            SCOPED_TRACE(std::string(c.name) + " " + row.word);
            EXPECT_LE(strlen(row.word), static_cast<size_t>(PCMD_VERB_MAX));
            // The dispatcher upper-cases the verb and ends it at a blank, so a word with a small
            // letter or a blank could not be reached.
            EXPECT_EQ(std::string(row.word).find_first_of("abcdefghijklmnopqrstuvwxyz "), std::string::npos);
            // If a word stood in two rows, the lookup would give the same row number for both, and
            // one of the two would fail here.
            EXPECT_EQ(PcmdTableLookup(c.table, row.word), n);
            EXPECT_GE(row.code, c.low);
            EXPECT_LE(row.code, c.high);
            EXPECT_LE(row.listed, 1u);
            // emplace leaves an existing entry as it is, so `had` names the table that claimed the
            // code first. FIND and SEARCH, both 87 in the File List table, pass because the name
            // is the same.
            auto had = codes.emplace(row.code, c.name);
            EXPECT_EQ(had.first->second, c.name) << "code " << row.code << " is also in the " << had.first->second
                                                 << " table";
        }
    }
    struct Word {
        const PcmdTableEntry* table;
        const char* word;
        uint32_t code;
        uint32_t listed;
    };
    // Samples that pin single rows. SPLITV has the code 172, the same that the command lines above
    // expect for SPLITH: the two differ by word, not by code.
    const Word words[] = {
        {EditCmdTable, "NOTELINE", 46, 1}, {EditCmdTable, "XSTACK", 76, 1},  {EditCmdTable, "SHOWRAM", 64, 0},
        {EditCmdTable, "TABS", 71, 0},     {FListCmdTable, "SEARCH", 87, 0}, {FListCmdTable, "MAKEDIR", 95, 1},
        {FListCmdTable, "LEFT", 91, 0},    {GeneralCmdTable, "3270ENTER", 139, 0},
        {GeneralCmdTable, "SPLITV", 172, 0}, {GeneralCmdTable, "LISTDRIVE", 152, 0},
        {GeneralCmdTable, "XLATETBLRESTORE", 183, 0}, {GeneralCmdTable, "END", 138, 1},
    };
    for (const Word& w : words) {
        int i = PcmdTableLookup(w.table, w.word);
        // Stops the test on -1, which would otherwise index in front of the table.
        ASSERT_GE(i, 0) << w.word;
        EXPECT_EQ(w.table[i].code, w.code) << w.word;
        EXPECT_EQ(w.table[i].listed, w.listed) << w.word;
    }
    // The lookup itself does not fold case; the caller has to upper-case the word first.
    EXPECT_EQ(PcmdTableLookup(EditCmdTable, "find"), -1);
    // The empty word must not match the row that ends the table.
    EXPECT_EQ(PcmdTableLookup(EditCmdTable, ""), -1);
    // The result is the row's position, so a row inserted before this one changes the number
    // expected here.
    EXPECT_EQ(PcmdTableLookup(GeneralCmdTable, "CMDHISTORYRESTORE"), 7);
    // A word counts as known when it is in one of the tables, whatever task is on top.
    EXPECT_EQ(PcmdIsKnown("SORT"), 1);      // Edit and File List
    EXPECT_EQ(PcmdIsKnown("ALLLOWER"), 1);  // File List only
    EXPECT_EQ(PcmdIsKnown("SWAP"), 1);
    EXPECT_EQ(PcmdIsKnown("swap"), 0);
    EXPECT_EQ(PcmdIsKnown("MYMAC"), 0);
}

TEST(Aliases, AddFindDelete) {
    TestSession t;
    // A list of the test's own: the alias functions work on the list they are given, not only on
    // the session's.
    SList list = {};
    EXPECT_EQ(AliasAdd(t.s, &list, "FIND X", 1), -1);
    EXPECT_EQ(Ui().messages,
              (std::vector<std::string>{"'FIND' is an existing Vyn primary command, it can not be used as an alias."}));
    // Empty and null text are refused without a message; the count of messages checked below is
    // still 1.
    EXPECT_EQ(AliasAdd(t.s, &list, "", 1), -1);
    EXPECT_EQ(AliasAdd(t.s, &list, nullptr, 1), -1);
    EXPECT_EQ(AliasAdd(t.s, &list, "COBOL CBL", 0), 0);  // the refuse flag clear: no check
    EXPECT_EQ(AliasAdd(t.s, &list, "FIND CBLX", 0), 0);
    // The run of blanks after the alias is skipped, but the blank at the end stays in the stored
    // text, as the find below shows.
    EXPECT_EQ(AliasAdd(t.s, &list, "C   CHANGE ALL ", 1), 0);
    EXPECT_EQ(AliasAdd(t.s, &list, "C CHANGE", 1), 0);  // duplicates are kept
    // The alias has 17 letters and is cut to 14 (A to N); its replacement has 19 and is cut to 15
    // (A to O). Neither cut is an error.
    EXPECT_EQ(AliasAdd(t.s, &list, "ABCDEFGHIJKLMNOPQ ABCDEFGHIJKLMNOPQRS", 1), 0);
    EXPECT_EQ(Ui().messages.size(), 1u);

    // Of two aliases with the same word the one added first is found, here "CHANGE ALL " and not
    // "CHANGE".
    AliasNode* c = AliasFind(&list, "C");
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->actual, "CHANGE ALL ");
    // Case matters. As the dispatcher looks up the upper-cased verb, an alias stored in lower case
    // is never applied.
    EXPECT_EQ(AliasFind(&list, "c"), nullptr);
    EXPECT_STREQ(AliasFind(&list, "ABCDEFGHIJKLMN")->actual, "ABCDEFGHIJKLMNO");  // words cut to their fields

    // Deleting takes out just this node, so the later duplicate now comes to light.
    AliasDelete(&list, c);
    EXPECT_STREQ(AliasFind(&list, "C")->actual, "CHANGE");
    EXPECT_STREQ(AliasFind(&list, "COBOL")->actual, "CBL");
    while (list.head) AliasDelete(&list, reinterpret_cast<AliasNode*>(list.head));
}

// An alias cut to its 14 characters must not become a command word and hide that command.
TEST(Aliases, CutAliasThatIsACommandIsRefused) {
    TestSession t;
    SList list = {};
    // The alias has 15 characters, so only its cut form equals the command word. The check has to
    // look at the text as it will be stored, not as it was given.
    EXPECT_EQ(AliasAdd(t.s, &list, "CMDHISTORYSAVEX MYSAVE", 1), -1);
    EXPECT_EQ(Ui().messages, (std::vector<std::string>{
                                 "'CMDHISTORYSAVE' is an existing Vyn primary command, it can not be used as an alias."}));
    EXPECT_EQ(AliasFind(&list, "CMDHISTORYSAVE"), nullptr);
    EXPECT_EQ(AliasAdd(t.s, &list, "CMDHISTORYSAVEX MYSAVE", 0), 0);  // profile aliases are not checked
    while (list.head) AliasDelete(&list, reinterpret_cast<AliasNode*>(list.head));

    // Through the dispatcher: the command keeps its meaning.
    g_calls.clear();
    // A plain TEST has no fixture to install the recorders, so it sets them here and must reset
    // them itself.
    g_pcmdSwitches = {RecEdit, RecFlist, RecGeneral, RecMacro, RecLineCmd};
    // The refused alias leaves the session's list without it, and the verb below reaches the
    // general switch with its own code, 122.
    AliasAdd(t.s, &t.s->cmdAliases, "CMDHISTORYSAVEX MYSAVE", 1);
    PcmdExecute(t.s, "cmdhistorysave");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"G CMDHISTORYSAVE||122"}));
    PcmdSwitchesReset();
    while (t.s->cmdAliases.head) AliasDelete(&t.s->cmdAliases, reinterpret_cast<AliasNode*>(t.s->cmdAliases.head));
}

// Runs with the real switches. An unknown verb ends in the macro driver, whose message shows the
// file name alone, upper-cased, with ".C" added when the verb has no extension. A quoted path
// keeps its blank and still counts as one verb.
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
    // Both values 0 means that the key gives neither signal.
    int s3270, cr;
    bool operator==(const Signals& o) const { return s3270 == o.s3270 && cr == o.cr; }
};
// Lets a failed comparison print the two values instead of raw bytes.
std::ostream& operator<<(std::ostream& o, const Signals& s) { return o << "{3270 " << s.s3270 << ", CR " << s.cr << "}"; }

// Changes the calling thread's keyboard table, where the bit 0x80 marks a key as down. The change
// outlives the test, so a test that presses Ctrl must also release it.
void CtrlHeld(bool held) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_CONTROL] = held ? 0x80 : 0;
    SetKeyboardState(keys);
}

TEST(EnterKeys, EnterKeyClassify) {
    TestSession t;
    // Flags as in a WM_KEYDOWN message: repeat count 1 in the low word, scan code 0x1C for Enter
    // above it, bit 24 (0x01000000) for the keypad key and bit 30 (0x40000000) when the key was
    // already down. Only the keypad bit may change the outcome.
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
        // Keeps the two configured keys different. In these rows an Enter that is not the 3270 key
        // gives Carriage Return even when its name is not the configured one, such as keypad Enter
        // under "RightCtrl".
        StrCopyField(t.s->crKeyName, strcmp(c.key3270, "Enter") ? "Enter" : "NumKeypadEnter");
        CtrlHeld(c.ctrl);
        // Neither start value is a valid signal, so a result that was not written shows up.
        Signals got = {-1, -1};
        EnterKeyClassify(t.s, VK_RETURN, (LPARAM)c.flags, &got.s3270, &got.cr);
        EXPECT_EQ(got, c.expect) << c.key3270 << " flags " << std::hex << c.flags << " ctrl " << c.ctrl;
    }
    CtrlHeld(false);
}

// No key data is passed in: the caller has already recognised the right Ctrl key, and only the two
// configured names decide. "Ctrl+Enter" is a different key, so there the release gives nothing.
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
    // Five words form a ring. Anything else, be it a number, an empty text or a word in lower
    // case, goes to PAGE; "csr" therefore does not step to HALF.
    const struct {
        const char* from;
        const char* to;
    } cases[] = {{"CSR", "HALF"}, {"HALF", "PAGE"}, {"PAGE", "DATA"}, {"DATA", "MAX"},
                 {"MAX", "CSR"},  {"csr", "PAGE"},  {"", "PAGE"},     {"10", "PAGE"}};
    for (const auto& c : cases) EXPECT_STREQ(ScrollModeNext(c.from), c.to) << c.from;
}

// The carriage-return step with no task on top. The command field is the scripted one, so that
// what the step leaves in it can be checked.
struct CarriageReturn : Dispatch {
    void Type(const char* text) { Ui().cmdField = text; }
    void ExpectField(const std::string& expected, const char* what) { EXPECT_EQ(Ui().cmdField, expected) << what; }
};

// For "&&NOP" one '&' is dropped and "&NOP" remains; no table has that word, so it goes to the
// macro switch. The field keeps its text because it began with '&'.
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
        // The last two arguments are the signals: first 3270 Enter, then Carriage Return.
        PcmdCarriageReturn(t.s, c.typed, 1, 0);
        EXPECT_EQ(g_calls, c.calls) << c.typed;
        ExpectField(c.after, c.typed);
        // The "3270Enter" button gives the same signal with the field's text.
        g_calls.clear();
        // The call above may have emptied the field, and the button takes its text from there, so
        // the text is typed again.
        Type(c.typed);
        Enter3270BtnClick(t.s);
        EXPECT_EQ(g_calls, c.calls) << "button: " << c.typed;
        ExpectField(c.after, c.typed);
    }
}

// With no task on top there is no row to move to, so a popup with the id PROCPCMD50 appears
// instead and the typed text stays.
TEST_F(CarriageReturn, CarriageReturnRunsNothing) {
    Type("NOP a");
    PcmdCarriageReturn(t.s, "NOP a", 0, 1);
    EXPECT_TRUE(g_calls.empty());
    ExpectField("NOP a", "after Carriage Return");
    ASSERT_EQ(Ui().dialogs, (std::vector<std::string>{"PopupMsg"}));
    EXPECT_EQ(std::string(VarGet(t.s, "PopupMsg.MsgID")), "PROCPCMD50");

    // Emptied so that the second call, with neither signal given, can be shown to open no dialog.
    Ui().dialogs.clear();
    PcmdCarriageReturn(t.s, "NOP a", 0, 0);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(Ui().dialogs.empty());
    EXPECT_TRUE(Ui().messages.empty());
}

TEST_F(CarriageReturn, ThreeTwentyEnterCommandReadsTheField) {
    Type("NOP z");
    // The recording general switch took 3270ENTER itself; the real one hands the field on.
    g_pcmdSwitches.general = [](SessionContext* s, const char* verb, const char* params, uint32_t code) {
        // Only 3270ENTER reaches the real switch. Everything else must still be recorded, or the
        // NOP that the field holds would leave no trace.
        if (code == PCMD_GEN_3270ENTER) GeneralPcmdSwitch(s, verb, params, code);
        else RecGeneral(s, verb, params, code);
    };
    g_calls.clear();
    // The line run here is not the text in the field. 3270ENTER fetches "NOP z" from there, runs
    // it as if the signal had been given, and clears the field.
    PcmdExecute(t.s, "3270enter");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"G NOP|z|156"}));
    ExpectField("", "after 3270ENTER");
}

}  // namespace

namespace {

// The width changes by the difference in columns times the character width: from 80 to 90 columns
// at 8 pixels gives 800 + 80 = 880. From 200 to 100 would give 800 - 800 = 0, so nothing changes.
TEST(MainWindow, FitColumns) {
    const struct {
        const char* what;
        // fitBefore 0 means that no count is remembered yet. The first fit stores the count it
        // started from, and later fits leave that value alone.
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
    // Rows count from 1 while the frame array counts from 0, so target 2 is frame[1].
    const struct {
        const char* what;
        int cursorRow;
        const char* line;
        int target;  // frame row whose line gets the text
        const char* field;  // what the line commands leave there: a pending block end keeps its verb
        const char* label;
        int cursorAfter;
    } cases[] = {
        {"cursor on row 2", 2, ":cc", 2, "CC", "", 2},
        {"colons dropped, label kept", 2, "::.lab", 2, "", ".LAB", 2},
        {"no cursor row: row 1", 0, ":mm", 1, "MM", "", 1},
        {"cursor row without a line: row 1", 3, ":xx", 1, "XX", "", 1},
    };
    for (const auto& c : cases) {
        TestSession t;
        // The real line command switch is wanted here, since the test looks at what arrives in the
        // line itself.
        PcmdSwitchesReset();
        EditRecord* e = MemNew<EditRecord>();
        e->session = t.s;
        LineRecord* lines[2] = {LineNew(nullptr, nullptr, 0), LineNew(nullptr, nullptr, 0)};
        // Just rows 1 and 2 get a line, which makes row 3 the cursor row without one.
        e->frame[0] = lines[0];
        e->frame[1] = lines[1];
        e->cursorRow = c.cursorRow;
        TaskNode* task = MemNew<TaskNode>();
        task->kind = TASK_EDIT;
        task->edit = e;
        DListPush(&t.s->taskList, &task->link);

        PcmdExecute(t.s, c.line);

        // The field is padded with blanks, so it is compared up to the first one; an unused field
        // reads as "". For "::.lab" the text left after the colons starts with '.', so it lands in
        // the label and the command field stays empty.
        std::string field(lines[c.target - 1]->LineCmd());
        EXPECT_EQ(field.substr(0, field.find(' ')), c.field) << c.what;
        std::string label(lines[c.target - 1]->Label());
        EXPECT_EQ(label.substr(0, label.find(' ')), c.label) << c.what;
        EXPECT_EQ(e->cursorRow, c.cursorAfter) << c.what;
        // The prefix text changed without any key in the edit area, so the edit has to be marked
        // for repainting.
        EXPECT_EQ(e->repaintAll, 1) << c.what;
        EXPECT_TRUE(Ui().messages.empty()) << c.what;

        // The node leaves the list before it is freed, because the session is destroyed after this
        // point and must not meet it there.
        DListRemove(&t.s->taskList, &task->link);
        MemFree(task);
        LineFree(nullptr, lines[0]);
        LineFree(nullptr, lines[1]);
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
    // Recorders are installed so that an empty g_calls proves that "FIND X" was not run.
    g_pcmdSwitches = {RecEdit, RecFlist, RecGeneral, RecMacro, RecLineCmd};
    t.s->textRows = 20;
    EditRecord* e = MemNew<EditRecord>();
    e->session = t.s;
    LineRecord* lines[2] = {LineNew(nullptr, nullptr, 0), LineNew(nullptr, nullptr, 0)};
    lines[0]->type = LINE_DATA;
    lines[1]->type = LINE_DATA;
    e->frame[0] = lines[0];
    e->frame[1] = lines[1];
    // The cursor starts at row 1, column 17, so both the step down and the return to column 1 are
    // visible.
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

    // Without this later tests would inherit the recorders.
    PcmdSwitchesReset();
    DListRemove(&t.s->taskList, &task->link);
    MemFree(task);
    LineFree(nullptr, lines[0]);
    LineFree(nullptr, lines[1]);
    MemFree(e);
}

}  // namespace

namespace {

// ---- Keys, wheels and buttons of the command area ----------------------------------------------

struct CommandField : CarriageReturn {
    // Owned by the fixture and shown on rows 1 to 3 of the edit record; TearDown frees them.
    LineRecord* lines[3] = {};
    // The base part runs first, because it installs the recorders. The edit record is filled in
    // here because, unlike the dispatcher tests, the cursor and selection steps do look inside it.
    void SetUp() override {
        CarriageReturn::SetUp();
        KalverWindowsReset();
        // An edit showing three lines on rows 1 to 3, the cursor in the command field.
        editRecord.session = t.s;
        for (int i = 0; i < 3; i++) {
            lines[i] = LineNew(nullptr, nullptr, 0);
            lines[i]->type = LINE_DATA;
            editRecord.frame[i] = lines[i];
        }
        t.s->textRows = 20;
        // The default keys: the right Ctrl gives 3270 Enter, Enter gives Carriage Return. Tests
        // that change them set them for each row.
        StrCopyField(t.s->enterKeyName, "RightCtrl");
        StrCopyField(t.s->crKeyName, "Enter");
    }
    // Ctrl is released first, as the keyboard table outlives the fixture. The base part then
    // removes the tasks that point to the edit record, and only after that are its lines freed.
    void TearDown() override {
        CtrlHeld(false);
        CarriageReturn::TearDown();
        for (LineRecord* l : lines) LineFree(nullptr, l);
    }
    // Brings the fixture back to a known state between rows: one new task at most, no records,
    // cursor and selection cleared. It leaves the field's text, the key names, the keyboard table
    // and the recorded focus alone, so a row that depends on those must set them after this call.
    void Fresh(Context c) {
        for (TaskNode* n : tasks) {
            DListRemove(&t.s->taskList, &n->link);
            MemFree(n);
        }
        tasks.clear();
        Enter(c);
        g_calls.clear();
        Ui().messages.clear();
        Ui().dialogs.clear();
        editRecord.cursorRow = 0;
        editRecord.cursorCol = 0;
        editRecord.selectionActive = 0;
        t.s->ctrlCombination = 0;
        t.s->escPending = 0;
    }
    std::string Field() { return Ui().cmdField; }
};

// A result of 1 means the key is used up, 0 that the edit control handles it. A plain PageUp takes
// the field's text as its amount and empties the field; with Ctrl the text is no amount and stays.
// Backspace and Delete reach the edit's selection only when the field is empty.
TEST_F(CommandField, KeyDowns) {
    const struct {
        const char* what;
        Context context;
        const char* typed;
        int key;
        bool ctrl;
        int selection;
        int handled;
        std::vector<std::string> calls;
        const char* after;  // the field afterwards
        std::vector<std::string> messages;
    } cases[] = {
        {"PageUp with an amount", EDIT, "10", VK_PRIOR, false, 0, 1, {"E UP|10|75"}, "", {}},
        {"PageDown, empty field", EDIT, "", VK_NEXT, false, 0, 1, {"E DOWN||26"}, "", {}},
        {"Ctrl+PageUp", EDIT, "10", VK_PRIOR, true, 0, 1, {"E TOP||72"}, "10", {}},
        {"Ctrl+PageDown", EDIT, "", VK_NEXT, true, 0, 1, {"E BOTTOM||2"}, "", {}},
        {"PageUp in a File List", FLIST, "5", VK_PRIOR, false, 0, 1, {"F |5|113"}, "", {}},
        {"PageUp with nothing on top is the field's own", NONE, "10", VK_PRIOR, false, 0, 0, {}, "10", {}},
        {"Backspace deletes the selection", EDIT, "", VK_BACK, false, 1, 1, {"E DELETE||24"}, "", {}},
        {"Delete deletes the selection", EDIT, "", VK_DELETE, false, 1, 1, {"E DELETE||24"}, "", {}},
        {"Ctrl+Delete edits the field", EDIT, "", VK_DELETE, true, 1, 0, {}, "", {}},
        {"Backspace with text edits the field", EDIT, "ab", VK_BACK, false, 1, 0, {}, "ab", {}},
        {"Backspace without a selection edits the field", EDIT, "", VK_BACK, false, 0, 0, {}, "", {}},
        {"Insert is refused", EDIT, "x", VK_INSERT, false, 0, 1, {}, "x",
         {"Not allowed to change INSERT mode in current context."}},
        {"Tab with nothing on top is ignored", NONE, "x", VK_TAB, false, 0, 1, {}, "x", {}},
        {"3270 Enter is the right Ctrl: Enter runs nothing", NONE, "NOP a", VK_RETURN, false, 0, 1, {}, "NOP a", {}},
        {"a plain key is the field's own", EDIT, "x", 'A', false, 0, 0, {}, "x", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh(c.context);
        // Has to come after Fresh, which clears the selection.
        editRecord.selectionActive = c.selection;
        Type(c.typed);
        CtrlHeld(c.ctrl);
        EXPECT_EQ(CmdFieldKeyDown(t.s, c.key, 0), c.handled);
        CtrlHeld(false);
        EXPECT_EQ(g_calls, c.calls);
        EXPECT_EQ(Field(), c.after);
        EXPECT_EQ(Ui().messages, c.messages);
    }
}

// The three lines fill rows 1 to 3 only, so Up goes to row 3 although the edit has 20 text rows.
// The typed text neither runs nor disappears: these keys just move the focus.
TEST_F(CommandField, EnterAndArrowsMoveIntoTheEdit) {
    const struct {
        const char* what;
        int key;
        bool shift;
        int row, col;
    } cases[] = {
        // Enter gives the Carriage Return signal, which goes down from the field to row 1.
        {"Enter with the default keys", VK_RETURN, false, 1, 1},
        {"Down arrow", VK_DOWN, false, 1, 1},
        {"Up arrow: the last row that shows a line", VK_UP, false, 3, 10},
        {"Tab", VK_TAB, false, 1, 1},
        {"Shift+Tab", VK_TAB, true, 3, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh(EDIT);
        // Set to 2 beforehand so that the change to 3 can be seen when the focus goes into the
        // edit area.
        editRecord.focusPlace = 2;
        Type("FIND X");
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_SHIFT] = c.shift ? 0x80 : 0;
        SetKeyboardState(keys);
        EXPECT_EQ(CmdFieldKeyDown(t.s, c.key, 0x001C0001), 1);
        // Released before the checks, since a failed ASSERT leaves the test at once and would
        // leave Shift held for the tests that follow.
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
        EXPECT_EQ(editRecord.cursorRow, c.row);
        EXPECT_EQ(editRecord.cursorCol, c.col);
        EXPECT_EQ(editRecord.focusPlace, 3);
        // Taking back() of an empty list is undefined, hence the stop here.
        ASSERT_FALSE(Ui().focus.empty());
        EXPECT_EQ(Ui().focus.back(), "editarea");
        EXPECT_TRUE(g_calls.empty());
        EXPECT_EQ(Field(), "FIND X");
    }
}

// The release of the right Ctrl key gives the configured signal, unless a Ctrl combination was
// typed while it was held.
TEST_F(CommandField, RightCtrlRelease) {
    const DWORD kRightUp = 0xC11D0001, kLeftUp = 0xC01D0001;
    const struct {
        const char* what;
        const char* key3270;
        const char* keyCr;
        // Control characters as the keyboard delivers them: 3 is Ctrl+C, 24 is Ctrl+X and 1 is
        // Ctrl+A.
        std::vector<unsigned> typedWhileHeld;
        DWORD release;
        int handled;
        std::vector<std::string> calls;
        const char* after;
        std::vector<std::string> dialogs;
    } cases[] = {
        {"runs the field", "RightCtrl", "Enter", {}, kRightUp, 1, {"G NOP|b|156"}, "", {}},
        {"not after Ctrl+C", "RightCtrl", "Enter", {3}, kRightUp, 0, {}, "NOP b", {}},
        {"not after Ctrl+X", "RightCtrl", "Enter", {24}, kRightUp, 0, {}, "NOP b", {}},
        {"not after a CTRL key map letter", "RightCtrl", "Enter", {1}, kRightUp, 0, {}, "NOP b", {}},
        {"the left Ctrl key runs nothing", "RightCtrl", "Enter", {}, kLeftUp, 0, {}, "NOP b", {}},
        {"as Carriage Return with nothing on top", "Enter", "RightCtrl", {}, kRightUp, 1, {}, "NOP b",
         {"PopupMsg"}},
        {"neither signal", "Enter", "NumKeypadEnter", {}, kRightUp, 0, {}, "NOP b", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh(NONE);
        StrCopyField(t.s->enterKeyName, c.key3270);
        StrCopyField(t.s->crKeyName, c.keyCr);
        Type("NOP b");
        // Each character marks the held Ctrl as part of a combination, whether the control handles
        // it (Ctrl+C) or the key map does (Ctrl+A).
        for (unsigned ch : c.typedWhileHeld) CmdFieldChar(t.s, &ch);
        EXPECT_EQ(CmdFieldKeyUp(t.s, VK_CONTROL, (LPARAM)c.release), c.handled);
        EXPECT_EQ(g_calls, c.calls);
        EXPECT_EQ(Field(), c.after);
        EXPECT_EQ(Ui().dialogs, c.dialogs);
        // Only the right key's release is checked for clearing the mark.
        if (c.release == kRightUp) {
            EXPECT_EQ(t.s->ctrlCombination, 0u) << "the release ends the combination";
        }
    }
    // After a combination the next release runs the field again.
    Fresh(NONE);
    StrCopyField(t.s->enterKeyName, "RightCtrl");
    StrCopyField(t.s->crKeyName, "Enter");
    Type("NOP c");
    unsigned copy = 3;
    EXPECT_EQ(CmdFieldChar(t.s, &copy), 0);  // the control copies
    // The first release only ends the combination; the second, with nothing typed in between,
    // gives the signal and runs the field.
    EXPECT_EQ(CmdFieldKeyUp(t.s, VK_CONTROL, (LPARAM)kRightUp), 0);
    EXPECT_EQ(CmdFieldKeyUp(t.s, VK_CONTROL, (LPARAM)kRightUp), 1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"G NOP|c|156"}));
}

// Ctrl+V (22) is left to the control but still marks a combination, or letting go of Ctrl after a
// paste would run the field. The codes 8, 10 and 13 are passed on without a mark, although Ctrl+H,
// Ctrl+J and Ctrl+M produce them too.
TEST_F(CommandField, Characters) {
    const struct {
        const char* what;
        int escPrefix, escPending;
        unsigned ch;
        int handled;
        unsigned pendingAfter, combinationAfter;
    } cases[] = {
        {"ESC with ESC key maps sets the prefix", 1, 0, 27, 1, 1, 0},
        {"a second ESC clears it", 1, 1, 27, 1, 0, 0},
        {"ESC without ESC key maps is swallowed", 0, 0, 27, 1, 0, 0},
        {"a letter after ESC goes to the ESC key map", 1, 1, 'a', 1, 0, 0},
        {"a plain letter is typed", 1, 0, 'a', 0, 0, 0},
        {"Ctrl+A runs the CTRL key map", 0, 0, 1, 1, 0, 1},
        {"Ctrl+Z too", 0, 0, 26, 1, 0, 1},
        {"Ctrl+V pastes in the field", 0, 0, 22, 0, 0, 1},
        {"Backspace is the field's", 0, 0, 8, 0, 0, 0},
        {"Enter is the field's", 0, 0, 13, 0, 0, 0},
        {"Ctrl+J is the field's", 0, 0, 10, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh(EDIT);
        t.s->escPrefixOn = c.escPrefix;
        t.s->escPending = c.escPending;
        unsigned ch = c.ch;
        EXPECT_EQ(CmdFieldChar(t.s, &ch), c.handled);
        // The character is passed by address, yet in these rows it has to come back unchanged.
        EXPECT_EQ(ch, c.ch);
        EXPECT_EQ(t.s->escPending, c.pendingAfter);
        EXPECT_EQ(t.s->ctrlCombination, c.combinationAfter);
        EXPECT_TRUE(g_calls.empty());
    }
    t.s->escPrefixOn = 0;
}

// Only the sign of the turn counts, not its size: -240, two notches, still scrolls by the one
// configured amount. A vertical amount of "0" or no number becomes 1, while a horizontal "0"
// switches the tilt off and still swallows the message.
TEST_F(CommandField, Wheels) {
    const struct {
        const char* what;
        Context context;
        const char* vertical;    // ZMOUSEWHEEL.VSCROLL
        const char* horizontal;  // ZMOUSEWHEEL.HSCROLL
        int tilt, delta, handled;
        std::vector<std::string> calls;
    } cases[] = {
        {"turned away: up", EDIT, "3", "", 0, 120, 1, {"E UP|3|75"}},
        {"turned back: down", EDIT, "3", "", 0, -120, 1, {"E DOWN|3|26"}},
        {"at least one line", EDIT, "0", "", 0, 120, 1, {"E UP|1|75"}},
        {"no number: one line", FLIST, "", "", 0, -240, 1, {"F |1|84"}},
        {"tilt right", EDIT, "", "4", 1, 120, 1, {"E RIGHT|4|57"}},
        {"tilt left", EDIT, "", "4", 1, -120, 1, {"E LEFT|4|40"}},
        {"tilt switched off", EDIT, "", "0", 1, 120, 1, {}},
        {"nothing on top: the field scrolls", NONE, "3", "", 0, 120, 0, {}},
        {"nothing on top: the tilt is swallowed", NONE, "", "4", 1, 120, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh(c.context);
        VarPut(t.s, "ZMOUSEWHEEL.VSCROLL", c.vertical);
        VarPut(t.s, "ZMOUSEWHEEL.HSCROLL", c.horizontal);
        EXPECT_EQ(CmdFieldWheel(t.s, c.tilt, c.delta), c.handled);
        EXPECT_EQ(g_calls, c.calls);
    }
}

// A drag begun in the edit area and let go over the command field ends there.
TEST_F(CommandField, ButtonUpEndsAPendingDrag) {
    const struct {
        const char* what;
        bool endLine;
        bool anchorAfter;
    } cases[] = {
        {"an anchor without an end goes", false, false},
        {"a selection made stays", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh(EDIT);
        // The state during a drag: button down, an anchor set and, once the mouse has reached
        // another place, an end line as well. Without an end there is no selection to keep, so the
        // anchor goes and selMode drops from 2 to 0.
        editRecord.mouseButtonDown = 1;
        editRecord.selAnchorLine = lines[0];
        editRecord.selEndLine = c.endLine ? lines[1] : nullptr;
        editRecord.selMode = 2;
        CmdFieldButtonUp(t.s);
        EXPECT_EQ(editRecord.mouseButtonDown, 0);
        EXPECT_EQ(editRecord.selAnchorLine != nullptr, c.anchorAfter);
        EXPECT_EQ(editRecord.selMode, c.anchorAfter ? 2 : 0);
    }
    // The lines are freed in TearDown, so the record must not keep pointing at them.
    editRecord.selAnchorLine = editRecord.selEndLine = nullptr;
}

// The task on top decides which variable is stepped: the Edit amount, the File List amount, or
// neither.
TEST_F(CommandField, ScrollAmountButton) {
    const struct {
        const char* what;
        Context context;
        const char* before;
        const char* editAfter;
        const char* flistAfter;
        const char* caption;
    } cases[] = {
        {"MAX steps to CSR", EDIT, "MAX", "CSR", "PAGE", "Scroll=CSR"},
        {"CSR steps to HALF", EDIT, "CSR", "HALF", "PAGE", "Scroll=HALF"},
        {"an unknown amount becomes PAGE", EDIT, "7", "PAGE", "PAGE", "Scroll=PAGE"},
        {"an empty amount: nothing", EDIT, "", "", "PAGE", "old"},
        {"a File List steps its own", FLIST, "DATA", "DATA", "MAX", "Scroll=MAX"},
        {"nothing on top: nothing", NONE, "MAX", "MAX", "MAX", "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh(c.context);
        // The amount that is not under test gets a fixed value, so stepping the wrong one shows.
        VarPut(t.s, "ZEDIT.SCROLL.V.MODE", c.context == FLIST ? "DATA" : c.before);
        VarPut(t.s, "ZFLIST.OPTION.VSCROLL", c.context == FLIST ? c.before : "PAGE");
        // With nothing on top both variables hold the same amount, and both must keep it.
        if (c.context == NONE) VarPut(t.s, "ZFLIST.OPTION.VSCROLL", c.before);
        Ui().bars.clear();
        ScrollBtnClick(t.s);
        EXPECT_STREQ(VarGet(t.s, "ZEDIT.SCROLL.V.MODE"), c.editAfter);
        EXPECT_STREQ(VarGet(t.s, "ZFLIST.OPTION.VSCROLL"), c.flistAfter);
        // "old" stands for no new caption. Entries that start with "scroll " carry it, and the 7
        // characters of that prefix are cut off.
        std::string caption = "old";  // the button's caption: the last one shown
        for (const std::string& b : Ui().bars)
            if (b.compare(0, 7, "scroll ") == 0) caption = b.substr(7);
        EXPECT_EQ(caption, c.caption);
    }
}

// A control's place in its parent.
struct Box {
    int x, y, w, h;
    bool operator==(const Box& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};
std::ostream& operator<<(std::ostream& o, const Box& b) {
    return o << "{" << b.x << ", " << b.y << ", " << b.w << ", " << b.h << "}";
}

// The controls of the command area laid out from the right and the left edge, hidden ones at size 0.
TEST_F(CommandField, Layout) {
    // KalverEdition's command area and field.
    g_ui.layoutChanged = KalverLayoutChanged;
    g_ui.cmdFieldGet = KalverCmdFieldGet;
    g_ui.cmdFieldSet = KalverCmdFieldSet;
    HINSTANCE inst = GetModuleHandleA(nullptr);
    // A popup without border or caption has a client area of exactly 800 by 400, which the
    // expected places rest on. It is created without WS_VISIBLE, so nothing appears on the screen.
    HWND main = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 800, 400, nullptr, nullptr, inst, nullptr);
    ASSERT_NE(main, nullptr) << "the command area's windows need a display (DISPLAY)";
    HWND frame = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, main, nullptr, inst, nullptr);
    // Each control starts at 10 by 10, a size that none of the expected places has, so one that
    // the layout skips is noticed.
    auto child = [&](const char* cls) {
        return CreateWindowExA(0, cls, "", WS_CHILD, 0, 0, 10, 10, frame, nullptr, inst, nullptr);
    };
    SessionContext* s = t.s;
    s->mainWindow = main;
    g_kalver.cmdFrame = frame;
    g_kalver.cmdPrevButton = child("BUTTON");
    g_kalver.cmdLabel = child("STATIC");
    HWND ownField = child("EDIT");
    g_kalver.cmdField = ownField;
    g_kalver.cmdBackButton = child("BUTTON");
    g_kalver.cmdEnterButton = child("BUTTON");
    g_kalver.scrollField = child("BUTTON");
    g_kalver.cmdClearButton = child("BUTTON");
    s->charWidth = 8;
    s->textHeight = 16;
    g_kalver.cmdAreaHeight = 28;
    s->menuBarHeight = 20;
    g_kalver.taskBarHeight = 18;

    // The screen rectangle is mapped into the parent's coordinates as two points. For a control of
    // size 0 the position is dropped, because a hidden one may lie anywhere.
    auto box = [&](HWND w) {
        RECT r;
        GetWindowRect(w, &r);
        MapWindowPoints(nullptr, GetParent(w), reinterpret_cast<POINT*>(&r), 2);
        Box b = {r.left, r.top, r.right - r.left, r.bottom - r.top};
        if (b.w == 0 && b.h == 0) b.x = b.y = 0;
        return b;
    };
    const Box kHidden = {0, 0, 0, 0};
    const struct {
        const char* what;
        bool all, highViz;
        Context context;
        // Two columns differ in name from the controls they are checked against: `back` is
        // cmdPrevButton and `retrieve` is cmdBackButton.
        Box frame, back, label, field, retrieve, enter, scroll, close;
    } cases[] = {
        {"the defaults, nothing on top", false, false, NONE, {1, 20, 798, 28}, kHidden, {10, 5, 64, 18},
         {74, 3, 659, 22}, {739, 2, 32, 23}, kHidden, kHidden, {773, 2, 21, 23}},
        {"every button, high visibility, an edit", true, true, EDIT, {1, 38, 798, 28}, {2, 2, 40, 23},
         {50, 5, 64, 18}, {114, 3, 396, 22}, {516, 2, 40, 23}, {558, 2, 88, 23}, {648, 2, 104, 23},
         {754, 2, 40, 23}},
        {"the scroll amount needs a task", true, false, NONE, {1, 20, 798, 28}, {2, 2, 24, 23},
         {34, 5, 64, 18}, {98, 3, 545, 22}, {649, 2, 32, 23}, {683, 2, 88, 23}, kHidden, {773, 2, 21, 23}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh(c.context);
        for (const char* name : {"ZBACKBTN", "Z3270ENTERBTN", "ZSCROLLBTN"}) VarPut(s, name, c.all ? "TRUE" : "FALSE");
        VarPut(s, "ZHIGHVIZ", c.highViz ? "TRUE" : "FALSE");
        // Set before each layout, so that the empty text found afterwards is the layout's doing.
        SetWindowTextA(ownField, "left over");
        CmdAreaLayout(s);
        EXPECT_EQ(box(frame), c.frame);
        EXPECT_EQ(box(g_kalver.cmdPrevButton), c.back);
        EXPECT_EQ(box(g_kalver.cmdLabel), c.label);
        EXPECT_EQ(box(ownField), c.field);
        EXPECT_EQ(box(g_kalver.cmdBackButton), c.retrieve);
        EXPECT_EQ(box(g_kalver.cmdEnterButton), c.enter);
        EXPECT_EQ(box(g_kalver.scrollField), c.scroll);
        EXPECT_EQ(box(g_kalver.cmdClearButton), c.close);
        char text[64] = "x";
        GetWindowTextA(ownField, text, sizeof text);
        EXPECT_STREQ(text, "") << "the field is emptied";
    }
    // The handles live in globals that outlast this test, so they are cleared before the windows
    // go. Destroying the main window destroys its children with it.
    g_kalver.cmdField = nullptr;
    s->mainWindow = nullptr;
    g_kalver.cmdFrame = g_kalver.cmdPrevButton = g_kalver.cmdLabel = g_kalver.cmdBackButton = g_kalver.cmdEnterButton = nullptr;
    g_kalver.scrollField = g_kalver.cmdClearButton = nullptr;
    DestroyWindow(main);
}

// ---------------------------------------------------------------------------------------------
// The edition's router: what the shell runs on its own goes through the router an edition
// installs, not straight into the dispatcher.

std::vector<std::string> g_routed;

// Records the line and runs nothing, so a command given to it has no effect on the session.
int RouteRecord(SessionContext*, const char* line) {
    g_routed.push_back(line);
    return 0;
}

TEST(Router, TheShellsOwnCommandsGoThroughTheEditionsRouter) {
    struct Case {
        const char* what;
        // The lambdas capture nothing, which is what lets them convert to a plain function
        // pointer; all they need comes through the session.
        void (*run)(SessionContext* s);
        std::vector<std::string> routed;
    } cases[] = {
        {"a line typed without a pane", [](SessionContext* s) { PcmdLineNoPane(s, "HELP"); }, {"HELP"}},
        {"a mapped key", [](SessionContext* s) { KeyMapExecute(s, "SWAP", "F9"); }, {"SWAP"}},
        {"a key mapped to KEY", [](SessionContext* s) { KeyMapExecute(s, "KEY F1", "F2"); }, {"KEY F1"}},
        {"a close asking a File List", [](SessionContext* s) {
             // The close asks the File List to end by sending END. As the recorder does not carry
             // that out, the task is still there afterwards and has to be freed here.
             TaskNew(s, "filelist", "list");
             MainWndTasksEnd(s);
             while (TaskTop(s)) TaskFreeTop(s);
         }, {"END"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSession t;
        // In the line below, the leading colons pick the global call table; without them the name
        // would mean this file's own vector of recorded calls.
        g_routed.clear();
        ::g_calls.pcmdExecute = RouteRecord;
        c.run(t.s);
        EXPECT_EQ(c.routed, g_routed);
    }
}

// The start-up steps run their commands through the router too: the start-up macro and the
// automatic File List.
TEST(Router, TheStartUpStepsGoThroughTheEditionsRouter) {
    TestSession t;
    // Both option directories now lead to the test's own folder, so the start-up macro written
    // there is the one to be found.
    StrCopyField(t.s->allUsersOptionsDir, t.s->userOptionsDir);
    FileWrite(t.Path("VYNINIT.C"), "void main(void) { }\n");
    g_routed.clear();
    ::g_calls.pcmdExecute = RouteRecord;
    StartupMacroRun(t.s);
    VarPut(t.s, "ZFLIST.OPTION.AUTOSTART", "TRUE");
    // The command line is empty, so LISTFILE comes from the AUTOSTART option alone.
    StartupCommandLineRun(t.s, "");
    // The macro is routed by its full path and before LISTFILE, in the order of the two calls.
    EXPECT_EQ(g_routed, (std::vector<std::string>{t.Path("VYNINIT.C"), "LISTFILE"}));
}

}  // namespace
