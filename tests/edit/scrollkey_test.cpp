// The scroll keys' one rule as each form words it: the commands run, the command field left behind,
// and when the short message ends.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/ui.h"
#include "edit/scrollkey.h"
#include "support/ui_script.h"

namespace {

// What the user sees happen, in order: "ended" (the short message went), "taken <amount>" and
// "run <command>".
std::vector<std::string>& Events() {
    // Shared through a function-local static because Ended, Taken and the captureless lambda in
    // the test have no object of their own to log into. The test empties it before each case.
    static std::vector<std::string> events;
    return events;
}

void Ended(SessionContext*) { Events().push_back("ended"); }
void Taken(SessionContext*, const char* amount) { Events().push_back(std::string("taken ") + amount); }

// A field of the screen's own, read by a form's take.
std::string& OwnField() {
    static std::string field;
    return field;
}

int OwnTake(SessionContext*, char* out, int size) {
    // Needs a size of at least 1, and cuts the text to size - 1 characters. An empty field returns
    // 0 before the marker is written, so that case expects the field still empty.
    snprintf(out, size, "%s", OwnField().c_str());
    if (!out[0]) return 0;
    // A marker instead of an empty string: it survives to the check only if PageKeyRun leaves
    // emptying the field to the take.
    OwnField() = "own emptied";
    return 1;
}

TEST(ScrollKeys, EachFormWordsTheOneRule) {
    const ScrollKeyForm plain = {.amountMax = 255};
    const ScrollKeyForm ends = {.messageEnd = Ended, .messageEndOnCtrl = 1, .amountMax = 255};
    const ScrollKeyForm keptWithAmount = {
        .messageEnd = Ended, .messageKeptWithAmount = 1, .messageEndOnCtrl = 1, .amountMax = 255};
    const ScrollKeyForm upperOwnField = {
        .messageEnd = Ended, .amountUpper = 1, .amountMax = 255, .take = OwnTake, .amountTaken = Taken};
    // The limit counts characters without the terminator, so "12345" runs as "DOWN 123".
    const ScrollKeyForm short3 = {.amountMax = 3};
    struct Case {
        const char* name;
        const ScrollKeyForm* form;
        const char* field;
        int up, ctrl;
        std::vector<std::string> events;
        const char* fieldAfter;
    } cases[] = {
        {"the field's text is the amount", &plain, "5", 1, 0, {"run UP 5"}, ""},
        {"an empty field: the verb alone", &plain, "", 0, 0, {"run DOWN"}, ""},
        {"as typed: not upper-cased", &plain, "max", 0, 0, {"run DOWN max"}, ""},
        {"Ctrl: the top, the field kept", &plain, "5", 1, 1, {"run TOP"}, "5"},
        {"Ctrl: the bottom", &plain, "", 0, 1, {"run BOTTOM"}, ""},
        {"the message ends first", &ends, "5", 1, 0, {"ended", "run UP 5"}, ""},
        {"the message ends before Ctrl's move", &ends, "", 0, 1, {"ended", "run BOTTOM"}, ""},
        {"kept when the field gives the amount", &keptWithAmount, "5", 0, 0, {"run DOWN 5"}, ""},
        {"ended before a plain scroll", &keptWithAmount, "", 0, 0, {"ended", "run DOWN"}, ""},
        {"ended before Ctrl's move", &keptWithAmount, "9", 1, 1, {"ended", "run TOP"}, "9"},
        {"upper-cased and handed on before the run", &upperOwnField, "c", 1, 0, {"ended", "taken C", "run UP C"},
         "own emptied"},
        {"an empty own field: nothing handed on", &upperOwnField, "", 1, 0, {"ended", "run UP"}, ""},
        {"the form's limit cuts the amount", &short3, "12345", 0, 0, {"run DOWN 123"}, ""},
    };
    const auto saved = g_calls.pcmdExecute;
    for (const Case& c : cases) {
        TestSession t;
        g_calls.pcmdExecute = [](SessionContext*, const char* line) {
            Events().push_back(std::string("run ") + line);
            return 0;
        };
        Events().clear();
        // A form with a take of its own reads OwnField, the others the command field. The same
        // choice serves to fill the field and to check it afterwards.
        const bool own = c.form->take != nullptr;
        (own ? OwnField() : Ui().cmdField) = c.field;
        PageKeyRun(t.s, *c.form, c.up, c.ctrl);
        EXPECT_EQ(c.events, Events()) << c.name;
        EXPECT_EQ(c.fieldAfter, own ? OwnField() : Ui().cmdField) << c.name;
        // Reached even after a mismatch, because EXPECT_EQ does not leave the function. An ASSERT
        // placed above would skip it and leave the recorder installed for later tests.
        g_calls.pcmdExecute = saved;
    }
}

}  // namespace
