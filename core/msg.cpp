#include "core/msg.h"

#include <windows.h>

#include <cassert>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/edition.h"
#include "core/memory.h"
#include "core/ossvc.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"

static const char kCaption[] = "VYN Message";
static const char kPopup[] = "ShowPopupMsg";
static const char kShort[] = "ShowShortMsg";

// A box stands over what it is about: the rows the running command changed are asked to be drawn
// before it comes, so that its own loop paints them (the edit or File List under any dialogs).
static void MsgScreenSettle(SessionContext* s) {
    TaskNode* t = TaskPaneShown(s);
    if (t && t->edit) UiEditRepaint(t->edit, 0, 0, 0);
    else if (t && t->flist) UiFListRepaint(t->flist);
}

static void MsgBox(SessionContext* s, const char* text) {
    MsgScreenSettle(s);
    UiMessageBox(s, text, kCaption, UI_BOX_OK);
    TaskFocus(s);
}

// The plain box of a message with an id: the id above the text and how to make it short.
static void MsgBoxWithId(SessionContext* s, const char* msgId, const char* text) {
    static const MsgIdBoxForm kForm = {82, -1,
                                       "To see as short message, invoke OPTIONS, item MESSAGES, click on NEW"};
    char box[MSG_TEXT_MAX + 256];
    MsgIdBoxText(msgId, text, kForm, box, sizeof box);
    MsgBox(s, box);
}

MsgIdAction* MsgRuleAdd(SessionContext* s, const char* msgId, const char* action) {
    if (!s || !msgId || !action) return nullptr;
    MsgIdAction r = {};
    if (StrCopyField(r.msgId, msgId) != 0 || StrCopyField(r.action, action) != 0) return nullptr;
    MsgIdAction* rule = MemNew<MsgIdAction>();
    *rule = r;
    SListAppend(&s->msgRuleList, &rule->link);
    return rule;
}

void MsgRuleRemove(SessionContext* s, MsgIdAction* rule) {
    if (!s || !rule) return;
    SListRemove(&s->msgRuleList, &rule->link);
    if (s->msgRuleEditing == rule) s->msgRuleEditing = nullptr;
    MemFree(rule);
}

const char* MsgRuleAction(SessionContext* s, const char* msgId) {
    const MsgIdAction* r = msgId && *msgId ? MsgRuleFind(s, msgId) : nullptr;
    return r ? r->action : kPopup;
}

void MsgShortLine(const char* msgId, const char* text, char* out, size_t size, int panelForm) {
    if (!out || size == 0) return;
    size_t n = 0;
    auto put = [&](const char* p, size_t len) {
        for (size_t i = 0; i < len && n + 1 < size; i++) out[n++] = p[i];
    };
    if (!panelForm) put(" ", 1);
    if (msgId && *msgId) {
        put(msgId, strlen(msgId));
        put(": ", 2);
    }
    // Newlines become blanks, runs of blanks one blank, '&' "(AMPER)".
    char prev = 0;
    for (const char* p = text ? text : ""; *p; p++) {
        char c = *p == '\n' ? ' ' : *p;
        if (c == ' ' && prev == ' ') continue;
        prev = c;
        if (c == '&' && !panelForm) put("(AMPER)", 7);
        else put(&c, 1);
    }
    out[n] = '\0';
}

int MsgPopupLines(const char* text, char lines[MSG_POPUP_LINES][MSG_POPUP_WIDTH + 2]) {
    for (int i = 0; i < MSG_POPUP_LINES; i++) lines[i][0] = '\0';
    int line = 0;      // the line being filled
    size_t used = 0;   // its length, each word followed by one blank
    auto endLine = [&]() {
        if (used == 0) return;
        if (line < MSG_POPUP_LINES) lines[line][used - 1] = '\0';  // no trailing blank
        line++;
        used = 0;
    };
    auto setWord = [&](const char* w, size_t len) {
        if (used > 0 && used + len > static_cast<size_t>(MSG_POPUP_WIDTH)) endLine();
        if (line < MSG_POPUP_LINES) {
            memcpy(lines[line] + used, w, len);
            lines[line][used + len] = ' ';
            lines[line][used + len + 1] = '\0';
        }
        used += len + 1;
    };
    const char* p = text ? text : "";
    while (*p) {
        if (*p == ' ') {
            p++;
        } else if (*p == '\n') {
            endLine();
            p++;
        } else {
            size_t len = strcspn(p, " \n");
            while (len > 0) {
                size_t piece = len > static_cast<size_t>(MSG_POPUP_WIDTH) ? MSG_POPUP_WIDTH : len;
                setWord(p, piece);
                p += piece;
                len -= piece;
            }
        }
    }
    endLine();
    return line < MSG_POPUP_LINES ? line : MSG_POPUP_LINES;
}

