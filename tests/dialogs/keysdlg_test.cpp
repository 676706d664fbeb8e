// The function-key dialogs of the four shift states, the ALT, CTRL and ESC key map dialogs and the
// choice of the Enter keys, answered through the scripted dialog runner: the variables and the
// Keys and Misc option files after each commit, the key then pressed running its new command, and
// the task list left as it was.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/optgroups.h"
#include "core/session.h"
#include "core/startup.h"
#include "core/tasks.h"
#include "core/vars.h"
#include "dialogs/dialogcmd.h"
#include "dialogs/dialogdef.h"
#include "dialogs/keymapdlg.h"
#include "shell/cmdarea.h"
#include "shell/keys.h"
#include "support/ui_script.h"

namespace {

using Fields = std::map<std::string, std::string>;

// A session with a dialog task below the one being edited, and the user's answers.
struct KeysFixture {
    // Each fixture owns a whole session, so a test that loops over cases builds a new one per case
    // and neither keys nor script position carry over.
    TestSession t;
    // Assigned by the tests after construction. The runner was given the address of this vector,
    // not its contents, so a later assignment is still seen, but the fixture must stay where it
    // was built.
    std::vector<DialogStep> steps;
    // Index of the next step. After a command it equals the number of dialogs answered, which is
    // how a test notices a dialog that never ran.
    size_t at = 0;
    KeysFixture() {
        TaskNew(t.s, "dialog", "BELOW");
        DialogStepsInstall(&steps, &at);
    }
    // Tells a group that was never written ("<missing>") from one written with no lines ("").
    // Cancelled and refused dialogs expect the first, clearing the last mapped key expects the
    // second.
    std::string Group(const char* name) {
        std::string path = t.Path(std::string("VynOptions.") + name + ".txt");
        return GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES ? "<missing>" : FileRead(path);
    }
    // The task list from the top, names joined by blanks.
    std::string Tasks() {
        std::string all;
        // The cast relies on the list node sitting at the start of TaskNode. The head is the task
        // on top, so a list shown above BELOW reads "KeysMap BELOW".
        for (DListNode* n = t.s->taskList.head; n; n = n->next)
            all += (all.empty() ? "" : " ") + std::string(reinterpret_cast<TaskNode*>(n)->name);
        return all;
    }
    // The names of the definitions run so far, in order and joined by blanks, so one comparison
    // checks both which dialogs ran and how often.
    std::string Dialogs() {
        std::string all;
        for (const std::string& d : Ui().dialogs) all += (all.empty() ? "" : " ") + d;
        return all;
    }
};

// ---------------------------------------------------------------------------------------------
// Function keys.

void PfKeysPreset(SessionContext* s) {
    // Keys are numbered through the shift states in blocks of twelve: plain 1 to 12, Shift 13 to
    // 24, Ctrl 25 to 36, Alt 37 to 48. The preset thus covers F1, Shift+F1, Shift+F3 and Alt+F6
    // (36 + 6 = 42). Only variables are set here; no Keys file exists until a dialog commits.
    VarPut(s, "ZPF01.MAP", "Help");
    VarPut(s, "ZPF13.MAP", "Cut");
    VarPut(s, "ZPF13.LABEL", "Cu");
    VarPut(s, "ZPF15.MAP", "Paste");
    VarPut(s, "ZPF42.MAP", "Alt six");
}

// A commit stores the twelve fields of one shift state under their key numbers and then writes the
// whole Keys group. For example KeysPFShift.F03 goes to ZPF15 (12 + 3) and KeysPFCtrl.F12 to ZPF36
// (24 + 12).
TEST(PfKeyDialogs, FieldsStoredIntoTheKeysOfTheirShiftState) {
    struct Case {
        const char* what;
        const char* dialog;      // DIALOG operand
        const char* definition;  // the dialog run
        // What the user changes. Fields not named here keep what the opening filled in, so a
        // commit stores those keys back unchanged, as with ZPF01 in the plain-keys case.
        Fields fields;
        // 0 commits the dialog, 3 cancels it.
        int result;
        std::map<std::string, std::string> vars;  // afterwards
        // The file has lines just for non-empty values, ordered by key number with MAP before
        // LABEL. Presets of the other shift states must appear too, since a commit rewrites the
        // group and not only its own block.
        const char* keys;                         // the Keys group afterwards
    } cases[] = {
        {"Shift+F3 set, Shift+F1 cleared", "KEYVYNSHIFT", "KeysPFShift",
         {{"KeysPFShift.F03", "VARSET ZKEYT.HIT s3"}, {"KeysPFShift.F03.Label", "Hit"}, {"KeysPFShift.F01", ""},
          {"KeysPFShift.F01.Label", ""}},
         0,
         {{"ZPF15.MAP", "VARSET ZKEYT.HIT s3"}, {"ZPF15.LABEL", "Hit"}, {"ZPF13.MAP", ""}, {"ZPF13.LABEL", ""},
          {"ZPF03.MAP", ""}},
         "ZPF01.MAP Help\r\nZPF15.MAP VARSET ZKEYT.HIT s3\r\nZPF15.LABEL Hit\r\nZPF42.MAP Alt six\r\n"},
        {"plain keys, any button ends it", "keyvynbase", "KeysPFBase",
         {{"KeysPFBase.F12", "SAVE"}, {"KeysPFBase.BtnPushed", "Whatever"}}, 0,
         {{"ZPF12.MAP", "SAVE"}, {"ZPF01.MAP", "Help"}},
         "ZPF01.MAP Help\r\nZPF12.MAP SAVE\r\nZPF13.MAP Cut\r\nZPF13.LABEL Cu\r\nZPF15.MAP Paste\r\nZPF42.MAP Alt six\r\n"},
        {"Ctrl+F12 is PF key 36", "KEYVYNCTRL", "KeysPFCtrl", {{"KeysPFCtrl.F12.Label", "C12"}}, 0,
         {{"ZPF36.LABEL", "C12"}, {"ZPF24.LABEL", ""}},
         "ZPF01.MAP Help\r\nZPF13.MAP Cut\r\nZPF13.LABEL Cu\r\nZPF15.MAP Paste\r\nZPF36.LABEL C12\r\nZPF42.MAP Alt six\r\n"},
        {"Alt+F6 is never stored", "KEYVYNALT", "KeysPFAlt",
         {{"KeysPFAlt.F06", "Boom"}, {"KeysPFAlt.F06.Label", "B"}, {"KeysPFAlt.F01", "x"}, {"KeysPFAlt.F07", "y"}}, 0,
         {{"ZPF42.MAP", "Alt six"}, {"ZPF42.LABEL", ""}, {"ZPF37.MAP", "x"}, {"ZPF43.MAP", "y"}},
         "ZPF01.MAP Help\r\nZPF13.MAP Cut\r\nZPF13.LABEL Cu\r\nZPF15.MAP Paste\r\nZPF37.MAP x\r\nZPF42.MAP Alt six\r\n"
         "ZPF43.MAP y\r\n"},
        {"cancelled: nothing stored", "KEYVYNBASE", "KeysPFBase", {{"KeysPFBase.F01", "Other"}}, 3,
         {{"ZPF01.MAP", "Help"}}, "<missing>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeysFixture f;
        PfKeysPreset(f.t.s);
        f.steps = {{c.definition, c.fields, c.result}};
        DialogCommand(f.t.s, c.dialog);
        EXPECT_EQ(f.at, 1u);
        for (const auto& v : c.vars) EXPECT_STREQ(VarGet(f.t.s, v.first.c_str()), v.second.c_str()) << v.first;
        EXPECT_EQ(f.Group("Keys"), c.keys);
        EXPECT_EQ(UiMessagesJoined(), "");
        // The dialog's task is gone and the one below shown again.
        EXPECT_EQ(f.Tasks(), "BELOW");
        // Exactly one redisplay is posted, after a commit and after a cancel alike.
        EXPECT_EQ(Ui().posted, std::vector<std::string>{"DIALOG BELOW"});
    }
}

// Each opening fills the fields from the keys first: what a cancelled dialog held is not seen again.
TEST(PfKeyDialogs, FieldsFilledFromTheKeysAtEachOpening) {
    KeysFixture f;
    PfKeysPreset(f.t.s);
    // Both openings are cancelled. The second step touches no field, so what the fields hold
    // afterwards can only come from the fill at the second opening.
    f.steps = {{"KeysPFShift", {{"KeysPFShift.F03", "typed"}}, 3}, {"KeysPFShift", {}, 3}};
    DialogCommand(f.t.s, "KEYVYNSHIFT");
    DialogCommand(f.t.s, "KEYVYNSHIFT");
    // Shift+F3 is key 15, preset to Paste; the "typed" of the first opening has been overwritten.
    EXPECT_STREQ(VarGet(f.t.s, "KeysPFShift.F03"), "Paste");
    EXPECT_STREQ(VarGet(f.t.s, "KeysPFShift.F01.Label"), "Cu");
    // Key 14 has no variable set: its field is filled with an empty text rather than skipped.
    EXPECT_STREQ(VarGet(f.t.s, "KeysPFShift.F02"), "");
    EXPECT_EQ(f.Tasks(), "BELOW");
}

// A definition that cannot be read (result 4 before the runner pushed the dialog's task) leaves the
// task below in place: nothing is popped or shown again.
TEST(KeyDialogs, MissingDefinitionPopsNoTaskItNeverPushed) {
    for (const char* name : {"KEYVYNBASE", "KEYVYNSHIFT", "KEYVYNCTRL", "KEYVYNALT", "KEYSENTER", "KEYSMAP"}) {
        SCOPED_TRACE(name);
        // A plain session instead of KeysFixture: the step runner pushes a task for each dialog,
        // while this test needs a run that fails without pushing one.
        TestSession t;
        TaskNew(t.s, "dialog", "BELOW");
        Ui().dialogResults = {4};
        DialogCommand(t.s, name);
        ASSERT_TRUE(TaskTop(t.s));
        EXPECT_STREQ(TaskTop(t.s)->name, "BELOW");
        // Checked along with the name, so that popping BELOW and pushing another task of that name
        // would not need to be told apart by the name alone.
        EXPECT_EQ(t.s->taskList.count, 1u);
        EXPECT_TRUE(Ui().posted.empty());
        // With its own task on top, the task is removed.
        Ui().dialogResults = {4};
        // The task must carry the name of the definition run, which differs from the operand
        // (KEYVYNBASE runs KeysPFBase), so it is taken from the dialog recorded last. The same
        // result 4 now has to remove a task: what decides is the task on top, not the result.
        TaskNew(t.s, "dialog", Ui().dialogs.back().c_str());
        DialogCommand(t.s, name);
        EXPECT_STREQ(TaskTop(t.s)->name, "BELOW");
    }
}

// A key given a command in its dialog runs that command when pressed.
TEST(PfKeyDialogs, AssignedKeyRunsItsCommandWhenPressed) {
    KeysFixture f;
    f.steps = {{"KeysPFBase", {{"KeysPFBase.F05", "VARSET ZKEYT.HIT five"}}, 0},
               {"KeysPFShift", {{"KeysPFShift.F03", "VARSET ZKEYT.HIT shift three"}}, 0}};
    DialogCommand(f.t.s, "KEYVYNBASE");
    DialogCommand(f.t.s, "KEYVYNSHIFT");
    PfKeyPress(f.t.s, VK_F5);
    EXPECT_STREQ(VarGet(f.t.s, "ZKEYT.HIT"), "five");
    // Shift+F3 is PF key 15.
    char value[KEY_VALUE_MAX];
    // The key number is worked out from explicit shift flags instead of a simulated key press: F3
    // with the first flag set gives 12 + 3 = 15. The value is then fetched and run in two separate
    // steps.
    PfKeyValue(f.t.s, value, PfKeyNumberFor(VK_F3, 1, 0, 0));
    KeyMapExecute(f.t.s, value, "PFKey 15");
    EXPECT_STREQ(VarGet(f.t.s, "ZKEYT.HIT"), "shift three");
    EXPECT_EQ(UiMessagesJoined(), "");
}

// ---------------------------------------------------------------------------------------------
// ALT, CTRL and ESC maps.

TEST(KeyMapDialogs, RowsOfTheThreeMaps) {
    struct Case {
        const char* dialog;
        const char* title;
        // Letters come first in each map. ALT has 26 letters and 10 digits, 36 rows, so "0" is row
        // 27 and "9" row 36. CTRL has 26 letters followed by Del and End, 28 rows. The named
        // characters of ESC fill rows 37 to 47.
        int count;
        std::map<int, std::string> rows;
    } cases[] = {
        {"KEYSALT", "ALT+char  Key Map Options", 36,
         {{1, "A --> MENU Apps"}, {2, "B --> "}, {26, "Z --> "}, {27, "0 --> "}, {36, "9 --> digit"}}},
        {"KEYSCTRL", "CTRL+char  Key Map Options", 28,
         {{8, "H --> same as BACKSPACE(x08), not mappable"}, {9, "I --> same as TAB(x09), not mappable"},
          {10, "J --> same as LF(x0A), not mappable"}, {13, "M --> same as CR(x0D), not mappable"},
          {19, "S --> SAVE"}, {27, "Del --> DELEOL"}, {28, "End --> "}}},
        {"KEYSESC", "ESC+char  Key Map Options", 47,
         {{37, "Apostrophe --> back tick"}, {38, "Hyphen --> "}, {43, "SlashBack --> "}, {45, "QuoteSingle --> "},
          {47, "Period --> "}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        KeysFixture f;
        VarPut(f.t.s, "ZALT.A", "MENU Apps");
        VarPut(f.t.s, "ZALT.9", "digit");
        VarPut(f.t.s, "ZCTRL.S", "SAVE");
        // CTRL+H is reserved: its row must show the fixed text even though the variable has a
        // value.
        VarPut(f.t.s, "ZCTRL.H", "not shown");
        VarPut(f.t.s, "ZCTRL.DEL", "DELEOL");
        VarPut(f.t.s, "ZESC.APOSTROPHE", "back tick");
        // A popup choice left from an earlier list has to be emptied at opening, or it would count
        // as the verb of the next commit. The step below sets no field, so the empty value checked
        // later comes from the opening.
        VarPut(f.t.s, "KeysMap.POPUP.REPLY", "stale");
        f.steps = {{"KeysMap", {}, 3}};
        DialogCommand(f.t.s, c.dialog);
        EXPECT_EQ(f.Dialogs(), "KeysMap");
        EXPECT_STREQ(VarGet(f.t.s, "ZKEYSMAP.TITLE"), c.title);
        // Element 0 holds the number of rows; the rows themselves start at 1.
        EXPECT_EQ(VarGetInt(f.t.s, "KeysMap.LIST.0"), c.count);
        for (const auto& r : c.rows) {
            std::string var = "KeysMap.LIST." + std::to_string(r.first);
            EXPECT_STREQ(VarGet(f.t.s, var.c_str()), r.second.c_str()) << var;
        }
        EXPECT_STREQ(VarGet(f.t.s, "KeysMap.POPUP.REPLY"), "");
        EXPECT_EQ(f.Tasks(), "BELOW");
    }
    // A row holds at most 255 characters.
    TestSession t;
    VarPut(t.s, "ZESC.Q", std::string(300, 'v').c_str());
    // Larger than the row limit, so the cut comes from KeysMapRowMake and not from the buffer
    // size.
    char row[400];
    KeysMapRowMake(t.s, "ESC", "Q", row, sizeof row);
    // "Q --> " takes 6 of the 255 characters, leaving 249 of the 300 given.
    EXPECT_EQ(std::string(row), "Q --> " + std::string(249, 'v'));
}

// Select a row, give the value in KeyMap: the key's variable and the Keys group hold it, the list
// comes back with the new row, and the key pressed runs it.
TEST(KeyMapDialogs, ValueStoredWrittenShownAndInForce) {
    struct Case {
        const char* what;
        const char* dialog;
        // An empty choice and "select" in any case spelled here both lead on to KeyMap.
        const char* popup;
        const char* row;         // the row chosen
        int listRow;             // its number
        Fields keyMap;           // KeyMap's answer
        // The row shows the key's name as written, the variable has it in upper case: Apostrophe
        // is stored in ZESC.APOSTROPHE. That key is pressed as the character '`'.
        const char* var;         // the key's variable and its value afterwards
        const char* value;
        const char* keys;        // the Keys group
        int key;                 // pressed afterwards: 'A'.. for ALT and CTRL, a character for ESC
    } cases[] = {
        {"ALT+Q", "KEYSALT", "", "Q --> ", 17, {{"KeyMap.MapValue", "VARSET ZKEYT.HIT altq"}}, "ZALT.Q",
         "VARSET ZKEYT.HIT altq", "ZALT.Q VARSET ZKEYT.HIT altq\r\nZCTRL.DEL DELEOL\r\n", 'Q'},
        {"CTRL+K by a popup choice in lower case", "KEYSCTRL", "select", "K --> ", 11,
         {{"KeyMap.MapValue", "VARSET ZKEYT.HIT ctrlk"}}, "ZCTRL.K", "VARSET ZKEYT.HIT ctrlk",
         "ZCTRL.K VARSET ZKEYT.HIT ctrlk\r\nZCTRL.DEL DELEOL\r\n", 'K'},
        {"ESC+Apostrophe", "KEYSESC", "", "Apostrophe --> ", 37, {{"KeyMap.MapValue", "VARSET ZKEYT.HIT tick"}},
         "ZESC.APOSTROPHE", "VARSET ZKEYT.HIT tick", "ZCTRL.DEL DELEOL\r\nZESC.APOSTROPHE VARSET ZKEYT.HIT tick\r\n",
         '`'},
        {"CTRL+Del cleared: its line goes", "KEYSCTRL", "", "Del --> DELEOL", 27, {{"KeyMap.MapValue", ""}},
         "ZCTRL.DEL", "", "", 0},
        {"CTRL+Del left as it was: the field came filled", "KEYSCTRL", "", "Del --> DELEOL", 27, {}, "ZCTRL.DEL",
         "DELEOL", "ZCTRL.DEL DELEOL\r\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeysFixture f;
        // Set in every case so that the rewritten group also has to keep a key the dialog did not
        // touch. In the case that clears this key the file is left existing but empty.
        VarPut(f.t.s, "ZCTRL.DEL", "DELEOL");
        // REPLY.0 is the number of rows selected and REPLY.1 the text of the first. The handler
        // gets the chosen key back from that text, so the key name must stay in front of the
        // arrow.
        f.steps = {{"KeysMap",
                    {{"KeysMap.POPUP.REPLY", c.popup}, {"KeysMap.LIST.REPLY.0", "1"}, {"KeysMap.LIST.REPLY.1", c.row}},
                    0},
                   {"KeyMap", c.keyMap, 0},
                   {"KeysMap", {}, 3}};
        DialogCommand(f.t.s, c.dialog);
        // The list again after the value, until the user cancels it.
        EXPECT_EQ(f.Dialogs(), "KeysMap KeyMap KeysMap");
        EXPECT_EQ(UiMessagesJoined(), "");
        EXPECT_STREQ(VarGet(f.t.s, c.var), c.value);
        EXPECT_EQ(f.Group("Keys"), c.keys);
        std::string row = VarGet(f.t.s, ("KeysMap.LIST." + std::to_string(c.listRow)).c_str());
        // Built from the key KeyMap was opened for, so the check also covers a cleared key, whose
        // row is "Del --> " with nothing after the arrow.
        EXPECT_EQ(row, std::string(VarGet(f.t.s, "KeyMap.Key")) + " --> " + c.value);
        EXPECT_EQ(f.Tasks(), "BELOW");
        // Cases with key 0 have no command to run. They must also stop here because their values
        // are shorter than the prefix skipped in the last check.
        if (c.key == 0) continue;
        // The last argument has the form of a Windows key message's lParam: repeat count 1 and bit
        // 29, set while ALT is down. CTRL keys are instead passed as control codes, so 'K' becomes
        // 11.
        if (c.dialog == std::string("KEYSALT")) KeyAltPress(f.t.s, c.key, 1 | (1L << 29));
        else if (c.dialog == std::string("KEYSCTRL")) KeyCtrlPress(f.t.s, c.key - 'A' + 1);
        else KeyEscPress(f.t.s, c.key);
        // Skips the 17 characters of the command up to its operand, so "VARSET ZKEYT.HIT altq"
        // must have left "altq".
        EXPECT_STREQ(VarGet(f.t.s, "ZKEYT.HIT"), c.value + strlen("VARSET ZKEYT.HIT "));
    }
}

// A refusal stores nothing, gives one message and runs the list again for the same map. Reserved
// keys are recognised by the key name and not by the row's wording: "H --> x" is refused just like
// the real row of M.
TEST(KeyMapDialogs, RefusedChoicesShowTheListAgain) {
    struct Case {
        const char* dialog;
        Fields fields;
        const char* message;
    } cases[] = {
        {"KEYSCTRL", {{"KeysMap.LIST.REPLY.0", "1"}, {"KeysMap.LIST.REPLY.1", "M --> same as CR(x0D), not mappable"}},
         "Reserved key combination, not mappable."},
        {"KEYSCTRL", {{"KeysMap.LIST.REPLY.0", "1"}, {"KeysMap.LIST.REPLY.1", "H --> x"}},
         "Reserved key combination, not mappable."},
        {"KEYSALT", {{"KeysMap.LIST.REPLY.0", "2"}, {"KeysMap.LIST.REPLY.1", "A --> "}, {"KeysMap.LIST.REPLY.2", "B --> "}},
         "Only allowed to select one entry."},
        {"KEYSESC", {{"KeysMap.LIST.REPLY.0", "0"}}, "You must select an entry before applying verb."},
        {"KEYSALT", {{"KeysMap.POPUP.REPLY", "Delete"}, {"KeysMap.LIST.REPLY.0", "1"}, {"KeysMap.LIST.REPLY.1", "A --> "}},
         "Only operation allowed is SELECT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        KeysFixture f;
        // The second step cancels the list that comes back, which ends the command.
        f.steps = {{"KeysMap", c.fields, 0}, {"KeysMap", {}, 3}};
        DialogCommand(f.t.s, c.dialog);
        EXPECT_EQ(f.Dialogs(), "KeysMap KeysMap");
        EXPECT_EQ(UiMessagesJoined(), c.message);
        EXPECT_EQ(f.Group("Keys"), "<missing>");
        EXPECT_EQ(f.Tasks(), "BELOW");
        // The rows were built anew for the map of the list shown again.
        EXPECT_EQ(VarGetInt(f.t.s, "KeysMap.LIST.0"), c.dialog == std::string("KEYSCTRL") ? 28 : c.dialog == std::string("KEYSALT") ? 36 : 47);
    }
}

// KeyMap cancelled: the list's task below is shown again as it was (posted); an unknown context
// stores nothing.
TEST(KeyMapDialogs, CancelledValueAndUnknownContext) {
    KeysFixture f;
    f.steps = {{"KeysMap", {{"KeysMap.LIST.REPLY.0", "1"}, {"KeysMap.LIST.REPLY.1", "C --> "}}, 0}, {"KeyMap", {{"KeyMap.MapValue", "x"}}, 3}};
    DialogCommand(f.t.s, "KEYSCTRL");
    EXPECT_EQ(f.Dialogs(), "KeysMap KeyMap");
    // Only the KeyMap task was removed. The list was not run again, its task is still there and is
    // redisplayed through the posted command.
    EXPECT_EQ(f.Tasks(), "KeysMap BELOW");
    // An assertion that stops the test, because the next line reads the first element.
    ASSERT_EQ(Ui().posted.size(), 1u);
    EXPECT_EQ(_stricmp(Ui().posted[0].c_str(), "DIALOG KEYSMAP"), 0) << Ui().posted[0];
    EXPECT_STREQ(VarGet(f.t.s, "ZCTRL.C"), "");
    EXPECT_EQ(f.Group("Keys"), "<missing>");

    // A second session with its own steps, which the runner follows from here on.
    KeysFixture g;
    // The context is normally set by opening one of the lists. Here KEYMAP is opened directly with
    // a context that none of the three maps has.
    VarPut(g.t.s, "ZKEYSMAP.CONTEXT", "SHIFT");
    VarPut(g.t.s, "KeyMap.Key", "A");
    g.steps = {{"KeyMap", {{"KeyMap.MapValue", "x"}}, 0}};
    DialogCommand(g.t.s, "KEYMAP");
    // Two messages: the value is refused, then the return to the list builds the name KEYS +
    // SHIFT, which is no dialog either.
    EXPECT_EQ(UiMessagesJoined(), "KeyMap unknown context 'SHIFT' | Dialog unknown:  KEYSSHIFT");
    EXPECT_STREQ(VarGet(g.t.s, "ZSHIFT.A"), "");
    EXPECT_EQ(g.Group("Keys"), "<missing>");
    EXPECT_EQ(g.Tasks(), "BELOW");
}

// ---------------------------------------------------------------------------------------------
// Enter keys.

TEST(EnterKeysDialog, ChoicesStoredOrRefused) {
    struct Case {
        const char *cr, *enter;
        int result;
        const char* messages;
        // A refusal or a cancel keeps both old keys, even when just one of the two choices was
        // wrong. RightCtrl as the 3270 key is stored in spite of its message, which is a notice
        // and not a refusal; as the carriage return key it gives no message.
        const char *storedCr, *storedEnter;  // afterwards
        // 2 when the choice is refused, as the dialog is then shown again and cancelled by the
        // second step.
        int runs;
    } cases[] = {
        {"NumKeypadEnter", "RightCtrl", 0,
         "Some dialogs do not accept  'RightCtrl'  to complete.\n\nIn those cases, use  'Enter'  key.", "NumKeypadEnter",
         "RightCtrl", 1},
        {"RightCtrl", "Ctrl+Enter", 0, "", "RightCtrl", "Ctrl+Enter", 1},
        {"Enter", "Enter", 0, "Key for  'CarriageReturn'  must be different from key for  '3270ENTER'", "Enter",
         "NumKeypadEnter", 2},
        // Compared with case: a spelling of another case is no key name.
        {"Enter", "enter", 0, "Key  'enter'  is not one of:  Enter, NumKeypadEnter, Ctrl+Enter, RightCtrl", "Enter",
         "NumKeypadEnter", 2},
        {"Shift", "Enter", 0, "Key  'Shift'  is not one of:  Enter, NumKeypadEnter, Ctrl+Enter, RightCtrl", "Enter",
         "NumKeypadEnter", 2},
        {"RightCtrl", "Ctrl+Enter", 3, "", "Enter", "NumKeypadEnter", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cr) + "/" + c.enter);
        KeysFixture f;
        // Both keys are held twice, in a variable and in a session field. All four are set alike
        // so that the checks below can demand that the copies still agree.
        VarPut(f.t.s, "ZENTER.KEY.CR", "Enter");
        VarPut(f.t.s, "ZENTER.KEY.3270", "NumKeypadEnter");
        StrCopyField(f.t.s->crKeyName, "Enter");
        StrCopyField(f.t.s->enterKeyName, "NumKeypadEnter");
        OptMiscWrite(f.t.s);
        // The group as written before the dialog; the expected file is derived from it further
        // down.
        const std::string before = f.Group("Misc");
        f.steps = {{"keysenter", {{"KeysEnter.SignalCarriageReturn", c.cr}, {"KeysEnter.Signal3270Enter", c.enter}}, c.result},
                   {"keysenter", {}, 3}};
        DialogCommand(f.t.s, "KEYSENTER");
        EXPECT_EQ(UiMessagesJoined(), c.messages);
        EXPECT_EQ((int)Ui().dialogs.size(), c.runs);
        EXPECT_STREQ(VarGet(f.t.s, "ZENTER.KEY.CR"), c.storedCr);
        EXPECT_STREQ(VarGet(f.t.s, "ZENTER.KEY.3270"), c.storedEnter);
        EXPECT_STREQ(f.t.s->crKeyName, c.storedCr);
        EXPECT_STREQ(f.t.s->enterKeyName, c.storedEnter);
        // In force at once: the keypad's Enter and the right Ctrl key signal what was stored.
        int signal3270 = 0, signalCr = 0;
        // VK_RETURN alone does not tell the two Enter keys apart. The lParam does: bit 24, the
        // extended-key flag, is set for the one on the keypad.
        EnterKeyClassify(f.t.s, VK_RETURN, 0x011C0001, &signal3270, &signalCr);
        EXPECT_EQ(signal3270, !strcmp(c.storedEnter, "NumKeypadEnter"));
        // The same two variables are passed again, so both outputs have to be written anew. With
        // NumKeypadEnter stored for 3270, signal3270 is 1 after the call above and must be 0 after
        // this one.
        RightCtrlClassify(f.t.s, &signal3270, &signalCr);
        EXPECT_EQ(signal3270, !strcmp(c.storedEnter, "RightCtrl"));
        EXPECT_EQ(signalCr, !strcmp(c.storedCr, "RightCtrl"));
        // Shown again after a refusal: with the stored keys, not the refused ones.
        if (c.runs == 2) {
            EXPECT_STREQ(VarGet(f.t.s, "KeysEnter.SignalCarriageReturn"), "Enter");
        }
        // Only the two key lines are replaced in the earlier text, so the comparison fails if the
        // commit changes any other line of the group.
        std::string expected = before;
        auto lineSet = [&](const char* keyword, const char* value) {
            // The line end in front and the blank behind make this match a whole keyword at the
            // start of a line. A keyword on the very first line would not be found.
            size_t at = expected.find(std::string("\r\n") + keyword + " ");
            // Leaves only the lambda when it fails; the test itself goes on with the text
            // unchanged.
            ASSERT_NE(at, std::string::npos) << keyword;
            size_t end = expected.find("\r\n", at + 2);
            // The + 2 steps over the line end before the keyword, and both line ends stay in
            // place.
            expected.replace(at + 2, end - at - 2, std::string(keyword) + " " + value);
        };
        // Done for refused and cancelled cases too, where the stored keys are the old ones and the
        // text comes out the same.
        lineSet("ENTERKEY3270", c.storedEnter);
        lineSet("ENTERKEYCR", c.storedCr);
        EXPECT_EQ(f.Group("Misc"), expected);
        if (c.runs == 1 && c.result == 0) {
            EXPECT_NE(std::string(f.t.s->baseTitle).find(std::string("=CarriageReturn")), std::string::npos);
        }
        EXPECT_EQ(f.Tasks(), "BELOW");
    }
}

// ---------------------------------------------------------------------------------------------
// The shipped definitions bind the variables the handlers set and read.

TEST(ShippedKeyDialogs, BindTheHandlersVariables) {
    TestSession t;
    StartupProgramPaths(t.s, InstallTreeProgram().c_str());
    VarPut(t.s, "ZPATH.DIALOGS", "");
    // Reads a definition and returns its variables in the order of its objects, so the comparisons
    // below check order as well as names. When the definition cannot be read, the list is empty
    // and the title keeps the value of the call before.
    auto vars = [&](const char* name, std::string* title) {
        std::vector<std::string> out;
        DialogDef* def = DialogDefRead(t.s, name);
        EXPECT_NE(def, nullptr) << name;
        if (!def) return out;
        *title = def->title;
        for (DListNode* n = def->objects.head; n; n = n->next) {
            DialogObj* o = reinterpret_cast<DialogObj*>(n);
            // Objects that bind no variable are left out.
            if (o->var[0]) out.push_back(o->var);
        }
        return out;
    };
    std::string title;
    for (const char* stem : {"KeysPFBase", "KeysPFShift", "KeysPFCtrl", "KeysPFAlt"}) {
        std::vector<std::string> expected;
        std::string up = stem;
        // The part before the dot comes back in upper case while the field name keeps its
        // spelling, as in "KEYSPFBASE.F01.Label".
        for (char& ch : up) ch = AsciiUpper(ch);
        for (int k = 1; k <= 12; k++) {
            // Alt+F6 has no fields to fill, which fits the commit never storing key 42. KeysPFAlt
            // therefore binds 22 variables, the other three 24.
            if (k == 6 && up == "KEYSPFALT") continue;
            char f[16];
            snprintf(f, sizeof f, ".F%02d", k);
            // For each key the label is defined before the command.
            expected.push_back(up + f + ".Label");
            expected.push_back(up + f);
        }
        EXPECT_EQ(vars(stem, &title), expected) << stem;
    }
    EXPECT_EQ(vars("KeysMap", &title), std::vector<std::string>{"KEYSMAP.List"});
    // The title is a reference to the variable each list opening sets, so one definition serves
    // the ALT, CTRL and ESC maps.
    EXPECT_EQ(title, "&ZKEYSMAP.TITLE");
    EXPECT_EQ(vars("KeyMap", &title), (std::vector<std::string>{"KEYMAP.Key", "KEYMAP.MapValue"}));
    EXPECT_EQ(vars("keysenter", &title),
              (std::vector<std::string>{"KEYSENTER.SignalCarriageReturn", "KEYSENTER.Signal3270Enter"}));
    // Reading the definitions must not have reported anything either, even where the variables
    // came out right.
    EXPECT_TRUE(Ui().messages.empty()) << UiMessagesJoined();
}

}  // namespace
