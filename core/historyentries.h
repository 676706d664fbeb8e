// The entries of a store of file names (core/history.h) as a list shows them, whichever way the
// running edition keeps the store.
#pragma once

#include <string>
#include <vector>

struct SessionContext;

// The store's entries from its first: an IN_FILE store's up to its first empty entry, an
// IN_STACK store's by its count (<name>.1 .. <name>.<count>); none for a store kept elsewhere.
std::vector<std::string> HistoryEntries(SessionContext* s, int store);
