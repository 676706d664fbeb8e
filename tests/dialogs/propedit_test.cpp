// Editing one property of a sheet: the row picked for its editor and the value taken back, each
// refused in the words of the form it is handed, and a value taken applied or kept for the sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/session.h"
#include "core/vars.h"
#include "dialogs/propedit.h"
#include "dialogs/propsheet.h"
#include "support/ui_script.h"

namespace {

// What the form's display was handed, "id: text" each.
std::vector<std::string> g_said;
void Say(SessionContext*, const char* msgId, const char* text) { g_said.push_back(std::string(msgId) + ": " + text); }

const MsgForm kNumber[] = {{"", ""},          {"N1", "long %s"},  {"N2", "empty %s"},
                           {"N3", "digits %s"}, {"N4", "below %s"}, {"N5", "above %s"}};
const MsgForm kString[] = {{"", ""}, {"S1", "long %s"}};
const PropEditForm kSaying = {Say, {"R0", "no row"}, {"R1", "unknown %s"}, {"R2", "read-only %s"}, kNumber, kString, 1};
const PropEditForm kQuiet = {Say, {"R0", "no row"}, {"", nullptr}, {"R2", "read-only %s"}, kNumber, kString, 0};

struct Sheet {
    TestSession t;
    PropSheet* sheet;
    Sheet() {
        g_said.clear();
        sheet = PropSheetBegin(t.s, "Options", "EDITOR");
        PropertyAdd(t.s, sheet, "Digits", "number,1,9", "3");
        PropertyAdd(t.s, sheet, "Mode", "choice,Alpha,Beta", "Alpha");
        PropertyAdd(t.s, sheet, "Title", "string", "x");
        PropertyAdd(t.s, sheet, "Fixed", "output", "y");
    }
    ~Sheet() { PropSheetFree(t.s, sheet); }
};

TEST(PropEdit, ARowIsPickedOrRefusedInTheFormsWords) {
    const struct {
        const char* name;
        const char* viewOnly;
        const char* row;  // null: no row chosen
        const PropEditForm* form;
        int picked;
        const char* item;  // the property handed back, or null
        const char* said;  // or null
    } cases[] = {
        {"a number", "", "Digits   3", &kSaying, PROPEDIT_PICKED, "Digits", nullptr},
        {"view only", "Values are only shown here.", "Digits   3", &kSaying, PROPEDIT_REFUSED, nullptr,
         ": Values are only shown here."},
        {"no row", "", nullptr, &kSaying, PROPEDIT_REFUSED, nullptr, "R0: no row"},
        {"unknown, said", "", "Gone   1", &kSaying, PROPEDIT_UNKNOWN, nullptr, "R1: unknown Gone"},
        {"unknown, quiet", "", "Gone   1", &kQuiet, PROPEDIT_UNKNOWN, nullptr, nullptr},
        {"no editor", "", "Fixed    y", &kSaying, PROPEDIT_REFUSED, "Fixed", "R2: read-only Fixed"},
    };
    for (const auto& c : cases) {
        Sheet f;
        StrCopyField(f.sheet->viewOnly, c.viewOnly);
        PropSheetItem* item = nullptr;
        EXPECT_EQ(PropEditPick(f.t.s, f.sheet, c.row, *c.form, &item), c.picked) << c.name;
        EXPECT_EQ(item ? std::string(item->name) : "", c.item ? c.item : "") << c.name;
        EXPECT_EQ(g_said, c.said ? std::vector<std::string>{c.said} : std::vector<std::string>{}) << c.name;
    }
}

TEST(PropEdit, AValueIsStoredOrRefusedByItsEditorsCheck) {
    const std::string tooLong(PS_VALUE_MAX + 1, 'a');
    const struct {
        const char* property;
        int type;  // the editor's
        const char* typed;
        const PropEditForm* form;
        const char* stored;  // the property's value after
        const char* said;    // or null
    } cases[] = {
        {"Digits", PS_NUMBER, "7", &kSaying, "7", nullptr},
        {"Digits", PS_NUMBER, "0", &kSaying, "3", "N4: below Digits"},
        {"Digits", PS_NUMBER, "12a", &kSaying, "3", "N3: digits Digits"},
        {"Digits", PS_NUMBER, "", &kSaying, "3", "N2: empty Digits"},
        {"Title", PS_STRING, tooLong.c_str(), &kSaying, "x", "S1: long Title"},
        {"Title", PS_STRING, "new", &kSaying, "new", nullptr},
        {"Mode", PS_CHOICE, "beta", &kSaying, "Beta", nullptr},
        {"Mode", PS_CHOICE, "beta", &kQuiet, "beta", nullptr},
    };
    for (const auto& c : cases) {
        Sheet f;
        PropSheetItem* item = PropSheetItemFind(f.sheet, c.property);
        const PropEditor* ed = PropEditorOf(c.type);
        ASSERT_TRUE(item && ed) << c.property;
        VarPut(f.t.s, (std::string(ed->prefix) + ".Value").c_str(), c.typed);
        EXPECT_EQ(PropEditValueTake(f.t.s, item, *ed, *c.form), c.said ? -1 : 0) << c.property << " " << c.typed;
        EXPECT_STREQ(item->value, c.stored) << c.property << " " << c.typed;
        EXPECT_EQ(g_said, c.said ? std::vector<std::string>{c.said} : std::vector<std::string>{}) << c.typed;
    }
}

// What the sheet's apply step was handed; it answers a refusal, which changes nothing of the commit.
std::vector<std::string> g_applied;
int ApplyStep(SessionContext*, PropSheet*, const char* text) {
    g_applied.push_back(text);
    return -1;
}

// A value taken goes at once to the sheet's apply step where the sheet has one (KalverEdition's
// sheets have none, and apply the changed ones when they end); a refused value goes nowhere.
TEST(PropEdit, AValueTakenIsAppliedAtOnceOrMarkedForTheSheetsEnd) {
    const struct {
        const char* name;
        bool applyStep;
        const char* typed;
        int rc;
        std::vector<std::string> applied;
        bool changed;
        const char* stored;
    } cases[] = {
        {"applied", true, "7", 0, {"Digits=7"}, false, "7"},
        {"marked", false, "7", 0, {}, true, "7"},
        {"refused with a step", true, "0", -1, {}, false, "3"},
        {"refused without", false, "0", -1, {}, false, "3"},
    };
    for (const auto& c : cases) {
        Sheet f;
        g_applied.clear();
        if (c.applyStep) f.sheet->apply = ApplyStep;
        PropSheetItem* item = PropSheetItemFind(f.sheet, "Digits");
        const PropEditor* ed = PropEditorOf(PS_NUMBER);
        VarPut(f.t.s, (std::string(ed->prefix) + ".Value").c_str(), c.typed);
        EXPECT_EQ(PropEditValueCommit(f.t.s, item, *ed, kSaying), c.rc) << c.name;
        EXPECT_EQ(g_applied, c.applied) << c.name;
        EXPECT_EQ(item->changed != 0, c.changed) << c.name;
        EXPECT_STREQ(item->value, c.stored) << c.name;
    }
}

// The sheet's list in each edition's variables: the title says a view-only sheet is so, else gives
// the edition's hint, and the rows are the sheet's properties.
TEST(PropEdit, TheListIsPutUnderTheEditionsNamesWithItsTitle) {
    const struct {
        const char* list;
        const char* hint;
        const char* viewOnly;
        const char* title;
    } cases[] = {
        {"PsList", "", "", "Options"},
        {"PsList", "", "Values are only shown here.", "Options (view only)"},
        {"PropSheet", " (dbl-click on item to edit it)", "", "Options (dbl-click on item to edit it)"},
        {"PropSheet", " (dbl-click on item to edit it)", "Values are only shown here.", "Options (view only)"},
    };
    for (const auto& c : cases) {
        Sheet f;
        StrCopyField(f.sheet->viewOnly, c.viewOnly);
        PropSheetListPut(f.t.s, f.sheet, c.list, c.hint);
        EXPECT_STREQ(VarGet(f.t.s, "ZPROPSHEETTITLE"), c.title) << c.list;
        const std::string list = c.list;
        EXPECT_STREQ(VarGet(f.t.s, (list + ".List.0").c_str()), "4") << c.list;
        EXPECT_EQ(std::string(VarGet(f.t.s, (list + ".List.2").c_str())).substr(0, 4), "Mode") << c.list;
    }
}

}  // namespace
