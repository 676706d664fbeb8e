// The MessageEdit dialog: how a message of an id is shown.
#include "dialogs/messageedit.h"

#include <cctype>
#include <cstring>

#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/tasks.h"
#include "core/vars.h"

void DlgMessageEditCommit(SessionContext* s) {
    char id[24];
    char action[16];
    StrCopyField(id, VarGet(s, "MessageEdit.MsgID"));
    StrCopyField(action, VarGet(s, "MessageEdit.MsgAction"));
    StrUpper(id);
    if (strcmp(action, "ShowPopupMsg") == 0) {
        // The default needs no rule.
        SListNode* n = s->msgRuleList.head;
        while (n) {
            SListNode* next = n->next;
            if (!strcmp(reinterpret_cast<MsgIdAction*>(n)->msgId, id)) {
                SListRemove(&s->msgRuleList, n);
                MemFree(n);
            }
            n = next;
        }
    } else if (id[0]) {
        MsgRuleAdd(s, id, action);
    }
    TaskPop(s);
}
