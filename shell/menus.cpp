#include "core/services.h"
#include "core/session.h"

void InitMenu(SessionContext* s, HMENU popup, const char* name) {
    // No menu items are defined yet.
}

void MenuEnableByContext(SessionContext* s) {
    // No menus to enable yet.
}
