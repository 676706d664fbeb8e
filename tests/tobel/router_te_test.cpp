// The command router: its four tables, the context each panel kind gives a verb, and the line's
// way through the router (macros, ':' and '.' segments, '=' jumps, aliases).
#include <set>
#include <string>
#include <vector>

#include "core/alias.h"
#include "edit/editrec.h"
#include "editcmd/editcmdcodes.h"
#include "shell/dispatch.h"
#include "tobel/dlgengine_te.h"
#include "tobel/flistcmds_te.h"
#include "tobel/gencmds_te.h"
#include "tobel/router_te.h"
#include "tobel/stack.h"
#include "tobel_fixture.h"

namespace {

int Rows(const PcmdTableEntry* t) {
    int n = 0;
    while (t[n].word[0]) n++;
    return n;
}

TEST(RouterTables, RowsCodesAndTheEditMap) {
    EXPECT_EQ(Rows(DialogCmdTable), 7);
    EXPECT_EQ(Rows(EditCmdTableTe), 70);
    EXPECT_EQ(Rows(FListCmdTableTe), 39);
    EXPECT_EQ(Rows(GeneralCmdTableTe), 130);
    // The edit table: codes 8 to 77 in row order, each word reaching the shared Edit command of the
    // same word; HELP, SHOWRAM and TABS are left out of the HELP lists.
    for (int i = 0; EditCmdTableTe[i].word[0]; i++) {
        const PcmdTableEntry& r = EditCmdTableTe[i];
        EXPECT_EQ(r.code, static_cast<uint32_t>(8 + i)) << r.word;
        const int k = PcmdTableLookup(EditCmdTable, r.word);
        ASSERT_GE(k, 0) << r.word;
        EXPECT_EQ(EditCmdCodeShared(r.code), EditCmdTable[k].code) << r.word;
        const std::string w = r.word;
        EXPECT_EQ(r.listed, w == "HELP" || w == "SHOWRAM" || w == "TABS" ? 0u : 1u) << w;
    }
    for (const char* absent : {"ANNOTATION", "COLSALIGN", "DELEOL", "IMPORT", "XSTACK"})
        EXPECT_LT(PcmdTableLookup(EditCmdTableTe, absent), 0) << absent;
    EXPECT_EQ(EditCmdCodeShared(7), 0u);
    EXPECT_EQ(EditCmdCodeShared(78), 0u);
    // Codes are one per word across the four tables, but for the synonyms.
    std::set<uint32_t> seen;
    const std::set<std::string> synonyms = {"SEARCH", "SPLITH", "SPLITV"};
    for (const PcmdTableEntry* t : {DialogCmdTable, EditCmdTableTe, FListCmdTableTe, GeneralCmdTableTe})
        for (int i = 0; t[i].word[0]; i++) {
            if (synonyms.count(t[i].word)) continue;
            EXPECT_TRUE(seen.insert(t[i].code).second) << t[i].word << " " << t[i].code;
        }
}

using Router = TobelTest;

TEST_F(Router, PanelKindAndVerbToHandler) {
    using Run = void (*)(SessionContext*, const char*, const char*, uint32_t);
    const Run kMacro = nullptr;
    struct Case {
        const char* kind;
        const char* verb;
        Run handler;
        uint32_t code;
    } cases[] = {
        {"task", "FIND", EditCmdSwitchTe, ETE_FIND},
        {"task", "SAVE", EditCmdSwitchTe, ETE_SAVE},
        {"task", "UP", EditCmdSwitchTe, ETE_UP},
        {"task", "DELEOL", GeneralPcmdSwitchTe, GCMD_DELEOL},  // a general command here
        {"task", "END", GeneralPcmdSwitchTe, GCMD_END},
        {"task", "XSTACK", kMacro, 0},
        {"filelist", "UP", FListCmdRunTe, FLTE_UP},
        {"filelist", "SEARCH", FListCmdRunTe, FLTE_FIND},
        {"filelist", "DIALOG", GeneralPcmdSwitchTe, GCMD_DIALOG},
        {"filelist", "SAVE", kMacro, 0},
        {"dialog", "RESET", DialogCmdRunTe, DLGCMD_RESET},
        {"dialog", "BOTTOM", DialogCmdRunTe, DLGCMD_BOTTOM},
        {"dialog", "SAVE", kMacro, 0},
        {"dialog", "END", GeneralPcmdSwitchTe, GCMD_END},
        {"menu", "UP", GeneralPcmdSwitchTe, GCMD_UP},
        {"menu", "FIND", kMacro, 0},
        {"dummy", "TOP", GeneralPcmdSwitchTe, GCMD_TOP},
        {"", "HELP", GeneralPcmdSwitchTe, GCMD_HELP},
        {"", "SPLITV", GeneralPcmdSwitchTe, GCMD_SPLITF},
    };
    for (const Case& c : cases) {
        PanelStackClear();
        if (*c.kind) PanelStackPush(s, c.kind, "x");
        const PcmdContext ctx = PcmdContextTe(s);
        Run handler = kMacro;
        uint32_t code = 0;
        int i;
        if (ctx.table && (i = PcmdTableLookup(ctx.table, c.verb)) >= 0) {
            handler = ctx.run;
            code = ctx.table[i].code;
        } else if ((i = PcmdTableLookup(GeneralCmdTableTe, c.verb)) >= 0) {
            handler = GeneralPcmdSwitchTe;
            code = GeneralCmdTableTe[i].code;
        }
        EXPECT_EQ(handler, c.handler) << c.kind << " " << c.verb;
        EXPECT_EQ(code, c.code) << c.kind << " " << c.verb;
        EXPECT_EQ(ctx.lineCmds, !strcmp(c.kind, "task") ? 1 : 0) << c.kind;
    }
}

// The line's way: the macro and line-command steps recorded, the rest seen in their effects.
std::vector<std::string> g_steps;
int RecMacro(SessionContext*, const char* text) {
    g_steps.push_back(std::string("M ") + text);
    return 0;
}
void RecLineCmd(SessionContext*, EditRecord*, const char* text) { g_steps.push_back(std::string("L ") + text); }

struct RouterLine : TobelTest {
    EditRecord fakeEdit{};
    void SetUp() override {
        TobelTest::SetUp();
        g_steps.clear();
        g_pcmdSwitches.macro = RecMacro;
        g_pcmdSwitches.lineCmd = RecLineCmd;
        Panel(30, 100);
    }
    void TearDown() override {
        PcmdSwitchesReset();
        while (s->cmdAliases.head) AliasDelete(&s->cmdAliases, reinterpret_cast<AliasNode*>(s->cmdAliases.head));
        TobelTest::TearDown();
    }
    void On(const char* kind, EditRecord* edit = nullptr) {
        PanelStackClear();
        PanelStackPush(s, "menu", "PRIMEOPTLEGACY");
        PanelStackPush(s, kind, "x");
        PanelStackTop()->edit = edit;
    }
};

TEST_F(RouterLine, MacrosLineCommandsAndJumps) {
    struct Case {
        const char* what;
        const char* kind;
        bool edit;
        const char* line;
        std::vector<std::string> steps;
        const char* message;  // a text the messages hold, or ""
    } cases[] = {
        {"unknown verb in a File List: the segment as typed", "filelist", false, "mymac a b", {"M mymac a b"}, ""},
        {"SAVE in a dialog falls through to no table", "dialog", false, "save it", {"M save it"}, ""},
        {"':' segments go to the cursor line, ':' dropped", "task", true, ":CC", {"L CC"}, ""},
        {"a '.' stays: a label text", "task", true, "..A", {"L ..A"}, ""},
        {"two segments, the empty one dropped", "task", true, ":D;;mac1", {"L D", "M mac1"}, ""},
        {"no edit on the task panel", "task", false, ":D", {}, "Not in EDIT, command ignored."},
        {"':' on a File List is no line command", "filelist", false, ":x", {"M :x"}, ""},
        {"a jump is refused by its stand-in and the panel shown again", "menu", false, "=3.4 ABC", {},
         "Jump to '=3.4' is not available yet."},
    };
    for (const Case& c : cases) {
        g_steps.clear();
        Ui().messages.clear();
        On(c.kind, c.edit ? &fakeEdit : nullptr);
        PcmdExecuteTe(s, c.line);
        EXPECT_EQ(g_steps, c.steps) << c.what;
        if (*c.message) {
            bool found = false;
            for (const std::string& m : Ui().messages) found = found || m.find(c.message) != std::string::npos;
            EXPECT_TRUE(found) << c.what << ": " << (Ui().messages.empty() ? "" : Ui().messages.back());
        }
        EXPECT_STREQ(PanelTopKind(), c.kind) << c.what;
    }
}

TEST_F(RouterLine, JumpsAreBlockedWhileAMacroDialogIsShown) {
    On("menu");
    Te()->userDialog = 1;
    PcmdExecuteTe(s, "=0.2");
    ASSERT_FALSE(Ui().messages.empty());
    EXPECT_NE(Ui().messages.back().find("SESSION75"), std::string::npos) << Ui().messages.back();
    EXPECT_NE(Ui().messages.back().find("Not allowed to jump to menu or function (e.g. '=0.x')"), std::string::npos);
    EXPECT_TRUE(g_steps.empty());
}

TEST_F(RouterLine, AliasesReplaceTheVerbAndMacrosGetTheSegmentAsTyped) {
    ASSERT_EQ(AliasAdd(s, &s->cmdAliases, "XX NOSUCHCMD", 0), 0);
    On("task", &fakeEdit);
    PcmdExecuteTe(s, "xx abc");
    EXPECT_EQ(g_steps, std::vector<std::string>({"M xx abc"}));
}

}  // namespace
