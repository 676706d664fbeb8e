// The Messages and MessageEdit dialogs: the session's display rules by message id.
#include "dialogs/messageedit.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"

namespace {

const char kPopupAction[] = "ShowPopupMsg";

MsgIdAction* RuleOf(SListNode* n) { return reinterpret_cast<MsgIdAction*>(n); }

#ifndef NDEBUG
bool RuleListed(SessionContext* s, const MsgIdAction* rule) {
    for (SListNode* n = s->msgRuleList.head; n; n = n->next)
        if (RuleOf(n) == rule) return true;
    return false;
}
#endif

// The list again, rebuilt, after the current command.
void ListAgain(SessionContext* s) {
    TaskFreeTop(s);
    UiCommandPost(s, "DIALOG MESSAGES");
}

}  // namespace

void DlgMessagesOpen(SessionContext* s) {
    size_t width = 0;
    for (SListNode* n = s->msgRuleList.head; n; n = n->next) width = std::max(width, strlen(RuleOf(n)->msgId));
    int rows = 0;
    char name[32];
    for (SListNode* n = s->msgRuleList.head; n; n = n->next) {
        std::string row = RuleOf(n)->msgId;
        row.append(width - row.size() + 3, ' ');
        row += RuleOf(n)->action;
        snprintf(name, sizeof name, "Messages.List.%d", ++rows);
        VarPut(s, name, row.c_str());
    }
    VarPutInt(s, "Messages.List.0", rows);
    std::string header = "ID";
    if (header.size() < width) header.append(width - header.size(), ' ');
    header += "    Action";
    VarPut(s, "Messages.FieldHeader", header.c_str());
    VarPut(s, "Messages.Popup.Reply", "");
    DialogOpen(s, "Messages", DlgMessagesCommit);
}

void DlgMessagesCommit(SessionContext* s) {
    const char* verb = VarGet(s, "Messages.Popup.Reply");
    if (!*verb) verb = VarGet(s, "Messages.BtnPushed");
    const char op = verb[0];
    MsgIdAction* chosen = nullptr;
    const bool selected = VarGetInt(s, "Messages.List.Reply.0") >= 1;
    if (selected) {
        const char* row = VarGet(s, "Messages.List.Reply.1");
        const std::string id(row, strcspn(row, " "));
        for (SListNode* n = s->msgRuleList.head; n && !chosen; n = n->next)
            if (id == RuleOf(n)->msgId) chosen = RuleOf(n);
    }
    if ((op == 'D' || op == 'E') && !selected) {
        MsgShow(s, "", "Select entry in list then apply verb.");
        ListAgain(s);
        return;
    }
    if (op == 'D') {
        if (chosen) {
            MsgRuleRemove(s, chosen);
            OptMessagesWrite(s);
        }
        ListAgain(s);
    } else if (op == 'E') {
        if (!chosen) {
            // The row names a rule that is gone: nothing to edit.
            ListAgain(s);
            return;
        }
        // The list stays under the edit, so that ending the edit shows it again.
        s->msgRuleEditing = chosen;
        CallPcmdExecute(s, "DIALOG MESSAGEEDIT");
    } else if (op == 'N') {
        s->msgRuleEditing = nullptr;
        TaskFreeTop(s);
        CallPcmdExecute(s, "DIALOG MESSAGEEDIT");
    }
}

void DlgMessageEditOpen(SessionContext* s) { DlgMessageEditOpenWith(s, ""); }

void DlgMessageEditOpenWith(SessionContext* s, const char* newAction) {
    const MsgIdAction* rule = s->msgRuleEditing;
    assert(!rule || RuleListed(s, rule));
    VarPut(s, "MessageEdit.MsgID", rule ? rule->msgId : "");
    VarPut(s, "MessageEdit.MsgAction", rule ? rule->action : newAction);
    DialogOpen(s, "MessageEdit", DlgMessageEditCommit);
}

void DlgMessageEditCommit(SessionContext* s) {
    MsgIdAction* rule = s->msgRuleEditing;
    assert(!rule || RuleListed(s, rule));
    if (!rule) {
        rule = MemNew<MsgIdAction>();
        SListAppend(&s->msgRuleList, &rule->link);
    }
    // Longer text than the fields hold is cut.
    StrCopyField(rule->msgId, VarGet(s, "MessageEdit.MsgID"));
    StrUpper(rule->msgId);
    StrCopyField(rule->action, VarGet(s, "MessageEdit.MsgAction"));
    // One rule per id: this one replaces any other of its id, before or after it.
    for (SListNode* n = s->msgRuleList.head; n;) {
        SListNode* next = n->next;
        if (RuleOf(n) != rule && !strcmp(RuleOf(n)->msgId, rule->msgId)) MsgRuleRemove(s, RuleOf(n));
        n = next;
    }
    // The default action needs no rule.
    if (!strcmp(rule->action, kPopupAction)) MsgRuleRemove(s, rule);
    OptMessagesWrite(s);
    TaskPop(s);
}
