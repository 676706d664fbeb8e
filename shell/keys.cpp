// Key maps: ALT, CTRL and ESC combinations and the function keys.
#include "shell/keys.h"

#include <cassert>
#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/edition.h"
#include "core/itemlist.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "edit/editrec.h"
#include "edit/editwnd.h"
#include "edit/selection.h"
#include "editcmd/lcmd.h"
#include "shell/dispatch.h"
#include "shell/frame.h"
#include "shell/status.h"

// Turns key presses into commands by way of variables that hold the user's key maps. Each kind of
// press forms a key name, and KeyValueGet reads it under the prefix ZALT., ZCTRL., ZESC. or ZPF
// into a buffer of KEY_VALUE_MAX characters owned by the caller. KeyMapExecute reports an empty
// value; otherwise KeyMapRunAs isolates the verb, may add the command field's text, and passes the
// command to SharedRun. The remaining functions translate characters, virtual keys and key data
// into the names and numbers used for these lookups.
static const char kNoMapping[] = "%s  has no mapping value\n\nInvoke OPTIONS, item KEYS, to assign a mapping value.";

void KeyboardMsgShow(SessionContext* s) {
    if (*VarGet(s, "ZKEYBOARDMSG")) return;
    MsgShow(s, "",
            Edition().keyboardMsg ? Edition().keyboardMsg :
            "Windows applications use the  'Enter'  key to apply commands.\n\nVyn uses the  'RightCTRL'  key to apply "
            "commands.\n\nIn Vyn, the  'Enter'  key moves the cursor to column one of the next input field or line.  "
            "It has no other function.\n\nDefault key assignments are displayed in the title bar on the initial Vyn "
            "screen.\n\nTo change default keys, use OPTIONS, item KEYS, item ENTER.\n\nThis message will not repeat.");
    // The test at the top checks for a non-empty value, so DONE is just a marker.
    VarPut(s, "ZKEYBOARDMSG", "DONE");
    VarSetPersistent(s, "ZKEYBOARDMSG", 1);
}

// Every lookup first ends a short message still shown; the name is formed upper-cased.
static void KeyValueGet(SessionContext* s, char* value, const char* prefix, const char* keyName) {
    if (s->messagePending) {
        s->messagePending = 0;
        StatusLineIdle(s);
    }
    char name[64];
    snprintf(name, sizeof name, "%s%s", prefix, keyName);
    // Mixed-case key names therefore work: QuoteSingle after ESC is looked up as ZESC.QUOTESINGLE.
    StrUpper(name);
    StrCopyField(value, KEY_VALUE_MAX, VarGet(s, name));
}

// Copies value and cuts it at the first character found in ends, so "find abc" with a blank as end
// gives FIND. A value that begins with an end character gives an empty verb.
void KeyValueVerb(const char* value, const char* ends, char* verb, int size) {
    assert(size > 1);
    StrCopyField(verb, static_cast<size_t>(size), value);
    verb[strcspn(verb, ends)] = '\0';
    StrUpper(verb);
}

// Appends a blank and the command field's text to value, when it has text, taken by take (null:
// at most KEY_OPERAND_MAX characters, the field emptied).
static void FieldOperandTake(SessionContext* s, char* value, int (*take)(SessionContext* s, char* out, int size)) {
    char field[KEY_VALUE_MAX];
    // A result of 0 means there is no operand, and value stays as it was.
    if (!(take ? take(s, field, sizeof field) : UiCmdFieldTake(s, field, KEY_OPERAND_MAX + 1))) return;
    size_t n = strlen(value);
    // FIND with abc in the field becomes "FIND abc"; whatever exceeds KEY_VALUE_MAX is cut off.
    snprintf(value + n, KEY_VALUE_MAX - n, " %s", field);
}

// The shared run: the edit's pending line commands first unless the verb leaves them, then the
// command, and the edit's deferred flags.
static void SharedRun(SessionContext* s, int, const char* command, const char* verb) {
    static const char* const kNoLcmd[] = {"RESET", "END", "CUT", "COPY", "PASTE", nullptr};
    EditRecord* e = EditOfTopTask(s);
    if (e && e->prefixEntries.head && !WordListed(kNoLcmd, verb)) LcmdProcess(e);
    CallPcmdExecute(s, command);
    // The edit is looked up again because the command may have closed it or brought another task
    // to the top, which would leave the earlier pointer stale.
    if ((e = EditOfTopTask(s)) != nullptr) EditFlagsApply(s, e);
}

