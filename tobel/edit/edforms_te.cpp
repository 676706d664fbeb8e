// TAGFIND's launch, DATALINE and the date-time text as TobelEdition has them; the work itself is
// the shared TAGFIND and DATALINE code's.
#include "tobel/edit/edforms_te.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "core/session.h"
#include "core/ui.h"
#include "edit/editrec.h"
#include "edit/line.h"
#include "edit/lineset.h"
#include "editcmd/tagfind.h"
#include "tobel/core/msg_te.h"
#include "tobel/core/stack_te.h"

int TagfindLaunchTe(SessionContext* s, const char* arguments) {
    PanelStackPush(s, "task", "tagfind");
    const int rc = TagSourceStart(s, arguments, UI_WAIT_NONE);
    if (rc != 0) MsgShowTe(s, "TAGFIND70", "unable launch process for browse/edit of source file.");
    PanelBack(s);
    return rc;
}

int DatalineCmdTe(EditRecord* e, const char* operand) {
    if (!operand || !*operand) {
        MsgShowTe(e->session, "TASK45", "DATALINE reqires one parameter:  P1 = line text");
        return -1;
    }
    std::string text = operand;
    int length = static_cast<int>(text.size());
    if (DataLineTextForFile(e, &text[0], &length) != 0) return -1;
    text.resize(static_cast<size_t>(length));
    return EditLineInsertAfterCursor(e, text.c_str(), "DATA", LINE_DATA);
}

int DateTimeFormTe(const char* form, const tm* t, char* out, int size) {
    const size_t n = static_cast<size_t>(size);
    const int year = t->tm_year + 1900, month = t->tm_mon + 1, day = t->tm_mday;
    const int h = t->tm_hour, m = t->tm_min, sec = t->tm_sec;
    if (!strcmp(form, "USA"))
        snprintf(out, n, "%2d/%02d/%04d %d:%02d:%02d%s", month, day, year, h > 12 ? h - 12 : h, m, sec,
                 h < 12 ? "am" : "pm");
    else if (!strcmp(form, "EUR"))
        snprintf(out, n, "%2d.%02d.%04d %2d.%02d.%02d", day, month, year, h, m, sec);
    else if (!strcmp(form, "ISO"))
        snprintf(out, n, "%04d-%02d-%02d %02d.%02d.%02d", year, month, day, h, m, sec);
    else if (!strcmp(form, "JIS"))
        snprintf(out, n, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, h, m, sec);
    else {
        snprintf(out, n, "??/??/???? ??:??:??");
        return -1;
    }
    return 0;
}

const char* DateTimeTextTe(SessionContext* s, const char* form) {
    static char text[DATETIME_TEXT_MAX];
    const time_t now = time(nullptr);
    const tm* local = now == static_cast<time_t>(-1) ? nullptr : localtime(&now);
    if (!local) {
        snprintf(text, sizeof text, "00/00/0000 00:00:00");
        return text;
    }
    if (DateTimeFormTe(form ? form : "", local, text, sizeof text) != 0)
        MsgShowTe(s, "XMAC-ENVQRY35", "VYNservice: unknown date form.");
    return text;
}
