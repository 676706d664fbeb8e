// Command and file-profile aliases: the session's lists of words that stand for other words.
#include "core/alias.h"

#include <cstring>

#include "core/calls.h"
#include "core/memory.h"
#include "core/msg.h"
#include "core/session.h"

int AliasAdd(SessionContext* s, SList* list, const char* text, int refuseCommands) {
    if (!list || !text || !*text) return -1;
    char alias[1024];
    size_t n = strcspn(text, " ");
    if (n >= sizeof alias) n = sizeof alias - 1;
    memcpy(alias, text, n);
    alias[n] = '\0';
    const char* actual = text + strcspn(text, " ");
    while (*actual == ' ') actual++;
    // Words longer than their limits are cut to fit; an alias that is a command once cut would
    // hide that command, so it is refused as well.
    char stored[ALIAS_WORD_MAX + 1];
    StrCopyField(stored, alias);
    if (refuseCommands && (CallPcmdIsKnown(alias) || CallPcmdIsKnown(stored))) {
        MsgShowF(s, "", "'%s' is an existing Vyn primary command, it can not be used as an alias.",
                 CallPcmdIsKnown(alias) ? alias : stored);
        return -1;
    }
    AliasNode* node = MemNew<AliasNode>();
    StrCopyField(node->alias, stored);
    StrCopyField(node->actual, ALIAS_ACTUAL_MAX + 1, actual);
    SListAppend(list, &node->link);
    return 0;
}

void AliasDelete(SList* list, AliasNode* node) {
    if (!list || !node) return;
    SListRemove(list, &node->link);
    MemFree(node);
}

AliasNode* AliasFind(SList* list, const char* word) {
    if (!list || !word) return nullptr;
    for (SListNode* n = list->head; n; n = n->next) {
        AliasNode* a = reinterpret_cast<AliasNode*>(n);
        if (strcmp(a->alias, word) == 0) return a;
    }
    return nullptr;
}
