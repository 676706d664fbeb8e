// The walk of a list dialog's table of verbs over an answer: each verb, a letter of none, no line
// command, a verb without a row, a marker row, the aliases and the ways the list comes again; and
// the answer KalverEdition's runner leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/vars.h"
#include "dialogs/listwalk.h"
#include "support/ui_script.h"

namespace {

// What the walk did: the messages it said, the ways it showed the list again, the rows acted on
// and the rows taken, in order.
std::vector<std::string> g_done;

void Say(SessionContext*, const char* id, const char* text) { g_done.push_back(std::string("say ") + id + ":" + text); }
void Again(SessionContext*, int way, const ListForm& f, int row) {
    char command[64];
    ListAgainCommand(f, command, sizeof command);
    g_done.push_back("again " + std::to_string(way) + " " + command + (row ? " @" + std::to_string(row) : ""));
}
void Take(SessionContext*, const DialogAnswerRow& row) { g_done.push_back("take " + std::to_string(row.n)); }
const DialogDialect kRecorded = {Say, Again, Take, nullptr};

// The verbs: D deletes and asks for the list again, E edits and ends the walk, S goes on, R is
// refused at its row, N needs no row.
int Act(const char* what, const DialogAnswerRow& row, int step) {
    g_done.push_back(std::string(what) + " " + row.text);
    return step;
}
int Delete(SessionContext*, const DialogAnswerRow& r, const ListForm&) { return Act("delete", r, LIST_AGAIN); }
int Edit(SessionContext*, const DialogAnswerRow& r, const ListForm&) { return Act("edit", r, LIST_DONE); }
int Select(SessionContext*, const DialogAnswerRow& r, const ListForm&) { return Act("select", r, LIST_NEXT); }
int Refuse(SessionContext*, const DialogAnswerRow& r, const ListForm&) { return Act("refuse", r, LIST_STOP); }
int New(SessionContext*, const DialogAnswerRow& r, const ListForm&) { return Act("new", r, LIST_DONE); }

const ListVerb kVerbs[] = {
    {'D', Delete, "Select a row to delete.", DLG_AGAIN_POSTED},
    {'E', Edit},
    {'S', Select},
    {'R', Refuse},
    {'N', New, nullptr, DLG_AGAIN_NONE, 1},
    {},
};

ListForm Form() {
    ListForm f = {};
    f.dialect = &kRecorded;
    f.name = "MINE";
    f.verbs = kVerbs;
    f.aliases = "XD";
    f.none = {"MINE5", kLcmdMissing};
    f.noneWay = DLG_AGAIN_REOPEN;
    f.unknown = {"MINE10", kLcmdNotSupported};
    f.unknownStep = LIST_STOP;
    f.marker = {"MINE15", "Not allowed on %s"};
    f.stopWay = DLG_AGAIN_AT_ROW;
    f.againWay = DLG_AGAIN_REOPEN;
    return f;
}

DialogAnswer Rows(std::vector<DialogAnswerRow> rows, const char* verb = "") { return DialogAnswer{verb, rows}; }

TEST(ListWalk, EachVerbAndEachRefusal) {
    const std::string again = "again " + std::to_string(DLG_AGAIN_REOPEN) + " DIALOG MINE";
    const std::string atRow = "again " + std::to_string(DLG_AGAIN_AT_ROW) + " DIALOG MINE";
    struct Case {
        const char* name;
        DialogAnswer answer;
        void (*change)(ListForm* f);
        int step;
        std::vector<std::string> done;
    } cases[] = {
        {"no line command", Rows({}), nullptr, LIST_NEXT, {"say MINE5:" + std::string(kLcmdMissing), again}},
        {"one that asks for the list again, once at the end", Rows({{1, "a", "D"}, {3, "c", "DD"}}), nullptr, LIST_AGAIN,
         {"take 1", "delete a", "take 3", "delete c", again}},
        {"one that ends the walk", Rows({{1, "a", "E"}, {2, "b", "D"}}), nullptr, LIST_DONE, {"take 1", "edit a"}},
        {"one that goes on", Rows({{1, "a", "S"}, {2, "b", "S"}}), nullptr, LIST_NEXT,
         {"take 1", "select a", "take 2", "select b"}},
        {"an alias", Rows({{4, "d", "X"}}), nullptr, LIST_AGAIN, {"take 4", "delete d", again}},
        {"a refusal shows the list from its row", Rows({{1, "a", "S"}, {5, "e", "R"}, {6, "f", "S"}}), nullptr, LIST_STOP,
         {"take 1", "select a", "take 5", "refuse e", atRow + " @5"}},
        {"a letter of no verb", Rows({{2, "b", "Q"}, {3, "c", "S"}}), nullptr, LIST_STOP,
         {"take 2", "say MINE10:'Q' line command not supported in this list", atRow + " @2"}},
        {"the letter alone", Rows({{2, "b", "QZ"}}), [](ListForm* f) { f->unknownLetter = 1; }, LIST_STOP,
         {"take 2", "say MINE10:'Q' line command not supported in this list", atRow + " @2"}},
        {"a letter of no verb passed over", Rows({{2, "b", "Q"}, {3, "c", "S"}}),
         [](ListForm* f) { f->unknownStep = LIST_NEXT; }, LIST_NEXT,
         {"take 2", "say MINE10:'Q' line command not supported in this list", "take 3", "select c"}},
        {"a marker row", Rows({{7, "<In: C:\\x>", "S"}}), nullptr, LIST_STOP,
         {"take 7", "say MINE15:Not allowed on <In: C:\\x>", atRow + " @7"}},
        {"a letter of no verb on a marker row, looked at first", Rows({{7, "<In: C:\\x>", "Q"}}),
         [](ListForm* f) {
             f->markerAfterVerb = 1;
             f->unknown = {"", nullptr};
             f->unknownStep = LIST_DONE;
         },
         LIST_DONE, {"take 7"}},
        {"the first row alone", Rows({{1, "a", "S"}, {2, "b", "S"}}), [](ListForm* f) { f->firstRowOnly = 1; },
         LIST_NEXT, {"take 1", "select a"}},
        {"a verb without a row", Rows({}, "D"), nullptr, LIST_DONE,
         {"say :Select a row to delete.", "again " + std::to_string(DLG_AGAIN_POSTED) + " DIALOG MINE"}},
        {"a verb that needs no row", Rows({}, "NEW"), nullptr, LIST_DONE, {"new "}},
        {"a verb that needs no row, rows selected", Rows({{1, "<In: C:\\x>", "NEW"}, {2, "b", "NEW"}}, "NEW"), nullptr,
         LIST_DONE, {"new "}},
        {"a verb of none without a row", Rows({}, "QUIT"), nullptr, LIST_STOP,
         {"say MINE10:'QUIT' line command not supported in this list", atRow}},
        {"another command shows the list again", Rows({{1, "a", "D"}}), [](ListForm* f) { f->command = "LIST MINE"; },
         LIST_AGAIN, {"take 1", "delete a", "again " + std::to_string(DLG_AGAIN_REOPEN) + " LIST MINE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSession t;
        ListForm f = Form();
        if (c.change) c.change(&f);
        g_done.clear();
        EXPECT_EQ(ListWalk(t.s, c.answer, f), c.step);
        EXPECT_EQ(g_done, c.done);
    }
}

// A catch-all verb takes every line command: its action judges the command itself.
TEST(ListWalk, AnyLetterVerbJudgesTheCommandItself) {
    TestSession t;
    static const ListVerb kAny[] = {{'*', Select}, {}};
    ListForm f = Form();
    f.verbs = kAny;
    g_done.clear();
    EXPECT_EQ(ListWalk(t.s, Rows({{1, "a", "Q"}, {2, "b", "Z"}}), f), LIST_NEXT);
    EXPECT_EQ(g_done, (std::vector<std::string>{"take 1", "select a", "take 2", "select b"}));
}

// KalverEdition's answer: the pop-up reply before the button, upper-cased, on each selected row;
// without a selection no row (a row a former showing selected is not taken again).
TEST(ListWalk, KalverAnswerOfThePopupOrButtonOnTheSelection) {
    TestSession t;
    VarPut(t.s, "Mine.BtnPushed", "Delete");
    VarPut(t.s, "Mine.List.Reply.0", "2");
    VarPut(t.s, "Mine.List.Reply.1", "first row");
    VarPut(t.s, "Mine.List.Reply.2", "second row");
    DialogAnswer a = DialogAnswerOfReplies(t.s, "Mine", "Mine.List");
    EXPECT_EQ(a.verb, "DELETE");
    ASSERT_EQ(a.rows.size(), 2u);
    EXPECT_EQ(a.rows[1].text, "second row");
    EXPECT_EQ(a.rows[1].lcmd, "DELETE");
    VarPut(t.s, "Mine.Popup.Reply", "edit");
    VarPut(t.s, "Mine.List.Reply.0", "0");
    a = DialogAnswerOfReplies(t.s, "Mine", "Mine.List");
    EXPECT_EQ(a.verb, "EDIT");
    EXPECT_TRUE(a.rows.empty());
}

}  // namespace
