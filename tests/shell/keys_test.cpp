// Key maps: the function-key numbers of the four shift states, ALT, CTRL and ESC keys with and
// without a mapping, and the command field's text taken as the operand of a mapping.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/session.h"
#include "core/vars.h"
#include "shell/keys.h"
#include "support/ui_script.h"

namespace {

const char kNoValue[] = "  has no mapping value\n\nInvoke OPTIONS, item KEYS, to assign a mapping value.";

TEST(KeyMaps, FunctionKeyNumbersOfTheFourShiftStates) {
    struct Case {
        int key, shift, ctrl, alt, number;
    } cases[] = {
        {VK_F1, 0, 0, 0, 1},   {VK_F12, 0, 0, 0, 12}, {VK_F1, 1, 0, 0, 13}, {VK_F12, 1, 0, 0, 24},
        {VK_F1, 0, 1, 0, 25},  {VK_F12, 0, 1, 0, 36}, {VK_F1, 0, 0, 1, 37}, {VK_F12, 0, 0, 1, 48},
        {VK_F5, 1, 1, 0, 17},  {VK_F5, 0, 1, 1, 29},  {VK_F5, 1, 1, 1, 17}, {VK_F8, 0, 0, 0, 8},
        {'A', 0, 0, 0, 0},     {VK_F1 - 1, 0, 0, 0, 0}, {VK_F12 + 1, 1, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.number, PfKeyNumberFor(c.key, c.shift, c.ctrl, c.alt))
            << c.key << " shift " << c.shift << " ctrl " << c.ctrl << " alt " << c.alt;
}

// A function key from its key data; the name of a punctuation key, the same whether typed after
// ESC or held with ALT; the letter of a Ctrl character; the menu of an ALT letter.
TEST(KeyMaps, KeyDataAndKeyWords) {
    struct Data {
        unsigned long keyData;
        int key;
    } data[] = {
        {(59ul << 16) | 1, 1},  {(68ul << 16) | 1, 10}, {(87ul << 16) | 1, 11}, {(88ul << 16) | 1, 12},
        {(59ul << 16) | 2, 0},  // a repeat
        {(59ul << 16) | (1ul << 24) | 1, 0},  // an extended key
        {(30ul << 16) | 1, 0},
    };
    for (const Data& d : data) EXPECT_EQ(PfKeyFromKeyData(d.keyData), d.key) << std::hex << d.keyData;
    struct Punct {
        int virtualKey;
        char typed;
        const char* name;
    } puncts[] = {{VK_OEM_1, ';', "Semicolon"}, {VK_OEM_3, '`', "Apostrophe"}, {VK_OEM_7, '\'', "QuoteSingle"},
                  {VK_OEM_5, '\\', "SlashBack"}, {VK_OEM_PLUS, '=', "Equal"}};
    for (const Punct& p : puncts) {
        EXPECT_STREQ(KeyPunctName(p.virtualKey), p.name);
        char name[16];
        KeyEscName(p.typed, name);
        EXPECT_STREQ(name, p.name);
    }
    EXPECT_EQ(KeyPunctName('A'), nullptr);
    struct Ctrl {
        unsigned c;
        char letter;
    } ctrls[] = {{1, 'A'}, {26, 'Z'}, {8, 0}, {9, 0}, {10, 0}, {13, 0}, {27, 0}, {0, 0}, {3, 'C'}};
    for (const Ctrl& c : ctrls) EXPECT_EQ(CtrlLetter(c.c), c.letter) << c.c;
    EXPECT_STREQ(MenuBarMenuFor('f'), "File");
    EXPECT_STREQ(MenuBarMenuFor('H'), "Help");
    EXPECT_EQ(MenuBarMenuFor('G'), nullptr);
}

// A first press with ALT held: repeat count 1, context flag set.
const LPARAM kAltPress = 1 | (1L << 29);

// The verb of a mapping value: cut at the first of the ends given and at the length asked for,
// upper-cased.
TEST(KeyMaps, TheVerbOfAValue) {
    struct Case {
        const char* value;
        const char* ends;
        int size;
        const char* verb;
    } cases[] = {
        {"find abc", " ", 32, "FIND"},
        {"Reset;x", " ", 32, "RESET;X"},
        {"Reset;x", " ;", 32, "RESET"},
        {"", " ", 32, ""},
        {" lead", " ", 32, ""},
        {"abcdefghijklmnopqrst u", " ", 16, "ABCDEFGHIJKLMNO"},
    };
    for (const Case& c : cases) {
        char verb[32];
        KeyValueVerb(c.value, c.ends, verb, c.size);
        EXPECT_STREQ(c.verb, verb) << c.value;
    }
}

TEST(KeyMaps, AltKeysWithoutAMapping) {
    struct Case {
        int key;
        LPARAM data;
        int result;
        const char* message;  // "" for none
    } cases[] = {
        {'Q', kAltPress, 1, "ALT+Q"},
        {'7', kAltPress, 1, "ALT+7"},
        {'F', kAltPress, 1, ""},  // a letter of the bar menus goes on without a word
        {'H', kAltPress, 1, ""},
        {'Q', 2 | (1L << 29), 1, ""},            // a message for two repeats runs nothing
        {'Q', 1, 1, ""},                          // ALT not held
        {'Q', kAltPress | (1L << 24), 1, ""},     // an extended key
        {VK_F4, kAltPress, 1, ""},                // not a letter or digit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        TestSession t;
        EXPECT_EQ(c.result, KeyAltPress(t.s, c.key, c.data));
        if (*c.message) {
            ASSERT_EQ(1u, Ui().messages.size());
            EXPECT_EQ(std::string(c.message) + kNoValue, Ui().messages[0]);
        } else {
            EXPECT_TRUE(Ui().messages.empty());
        }
    }
}

// A mapping runs through the dispatcher with the command field's text as its operand; the field
// is emptied. MENU with a name that is no menu says so, naming the operand.
TEST(KeyMaps, MappedKeysTakeTheCommandFieldAsOperand) {
    TestSession t;
    VarPut(t.s, "ZALT.A", "MENU");
    Ui().cmdField = "NoSuchMenu";
    EXPECT_EQ(0, KeyAltPress(t.s, 'A', kAltPress));
    ASSERT_EQ(1u, Ui().messages.size());
    EXPECT_EQ("MenuApply:  menu not found:  NoSuchMenu", Ui().messages[0]);
    EXPECT_EQ("", Ui().cmdField);

    char value[KEY_VALUE_MAX];
    VarPut(t.s, "ZCTRL.C", "COPY");
    VarPut(t.s, "ZCTRL.F", "FIND");
    Ui().cmdField = "xyz";
    KeyCtrlValue(t.s, value, nullptr, 'F' - 64);
    EXPECT_STREQ("FIND", value);  // no command field given: no operand
    KeyCtrlValue(t.s, value, reinterpret_cast<HWND>(1), 'C' - 64);
    EXPECT_STREQ("COPY", value);
    EXPECT_EQ("xyz", Ui().cmdField);
    KeyCtrlValue(t.s, value, reinterpret_cast<HWND>(1), 'F' - 64);
    EXPECT_STREQ("FIND xyz", value);
    EXPECT_EQ("", Ui().cmdField);
    KeyCtrlValue(t.s, value, reinterpret_cast<HWND>(1), 27);
    EXPECT_STREQ("", value);
}

TEST(KeyMaps, EscKeyNamesAndUnmappedKeys) {
    struct Case {
        int ch;
        const char* name;
    } cases[] = {{'a', "A"},          {'7', "7"},           {'\\', "SlashBack"}, {'\'', "QuoteSingle"},
                 {',', "Comma"},      {'-', "Hyphen"},      {'.', "Period"},     {'/', "Slash"},
                 {';', "Semicolon"},  {'=', "Equal"},       {'[', "BracketLeft"}, {']', "BracketRight"},
                 {'`', "Apostrophe"}, {'!', "Unknown"}};
    for (const Case& c : cases) {
        char name[16];
        KeyEscName(c.ch, name);
        EXPECT_STREQ(c.name, name) << c.ch;
    }
    TestSession t;
    t.s->escPending = 1;
    EXPECT_EQ(0, KeyEscPress(t.s, '\\'));
    EXPECT_EQ(0u, t.s->escPending);
    VarPut(t.s, "ZESC.UNKNOWN", "MENU Nothing");
    KeyEscPress(t.s, '!');
    KeyCtrlPress(t.s, 'Q' - 64);
    char value[KEY_VALUE_MAX];
    PfKeyValue(t.s, value, 49);
    PfKeyValue(t.s, value, 0);
    const std::vector<std::string> expected = {
        std::string("ESC+SlashBack") + kNoValue, "MenuApply:  menu not found:  Nothing",
        std::string("CTRL+Q") + kNoValue, "Invalid function key number: 49", "Invalid function key number: 0"};
    EXPECT_EQ(expected, Ui().messages);
}

// KEY runs at once without the command field's text; SWAP keeps it; the label of a PF key.
TEST(KeyMaps, ValuesThatLeaveTheCommandFieldAlone) {
    TestSession t;
    Ui().cmdField = "abc";
    KeyMapExecute(t.s, "MENU", "ALT+A");  // takes it
    EXPECT_EQ("", Ui().cmdField);
    Ui().cmdField = "abc";
    KeyMapExecute(t.s, "SWAP", "PFKey 09");
    KeyMapExecute(t.s, "KEY", "PFKey 10");
    EXPECT_EQ("abc", Ui().cmdField);
    Ui().messages.clear();
    KeyMapExecute(t.s, "", "PFKey 07");
    ASSERT_EQ(1u, Ui().messages.size());
    EXPECT_EQ(std::string("PFKey 07") + kNoValue, Ui().messages[0]);
}

// One runner walks a form's steps in one order: the edition's own verbs before KEY, KEY as it
// stands, the command field's operand only for a verb that takes one, the verb cut where the form
// says and upper-cased, then the form's run; both hooks are handed the form's context.
std::vector<std::string> g_ran;

TEST(KeyMaps, OneRunnerWalksAFormsSteps) {
    static const char* const kPlain[] = {"SWAP", nullptr};
    static const KeyMapForm form = {
        " ;", 4, kPlain,
        [](SessionContext*, char* out, int size) {
            StrCopyField(out, static_cast<size_t>(size), "op");
            return 1;
        },
        [](SessionContext*) -> EditRecord* { return nullptr; },
        [](SessionContext*, int context, const char* value, const char* verb) {
            if (strcmp(verb, "MINE") != 0) return 0;
            g_ran.push_back(std::string("own ") + std::to_string(context) + " " + value);
            return 1;
        },
        [](SessionContext*, int context, const char* command, const char* verb) {
            g_ran.push_back(std::string("run ") + std::to_string(context) + " " + verb + "|" + command);
        },
        7};
    struct Case {
        const char* value;
        const char* ran;
    } cases[] = {
        {"mine x", "own 7 mine x"},           {"key f1", "exec key f1"},
        {"swap", "run 7 SWAP|swap"},          {"find;x", "run 7 FIND|find;x op"},
        {"LONGVERB", "run 7 LONG|LONGVERB op"}, {"up 5", "run 7 UP|up 5 op"},
    };
    for (const Case& c : cases) {
        TestSession t;
        g_ran.clear();
        ::g_calls.pcmdExecute = [](SessionContext*, const char* line) {
            g_ran.push_back(std::string("exec ") + line);
            return 0;
        };
        KeyMapRunAs(t.s, form, c.value);
        EXPECT_EQ(std::vector<std::string>{c.ran}, g_ran) << c.value;
    }
}

}  // namespace
