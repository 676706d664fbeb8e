// Message display by message id, and the message row.
#include "tobel/core/msg_te.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/msg.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/ui.h"
#include "core/vars.h"
#include "tobel/core/colours_te.h"
#include "tobel/core/panel_te.h"
#include "tobel/core/session_te.h"

static const char kShort[] = "ShowShortMsg";
// The pop-up text of a message with an id: the id, the text and the offer of short display. A
// composed message holds at most 1023 characters: a longer text is cut, the offer stays whole.
static const MsgIdBoxForm kPopupBox = {70, 700,
                                       "YES - continue 'popup' message\n\nNO - show 'short message' next time"};

int MsgPopupTe(SessionContext* s, const char* id, const char* t) {
    if (!*id) {
        UiMessageBox(s, t, "VYN Message", UI_BOX_OK);
    } else {
        char box[MSG_TEXT_MAX + 1];
        MsgIdBoxText(id, t, kPopupBox, box, sizeof box);
        MsgAskYesNoSilent(s, box);
        if (!strcmp(VarGet(s, "ZYESNOANSWER"), "NO") && !MsgRuleFind(s, id) && MsgRuleAdd(s, id, kShort))
            OptMessagesWrite(s);
    }
    if (s) UiFocus(s, nullptr, UI_FOCUS_MAIN);
    return 0;
}

// A short message stands on the message row.
static void MsgShortShowTe(SessionContext*, const char* line) {
    Te()->shortMessage = 1;
    MsgRowMessageShow(Te()->panel, line);
}

// Every message of this edition's own may be short, whatever the session's switch; a long one is
// shown as it comes, and every pop-up is this edition's.
static const MsgShowForm kMsgShowTe = {0, 0, 1, MsgShortShowTe, MsgPopupTe};

void MsgShowTe(SessionContext* s, const char* msgId, const char* text) { MsgShowAs(s, kMsgShowTe, msgId, text); }

void MsgShowTeF(SessionContext* s, const char* msgId, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    MsgShowAsV(s, kMsgShowTe, msgId, format, ap);
    va_end(ap);
}

// Writes a text into the message row, cut with "..." when it is longer than the row.
static void MsgRowWrite(TextPanel* p, const char* text, int element) {
    PanelObj* o = DLMObjFind(p, "MSGROW");
    if (!o) return;
    o->fg = ElemFg(element);
    o->bg = ElemBg(element);
    // The row shows at most the panel's width from the object's column on.
    int width = o->contentWidth;
    if (p->cols - o->col + 1 < width) width = p->cols - o->col;
    if (width < 0) width = 0;
    char buf[PANEL_MAX_COLS + 260];
    StrCopyField(buf, sizeof buf, text ? text : "");
    MsgLineFit(buf, width);
    DLMObjSetText(o, buf);
    DLMRowsInvalidate(p, o->row, 1);
}

void MsgRowMessageShow(TextPanel* p, const char* text) {
    if (!p) return;
    if (text && *text) {
        Te()->shortMessage = 1;
        MsgRowWrite(p, text, ELEM_MESSAGELINE);
        return;
    }
    Te()->shortMessage = 0;
    MsgRowSet(p, " ");
}

void MsgRowSet(TextPanel* p, const char* text) {
    if (!p || Te()->shortMessage) return;
    MsgRowWrite(p, text, ELEM_STATUSLINE);
}
