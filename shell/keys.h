// Key maps: ALT, CTRL and ESC combinations and the function keys, each mapped to a command line
// held in a session variable (ZALT.<key>, ZCTRL.<letter>, ZESC.<name>, ZPF01.MAP .. ZPF48.MAP).
#pragma once
#include <windows.h>

struct EditRecord;
struct SessionContext;

// Mapping values are at most KEY_VALUE_MAX - 1 characters; the command field's text taken as an
// operand at most KEY_OPERAND_MAX.
const int KEY_VALUE_MAX = 1024;
const int KEY_OPERAND_MAX = 255;

// The once-only hint that Vyn applies commands with the right Ctrl key.
void KeyboardMsgShow(SessionContext* s);

// ALT with a letter or digit (a first press, repeat count 1, not extended): 0 when a mapping ran,
// 1 otherwise (the caller passes the key on). The seven menu letters without a value say nothing.
int KeyAltPress(SessionContext* s, int virtualKey, LPARAM keyData);
void KeyAltValue(SessionContext* s, char* value, const char* keyName);
// CTRL with a letter (control codes 1..26).
void KeyCtrlPress(SessionContext* s, int controlCode);
// The value of ZCTRL.<letter>; with a command field given, the command field's text is taken as its
// operand unless the value's first word is COPY, CUT, PASTE, DELETE or 3270ENTER.
void KeyCtrlValue(SessionContext* s, char* value, HWND commandField, int controlCode);
// The key typed after ESC: ends the pending prefix and runs ZESC.<name>; returns 0.
int KeyEscPress(SessionContext* s, int character);
void KeyEscValue(SessionContext* s, char* value, const char* keyName);
// The name of a character typed after ESC: the letter or digit upper-cased, else its key name
// ("SlashBack", "Comma" ... "Unknown"), into out (16 bytes).
void KeyEscName(int character, char* out);
// The same name of a punctuation key by its virtual key ("Semicolon" for VK_OEM_1), or null.
const char* KeyPunctName(int virtualKey);
// The letter of a Ctrl+letter character (1..26 but Backspace, Tab, line feed and Enter), or 0.
char CtrlLetter(unsigned character);
// The menu of the menu bar that ALT with the letter drops down (case aside), or null: F, E, S, U,
// W, O and H.
const char* MenuBarMenuFor(char letter);

// Function keys: PF 1..12 plain, 13..24 with Shift, 25..36 with Ctrl, 37..48 with Alt (Shift wins
// over Ctrl, Ctrl over Alt); 0 for a key other than F1..F12.
int PfKeyNumberFor(int virtualKey, int shift, int ctrl, int alt);
// A plain function key from its key data: 1..12 by the scan code, or 0 when the scan code names
// none, the key repeats or it is an extended key.
int PfKeyFromKeyData(unsigned long keyData);
// The same with the keyboard's present state; a Ctrl function key sets the Ctrl-combination flag.
int PfKeyNumber(SessionContext* s, int virtualKey);
void PfKeyPress(SessionContext* s, int virtualKey);
void PfKeyValue(SessionContext* s, char* value, int number);

// The verb of a mapping value: its characters up to the first of ends, at most size - 1 of them,
// upper-cased into verb.
void KeyValueVerb(const char* value, const char* ends, char* verb, int size);
// Runs a mapping value; label names the key in the "has no mapping value" message.
void KeyMapExecute(SessionContext* s, const char* value, const char* label);

// How an edition runs a mapped value (a function key's or a key map's), where it words the steps
// its own way. KeyMapRunAs walks them in one order: the selection a line command (':' first) acts
// on goes, the edition's own verbs, KEY, the command field's text taken as the operand of a verb
// that takes one, the run.
struct KeyMapForm {
    const char* verbCuts;           // the verb is the value's start up to the first of these
    int verbMax;                    // and at most this many characters (below 32), upper-cased
    const char* const* plainVerbs;  // verbs that take no operand from the command field (null-ended)
    // Takes the command field's text as the operand into out (size bytes); 1 when it had text.
    // Null: the shared take, at most KEY_OPERAND_MAX characters, the field emptied.
    int (*operandTake)(SessionContext* s, char* out, int size);
    // The edit whose selection a line command ends, or null.
    EditRecord* (*lineCmdEdit)(SessionContext* s);
    // The edition's own verbs, before KEY; 1 when the value was one and has run. May be null.
    int (*ownVerb)(SessionContext* s, int context, const char* value, const char* verb);
    // Runs the command (the value and its operand) with its verb; null: the shared run, the edit's
    // pending line commands first unless the verb leaves them, then the command.
    void (*run)(SessionContext* s, int context, const char* command, const char* verb);
    // Handed to ownVerb and run: which of the edition's keys the form serves, so that one pair of
    // hooks serves every form.
    int context;
};
// Runs a mapping value (not empty) as the form says.
void KeyMapRunAs(SessionContext* s, const KeyMapForm& f, const char* value);
