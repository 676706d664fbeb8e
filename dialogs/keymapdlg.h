// The key map dialogs: the ALT, CTRL and ESC character maps (one list dialog KeysMap and one
// editing dialog KeyMap, shared by the three maps and held together by ZKEYSMAP.CONTEXT), the
// choice of the keys that signal CarriageReturn and 3270ENTER (keysenter), and the Enter-key
// dialog's answers, the action of each action key; and a panel screen's key map dialog of a field
// a key.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct ActionKeyStore;
struct DialogDialect;
struct OptKeyMapGroup;
struct SessionContext;

// A list row holds at most this many characters; a longer one is cut.
const int KEYSMAP_ROW_MAX = 255;

// The text of a CTRL key that stands for a control character of its own (H, I, J, M: backspace,
// tab, line feed, enter) and so is not mappable; null for any other key.
const char* KeyCtrlReservedText(const char* key);

// One key of a key map's answer and the mapping value given it.
struct KeyMapAnswer {
    std::string key;
    std::string value;
};
// A key map's answer kept: each key's value in Z<context>.<key> (an empty one clears the mapping),
// then the option group the edition keeps the map in written.
void KeyMapStore(SessionContext* s, const char* context, const std::vector<KeyMapAnswer>& keys,
                 const OptKeyMapGroup& group);

// The row of one key: "<key> --> <mapping value>", or the fixed text of a reserved CTRL key.
void KeysMapRowMake(SessionContext* s, const char* context, const char* key, char* out, size_t size);

// The map openers: build the rows of their map, set ZKEYSMAP.CONTEXT and run DIALOG KEYSMAP.
void DlgKeysAltOpen(SessionContext* s);
void DlgKeysCtrlOpen(SessionContext* s);
void DlgKeysEscOpen(SessionContext* s);
// The list of the map in ZKEYSMAP.CONTEXT; a chosen row goes on to DlgKeysMapCommit.
void DlgKeysMapOpen(SessionContext* s);
// Checks the operation (Select) and the one row chosen and hands the key to DIALOG KEYMAP; after a
// refusal the list of the map is shown again.
void DlgKeysMapCommit(SessionContext* s);
// Stores KeyMap.MapValue as the key's mapping value (an empty one clears it), rewrites the Keys
// options group and shows the map's list again.
void DlgKeyMapCommit(SessionContext* s);
// The CarriageReturn and 3270ENTER keys; two equal keys are refused and the dialog comes back.
void DlgKeysEnterOpen(SessionContext* s);
void DlgKeysEnterCommit(SessionContext* s);

// ---------------------------------------------------------------------------------------------
// The Enter-key dialog's answers: the action of each action key in its field EnterKey.<key>, and
// ENTER binding them, with 3270Enter kept on one key at least.

// How a screen's Enter-key dialog takes its answer.
struct EnterKeyForm {
    const DialogDialect* dialect;  // its message, and the way back from the dialog
    const ActionKeyStore* keys;
    int fallback;                  // the key given 3270Enter when no key has it
    // After the Misc group is written: what names the keys that enter is shown anew.
    void (*taken)(SessionContext* s);
};

// Before the dialog is shown: each key's action in its field.
void EnterKeyFieldsPut(SessionContext* s, const EnterKeyForm& f);
// ENTER: each field's action bound to its key (3270Enter and CarriageReturn in their own spelling,
// whatever case was typed); with no key on 3270Enter the fallback key gets it, said so; the Misc
// group written, the form's refresh, and back from the dialog.
void EnterKeyAnswer(SessionContext* s, const EnterKeyForm& f);

// ---------------------------------------------------------------------------------------------
// A key map dialog of a panel screen, with one field for each of its keys.

// A key-map dialog: its name (also the stem of its fields), its map (the variables Z<map>.<key>),
// the option group that keeps the map (its variables in the writer's order), and whether it is a
// Ctrl map (its keys of control characters have no field).
struct KeyMapFieldsForm {
    const char* stem;
    const char* map;
    const OptKeyMapGroup& group;
    bool ctrl;
};
// Each key's mapping value into its field <stem>.Key<key> (A and KeysAlt.KeyA, DEL and
// KeysCtrl.KeyDEL; variable names are the same in any case).
void KeyMapFieldsFill(SessionContext* s, const KeyMapFieldsForm& f);
// ENTER: each field back as its key's value (an empty one clears the mapping) and the group written.
void KeyMapFieldsStore(SessionContext* s, const KeyMapFieldsForm& f);