// The answer of the PopupMsg dialog: OK with the mode left as it was ends the pop-up; a mode the
// user chose there becomes the message's display rule.
static int MsgPopupAnswer(SessionContext* s, const char*, int result) {
    if (result == DLGRUN_FAILED || !DialogTaskOnTop(s, "PopupMsg")) return 0;  // never end a task it did not push
    char mode[16];
    StrCopyField(mode, VarGet(s, "PopupMsg.MsgMode"));
    if (!strcmp(mode, kPopup)) {
        TaskPop(s);
        return 0;
    }
    VarPut(s, "MessageEdit.MsgID", VarGet(s, "PopupMsg.MsgID"));
    VarPut(s, "MessageEdit.MsgAction", mode);
    // A rule of its own, never one chosen earlier in the Messages dialog.
    s->msgRuleEditing = nullptr;
    CallDlgMessageEditCommit(s);
    return 0;
}

int MsgPopupDialog(SessionContext* s, const char* msgId, const char* text) {
    char lines[MSG_POPUP_LINES][MSG_POPUP_WIDTH + 2];
    MsgPopupLines(text, lines);
    for (int i = 0; i < MSG_POPUP_LINES; i++) {
        char name[32];
        snprintf(name, sizeof name, "PopupMsg.Msg%d", i + 1);
        VarPut(s, name, lines[i]);
    }
    VarPut(s, "PopupMsg.MsgID", msgId);
    VarPut(s, "PopupMsg.MsgMode", kPopup);
    // FAILED: the dialog could not be shown (its definition is missing or bad), and the message
    // must still reach the user.
    return DialogOpenWith(s, "PopupMsg", MsgPopupAnswer) == DLGRUN_FAILED ? -1 : 0;
}

static void MsgPopup(SessionContext* s, const char* msgId, const char* text) {
    MsgScreenSettle(s);
    if (UiMessagePopup(s, msgId, text) != 0) MsgBoxWithId(s, msgId, text);
}

const MsgShowForm kMsgShowShared = {1, 1, 0, nullptr, nullptr};

void MsgShowAs(SessionContext* s, const MsgShowForm& form, const char* msgId, const char* text) {
    const char* id = msgId ? msgId : "";
    const char* t = text ? text : "";
    if (form.tooLongBox && strlen(t) > static_cast<size_t>(MSG_TEXT_MAX)) {
        char box[128];
        snprintf(box, sizeof box, "Message too long, starts with:\n\n%.64s...", t);
        MsgBox(s, box);
        return;
    }
    if (s && s->msgLogFile) {
        MsgLogWrite(s, id, t);
        return;
    }
    const char* action = MsgRuleAction(s, id);
    int shortMode;
    if (!strcmp(action, kPopup)) shortMode = 0;
    else if (!strcmp(action, kShort)) shortMode = !form.shortSwitched || s->shortMessages ? 1 : 0;
    else return;  // an unknown action hides the message
    if (shortMode) {
        char line[1024];
        MsgShortLine(id, t, line, sizeof line, form.shortPanelForm);
        MsgSound(s);
        if (form.shortShow) form.shortShow(s, line);
        else CallStatusMsgShow(s, line);
        return;
    }
    // One sound a message, whoever draws its box: a pop-up and its question sound no more.
    MsgSound(s);
    if (form.popup) {
        form.popup(s, id, t);
        return;
    }
    if (!*id) MsgBox(s, t);
    else if (!strncmp(id, "DLGC", 4) || !s) MsgBoxWithId(s, id, t);
    else MsgPopup(s, id, t);
}

