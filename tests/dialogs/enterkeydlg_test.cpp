// The Enter-key dialog: each action key's action in its field, and ENTER binding what was typed
// (the two known actions in their own spelling), with 3270Enter kept on one key at least.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/actionkeys.h"
#include "core/options.h"
#include "core/session.h"
#include "core/vars.h"
#include "dialogs/keymapdlg.h"
#include "dialogs/listwalk.h"
#include "support/ui_script.h"

namespace {

// What the dialog did: its messages, its ways after ENTER and the refreshes of the title.
std::vector<std::string> g_done;
void Say(SessionContext*, const char* id, const char* text) { g_done.push_back(std::string("say ") + id + text); }
void Again(SessionContext*, int way, const ListForm& f, int) {
    g_done.push_back("again " + std::to_string(way) + " " + f.name);
}
void Taken(SessionContext*) { g_done.push_back("taken"); }
const DialogDialect kRecorded = {Say, Again, nullptr, nullptr};

// Three keys, the second the one 3270Enter falls back to.
const OptKeyword kRows[] = {
    {"ACTIONKEY.ENTER", "ZACTIONKEY.Enter", "3270Enter", nullptr},
    {"ACTIONKEY.RIGHTCTRL", "ZACTIONKEY.RightCTRL", "3270Enter", nullptr},
    {"ACTIONKEY.CTRLENTER", "ZACTIONKEY.CTRLEnter", "CarriageReturn", nullptr},
};
char g_slots[3][16];
char* Slot(int i) { return g_slots[i]; }
const ActionKeyStore kKeys = {kRows, 3, Slot, sizeof g_slots[0]};
const EnterKeyForm kForm = {&kRecorded, &kKeys, 1, Taken};

TEST(EnterKeyDialog, TheTypedActionsAreBoundAnd3270EnterKeptOnAKey) {
    TestSession t;
    struct Case {
        std::vector<const char*> typed;
        std::vector<const char*> bound;  // the slots and variables after ENTER
        const char* said;
    } cases[] = {
        {{"carriagereturn", "None", "3270ENTER"}, {"CarriageReturn", "None", "3270Enter"}, nullptr},
        {{"Plus", "None", "CarriageReturn"}, {"Plus", "3270Enter", "CarriageReturn"},
         "say Action  3270Enter  must be bound to at least one key.\n\nAction  3270Enter  bound to key  [RightCTRL]"},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 3; i++) StrCopyField(g_slots[i], kRows[i].def);
        EnterKeyFieldsPut(t.s, kForm);
        EXPECT_STREQ(VarGet(t.s, "EnterKey.RightCTRL"), "3270Enter");
        EXPECT_STREQ(VarGet(t.s, "EnterKey.CTRLEnter"), "CarriageReturn");
        VarPut(t.s, "EnterKey.Enter", c.typed[0]);
        VarPut(t.s, "EnterKey.RightCTRL", c.typed[1]);
        VarPut(t.s, "EnterKey.CTRLEnter", c.typed[2]);
        g_done.clear();
        EnterKeyAnswer(t.s, kForm);
        for (int i = 0; i < 3; i++) {
            EXPECT_STREQ(g_slots[i], c.bound[i]) << c.typed[i];
            EXPECT_STREQ(VarGet(t.s, kRows[i].var), c.bound[i]) << c.typed[i];
        }
        std::vector<std::string> done = {"taken", "again " + std::to_string(DLG_AGAIN_BACK) + " ENTERKEY"};
        if (c.said) done.insert(done.begin(), c.said);
        EXPECT_EQ(g_done, done);
    }
    // The keys' slots come back from their variables; an empty one keeps its slot.
    VarPut(t.s, "ZACTIONKEY.Enter", "Plus");
    VarPut(t.s, "ZACTIONKEY.RightCTRL", "");
    StrCopyField(g_slots[1], "None");
    ActionKeysLoadAs(t.s, kKeys);
    EXPECT_STREQ(g_slots[0], "Plus");
    EXPECT_STREQ(g_slots[1], "None");
}

}  // namespace
