#include "core/kalver/layout.h"
#include "core/session.h"

void PfShowLayout(SessionContext* s) {
    // The function-key bar shows no rows yet.
    if (s->pfBar) MoveWindow(s->pfBar, 0, 0, 0, 0, TRUE);
}