void MsgShow(SessionContext* s, const char* msgId, const char* text) { MsgShowAs(s, kMsgShowShared, msgId, text); }

void MsgShowAsV(SessionContext* s, const MsgShowForm& form, const char* msgId, const char* format, va_list ap) {
    // One byte more than a message may hold: a text that comes out longer is not cut to a length
    // that passes, the display sees it is too long and says so.
    char text[MSG_TEXT_MAX + 2];
    vsnprintf(text, sizeof text, format, ap);
    MsgShowAs(s, form, msgId, text);
}

void MsgShowF(SessionContext* s, const char* msgId, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    MsgShowAsV(s, kMsgShowShared, msgId, format, ap);
    va_end(ap);
}

void MsgSayV(SessionContext* s, MsgSay say, const char* msgId, const char* format, va_list ap) {
    char text[MSG_TEXT_MAX + 2];
    vsnprintf(text, sizeof text, format, ap);
    (say ? say : MsgShow)(s, msgId, text);
}

void MsgSayF(SessionContext* s, MsgSay say, const char* msgId, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    MsgSayV(s, say, msgId, format, ap);
    va_end(ap);
}

int MsgShowOnce(SessionContext* s, int32_t* shown, const char* msgId, const char* format, ...) {
    if (*shown) return 0;
    *shown = 1;
    va_list ap;
    va_start(ap, format);
    MsgShowAsV(s, kMsgShowShared, msgId, format, ap);
    va_end(ap);
    return 1;
}

void MsgSound(SessionContext* s) {
    const char* v = s ? VarGet(s, "ZMSGSOUND") : "";
    if (strncmp(v, "Sound", 5) != 0) return;
    if (v[5] >= '1' && v[5] <= '4') UiBeep(v[5] - '0');
}

int MsgAskYesNo(SessionContext* s, const char* text) {
    MsgSound(s);
    return MsgAskYesNoSilent(s, text);
}

int MsgAskYesNoSilent(SessionContext* s, const char* text) {
    MsgScreenSettle(s);
    int r = UiMessageBox(s, text ? text : "", kCaption, UI_BOX_YESNO);
    if (r == UI_ANSWER_YES) VarPut(s, "ZYESNOANSWER", "YES");
    else if (r == UI_ANSWER_NO) VarPut(s, "ZYESNOANSWER", "NO");
    else r = 0;
    if (s) UiFocus(s, nullptr, UI_FOCUS_MAIN);
    return r;
}

int MsgAskYesNoCancel(SessionContext* s, const char* text) {
    MsgSound(s);
    MsgScreenSettle(s);
    int r = UiMessageBox(s, text ? text : "", kCaption, UI_BOX_YESNOCANCEL);
    if (r == UI_ANSWER_YES) VarPut(s, "ZYESNOCANCELANSWER", "YES");
    else if (r == UI_ANSWER_NO) VarPut(s, "ZYESNOCANCELANSWER", "NO");
    else if (r == UI_ANSWER_CANCEL) VarPut(s, "ZYESNOCANCELANSWER", "CANCEL");
    else r = 0;
    if (s) UiFocus(s, nullptr, UI_FOCUS_MAIN);
    return r;
}

void PcmdNotAvailable(SessionContext* s, const char* verb) {
    MsgShowF(s, "", "%s is not available yet.", verb && *verb ? verb : "This command");
}

// Message log.

void MsgLogOpen(SessionContext* s, const char* operationName) {
    if (!s || s->msgLogFile) return;
    s->msgLogCount = 0;
    StrCopyField(s->msgLogName, operationName ? operationName : "");
    if (TempFilePath(s, "VYNmsglog.txt", s->msgLogPath, sizeof s->msgLogPath) != 0) return;
    s->msgLogFile = fopen(s->msgLogPath, "w");
}

