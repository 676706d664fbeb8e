// The Messages and MessageEdit dialogs: the session's display rules by message id.
#include "dialogs/messageedit.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/dialogstep.h"
#include "core/listrows.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/optgroups.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/ui.h"
#include "core/vars.h"
#include "dialogs/dialogdef.h"
#include "dialogs/listwalk.h"

namespace {

// Shows the message rules as a list and edits one at a time, with s->msgRuleEditing as the link
// between the two dialogs: the list's E sets it, N clears it, and MessageEdit reads it on opening
// and again on commit. Null there means a new rule. Rules live in the linked list s->msgRuleList;
// a changed list is written out through OptMessagesWrite. List rows are plain text, so a verb
// finds its rule again by the id in the row's first word.
const char kPopupAction[] = "ShowPopupMsg";

// The cast needs the list link to be the first member of MsgIdAction.
MsgIdAction* RuleOf(SListNode* n) { return reinterpret_cast<MsgIdAction*>(n); }

#ifndef NDEBUG
// Guards the asserts below: a rule removed from the list must not stay behind in msgRuleEditing.
bool RuleListed(SessionContext* s, const MsgIdAction* rule) {
    for (SListNode* n = s->msgRuleList.head; n; n = n->next)
        if (RuleOf(n) == rule) return true;
    return false;
}
#endif

// Valid only for a form whose context is a MessagesListWords; the cast checks nothing.
const MessagesListWords& WordsOf(const ListForm& f) { return *static_cast<const MessagesListWords*>(f.context); }

// The rule of a list row's id (its first word), or null; id receives the id.
MsgIdAction* RowRule(SessionContext* s, const DialogAnswerRow& row, std::string* id) {
    *id = row.text.substr(0, row.text.find(' '));
    // The id ends at the first blank, so "ABC1   Log" looks for "ABC1". An empty id skips the loop
    // and yields null, which is why callers test id to tell a blank row from a rule that is gone.
    for (SListNode* n = s->msgRuleList.head; n && !id->empty(); n = n->next)
        if (*id == RuleOf(n)->msgId) return RuleOf(n);
    return nullptr;
}

void Say(SessionContext* s, const ListForm& f, const MsgForm& m) {
    if (m.text) f.dialect->say(s, m.id, m.text);
}

}  // namespace

const char kMessagesSelectFirst[] = "Select entry in list then apply verb.";

void DlgMessagesOpen(SessionContext* s) {
    size_t width = 0;
    // A first pass finds the longest id, so that the second can line up the actions. With a
    // longest id of 8, "ABC" gets 8 - 3 + 3 = 8 blanks and its action starts after 11 characters,
    // like that of the longest.
    for (SListNode* n = s->msgRuleList.head; n; n = n->next) width = std::max(width, strlen(RuleOf(n)->msgId));
    std::vector<std::string> rows;
    for (SListNode* n = s->msgRuleList.head; n; n = n->next) {
        std::string row = RuleOf(n)->msgId;
        row.append(width - row.size() + 3, ' ');
        row += RuleOf(n)->action;
        rows.push_back(row);
    }
    ListRowsPut(s, "Messages.List", rows);
    std::string header = "ID";
    // The test keeps the unsigned subtraction from wrapping when no id is longer than "ID", as in
    // an empty list.
    if (header.size() < width) header.append(width - header.size(), ' ');
    header += "    Action";
    VarPut(s, "Messages.FieldHeader", header.c_str());
    VarPut(s, "Messages.Popup.Reply", "");
    DialogOpen(s, "Messages", DlgMessagesCommit);
}

int MessagesVerbDelete(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    std::string id;
    MsgIdAction* rule = RowRule(s, row, &id);
    if (id.empty()) {
        Say(s, f, WordsOf(f).noIdDelete);
    } else if (rule) {
        // The group is written only when a rule was really removed; a row whose rule is already
        // gone just brings the list again.
        MsgRuleRemove(s, rule);
        OptMessagesWrite(s);
    }
    return LIST_AGAIN;
}

