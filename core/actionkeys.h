// The actions bound to a screen's action keys (the Enter keys and their kin): each key's action
// is kept in an option variable ZACTIONKEY.<key> and in a slot of the session that the key
// handling reads.
#pragma once
#include <cstddef>

struct OptKeyword;
struct SessionContext;

// A screen's action keys: their option rows (variable "ZACTIONKEY.<key>") in key order, and the
// session's slot of key i (slotSize bytes).
struct ActionKeyStore {
    const OptKeyword* rows;
    int count;
    char* (*slot)(int i);
    size_t slotSize;
};

// The key's name: its variable after "ZACTIONKEY." ("RightCTRL").
const char* ActionKeyName(const ActionKeyStore& k, int i);
// Each slot from its option variable; a key whose variable is empty keeps its slot.
void ActionKeysLoadAs(SessionContext* s, const ActionKeyStore& k);
// Key i gets the action: in its variable and its slot.
void ActionKeyBind(SessionContext* s, const ActionKeyStore& k, int i, const char* action);