// Runs a mapped value under the rules of one form. The order matters: the form's own verbs come
// first and may finish the work, KEY comes next, and the field's text is added just before the
// run.
void KeyMapRunAs(SessionContext* s, const KeyMapForm& f, const char* value) {
    char run[KEY_VALUE_MAX];
    // The work is done on a copy, since the operand is appended in place and value belongs to the
    // caller.
    StrCopyField(run, value);
    SelectionClearForLineCommand(f.lineCmdEdit(s), run);
    char verb[32];
    // The form's verbMax may be at most 31, or the verb would not fit its buffer with the
    // terminator.
    KeyValueVerb(run, f.verbCuts, verb, f.verbMax + 1);
    if (f.ownVerb && f.ownVerb(s, f.context, run, verb)) return;
    // KEY's words name a key, so the value runs as it stands, without the field's text and without
    // SharedRun processing pending line commands.
    if (strcmp(verb, "KEY") == 0) {
        CallPcmdExecute(s, run);
        return;
    }
    if (!WordListed(f.plainVerbs, verb)) FieldOperandTake(s, run, f.operandTake);
    (f.run ? f.run : SharedRun)(s, f.context, run, verb);
}

void KeyMapExecute(SessionContext* s, const char* value, const char* label) {
    if (!value || !*value) {
        MsgShowF(s, "", kNoMapping, label);
        return;
    }
    static const char* const kPlain[] = {"CLOSEALL", "COPY",   "CUT",    "END",    "3270ENTER", "HELP",
                                         "KEYS",     "PASTE",  "RETRIEVE", "RETURN", "SPLITF",  "SPLITH",
                                         "SPLITV",   "SWAP",   "RESET",  nullptr};
    // The null hooks mean no verbs of its own, the default take of the command field, and
    // SharedRun as the runner.
    static const KeyMapForm kShared = {" ", 31, kPlain, nullptr, EditOfTopTask, nullptr, nullptr, 0};
    KeyMapRunAs(s, kShared, value);
}

void KeyAltValue(SessionContext* s, char* value, const char* keyName) { KeyValueGet(s, value, "ZALT.", keyName); }

// Returns 0 when a mapping was run and the key is used up, and 1 when the window should go on with
// its own handling.
int KeyAltPress(SessionContext* s, int virtualKey, LPARAM keyData) {
    const unsigned long data = static_cast<unsigned long>(keyData);
    const int repeat = static_cast<int>(data & 0xFFFF);
    // Bit 24 marks an extended key, bit 29 that Alt is held, and bit 31 a release.
    const int extended = (data >> 24) & 1, context = (data >> 29) & 1, transition = (data >> 31) & 1;
    const bool letter = virtualKey >= 'A' && virtualKey <= 'Z', digit = virtualKey >= '0' && virtualKey <= '9';
    if (repeat != 1 || extended || !context || transition || !(letter || digit)) return 1;
    char key[2] = {static_cast<char>(virtualKey), '\0'};
    char value[KEY_VALUE_MAX];
    KeyAltValue(s, value, key);
    if (value[0]) {
        char label[16];
        snprintf(label, sizeof label, "ALT+%s", key);
        KeyMapExecute(s, value, label);
        return 0;
    }
    // The letters of the bar menus go on to the window's own handling without a word.
    if (!MenuBarMenuFor(key[0])) {
        char label[16];
        snprintf(label, sizeof label, "ALT+%s", key);
        MsgShowF(s, "", kNoMapping, label);
    }
    // This is reached after the message as well, so an unmapped key still goes on to the window.
    return 1;
}

static void CtrlValue(SessionContext* s, char* value, int takeField, int controlCode) {
    value[0] = '\0';
    // Control codes 1 to 26 map to A to Z: 3 + 64 is 67, the letter C.
    const int c = controlCode + 64;
    if (c < 'A' || c > 'Z') return;
    char key[2] = {static_cast<char>(c), '\0'};
    KeyValueGet(s, value, "ZCTRL.", key);
    if (!value[0] || !takeField) return;
    char word[32];
    KeyValueVerb(value, " ", word, sizeof word);
    static const char* const kNoOperand[] = {"COPY", "CUT", "PASTE", "DELETE", "3270ENTER", nullptr};
    // The take empties the field, so when KeyCtrlPress runs the value, KeyMapRunAs does not append
    // the same text twice.
    if (!WordListed(kNoOperand, word)) FieldOperandTake(s, value, nullptr);
}

void KeyCtrlValue(SessionContext* s, char* value, HWND commandField, int controlCode) {
    // The window handle serves as a flag here: non-null asks for the field's text.
    CtrlValue(s, value, commandField != nullptr, controlCode);
}

void KeyCtrlPress(SessionContext* s, int controlCode) {
    if (controlCode < 1 || controlCode > 26) return;
    char label[16];
    snprintf(label, sizeof label, "CTRL+%c", 'A' + controlCode - 1);
    char value[KEY_VALUE_MAX];
    CtrlValue(s, value, 1, controlCode);
    KeyMapExecute(s, value, label);
}

// The punctuation keys: the character each types, its virtual key and its name in the key maps.
static const struct {
    char c;
    int virtualKey;
    const char* name;
} kPunctKeys[] = {{'\'', VK_OEM_7, "QuoteSingle"}, {',', VK_OEM_COMMA, "Comma"},      {'-', VK_OEM_MINUS, "Hyphen"},
                  {'.', VK_OEM_PERIOD, "Period"},    {'/', VK_OEM_2, "Slash"},          {';', VK_OEM_1, "Semicolon"},
                  {'=', VK_OEM_PLUS, "Equal"},       {'[', VK_OEM_4, "BracketLeft"},    {'\\', VK_OEM_5, "SlashBack"},
                  {']', VK_OEM_6, "BracketRight"},   {'`', VK_OEM_3, "Apostrophe"}};