void MsgLogWrite(SessionContext* s, const char* msgId, const char* text) {
    if (!s || !s->msgLogFile) return;
    FILE* f = s->msgLogFile;
    s->msgLogCount++;
    char rule[81];
    memset(rule, '-', 80);
    rule[80] = '\0';
    fprintf(f, "\n%s\n\n", rule);
    const char* header = Edition().msgLogHeader ? Edition().msgLogHeader : "Message#: %d    ";
    fprintf(f, header, s->msgLogCount);
    fprintf(f, "ID: %s\n\n", msgId && *msgId ? msgId : "None");
    // Line by line; a blank met once a line holds 70 characters ends it.
    const char* p = text ? text : "";
    const char* start = p;
    while (*p) {
        if (*p == '\n') {
            fprintf(f, "%.*s\n", static_cast<int>(p - start), start);
            start = ++p;
        } else if (*p == ' ' && p - start >= 70) {
            fprintf(f, "%.*s\n", static_cast<int>(p - start), start);
            while (*p == ' ') p++;
            start = p;
        } else {
            p++;
        }
    }
    if (p > start) fprintf(f, "%s\n", start);
}

void MsgLogClose(SessionContext* s) {
    if (!s || !s->msgLogFile) return;
    fputs("\n", s->msgLogFile);
    fclose(s->msgLogFile);
    s->msgLogFile = nullptr;
}

void MsgLogOffer(SessionContext* s, int ask) {
    if (!s || s->msgLogCount < 1) return;
    if (ask) {
        char q[256];
        snprintf(q, sizeof q, "%d messages were logged during %s.\n\nClick  'Yes'  to see these messages.",
                 s->msgLogCount, s->msgLogName);
        if (MsgAskYesNo(s, q) != UI_ANSWER_YES) return;
    }
    char cmd[VYN_PATH_MAX + 16];
    if (!strchr(s->msgLogPath, '\'')) {
        snprintf(cmd, sizeof cmd, "BROWSE '%s'", s->msgLogPath);
    } else {
        // A quote in the temporary directory (a user name such as O'Neill) would end the quoted
        // name early and let the rest of the path run as commands: double quotes, which no path
        // holds, keep it whole.
        char quoted[VYN_PATH_MAX + 2];
        if (PathQuoteForCommand(s->msgLogPath, quoted, sizeof quoted) != 0) return;
        snprintf(cmd, sizeof cmd, "BROWSE %s", quoted);
    }
    CallPcmdExecute(s, cmd);
}

// Focus.

void TaskFocus(SessionContext* s) {
    if (s) UiFocus(s, nullptr, UI_FOCUS_TASK);
}

MsgIdAction* MsgRuleFind(SessionContext* s, const char* msgId) {
    for (SListNode* n = s && msgId ? s->msgRuleList.head : nullptr; n; n = n->next)
        if (!strcmp(reinterpret_cast<MsgIdAction*>(n)->msgId, msgId)) return reinterpret_cast<MsgIdAction*>(n);
    return nullptr;
}

void MsgFormShow(SessionContext* s, void (*show)(SessionContext* s, const char* msgId, const char* text),
                 const MsgForm& m, const char* argument) {
    // One byte more than a message may hold, as MsgShowAsV: a text that comes out longer is seen
    // as too long by the display, not cut to a length that passes.
    char text[MSG_TEXT_MAX + 2];
    if (argument) snprintf(text, sizeof text, m.text, argument);
    show(s, m.id, argument ? text : m.text);
}

void MsgIdBoxText(const char* msgId, const char* text, const MsgIdBoxForm& form, char* out, size_t size) {
    assert(form.ruleWidth > 0 && form.ruleWidth < 128);
    char rule[128];
    memset(rule, '_', form.ruleWidth);
    rule[form.ruleWidth] = '\0';
    const int shown = form.textMax < 0 ? INT_MAX : form.textMax;
    snprintf(out, size, "ID:  %s\n\n%.*s\n%s\n\n%s", msgId, shown, text, rule, form.closing);
}

void MsgLineFit(char* line, int width) {
    if (width < 0 || strlen(line) <= static_cast<size_t>(width)) return;
    line[width] = '\0';
    for (int i = width < 3 ? 0 : width - 3; i < width; i++) line[i] = '.';
}