int MessagesVerbEdit(SessionContext* s, const DialogAnswerRow& row, const ListForm& f) {
    std::string id;
    MsgIdAction* rule = RowRule(s, row, &id);
    if (!rule) {
        // No id, or a row whose rule is gone: nothing to edit.
        if (id.empty()) Say(s, f, WordsOf(f).noIdEdit);
        ListShowAgain(s, f, WordsOf(f).goneWay);
        return LIST_DONE;
    }
    // The list stays under the edit, so that ending the edit shows it again.
    s->msgRuleEditing = rule;
    // Set before the open, because DlgMessageEditOpenWith takes "TRUE" as proof that the rule came
    // from the list.
    if (WordsOf(f).editingVar) VarPut(s, WordsOf(f).editingVar, "TRUE");
    f.dialect->open(s, "MESSAGEEDIT");
    return LIST_DONE;
}

int MessagesVerbNew(SessionContext* s, const DialogAnswerRow&, const ListForm&) {
    // Without this, the rule of an earlier edit would be changed instead of a new one added.
    s->msgRuleEditing = nullptr;
    TaskFreeTop(s);
    CallPcmdExecute(s, "DIALOG MESSAGEEDIT");
    return LIST_DONE;
}

void DlgMessagesCommit(SessionContext* s) {
    static const ListVerb kVerbs[] = {
        {'D', MessagesVerbDelete, kMessagesSelectFirst, DLG_AGAIN_POSTED},
        {'E', MessagesVerbEdit, kMessagesSelectFirst, DLG_AGAIN_POSTED},
        {'N', MessagesVerbNew, nullptr, DLG_AGAIN_NONE, 1},
        {},
    };
    // Null texts make Say silent, and the null editingVar leaves msgRuleEditing alone to carry the
    // choice to MessageEdit.
    static const MessagesListWords kWords = {{nullptr, nullptr}, {nullptr, nullptr}, DLG_AGAIN_POSTED, nullptr};
    static const ListForm kForm = {.dialect = &kDialectShared, .name = "MESSAGES", .verbs = kVerbs,
        .unknownStep = LIST_DONE, .againWay = DLG_AGAIN_POSTED, .firstRowOnly = 1, .context = &kWords};
    ListWalk(s, DialogAnswerOfReplies(s, "Messages", "Messages.List"), kForm);
}

void DlgMessageEditOpen(SessionContext* s) { DlgMessageEditOpenWith(s, ""); }

void DlgMessageEditOpenWith(SessionContext* s, const char* newAction, const char* editingVar) {
    // The mark is used up by one opening, so a later MESSAGEEDIT not started from the list drops
    // the old rule and begins a new one. With a null editingVar, msgRuleEditing stands as it is.
    if (editingVar && VarIsTrue(s, editingVar)) VarPut(s, editingVar, "FALSE");
    else if (editingVar) s->msgRuleEditing = nullptr;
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
        // The new rule joins the list before its fields are filled; the duplicate search below
        // skips it by address, not by id.
        rule = MemNew<MsgIdAction>();
        SListAppend(&s->msgRuleList, &rule->link);
    }
    // Longer text than the fields hold is cut.
    StrCopyField(rule->msgId, VarGet(s, "MessageEdit.MsgID"));
    StrUpper(rule->msgId);
    StrCopyField(rule->action, VarGet(s, "MessageEdit.MsgAction"));
    // One rule per id: this one replaces any other of its id, before or after it.
    for (SListNode* n = s->msgRuleList.head; n;) {
        // The successor is taken first, since n's link cannot be followed once n is removed. If
        // the list holds A and B and A is renamed to B, the old B goes and the edited rule keeps
        // its place.
        SListNode* next = n->next;
        if (RuleOf(n) != rule && !strcmp(RuleOf(n)->msgId, rule->msgId)) MsgRuleRemove(s, RuleOf(n));
        n = next;
    }
    // The default action needs no rule.
    if (!strcmp(rule->action, kPopupAction)) MsgRuleRemove(s, rule);
    OptMessagesWrite(s);
    TaskPop(s);
}
