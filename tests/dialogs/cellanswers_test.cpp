// The answer steps of dialogs shown in text cells: a choice field's choices and its refusal in
// each dialect's words, the line commands typed beside a list's rows as the answer record, the
// fields a dialog starts from, the menu bar's buttons' list, and the button a typed word names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/session.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "dialogs/dialogshown.h"
#include "dialogs/dialogstart.h"
#include "dialogs/cellanswers.h"
#include "dialogs/menubtnlist.h"
#include "support/ui_script.h"

namespace {

// A choice's n-th comes without its quotes; an unquoted one ends at its last non-blank.
TEST(DialogChoices, EachChoiceByItsNumber) {
    struct Case {
        const char* choices;
        std::vector<std::string> expected;
    } cases[] = {
        {" one , 'two,2' ,three", {"one", "two,2", "three"}},
        {"\"A b \",c", {"A b ", "c"}},
        {"", {}},
        {nullptr, {}},
    };
    for (const Case& c : cases) {
        DialogObj o = {};
        o.choices = const_cast<char*>(c.choices);
        char out[64];
        for (size_t n = 1; n <= c.expected.size() + 1; n++) {
            const std::string want = n <= c.expected.size() ? c.expected[n - 1] : "";
            EXPECT_EQ(DialogChoiceNth(&o, static_cast<int>(n), out, sizeof out), want) << (c.choices ? c.choices : "null") << n;
        }
        EXPECT_STREQ(DialogChoiceNth(&o, 0, out, sizeof out), "");
    }
}

// One field step for both dialects: words that refuse a text outside the choices name it
// upper-cased before any other check; words without that refusal, and the copy's target, take it.
TEST(DialogChoices, ATextOutsideTheChoicesIsRefusedWhereTheWordsSaySo) {
    const DialogFieldWords refusing = {"Required field '%s', must be specified.", "", "", 1, MsgShow,
                                       "'%s' is not a valid choice."};
    const DialogFieldWords taking = {"Runtime error, field '%s', must be specified", "", "", 0, MsgShow};
    struct Case {
        const DialogFieldWords* words;
        const char* var;
        const char* text;
        uint32_t required;
        const char* stored;   // null: the variable keeps "old"
        const char* message;  // null: none
    } cases[] = {
        {&refusing, "T.C", "view", 0, "view", nullptr},
        {&refusing, "T.C", "EDIT", 0, "EDIT", nullptr},
        {&refusing, "T.C", "browse", 0, nullptr, "'BROWSE' is not a valid choice."},
        {&refusing, "T.C", "", 1, nullptr, "'' is not a valid choice."},
        {&refusing, "ZCOPY.TO", "D:\\elsewhere", 0, "D:\\elsewhere", nullptr},
        {&taking, "T.C", "browse", 0, "browse", nullptr},
        {&taking, "T.C", "", 1, nullptr, "Runtime error, field 'Mode', must be specified"},
    };
    for (const Case& c : cases) {
        TestSession t;
        VarPut(t.s, c.var, "old");
        DialogObj o = {};
        o.type = DLGOBJ_CHOICE;
        o.required = c.required;
        o.choices = const_cast<char*>("Edit,\"View\"");
        StrCopyField(o.name, "Mode");
        StrCopyField(o.var, c.var);
        const int fault = DialogFieldAnswer(t.s, *c.words, &o, c.text);
        EXPECT_EQ(fault == DLGFIELD_OK, c.stored != nullptr) << c.text;
        EXPECT_STREQ(VarGet(t.s, c.var), c.stored ? c.stored : "old") << c.text;
        EXPECT_EQ(Ui().messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << c.text;
    }
}

// The rows beside which a command was typed, in order, the command upper-cased without blanks and
// cut to 63 characters; taking one empties it, and clearing empties them all.
TEST(LineCommandAnswer, TheRowsWithACommandInOrder) {
    TestSession t;
    VarPut(t.s, "L.0", "4");
    for (int n = 1; n <= 4; n++) VarPut(t.s, ("L." + std::to_string(n)).c_str(), ("row " + std::to_string(n)).c_str());
    VarPut(t.s, DialogLcmdVar(2).c_str(), " e ");
    VarPut(t.s, DialogLcmdVar(4).c_str(), std::string(70, 'd').c_str());
    VarPut(t.s, DialogLcmdVar(5).c_str(), "x");  // past the count
    DialogAnswer a = DialogAnswerOfLcmds(t.s, "L");
    EXPECT_EQ(a.verb, "");
    ASSERT_EQ(a.rows.size(), 2u);
    EXPECT_EQ(a.rows[0].n, 2);
    EXPECT_EQ(a.rows[0].text, "row 2");
    EXPECT_EQ(a.rows[0].lcmd, "E");
    EXPECT_EQ(a.rows[1].lcmd, std::string(63, 'D'));
    EXPECT_EQ(DialogAnswerOfLcmds(t.s, "L", 5).rows.size(), 3u);  // to the rows given
    EXPECT_TRUE(DialogAnswerOfLcmds(t.s, "L", 1).rows.empty());

    DialogLcmdTake(t.s, a.rows[0]);
    EXPECT_STREQ(VarGet(t.s, DialogLcmdVar(2).c_str()), "");
    EXPECT_EQ(DialogAnswerOfLcmds(t.s, "L").rows.size(), 1u);
    DialogLcmdsClear(t.s, "L");
    EXPECT_TRUE(DialogAnswerOfLcmds(t.s, "L").rows.empty());
    EXPECT_STREQ(VarGet(t.s, DialogLcmdVar(5).c_str()), "x");  // past the count, left as it was
}

// A typed command is kept without its blanks; the list takes one at a time, so a second is refused
// and every row's command emptied.
TEST(LineCommandAnswer, OneCommandAtATimeIsKept) {
    TestSession t;
    VarPut(t.s, "L.0", "3");
    DialogObj list = {};
    StrCopyField(list.var, "L");
    EXPECT_EQ(DialogLcmdKeep(t.s, MsgShow, &list, 1, "   "), 0);
    EXPECT_EQ(DialogLcmdKeep(t.s, MsgShow, &list, 2, " s e"), 0);
    EXPECT_STREQ(VarGet(t.s, DialogLcmdVar(2).c_str()), "se");
    EXPECT_TRUE(Ui().messages.empty());
    EXPECT_EQ(DialogLcmdKeep(t.s, MsgShow, &list, 3, "d"), -1);
    EXPECT_EQ(Ui().messages, std::vector<std::string>{"Not allowed to specify more than one line command at a time in this list."});
    EXPECT_TRUE(DialogAnswerOfLcmds(t.s, "L").rows.empty());
    EXPECT_EQ(list.lcmdCount, 0);
}

// A dialog that opens empty, or with its choice made, starts so whatever was typed before; the
// file service result says no request has run only until one has; the menu-bar options name the
// menu style.
TEST(DialogStart, FieldsStartFromTheirValues) {
    struct Case {
        const char* dialog;
        const char* var;
        const char* before;
        const char* after;
        const char* verb;  // FsResult.Verb
    } cases[] = {
        {"AEDITCMD", "AEditCmd.Alias", "qq", "", ""},
        {"AEDITPRF", "AEditPrf.Actual", "qq", "", ""},
        {"FPNEW", "FPNew.Recfm", "FIXED", "VARIABLE", ""},
        {"FILEOPEN", "FileOpen.OpenWith", "View", "Edit", ""},
        {"FSRESULT", "FsResult.Result", "", "No file service request has run in this session.", ""},
        {"FSRESULT", "FsResult.Result", "Copied 3 files.", "Copied 3 files.", "COPY"},
        {"PRIMEOPTMENUBAR", "PrimeOptMenuBar.MsgLine", "", "Menu style is 'Windows'.", ""},
        {"ALIASCMD", "AEditCmd.Alias", "qq", "qq", ""},
    };
    for (const Case& c : cases) {
        TestSession t;
        VarPut(t.s, "ZMENUSTYLE", "Windows");
        VarPut(t.s, c.var, c.before);
        VarPut(t.s, "FsResult.Verb", c.verb);
        DialogFieldsStartPut(t.s, c.dialog);
        EXPECT_STREQ(VarGet(t.s, c.var), c.after) << c.dialog << " " << c.var;
    }
}

// The menu bar's buttons' list: each legend with the menu it drops down, else the command it runs,
// else (neither) its legend as the menu.
TEST(MenuButtonList, ARowPerButtonNamingWhatItOpens) {
    TestSession t;
    VarPut(t.s, "M.L.4", "earlier");
    MenuButtonListPut(t.s, "M.L", {{"File", "FileMenu", ""}, {"Save", "", "SAVE"}, {"Both", "Edit", "END"}, {"Odd", "", ""}});
    EXPECT_STREQ(VarGet(t.s, "M.L.0"), "4");
    const char* rows[] = {"  File             menu FileMenu", "  Save             command SAVE", "  Both             menu Edit",
                          "  Odd              menu Odd"};
    for (int n = 1; n <= 4; n++) EXPECT_STREQ(VarGet(t.s, ("M.L." + std::to_string(n)).c_str()), rows[n - 1]) << n;
}

// A typed word names the button of its text in any case; a text that begins with a blank is named
// by none.
TEST(DialogTypedCommands, AWordNamesTheButtonOfItsText) {
    DialogDef def = {};
    DialogObj buttons[3] = {};
    const char* texts[] = {"Save", " Hidden", "Run"};
    const char* commands[] = {"SAVE ALL", "HIDE", nullptr};
    for (int i = 0; i < 3; i++) {
        buttons[i].type = DLGOBJ_BUTTON;
        buttons[i].text = const_cast<char*>(texts[i]);
        buttons[i].command = const_cast<char*>(commands[i]);
        DListAppend(&def.objects, &buttons[i].link);
    }
    struct Case {
        const char* typed;
        const char* command;  // null: no button
    } cases[] = {{"save", "SAVE ALL"}, {"SAVE", "SAVE ALL"}, {"Hidden", nullptr}, {" Hidden", nullptr},
                 {"run", ""},          {"sav", nullptr}};
    for (const Case& c : cases) {
        const char* got = DialogButtonCommandOf(&def, c.typed);
        if (!c.command) EXPECT_EQ(got, nullptr) << c.typed;
        else EXPECT_STREQ(got, c.command) << c.typed;
    }
    EXPECT_EQ(DialogButtonCommandOf(nullptr, "save"), nullptr);
}

}  // namespace