// The caller's buffer must hold 16 characters. Letters come out upper-cased, a semicolon gives
// Semicolon, and a character outside the table gives Unknown.
void KeyEscName(int character, char* out) {
    const char c = static_cast<char>(character);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
        out[0] = AsciiUpper(c);
        out[1] = '\0';
        return;
    }
    for (const auto& k : kPunctKeys)
        if (k.c == c) {
            StrCopyField(out, 16, k.name);
            return;
        }
    StrCopyField(out, 16, "Unknown");
}

const char* KeyPunctName(int virtualKey) {
    for (const auto& k : kPunctKeys)
        if (k.virtualKey == virtualKey) return k.name;
    return nullptr;
}

char CtrlLetter(unsigned character) {
    // Codes 8, 9, 10 and 13 are also what Backspace, Tab, Ctrl+Enter and Enter produce, so H, I, J
    // and M are not reported as CTRL letters.
    if (character < 1 || character > 26 || character == 8 || character == 9 || character == 10 || character == 13)
        return 0;
    return static_cast<char>('A' + character - 1);
}

const char* MenuBarMenuFor(char letter) {
    static const struct {
        char letter;
        const char* menu;
    } kMenus[] = {{'F', "File"},    {'E', "Edit"},    {'S', "Search"}, {'U', "Utility"},
                  {'W', "Window"},  {'O', "Options"}, {'H', "Help"}};
    for (const auto& m : kMenus)
        if (m.letter == AsciiUpper(letter)) return m.menu;
    return nullptr;
}

void KeyEscValue(SessionContext* s, char* value, const char* keyName) { KeyValueGet(s, value, "ZESC.", keyName); }

int KeyEscPress(SessionContext* s, int character) {
    EscMarkShow(s, 0);
    char name[16];
    KeyEscName(character, name);
    char label[24];
    snprintf(label, sizeof label, "ESC+%s", name);
    char value[KEY_VALUE_MAX];
    KeyEscValue(s, value, name);
    KeyMapExecute(s, value, label);
    // The key counts as used even without a mapping, since KeyMapExecute has then shown its
    // message.
    return 0;
}

// Numbers the keys in four banks of twelve: F3 is 3, with Shift 15, with Ctrl 27, with Alt 39.
// Shift wins over Ctrl, and Ctrl over Alt.
int PfKeyNumberFor(int virtualKey, int shift, int ctrl, int alt) {
    if (virtualKey < VK_F1 || virtualKey > VK_F12) return 0;
    const int k = virtualKey - VK_F1 + 1;
    if (shift) return 12 + k;
    if (ctrl) return 24 + k;
    if (alt) return 36 + k;
    return k;
}

int PfKeyFromKeyData(unsigned long keyData) {
    const unsigned repeat = keyData & 0xFFFF, scan = (keyData >> 16) & 0xFF, extended = (keyData >> 24) & 1;
    if (repeat != 1 || extended) return 0;
    // Scan codes 59 to 68 are F1 to F10, so 61 gives 3; F11 and F12 lie apart at 87 and 88.
    if (scan >= 59 && scan <= 68) return static_cast<int>(scan) - 58;
    if (scan == 87) return 11;
    if (scan == 88) return 12;
    return 0;
}

static int KeyDown(int vk) { return (GetAsyncKeyState(vk) & 0x8000) != 0; }

int PfKeyNumber(SessionContext* s, int virtualKey) {
    const int shift = KeyDown(VK_SHIFT), ctrl = KeyDown(VK_CONTROL), alt = KeyDown(VK_MENU);
    const int n = PfKeyNumberFor(virtualKey, shift, ctrl, alt);
    // Shift+Ctrl falls in the Shift bank, 13 to 24, and so leaves the flag alone.
    if (n > 24 && n <= 36) s->ctrlCombination = 1;
    return n;
}

void PfKeyValue(SessionContext* s, char* value, int number) {
    value[0] = '\0';
    if (number < 1 || number > 48) {
        MsgShowF(s, "", "Invalid function key number: %d", number);
        return;
    }
    char key[16];
    // Two digits are part of the name: key 3 is read from ZPF03.MAP.
    snprintf(key, sizeof key, "%02d.MAP", number);
    KeyValueGet(s, value, "ZPF", key);
}

void PfKeyPress(SessionContext* s, int virtualKey) {
    const int n = PfKeyNumber(s, virtualKey);
    // A key outside F1 to F12 gives 0 and is ignored here, before PfKeyValue would report an
    // invalid number.
    if (n < 1 || n > 48) return;
    char value[KEY_VALUE_MAX], label[16];
    PfKeyValue(s, value, n);
    snprintf(label, sizeof label, "PFKey %02d", n);
    KeyMapExecute(s, value, label);
}

