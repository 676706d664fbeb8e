// The running edition's record.
#include "core/edition.h"

#include <cassert>

// Keeps a pointer to the one installed edition record, null until EditionInstall runs.
static const EditionRecord* g_edition = nullptr;

void EditionInstall(const EditionRecord* e) { g_edition = e; }

const EditionRecord& Edition() {
    assert(g_edition && "no edition record installed");
    return *g_edition;
}

// A null or empty decryptModeVar falls back to ZDECRYPTMODE.
const char* EditionDecryptModeVar() {
    const char* v = Edition().decryptModeVar;
    return v && *v ? v : "ZDECRYPTMODE";
}
