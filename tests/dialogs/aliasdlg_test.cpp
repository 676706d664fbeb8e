// The alias dialogs on the scripted seam: the list rows, Delete, Edit and New, the checks of a
// command alias and of a profile alias, and the options group written after each change.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/alias.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/dialogcmd.h"
#include "support/ui_script.h"

namespace {

using Fields = std::map<std::string, std::string>;
using Step = DialogStep;

struct AliasDialogs {
    TestSession t;
    std::vector<Step> steps;
    size_t at = 0;
    explicit AliasDialogs(std::vector<const char*> cmds = {}, std::vector<const char*> profs = {}) {
        for (const char* a : cmds) AliasAdd(t.s, &t.s->cmdAliases, a, 0);
        for (const char* a : profs) AliasAdd(t.s, &t.s->profAliases, a, 0);
        DialogStepsInstall(&steps, &at);
    }
    std::string Group(const char* name) { return FileRead(t.Path(std::string("VynOptions.") + name + ".txt")); }
};

std::string Top(SessionContext* s) {
    TaskNode* t = TaskTop(s);
    return t ? t->name : "";
}

TEST(AliasDialogs, ListRowsAndOperations) {
    struct Case {
        const char* list;  // ALIASCMD or ALIASPRF
        Fields fields;
        std::vector<Step> more;    // the edit dialog's answer
        const char* message;
        const char* written;       // the group file after; null: not written
    } cases[] = {
        {"ALIASCMD", {{"AliasCmd.BtnPushed", "Delete"}, {"AliasCmd.List.Reply.0", "1"}, {"AliasCmd.List.Reply.1", "QQ              QUIT"}},
         {}, "", "X EXCLUDE\r\n"},
        {"ALIASCMD", {{"AliasCmd.BtnPushed", "Delete"}, {"AliasCmd.List.Reply.0", "0"}}, {}, "Must select entry to delete.", nullptr},
        {"ALIASPRF", {{"AliasPrf.Popup.Reply", "Edit"}, {"AliasPrf.List.Reply.0", "0"}}, {}, "Must select entry to Edit.", nullptr},
        // Editing a row under a new alias word keeps the old alias.
        {"ALIASCMD", {{"AliasCmd.BtnPushed", "Edit"}, {"AliasCmd.List.Reply.0", "1"}, {"AliasCmd.List.Reply.1", "QQ              QUIT"}},
         {{"AEditCmd", {{"AEditCmd.Alias", "qz"}}, 0}}, "", "QQ QUIT\r\nX EXCLUDE\r\nQZ QUIT\r\n"},
        {"ALIASCMD", {{"AliasCmd.BtnPushed", "New"}}, {{"AEditCmd", {{"AEditCmd.Alias", "x"}, {"AEditCmd.Actual", "save"}}, 0}}, "",
         "QQ QUIT\r\nX SAVE\r\n"},
        {"ALIASCMD", {{"AliasCmd.BtnPushed", "New"}}, {{"AEditCmd", {{"AEditCmd.Alias", "S"}, {"AEditCmd.Actual", "SAVE"}}, 0}},
         "Alias  'S'  can only map to command  'SELECT'", nullptr},
        {"ALIASCMD", {{"AliasCmd.BtnPushed", "New"}}, {{"AEditCmd", {{"AEditCmd.Alias", "A-B"}, {"AEditCmd.Actual", "SAVE"}}, 0}},
         "Alias must be verb from set  A..Z, 0..9  characters only.", nullptr},
        {"ALIASCMD", {{"AliasCmd.BtnPushed", "New"}}, {{"AEditCmd", {{"AEditCmd.Alias", "SV"}, {"AEditCmd.Actual", "SAVE ALL"}}, 0}},
         "'Actual' field may contain only primary command name, no parms allowed", nullptr},
        {"ALIASCMD", {{"AliasCmd.BtnPushed", "New"}}, {{"AEditCmd", {{"AEditCmd.Alias", "SV"}}, 0}},
         "Alias / Actual must both be specified, ignored.", nullptr},
        // Too long for the record: refused whole, never cut into another word.
        {"ALIASCMD", {{"AliasCmd.BtnPushed", "New"}}, {{"AEditCmd", {{"AEditCmd.Alias", "ABCDEFGHIJKLMNO"}, {"AEditCmd.Actual", "SAVE"}}, 0}},
         "Alias may hold at most 14 characters and Actual at most 15, ignored.", nullptr},
        // A command word as alias is refused, and the old alias of that name stays.
        {"ALIASCMD", {{"AliasCmd.BtnPushed", "New"}}, {{"AEditCmd", {{"AEditCmd.Alias", "find"}, {"AEditCmd.Actual", "SAVE"}}, 0}},
         "'FIND' is an existing Vyn primary command, it can not be used as an alias.", nullptr},
        {"ALIASPRF", {{"AliasPrf.BtnPushed", "New"}}, {{"AEditPrf", {{"AEditPrf.Alias", "cob"}, {"AEditPrf.Actual", "cbl x"}}, 0}}, "",
         "PRN TXT\r\nCOB CBL X\r\n"},
    };
    for (const Case& c : cases) {
        AliasDialogs f({"QQ QUIT", "X EXCLUDE"}, {"PRN TXT"});
        if (c.message == std::string("'FIND' is an existing Vyn primary command, it can not be used as an alias.")) {
            AliasAdd(f.t.s, &f.t.s->cmdAliases, "FIND LOCATE", 0);
        }
        const char* prefix = !strcmp(c.list, "ALIASCMD") ? "AliasCmd" : "AliasPrf";
        f.steps = {{prefix, c.fields, 0}};
        f.steps.insert(f.steps.end(), c.more.begin(), c.more.end());
        DialogCommand(f.t.s, c.list);
        EXPECT_EQ(f.at, f.steps.size()) << c.message;
        EXPECT_EQ(UiMessagesJoined(), c.message);
        std::string group = f.Group(!strcmp(c.list, "ALIASCMD") ? "AliasCmds" : "AliasProfs");
        EXPECT_EQ(group, c.written ? c.written : "<missing>") << c.message;
        // The list is shown again: re-posted, or brought back by the edit's end.
        EXPECT_EQ(Ui().posted.size(), 1u) << c.message;
        if (!strcmp(c.list, "ALIASCMD")) {
            EXPECT_STREQ(VarGet(f.t.s, "AliasCmd.List.1"), "QQ              QUIT");
            EXPECT_STREQ(VarGet(f.t.s, "AliasCmd.List.0"), c.message == std::string("'FIND' is an existing Vyn primary command, it can not be used as an alias.") ? "3" : "2");
        }
        if (c.message == std::string("'FIND' is an existing Vyn primary command, it can not be used as an alias.")) {
            ASSERT_NE(AliasFind(&f.t.s->cmdAliases, "FIND"), nullptr);
            EXPECT_STREQ(AliasFind(&f.t.s->cmdAliases, "FIND")->actual, "LOCATE");
        }
    }
}

// New opens the edit dialog of its kind empty, whatever an earlier edit left in its fields.
TEST(AliasDialogs, NewStartsFromEmptyFields) {
    for (const char* prefix : {"AliasCmd", "AliasPrf"}) {
        AliasDialogs f({"QQ QUIT"}, {"PRN TXT"});
        const std::string edit = !strcmp(prefix, "AliasCmd") ? "AEditCmd" : "AEditPrf";
        VarPut(f.t.s, (edit + ".Alias").c_str(), "old");
        VarPut(f.t.s, (edit + ".Actual").c_str(), "older");
        f.steps = {{prefix, {{std::string(prefix) + ".BtnPushed", "New"}}, 0}, {edit, {}, 3}};
        DialogCommand(f.t.s, !strcmp(prefix, "AliasCmd") ? "ALIASCMD" : "ALIASPRF");
        EXPECT_EQ(f.at, 2u) << prefix;
        EXPECT_STREQ(VarGet(f.t.s, (edit + ".Alias").c_str()), "") << prefix;
        EXPECT_STREQ(VarGet(f.t.s, (edit + ".Actual").c_str()), "") << prefix;
    }
}

}  // namespace
