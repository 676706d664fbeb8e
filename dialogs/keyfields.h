// The key dialogs of a panel screen: a key map with one field for each of its keys, and the
// display of the function-key lines, their fields filled from the settings and kept back.
#pragma once

struct OptKeyMapGroup;
struct SessionContext;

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

// The function-key lines (PFKeysShow): whether and which are shown, and their style, into the
// fields PFKeysShow.<field>; ENTER stores them back and writes the Misc group.
void PfKeysShowFill(SessionContext* s);
void PfKeysShowStore(SessionContext* s);
